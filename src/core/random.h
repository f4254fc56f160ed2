#pragma once

#include <cstdint>
#include <random>

namespace kibu {

// Random numbers for picks and odds; tests seed it to get a known sequence.
class Random {
public:
    // Seeded from the system's entropy.
    Random();
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    // 0 <= n < max; max must be positive.
    int nextInt(int max) { return std::uniform_int_distribution<int>(0, max - 1)(engine_); }
    // 0.0 <= x < 1.0
    double nextDouble() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    bool nextBool() { return nextInt(2) == 1; }

private:
    std::mt19937_64 engine_;
};

} // namespace kibu
