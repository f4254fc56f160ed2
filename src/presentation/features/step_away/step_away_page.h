#pragma once

#include "core/stream.h"
#include "presentation/features/step_away/model/step_away_state.h"

#include <QAbstractButton>
#include <QWidget>
#include <array>
#include <memory>

class QLabel;
class QPushButton;

namespace kibu {

class NumberField;
class ServiceLocator;
class StepAwayCubit;
class WindowFrame;

// One choice of length: its icon, a large line and a small line; the selected tile in accent.
class StepAwayTile : public QAbstractButton {
    Q_OBJECT
public:
    StepAwayTile(StepAwayChoice choice, QWidget* parent = nullptr);

    StepAwayChoice choice() const { return choice_; }
    void setLines(const QString& large, const QString& small);
    QString largeLine() const { return large_; }
    QString smallLine() const { return small_; }
    void setSelected(bool selected);
    bool isSelected() const { return isChecked(); }

    QSize sizeHint() const override { return {150, 84}; }
    QSize minimumSizeHint() const override { return {120, 84}; }
    // Taller when a line needs a second one at this width.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // A click only asks for the choice; the view-model's answer sets the check.
    void nextCheckState() override {}

private:
    StepAwayChoice choice_;
    QString large_;
    QString small_;
    bool hovered_ = false;
    bool keyboardFocus_ = false;
};

// "/step-away": a coffee, lunch, a walk or a custom number of minutes, handed to the timer.
class StepAwayPage : public QWidget {
    Q_OBJECT
public:
    explicit StepAwayPage(ServiceLocator& locator, QWidget* parent = nullptr);
    ~StepAwayPage() override;

    StepAwayCubit& cubit() const { return *cubit_; }
    WindowFrame* frame() const { return frame_; }
    StepAwayTile* tile(StepAwayChoice choice) const { return tiles_[std::size_t(choice)]; }
    NumberField* customField() const { return custom_; }
    QPushButton* startButton() const { return start_; }
    QLabel* notice() const { return notice_; }

private:
    void render();

    ServiceLocator& locator_;
    std::unique_ptr<StepAwayCubit> cubit_;
    Subscription subscription_;
    WindowFrame* frame_;
    std::array<StepAwayTile*, 4> tiles_{};
    NumberField* custom_;
    QLabel* notice_;
    QPushButton* start_;
    bool customShown_ = false;
};

} // namespace kibu
