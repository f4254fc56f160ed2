#pragma once

namespace kibu {

class ServiceLocator;

// The screens' view-models (factories: a fresh one per screen) and the pickers (lazy
// singletons). They live in src/presentation/features/<screen>/model/ and use Qt Core only.
void registerViewModels(ServiceLocator& sl);

} // namespace kibu
