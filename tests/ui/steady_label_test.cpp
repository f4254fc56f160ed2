#include "presentation/common/steady_label.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_style.h"
#include "ui/pixels.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>

namespace kibu {
namespace {

using test::hex;
using test::near;

class SteadyLabelTest : public ::testing::Test {
protected:
    void SetUp() override { AppTheme::light().install(); }
};

// Whatever the digits, the text fits the size the label holds, and the size changes only with
// the text's shape or the font.
TEST_F(SteadyLabelTest, HoldsTheSizeOfItsWidestDigitsAndChangesItOnlyWithTheShapeOrTheFont) {
    SteadyLabel label;
    applyTextStyle(&label, {112, QFont::Bold});
    label.setSteadyText(QStringLiteral("1:11"));
    const QSize held = label.size();
    for (const char* text : {"0:00", "4:44", "8:08", "1:11", "9:59"}) {
        label.setSteadyText(QString::fromLatin1(text));
        EXPECT_EQ(label.size(), held) << text;
        EXPECT_GE(label.contentsRect().width(),
                  label.fontMetrics().horizontalAdvance(label.text()))
            << text;
    }
    label.setSteadyText(QStringLiteral("10:00"));
    EXPECT_GT(label.width(), held.width());
    label.setFont(TextStyle{56, QFont::Bold}.font());
    EXPECT_LT(label.width(), held.width());
    EXPECT_GE(label.contentsRect().width(), label.fontMetrics().horizontalAdvance(label.text()));
}

// It draws its text where and as a QLabel of the same size, font, colour and alignment would,
// magnified as on a break screen too.
TEST_F(SteadyLabelTest, DrawsItsTextAsALabelWould) {
    const Qt::Alignment alignments[] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignCenter,
                                        Qt::AlignRight | Qt::AlignBottom};
    for (double scale : {1.0, 1.35})
        for (Qt::Alignment alignment : alignments) {
            SteadyLabel steady;
            QLabel plain;
            for (QLabel* label : {static_cast<QLabel*>(&steady), &plain}) {
                applyTextStyle(label, {40, QFont::Bold});
                label->setAlignment(alignment);
            }
            steady.setSteadyText(QStringLiteral("4:05 left"));
            plain.setText(steady.text());
            plain.setFixedSize(steady.size() + QSize(30, 16));
            steady.setFixedSize(plain.size());
            auto draw = [scale](QLabel& label) {
                QImage image((QSizeF(label.size()) * scale).toSize(), QImage::Format_RGB32);
                image.fill(Qt::white);
                QPainter painter(&image);
                painter.scale(scale, scale);
                label.render(&painter);
                return image;
            };
            const QImage a = draw(steady), b = draw(plain);
            // The glyphs may be placed a fraction of a pixel apart, rounded the other way: the
            // two pictures agree with each other moved by at most a pixel.
            int best = a.width() * a.height();
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int off = 0;
                    for (int y = 1; y < a.height() - 1; ++y)
                        for (int x = 1; x < a.width() - 1; ++x)
                            off += !near(a.pixel(x, y), b.pixel(x + dx, y + dy), 60);
                    best = std::min(best, off);
                }
            EXPECT_LE(best, a.width() * a.height() / 200)
                << "scale " << scale << " alignment " << int(alignment);
            int inked = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x)
                    inked += !near(a.pixel(x, y), 0xFFFFFFFF, 40);
            EXPECT_GT(inked, 100);
        }
}

} // namespace
} // namespace kibu
