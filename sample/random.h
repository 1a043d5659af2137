#pragma once
// The generator's only source of chance: a Mersenne Twister with a fixed seed, whose sequence the
// C++ standard fixes exactly, mapped onto ranges by our own arithmetic (the standard library's
// distributions may differ between library versions, so the output would too).
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

namespace sample {

class Random {
 public:
  explicit Random(uint32_t seed) : engine_(seed) {}

  // A number in [0, n); n must be positive.
  uint32_t Below(uint32_t n) { return static_cast<uint32_t>((static_cast<uint64_t>(engine_()) * n) >> 32); }

  // A number in [low, high], both ends included.
  int32_t Between(int32_t low, int32_t high) {
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(high) - low + 1);
    return static_cast<int32_t>(low + static_cast<int64_t>(Below(span)));
  }

  // True in `percent` cases out of a hundred.
  bool Chance(uint32_t percent) { return Below(100) < percent; }

  template <typename T, size_t N>
  const T& Pick(const T (&pool)[N]) {
    return pool[Below(static_cast<uint32_t>(N))];
  }
  template <typename T>
  const T& Pick(std::span<const T> pool) {
    return pool[Below(static_cast<uint32_t>(pool.size()))];
  }
  template <typename T>
  const T& Pick(const std::vector<T>& pool) {
    return pool[Below(static_cast<uint32_t>(pool.size()))];
  }

 private:
  std::mt19937 engine_;
};

}  // namespace sample
