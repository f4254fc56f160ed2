/*
 * Builds the corner card shown ahead of a break and drives two separate updates on it. The title
 * follows the timer's state stream, while the animation and text walk through a warning chain on
 * single-shot timers. The constructor lays out the widgets and subscribes; the first show event
 * picks the chain and starts it at step 0. From there showStep displays a step and scheduleNext
 * sets the timer that leads back to showStep, until the chain's end or a step with no duration.
 */
#include "presentation/features/heads_up/heads_up_page.h"

#include "core/timer_source.h"
#include "presentation/common/corner_card.h"
#include "presentation/common/pixel_character/pixel_character.h"
#include "presentation/features/break_session/break_session_page.h"
#include "presentation/features/break_session/break_widgets.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_style.h"
#include "services/heads_up_watcher.h"
#include "services/prompt_tracker.h"
#include "services/timer_engine.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kibu {

HeadsUpPage::HeadsUpPage(Deps deps, QWidget* parent)
    : QWidget(parent)
    , deps_(std::move(deps)) {
    setObjectName(QStringLiteral("HeadsUpPage"));
    //: Screen reader name of the card that announces a coming break
    setAccessibleName(QCoreApplication::translate("HeadsUp", "Heads-up"));
    // The card itself takes the focus when it is clicked into, never one of its buttons.
    setFocusPolicy(Qt::StrongFocus);
    guard_ = new TypingGuard(this, deps_.clock);

    character_ = new PixelCharacter(SpriteAnimation::idle, 56, nullptr, &deps_.timers);
    auto* row = cornerCardRow(*this, character_);

    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    title_ = makeLabel(QString(), TextStyle::cardTitle());
    column->addWidget(title_);
    column->addSpacing(4);
    text_ = makeLabel(QString(), TextStyle::body(), /*muted=*/true);
    text_->setWordWrap(true);
    column->addWidget(text_);
    column->addSpacing(10);
    column->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch(1);
    auto* gotIt = new BreakButton(QCoreApplication::translate("HeadsUp", "Got it"), false);
    //: Starts the break at once
    auto* startNow = new BreakButton(QCoreApplication::translate("HeadsUp", "Start now"), true);
    for (QPushButton* b : {static_cast<QPushButton*>(gotIt), static_cast<QPushButton*>(startNow)})
        b->setStyleSheet(
            QStringLiteral("min-height: 38px; padding: 0px 18px; border-radius: 19px;"));
    buttons->addWidget(gotIt);
    buttons->addWidget(startNow);
    column->addLayout(buttons);
    row->addLayout(column, 1);

    // dismiss may be left empty, and calling an empty std::function throws, hence the test.
    connect(gotIt, &QPushButton::clicked, this, [this] {
        deps_.watcher.acknowledged();
        if (deps_.dismiss)
            deps_.dismiss();
    });
    connect(startNow, &QPushButton::clicked, this, [this] { deps_.timer.takeBreakNow(); });

    // Fills the title from the current state, so it has text before the stream's next event.
    onTimer(deps_.timer.state());
    subscription_ = deps_.timer.stream().listen([this](const TimerState& s) { onTimer(s); });
}

// Defined here because the header only forward-declares TimerHandle, and unique_ptr needs the full
// type to delete it.
HeadsUpPage::~HeadsUpPage() = default;

// A state other than TimerWarning counts as zero time left, so the title stays well formed if the
// timer moves on while the card exists.
void HeadsUpPage::onTimer(const TimerState& state) {
    const auto* warning = std::get_if<TimerWarning>(&state);
    //: %1 is the time until the break, as minutes:seconds (0:45)
    title_->setText(QCoreApplication::translate("HeadsUp", "Break in %1")
                        .arg(breakClock(warning ? warning->remaining : Duration::zero())));
}

void HeadsUpPage::showEvent(QShowEvent*) {
    guard_->arm();
    setFocus(Qt::OtherFocusReason);
    // A repeated show arms the guard and takes the focus again, but keeps the chain and step it
    // had: one card reports shown and picks a chain once.
    if (chain_)
        return;
    deps_.watcher.shown();
    chain_ = deps_.picker.pick(deps_.tracker.isWeary());
    step_ = 0;
    showStep();
}

void HeadsUpPage::showStep() {
    const WarningStep& s = chain_->steps[std::size_t(step_)];
    character_->setAnimation(s.animation);
    text_->setText(QCoreApplication::translate("HeadsUp", s.text.toUtf8().constData()));
    scheduleNext();
}

void HeadsUpPage::scheduleNext() {
    // Releases the previous step's handle even when no new timer follows.
    stepTimer_.reset();
    const WarningStep& s = chain_->steps[std::size_t(step_)];
    // The last step stays up even if it has a duration. With three steps, step_ 2 gives 3 >= 3 and
    // no timer is set, which keeps step_ inside the vector.
    if (!s.duration || step_ + 1 >= int(chain_->steps.size()))
        return;
    stepTimer_ = deps_.timers.singleShot(*s.duration, [this] {
        ++step_;
        // Leaves the timer's own callback before the handle is replaced.
        QMetaObject::invokeMethod(
            this, [this] { showStep(); }, Qt::QueuedConnection);
    });
}

void HeadsUpPage::paintEvent(QPaintEvent*) {
    paintCornerCard(*this);
}

} // namespace kibu
