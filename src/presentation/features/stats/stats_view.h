#pragma once

#include "core/stream.h"
#include "presentation/features/stats/model/stats_state.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace kibu {

class MonthGrid;
class PixelCharacter;
class SegmentedButtons;
class StatsCubit;
class WaterChart;
class WaterRing;
class WeekChart;
class WindowManager;
class HistoryExport;

// What the export asks the desktop: a folder, and whether files of the same name may be
// replaced. Tests hand in their own answers.
struct ExportDialogs {
    std::function<QString(QWidget* parent)> chooseFolder;
    std::function<bool(QWidget* parent, const QStringList& existing)> confirmReplace;
    static ExportDialogs standard();
};

// The stats window: today's cards, the week's breaks, the month grid, the water section and
// the character with a line for the user. Rebuilt from every snapshot the view-model publishes.
class StatsView : public QWidget {
    Q_OBJECT
public:
    StatsView(std::unique_ptr<StatsCubit> cubit, WindowManager& windowManager,
              std::optional<QString> name, std::function<void()> onBack,
              std::unique_ptr<HistoryExport> exporter, ExportDialogs dialogs,
              QWidget* parent = nullptr);
    ~StatsView() override;

    StatsCubit& cubit() { return *cubit_; }
    QPushButton* exportButton() const { return export_; }
    QPushButton* undoButton() const { return undo_; }
    SegmentedButtons* rangeSwitch() const;
    WeekChart* weekChart() const { return weekChart_; }
    WaterChart* waterChart() const { return waterChart_; }
    MonthGrid* monthGrid() const { return monthGrid_; }
    QWidget* waterSection() const { return waterSection_; }
    WaterRange waterRange() const;
    // The value texts of the four cards, in order.
    QStringList cardValues() const;
    QString mascotText() const;
    PixelCharacter* mascot() const { return mascot_; }

    // Runs the export as the button does; errors are shown, not thrown.
    void exportHistory();

    // The "Eye rests today" card of the cards row; hidden while eye rests are off.
    QWidget* eyeRestCard() const { return eyeRestCard_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void render(const StatsLoaded& state);
    void renderWater(const WaterStats& water);
    void undoLastWater();
    void showMessage(const QString& text);

    std::unique_ptr<StatsCubit> cubit_;
    std::optional<QString> name_;
    std::unique_ptr<HistoryExport> exporter_;
    ExportDialogs dialogs_;

    QPushButton* export_;
    std::vector<QLabel*> cardValues_;
    std::vector<QWidget*> cards_;
    QWidget* eyeRestCard_;
    QLabel* eyeRestValue_;
    QLabel* eyeRestSkipped_;
    WeekChart* weekChart_;
    MonthGrid* monthGrid_;
    QLabel* monthTitle_;
    QLabel* monthNote_;
    QWidget* waterSection_;
    WaterRing* ring_;
    QLabel* waterAmount_;
    QLabel* waterStreak_;
    QLabel* waterCounts_;
    QLabel* lastDrink_;
    QPushButton* undo_;
    WaterChart* waterChart_;
    PixelCharacter* mascot_;
    QLabel* bubble_;
    bool shownBefore_ = false;
    Subscription subscription_;
};

} // namespace kibu
