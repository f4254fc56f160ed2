#pragma once

#include "core/stream.h"
#include "presentation/features/water_card/model/water_card_cubit.h"

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace kibu {

class NumberField;

// The water card: a greeting, today's total against the goal, the three preset amounts, a typed
// amount behind "Other", and "Skip for now". It reports its height so that the window fits it.
class WaterCardView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMargin = 16;

    // greeting: the line picked once for this card; reportHeight: told the card's height
    // whenever it changes.
    WaterCardView(std::unique_ptr<WaterCardCubit> cubit, const QString& greeting,
                  std::function<void(double)> reportHeight, QWidget* parent = nullptr);
    ~WaterCardView() override;

    const std::vector<QPushButton*>& presetButtons() const { return presets_; }
    QPushButton* otherButton() const { return other_; }
    QPushButton* skipButton() const { return skip_; }
    QPushButton* addButton() const { return add_; }
    NumberField* amountField() const { return amount_; }
    QWidget* typedRow() const { return typedRow_; }
    QLabel* totalLine() const { return total_; }
    QLabel* greetingLine() const { return greeting_; }
    QLabel* errorLine() const { return error_; }
    // The height the card needs at its width, margins included.
    int cardHeight() const;
    double lastReportedHeight() const { return reported_; }

    // The amount typed, when it is one the card takes (50 to 2000 ml).
    std::optional<std::int64_t> typedAmount() const;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void render(const WaterCardState& state);
    void answer(std::int64_t ml);
    void toggleTyped();
    void addTyped();
    void updateAdd();
    void reportHeight();
    void elideGreeting();

    std::unique_ptr<WaterCardCubit> cubit_;
    std::function<void(double)> report_;
    QString greetingText_;
    QLabel* greeting_;
    QLabel* total_;
    std::vector<QPushButton*> presets_;
    QWidget* typedRow_;
    NumberField* amount_;
    QPushButton* add_;
    QLabel* error_;
    QPushButton* other_;
    QPushButton* skip_;
    double reported_ = -1;
    bool busy_ = false;
    Subscription subscription_;
};

} // namespace kibu
