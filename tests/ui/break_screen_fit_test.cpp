#include "core/assets/sprite_assets.h"
#include "presentation/common/pixel_character/pixel_character.h"
#include "presentation/common/scaled_box.h"
#include "presentation/features/break_session/break_widgets.h"
#include "presentation/features/break_session/exercise_view.h"
#include "presentation/theme/app_theme.h"
#include "ui/break_page_fixture.h"
#include "ui/keys.h"
#include "ui/pixels.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace kibu {
namespace {

using namespace test;
using namespace std::chrono_literals;

// WCAG's contrast ratio of two opaque colours, 1 to 21.
double contrast(QRgb a, QRgb b) {
    const auto luminance = [](QRgb c) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The small screens people run the break on (a 1366 x 768 laptop at 125 %, 1920 x 1080 at
// 175 % and 200 %), and a large one where the page's magnifier is at work.
const QSize kScreens[] = {{1093, 614}, {1024, 600}, {960, 540}, {1920, 1080}};

class BreakScreenFitTest : public BreakPageFixture {
protected:
    BreakScreenFitTest() { AppTheme::light().install(); }

    void showAt(QSize screen) {
        page->resize(screen);
        drain();
    }
    // Where a widget inside the magnifier is drawn, in the page's coordinates.
    QRect drawn(const QWidget* w) const {
        const QPointF origin = page->mapToGlobal(QPointF(0, 0));
        return QRectF(w->mapToGlobal(QPointF(0, 0)) - origin,
                      w->mapToGlobal(QPointF(w->width(), w->height())) - origin)
            .toAlignedRect();
    }
    // The ground band's height on screen.
    int band() const { return int(std::lround(36 * page->magnifier()->scale())); }
};

TEST_F(BreakScreenFitTest, TheExerciseCanvasShrinksToTheScreenAndKeepsItsActionsOnIt) {
    open(BreakMode::easy, 5);
    for (const QSize screen : kScreens) {
        SCOPED_TRACE(testing::Message() << screen.width() << "x" << screen.height());
        showAt(screen);
        auto* view = qobject_cast<ExerciseView*>(page->stateView());
        ASSERT_TRUE(view);
        const double magnified = page->magnifier()->scale();
        // Room for the canvas inside the margins, on the magnifier's canvas.
        const double roomW = screen.width() / magnified - 80,
                     roomH = screen.height() / magnified - 80;
        const double expected = std::min({1.0, roomW / 1120, roomH / 600});
        EXPECT_NEAR(view->canvasScale(), expected, 1e-9);
        EXPECT_NEAR(drawn(view->canvas()).width(), 1120 * expected * magnified, 2);
        EXPECT_NEAR(drawn(view->canvas()).height(), 600 * expected * magnified, 2);

        for (const QString& name : {QStringLiteral("Snooze"), QStringLiteral("Skip the rest")}) {
            SCOPED_TRACE(name.toStdString());
            QPushButton* b = button(name);
            ASSERT_TRUE(b);
            const QRect r = drawn(b);
            EXPECT_TRUE(page->rect().contains(r))
                << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
            EXPECT_LE(r.bottom(), screen.height() - band()) << "on the ground band";
            // A screen reader's highlight lands where the button is drawn.
            EXPECT_EQ(QAccessible::queryAccessibleInterface(b)->rect(),
                      r.translated(page->mapToGlobal(QPoint(0, 0))));
        }

        // The ground band shows across the whole bottom of the screen.
        const QImage shot = page->grab().toImage();
        const int y = screen.height() - band() / 2;
        for (int x = 0; x < screen.width(); x += 13)
            ASSERT_TRUE(near(shot.pixel(x, y), AppPalette::light.panel))
                << "at " << x << "," << y << ": " << hex(shot.pixel(x, y));
    }
}

TEST_F(BreakScreenFitTest, TheCelebrationShrinksToTheScreenAndTabReachesStartFocus) {
    // A long name makes the headline wider than a small screen.
    const QString headline = QStringLiteral("Nice stretch, Maximiliana Theodora Wolfeschlegel!");
    open(BreakMode::medium, 2, 2, headline);
    tick(120);
    recordWritten();
    ASSERT_TRUE(std::holds_alternative<BreakSessionCompleted>(page->cubit().state()));

    for (const QSize screen : kScreens) {
        SCOPED_TRACE(testing::Message() << screen.width() << "x" << screen.height());
        showAt(screen);
        const double magnified = page->magnifier()->scale();
        QPushButton* start = button(QStringLiteral("Start focus"));
        ASSERT_TRUE(start);
        const QRect r = drawn(start);
        EXPECT_TRUE(page->rect().contains(r));
        EXPECT_LE(r.bottom(), screen.height() - band()) << "on the ground band";
        EXPECT_GE(r.height(), int(60 * magnified)) << "the button keeps its size";

        QLabel* title = nullptr;
        for (auto* l : page->stateView()->findChildren<QLabel*>())
            if (l->text() == headline)
                title = l;
        ASSERT_TRUE(title);
        const QRect t = drawn(title);
        EXPECT_GE(t.left(), 0);
        EXPECT_LE(t.right(), screen.width());
        EXPECT_LE(title->sizeHint().width(), title->width()) << "the headline is cut";

        auto* character = page->stateView()->findChild<PixelCharacter*>();
        ASSERT_TRUE(character);
        EXPECT_LE(character->characterSize(), 240) << "never enlarged";
    }

    // Keyboard users reach the button on the smallest screen.
    page->activateWindow();
    QApplication::setActiveWindow(page.get());
    drain();
    clock.advance(1500ms);
    QPushButton* start = button(QStringLiteral("Start focus"));
    for (int i = 0; i < 6 && !start->hasFocus(); ++i) {
        key(QApplication::focusWidget() ? QApplication::focusWidget() : page.get(), Qt::Key_Tab);
        drain();
    }
    EXPECT_TRUE(start->hasFocus());
}

class BreakColoursTest : public ::testing::Test {
protected:
    void TearDown() override { AppTheme::light().install(); }
};

// Every colour the confetti draws stands out from the backdrop. On the dark palette it must
// reach 3:1; the amber on cream (1.9:1) is the faintest the light palette has by design, and a
// colour chosen for the dark that washes out on cream would fall below 1.8:1.
TEST_F(BreakColoursTest, ConfettiReadsOnBothBackdrops) {
    const struct {
        AppTheme theme;
        double least;
    } cases[] = {{AppTheme::light(), 1.8}, {AppTheme::dark(), 3.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theme.brightness == Brightness::dark ? "dark" : "light");
        c.theme.install();
        const QRgb backdrop = c.theme.palette.background;
        Confetti confetti;
        confetti.resize(1280, 800);
        QImage image(confetti.size(), QImage::Format_ARGB32);
        image.fill(backdrop);
        confetti.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                if (image.pixel(x, y) != backdrop)
                    colours.insert(image.pixel(x, y));
        EXPECT_EQ(colours.size(), 3u);
        for (QRgb colour : colours)
            EXPECT_GE(contrast(colour, backdrop), c.least) << hex(colour);
    }
}

// The companion's outline is near-black: wherever the figure meets the dark backdrop, what is
// drawn there must still stand out from it, or the silhouette (dark hair, navy trousers) melts
// into the screen.
TEST_F(BreakColoursTest, TheCharactersEdgeReadsOnTheDarkBackdrop) {
    const QRgb backdrop = AppPalette::dark.background;
    for (const SpriteInfo& info : kSpriteAnimations) {
        SCOPED_TRACE(info.name);
        const QImage strip = QImage(QStringLiteral(":/") + spriteAsset(info.value))
                                 .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(strip.isNull());
        // Within one frame: the rim cannot reach past a frame's edge, where art that touches
        // the edge (a desk, a raised hand) is simply cut.
        const auto clear = [&](int x, int y, int frame) {
            const int left = frame * info.frameWidth;
            return x >= left && y >= 0 && x < left + info.frameWidth && y < strip.height() &&
                   qAlpha(strip.pixel(x, y)) == 0;
        };
        double worst = 21;
        QPoint at;
        for (int y = 0; y < strip.height(); ++y)
            for (int x = 0; x < strip.width(); ++x) {
                const int k = x / info.frameWidth;
                if (qAlpha(strip.pixel(x, y)) == 0 || !(clear(x - 1, y, k) || clear(x + 1, y, k) ||
                                                        clear(x, y - 1, k) || clear(x, y + 1, k)))
                    continue;
                const QRgb p = strip.pixel(x, y);
                const Argb shown = over(p, qAlpha(p) / 255.0, backdrop);
                if (const double ratio = contrast(shown, backdrop); ratio < worst) {
                    worst = ratio;
                    at = {x, y};
                }
            }
        EXPECT_GE(worst, 3.0) << "at " << at.x() << "," << at.y() << ": "
                              << hex(strip.pixel(at.x(), at.y()));
    }
}

} // namespace
} // namespace kibu
