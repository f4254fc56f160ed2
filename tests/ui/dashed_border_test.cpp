#include "presentation/common/dashed_border_painter.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace kibu {
namespace {

double lengthOf(const QPolygonF& line) {
    double total = 0;
    for (qsizetype i = 1; i < line.size(); ++i)
        total += QLineF(line[i - 1], line[i]).length();
    return total;
}

TEST(DashedBorderTest, DashesOfSixEveryTenAlongTheOutline) {
    const QSizeF size(200, 40);
    const QList<QPolygonF> dashes = DashedBorderPainter::dashes(size);
    // The outline: two straight runs of each side plus four quarter circles of radius 16.
    const double perimeter = 2 * (200 - 32) + 2 * (40 - 32) + 2 * M_PI * 16;
    EXPECT_NEAR(dashes.size(), std::ceil(perimeter / 10), 1);
    for (qsizetype i = 0; i + 1 < dashes.size(); ++i)
        EXPECT_NEAR(lengthOf(dashes[i]), 6.0, 0.05) << i;
    EXPECT_LE(lengthOf(dashes.back()), 6.05);
}

TEST(DashedBorderTest, PaintsSixOnFourOffAlongAStraightEdge) {
    // Drawn 3 px in from the image's edge so that the whole 1.5 px stroke is visible.
    QImage image(206, 46, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(3, 3);
        DashedBorderPainter{Qt::black}.paint(painter, QSizeF(200, 40));
    }
    // The top edge's straight part, on the stroke's centre row.
    std::vector<std::pair<bool, int>> runs;
    for (int x = 3 + 20; x < 3 + 180; ++x) {
        const bool on = qAlpha(image.pixel(x, 3)) > 127;
        if (runs.empty() || runs.back().first != on)
            runs.push_back({on, 0});
        ++runs.back().second;
    }
    ASSERT_GE(runs.size(), 20u);
    // Skip the partial runs at both ends of the sampled stretch.
    for (std::size_t i = 1; i + 1 < runs.size(); ++i)
        EXPECT_NEAR(runs[i].second, runs[i].first ? 6 : 4, 1) << "run " << i;
    // Rounded corners: nothing at the very corner pixel.
    EXPECT_EQ(qAlpha(image.pixel(3, 3)), 0);
}

TEST(DashedBorderTest, RepaintsOnlyForANewColour) {
    const DashedBorderPainter a{Qt::black};
    EXPECT_FALSE(a.shouldRepaint(DashedBorderPainter{Qt::black}));
    EXPECT_TRUE(a.shouldRepaint(DashedBorderPainter{Qt::red}));
}

} // namespace
} // namespace kibu
