#include "presentation/features/settings/settings_panes.h"

#include "core/utils/water_format.h"
#include "data/repositories/exercise_repository.h"
#include "data/repositories/settings_repository.h"
#include "presentation/common/flow_layout.h"
#include "presentation/common/grapheme_line_edit.h"
#include "presentation/common/number_field.h"
#include "presentation/common/option_card.h"
#include "presentation/common/pill_choice.h"
#include "presentation/common/setting_row.h"
#include "presentation/common/toggle_switch.h"
#include "presentation/common/value_slider.h"
#include "presentation/features/settings/model/settings_cubit.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kibu {
namespace {

using Minutes = std::int64_t;
using IntChoice = PillChoice<std::int64_t>;

constexpr std::int64_t kCustomChip = 0; // the "Custom" chip among the focus lengths
const std::vector<std::int64_t> kFocusPresets{25, 45, 50, 60};

bool isFocusPreset(std::int64_t minutes) {
    return std::find(kFocusPresets.begin(), kFocusPresets.end(), minutes) != kFocusPresets.end();
}

QString minutesLabel(const std::int64_t& v) { return QString::number(v) + QStringLiteral(" min"); }

// A pane's column: header, then its sections.
QVBoxLayout* paneColumn(QWidget* pane, const QString& title, const QString& description) {
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(28, 24, 28, 28);
    column->setSpacing(0);
    auto* heading = makeLabel(title, TextStyle{22, QFont::Bold});
    heading->setAccessibleName(title);
    column->addWidget(heading);
    column->addSpacing(4);
    auto* about = makeLabel(description, TextStyle::body(), /*muted=*/true);
    about->setWordWrap(true);
    column->addWidget(about);
    column->addSpacing(16);
    return column;
}

QLabel* sectionLabel(const QString& text) {
    return makeLabel(text, TextStyle::label());
}

// A section: its bold label, then its control.
void addSection(QVBoxLayout* column, const QString& label, QWidget* control) {
    column->addSpacing(18);
    auto* title = sectionLabel(label);
    column->addWidget(title);
    column->addSpacing(10);
    column->addWidget(control);
    if (!control->accessibleName().isEmpty())
        return;
    control->setAccessibleName(label);
}

IntChoice* chips(std::vector<std::int64_t> values, std::int64_t selected,
                 std::function<QString(const std::int64_t&)> labelOf,
                 std::function<void(const std::int64_t&)> onSelected) {
    return new IntChoice(std::move(values), selected, std::move(labelOf), std::move(onSelected));
}

ToggleSwitch* switchOf(SettingRow* row) { return static_cast<ToggleSwitch*>(row->trailing()); }

SettingRow* toggleRow(const QString& title, const QString& subtitle, bool value,
                      std::function<void(bool)> onChanged, bool divider = true) {
    auto* row = SettingRow::toggle(title, subtitle, value, std::move(onChanged), divider);
    switchOf(row)->setAccessibleName(title);
    switchOf(row)->setAccessibleDescription(subtitle);
    return row;
}

// ---- Timer ------------------------------------------------------------------------------------

class TimerPane final : public SettingsPaneWidget {
public:
    TimerPane(SettingsCubit& cubit, const SettingsLoaded& s, RunOperation run)
        : cubit_(cubit)
        , run_(std::move(run))
        , custom_(!isFocusPreset(s.settings.workMinutes)) {
        auto* column = paneColumn(this, QStringLiteral("Timer"),
                                  QStringLiteral("How long you focus before each stretch break."));
        std::vector<std::int64_t> focusValues = kFocusPresets;
        focusValues.push_back(kCustomChip);
        focus_ = chips(
            focusValues, s.settings.workMinutes,
            [](const std::int64_t& v) {
                return v == kCustomChip ? QStringLiteral("Custom") : minutesLabel(v);
            },
            [this](const std::int64_t& v) { chooseFocus(v); });
        addSection(column, QStringLiteral("Focus length"), focus_);

        customField_ = new NumberField(QStringLiteral("Custom (minutes)"), QStringLiteral("min"),
                                       QStringLiteral("1 to 240"));
        customField_->setRange(1, 240);
        customField_->setFixedWidth(220);
        customField_->setVisible(false);
        connect(customField_->edit(), &QLineEdit::textEdited, this, [this](const QString& text) {
            run_(cubit_.customWorkChanged(text), QStringLiteral("saving the focus length"));
        });
        column->addSpacing(12);
        column->addWidget(customField_);

        breakLength_ = chips({2, 3, 5, 10}, s.settings.breakMinutes, minutesLabel,
                             [this](const std::int64_t& v) {
                                 run_(cubit_.setBreakMinutes(v),
                                      QStringLiteral("saving the break length"));
                             });
        addSection(column, QStringLiteral("Break length"), breakLength_);
        column->addSpacing(12);
        headsUp_ = toggleRow(QStringLiteral("1 minute heads-up"),
                             QStringLiteral("A gentle nudge before each break starts."),
                             s.settings.headsUpEnabled, [this](bool on) {
                                 run_(cubit_.setHeadsUp(on), QStringLiteral("saving the heads-up"));
                             });
        column->addWidget(headsUp_);
        goal_ = chips(
            {3, 4, 6, 8}, s.settings.dailyBreakGoal,
            [](const std::int64_t& v) { return QString::number(v) + QStringLiteral(" breaks"); },
            [this](const std::int64_t& v) {
                run_(cubit_.setDailyBreakGoal(v), QStringLiteral("saving the daily goal"));
            });
        addSection(column, QStringLiteral("Daily break goal"), goal_);
        column->addStretch(1);
        show(s);
    }

    void show(const SettingsLoaded& s) override {
        const std::int64_t work = s.settings.workMinutes;
        if (!isFocusPreset(work))
            custom_ = true;
        if (custom_ && !customField_->isVisible()) {
            // The field reads its starting text only when it appears.
            customField_->setText(isFocusPreset(work) ? QString() : QString::number(work));
            customField_->setVisible(true);
        } else if (!custom_) {
            customField_->setVisible(false);
        }
        focus_->setSelected(custom_ ? kCustomChip : work);
        customField_->setError(s.customWorkInvalid ? QStringLiteral("Enter 1 to 240") : QString());
        breakLength_->setSelected(s.settings.breakMinutes);
        switchOf(headsUp_)->setChecked(s.settings.headsUpEnabled);
        goal_->setSelected(s.settings.dailyBreakGoal);
    }

    NumberField* customField() const { return customField_; }

private:
    void chooseFocus(std::int64_t value) {
        if (value == kCustomChip) {
            custom_ = true;
            show(cubit_.state());
            customField_->edit()->setFocus(Qt::OtherFocusReason);
            return;
        }
        custom_ = false;
        show(cubit_.state());
        run_(cubit_.setWorkMinutes(value), QStringLiteral("saving the focus length"));
    }

    SettingsCubit& cubit_;
    RunOperation run_;
    bool custom_;
    IntChoice* focus_;
    NumberField* customField_;
    IntChoice* breakLength_;
    SettingRow* headsUp_;
    IntChoice* goal_;
};

// ---- Break mode -------------------------------------------------------------------------------

// The rounded panel that suggests an easier mode.
class SuggestionPanel final : public QWidget {
public:
    explicit SuggestionPanel(QWidget* parent = nullptr) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const AppPalette p = paletteOf(this);
        painter.setPen(QPen(qcolor(p.border), 1.0));
        painter.setBrush(qcolor(p.panel));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    }
};

class BreakModePane final : public SettingsPaneWidget {
public:
    BreakModePane(SettingsCubit& cubit, const SettingsLoaded& s, RunOperation run)
        : cubit_(cubit)
        , run_(std::move(run)) {
        auto* column =
            paneColumn(this, QStringLiteral("Break mode"),
                       QStringLiteral("How strict should your buddy be about breaks?"));
        suggestion_ = new SuggestionPanel;
        auto* inner = new QVBoxLayout(suggestion_);
        inner->setContentsMargins(16, 14, 16, 14);
        inner->setSpacing(12);
        suggestionText_ = makeLabel(QString(), TextStyle::label());
        suggestionText_->setTextFormat(Qt::PlainText);
        suggestionText_->setWordWrap(true);
        inner->addWidget(suggestionText_);
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(10);
        accept_ = new QPushButton;
        accept_->setProperty("variant", QStringLiteral("filled"));
        keep_ = new QPushButton;
        buttons->addWidget(accept_);
        buttons->addWidget(keep_);
        buttons->addStretch(1);
        inner->addLayout(buttons);
        connect(accept_, &QPushButton::clicked, this, [this] {
            run_(cubit_.acceptModeSuggestion(), QStringLiteral("switching the break mode"));
        });
        connect(keep_, &QPushButton::clicked, this, [this] {
            run_(cubit_.dismissModeSuggestion(), QStringLiteral("keeping the break mode"));
        });
        column->addWidget(suggestion_);
        column->addSpacing(16);

        auto* cards = new QWidget;
        cards->setAccessibleName(QStringLiteral("Break mode"));
        auto* grid = new QGridLayout(cards);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(12);
        grid->setVerticalSpacing(12);
        const struct {
            BreakMode mode;
            const char* description;
        } modes[] = {
            {BreakMode::easy, "Skip or snooze any break, anytime."},
            {BreakMode::medium, "Skip unlocks after part of the break is done."},
            {BreakMode::hard, "No skipping. A couple of emergency skips a day."},
        };
        int i = 0;
        for (const auto& m : modes) {
            const BreakMode mode = m.mode;
            auto* card = new OptionCard(
                breakModeLabel(mode), QString::fromUtf8(m.description), s.settings.breakMode == mode,
                [this, mode] { run_(cubit_.setBreakMode(mode), QStringLiteral("saving the break mode")); },
                mode == BreakMode::medium ? std::optional<QString>(QStringLiteral("Recommended"))
                                          : std::nullopt,
                /*badgeBelow=*/false);
            card->setFixedHeight(128);
            grid->addWidget(card, i / 2, i % 2);
            cards_.push_back({mode, card});
            ++i;
        }
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 1);
        column->addWidget(cards);

        unlockLine_ = makeLabel(QString(), TextStyle::label());
        unlock_ = new ValueSlider(
            10, 90, 5, int(s.settings.skipUnlockPercent),
            [](int v) { return QString::number(v) + QStringLiteral("%"); },
            QStringLiteral("Skip unlocks after"));
        connect(unlock_, &ValueSlider::moved, this, [this](int v) {
            run_(cubit_.setSkipUnlockPercent(v), QStringLiteral("saving when skipping unlocks"));
        });
        unlockBox_ = new QWidget;
        auto* unlockColumn = new QVBoxLayout(unlockBox_);
        unlockColumn->setContentsMargins(0, 22, 0, 0);
        unlockColumn->setSpacing(10);
        unlockColumn->addWidget(unlockLine_);
        unlockColumn->addWidget(unlock_);
        column->addWidget(unlockBox_);

        emergency_ = chips(
            {1, 2}, s.settings.emergencySkipsPerDay,
            [](const std::int64_t& v) { return QString::number(v); },
            [this](const std::int64_t& v) {
                run_(cubit_.setEmergencySkips(v), QStringLiteral("saving the emergency skips"));
            });
        emergencyBox_ = new QWidget;
        auto* emergencyColumn = new QVBoxLayout(emergencyBox_);
        emergencyColumn->setContentsMargins(0, 22, 0, 0);
        emergencyColumn->setSpacing(10);
        emergencyColumn->addWidget(sectionLabel(QStringLiteral("Emergency skips per day")));
        emergency_->setAccessibleName(QStringLiteral("Emergency skips per day"));
        emergencyColumn->addWidget(emergency_);
        column->addWidget(emergencyBox_);
        column->addStretch(1);
        show(s);
    }

    void show(const SettingsLoaded& s) override {
        const auto suggested = suggestedMode(s.settings, s.skippedInARow);
        suggestion_->setVisible(suggested.has_value());
        if (suggested) {
            const QString current = breakModeLabel(s.settings.breakMode);
            const QString easier = breakModeLabel(*suggested);
            suggestionText_->setText(QStringLiteral("You skipped your last %1 breaks. Would %2 mode "
                                                    "suit you better?")
                                         .arg(s.skippedInARow)
                                         .arg(easier));
            suggestion_->setAccessibleName(suggestionText_->text());
            accept_->setText(QStringLiteral("Switch to ") + easier);
            keep_->setText(QStringLiteral("Keep ") + current);
        }
        for (const auto& [mode, card] : cards_)
            card->setSelected(s.settings.breakMode == mode);
        unlockBox_->setVisible(s.settings.breakMode == BreakMode::medium);
        unlockLine_->setText(QStringLiteral("Skip unlocks after %1% of the break")
                                 .arg(s.settings.skipUnlockPercent));
        unlock_->setValue(int(s.settings.skipUnlockPercent));
        emergencyBox_->setVisible(s.settings.breakMode == BreakMode::hard);
        emergency_->setSelected(s.settings.emergencySkipsPerDay);
    }

private:
    SettingsCubit& cubit_;
    RunOperation run_;
    QWidget* suggestion_;
    QLabel* suggestionText_;
    QPushButton* accept_;
    QPushButton* keep_;
    std::vector<std::pair<BreakMode, OptionCard*>> cards_;
    QWidget* unlockBox_;
    QLabel* unlockLine_;
    ValueSlider* unlock_;
    QWidget* emergencyBox_;
    IntChoice* emergency_;
};

// ---- Exercises --------------------------------------------------------------------------------

class ExercisesPane final : public SettingsPaneWidget {
public:
    ExercisesPane(SettingsCubit& cubit, const SettingsLoaded& s, RunOperation run)
        : cubit_(cubit)
        , run_(std::move(run)) {
        auto* column =
            paneColumn(this, QStringLiteral("Exercises"),
                       QStringLiteral("We rotate these so breaks never feel repetitive."));
        for (const Exercise& exercise : ExerciseRepository::catalogue()) {
            auto* trailing = new QWidget;
            auto* row = new QHBoxLayout(trailing);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(12);
            auto* seconds =
                makeLabel(QString::number(exercise.seconds) + QStringLiteral("s"), TextStyle{12, QFont::Bold});
            row->addWidget(seconds);
            auto* toggle = new ToggleSwitch(true);
            toggle->setAccessibleName(exercise.name);
            toggle->setAccessibleDescription(exercise.instruction);
            const QString id = exercise.id;
            connect(toggle, &ToggleSwitch::changeRequested, this, [this, id](bool on) {
                run_(cubit_.setExerciseEnabled(id, on), QStringLiteral("saving the exercises"));
            });
            row->addWidget(toggle);
            column->addWidget(new SettingRow(exercise.name, exercise.instruction, trailing));
            switches_.push_back({exercise.id, toggle});
        }
        column->addStretch(1);
        show(s);
    }

    void show(const SettingsLoaded& s) override {
        int on = 0;
        for (const auto& [id, toggle] : switches_)
            on += s.settings.disabledExerciseIds.count(id) ? 0 : 1;
        for (const auto& [id, toggle] : switches_) {
            const bool enabled = !s.settings.disabledExerciseIds.count(id);
            toggle->setChecked(enabled);
            // The last one on cannot be switched off.
            toggle->setEnabled(!(enabled && on == 1));
        }
    }

private:
    SettingsCubit& cubit_;
    RunOperation run_;
    std::vector<std::pair<QString, ToggleSwitch*>> switches_;
};

// ---- Water ------------------------------------------------------------------------------------

class WaterPane final : public SettingsPaneWidget {
public:
    WaterPane(SettingsCubit& cubit, const SettingsLoaded& s, RunOperation run)
        : cubit_(cubit)
        , run_(std::move(run)) {
        auto* column = paneColumn(this, QStringLiteral("Water"),
                                  QStringLiteral("A small card now and then asks how much you drank."));
        enabled_ = toggleRow(QStringLiteral("Water reminders"),
                             QStringLiteral("Only while the timer is running."), s.settings.waterEnabled,
                             [this](bool on) {
                                 run_(cubit_.setWaterEnabled(on),
                                      QStringLiteral("saving water reminders"));
                             });
        column->addWidget(enabled_);
        interval_ = chips({20, 30, 45, 60}, s.settings.waterIntervalMinutes, minutesLabel,
                          [this](const std::int64_t& v) {
                              run_(cubit_.setWaterInterval(v),
                                   QStringLiteral("saving the reminder interval"));
                          });
        addSection(column, QStringLiteral("Remind me every"), interval_);
        goal_ = chips(
            {1500, 2000, 2500, 3000}, s.settings.waterGoalMl,
            [](const std::int64_t& v) { return formatMl(v); },
            [this](const std::int64_t& v) {
                run_(cubit_.setWaterGoal(v), QStringLiteral("saving the water goal"));
            });
        addSection(column, QStringLiteral("Daily goal"), goal_);

        auto* amounts = new QWidget;
        auto* flow = new FlowLayout(12, 12, amounts);
        for (int i = 0; i < int(s.settings.waterPresetsMl.size()); ++i) {
            auto* field = new NumberField(QString(), QStringLiteral("ml"));
            field->setRange(50, 2000);
            field->setFixedWidth(150);
            field->setText(QString::number(s.settings.waterPresetsMl[std::size_t(i)]));
            field->edit()->setAccessibleName(QStringLiteral("Quick amount %1").arg(i + 1));
            connect(field->edit(), &QLineEdit::textEdited, this, [this, field, i] {
                if (const auto ml = field->value()) {
                    field->setError(QString());
                    run_(cubit_.setWaterPreset(i, *ml), QStringLiteral("saving a quick amount"));
                } else {
                    field->setError(QStringLiteral("Enter 50 to 2000"));
                }
            });
            flow->addWidget(field);
            amounts_.push_back(field);
        }
        addSection(column, QStringLiteral("Quick amounts"), amounts);
        column->addStretch(1);
        show(s);
    }

    void show(const SettingsLoaded& s) override {
        switchOf(enabled_)->setChecked(s.settings.waterEnabled);
        interval_->setSelected(s.settings.waterIntervalMinutes);
        goal_->setSelected(s.settings.waterGoalMl);
        // The amount fields keep what the user typed: they read their text only when made.
    }

private:
    SettingsCubit& cubit_;
    RunOperation run_;
    SettingRow* enabled_;
    IntChoice* interval_;
    IntChoice* goal_;
    std::vector<NumberField*> amounts_;
};

// ---- Smart pausing ----------------------------------------------------------------------------

class SmartPausingPane final : public SettingsPaneWidget {
public:
    SmartPausingPane(SettingsCubit& cubit, const SettingsLoaded& s, RunOperation run)
        : cubit_(cubit)
        , run_(std::move(run)) {
        auto* column = paneColumn(
            this, QStringLiteral("Smart pausing"),
            QStringLiteral("Your buddy won't nag you when you're already away or busy."));
        away_ = toggleRow(QStringLiteral("Pause when I'm away"),
                          QStringLiteral("No keyboard or mouse for a while counts as a break."),
                          s.settings.pauseWhenAway, [this](bool on) {
                              run_(cubit_.setPauseWhenAway(on),
                                   QStringLiteral("saving pause when away"));
                          });
        calls_ = toggleRow(QStringLiteral("Hold breaks during calls"),
                           QStringLiteral("Waits until your call ends. A camera or microphone in "
                                          "use counts as a call."),
                           s.settings.holdDuringCalls, [this](bool on) {
                               run_(cubit_.setHoldDuringCalls(on),
                                    QStringLiteral("saving hold during calls"));
                           });
        dnd_ = toggleRow(QStringLiteral("Do not disturb"),
                         QStringLiteral("Silence all reminders until you turn this off."),
                         s.settings.doNotDisturb, [this](bool on) { cubit_.setDoNotDisturb(on); });
        column->addWidget(away_);
        column->addWidget(calls_);
        column->addWidget(dnd_);
        idle_ = chips({3, 5, 10}, s.settings.idleThresholdMinutes, minutesLabel,
                      [this](const std::int64_t& v) {
                          run_(cubit_.setIdleThreshold(v), QStringLiteral("saving the away time"));
                      });
        addSection(column, QStringLiteral("Count me as away after"), idle_);
        column->addStretch(1);
        show(s);
    }

    void show(const SettingsLoaded& s) override {
        switchOf(away_)->setChecked(s.settings.pauseWhenAway);
        switchOf(calls_)->setChecked(s.settings.holdDuringCalls);
        switchOf(dnd_)->setChecked(s.settings.doNotDisturb);
        idle_->setSelected(s.settings.idleThresholdMinutes);
    }

private:
    SettingsCubit& cubit_;
    RunOperation run_;
    SettingRow* away_;
    SettingRow* calls_;
    SettingRow* dnd_;
    IntChoice* idle_;
};

// ---- General ----------------------------------------------------------------------------------

class GeneralPane final : public SettingsPaneWidget {
public:
    GeneralPane(SettingsCubit& cubit, const SettingsLoaded& s, RunOperation run)
        : cubit_(cubit)
        , run_(std::move(run)) {
        auto* column = paneColumn(this, QStringLiteral("General"),
                                  QStringLiteral("App behaviour and appearance."));
        name_ = new GraphemeLineEdit(SettingsRepository::kUserNameMaxCharacters);
        name_->setPlaceholderText(QStringLiteral("Kibu greets you by name"));
        name_->setMaximumWidth(320);
        name_->setText(s.settings.userName);
        name_->setAccessibleName(QStringLiteral("Your name"));
        connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
            run_(cubit_.setUserName(text), QStringLiteral("saving your name"));
        });
        addSection(column, QStringLiteral("Your name"), name_);
        column->addSpacing(12);

        launch_ = toggleRow(QStringLiteral("Launch at login"), launchAtLoginSubtitle(false),
                            s.settings.launchAtLogin, [this](bool on) {
                                run_(cubit_.setLaunchAtLogin(on),
                                     QStringLiteral("changing launch at login"));
                            });
        tray_ = toggleRow(QStringLiteral("Show timer in system tray"),
                          QStringLiteral("Show the countdown when you hover over the tray icon."),
                          s.settings.showTimerInMenuBar, [this](bool on) {
                              run_(cubit_.setShowTimerInMenuBar(on),
                                   QStringLiteral("saving the tray timer"));
                          });
        sounds_ = toggleRow(QStringLiteral("Sounds"), QStringLiteral("Play a soft chime when a break starts."),
                            s.settings.soundsEnabled,
                            [this](bool on) {
                                run_(cubit_.setSounds(on), QStringLiteral("saving sounds"));
                            },
                            /*divider=*/false);
        column->addWidget(launch_);
        column->addWidget(tray_);
        column->addWidget(sounds_);
        appearance_ = new PillChoice<Appearance>(
            {Appearance::light, Appearance::dark, Appearance::system}, s.settings.appearance,
            [](const Appearance& a) {
                switch (a) {
                case Appearance::light:
                    return QStringLiteral("Light");
                case Appearance::dark:
                    return QStringLiteral("Dark");
                case Appearance::system:
                    break;
                }
                return QStringLiteral("System");
            },
            [this](const Appearance& a) {
                run_(cubit_.setAppearance(a), QStringLiteral("saving the appearance"));
            });
        addSection(column, QStringLiteral("Appearance"), appearance_);
        column->addStretch(1);
        show(s);
    }

    void show(const SettingsLoaded& s) override {
        // The name field keeps the text as typed; the stored form shows when the pane is made.
        switchOf(launch_)->setChecked(s.settings.launchAtLogin);
        const QString subtitle = launchAtLoginSubtitle(s.launchAtLoginFailed);
        launch_->subtitleLabel()->setText(subtitle);
        switchOf(launch_)->setAccessibleDescription(subtitle);
        switchOf(tray_)->setChecked(s.settings.showTimerInMenuBar);
        switchOf(sounds_)->setChecked(s.settings.soundsEnabled);
        appearance_->setSelected(s.settings.appearance);
    }

private:
    SettingsCubit& cubit_;
    RunOperation run_;
    GraphemeLineEdit* name_;
    SettingRow* launch_;
    SettingRow* tray_;
    SettingRow* sounds_;
    PillChoice<Appearance>* appearance_;
};

} // namespace

QString settingsPaneLabel(SettingsPane pane) {
    switch (pane) {
    case SettingsPane::timer:
        return QStringLiteral("Timer");
    case SettingsPane::breakMode:
        return QStringLiteral("Break mode");
    case SettingsPane::exercises:
        return QStringLiteral("Exercises");
    case SettingsPane::water:
        return QStringLiteral("Water");
    case SettingsPane::smartPausing:
        return QStringLiteral("Smart pausing");
    case SettingsPane::general:
        return QStringLiteral("General");
    }
    return {};
}

QString launchAtLoginSubtitle(bool failed) {
    return failed ? QStringLiteral("Your system did not allow this change.")
                  : QStringLiteral("Start Kibu when you log in.");
}

SettingsPaneWidget* makeSettingsPane(SettingsPane pane, SettingsCubit& cubit,
                                     const SettingsLoaded& state, RunOperation run) {
    switch (pane) {
    case SettingsPane::timer:
        return new TimerPane(cubit, state, std::move(run));
    case SettingsPane::breakMode:
        return new BreakModePane(cubit, state, std::move(run));
    case SettingsPane::exercises:
        return new ExercisesPane(cubit, state, std::move(run));
    case SettingsPane::water:
        return new WaterPane(cubit, state, std::move(run));
    case SettingsPane::smartPausing:
        return new SmartPausingPane(cubit, state, std::move(run));
    case SettingsPane::general:
        break;
    }
    return new GeneralPane(cubit, state, std::move(run));
}

} // namespace kibu
