/*
 * Builds the screen shown while the user is away from the desk, and the centred column used by the
 * prompt cards. Both seat a 120-pixel character in a rounded panel that paints itself from the
 * current palette. AwayView creates its widgets with an empty clock and then runs setState, which
 * later updates use too, so the first fill and every refresh follow one path. A PromptCard is
 * built in order: constructor, then addButton for each button, then finish.
 */
#include "presentation/features/timer/away_view.h"

#include "core/utils/time_format.h"
#include "presentation/common/pixel_character/pixel_character.h"
#include "presentation/features/timer/model/timer_state_view.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_style.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace kibu {

// The struct owns none of these widgets: adding them to the page's layout gives them to the page,
// so the PromptCard itself can go once the card is built. The title comes from the caller and is
// reparented in the same way.
PromptCard::PromptCard(QWidget* page, SpriteAnimation animation, TimerSource& timers, QLabel* title)
    : page(page)
    , column(new QVBoxLayout(page)) {
    page->setAutoFillBackground(true);
    column->setContentsMargins(24, 20, 24, 24);
    column->setSpacing(0);
    column->addStretch(1);
    auto* character = new PixelCharacter(animation, 120, nullptr, &timers);
    character->setAccessibleName(QString());
    column->addWidget(new CharacterPanel(character, page), 0, Qt::AlignHCenter);
    column->addSpacing(16);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    column->addSpacing(6);
    message = makeLabel(QString(), TextStyle::body(), /*muted=*/true, page);
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    column->addWidget(message);
    column->addSpacing(20);
}

QPushButton* PromptCard::addButton(const QString& text, bool filled,
                                   std::function<void()> onClick) {
    // The first button relies on the 20 left under the message; each later one gets 8 above it.
    if (buttons++ > 0)
        column->addSpacing(8);
    auto* button = new QPushButton(text, page);
    if (filled)
        button->setProperty("variant", QStringLiteral("filled"));
    button->setMinimumHeight(40);
    // The page is the connection's context, so the callback is dropped with the page and does not
    // depend on this struct.
    QObject::connect(button, &QPushButton::clicked, page, std::move(onClick));
    column->addWidget(button);
    return button;
}

// Pairs with the stretch at the top of the column. Call it after the last button, since a button
// added later would land below the stretch.
void PromptCard::finish() {
    column->addStretch(1);
}

CharacterPanel::CharacterPanel(QWidget* child, QWidget* parent)
    : QWidget(parent) {
    // Leaves 15 on each side of a 120-pixel child.
    setFixedSize(150, 150);
    auto* centre = new QVBoxLayout(this);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(child, 0, Qt::AlignCenter);
}

void CharacterPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(qcolor(paletteOf(this).panel));
    painter.drawRoundedRect(QRectF(rect()), 24, 24);
}

AwayView::AwayView(const TimerState& state, std::function<void()> backEarly, TimerSource& timers,
                   QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 20);
    column->setSpacing(0);
    column->addStretch(1);

    character_ = new PixelCharacter(TimerStateView(state).sprite(), 120, nullptr, &timers);
    character_->setAccessibleName(QString());
    column->addWidget(new CharacterPanel(character_, this), 0, Qt::AlignHCenter);
    column->addSpacing(16);

    auto* enjoy =
        makeLabel(QCoreApplication::translate("Timer", "Enjoy your break!"), TextStyle::cardTitle(), false, this);
    enjoy->setAlignment(Qt::AlignCenter);
    column->addWidget(enjoy);
    column->addSpacing(4);

    clock_ = makeLabel(QString(), TextStyle{40, QFont::Bold}, false, this);
    clock_->setAlignment(Qt::AlignCenter);
    clock_->setAccessibleDescription(QCoreApplication::translate("Timer", "Time left"));
    column->addWidget(clock_);
    column->addSpacing(4);

    auto* restart = makeLabel(QCoreApplication::translate("Timer", "Your timer restarts when you're back."),
                              TextStyle::body(), /*muted=*/true, this);
    restart->setAlignment(Qt::AlignCenter);
    restart->setWordWrap(true);
    column->addWidget(restart);
    column->addSpacing(20);

    back_ = new QPushButton(QCoreApplication::translate("Timer", "I'm back early"), this);
    back_->setProperty("variant", QStringLiteral("filled"));
    back_->setMinimumHeight(40);
    back_->setCursor(Qt::PointingHandCursor);
    // The callback is moved into the connection and so lives as long as the view. It must not be
    // empty, because calling an empty std::function throws.
    connect(back_, &QPushButton::clicked, this,
            [backEarly = std::move(backEarly)] { backEarly(); });
    column->addWidget(back_);
    column->addStretch(1);

    setState(state);
}

// A state other than stepping away shows a zero clock. Text and animation are set only when they
// differ from what is shown, so frequent updates with the same result leave the widgets alone.
void AwayView::setState(const TimerState& state) {
    const auto* away = std::get_if<TimerSteppedAway>(&state);
    const QString clock = formatShortClock(away ? away->remaining : Duration::zero());
    if (clock_->text() != clock)
        clock_->setText(clock);
    const SpriteAnimation sprite = TimerStateView(state).sprite();
    if (character_->animation() != sprite)
        character_->setAnimation(sprite);
}

} // namespace kibu
