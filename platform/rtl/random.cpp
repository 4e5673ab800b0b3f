/*
 * Both Random overloads step one shared seed, so the same seed and call order repeat the sequence.
 */
#include "platform/rtl/random.h"

#include <chrono>

uint32_t RandSeed = 0;

namespace {
uint32_t NextSeed() {
  RandSeed = RandSeed * 134775813u + 1u;
  return RandSeed;
}
}  // namespace

double Random() { return static_cast<double>(NextSeed()) * (1.0 / 4294967296.0); }

int32_t Random(int32_t range) {
  const uint32_t seed = NextSeed();
  if (range <= 0) return 0;
  // The 64-bit product keeps the high bits: range 6 with seed 2^31 gives 3.
  return static_cast<int32_t>((static_cast<uint64_t>(static_cast<uint32_t>(range)) * seed) >> 32);
}

void Randomize() {
  RandSeed = static_cast<uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
