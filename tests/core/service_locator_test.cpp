/*
 * Exercises the service container twice: first bare, with a throwaway type and a string, then
 * filled by the real setup inside a temporary directory. Setup is asynchronous, so the tests wait
 * for it before they ask for a service, and a failure inside it surfaces as an exception at that
 * wait.
 */
#include "di/service_locator.h"
#include "di/service_locator_setup.h"

#include "core/await_sync.h"
#include "data/repositories/settings_repository.h"
#include "data/sources/local/preferences_provider.h"
#include "services/timer_engine.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kibu {
namespace {

struct Widget {
    int id;
};

TEST(ServiceLocatorTest, SingletonsAreLazyAndSharedFactoriesAreFresh) {
    ServiceLocator sl;
    int built = 0;
    sl.registerLazySingleton<Widget>([&](ServiceLocator&) {
        // Counting before building gives the first Widget id 1. A second build would turn up as
        // "2" in the strings and in the final count.
        ++built;
        return std::make_unique<Widget>(Widget{built});
    });
    sl.registerFactory<std::string>([&](ServiceLocator& s) {
        return std::make_unique<std::string>(std::to_string(s.get<Widget>().id));
    });
    EXPECT_EQ(built, 0);
    EXPECT_EQ(&sl.get<Widget>(), &sl.get<Widget>());
    auto a = sl.make<std::string>();
    auto b = sl.make<std::string>();
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(*a, "1");
    EXPECT_EQ(built, 1);
    EXPECT_THROW(sl.get<double>(), std::logic_error);
    // A type registered as a singleton cannot be made fresh, just as an unregistered one cannot be
    // fetched.
    EXPECT_THROW(sl.make<Widget>(), std::logic_error);
}

TEST(ServiceLocatorSetupTest, FirstRunGivesDefaultsAndAnIdleEngine) {
    QTemporaryDir dir;
    ServiceLocator sl;
    awaitSync(setupServiceLocator(sl, {dir.filePath(QStringLiteral("config/preferences.json")),
                                     dir.filePath(QStringLiteral("Documents"))}));
    EXPECT_FALSE(sl.get<SettingsRepository>().load().onboardingDone);
    auto& engine = sl.get<TimerEngine>();
    EXPECT_EQ(&engine, &sl.get<TimerEngine>());
    EXPECT_EQ(engine.state(), TimerState(TimerIdle{}));
    EXPECT_FALSE(engine.isTicking());
}

TEST(ServiceLocatorSetupTest, UnusablePreferencesStopSetup) {
    QTemporaryDir dir;
    // A plain file takes the name of the folder the preferences need, so that folder cannot be
    // created.
    QFile blocker(dir.filePath(QStringLiteral("config")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ServiceLocator sl;
    EXPECT_THROW(awaitSync(setupServiceLocator(
                     sl, {dir.filePath(QStringLiteral("config/preferences.json")), dir.path()})),
                 PreferencesError);
    EXPECT_FALSE(sl.isRegistered<TimerEngine>());
}

} // namespace
} // namespace kibu
