#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The game's one source of randomness, seeded once (--seed makes runs repeatable).
class Random {
 public:
  static void Seed(std::uint64_t seed) { engine().seed(seed); }
  // Uniform integer in [minInclusive, maxExclusive).
  static int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine());
  }
  static float Value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine()); }

 private:
  static std::mt19937_64& engine() {
    static std::mt19937_64 e{std::random_device{}()};
    return e;
  }
};

}  // namespace platform
