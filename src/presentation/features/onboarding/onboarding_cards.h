#pragma once

#include "presentation/features/onboarding/onboarding_page.h"

namespace kibu {

class OnboardingCubit;

// The card of a step (0 meet, 1 name, 2 rhythm, 3 extras, 4 all set). run starts an
// asynchronous operation whose failure the page reports.
using RunOnboarding = std::function<void(QCoro::Task<void> task)>;
OnboardingCard* makeOnboardingCard(int step, OnboardingCubit& cubit, const OnboardingInput& input,
                                   RunOnboarding run);

// The launch-at-login row's subtitle.
QString allowRowSubtitle(bool failed);

} // namespace kibu
