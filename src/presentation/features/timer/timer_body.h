#pragma once

#include "core/timer/timer_state.h"
#include "presentation/features/timer/model/timer_summary_cubit.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace kibu {

class DelightCharacter;
class DelightPicker;
class ProgressRing;
class TimerSource;

// The page's actions, each one view-model call or navigation.
struct TimerBodyActions {
    std::function<void()> start;
    std::function<void()> pause;
    std::function<void()> resume;
    std::function<void()> takeBreakNow;
    std::function<void()> stepAway;
};

// One figure of the strip: a value over a muted label.
class StripItem : public QWidget {
    Q_OBJECT
public:
    StripItem(const QString& label, bool flame, QWidget* parent = nullptr);
    void setValue(const QString& value);
    QString value() const;
    QString label() const;

private:
    QLabel* value_;
    QLabel* label_;
};

// The timer page's normal content for one state and the day's summary: the ring with the
// character, the clock, the caption, the break mode, the controls and today's figures. A
// column 320 wide.
class TimerBody : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 320;

    TimerBody(const TimerState& state, const TimerSummary& summary, TimerBodyActions actions,
              DelightPicker& picker, TimerSource& timers, QWidget* parent = nullptr);

    // The user's name for the idle caption; none when not set.
    void setName(std::optional<QString> name);
    void setState(const TimerState& state);
    void setSummary(const TimerSummary& summary);

    ProgressRing* ring() const { return ring_; }
    DelightCharacter* character() const { return character_; }
    QLabel* clock() const { return clock_; }
    QLabel* caption() const { return caption_; }
    QLabel* modeChip() const { return mode_; }
    QPushButton* mainButton() const { return main_; }
    QPushButton* breakNowButton() const { return breakNow_; }
    QPushButton* stepAwayButton() const { return stepAway_; }
    // The strip's cells, the water cell last and only while water tracking is on.
    std::vector<StripItem*> visibleStripItems() const;

private:
    void render();
    void onMain();

    TimerState state_;
    TimerSummary summary_;
    std::optional<QString> name_;
    TimerBodyActions actions_;
    ProgressRing* ring_;
    DelightCharacter* character_;
    QLabel* clock_;
    QLabel* caption_;
    QLabel* mode_;
    QPushButton* main_;
    QPushButton* breakNow_;
    QPushButton* stepAway_;
    StripItem* breaks_;
    StripItem* focus_;
    StripItem* streak_;
    StripItem* water_;
};

} // namespace kibu
