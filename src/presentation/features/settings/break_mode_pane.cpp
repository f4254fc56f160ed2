/*
 * Builds the settings pane where the user picks a break mode, and keeps it in step with the
 * settings state. The constructor creates every widget once and connects the controls to cubit
 * operations, which it hands to run_ together with a phrase naming the action. The handlers here
 * change no widget themselves; show() copies a state into the widgets, and the constructor calls
 * it last to fill in what it left blank. The mode in that state also decides which extra control
 * is visible below the cards.
 */
#include "presentation/features/settings/break_mode_pane.h"

#include "presentation/common/option_card.h"
#include "presentation/common/value_slider.h"
#include "presentation/features/settings/model/settings_cubit.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_style.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace kibu {

using namespace settings_pane;

namespace {

// The rounded panel that suggests an easier mode.
class SuggestionPanel final : public QWidget {
public:
    explicit SuggestionPanel(QWidget* parent = nullptr)
        : QWidget(parent) {}

protected:
    // The palette is looked up on each paint instead of being stored, so a repaint is enough to
    // pick up changed colours.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const AppPalette p = paletteOf(this);
        painter.setPen(QPen(qcolor(p.border), 1.0));
        painter.setBrush(qcolor(p.panel));
        // A pen 1 wide is centred on the outline, so half of it would fall outside the widget and
        // be clipped. With the inset, a panel 200 wide is outlined from 0.5 to 199.5 and the
        // border fills whole pixels.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    }
};

} // namespace

// No handler captures s, so it only has to live for the duration of this call.
BreakModePane::BreakModePane(SettingsCubit& cubit, const SettingsLoaded& s, RunOperation run)
    : cubit_(cubit)
    , run_(std::move(run)) {
    auto* column = paneColumn(this, QCoreApplication::translate("Settings", "Break mode"),
                              QCoreApplication::translate("Settings", "How strict should your buddy be about breaks?"));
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
    // Both buttons stay without text here because their labels name modes; show() sets them once
    // there is a suggestion.
    accept_ = new QPushButton;
    accept_->setProperty("variant", QStringLiteral("filled"));
    keep_ = new QPushButton;
    buttons->addWidget(accept_);
    buttons->addWidget(keep_);
    buttons->addStretch(1);
    inner->addLayout(buttons);
    connect(accept_, &QPushButton::clicked, this, [this] {
        // QT_TRANSLATE_NOOP only marks the phrase for translation: run_ receives the English
        // source text, here and in the other handlers.
        run_(cubit_.acceptModeSuggestion(), QT_TRANSLATE_NOOP("Settings", "switching the break mode"));
    });
    connect(keep_, &QPushButton::clicked, this, [this] {
        run_(cubit_.dismissModeSuggestion(), QT_TRANSLATE_NOOP("Settings", "keeping the break mode"));
    });
    column->addWidget(suggestion_);
    column->addSpacing(16);

    auto* cards = new QWidget;
    cards->setAccessibleName(QCoreApplication::translate("Settings", "Break mode"));
    auto* grid = new QGridLayout(cards);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    // The order here is the order of the cards in the grid. The descriptions are marked for
    // translation here and translated in the loop.
    const struct {
        BreakMode mode;
        const char* description;
    } modes[] = {
        {BreakMode::easy, QT_TRANSLATE_NOOP("Settings", "Skip or snooze any break, anytime.")},
        {BreakMode::medium, QT_TRANSLATE_NOOP("Settings", "Skip unlocks after part of the break is done.")},
        {BreakMode::hard, QT_TRANSLATE_NOOP("Settings", "No skipping. A couple of emergency skips a day.")},
    };
    int i = 0;
    for (const auto& m : modes) {
        // Copied so that the click handler can keep the mode by value: the handler outlives both
        // the loop and the local array.
        const BreakMode mode = m.mode;
        auto* card = new OptionCard(
            breakModeLabel(mode), QCoreApplication::translate("Settings", m.description), s.settings.breakMode == mode,
            [this, mode] {
                run_(cubit_.setBreakMode(mode), QT_TRANSLATE_NOOP("Settings", "saving the break mode"));
            },
            mode == BreakMode::medium ? std::optional<QString>(QCoreApplication::translate("Settings", "Recommended"))
                                      : std::nullopt,
            /*badgeBelow=*/false);
        card->setFixedHeight(128);
        // Two cards to a row: indexes 0, 1 and 2 land in cells (0, 0), (0, 1) and (1, 0).
        grid->addWidget(card, i / 2, i % 2);
        cards_.push_back({mode, card});
        ++i;
    }
    // Equal stretch shares the width between the columns, so the third card keeps to its own half
    // although its row has no neighbour.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    column->addWidget(cards);

    unlockLine_ = makeLabel(QString(), TextStyle::label());
    unlock_ = new ValueSlider(
        10, 90, 5, int(s.settings.skipUnlockPercent),
        [](int v) {
            //: a share of the break, e.g. "50%"
            return QCoreApplication::translate("Settings", "%1%").arg(v);
        },
        QCoreApplication::translate("Settings", "Skip unlocks after"));
    // Each moved signal starts its own save; nothing here delays or merges them.
    connect(unlock_, &ValueSlider::moved, this, [this](int v) {
        run_(cubit_.setSkipUnlockPercent(v), QT_TRANSLATE_NOOP("Settings", "saving when skipping unlocks"));
    });
    // The box lets show() hide the line and the slider together, along with the 22 pixel gap above
    // them.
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
            run_(cubit_.setEmergencySkips(v), QT_TRANSLATE_NOOP("Settings", "saving the emergency skips"));
        });
    emergencyBox_ = new QWidget;
    auto* emergencyColumn = new QVBoxLayout(emergencyBox_);
    emergencyColumn->setContentsMargins(0, 22, 0, 0);
    emergencyColumn->setSpacing(10);
    emergencyColumn->addWidget(sectionLabel(QCoreApplication::translate("Settings", "Emergency skips per day")));
    emergency_->setAccessibleName(QCoreApplication::translate("Settings", "Emergency skips per day"));
    emergencyColumn->addWidget(emergency_);
    column->addWidget(emergencyBox_);
    column->addStretch(1);
    // Must stay last: show() uses the widgets created above without checking for null.
    show(s);
}

void BreakModePane::show(const SettingsLoaded& s) {
    const auto suggested = suggestedMode(s.settings, s.skippedInARow);
    suggestion_->setVisible(suggested.has_value());
    // Without a suggestion the old texts stay in the hidden panel; they are replaced whenever a
    // suggestion makes it visible again.
    if (suggested) {
        const QString current = breakModeLabel(s.settings.breakMode);
        const QString easier = breakModeLabel(*suggested);
        //: %1 is how many breaks in a row were skipped (always several), %2 a break mode: Easy, Medium
        suggestionText_->setText(QCoreApplication::translate("Settings", "You skipped your last %1 breaks. "
                                                                         "Would %2 mode suit you better?")
                                     .arg(QString::number(s.skippedInARow), easier));
        suggestion_->setAccessibleName(suggestionText_->text());
        //: button; %1 is a break mode: Easy, Medium or Hard
        accept_->setText(QCoreApplication::translate("Settings", "Switch to %1").arg(easier));
        //: button; %1 is the current break mode: Easy, Medium or Hard
        keep_->setText(QCoreApplication::translate("Settings", "Keep %1").arg(current));
    }
    // Selection follows the state, not the click: going from easy to hard clears the first card
    // and marks the third.
    for (const auto& [mode, card] : cards_)
        card->setSelected(s.settings.breakMode == mode);
    // Medium shows the unlock slider, hard shows the emergency chips, and easy shows neither. Both
    // controls get their values even while hidden, so they are already current when the mode
    // changes.
    unlockBox_->setVisible(s.settings.breakMode == BreakMode::medium);
    //: %1 is a percentage of the break's length, followed by the percent sign
    unlockLine_->setText(
        QCoreApplication::translate("Settings", "Skip unlocks after %1% of the break").arg(s.settings.skipUnlockPercent));
    unlock_->setValue(int(s.settings.skipUnlockPercent));
    emergencyBox_->setVisible(s.settings.breakMode == BreakMode::hard);
    emergency_->setSelected(s.settings.emergencySkipsPerDay);
}

} // namespace kibu
