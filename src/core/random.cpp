/*
 * Seeds the engine with one number drawn from std::random_device.
 */
#include "core/random.h"

namespace kibu {

Random::Random() : engine_(std::random_device{}()) {}

} // namespace kibu
