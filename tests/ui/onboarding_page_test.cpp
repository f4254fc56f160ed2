#include "presentation/common/option_card.h"
#include "presentation/common/pill_chip.h"
#include "presentation/common/pixel_character/pixel_character.h"
#include "presentation/common/segment_dots.h"
#include "presentation/common/toggle_switch.h"
#include "presentation/features/onboarding/model/onboarding_cubit.h"
#include "presentation/features/onboarding/onboarding_page.h"
#include "presentation/theme/app_theme.h"
#include "ui/keys.h"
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
    for (int i = 0; i < 6; ++i)
        press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(focused()->accessibleName(), QStringLiteral("Water reminders"));
    press(Qt::Key_Space);
    EXPECT_TRUE(showsText(v.card(), QStringLiteral("Remind me every")));
    // On past the interval and goal chips, the three switches, Allow and Back.
    for (int i = 0; i < 14; ++i)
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
    EXPECT_TRUE(showsText(view(*page).card(),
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
