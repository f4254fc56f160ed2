#include "di/view_models.h"

#include "di/service_locator.h"

namespace kibu {

// One line per view-model or picker, in the order of the registration table.
void registerViewModels([[maybe_unused]] ServiceLocator& sl) {}

} // namespace kibu
