/*
 * Builds the cards of the first-run walk, one class per step, and hands them out through
 * makeOnboardingCard. A constructor lays out the widgets from the answers it is given and connects
 * the controls to OnboardingCubit, which holds the answers. A later show call brings the widgets
 * in line with newer answers, so user input flows to the cubit and the display follows the state
 * passed in. Launch at login takes a different path: its cubit call returns a coroutine task,
 * which goes to the caller's run function.
 */
#include "presentation/features/onboarding/onboarding_cards.h"

#include "core/utils/water_format.h"
#include "presentation/common/grapheme_line_edit.h"
#include "presentation/common/icons.h"
#include "presentation/common/option_card.h"
#include "presentation/common/pill_choice.h"
#include "presentation/common/pixel_character/pixel_character.h"
#include "presentation/common/setting_row.h"
#include "presentation/common/toggle_switch.h"
#include "presentation/features/onboarding/model/onboarding_cubit.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_style.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace kibu {
namespace {

using IntChoice = PillChoice<std::int64_t>;

// The centred title and description every card starts with.
void addTitle(QVBoxLayout* column, const QString& title, const QString& description,
              Qt::Alignment alignment = Qt::AlignHCenter) {
    auto* heading = makeLabel(title, TextStyle{24, QFont::Bold});
    heading->setTextFormat(Qt::PlainText); // it may carry the user's name
    heading->setAlignment(alignment);
    heading->setWordWrap(true);
    // Set from the same string as the visible heading, so a screen reader hears the user's name
    // too.
    heading->setAccessibleName(title);
    column->addWidget(heading);
    column->addSpacing(6);
    auto* about = makeLabel(description, TextStyle::body(), /*muted=*/true);
    about->setTextFormat(Qt::PlainText);
    about->setAlignment(alignment);
    about->setWordWrap(true);
    column->addWidget(about);
}

// Returns the character so that a card can change its animation later. The layout hands ownership
// to the card's widget, so the caller must not delete it.
PixelCharacter* addCharacter(QVBoxLayout* column, SpriteAnimation animation, int size) {
    auto* character = new PixelCharacter(animation, size);
    character->setFixedSize(size, size);
    column->addWidget(character, 0, Qt::AlignHCenter);
    column->addSpacing(10);
    return character;
}

// The equal stretches on both sides share the spare width, so inner stays in the middle as the
// card grows. The box becomes the parent of inner.
QWidget* centred(QWidget* inner) {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(inner);
    row->addStretch(1);
    return box;
}

QLabel* boldLine(const QString& text) {
    auto* label = makeLabel(text, TextStyle::label());
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

// The text function of both the focus and the water interval choices: 50 gives "50 min". It takes
// a reference because IntChoice hands over its values that way.
QString minutesLabel(const std::int64_t& v) {
    //: a focus or reminder length in minutes
    return QCoreApplication::translate("Onboarding", "%1 min").arg(v);
}

// The cast is unchecked, so this may only be called on rows made by SettingRow::toggle; any other
// trailing widget would be undefined behaviour.
ToggleSwitch* switchOf(SettingRow* row) {
    return static_cast<ToggleSwitch*>(row->trailing());
}

SettingRow* toggleRow(const QString& title, const QString& subtitle, bool value,
                      std::function<void(bool)> onChanged) {
    auto* row = SettingRow::toggle(title, subtitle, value, std::move(onChanged));
    // The title and subtitle are drawn by the row, while the focus lands on the switch, so the
    // switch needs both texts itself to make sense to a screen reader.
    switchOf(row)->setAccessibleName(title);
    switchOf(row)->setAccessibleDescription(subtitle);
    return row;
}

// Call it once per card, since a widget can hold one layout. Margins and spacing are zero, so each
// gap between the parts of a card comes from an explicit addSpacing.
QVBoxLayout* cardColumn(QWidget* card, int maxWidth) {
    card->setMaximumWidth(maxWidth);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

// The rounded square the greeting character waves from.
class CharacterTile final : public QWidget {
public:
    CharacterTile() {
        // The sizes fit exactly: 120 minus a margin of 12 on each side leaves 96, the size of the
        // character.
        setFixedSize(120, 120);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(12, 12, 12, 12);
        layout->addWidget(new PixelCharacter(SpriteAnimation::wave, 96), 0, Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The colour is looked up at each paint, so the next repaint after a palette change picks
        // up the new one.
        painter.setBrush(qcolor(paletteOf(this).panel));
        painter.drawRoundedRect(QRectF(rect()), 18, 18);
    }
};

// ---- step 0 -----------------------------------------------------------------------------------

class MeetCard final : public OnboardingCard {
public:
    // Nothing here depends on the answers, so the card takes neither the cubit nor the input.
    MeetCard() {
        auto* column = cardColumn(this, 480);
        column->addWidget(new CharacterTile, 0, Qt::AlignHCenter);
        column->addSpacing(16);
        addTitle(column, QCoreApplication::translate("Onboarding", "Meet Kibu"),
                 QCoreApplication::translate("Onboarding", "A little companion who works beside you, not a tool that nags."));
        column->addSpacing(18);
        // QT_TRANSLATE_NOOP only marks the texts for the translators; the lookup happens in the
        // loop below and must use the same "Onboarding" context, or the translation is not found.
        const char* lines[][2] = {
            {"🧘", QT_TRANSLATE_NOOP("Onboarding", "Reminds you to stretch and take breaks.")},
            {"💧", QT_TRANSLATE_NOOP("Onboarding", "Nudges you to drink water through the day.")},
            {"⏸️", QT_TRANSLATE_NOOP("Onboarding", "Pauses itself when you step away or join a call.")},
            {"🔥", QT_TRANSLATE_NOOP("Onboarding", "Keeps your streaks and stats.")},
        };
        auto* features = new QWidget;
        features->setMaximumWidth(440);
        auto* list = new QVBoxLayout(features);
        list->setContentsMargins(0, 0, 0, 0);
        list->setSpacing(10);
        for (const auto& line : lines) {
            auto* row = new QHBoxLayout;
            row->setSpacing(12);
            auto* emoji = makeLabel(QString::fromUtf8(line[0]), TextStyle{22, QFont::Normal});
            // One width for all the emoji, whatever their glyphs measure, so the texts start at
            // the same x.
            emoji->setFixedWidth(32);
            emoji->setAccessibleName(QString()); // decoration: the text says it all
            row->addWidget(emoji);
            // A longer language wraps the line instead of cutting it.
            auto* text = makeLabel(QCoreApplication::translate("Onboarding", line[1]), TextStyle::body());
            text->setWordWrap(true);
            // The text takes the rest of the row: at the full 440, less 32 for the emoji and 12
            // for the gap, it has 396 to wrap in.
            row->addWidget(text, 1);
            list->addLayout(row);
        }
        column->addWidget(centred(features));
    }
    void show(const OnboardingInput&) override {}
};

// ---- step 1 -----------------------------------------------------------------------------------

class NameCard final : public OnboardingCard {
public:
    // The cubit is kept by reference and used from the signal handlers, so it must outlive the
    // card. The input is read during construction and not kept.
    NameCard(OnboardingCubit& cubit, const OnboardingInput& input)
        : cubit_(cubit) {
        auto* column = cardColumn(this, 480);
        character_ = addCharacter(column, SpriteAnimation::thinking, 112);
        addTitle(column, QCoreApplication::translate("Onboarding", "What's your name?"),
                 QCoreApplication::translate("Onboarding", "Kibu likes greeting friends by name."));
        column->addSpacing(18);
        // The same limit that nameChanged applies, so the text in the field and the stored name
        // are cut alike.
        field_ = new GraphemeLineEdit(kOnboardingNameMaxGraphemes);
        field_->setPlaceholderText(QCoreApplication::translate("Onboarding", "Your name"));
        field_->setAccessibleName(QCoreApplication::translate("Onboarding", "Your name"));
        field_->setMaximumWidth(360);
        field_->setMinimumWidth(280);
        field_->setText(input.name);
        // textEdited reports typing but not setText, so filling in the stored name does not come
        // back as an edit.
        connect(field_, &QLineEdit::textEdited, this,
                [this](const QString& text) { cubit_.nameChanged(text); });
        connect(field_, &QLineEdit::returnPressed, this, [this] {
            // Enter asks the cubit for its present state, because the input given to the
            // constructor is out of date after the first key press. With a blank name, or once the
            // walk is finished, Enter does nothing.
            const auto* s = std::get_if<OnboardingInput>(&cubit_.state());
            if (s && s->canContinue())
                cubit_.next();
        });
        column->addWidget(field_, 0, Qt::AlignHCenter);
        show(input);
    }
    // Leaves the field's text alone. Calling setText on every published keystroke would send the
    // cursor to the end while the user edits the middle of the name.
    void show(const OnboardingInput& input) override {
        // Uses the trimmed name as canContinue does, so a name of three spaces still shows the
        // thinking character and the thumbs-up appears just when the walk may go on.
        character_->setAnimation(input.trimmedName().isEmpty() ? SpriteAnimation::thinking
                                                               : SpriteAnimation::thumbsUp);
    }
    // Lets the user type at once, without first clicking into the field.
    QWidget* firstFocus() const override { return field_; }

private:
    OnboardingCubit& cubit_;
    PixelCharacter* character_;
    GraphemeLineEdit* field_;
};

// ---- step 2 -----------------------------------------------------------------------------------

SpriteAnimation modeAnimation(BreakMode mode) {
    // There is no default case, so a compiler can warn when a new BreakMode is not handled. Hard
    // leaves the switch for the return below it, which also gives every path a value.
    switch (mode) {
    case BreakMode::easy:
        return SpriteAnimation::modeEasy;
    case BreakMode::medium:
        return SpriteAnimation::modeMedium;
    case BreakMode::hard:
        break;
    }
    return SpriteAnimation::modeHard;
}

// The two choices are independent: focus length and break mode go to the cubit through separate
// callbacks, and show marks both from the same answers.
class RhythmCard final : public OnboardingCard {
public:
    RhythmCard(OnboardingCubit& cubit, const OnboardingInput& input)
        : cubit_(cubit) {
        auto* column = cardColumn(this, 600);
        // The character starts out typing even though a mode is already selected, since input.mode
        // may be a stored or default value and not yet the user's own pick.
        character_ = addCharacter(column, SpriteAnimation::typing, 104);
        addTitle(column, QCoreApplication::translate("Onboarding", "How long do you like to focus?"),
                 QCoreApplication::translate("Onboarding", "50 minutes is a good place to start. You can change it anytime."));
        column->addSpacing(16);
        // The stored length is passed as the selection as it stands, even if it is none of the
        // four offered, such as 40.
        focus_ = new IntChoice({25, 45, 50, 60}, input.workMinutes, minutesLabel,
                               [this](const std::int64_t& v) { cubit_.workMinutesChanged(v); });
        focus_->setAccessibleName(QCoreApplication::translate("Onboarding", "Focus length"));
        column->addWidget(centred(focus_));
        column->addSpacing(20);
        column->addWidget(boldLine(QCoreApplication::translate("Onboarding", "How strict should I be?")));
        column->addSpacing(10);
        auto* cards = new QWidget;
        cards->setAccessibleName(QCoreApplication::translate("Onboarding", "Break mode"));
        auto* row = new QHBoxLayout(cards);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        // The titles and descriptions are only marked here and translated in the loop. The table
        // is local to the constructor, so nothing that outlives it may point into it.
        const struct {
            BreakMode mode;
            const char* title;
            const char* description;
        } modes[] = {
            //: a break mode (how strict breaks are)
            {BreakMode::easy, QT_TRANSLATE_NOOP("Onboarding", "Easy"),
             QT_TRANSLATE_NOOP("Onboarding", "Skip or snooze any break, anytime.")},
            //: a break mode (how strict breaks are)
            {BreakMode::medium, QT_TRANSLATE_NOOP("Onboarding", "Medium"),
             QT_TRANSLATE_NOOP("Onboarding", "Skip unlocks after part of the break is done.")},
            //: a break mode (how strict breaks are)
            {BreakMode::hard, QT_TRANSLATE_NOOP("Onboarding", "Hard"),
             QT_TRANSLATE_NOOP("Onboarding", "No skipping. A couple of emergency skips a day.")},
        };
        for (const auto& m : modes) {
            // A copy for the click handler to capture: m refers into the local table, which is
            // gone by the time a card is clicked.
            const BreakMode mode = m.mode;
            auto* card = new OptionCard(
                QCoreApplication::translate("Onboarding", m.title),
                QCoreApplication::translate("Onboarding", m.description), input.mode == mode,
                [this, mode] {
                    // The character acts out the chosen mode once the user has picked one.
                    character_->setAnimation(modeAnimation(mode));
                    cubit_.modeChanged(mode);
                },
                mode == BreakMode::medium ? std::optional<QString>(QCoreApplication::translate("Onboarding", "Recommended"))
                                          : std::nullopt,
                /*badgeBelow=*/true);
            // Lets each card fill the height of the row, so the three stay equally tall although
            // one has a badge and their texts wrap differently.
            card->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
            row->addWidget(card, 1);
            // Keeps the mode beside its card, so that show can find the one to mark without
            // relying on their order.
            cards_.push_back({mode, card});
        }
        column->addWidget(cards);
        show(input);
    }
    // Marks one mode card and clears the others. The character is not touched, so a change of
    // focus length does not interrupt the animation of the chosen mode.
    void show(const OnboardingInput& input) override {
        focus_->setSelected(input.workMinutes);
        for (const auto& [mode, card] : cards_)
            card->setSelected(input.mode == mode);
    }

private:
    OnboardingCubit& cubit_;
    PixelCharacter* character_;
    IntChoice* focus_;
    std::vector<std::pair<BreakMode, OptionCard*>> cards_;
};

// ---- step 3 -----------------------------------------------------------------------------------

// Launch at login: a title, a subtitle and one button, "Allow" or "Allowed".
class AllowRow final : public QWidget {
public:
    // Leaves the button without text or state, so show must run before the row is seen; ExtrasCard
    // does this at the end of its constructor.
    AllowRow(std::function<void(bool)> onChange) {
        auto* row = new QHBoxLayout(this);
        // Less padding than a switch's row: the button is taller than a switch.
        row->setContentsMargins(0, 8, 0, 9);
        row->setSpacing(12);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        // Beside a taller button the two lines stay together, centred on it.
        texts->addStretch(1);
        auto* title = makeLabel(QCoreApplication::translate("Onboarding", "Launch at login"), TextStyle::label());
        title->setWordWrap(true);
        texts->addWidget(title);
        subtitle_ = makeLabel(allowRowSubtitle(false), TextStyle::caption(), /*muted=*/true);
        subtitle_->setWordWrap(true);
        texts->addWidget(subtitle_);
        texts->addStretch(1);
        row->addLayout(texts, 1);
        button_ = new QPushButton;
        button_->setMinimumHeight(40);
        // With autoDefault, Enter presses the focused button as well as Space.
        button_->setAutoDefault(true);
        // Asks for the opposite of what was last shown. It reads allowed_ and not isChecked(),
        // because a checkable button has already flipped itself when clicked is emitted.
        connect(button_, &QPushButton::clicked, this, [this, onChange] { onChange(!allowed_); });
        row->addWidget(button_, 0, Qt::AlignVCenter);
    }
    // Takes the place of QWidget::show() for callers holding an AllowRow, as a method of the same
    // name hides the inherited one. The subtitle must be set before the accessible description,
    // which reads its text back.
    void show(bool allowed, bool failed) {
        allowed_ = allowed;
        subtitle_->setText(allowRowSubtitle(failed));
        //: the launch-at-login button, before and after the system allowed it
        button_->setText(allowed ? QCoreApplication::translate("Onboarding", "Allowed")
                                 : QCoreApplication::translate("Onboarding", "Allow"));
        // Drawn for the screen's pixel ratio, so the tick stays sharp on a scaled display; at a
        // ratio of 2 the 18-point icon needs 36 pixels a side.
        button_->setIcon(allowed ? QIcon(iconPixmap(Icon::check, 18, qcolor(fixed_colors::onAccent),
                                                    devicePixelRatioF()))
                                 : QIcon());
        button_->setProperty("variant", allowed ? QStringLiteral("filled") : QString());
        // A style sheet does not look at a changed dynamic property by itself. Unpolishing and
        // polishing again makes it match its rules against the new "variant"; without this the
        // button would keep its old look.
        button_->style()->unpolish(button_);
        button_->style()->polish(button_);
        // The visible text says only "Allow" or "Allowed", so the name tells what is being allowed
        // and the description adds the state.
        button_->setAccessibleName(QCoreApplication::translate("Onboarding", "Launch at login"));
        //: read by a screen reader: %1 is the row's explanation below
        button_->setAccessibleDescription(
            (allowed ? QCoreApplication::translate("Onboarding", "Allowed. %1")
                     : QCoreApplication::translate("Onboarding", "Not allowed. %1"))
                .arg(subtitle_->text()));
        button_->setCheckable(true);
        // Undoes the button's own flip when the answer did not change: after a refused request
        // allowed is false and the button goes back to unchecked. setChecked does not emit
        // clicked, so this asks the system nothing.
        button_->setChecked(allowed);
    }
    QPushButton* button() const { return button_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The divider takes the last pixel row, inside the bottom margin of 9. That leaves 8 clear
        // pixels below the content, the same as above it.
        painter.fillRect(QRect(0, height() - 1, width(), 1), qcolor(paletteOf(this).border));
    }

private:
    QLabel* subtitle_;
    QPushButton* button_;
    // The answer last passed to show, not a request still under way.
    bool allowed_ = false;
};

class ExtrasCard final : public OnboardingCard {
public:
    // Needs run as well as the cubit, for the one row whose change is a coroutine.
    ExtrasCard(OnboardingCubit& cubit, const OnboardingInput& input, RunOnboarding run)
        : cubit_(cubit) {
        auto* column = cardColumn(this, 520);
        // Six rows under the title: the companion sits beside the title, not above it, so
        // the whole card still shows in the window without scrolling.
        auto* header = new QHBoxLayout;
        header->setContentsMargins(0, 0, 0, 0);
        header->setSpacing(16);
        character_ = new PixelCharacter(SpriteAnimation::typing, 72);
        character_->setFixedSize(72, 72);
        header->addWidget(character_, 0, Qt::AlignVCenter);
        auto* titles = new QVBoxLayout;
        titles->setContentsMargins(0, 0, 0, 0);
        titles->setSpacing(0);
        addTitle(titles, QCoreApplication::translate("Onboarding", "Water and smart pause"),
                 QCoreApplication::translate("Onboarding", "Both are optional. Change them anytime in Settings."),
                 Qt::AlignLeft);
        header->addLayout(titles, 1);
        column->addLayout(header);
        column->addSpacing(10);
        water_ =
            toggleRow(QCoreApplication::translate("Onboarding", "Water reminders"),
                      QCoreApplication::translate("Onboarding", "I'll ask now and then how much you've had and keep a tally."),
                      input.waterEnabled, [this](bool on) { cubit_.waterEnabledChanged(on); });
        column->addWidget(water_);
        // The interval and goal share one container, so a single setVisible hides or shows both
        // with their headings.
        waterChoices_ = new QWidget;
        auto* choices = new QVBoxLayout(waterChoices_);
        choices->setContentsMargins(0, 6, 0, 10);
        choices->setSpacing(8);
        choices->addWidget(boldLine(QCoreApplication::translate("Onboarding", "Remind me every")));
        interval_ =
            new IntChoice({20, 30, 45, 60}, input.waterIntervalMinutes, minutesLabel,
                          [this](const std::int64_t& v) { cubit_.waterIntervalChanged(v); });
        interval_->setAccessibleName(QCoreApplication::translate("Onboarding", "Remind me every"));
        choices->addWidget(centred(interval_));
        choices->addSpacing(4);
        choices->addWidget(boldLine(QCoreApplication::translate("Onboarding", "Daily goal")));
        // The values are millilitres and stay so in the cubit; formatMl affects only the text on
        // the pills.
        goal_ = new IntChoice(
            {1500, 2000, 2500, 3000}, input.waterGoalMl,
            [](const std::int64_t& v) { return formatMl(v); },
            [this](const std::int64_t& v) { cubit_.waterGoalChanged(v); });
        goal_->setAccessibleName(QCoreApplication::translate("Onboarding", "Daily goal"));
        choices->addWidget(centred(goal_));
        column->addWidget(waterChoices_);
        eyeRest_ = toggleRow(QCoreApplication::translate("Onboarding", "Eye rests"),
                             QCoreApplication::translate("Onboarding", "Between breaks, a few seconds to look into the distance."),
                             input.eyeRestEnabled,
                             [this](bool on) { cubit_.eyeRestEnabledChanged(on); });
        column->addWidget(eyeRest_);
        away_ =
            toggleRow(QCoreApplication::translate("Onboarding", "Pause when I'm away"),
                      QCoreApplication::translate("Onboarding", "Stop the timer when there is no keyboard or mouse."),
                      input.pauseWhenAway, [this](bool on) { cubit_.pauseWhenAwayChanged(on); });
        calls_ = toggleRow(QCoreApplication::translate("Onboarding", "Hold breaks during calls"),
                           QCoreApplication::translate("Onboarding", "No stretch breaks while your camera or mic is on."),
                           input.holdDuringCalls,
                           [this](bool on) { cubit_.holdDuringCallsChanged(on); });
        //: a switch: a short warning card before each break
        headsUp_ = toggleRow(QCoreApplication::translate("Onboarding", "Heads-up"),
                             QCoreApplication::translate("Onboarding", "A short warning before each break."), input.headsUp,
                             [this](bool on) { cubit_.headsUpChanged(on); });
        // The switches above change the answers at once, but this one has to wait for the system,
        // so the cubit returns a task and run receives it. The lambda holds its own copy of run,
        // as the parameter is gone after construction.
        allow_ = new AllowRow([this, run](bool on) { run(cubit_.launchAtLoginChanged(on)); });
        // The order of these calls is the order on screen. The rows were created above without a
        // parent and get one here.
        column->addWidget(away_);
        column->addWidget(calls_);
        column->addWidget(headsUp_);
        column->addWidget(allow_);
        // Comes last because show uses every row pointer; called earlier, it would read members
        // not yet set.
        show(input);
    }
    void show(const OnboardingInput& input) override {
        // Water wins when both are on: with water and eye rests enabled the character drinks. It
        // looks into the distance for eye rests alone and types when neither is on.
        character_->setAnimation(input.waterEnabled     ? SpriteAnimation::water
                                 : input.eyeRestEnabled ? SpriteAnimation::lookFar
                                                        : SpriteAnimation::typing);
        switchOf(water_)->setChecked(input.waterEnabled);
        // The interval and goal chips follow the row while water is on: no line between them.
        water_->setShowDivider(!input.waterEnabled);
        // Hiding the choices does not clear them. The interval and goal stay in the answers, so
        // they reappear when water is turned on again, and finish saves them either way.
        waterChoices_->setVisible(input.waterEnabled);
        interval_->setSelected(input.waterIntervalMinutes);
        goal_->setSelected(input.waterGoalMl);
        switchOf(eyeRest_)->setChecked(input.eyeRestEnabled);
        switchOf(away_)->setChecked(input.pauseWhenAway);
        switchOf(calls_)->setChecked(input.holdDuringCalls);
        switchOf(headsUp_)->setChecked(input.headsUp);
        // Both flags are needed: a refused first request gives false and true, which shows "Allow"
        // together with the explanation of the refusal.
        allow_->show(input.launchAtLogin, input.launchAtLoginFailed);
    }

private:
    OnboardingCubit& cubit_;
    PixelCharacter* character_;
    // Children of the card, deleted by Qt with it; the pointers are kept so that show can update
    // them.
    SettingRow* water_;
    QWidget* waterChoices_;
    IntChoice* interval_;
    IntChoice* goal_;
    SettingRow* eyeRest_;
    SettingRow* away_;
    SettingRow* calls_;
    SettingRow* headsUp_;
    AllowRow* allow_;
};

// ---- step 4 -----------------------------------------------------------------------------------

class AllSetCard final : public OnboardingCard {
public:
    // The name is read once, while the card is built. A card made before the name was final would
    // go on showing the old one, because show changes nothing here.
    AllSetCard(const OnboardingInput& input, bool trayAvailable) {
        auto* column = cardColumn(this, 480);
        addCharacter(column, SpriteAnimation::celebrating, 120);
        //: %1 is the user's name
        addTitle(column, QCoreApplication::translate("Onboarding", "You're all set, %1").arg(input.trimmedName()),
                 allSetDescription(trayAvailable));
    }
    void show(const OnboardingInput&) override {}
};

} // namespace

QString allowRowSubtitle(bool failed) {
    // Depends on the failure alone, so an allowed row and one not yet asked share the same text.
    return failed ? QCoreApplication::translate("Onboarding", "Your system did not allow this. You can try again in Settings.")
                  : QCoreApplication::translate("Onboarding", "So I'm ready as soon as you start work.");
}

// Returns a card without a parent, so the caller must place it in a widget or delete it. The input
// only has to live for the call, but the cubit must outlive the card. run is moved into the extras
// card and ignored for the other steps.
OnboardingCard* makeOnboardingCard(int step, OnboardingCubit& cubit, const OnboardingInput& input,
                                   RunOnboarding run) {
    switch (step) {
    case 0:
        return new MeetCard;
    case 1:
        return new NameCard(cubit, input);
    case 2:
        return new RhythmCard(cubit, input);
    case 3:
        return new ExtrasCard(cubit, input, std::move(run));
    // Step 4 comes through here, and so does any number outside 0 to 4, so the result is never
    // null.
    default:
        break;
    }
    return new AllSetCard(input, cubit.trayAvailable());
}

} // namespace kibu
