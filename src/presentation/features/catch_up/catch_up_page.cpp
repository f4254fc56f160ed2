/*
 * Shows a card for a break that was held back, with a countdown and buttons to take it now or, if
 * the break mode allows snoozing, later. The buttons call the cubit, and its stream brings each
 * new state back to render(), which rewrites the message.
 */
#include "presentation/features/catch_up/catch_up_page.h"

#include "core/constants/break_rules.h"
#include "core/timer_source.h"
#include "core/utils/time_format.h"
#include "data/repositories/settings_repository.h"
#include "di/service_locator.h"
#include "presentation/features/timer/away_view.h"
#include "presentation/features/timer/model/timer_cubit.h"
#include "presentation/theme/text_style.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace kibu {

CatchUpPage::CatchUpPage(ServiceLocator& locator, QWidget* parent)
    : QWidget(parent)
    , cubit_(locator.make<TimerCubit>()) {
    const BreakMode mode = locator.get<SettingsRepository>().load().breakMode;
    // Asked as at a break's first moment with no emergency skips; only canSnooze is used. The mode
    // is read once, so the buttons stay as built.
    const bool canSnooze =
        BreakRules::permissionsFor(Duration::zero(), 0, mode, Duration::zero()).canSnooze;

    PromptCard card(this, SpriteAnimation::beckon, locator.get<TimerSource>(),
                    makeLabel(QCoreApplication::translate("CatchUp", "You missed a break"),
                              TextStyle::cardTitle(), false, this));
    message_ = card.message;
    stretch_ = card.addButton(QCoreApplication::translate("CatchUp", "Stretch now"), true,
                              [this] { cubit_->acceptCatchUp(); });
    if (canSnooze)
        later_ = card.addButton(QCoreApplication::translate("CatchUp", "Later"), false,
                                [this] { cubit_->declineCatchUp(); });
    card.finish();

    subscription_ = cubit_->stream().listen([this](const TimerState&) { render(); });
    // Fills in the text at once, without waiting for the stream.
    render();
}

CatchUpPage::~CatchUpPage() {
    // Cancelled before the cubit closes, so no state reaches render() during teardown.
    subscription_.cancel();
    cubit_->close();
}

void CatchUpPage::render() {
    const auto* catchUp = std::get_if<TimerCatchUp>(&cubit_->state());
    // In any state but TimerCatchUp the message counts from zero.
    const Duration left = catchUp ? catchUp->remaining : Duration::zero();
    //: "It" is the break held back during a call; %1 is minutes:seconds until it starts (0:30)
    message_->setText(QCoreApplication::translate(
                          "CatchUp", "We held it back while you were busy. Starting in %1.")
                          .arg(formatShortClock(left)));
}

} // namespace kibu
