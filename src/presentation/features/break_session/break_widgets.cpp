#include "presentation/features/break_session/break_widgets.h"

#include "core/theme/custom_colors.h"
#include "presentation/common/dashed_border_painter.h"
#include "presentation/common/icons.h"
#include "presentation/common/steady_label.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_style.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>

namespace kibu {

QString breakClock(Duration d) {
    const std::int64_t total = std::max<std::int64_t>(0, wholeSeconds(d));
    return QStringLiteral("%1:%2").arg(total / 60).arg(total % 60, 2, 10, QLatin1Char('0'));
}

BreakButton::BreakButton(const QString& text, bool filled, QWidget* parent)
    : QPushButton(text, parent) {
    if (filled)
        setProperty("variant", QStringLiteral("filled"));
    setAccessibleName(text);
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    setCursor(Qt::PointingHandCursor);
}

void BreakButton::keyPressEvent(QKeyEvent* event) {
    // Enter acts like Space; a held key's repeats never press the button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!event->isAutoRepeat())
            setDown(true);
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void BreakButton::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        if (!event->isAutoRepeat() && isDown()) {
            setDown(false);
            click();
        }
        return;
    }
    QPushButton::keyReleaseEvent(event);
}

EmergencySkipButton::EmergencySkipButton(int skipsLeft, std::function<void()> confirmed,
                                         QWidget* parent)
    //: English: "Emergency skip (%n left)" for every count
    : BreakButton(
          QCoreApplication::translate("Break", "Emergency skip (%n left)", nullptr, skipsLeft),
          false, parent)
    , confirmed_(std::move(confirmed)) {
    connect(this, &QPushButton::clicked, this, [this] { onTap(); });
}

void EmergencySkipButton::onTap() {
    if (!armed_) {
        armed_ = true;
        const QString text =
            QCoreApplication::translate("Break", "Tap again to use an emergency skip");
        setText(text);
        setAccessibleName(text);
        return;
    }
    if (confirmed_)
        confirmed_();
}

namespace {
// The locked skip's box: its width, its side padding, and the lock and the gap before the text.
constexpr int kLockedWidth = 238;
constexpr int kLockedPadding = 16;
constexpr int kLockIcon = 16;
constexpr int kLockGap = 8;
} // namespace

LockedSkip::LockedSkip(QWidget* parent)
    : QWidget(parent) {
    setFixedWidth(kLockedWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kLockedPadding, 12, kLockedPadding, 14 + 6 + 10);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setSpacing(kLockGap);
    auto* lock = new QLabel;
    lock->setFixedSize(kLockIcon, kLockIcon);
    lock->setPixmap(iconPixmap(Icon::lock, kLockIcon, qcolor(paletteOf(this).mutedText),
                               devicePixelRatioF()));
    row->addWidget(lock);
    label_ = new SteadyLabel;
    applyTextStyle(label_, {12, QFont::Bold});
    // A longer language takes a second line; the box grows for it. The label has what the box
    // leaves beside the lock.
    label_->setWordWrap(true);
    label_->setFixedWidth(kLockedWidth - 2 * kLockedPadding - kLockIcon - kLockGap);
    row->addWidget(label_, 1);
    column->addLayout(row);
    setAccessibleName(QCoreApplication::translate("Break", "Skip locked"));
}

void LockedSkip::setPermissions(const BreakPermissions& permissions) {
    //: %1 is the time until skipping unlocks, as minutes:seconds (4:05)
    const QString text = QCoreApplication::translate("Break", "Skip unlocks in %1")
                             .arg(breakClock(permissions.skipUnlocksIn));
    // Called every second: only what changed is laid out or painted again.
    if (text != label_->text()) {
        label_->setSteadyText(text);
        label_->setToolTip(text);
    }
    const double progress = permissions.unlockProgress();
    if (progress != progress_) {
        progress_ = progress;
        update(barRect().toAlignedRect().adjusted(-1, -1, 1, 1));
    }
}

// The bar: 6 high with round ends, under the text.
QRectF LockedSkip::barRect() const {
    return {double(kLockedPadding), double(height() - 14 - 6), double(width() - 2 * kLockedPadding),
            6};
}

QString LockedSkip::text() const {
    return label_->text();
}

QSize LockedSkip::sizeHint() const {
    return {kLockedWidth, std::max(60, QWidget::sizeHint().height())};
}

void LockedSkip::paintEvent(QPaintEvent* event) {
    const AppPalette palette = paletteOf(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Each second only the bar or the text changes, well inside the outline: there the box is a
    // plain fill (a pixel wider than asked, so that the clip, not an antialiased edge, ends it),
    // and the dashed outline is not stroked again.
    constexpr double radius = DashedBorderPainter::kRadius;
    const QRect area = event->rect().adjusted(-1, -1, 1, 1);
    QPainterPath inside;
    inside.addRoundedRect(QRectF(rect()).adjusted(3, 3, -3, -3), radius - 3, radius - 3);
    if (inside.contains(QRectF(area))) {
        p.fillRect(area, qcolor(palette.surface));
    } else {
        QPainterPath box;
        box.addRoundedRect(QRectF(rect()), radius, radius);
        p.fillPath(box, qcolor(palette.surface));
        DashedBorderPainter{qcolor(palette.mutedText)}.paint(p, size());
    }
    const QRectF track = barRect();
    p.setPen(Qt::NoPen);
    p.setBrush(qcolor(palette.panel));
    p.drawRoundedRect(track, 3, 3);
    if (progress_ > 0) {
        p.setBrush(qcolor(fixed_colors::accent));
        p.drawRoundedRect(QRectF(track.topLeft(), QSizeF(track.width() * progress_, 6)), 3, 3);
    }
}

Chip::Chip(QWidget* content, QColor background, QColor border, QWidget* parent)
    : QWidget(parent)
    , background_(background)
    , border_(border) {
    auto* layout = new QHBoxLayout(this);
    // Room around the pill for its shadow.
    layout->setContentsMargins(18 + 4, 12, 18 + 4, 12 + 8);
    layout->addWidget(content);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Chip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The shadow, painted: black at 12 %, 4 down, softened over a few rings (a graphics
    // effect would not survive the magnifier's scene).
    const QRectF r = QRectF(rect()).adjusted(4.5, 0.5, -4.5, -8.5);
    p.setPen(Qt::NoPen);
    for (int i = 4; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 8));
        const QRectF s = r.translated(0, 4).adjusted(-i, -i + 2, i, i);
        p.drawRoundedRect(s, s.height() / 2, s.height() / 2);
    }
    p.setPen(border_.isValid() ? QPen(border_, 1) : Qt::NoPen);
    p.setBrush(background_);
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
}

Confetti::Confetti(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

Argb Confetti::navyPiece() {
    const auto theme = AppTheme::installed();
    if (theme && theme->brightness == Brightness::dark)
        return lerpArgb(fixed_colors::navy, theme->palette.text, 0.45);
    return fixed_colors::navy;
}

void Confetti::paintEvent(QPaintEvent*) {
    using namespace fixed_colors;
    struct Piece {
        double x, y;
        Argb colour;
    };
    const Argb lifted = navyPiece();
    const Piece pieces[] = {
        {-0.55, -0.62, accent}, {-0.38, -0.78, coral},  {-0.26, -0.36, lifted},
        {-0.7, -0.18, coral},   {-0.85, -0.45, accent}, {0.05, -0.55, lifted},
        {0.2, -0.85, coral},    {0.45, -0.62, accent},  {0.72, -0.48, lifted},
        {0.82, -0.08, coral},   {0.6, -0.7, accent},
    };
    QPainter p(this);
    for (const Piece& piece : pieces) {
        const double x = (piece.x + 1) / 2 * (width() - 12);
        const double y = (piece.y + 1) / 2 * (height() - 12);
        p.fillRect(QRectF(x, y, 12, 12), qcolor(piece.colour));
    }
}

void paintScenery(QPainter& p, const QSizeF& size, const QColor& colour) {
    auto cloud = [&](double ax, double ay, double w) {
        const double barH = w / 5 * 0.9;
        const double h = 2 * barH;
        const double x = (ax + 1) / 2 * (size.width() - w);
        const double y = (ay + 1) / 2 * (size.height() - h);
        p.fillRect(QRectF(x + w / 5, y, 3 * w / 5, barH), colour);
        p.fillRect(QRectF(x, y + barH, w, barH), colour);
    };
    cloud(-0.94, -0.9, 120);
    cloud(0.94, -0.78, 150);
    p.fillRect(QRectF(0, size.height() - 36, size.width(), 36), colour);
}

} // namespace kibu
