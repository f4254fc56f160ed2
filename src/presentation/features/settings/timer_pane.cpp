/*
 * Lets the user set focus, break and eye-rest lengths, the heads-up and the daily goal, and sends
 * each change to the cubit through run_. Published states come back through show, which updates
 * the controls in place. Focus length is the involved part: chips offer the presets plus a custom
 * entry that opens a number field. Whether that field is open depends on both customChosen_, set
 * by the user's actions, and the stored length, so chooseFocus and the typing handler set the flag
 * before anything is shown or saved.
 */
#include "presentation/features/settings/timer_pane.h"

#include "presentation/common/number_field.h"
#include "presentation/common/setting_row.h"
#include "presentation/common/toggle_switch.h"
#include "presentation/features/settings/model/settings_cubit.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace kibu {

using namespace settings_pane;

namespace {

// 0 lies outside the field's range of 1 to 240, so it cannot be mistaken for a length typed there.
constexpr std::int64_t kCustomChip = 0; // the "Custom" chip among the focus lengths
const std::vector<std::int64_t> kFocusPresets{25, 45, 50, 60};

// For example, 45 is a preset, while 37 and the custom chip's 0 are not.
bool isFocusPreset(std::int64_t minutes) {
    return std::find(kFocusPresets.begin(), kFocusPresets.end(), minutes) != kFocusPresets.end();
}

} // namespace

// A stored 37 starts the pane in custom mode, a stored 45 does not.
TimerPane::TimerPane(SettingsCubit& cubit, const SettingsLoaded& s, RunOperation run)
    : cubit_(cubit)
    , run_(std::move(run))
    , customChosen_(!isFocusPreset(s.settings.workMinutes)) {
    auto* column = paneColumn(this, QCoreApplication::translate("Settings", "Timer"),
                              QCoreApplication::translate("Settings", "How long you focus before each stretch break."));
    // Works on a copy, so that the custom chip's 0 never counts as a preset in isFocusPreset.
    std::vector<std::int64_t> focusValues = kFocusPresets;
    focusValues.push_back(kCustomChip);
    focus_ = chips(
        focusValues, s.settings.workMinutes,
        [](const std::int64_t& v) {
            //: a focus length chip that lets the user type their own number of minutes
            return v == kCustomChip ? QCoreApplication::translate("Settings", "Custom") : minutesLabel(v);
        },
        [this](const std::int64_t& v) { chooseFocus(v); });
    addSection(column, QCoreApplication::translate("Settings", "Focus length"), focus_);

    customField_ = new NumberField(QCoreApplication::translate("Settings", "Custom (minutes)"),
                                   //: unit after the custom focus length field: minutes
                                   QCoreApplication::translate("Settings", "min"),
                                   QCoreApplication::translate("Settings", "1 to 240"));
    customField_->setRange(1, 240);
    customField_->setFixedWidth(220);
    // An explicit hide keeps the field from appearing along with the pane. It also lets the first
    // show find it hidden and fill in its text.
    customField_->setVisible(false);
    // textEdited fires for the user's typing but not for text set by code, so filling the field in
    // show saves nothing. The flag goes up before the save because of values passed on the way:
    // typing 250 goes through 25, a preset, and without the flag a state with 25 stored would
    // close the field in mid-typing.
    connect(customField_->edit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        // Typing here is choosing custom mode, even in a field that a stored length opened.
        customChosen_ = true;
        run_(cubit_.customWorkChanged(text), QT_TRANSLATE_NOOP("Settings", "saving the focus length"));
    });
    // This gap stays when the field is hidden: the next section then starts 12 + 18 = 30 pixels
    // below the focus chips.
    column->addSpacing(12);
    column->addWidget(customField_);

    breakLength_ =
        chips({2, 3, 5, 10}, s.settings.breakMinutes, minutesLabel, [this](const std::int64_t& v) {
            run_(cubit_.setBreakMinutes(v), QT_TRANSLATE_NOOP("Settings", "saving the break length"));
        });
    addSection(column, QCoreApplication::translate("Settings", "Break length"), breakLength_);
    column->addSpacing(12);
    headsUp_ = toggleRow(
        QCoreApplication::translate("Settings", "1 minute heads-up"),
        QCoreApplication::translate("Settings", "A gentle nudge before each break starts."), s.settings.headsUpEnabled,
        [this](bool on) { run_(cubit_.setHeadsUp(on), QT_TRANSLATE_NOOP("Settings", "saving the heads-up")); });
    column->addWidget(headsUp_);
    goal_ = chips(
        {3, 4, 6, 8}, s.settings.dailyBreakGoal,
        [](const std::int64_t& v) {
            //: a daily goal of breaks; %1 is always 3 or more
            return QCoreApplication::translate("Settings", "%1 breaks").arg(v);
        },
        [this](const std::int64_t& v) {
            run_(cubit_.setDailyBreakGoal(v), QT_TRANSLATE_NOOP("Settings", "saving the daily goal"));
        });
    addSection(column, QCoreApplication::translate("Settings", "Daily break goal"), goal_);

    column->addSpacing(12);
    eyeRest_ = toggleRow(QCoreApplication::translate("Settings", "Eye rests"),
                         QCoreApplication::translate("Settings", "Between breaks, a few seconds to look into the distance."),
                         s.settings.eyeRestEnabled, [this](bool on) {
                             run_(cubit_.setEyeRestEnabled(on), QT_TRANSLATE_NOOP("Settings", "saving eye rests"));
                         });
    column->addWidget(eyeRest_);
    eyeRestInterval_ = chips({10, 20, 30, 45}, s.settings.eyeRestIntervalMinutes, minutesLabel,
                             [this](const std::int64_t& v) {
                                 run_(cubit_.setEyeRestInterval(v),
                                      QT_TRANSLATE_NOOP("Settings", "saving the eye-rest interval"));
                             });
    addSection(column, QCoreApplication::translate("Settings", "Rest my eyes every"), eyeRestInterval_);
    // Counted in seconds, unlike the other lengths in this pane, hence its own label instead of
    // minutesLabel.
    eyeRestLength_ = chips(
        {10, 20, 30, 60}, s.settings.eyeRestSeconds,
        [](const std::int64_t& v) {
            //: an eye rest's length in seconds, e.g. "20 s"
            return QCoreApplication::translate("Settings", "%1 s").arg(v);
        },
        [this](const std::int64_t& v) {
            run_(cubit_.setEyeRestSeconds(v), QT_TRANSLATE_NOOP("Settings", "saving the eye-rest length"));
        });
    addSection(column, QCoreApplication::translate("Settings", "Eye rest length"), eyeRestLength_);
    column->addStretch(1);
    // Runs after the field has joined the column: it then has the pane as its parent, and making
    // it visible does not open a window of its own.
    show(s);
}

void TimerPane::show(const SettingsLoaded& s) {
    const std::int64_t work = s.settings.workMinutes;
    // Worked out afresh from each state, never latched: a state from before a preset's save
    // must not keep custom mode on once the preset is stored.
    const bool custom = customChosen_ || !isFocusPreset(work);
    // Tests isHidden rather than isVisible, which is also false while the pane itself is off
    // screen. A field already open is skipped, so a save does not replace what is being typed. On
    // opening, a stored 37 appears as "37", while a stored preset such as 45 leaves the field
    // empty for a new number.
    if (custom && customField_->isHidden()) {
        // The field reads its starting text only when it appears.
        customField_->setText(isFocusPreset(work) ? QString() : QString::number(work));
        customField_->setVisible(true);
    } else if (!custom) {
        customField_->setVisible(false);
    }
    // In custom mode the custom chip stays selected even if the stored length is a preset, say 25.
    focus_->setSelected(custom ? kCustomChip : work);
    customField_->setError(s.customWorkInvalid ? QCoreApplication::translate("Settings", "Enter 1 to 240") : QString());
    breakLength_->setSelected(s.settings.breakMinutes);
    switchOf(headsUp_)->setChecked(s.settings.headsUpEnabled);
    goal_->setSelected(s.settings.dailyBreakGoal);
    switchOf(eyeRest_)->setChecked(s.settings.eyeRestEnabled);
    eyeRestInterval_->setSelected(s.settings.eyeRestIntervalMinutes);
    eyeRestLength_->setSelected(s.settings.eyeRestSeconds);
}

// Handles a click on a focus chip. The custom chip saves nothing by itself; saving starts with
// typing in the field.
void TimerPane::chooseFocus(std::int64_t value) {
    if (value == kCustomChip) {
        customChosen_ = true;
        // Shows the field before giving it the keyboard focus.
        show(cubit_.state());
        customField_->edit()->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Cleared before show, so with 25 stored, leaving custom mode closes the field at once, even
    // when 25 is picked again and nothing changes in the store. With 37 stored, the field stays
    // open until a state with the preset arrives.
    customChosen_ = false;
    show(cubit_.state());
    run_(cubit_.setWorkMinutes(value), QT_TRANSLATE_NOOP("Settings", "saving the focus length"));
}

} // namespace kibu
