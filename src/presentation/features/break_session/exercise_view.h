#pragma once

#include "presentation/common/steady_label.h"
#include "presentation/features/break_session/model/break_session_state.h"

#include <QMargins>
#include <QTimer>
#include <QWidget>
#include <functional>

class QBoxLayout;
class QLabel;
class QSpacerItem;

namespace kibu {

class ExerciseFrames;
class ExerciseVideo;
class LockedSkip;
class PixelCharacter;
class SegmentDots;

// What the break screen's buttons call.
struct BreakActions {
    std::function<void()> snooze;
    std::function<void()> skip;
    std::function<void()> emergencySkip;
    std::function<void()> continueWork;
};

// The exercise of the moment beside its countdown and the actions the mode allows. Updated in
// place on every tick; the exercise's picture starts afresh only when the exercise changes, and
// the actions are rebuilt only when what they offer changes. The canvas is shrunk to fit a
// screen smaller than its design size, never enlarged.
class ExerciseView : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kCanvasSize{1120, 600};
    static constexpr QMargins kMargins{40, 24, 40, 56};
    // How long after the turn's clock the break's clock changes (the skip lock: twice that).
    static constexpr int kLateMs = 40;

    ExerciseView(BreakActions actions, QWidget* parent = nullptr);

    void setState(const BreakSessionActive& state);

    // The canvas's factor for a view of this size: min(1, room / canvas) on the tighter axis.
    static double canvasScaleFor(QSize viewSize);
    double canvasScale() const { return scale_; }

    // Read-outs for tests.
    QWidget* media() const { return media_; }
    QLabel* nameLabel() const { return name_; }
    QLabel* countdownLabel() const { return countdown_; }
    QLabel* remainingLabel() const { return remaining_; }
    QLabel* nextLabel() const { return next_; }
    QWidget* actions() const { return actionsBox_; }
    QWidget* canvas() const { return canvas_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setExercise(const std::optional<Exercise>& exercise);
    // now: the lock shows the permissions at once, not a moment later.
    void setActions(const BreakPermissions& permissions, bool now);
    void layOutAt(double scale);
    void scaleMedia();

    BreakActions callbacks_;
    double scale_ = 1.0;
    QWidget* canvas_;
    QBoxLayout* row_;
    QWidget* video_;
    QWidget* timer_;
    QSpacerItem* nameGap_;
    QSpacerItem* instructionGap_;
    QSpacerItem* nextGap_;
    QWidget* card_;
    QBoxLayout* cardLayout_;
    QWidget* media_ = nullptr;
    // The parts of media_ that take a size: the strip, the clip's box, the character's box.
    ExerciseFrames* frames_ = nullptr;
    ExerciseVideo* clip_ = nullptr;
    QWidget* characterBox_ = nullptr;
    PixelCharacter* character_ = nullptr;
    QLabel* name_;
    QLabel* instruction_;
    SegmentDots* dots_;
    SteadyLabel* remaining_;
    SteadyLabel* countdown_;
    QLabel* next_;
    QWidget* actionsBox_ = nullptr;
    QBoxLayout* actionsRow_;
    LockedSkip* locked_ = nullptr;
    // What the current actions offer, so a tick that changes nothing keeps them (and an armed
    // emergency skip stays armed).
    QString actionsKind_;
    // The break's clock and the skip lock change a moment after the turn's clock, each in its
    // own repaint: changed together, the magnifier would repaint the box around all three, the
    // whole column, every second.
    QTimer lateRemaining_;
    QTimer lateLock_;
    QString pendingRemaining_;
    BreakPermissions pendingPermissions_;
    std::optional<QString> exerciseId_;
    bool first_ = true;
    int turnKey_ = -1;
};

} // namespace kibu
