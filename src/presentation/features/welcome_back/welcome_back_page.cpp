/*
 * Shows the card that greets a returning user and says how long they were away. The constructor
 * picks the greeting, builds the card around it and keeps the message label that render() fills
 * again on each state the cubit emits. The two buttons only start or stop the cubit's timer;
 * nothing here closes the page.
 */
#include "presentation/features/welcome_back/welcome_back_page.h"

#include "core/timer_source.h"
#include "core/utils/step_away_input.h"
#include "di/service_locator.h"
#include "presentation/features/timer/away_view.h"
#include "presentation/features/timer/model/timer_cubit.h"
#include "presentation/theme/text_style.h"
#include "services/greeter.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace kibu {

WelcomeBackPage::WelcomeBackPage(ServiceLocator& locator, QWidget* parent)
    : QWidget(parent)
    , cubit_(locator.make<TimerCubit>()) {
    // Chosen once: the greeting does not change while the card is up.
    const QString line = locator.get<Greeter>().line(
        QCoreApplication::translate("WelcomeBack", "Welcome back!"),
        //: {name} is the user's name; keep it as it is
        QCoreApplication::translate("WelcomeBack", "Welcome back, {name}!"));
    greeting_ = makeLabel(line, TextStyle::cardTitle(), false, this);
    greeting_->setWordWrap(true);
    PromptCard card(this, SpriteAnimation::wave, locator.get<TimerSource>(), greeting_);
    message_ = card.message;
    start_ = card.addButton(QCoreApplication::translate("WelcomeBack", "Start focus"), true,
                            [this] { cubit_->start(); });
    notNow_ = card.addButton(QCoreApplication::translate("WelcomeBack", "Not now"), false,
                             [this] { cubit_->stop(); });
    card.finish();

    // The listener ignores the state it is handed, because render() reads the cubit's current one.
    // That lets the call below fill the message at once without waiting for an emission.
    subscription_ = cubit_->stream().listen([this](const TimerState&) { render(); });
    render();
}

// The callback holds this page's pointer, so it is cancelled first: a state emitted while the
// cubit closes must not reach render().
WelcomeBackPage::~WelcomeBackPage() {
    subscription_.cancel();
    cubit_->close();
}

void WelcomeBackPage::render() {
    // Null once the cubit has moved on to another state, as it may after a button press; the text
    // is then written with a zero duration.
    const auto* back = std::get_if<TimerWelcomeBack>(&cubit_->state());
    const Duration away = back ? back->awayFor : Duration::zero();
    //: %1 is how long the user was away: "a moment" or "%n minutes"
    message_->setText(
        QCoreApplication::translate(
            "WelcomeBack",
            "You were away for %1, so we paused your timer and counted it as a break.")
            .arg(awayText(away)));
}

} // namespace kibu
