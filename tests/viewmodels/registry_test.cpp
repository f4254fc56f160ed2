/*
 * Runs the application's real service setup on a temporary folder and checks what it registers.
 * Services fetched with get are shared, so repeated calls return the same object, while view
 * models built with make are new each time. Fresh timer cubits still agree with each other because
 * they follow the one engine.
 */
#include "core/await_sync.h"
#include "di/service_locator.h"
#include "di/service_locator_setup.h"
#include "presentation/features/about/model/about_cubit.h"
#include "presentation/features/stats/model/stats_cubit.h"
#include "presentation/features/step_away/model/step_away_cubit.h"
#include "presentation/features/timer/model/delight_picker.h"
#include "presentation/features/timer/model/timer_cubit.h"
#include "presentation/features/timer/model/timer_summary_cubit.h"
#include "presentation/features/water_card/model/water_card_cubit.h"
#include "services/timer_engine.h"
#include "support/events.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kibu {
namespace {

using namespace test;

class RegistryTest : public ::testing::Test {
protected:
    // The setup is asynchronous and is waited for here, so each test begins with a filled locator.
    // Both paths lie in the temporary folder, which keeps the user's own files out of the tests.
    void SetUp() override {
        awaitSync(setupServiceLocator(sl, {dir.filePath(QStringLiteral("config/preferences.json")),
                                           dir.filePath(QStringLiteral("Documents"))}));
    }
    // Declared before the locator and so destroyed after it: the folder still exists while the
    // services are taken down.
    QTemporaryDir dir;
    ServiceLocator sl;
};

TEST_F(RegistryTest, TimerCubitsAreFreshAndFollowTheOneEngine) {
    TimerEngine& engine = sl.get<TimerEngine>();
    EXPECT_EQ(&engine, &sl.get<TimerEngine>());
    auto a = sl.make<TimerCubit>();
    auto b = sl.make<TimerCubit>();
    ASSERT_NE(a.get(), b.get());
    a->start(); // a command through one ...
    // Lets the engine's new state reach both cubits before they are compared with it.
    drainEvents();
    EXPECT_TRUE(std::holds_alternative<TimerWorking>(engine.state()));
    EXPECT_EQ(a->state(), engine.state()); // ... reaches both
    EXPECT_EQ(b->state(), engine.state());
    a->close();
    b->close();
}

TEST_F(RegistryTest, OtherViewModelsAreFactoriesAndThePickerIsShared) {
    // Both temporaries live until the end of the full expression, so the second object cannot be
    // given the first one's address.
    EXPECT_NE(sl.make<TimerSummaryCubit>().get(), sl.make<TimerSummaryCubit>().get());
    EXPECT_NE(sl.make<StepAwayCubit>().get(), sl.make<StepAwayCubit>().get());
    EXPECT_NE(sl.make<StatsCubit>().get(), sl.make<StatsCubit>().get());
    EXPECT_NE(sl.make<AboutCubit>().get(), sl.make<AboutCubit>().get());
    EXPECT_NE(sl.make<WaterCardCubit>().get(), sl.make<WaterCardCubit>().get());
    EXPECT_EQ(&sl.get<DelightPicker>(), &sl.get<DelightPicker>());
    // A new picker waits two minutes before its first moment.
    EXPECT_EQ(sl.get<DelightPicker>().roll(), std::nullopt);
}

} // namespace
} // namespace kibu
