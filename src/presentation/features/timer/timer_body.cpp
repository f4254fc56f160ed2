/*
 * Draws one timer state and the day's summary as a fixed-width column of widgets. The setters
 * store what they are given and call render(), which works out the changing texts, visibility and
 * enabled flags again from state_, summary_ and name_, so they may be called in whatever order.
 * Clicks leave through the callbacks in actions_ and change nothing here: the column looks
 * different only once the owner passes in a new state.
 */
#include "presentation/features/timer/timer_body.h"

#include "core/utils/time_format.h"
#include "core/utils/water_format.h"
#include "presentation/common/icons.h"
#include "presentation/common/progress_ring.h"
#include "presentation/features/timer/delight_character.h"
#include "presentation/features/timer/model/timer_state_view.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_style.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace kibu {

namespace {

constexpr int kCharacterSize = 96;
constexpr auto kCheckInterval = std::chrono::seconds(10);

// The switch has no default label, so a compiler can warn when a mode is added but not handled. A
// value outside the three modes gets the empty string.
QString modeText(BreakMode mode) {
    switch (mode) {
    case BreakMode::easy:
        //: the current break mode (how strict breaks are)
        return QCoreApplication::translate("Timer", "Easy mode");
    case BreakMode::medium:
        return QCoreApplication::translate("Timer", "Medium mode");
    case BreakMode::hard:
        return QCoreApplication::translate("Timer", "Hard mode");
    }
    return {};
}

// A pill in the panel colour behind the mode's name.
class ModeChip : public QLabel {
public:
    explicit ModeChip(QWidget* parent = nullptr)
        : QLabel(parent) {
        applyTextStyle(this, TextStyle::emphasis());
        setContentsMargins(14, 5, 14, 5);
        setAlignment(Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        {
            // This painter lives in its own block so that it ends before QLabel::paintEvent()
            // opens another one on the same widget; Qt allows one active painter per device.
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(qcolor(paletteOf(this).panel));
            // The half-pixel inset keeps the antialiased edge inside the widget. Half the height
            // as radius makes the ends full half circles: a chip 30 high gives a box of 29 and a
            // radius of 14.5.
            const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
            painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
        }
        QLabel::paintEvent(event);
    }
};

// The flame before the streak, redrawn in the theme's accent when the look changes.
class FlameIcon : public QLabel {
public:
    explicit FlameIcon(QWidget* parent = nullptr)
        : QLabel(parent) {
        setFixedSize(16, 16);
        setAccessibleName(QString());
    }

protected:
    // The label holds neither text nor pixmap, so the base class has nothing to add and is not
    // called.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintIcon(painter, Icon::flame, QRectF(rect()), qcolor(fixed_colors::accentDeep));
    }
};

QPushButton* makeButton(const QString& text, bool filled, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    // Style sheet selectors on a dynamic property are matched when the widget is polished, so it
    // is set before the button is first shown.
    if (filled)
        button->setProperty("variant", QStringLiteral("filled"));
    button->setMinimumHeight(40);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

StripItem::StripItem(const QString& label, bool flame, QWidget* parent)
    : QWidget(parent)
    , value_(makeLabel(QString(), TextStyle::label()))
    , label_(makeLabel(label, TextStyle::caption(), /*muted=*/true)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    // The row starts without a parent; addLayout() below attaches it and makes its widgets
    // children of the cell.
    auto* top = new QHBoxLayout;
    top->setSpacing(3);
    // Equal stretches on both sides keep the flame and the number centred as one group.
    top->addStretch(1);
    if (flame)
        top->addWidget(new FlameIcon(this), 0, Qt::AlignVCenter);
    top->addWidget(value_);
    top->addStretch(1);
    column->addLayout(top);
    // A longer name takes a second line rather than the neighbours' room.
    label_->setWordWrap(true);
    // Top alignment keeps the first lines of neighbouring labels level when one of them wraps.
    label_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    column->addWidget(label_);
}

// The two-argument arg() fills both places in one pass, so a percent sign inside the label is not
// taken for a place marker.
void StripItem::setValue(const QString& value) {
    value_->setText(value);
    // One name for the cell, "Breaks today: 2", so a screen reader reads value and label together.
    //: read by a screen reader: %1 is a label such as "Breaks today", %2 its value
    value_->setAccessibleName(QCoreApplication::translate("Timer", "%1: %2").arg(label_->text(), value));
}

QString StripItem::value() const {
    return value_->text();
}
QString StripItem::label() const {
    return label_->text();
}

// Creates each child before the closing render(), which uses them without null checks. The picker
// and the timer source go on to the character and are not kept here. The callbacks must all be
// set, because calling an empty std::function throws.
TimerBody::TimerBody(const TimerState& state, const TimerSummary& summary, TimerBodyActions actions,
                     DelightPicker& picker, TimerSource& timers, QWidget* parent)
    : QWidget(parent)
    , state_(state)
    , summary_(summary)
    , actions_(std::move(actions)) {
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(0);

    character_ = new DelightCharacter(state, kCharacterSize, kCheckInterval, picker, timers);
    ring_ = new ProgressRing(0.0, character_, 150, 11.0, this);
    column->addWidget(ring_, 0, Qt::AlignHCenter);
    column->addSpacing(10);

    clock_ = makeLabel(QString(), TextStyle{36, QFont::Bold}, false, this);
    clock_->setAlignment(Qt::AlignCenter);
    clock_->setAccessibleDescription(QCoreApplication::translate("Timer", "Time left"));
    column->addWidget(clock_);
    caption_ = makeLabel(QString(), TextStyle::caption(), /*muted=*/true, this);
    caption_->setAlignment(Qt::AlignCenter);
    column->addWidget(caption_);
    column->addSpacing(12);

    mode_ = new ModeChip(this);
    column->addWidget(mode_, 0, Qt::AlignHCenter);
    column->addSpacing(16);

    // This text is replaced by render() at the end of the constructor. One button serves start,
    // pause and resume, so its handler is connected once and onMain() picks the action at the
    // moment of the click.
    main_ = makeButton(QCoreApplication::translate("Timer", "Start"), /*filled=*/true, this);
    connect(main_, &QPushButton::clicked, this, [this] { onMain(); });
    column->addWidget(main_);
    column->addSpacing(8);

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    breakNow_ = makeButton(QCoreApplication::translate("Timer", "Take a break now"), false, this);
    stepAway_ = makeButton(QCoreApplication::translate("Timer", "Step away"), false, this);
    connect(breakNow_, &QPushButton::clicked, this, [this] { actions_.takeBreakNow(); });
    connect(stepAway_, &QPushButton::clicked, this, [this] { actions_.stepAway(); });
    row->addWidget(breakNow_, 1);
    row->addWidget(stepAway_, 1);
    // Side by side while both texts fit the column, one above the other where a language needs
    // the room; the page's fit box shrinks the taller column.
    breakNow_->ensurePolished();
    // Polishing applies the style's font and padding; without it the size hints below could
    // measure an unstyled button.
    stepAway_->ensurePolished();
    // With a spacing of 8, hints of 160 and 150 need 318 and stay side by side, while 160 and 160
    // need 328 and are stacked. The choice is made once, at construction.
    if (breakNow_->sizeHint().width() + stepAway_->sizeHint().width() + row->spacing() > kWidth)
        row->setDirection(QBoxLayout::TopToBottom);
    column->addLayout(row);
    column->addSpacing(16);

    auto* strip = new QHBoxLayout;
    strip->setSpacing(4);
    breaks_ = new StripItem(QCoreApplication::translate("Timer", "Breaks today"), false, this);
    //: a label under today's focus time, e.g. "5h 20m"
    focus_ = new StripItem(QCoreApplication::translate("Timer", "Focus"), false, this);
    //: a label under a number of days in a row
    streak_ = new StripItem(QCoreApplication::translate("Timer", "Day streak"), true, this);
    //: a label under the water drunk today, e.g. "1.5 L"
    water_ = new StripItem(QCoreApplication::translate("Timer", "Water"), false, this);
    // Equal stretch shares the width: about 77 for each of four cells, about 104 for each of three
    // when the water cell is hidden.
    for (StripItem* item : {breaks_, focus_, streak_, water_})
        strip->addWidget(item, 1);
    column->addLayout(strip);

    setTabOrder(main_, breakNow_);
    setTabOrder(breakNow_, stepAway_);
    render();
}

// The page passes the name on each idle render, so an unchanged one returns early. Two unset names
// count as equal.
void TimerBody::setName(std::optional<QString> name) {
    if (name == name_)
        return;
    name_ = std::move(name);
    render();
}

// The character keeps its own view of the state, so it has to be told as well as the labels.
void TimerBody::setState(const TimerState& state) {
    state_ = state;
    character_->setState(state);
    render();
}

void TimerBody::setSummary(const TimerSummary& summary) {
    summary_ = summary;
    render();
}

// isHidden() looks at the cell's own flag. isVisible() would also be false for a cell whose page
// is not on screen, and the list would then come out empty.
std::vector<StripItem*> TimerBody::visibleStripItems() const {
    std::vector<StripItem*> out;
    for (StripItem* item : {breaks_, focus_, streak_, water_})
        if (!item->isHidden())
            out.push_back(item);
    return out;
}

// Decides by state_, not by the button's text. Pause is the fallback for the remaining states, and
// render() disables the button in those where the view says pausing is not possible.
void TimerBody::onMain() {
    if (std::holds_alternative<TimerIdle>(state_))
        actions_.start();
    else if (std::holds_alternative<TimerPaused>(state_))
        actions_.resume();
    else
        actions_.pause();
}

void TimerBody::render() {
    const TimerStateView view(state_);
    const bool idle = std::holds_alternative<TimerIdle>(state_);
    const bool paused = std::holds_alternative<TimerPaused>(state_);

    ring_->setProgress(view.ringProgress(std::chrono::minutes(summary_.workMinutes)));

    // With no countdown running, the idle clock shows the length of a whole work session, 50
    // minutes by default. In other states the view may have no clock text, and the label is then
    // hidden with its last text left in it.
    const std::optional<QString> clock =
        idle ? std::optional(formatClock(std::chrono::minutes(summary_.workMinutes)))
             : view.clockText();
    clock_->setVisible(clock.has_value());
    if (clock && clock_->text() != *clock)
        clock_->setText(*clock);

    //: %1 is the user's name
    const QString caption = idle && name_ ? QCoreApplication::translate("Timer", "Ready when you are, %1").arg(*name_)
                                          : view.clockCaption().value_or(QString());
    // A missing caption arrives here as an empty string, which clears the previous state's text.
    if (caption_->text() != caption)
        caption_->setText(caption);

    mode_->setText(modeText(summary_.breakMode));

    //: the timer's main button
    main_->setText(idle     ? QCoreApplication::translate("Timer", "Start")
                   : paused ? QCoreApplication::translate("Timer", "Resume")
                            : QCoreApplication::translate("Timer", "Pause"));
    // Idle and paused have their own action, start and resume, so canPause() matters just for the
    // other states.
    main_->setEnabled(idle || paused || view.canPause());
    // A break can be taken early from work, its warning, a pause or a snooze; in all other states,
    // idle included, the button is disabled.
    breakNow_->setEnabled(std::holds_alternative<TimerWorking>(state_) ||
                          std::holds_alternative<TimerWarning>(state_) || paused ||
                          std::holds_alternative<TimerSnoozed>(state_));
    stepAway_->setEnabled(!idle);

    breaks_->setValue(QString::number(summary_.breaksTaken));
    focus_->setValue(formatFocusMinutes(summary_.focusMinutes));
    streak_->setValue(QString::number(summary_.streak));
    water_->setValue(formatLitres(summary_.waterMl));
    // The value above is set even while the cell is hidden. This flag is what visibleStripItems()
    // later reads.
    water_->setVisible(summary_.waterEnabled);
}

} // namespace kibu
