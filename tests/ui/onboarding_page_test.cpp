#include "presentation/app/fonts.h"
#include "presentation/common/option_card.h"
#include "presentation/common/pill_chip.h"
#include "presentation/common/pixel_character/pixel_character.h"
#include "presentation/common/segment_dots.h"
#include "presentation/common/setting_row.h"
#include "presentation/common/toggle_switch.h"
#include "presentation/features/onboarding/model/onboarding_cubit.h"
#include "presentation/features/onboarding/onboarding_page.h"
#include "presentation/theme/app_theme.h"
#include "ui/keys.h"
#include "ui/pixels.h"
#include "ui/text_fit.h"
#include "viewmodels/viewmodel_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kibu {
namespace {

using namespace test;
using namespace std::chrono_literals;

class OnboardingPageTest : public ViewModelFixture {
protected:
    void SetUp() override {
        ViewModelFixture::SetUp();
        AppTheme::light().install();
    }

    std::unique_ptr<OnboardingPage> open(std::optional<int> step = std::nullopt) {
        auto page = std::make_unique<OnboardingPage>(
            std::make_unique<OnboardingCubit>(engine, settings, startup, tray), step,
            [this] { ++finished; });
        page->resize(720, 560);
        page->show();
        page->activateWindow();
        QApplication::setActiveWindow(page.get());
        drainEvents();
        return page;
    }
    static OnboardingView& view(const OnboardingPage& page) { return *page.view(); }
    // What has keyboard focus now; keys go there, as they would from a keyboard.
    static QWidget* focused() { return QApplication::focusWidget(); }
    void press(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        ASSERT_NE(focused(), nullptr);
        key(focused(), k, m);
        drainEvents();
    }
    static bool showsText(const QWidget* root, const QString& text) {
        for (auto* l : root->findChildren<QLabel*>())
            if (l->text() == text && l->isVisibleTo(root))
                return true;
        return false;
    }

    // Whether the widget lies wholly inside the card, and the card inside what scrolls.
    static bool reachable(const OnboardingView& v, const QWidget* w) {
        const QWidget* card = v.card();
        const QRect box(w->mapTo(card, QPoint(0, 0)), w->size());
        return card->rect().contains(box) &&
               card->parentWidget()->rect().contains(card->geometry());
    }

    int finished = 0;
};

// The whole walk with the keyboard alone: Enter, typing, Tab and Space.
TEST_F(OnboardingPageTest, TheWalkCompletesByKeyboardAlone) {
    auto page = open();
    OnboardingView& v = view(*page);
    EXPECT_EQ(v.cardStep(), 0);
    EXPECT_EQ(v.primaryButton()->text(), QStringLiteral("Sounds good →"));
    EXPECT_FALSE(v.backButton()->isVisible());
    EXPECT_EQ(focused(), v.primaryButton());
    press(Qt::Key_Return);

    ASSERT_EQ(v.cardStep(), 1);
    EXPECT_EQ(v.dots()->accessibleName(), QStringLiteral("Step 2 of 5"));
    auto* name = qobject_cast<QLineEdit*>(focused());
    ASSERT_NE(name, nullptr) << "the name field takes focus";
    EXPECT_FALSE(v.primaryButton()->isEnabled());
    press(Qt::Key_Return);
    EXPECT_EQ(v.cardStep(), 1) << "Enter does nothing without a name";
    type(name, QStringLiteral("  "));
    drainEvents();
    EXPECT_FALSE(v.primaryButton()->isEnabled()) << "spaces are no name";
    auto* character = v.card()->findChild<PixelCharacter*>();
    EXPECT_EQ(character->animation(), SpriteAnimation::thinking);
    type(name, QStringLiteral("Ana "));
    drainEvents();
    EXPECT_TRUE(v.primaryButton()->isEnabled());
    EXPECT_EQ(character->animation(), SpriteAnimation::thumbsUp);
    press(Qt::Key_Return);

    ASSERT_EQ(v.cardStep(), 2);
    EXPECT_EQ(focused(), v.primaryButton());
    // Back (1), the mode cards (2-4), the focus chips 60, 50, 45, 25 (5-8).
    for (int i = 0; i < 8; ++i)
        press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(qobject_cast<PillChip*>(focused())->text(), QStringLiteral("25 min"));
    press(Qt::Key_Space);
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Tab);
    ASSERT_EQ(qobject_cast<OptionCard*>(focused())->titleLabel()->text(), QStringLiteral("Easy"));
    press(Qt::Key_Space);
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Tab);
    ASSERT_EQ(focused(), v.primaryButton());
    press(Qt::Key_Return);

    ASSERT_EQ(v.cardStep(), 3);
    for (int i = 0; i < 7; ++i)
        press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(focused()->accessibleName(), QStringLiteral("Water reminders"));
    press(Qt::Key_Space);
    EXPECT_TRUE(showsText(v.card(), QStringLiteral("Remind me every")));
    // On past the interval and goal chips, the four switches, Allow and Back.
    for (int i = 0; i < 15; ++i)
        press(Qt::Key_Tab);
    ASSERT_EQ(focused(), v.primaryButton());
    press(Qt::Key_Return);

    ASSERT_EQ(v.cardStep(), 4);
    EXPECT_TRUE(showsText(v.card(), QStringLiteral("You're all set, Ana")));
    EXPECT_EQ(v.primaryButton()->text(), QStringLiteral("Let's go, Ana! 🎉"));
    EXPECT_EQ(focused(), v.primaryButton());
    press(Qt::Key_Return);
    drainEvents();

    EXPECT_EQ(finished, 1);
    const Settings stored = settings.load();
    EXPECT_TRUE(stored.onboardingDone);
    EXPECT_EQ(stored.workMinutes, 25);
    EXPECT_EQ(stored.breakMode, BreakMode::easy);
    EXPECT_TRUE(stored.waterEnabled);
    EXPECT_EQ(stored.userName, QStringLiteral("Ana"));
    EXPECT_EQ(engine.state(), TimerState(TimerWorking{25min}));
}

TEST_F(OnboardingPageTest, BackShowsTheNameThatWasTyped) {
    auto page = open(2);
    OnboardingView& v = view(*page);
    ASSERT_EQ(v.cardStep(), 2);
    v.backButton()->click();
    drainEvents();
    ASSERT_EQ(v.cardStep(), 1);
    EXPECT_EQ(v.card()->findChild<QLineEdit*>()->text(), QString()) << "nothing typed yet";
}

TEST_F(OnboardingPageTest, TheRoutesStepOpensItsCard) {
    auto page = open(3);
    EXPECT_EQ(view(*page).cardStep(), 3);
    EXPECT_EQ(view(*page).dots()->current(), 3);
    EXPECT_EQ(view(*page).dots()->count(), 5);
    // Drawn at that step from the first frame, not swept there from the first dot.
    const auto dots = view(*page).dots()->dots();
    EXPECT_EQ(dots[3].width, double(SegmentDots::kCurrentWidth));
    EXPECT_EQ(dots[0].width, double(SegmentDots::kDotWidth));
    EXPECT_TRUE(showsText(view(*page).card(), QStringLiteral("Water and smart pause")));
    EXPECT_FALSE(showsText(view(*page).card(), QStringLiteral("Remind me every")));
}

// Every card at the window's own size, and the extras card also in a narrow window: each row
// takes the height its wrapped texts need, so no text is cut, and every row can be scrolled to.
TEST_F(OnboardingPageTest, CardsGiveTheirWrappedTextsTheirHeight) {
    store({.userName = QStringLiteral("Ana")});
    const struct {
        int step;
        bool water;
        QSize window;
    } cases[] = {
        {0, false, {720, 560}}, {1, false, {720, 560}}, {2, false, {720, 560}},
        {3, false, {720, 560}}, {3, true, {720, 560}},  {4, false, {720, 560}},
        {3, false, {420, 560}}, {3, true, {420, 560}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << (c.water ? " water on " : " ")
                                        << c.window.width() << "x" << c.window.height());
        auto page = open(c.step);
        page->resize(c.window);
        OnboardingView& v = view(*page);
        if (c.water)
            page->cubit().waterEnabledChanged(true);
        drainEvents();
        EXPECT_EQ(cutTexts(v.card()).join(QStringLiteral(" | ")).toStdString(), "");
        for (auto* b : v.card()->findChildren<QAbstractButton*>()) {
            if (b->isVisibleTo(v.card())) {
                EXPECT_TRUE(reachable(v, b)) << b->accessibleName().toStdString();
            }
        }
    }
}

// Water off, as a first run starts: in the window's own size and font the whole extras card
// shows at once, "Launch at login" and its button included, without scrolling.
TEST_F(OnboardingPageTest, TheExtrasCardFitsTheWindowUnscrolled) {
    ASSERT_TRUE(registerFonts());
    auto page = open(3);
    const QWidget* card = view(*page).card();
    const QWidget* viewport = card->parentWidget()->parentWidget();
    EXPECT_LE(card->height(), viewport->height());
    EXPECT_EQ(cutTexts(card).join(QStringLiteral(" | ")).toStdString(), "");
}

// The water row's line marks the end of its group: while water is on, the interval and goal
// chips belong to the row and follow it without a line between.
TEST_F(OnboardingPageTest, TheWaterRowsDividerShowsOnlyWhileWaterIsOff) {
    auto page = open(3);
    SettingRow* water = nullptr;
    for (auto* row : view(*page).card()->findChildren<SettingRow*>())
        if (row->titleLabel()->text() == QStringLiteral("Water reminders"))
            water = row;
    ASSERT_NE(water, nullptr);
    EXPECT_TRUE(water->showsDivider());
    page->cubit().waterEnabledChanged(true);
    drainEvents();
    EXPECT_FALSE(water->showsDivider());
    page->cubit().waterEnabledChanged(false);
    drainEvents();
    EXPECT_TRUE(water->showsDivider());
}

// The three break modes side by side, equally high: each title on the card's first line and
// its text right under it, whatever the length of the texts below.
TEST_F(OnboardingPageTest, ModeCardsSetTheirTitlesOnOneLine) {
    auto page = open(2);
    const auto cards = view(*page).card()->findChildren<OptionCard*>();
    ASSERT_EQ(cards.size(), 3);
    auto top = [](const OptionCard* card, const QWidget* label) {
        return label->mapTo(card, QPoint(0, 0)).y();
    };
    EXPECT_EQ(cards[0]->height(), cards[1]->height());
    EXPECT_EQ(cards[1]->height(), cards[2]->height());
    for (const OptionCard* card : cards) {
        SCOPED_TRACE(card->titleLabel()->text().toStdString());
        EXPECT_EQ(top(card, card->titleLabel()), top(cards[0], cards[0]->titleLabel()));
        EXPECT_EQ(top(card, card->descriptionLabel()), top(cards[0], cards[0]->descriptionLabel()));
        EXPECT_LE(top(card, card->titleLabel()), 16) << "the title starts the card";
    }
}

// The first card has one control, the button that moves on, focused when the card comes.
// Tab has nowhere else to go, yet it is the keyboard: the ring shows.
TEST_F(OnboardingPageTest, TabOnTheFirstCardsOnlyControlShowsItsRing) {
    auto page = open(0);
    QPushButton* primary = view(*page).primaryButton();
    ASSERT_EQ(focused(), primary);
    auto edge = [&] {
        const QImage image = picture(*primary);
        return image.pixel(1, image.height() / 2);
    };
    EXPECT_FALSE(near(edge(), fixed_colors::onAccent, 40)) << "no ring before the keyboard";
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), primary);
    EXPECT_TRUE(near(edge(), fixed_colors::onAccent, 40)) << hex(edge());
}

// A pill button reached by the keyboard shows the ring on its outline and nothing inside it:
// the style's own focus box would cover the label's ends (the 🎉 on the last card).
TEST_F(OnboardingPageTest, AFocusedPillButtonHasNoBoxInside) {
    store({.userName = QStringLiteral("Ana")});
    for (const AppTheme& theme : {AppTheme::light(), AppTheme::dark()}) {
        theme.install();
        auto page = open(4);
        QPushButton* primary = view(*page).primaryButton();
        press(Qt::Key_Backtab, Qt::ShiftModifier); // to Back, and round to the button again
        for (int i = 0; i < 4 && focused() != primary; ++i)
            press(Qt::Key_Tab);
        ASSERT_EQ(focused(), primary);
        ASSERT_TRUE(primary->property("keyboardFocus").toBool());
        // The same button drawn with the ring but without the focus.
        QPushButton unfocused(primary->text());
        unfocused.setProperty("variant", QStringLiteral("filled"));
        unfocused.setProperty("keyboardFocus", true);
        unfocused.ensurePolished();
        unfocused.resize(primary->size());
        const QImage shown = picture(*primary);
        const QImage ring = picture(unfocused);
        ASSERT_EQ(shown.size(), ring.size());
        // Between the round ends, where both are filled edge to edge.
        int differing = 0;
        const int end = shown.height() / 2;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = end; x < shown.width() - end; ++x)
                differing += near(shown.pixel(x, y), ring.pixel(x, y), 8) ? 0 : 1;
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(OnboardingPageTest, RefusedLaunchAtLoginKeepsAllowAndSaysWhy) {
    auto page = open(3);
    gateway.refuse = true;
    QPushButton* allow = nullptr;
    for (auto* b : view(*page).card()->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Allow"))
            allow = b;
    ASSERT_NE(allow, nullptr);
    allow->click();
    drainEvents();
    EXPECT_EQ(allow->text(), QStringLiteral("Allow"));
    EXPECT_TRUE(showsText(
        view(*page).card(),
        QStringLiteral("Your system did not allow this. You can try again in Settings.")));
    gateway.refuse = false;
    allow->click();
    drainEvents();
    EXPECT_EQ(allow->text(), QStringLiteral("Allowed"));
    EXPECT_TRUE(gateway.registered);
}

TEST_F(OnboardingPageTest, ANameIsShownAsPlainTextAndNeverAsAMnemonic) {
    store({.userName = QStringLiteral("<i>Jo</i> & Al")});
    auto page = open(4);
    OnboardingView& v = view(*page);
    EXPECT_TRUE(showsText(v.card(), QStringLiteral("You're all set, <i>Jo</i> & Al")));
    for (auto* l : v.card()->findChildren<QLabel*>())
        if (l->text().contains(QStringLiteral("<i>"))) {
            EXPECT_EQ(l->textFormat(), Qt::PlainText);
        }
    EXPECT_EQ(v.primaryButton()->text(), QStringLiteral("Let's go, <i>Jo</i> && Al! 🎉"));
    EXPECT_EQ(v.primaryButton()->accessibleName(), QStringLiteral("Let's go, <i>Jo</i> & Al! 🎉"));
}

TEST_F(OnboardingPageTest, AFailedFinishIsShownAndTheWalkStays) {
    store({.userName = QStringLiteral("Ana")});
    auto page = open(4);
    settings.failNextSave();
    view(*page).primaryButton()->click();
    drainEvents();
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(view(*page).cardStep(), 4);
    EXPECT_TRUE(view(*page).errorLabel()->isVisible());
    EXPECT_EQ(view(*page).errorLabel()->text(),
              QStringLiteral("Kibu could not save your choices: disk full. Please try again."));
    EXPECT_TRUE(log.lines().contains(
        QStringLiteral("OnboardingView: saving your choices failed: disk full")));
    view(*page).primaryButton()->click();
    drainEvents();
    EXPECT_EQ(finished, 1);
}

TEST_F(OnboardingPageTest, WithoutATrayTheLastCardSaysWhereSettingsAre) {
    tray.set(false);
    store({.userName = QStringLiteral("Ana")});
    auto page = open(4);
    EXPECT_TRUE(showsText(view(*page).card(), allSetDescription(false)));
    EXPECT_FALSE(showsText(view(*page).card(), allSetDescription(true)));
}

} // namespace
} // namespace kibu
