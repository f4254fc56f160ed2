#pragma once

#include "core/stream.h"
#include "presentation/features/break_session/model/break_session_state.h"

#include <QHash>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

namespace kibu {

class BreakSessionCubit;
class Clock;
class ExerciseView;
class ScaledToScreen;

// Ignores the keyboard of a screen that pops up while the user is typing: for a moment after it
// appears every key is dropped, and a key that was already down when it appeared stays dead
// until it is released.
class TypingGuard : public QObject {
public:
    static constexpr std::chrono::milliseconds kGrace{1000};

    // Guards key events bound for `screen` or its children.
    TypingGuard(QWidget* screen, const Clock& clock);
    ~TypingGuard() override;
    // The screen has just appeared.
    void arm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool guards(QObject* watched) const;

    QWidget* screen_;
    const Clock& clock_;
    std::optional<std::chrono::steady_clock::time_point> armedAt_;
    // Keys pressed since the screen appeared and not yet released, each with its press's number.
    QHash<int, quint64> pressed_;
    quint64 presses_ = 0;
};

// The break screen: over a simple scenery, the exercise of the moment, the celebration or the
// emergency-skip notice, drawn for a 1280 x 800 canvas and magnified on larger screens. It owns
// its view-model and closes it when it goes away.
class BreakSessionPage : public QWidget {
    Q_OBJECT
public:
    BreakSessionPage(std::unique_ptr<BreakSessionCubit> cubit, const Clock& clock,
                     std::function<QString()> headline, QWidget* parent = nullptr);
    ~BreakSessionPage() override;

    BreakSessionCubit& cubit() const { return *cubit_; }
    // The view for the current state (none for BreakSessionInitial).
    QWidget* stateView() const { return view_; }
    ScaledToScreen* magnifier() const { return magnifier_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showState(const BreakSessionState& state);
    // How long the window keeps its picture while a new turn or view is laid out.
    static constexpr int kSettleMs = 100;
    void repaintWholeWindow();

    std::unique_ptr<BreakSessionCubit> cubit_;
    std::function<QString()> headline_;
    TypingGuard* guard_;
    ScaledToScreen* magnifier_;
    QWidget* canvas_;
    QWidget* view_ = nullptr;
    ExerciseView* exercise_ = nullptr;
    std::size_t kind_ = std::size_t(-1);
    int turn_ = -1;
    Subscription subscription_;
};

} // namespace kibu
