/*
 * Paints the stats window's bar charts, month grid and water ring by hand. The setters store the
 * data, update the text for screen readers and request a repaint; the paint events then work out
 * the geometry from the widget's current size, so a resize needs no new data. WaterChart does no
 * painting of its own: it turns the chosen range into titles, labels and values and hands them to
 * WeekChart::setData.
 */
#include "presentation/features/stats/stats_charts.h"

#include "core/utils/water_format.h"
#include "presentation/common/ring_painter.h"
#include "presentation/common/segmented_buttons.h"
#include "presentation/features/stats/model/stats_texts.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_style.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace kibu {
namespace {

constexpr int kCardPadding = 16;
constexpr int kTitleHeight = 40;
constexpr int kValueText = 22;
constexpr int kLabelText = 22;

// The font made smaller, never larger, until the text fits the room: a day or month name
// longer than its column shrinks rather than running into its neighbours.
QFont fitted(QFont font, const QString& text, double room) {
    // A text 60 wide in a room of 45 gives a factor of 0.75, so a 12 pixel font becomes 9. The
    // check for a zero width also keeps the division below valid, and a room of zero or less ends
    // at size 1.
    const double wide = QFontMetricsF(font).horizontalAdvance(text);
    if (wide <= room || wide <= 0)
        return font;
    const double factor = room / wide;
    // pixelSize() is -1 for a font sized in points, so such a font is scaled by its point size
    // instead.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::floor(font.pixelSize() * factor))));
    else
        font.setPointSizeF(std::max(1.0, font.pointSizeF() * factor));
    return font;
}

void paintCard(QPainter& p, const QWidget* w) {
    const AppPalette palette = paletteOf(w);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(qcolor(palette.border), 1));
    p.setBrush(qcolor(palette.surface));
    // The inset of half a pixel puts the 1 pixel outline wholly inside the widget; on the bare
    // rectangle half of it would be clipped.
    p.drawRoundedRect(QRectF(w->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
}

} // namespace

WeekChart::WeekChart(const QString& title, QWidget* control, QWidget* parent)
    : QWidget(parent)
    , title_(makeLabel(title, TextStyle::label()))
    , control_(control) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kCardPadding, 8, kCardPadding, kCardPadding);
    auto* row = new QHBoxLayout;
    row->addWidget(title_, 1);
    // The control is optional; without one the title takes the whole row.
    if (control)
        row->addWidget(control);
    auto* titleRow = new QWidget;
    titleRow->setFixedHeight(kTitleHeight);
    titleRow->setLayout(row);
    row->setContentsMargins(0, 0, 0, 0);
    column->addWidget(titleRow);
    // The stretch holds the title row at the top and leaves the space below it to paintEvent.
    column->addStretch(1);
    // Below the top margin of 8 and the title come a value text, the tallest bar, a label and the
    // bottom padding. The 16 covers that top margin and leaves 8 pixels spare, so the value over a
    // full bar stays clear of the title.
    setMinimumHeight(kTitleHeight + int(kMaxBar) + kValueText + kLabelText + kCardPadding + 16);
}

std::vector<double> WeekChart::barHeights(const std::vector<std::int64_t>& values,
                                          std::int64_t goal) {
    // The scale is the larger of the goal and the highest value, so no bar outgrows the plot. With
    // a goal of 8 and values 4 and 10 the scale is 10, giving 0.4 and 1.0 of kMaxBar.
    std::int64_t scale = std::max<std::int64_t>(goal, 0);
    for (auto v : values)
        scale = std::max(scale, v);
    std::vector<double> out;
    // With no goal and no positive value there is nothing to divide by, so each bar gets kMinBar.
    // Zero and negative values also end at kMinBar, which keeps their columns visible.
    for (auto v : values)
        out.push_back(scale <= 0 ? kMinBar
                                 : std::max(kMinBar, double(std::max<std::int64_t>(v, 0)) /
                                                         double(scale) * kMaxBar));
    return out;
}

void WeekChart::setData(const QString& title, const QStringList& labels,
                        const std::vector<std::int64_t>& values, std::int64_t goal,
                        Formatter format) {
    title_->setText(title);
    labels_ = labels;
    values_ = values;
    // heights_ must keep the same length as values_, because barRect looks up both by the same
    // index.
    heights_ = barHeights(values, goal);
    format_ = std::move(format);
    QStringList spoken;
    // The bars are only painted, so this text is what a screen reader gets of them. The loop stops
    // at the shorter list, and the formatter must be set whenever there is a bar to read out.
    for (qsizetype i = 0; i < labels.size() && i < qsizetype(values.size()); ++i)
        //: read by a screen reader for one bar: %1 is the day or month, %2 its value
        spoken << QCoreApplication::translate("Stats", "%1 %2").arg(labels[i], format_(values[std::size_t(i)]));
    setAccessibleName(title);
    setAccessibleDescription(spoken.join(QStringLiteral(", ")));
    update();
}

QRectF WeekChart::plotArea() const {
    // Measured up from the bottom edge, so extra height in a taller widget opens above the bars
    // and the labels keep their place.
    return QRectF(kCardPadding, height() - kCardPadding - kLabelText - kMaxBar,
                  width() - 2 * kCardPadding, kMaxBar);
}

QRectF WeekChart::barRect(int index) const {
    const QRectF area = plotArea();
    // An area 350 wide with seven values gives columns of 50. A bar takes 35 of that, or
    // kMaxBarWidth if that is less, and is centred in its column. Counting at least one column
    // avoids dividing by zero when there are no values.
    const double column = area.width() / double(std::max<std::size_t>(values_.size(), 1));
    const double width = std::min(column * 0.7, kMaxBarWidth);
    const double h = heights_[std::size_t(index)];
    return QRectF(area.left() + column * index + (column - width) / 2, area.bottom() - h, width, h);
}

void WeekChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintCard(p, this);
    const AppPalette palette = paletteOf(this);
    const QRectF area = plotArea();
    const double column = area.width() / double(std::max<std::size_t>(values_.size(), 1));
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const QRectF bar = barRect(int(i));
        const bool last = i + 1 == values_.size();
        p.setPen(Qt::NoPen);
        p.setBrush(qcolor(last ? fixed_colors::coral : fixed_colors::accent));
        const double radius = std::min(6.0, bar.width() / 2);
        QPainterPath path;
        // The corner radius is also held to half the height, so a bar only 4 pixels high is
        // rounded by at most 2.
        path.addRoundedRect(bar, std::min(radius, bar.height() / 2),
                            std::min(radius, bar.height() / 2));
        p.drawPath(path);

        // Only the left edge of this cell is used. The texts get the full column, not the narrower
        // bar, so a long value has more room.
        const QRectF cell(area.left() + column * double(i), 0, column, 0);
        p.setFont(TextStyle::emphasis().font());
        p.setPen(qcolor(palette.text));
        p.drawText(QRectF(cell.left(), bar.top() - kValueText, column, kValueText),
                   Qt::AlignHCenter | Qt::AlignBottom, format_ ? format_(values_[i]) : QString());
        p.setPen(qcolor(palette.mutedText));
        if (qsizetype(i) < labels_.size()) {
            const QString& label = labels_[qsizetype(i)];
            // Each label is fitted on its own, with 2 pixels kept free so that neighbours do not
            // touch.
            p.setFont(fitted(TextStyle::caption().font(), label, column - 2));
            p.drawText(QRectF(cell.left(), area.bottom() + 4, column, kLabelText - 4),
                       Qt::AlignHCenter | Qt::AlignTop, label);
        }
    }
}

WaterChart::WaterChart(QWidget* parent)
    : WeekChart(QCoreApplication::translate("Stats", "Water this week"),
                new SegmentedButtons({//: the water chart's range: the last seven days
                                      QCoreApplication::translate("Stats", "Week"),
                                      //: the water chart's range: this year, month by month
                                      QCoreApplication::translate("Stats", "Year")}, 0,
                                     [this](int index) {
                                         // The callback captures this before the base class is
                                         // built. It must not run until construction is over,
                                         // because setRange uses selector_, which is set last.
                                         setRange(index == 0 ? WaterRange::week : WaterRange::year);
                                     }),
                parent)
    , selector_(static_cast<SegmentedButtons*>(control())) {
    selector_->setAccessibleName(QCoreApplication::translate("Stats", "Water chart range"));
}

void WaterChart::setWater(const WaterStats& water) {
    water_ = water;
    draw();
}

void WaterChart::setRange(WaterRange range) {
    // A range chosen before any water data has arrived is kept, and the first setWater draws it.
    range_ = range;
    selector_->setCurrent(range == WaterRange::week ? 0 : 1);
    draw();
}

void WaterChart::draw() {
    if (!water_)
        return;
    const auto litres = [](std::int64_t ml) { return litresNumber(ml); };
    std::vector<std::int64_t> values;
    if (range_ == WaterRange::week) {
        std::vector<QDate> dates;
        for (const WaterDay& d : water_->days) {
            dates.push_back(d.date);
            values.push_back(d.ml);
        }
        setData(QCoreApplication::translate("Stats", "Water this week"), weekLabels(dates), values, water_->goalMl,
                litres);
    } else {
        // The months carry daily averages, not monthly totals, so the same daily goal can scale
        // both ranges.
        for (const WaterMonth& m : water_->months)
            values.push_back(m.averageMl);
        setData(QCoreApplication::translate("Stats", "Water this year"), monthLabels(), values, water_->goalMl, litres);
    }
}

MonthGrid::MonthGrid(QWidget* parent)
    : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void MonthGrid::setDays(const std::vector<MonthDay>& days) {
    days_ = days;
    int met = 0;
    for (const auto& d : days)
        met += d.status == MonthDayStatus::goalMet ? 1 : 0;
    setAccessibleName(QCoreApplication::translate("Stats", "Days that met the goal: %1").arg(met));
    // The number of days decides the number of rows, so the layout has to ask for the size again.
    updateGeometry();
    update();
}

int MonthGrid::sideFor(int width) {
    // Seven tiles share the width with six gaps. The division rounds down, so a few pixels may
    // stay free on the right, and the lower bound of 1 keeps a very narrow grid from getting empty
    // or negative tiles.
    return std::clamp((width - 6 * kGap) / 7, 1, kMaxTile);
}
int MonthGrid::tileSide() const {
    return sideFor(width());
}

QRect MonthGrid::tileRect(int index) const {
    const int side = tileSide();
    // Tiles run in plain day order: index 9 lands in column 2 of row 1. The first day is always at
    // the top left, whatever its weekday.
    return QRect((index % 7) * (side + kGap), (index / 7) * (side + kGap), side, side);
}

QSize MonthGrid::sizeHint() const {
    return {7 * kMaxTile + 6 * kGap, heightForWidth(7 * kMaxTile + 6 * kGap)};
}

int MonthGrid::heightForWidth(int width) const {
    // Rounds up to whole rows: 28 days give 4 rows, while 29 to 31 give 5. Without days the height
    // is 0, which also avoids counting a gap for row -1.
    const int rows = (int(days_.size()) + 6) / 7;
    return rows == 0 ? 0 : rows * sideFor(width) + (rows - 1) * kGap;
}

void MonthGrid::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const AppPalette palette = paletteOf(this);
    for (std::size_t i = 0; i < days_.size(); ++i) {
        const MonthDay& day = days_[i];
        const QRectF tile = QRectF(tileRect(int(i))).adjusted(0.5, 0.5, -0.5, -0.5);
        const bool met = day.status == MonthDayStatus::goalMet;
        const double opacity = day.status == MonthDayStatus::upcoming ? 0.5 : 1.0;
        QColor border = qcolor(met ? fixed_colors::accent : palette.border);
        QColor number = qcolor(met ? fixed_colors::onAccent : palette.text);
        border.setAlphaF(float(border.alphaF() * opacity));
        number.setAlphaF(float(number.alphaF() * opacity));
        double width = 1;
        // Set after the fading above, so today's outline always has full strength.
        if (day.isToday) {
            border = qcolor(palette.text);
            width = 2;
        }
        p.setBrush(qcolor(met ? fixed_colors::accent : palette.surface));
        p.setPen(QPen(border, width));
        // The tile is already inset by half of a 1 pixel pen. Today's 2 pixel pen adds another 0.5
        // on each side, so the thicker outline does not spill out of the tile.
        const QRectF inner =
            tile.adjusted(width / 2 - 0.5, width / 2 - 0.5, 0.5 - width / 2, 0.5 - width / 2);
        p.drawRoundedRect(inner, 7, 7);
        QFont font = (met ? TextStyle::emphasis() : TextStyle::caption()).font();
        p.setFont(font);
        p.setPen(number);
        p.drawText(tile, Qt::AlignCenter, QString::number(day.day));
    }
}

WaterRing::WaterRing(QWidget* parent)
    : QWidget(parent) {
    setFixedSize(kSize, kSize);
}

void WaterRing::setAmounts(std::int64_t todayMl, std::int64_t goalMl) {
    // A goal of zero or less (a hand-edited file) is no goal: nothing to divide by.
    if (goalMl > 0) {
        // 1500 of 2000 ml gives 0.75 and "75%". Drinking beyond the goal stays at a full ring and
        // "100%".
        progress_ = std::clamp(double(todayMl) / double(goalMl), 0.0, 1.0);
        percent_ = QString::number(std::lround(progress_ * 100)) + QLatin1Char('%');
    } else {
        progress_ = 0;
        percent_.clear();
    }
    setAccessibleName(percent_.isEmpty() ? QCoreApplication::translate("Stats", "No water goal")
                                         //: read by a screen reader: %1 is the share of the goal, e.g. "40%"
                                         : QCoreApplication::translate("Stats", "Water goal %1").arg(percent_));
    update();
}

void WaterRing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    RingPainter{progress_, 9.0, qcolor(paletteOf(this).border)}.paint(p, QSizeF(size()));
    p.setFont(TextStyle::cardTitle().font());
    p.setPen(qcolor(paletteOf(this).text));
    // Without a goal percent_ is empty, so the ring is painted at progress 0 with no text inside.
    p.drawText(rect(), Qt::AlignCenter, percent_);
}

} // namespace kibu
