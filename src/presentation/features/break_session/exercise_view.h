#pragma once

#include "presentation/features/break_session/model/break_session_state.h"

#include <QWidget>
#include <functional>

class QBoxLayout;
class QLabel;

namespace kibu {

class LockedSkip;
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
// the actions are rebuilt only when what they offer changes.
class ExerciseView : public QWidget {
    Q_OBJECT
public:
    ExerciseView(BreakActions actions, QWidget* parent = nullptr);

    void setState(const BreakSessionActive& state);

    // Read-outs for tests.
    QWidget* media() const { return media_; }
    QLabel* nameLabel() const { return name_; }
    QLabel* countdownLabel() const { return countdown_; }
    QLabel* remainingLabel() const { return remaining_; }
    QLabel* nextLabel() const { return next_; }
    QWidget* actions() const { return actionsBox_; }

private:
    void setExercise(const std::optional<Exercise>& exercise);
    void setActions(const BreakPermissions& permissions);

    BreakActions callbacks_;
    QWidget* card_;
    QBoxLayout* cardLayout_;
    QWidget* media_ = nullptr;
    QLabel* name_;
    QLabel* instruction_;
    SegmentDots* dots_;
    QLabel* remaining_;
    QLabel* countdown_;
    QLabel* next_;
    QWidget* actionsBox_ = nullptr;
    QBoxLayout* actionsRow_;
    LockedSkip* locked_ = nullptr;
    // What the current actions offer, so a tick that changes nothing keeps them (and an armed
    // emergency skip stays armed).
    QString actionsKind_;
    std::optional<QString> exerciseId_;
    bool first_ = true;
    int turnKey_ = -1;
};

} // namespace kibu
