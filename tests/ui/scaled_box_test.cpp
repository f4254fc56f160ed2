#include "presentation/common/pixel_character/pixel_character.h"
#include "presentation/common/scaled_box.h"
#include "support/events.h"
#include "support/fake_timer_source.h"
#include "presentation/theme/app_theme.h"
#include "ui/keys.h"
#include "ui/pixels.h"

#include <QAccessible>
#include <QApplication>
#include <QGraphicsView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace kibu {
namespace {

using test::hex;
using test::near;

constexpr Argb kRed = 0xFFD02020;

// A red page with two buttons at fixed places of the design canvas.
struct Page {
    QWidget* root = new QWidget;
    QPushButton* first = new QPushButton(QStringLiteral("First"), root);
    QPushButton* second = new QPushButton(QStringLiteral("Second"), root);
    int clicks = 0;

    Page() {
        root->setAutoFillBackground(true);
        QPalette palette = root->palette();
        palette.setColor(QPalette::Window, qcolor(kRed));
        root->setPalette(palette);
        first->setGeometry(100, 100, 160, 50);
        second->setGeometry(300, 100, 160, 50);
        QObject::connect(first, &QPushButton::clicked, [this] { ++clicks; });
    }
};

void click(QWidget* target, QPoint at) {
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
}

class ScaledBoxTest : public ::testing::Test {
protected:
    void SetUp() override { AppTheme::light().install(); }
};

TEST_F(ScaledBoxTest, MagnifierFollowsTheScreenBetweenOneAndTwo) {
    const struct {
        QSize screen;
        double scale;
    } cases[] = {
        {{1280, 800}, 1.0}, {{1920, 1080}, 1.35}, {{3840, 2160}, 2.0},
        {{1024, 600}, 1.0}, {{2560, 1600}, 2.0},  {{1920, 1200}, 1.5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ScaledToScreen::scaleForScreen(c.screen), c.scale)
            << c.screen.width() << "x" << c.screen.height();
}

TEST_F(ScaledBoxTest, MagnifiedButtonTakesAClickAtItsDrawnCentreAndPaintsThere) {
    Page page;
    ScaledToScreen box(page.root);
    box.resize(2560, 1600);
    box.show();
    QApplication::processEvents();
    ASSERT_DOUBLE_EQ(box.scale(), 2.0);
    // Laid out on the design canvas, drawn twice as large.
    EXPECT_EQ(page.root->size(), QSize(1280, 800));
    auto* viewport = box.findChild<QGraphicsView*>()->viewport();
    click(viewport, QPoint(180 * 2, 125 * 2)); // the first button's centre, magnified
    EXPECT_EQ(page.clicks, 1);
    click(viewport, QPoint(180, 125)); // where it would be unmagnified: the page, no button
    EXPECT_EQ(page.clicks, 1);

    // What the screen mirror takes: the page's red fills the picture, the button is where it
    // is drawn (not red in its middle).
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    box.render(&image);
    EXPECT_TRUE(near(image.pixel(50, 50), kRed)) << hex(image.pixel(50, 50));
    EXPECT_TRUE(near(image.pixel(2500, 1500), kRed)) << hex(image.pixel(2500, 1500));
    EXPECT_FALSE(near(image.pixel(360, 250), kRed, 30)) << hex(image.pixel(360, 250));
    EXPECT_TRUE(near(image.pixel(180, 125), kRed)) << hex(image.pixel(180, 125));
}

// With an opaque content, a repaint inside it leaves the window under the box alone, and the
// column the magnified content stops short of (1920 / 1.35 = 1422.2 design pixels, laid out
// as 1422) is painted by the box in the app's background, not left to what lies under it.
TEST_F(ScaledBoxTest, AnOpaqueContentRepaintsWithoutWhatLiesUnderTheBox) {
    struct Under : QWidget {
        int paints = 0;
        void paintEvent(QPaintEvent*) override {
            ++paints;
            QPainter(this).fillRect(rect(), Qt::green);
        }
    } under;
    Page page;
    auto* box = new ScaledToScreen(page.root, &under);
    box->setOpaqueContent();
    auto* layout = new QVBoxLayout(&under);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);
    under.resize(1920, 1080);
    under.show();
    QApplication::processEvents();
    ASSERT_DOUBLE_EQ(box->scale(), 1.35);
    ASSERT_LT(page.root->width() * 1.35, 1920.0);

    test::EventCount buttonPaints(QEvent::Paint);
    page.first->installEventFilter(&buttonPaints);
    under.paints = 0;
    page.first->update();
    ASSERT_TRUE(test::processEventsUntil([&] { return buttonPaints.count > 0; }));
    QApplication::processEvents();
    EXPECT_EQ(under.paints, 0);

    QImage image(under.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    under.render(&image);
    // The content covers that much of the last column; the rest is the background's.
    const double covered = page.root->width() * 1.35 - 1919;
    const Argb edge = lerpArgb(AppPalette::light.background, kRed, covered);
    for (int y : {50, 540, 1070})
        EXPECT_TRUE(near(image.pixel(1919, y), edge, 12)) << hex(image.pixel(1919, y));
}

TEST_F(ScaledBoxTest, AtScaleOneTheContentFillsTheBoxUnscaled) {
    Page page;
    ScaledToScreen box(page.root);
    box.resize(1024, 600);
    box.show();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(box.scale(), 1.0);
    EXPECT_EQ(page.root->size(), QSize(1024, 600));
    click(box.findChild<QGraphicsView*>()->viewport(), QPoint(180, 125));
    EXPECT_EQ(page.clicks, 1);
}

TEST_F(ScaledBoxTest, TabWalksTheControlsInsideTheBox) {
    Page page;
    QWidget window;
    auto* before = new QPushButton(QStringLiteral("Before"), &window);
    auto* box = new ScaledToScreen(page.root, &window);
    auto* column = new QVBoxLayout(&window);
    column->addWidget(before);
    column->addWidget(box, 1);
    window.resize(2560, 1700);
    window.show();
    QApplication::setActiveWindow(&window);
    before->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(before->hasFocus());
    // Into the box and from one magnified button to the next.
    test::key(before, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(page.first->hasFocus());
    test::key(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(page.second->hasFocus());
    // A key press on the focused magnified button presses it.
    page.first->setFocus(Qt::TabFocusReason);
    test::key(page.first, Qt::Key_Space);
    EXPECT_EQ(page.clicks, 1);
}

TEST_F(ScaledBoxTest, ScreenReadersFindTheContentUnderTheBox) {
    Page page;
    ScaledToScreen box(page.root);
    box.resize(2560, 1600);
    box.show();
    QApplication::processEvents();
    QAccessibleInterface* boxI = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(boxI, nullptr);
    ASSERT_EQ(boxI->childCount(), 1);
    QAccessibleInterface* holder = boxI->child(0);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->parent()->object(), &box);
    // Down to the buttons, named, at their place on screen (magnified).
    std::vector<QAccessibleInterface*> pending{holder};
    QAccessibleInterface* first = nullptr;
    while (!pending.empty() && !first) {
        QAccessibleInterface* node = pending.back();
        pending.pop_back();
        if (node->text(QAccessible::Name) == QStringLiteral("First"))
            first = node;
        for (int i = 0; i < node->childCount(); ++i)
            pending.push_back(node->child(i));
    }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->role(), QAccessible::Button);
    const QRect onScreen = first->rect();
    EXPECT_EQ(onScreen.size(), QSize(320, 100));
    EXPECT_EQ(onScreen.topLeft() - box.mapToGlobal(QPoint(0, 0)), QPoint(200, 200));
}

TEST_F(ScaledBoxTest, FitBoxShrinksToFitButNeverGrows) {
    EXPECT_DOUBLE_EQ(FitBox::fitScale({400, 300}, {200, 100}), 1.0);
    EXPECT_DOUBLE_EQ(FitBox::fitScale({100, 300}, {200, 100}), 0.5);
    EXPECT_DOUBLE_EQ(FitBox::fitScale({400, 25}, {200, 100}), 0.25);
    EXPECT_DOUBLE_EQ(FitBox::fitScale({0, 0}, {200, 100}), 1.0);

    auto* label = new QLabel(QStringLiteral("12,345 ml"));
    QFont font = label->font();
    font.setPixelSize(40);
    label->setFont(font);
    const QSize natural = label->sizeHint();
    FitBox box(label);
    EXPECT_EQ(box.sizeHint(), natural);
    box.resize(natural * 3);
    box.show();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(box.scale(), 1.0) << "more room does not magnify";
    box.resize(natural.width() / 2, natural.height() * 3);
    QApplication::processEvents();
    EXPECT_NEAR(box.scale(), 0.5, 0.01);
    EXPECT_GE(label->width(), natural.width()) << "laid out whole, then shrunk";

    // A longer text asks for more: the box follows.
    label->setText(QStringLiteral("1,234,567,890 ml"));
    QApplication::processEvents();
    EXPECT_LT(box.scale(), 0.45);
    EXPECT_EQ(box.sizeHint(), label->sizeHint());
}

// The content lives in the scene's own window, which a hidden window does not hide: an
// animation inside must still stop while the box is off screen, and start again with it.
TEST_F(ScaledBoxTest, ContentInsideStopsItsAnimationWhileTheWindowIsHidden) {
    test::FakeTimerSource timers;
    auto* character = new PixelCharacter(SpriteAnimation::typing, 96, nullptr, &timers);
    QWidget window;
    auto* box = new FitBox(character, &window);
    (new QVBoxLayout(&window))->addWidget(box);
    EXPECT_FALSE(character->isTicking()) << "built, never shown";
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(character->isTicking());
    window.hide();
    QApplication::processEvents();
    EXPECT_FALSE(character->isTicking());
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(character->isTicking());
    box->hide();
    EXPECT_FALSE(character->isTicking()) << "the box alone hidden";
}

} // namespace
} // namespace kibu
