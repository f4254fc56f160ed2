/*
 * Offers the step-away lengths as tiles, with a number field for the custom one, and turns clicks
 * and typing into calls on the cubit. Each state published comes back through the subscription:
 * StepAwayStarted sends the router to "/", and an input leads to render(), which sets tiles,
 * field, notice and button from it. The tiles measure and paint their own wrapped text, and both
 * steps share lineHeights() so that they agree.
 */
#include "presentation/features/step_away/step_away_page.h"

#include "core/route/app_router.h"
#include "core/theme/app_css.h"
#include "core/utils/step_away_input.h"
#include "di/service_locator.h"
#include "platform/window_manager.h"
#include "presentation/common/accessibility.h"
#include "presentation/common/icons.h"
#include "presentation/common/number_field.h"
#include "presentation/common/window_frame.h"
#include "presentation/features/step_away/model/step_away_cubit.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_style.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace kibu {

namespace {

// A tile's two lines, wrapped where a language makes them longer than the tile is wide.
constexpr qreal kTileMargin = 14;
// Used for measuring and for drawing alike; with different flags the text could wrap differently
// from what was measured.
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

// The heights of the large and the small line at this width: as designed for one line each,
// taller by what their wrapped text needs beyond one line.
std::pair<qreal, qreal> lineHeights(const QString& large, const QString& small, int width) {
    // The room is as wide as the tile's text and so tall that height never limits it. A tile of
    // 160 px leaves 132; the lower bound of 1 covers widths at or below the two margins.
    const QRect room(0, 0, std::max(1, int(width - 2 * kTileMargin)), 10000);
    const auto beyondOneLine = [&room](const QFont& font, const QString& text) {
        const QFontMetrics metrics(font);
        // A single letter gives the height of one line in this font, and only what exceeds it is
        // added. If a line is 17 high and the text wraps onto two, 34 - 17 = 17 is added, and the
        // large line grows from 20 to 37.
        const int oneLine = metrics.boundingRect(room, kTextFlags, QStringLiteral("X")).height();
        return std::max(0, metrics.boundingRect(room, kTextFlags, text).height() - oneLine);
    };
    return {20 + beyondOneLine(TextStyle::label().font(), large),
            16 + beyondOneLine(TextStyle::caption().font(), small)};
}

Icon iconFor(StepAwayChoice choice) {
    switch (choice) {
    case StepAwayChoice::coffee:
        return Icon::coffee;
    case StepAwayChoice::lunch:
        return Icon::lunch;
    case StepAwayChoice::walk:
        return Icon::sun;
    case StepAwayChoice::custom:
        break;
    }
    return Icon::clock;
}

} // namespace

StepAwayTile::StepAwayTile(StepAwayChoice choice, QWidget* parent)
    : QAbstractButton(parent)
    , choice_(choice) {
    setCheckable(true);
    // Qt is not to uncheck the neighbours by itself; render() sets the checked state of every
    // tile.
    setAutoExclusive(false);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Without this flag in the policy, layouts would not ask heightForWidth(), and wrapped text
    // would not get its extra height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // One of four lengths: a radio button of the tiles' group to a screen reader.
    setAccessibleRole(this, QAccessible::RadioButton);
}

// render() calls this for every new state, so unchanged texts return early and cause no new
// layout.
void StepAwayTile::setLines(const QString& large, const QString& small) {
    if (large == large_ && small == small_)
        return;
    large_ = large;
    small_ = small;
    //: read by a screen reader for a tile: %1 is its length (e.g. "15 min"), %2 its name (e.g. "Coffee")
    setAccessibleName(QCoreApplication::translate("StepAway", "%1, %2").arg(large, small));
    // New text may wrap onto more lines, so the layout has to ask for the height again.
    updateGeometry();
    update();
}

int StepAwayTile::heightForWidth(int width) const {
    const auto [large, small] = lineHeights(large_, small_, width);
    // The 40 is where paintEvent() starts the text, below the icon, and 8 is the space under it.
    // With one line each this makes 40 + 20 + 16 + 8 = 84. Change the numbers here and there
    // together.
    return int(std::ceil(40 + large + small + 8));
}

void StepAwayTile::setSelected(bool selected) {
    // Only the view decides: a click asks the view-model, which answers with the new state.
    setChecked(selected);
    update();
}

void StepAwayTile::paintEvent(QPaintEvent*) {
    const AppPalette palette = paletteOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Leaves room for the border: the pen is 1.5 wide and reaches 0.75 beyond its path.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    QColor fill = qcolor(palette.surface);
    QColor border = qcolor(palette.border);
    QColor text = qcolor(palette.text);
    QColor muted = qcolor(palette.mutedText);
    // Selection goes before hover, so a selected tile looks the same under the pointer.
    if (isChecked()) {
        fill = qcolor(fixed_colors::accent);
        border = qcolor(fixed_colors::accent);
        text = qcolor(fixed_colors::onAccent);
        muted = text;
    } else if (hovered_) {
        fill = qcolor(hoverTint(palette));
    }
    painter.setPen(QPen(border, 1.5));
    painter.setBrush(fill);
    painter.drawRoundedRect(box, 14, 14);
    // Drawn after the box and without a brush, as a fill would cover it.
    if (keyboardFocus_) {
        painter.setPen(QPen(qcolor(fixed_colors::accentDeep), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(-0.5, -0.5, 0.5, 0.5), 14, 14);
    }

    const qreal left = kTileMargin;
    paintIcon(painter, iconFor(choice_), QRectF(left, 12, 22, 22), text);
    // Measured at the actual width, as in heightForWidth(), so the small line starts right where
    // the large one ends: at 60 if that has a single line.
    const auto [largeHeight, smallHeight] = lineHeights(large_, small_, width());
    painter.setPen(text);
    painter.setFont(TextStyle::label().font());
    painter.drawText(QRectF(left, 40, width() - 2 * left, largeHeight), kTextFlags, large_);
    painter.setPen(muted);
    painter.setFont(TextStyle::caption().font());
    painter.drawText(QRectF(left, 40 + largeHeight, width() - 2 * left, smallHeight), kTextFlags,
                     small_);
}

void StepAwayTile::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void StepAwayTile::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

// The focus ring is for keyboard users. Focus that arrives by a mouse click has another reason and
// leaves it off.
void StepAwayTile::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    keyboardFocus_ = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                     reason == Qt::ShortcutFocusReason;
    update();
    QAbstractButton::focusInEvent(event);
}

void StepAwayTile::focusOutEvent(QFocusEvent* event) {
    keyboardFocus_ = false;
    update();
    QAbstractButton::focusOutEvent(event);
}

StepAwayPage::StepAwayPage(ServiceLocator& locator, QWidget* parent)
    : QWidget(parent)
    , locator_(locator)
    , cubit_(locator.make<StepAwayCubit>()) {
    setAutoFillBackground(true);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 16, 20, 20);
    column->setSpacing(12);

    auto* intro = makeLabel(QCoreApplication::translate("StepAway", "Lunch, errands or a walk? We'll pause your timer and "
                                                                         "start fresh when you're back."),
                            TextStyle::body(), /*muted=*/true, content);
    intro->setWordWrap(true);
    column->addWidget(intro);

    auto* grid = new QGridLayout;
    grid->setSpacing(10);
    for (StepAwayChoice choice : kStepAwayChoices) {
        auto* tile = new StepAwayTile(choice, content);
        // The enum value serves as index into tiles_ and as place in the grid, two to a row:
        // coffee is 0 and goes to row 0, column 0, while custom is 3 and goes to row 1, column 1.
        // The values therefore have to stay consecutive from 0.
        tiles_[std::size_t(choice)] = tile;
        const int index = int(choice);
        grid->addWidget(tile, index / 2, index % 2);
        connect(tile, &StepAwayTile::clicked, this, [this, choice] { cubit_->select(choice); });
    }
    auto* tiles = new QWidget(content);
    tiles->setLayout(grid);
    grid->setContentsMargins(0, 0, 0, 0);
    setAccessibleRole(tiles, QAccessible::Grouping);
    tiles->setAccessibleName(QCoreApplication::translate("StepAway", "How long"));
    column->addWidget(tiles);

    custom_ = new NumberField(QCoreApplication::translate("StepAway", "Custom (minutes)"), QString(),
                              QCoreApplication::translate("StepAway", "1 to 480"), content);
    custom_->setRange(1, 480);
    // textEdited reports only the user's typing. With textChanged, the text that render() puts
    // into the field would come back to the cubit as input.
    connect(custom_->edit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { cubit_->customChanged(text); });
    // Enter does not pass through the button, so its disabled state does not help here; start()
    // itself returns when there is no length.
    connect(custom_->edit(), &QLineEdit::returnPressed, this, [this] { cubit_->start(); });
    column->addWidget(custom_);

    notice_ = makeLabel(QString(), TextStyle::caption(), false, content);
    notice_->setWordWrap(true);
    notice_->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(fixed_colors::danger)));
    column->addWidget(notice_);

    column->addStretch(1);
    //: button: start stepping away (pauses the timer)
    start_ = new QPushButton(QCoreApplication::translate("StepAway", "Start"), content);
    start_->setProperty("variant", QStringLiteral("filled"));
    start_->setMinimumHeight(40);
    start_->setCursor(Qt::PointingHandCursor);
    connect(start_, &QPushButton::clicked, this, [this] { cubit_->start(); });
    column->addWidget(start_);

    frame_ = new WindowFrame(locator.get<WindowManager>(), QCoreApplication::translate("StepAway", "Step away"), content,
                             [this] { locator_.get<AppRouter>().go(QStringLiteral("/")); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame_);

    // Set up after the widgets, since render() reaches for them.
    subscription_ = cubit_->stream().listen([this](const StepAwayState& state) {
        if (std::holds_alternative<StepAwayStarted>(state))
            locator_.get<AppRouter>().go(QStringLiteral("/"));
        else
            render();
    });
    render();
}

// The subscription goes first, so that closing the cubit can no longer call into the page.
StepAwayPage::~StepAwayPage() {
    subscription_.cancel();
    cubit_->close();
}

void StepAwayPage::render() {
    const auto* current = std::get_if<StepAwayInput>(&cubit_->state());
    // The listener does not call render() for StepAwayStarted, so the default input is only a
    // fallback that keeps the code below free of a null check.
    const StepAwayInput input = current ? *current : StepAwayInput{};
    for (StepAwayChoice choice : kStepAwayChoices) {
        StepAwayTile* t = tile(choice);
        if (const auto minutes = stepAwayMinutes(choice))
            t->setLines(minutesLabel(*minutes), stepAwayLabel(choice));
        else
            //: a tile where the user types their own number of minutes
            t->setLines(QCoreApplication::translate("StepAway", "Custom"), input.customMinutes
                                                      ? minutesLabel(*input.customMinutes)
                                                      : QCoreApplication::translate("StepAway", "Set minutes"));
        // The selection is a single value, so exactly one tile ends up checked.
        t->setSelected(choice == input.selected);
    }

    const bool custom = input.selected == StepAwayChoice::custom;
    custom_->setVisible(custom);
    // Runs only when the field changes from hidden to shown. Doing it at each render would
    // overwrite what is being typed: an entry that gives no minutes would be wiped at once.
    if (custom && !customShown_) {
        // Opened now: start from the minutes kept, and take the keyboard at once.
        custom_->setText(input.customMinutes ? QString::number(*input.customMinutes) : QString());
        custom_->edit()->setFocus(Qt::OtherFocusReason);
    }
    customShown_ = custom;
    // An empty field is not reported as an error, though the button below stays disabled for it;
    // the message is for text that gives no minutes.
    const bool invalid = custom && !input.customMinutes && !custom_->text().trimmed().isEmpty();
    custom_->setError(invalid ? QCoreApplication::translate("StepAway", "Enter 1 to 480 minutes") : QString());

    // Goes away with the next tile or edit, because select() and customChanged() both publish
    // timerStopped as false.
    notice_->setText(input.timerStopped
                         ? QCoreApplication::translate("StepAway", "The timer is stopped, so there is nothing to pause. "
                                                                   "Start it first.")
                         : QString());
    notice_->setVisible(input.timerStopped);
    start_->setEnabled(input.duration().has_value());
}

} // namespace kibu
