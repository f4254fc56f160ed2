/*
 * Shows the away, call and do-not-disturb switches with the away time, and sends each change to
 * the cubit. The constructor builds the controls from a first state and ends with show, which
 * later states go through as well. Changes flow out through the callbacks and come back as a new
 * state, so the pane stores no settings of its own.
 */
#include "presentation/features/settings/smart_pausing_pane.h"

#include "presentation/common/setting_row.h"
#include "presentation/common/toggle_switch.h"
#include "presentation/features/settings/model/settings_cubit.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace kibu {

using namespace settings_pane;

SmartPausingPane::SmartPausingPane(SettingsCubit& cubit, const SettingsLoaded& s, RunOperation run)
    : cubit_(cubit)
    , run_(std::move(run)) {
    auto* column =
        paneColumn(this, QCoreApplication::translate("Settings", "Smart pausing"),
                   QCoreApplication::translate("Settings", "Your buddy won't nag you when you're already away or busy."));
    // The callback first makes the cubit's task, then hands it to run_ with a text naming the
    // operation for a failure message. QT_TRANSLATE_NOOP only marks that text for translation and
    // passes the source string unchanged.
    away_ =
        toggleRow(QCoreApplication::translate("Settings", "Pause when I'm away"),
                  QCoreApplication::translate("Settings", "No keyboard or mouse for a while counts as a break."),
                  s.settings.pauseWhenAway, [this](bool on) {
                      run_(cubit_.setPauseWhenAway(on), QT_TRANSLATE_NOOP("Settings", "saving pause when away"));
                  });
    calls_ = toggleRow(QCoreApplication::translate("Settings", "Hold breaks during calls"),
                       QCoreApplication::translate("Settings", "Waits until your call ends. A camera or microphone in "
                                                           "use counts as a call."),
                       s.settings.holdDuringCalls, [this](bool on) {
                           run_(cubit_.setHoldDuringCalls(on),
                                QT_TRANSLATE_NOOP("Settings", "saving hold during calls"));
                       });
    // Unlike its neighbours, this switch calls the cubit directly, so run_ neither starts it nor
    // reports on it.
    dnd_ = toggleRow(QCoreApplication::translate("Settings", "Do not disturb"),
                     QCoreApplication::translate("Settings", "Silence all reminders until you turn this off."),
                     s.settings.doNotDisturb, [this](bool on) { cubit_.setDoNotDisturb(on); });
    column->addWidget(away_);
    column->addWidget(calls_);
    column->addWidget(dnd_);
    idle_ = chips({3, 5, 10}, s.settings.idleThresholdMinutes, minutesLabel,
                  [this](const std::int64_t& v) {
                      run_(cubit_.setIdleThreshold(v), QT_TRANSLATE_NOOP("Settings", "saving the away time"));
                  });
    addSection(column, QCoreApplication::translate("Settings", "Count me as away after"), idle_);
    column->addStretch(1);
    // Must stay last, since show uses all four controls.
    show(s);
}

// Overwrites each control with the state's value, whatever the user last clicked.
void SmartPausingPane::show(const SettingsLoaded& s) {
    switchOf(away_)->setChecked(s.settings.pauseWhenAway);
    switchOf(calls_)->setChecked(s.settings.holdDuringCalls);
    switchOf(dnd_)->setChecked(s.settings.doNotDisturb);
    idle_->setSelected(s.settings.idleThresholdMinutes);
}

} // namespace kibu
