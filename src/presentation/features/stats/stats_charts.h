#pragma once

#include "presentation/features/stats/model/stats_state.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QLabel;

namespace kibu {

class SegmentedButtons;

// A bar chart in a card: a title row (the title and an optional control at its right end) and
// one bar per value, equally wide, on a common bottom line. Bars scale to the larger of the
// highest value and the goal, 150 px at most and 3 px at least; the last bar is in coral.
class WeekChart : public QWidget {
    Q_OBJECT
public:
    static constexpr double kMaxBar = 150;
    static constexpr double kMinBar = 3;
    static constexpr double kMaxBarWidth = 36;

    using Formatter = std::function<QString(std::int64_t)>;

    WeekChart(const QString& title, QWidget* control = nullptr, QWidget* parent = nullptr);

    void setData(const QString& title, const QStringList& labels,
                 const std::vector<std::int64_t>& values, std::int64_t goal, Formatter format);

    // The bar heights the chart draws; a goal of zero or less counts as no goal.
    static std::vector<double> barHeights(const std::vector<std::int64_t>& values,
                                          std::int64_t goal);
    const std::vector<double>& heights() const { return heights_; }
    QRectF barRect(int index) const;
    // The control at the right end of the title row, if any.
    QWidget* control() const { return control_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF plotArea() const;

    QLabel* title_;
    QWidget* control_;
    QStringList labels_;
    std::vector<std::int64_t> values_;
    std::vector<double> heights_;
    Formatter format_;
};

// The water chart: a WeekChart with a "Week" | "Year" selector in its title row. The range is
// the chart's own view state: it starts on the week, and the selector always shows the range
// that the bars show.
class WaterChart : public WeekChart {
    Q_OBJECT
public:
    explicit WaterChart(QWidget* parent = nullptr);

    void setWater(const WaterStats& water);
    void setRange(WaterRange range);
    WaterRange range() const { return range_; }
    SegmentedButtons* selector() const { return selector_; }

private:
    void draw();

    SegmentedButtons* selector_;
    WaterRange range_ = WaterRange::week;
    std::optional<WaterStats> water_;
};

// The month as square tiles flowing from day 1, seven to a row: filled amber where the daily
// goal was met, faint for days to come, today outlined in the text colour.
class MonthGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int kGap = 8;
    static constexpr int kMaxTile = 34;

    explicit MonthGrid(QWidget* parent = nullptr);
    void setDays(const std::vector<MonthDay>& days);
    int tileSide() const;
    QRect tileRect(int index) const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static int sideFor(int width);
    std::vector<MonthDay> days_;
};

// The water ring: today's share of the goal in amber over the border colour, the percentage in
// its middle. Without a goal the ring stays empty and shows no percentage.
class WaterRing : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSize = 96;
    explicit WaterRing(QWidget* parent = nullptr);
    void setAmounts(std::int64_t todayMl, std::int64_t goalMl);
    double progress() const { return progress_; }
    QString percentText() const { return percent_; }
    QSize sizeHint() const override { return {kSize, kSize}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double progress_ = 0;
    QString percent_;
};

} // namespace kibu
