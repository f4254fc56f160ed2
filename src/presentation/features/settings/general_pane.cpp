/*
 * Builds the general settings as a column of controls, each of which hands a cubit task to run_
 * when the user changes it. Saved values come back through show(), which the constructor also
 * calls at its end, so that the first display and later updates set the controls alike. The name
 * field stands apart: it is filled once, at creation, and show() leaves it alone.
 */
#include "presentation/features/settings/general_pane.h"

#include "core/i18n/languages.h"
#include "data/repositories/settings_repository.h"
#include "presentation/common/drop_down.h"
#include "presentation/common/grapheme_line_edit.h"
#include "presentation/common/setting_row.h"
#include "presentation/common/toggle_switch.h"
#include "presentation/features/settings/model/settings_cubit.h"

#include "presentation/theme/text_style.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace kibu {

using namespace settings_pane;

GeneralPane::GeneralPane(SettingsCubit& cubit, const SettingsLoaded& s, RunOperation run)
    : cubit_(cubit)
    , run_(std::move(run)) {
    auto* column = paneColumn(this, QCoreApplication::translate("Settings", "General"),
                              QCoreApplication::translate("Settings", "App behaviour and appearance."));
    name_ = new GraphemeLineEdit(SettingsRepository::kUserNameMaxCharacters);
    name_->setPlaceholderText(QCoreApplication::translate("Settings", "Kibu greets you by name"));
    name_->setMaximumWidth(320);
    name_->setText(s.settings.userName);
    name_->setAccessibleName(QCoreApplication::translate("Settings", "Your name"));
    // textEdited fires for the user's typing and not for setText(), so filling the field from code
    // saves nothing. Each edit starts a save of the whole text; there is no separate confirm step.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        run_(cubit_.setUserName(text), QT_TRANSLATE_NOOP("Settings", "saving your name"));
    });
    addSection(column, QCoreApplication::translate("Settings", "Your name"), name_);
    column->addSpacing(12);

    // The plain subtitle only holds the place: show() puts in the one that fits
    // launchAtLoginFailed before the constructor ends.
    launch_ =
        toggleRow(QCoreApplication::translate("Settings", "Launch at login"), launchAtLoginSubtitle(false),
                  s.settings.launchAtLogin, [this](bool on) {
                      run_(cubit_.setLaunchAtLogin(on), QT_TRANSLATE_NOOP("Settings", "changing launch at login"));
                  });
    tray_ = toggleRow(QCoreApplication::translate("Settings", "Show timer in system tray"),
                      QCoreApplication::translate("Settings", "Show the countdown when you hover over the tray icon."),
                      s.settings.showTimerInMenuBar, [this](bool on) {
                          run_(cubit_.setShowTimerInMenuBar(on),
                               QT_TRANSLATE_NOOP("Settings", "saving the tray timer"));
                      });
    sounds_ = toggleRow(
        QCoreApplication::translate("Settings", "Sounds"), QCoreApplication::translate("Settings", "Play a soft chime when a break starts."),
        s.settings.soundsEnabled,
        [this](bool on) { run_(cubit_.setSounds(on), QT_TRANSLATE_NOOP("Settings", "saving sounds")); },
        /*divider=*/false);
    column->addWidget(launch_);
    column->addWidget(tray_);
    column->addWidget(sounds_);
    appearance_ = new PillChoice<Appearance>(
        {Appearance::light, Appearance::dark, Appearance::system}, s.settings.appearance,
        [](const Appearance& a) {
            switch (a) {
            case Appearance::light:
                //: appearance (colour theme)
                return QCoreApplication::translate("Settings", "Light");
            case Appearance::dark:
                //: appearance (colour theme)
                return QCoreApplication::translate("Settings", "Dark");
            // Leaves the switch for the return below it, so that the lambda has a text to return
            // on every path.
            case Appearance::system:
                break;
            }
            //: appearance: follow the system's colour theme
            return QCoreApplication::translate("Settings", "System");
        },
        [this](const Appearance& a) {
            run_(cubit_.setAppearance(a), QT_TRANSLATE_NOOP("Settings", "saving the appearance"));
        });
    addSection(column, QCoreApplication::translate("Settings", "Appearance"), appearance_);
    column->addSpacing(12);

    // Each language named in itself, so that a user lost in a foreign one finds their own.
    language_ = new DropDown;
    // Must stay first, since show() falls back to index 0 for a stored code that the list does not
    // hold.
    language_->addItem(QCoreApplication::translate("Settings", "System default"), QString());
    for (const auto& language : shippedLanguages())
        language_->addItem(language.nativeName, language.code);
    language_->setAccessibleName(QCoreApplication::translate("Settings", "Language"));
    language_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // activated fires on a choice by the user and not on setCurrentIndex(), so show() can set the
    // index without starting another save.
    connect(language_, &QComboBox::activated, this, [this](int index) {
        run_(cubit_.setLanguage(language_->itemData(index).toString()),
             QT_TRANSLATE_NOOP("Settings", "saving the language"));
    });
    auto* languageBox = new QWidget;
    auto* languageColumn = new QVBoxLayout(languageBox);
    languageColumn->setContentsMargins(0, 0, 0, 0);
    languageColumn->setSpacing(6);
    languageColumn->addWidget(language_, 0, Qt::AlignLeft);
    const QString restartNote =
        QCoreApplication::translate("Settings", "Kibu will use this language after a restart");
    auto* note = makeLabel(restartNote, TextStyle::caption(), /*muted=*/true);
    note->setWordWrap(true);
    languageColumn->addWidget(note);
    // The note is a label of its own, so the drop-down carries the same text for a screen reader
    // that lands on it.
    language_->setAccessibleDescription(restartNote);
    addSection(column, QCoreApplication::translate("Settings", "Language"), languageBox);
    column->addStretch(1);
    show(s);
}

// When the system refuses launch at login the stored flag is unchanged, so the switch is set back
// to it and the subtitle tells why.
void GeneralPane::show(const SettingsLoaded& s) {
    // The name field keeps the text as typed; the stored form shows when the pane is made.
    switchOf(launch_)->setChecked(s.settings.launchAtLogin);
    const QString subtitle = launchAtLoginSubtitle(s.launchAtLoginFailed);
    launch_->subtitleLabel()->setText(subtitle);
    switchOf(launch_)->setAccessibleDescription(subtitle);
    switchOf(tray_)->setChecked(s.settings.showTimerInMenuBar);
    switchOf(sounds_)->setChecked(s.settings.soundsEnabled);
    appearance_->setSelected(s.settings.appearance);
    // findData() gives -1 when no entry has the stored code, and max(0, -1) then picks entry 0,
    // the system default. A match at index 2 stays 2.
    language_->setCurrentIndex(std::max(0, language_->findData(s.settings.language)));
}

// Serves the row's first text and show(), which uses it for both the visible subtitle and the
// accessible description.
QString launchAtLoginSubtitle(bool failed) {
    return failed ? QCoreApplication::translate("Settings", "Your system did not allow this change.")
                  : QCoreApplication::translate("Settings", "Start Kibu when you log in.");
}

} // namespace kibu
