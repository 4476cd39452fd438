/*
 * Draws numbers from a single std::mt19937 that is built with a fixed seed on first use. Drawing
 * and reseeding both hold the generator's mutex, because each changes the engine's state.
 */
#include "platform/rtl/Random.h"

#include <chrono>
#include <mutex>
#include <random>

namespace {

struct TGenerator {
  std::mutex lock;
  std::mt19937 engine{20261222u};
};

TGenerator& Generator() {
  static TGenerator generator;
  return generator;
}

}  // namespace

int Random(int range) {
  if (range <= 0) return 0;
  TGenerator& g = Generator();
  std::lock_guard<std::mutex> hold(g.lock);
  return std::uniform_int_distribution<int>(0, range - 1)(g.engine);
}

double Random() {
  TGenerator& g = Generator();
  std::lock_guard<std::mutex> hold(g.lock);
  // 53 random bits scaled into [0, 1): never 1.0, whatever the distribution's rounding.
  std::uint64_t bits = (static_cast<std::uint64_t>(g.engine()) << 32 | g.engine()) >> 11;
  // bits is at most 2^53 - 1, which a double holds exactly, so the largest result is 1 - 2^-53.
  return static_cast<double>(bits) * 0x1.0p-53;
}

void Randomize() {
  std::random_device entropy;
  auto now = static_cast<std::uint32_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  std::seed_seq seeds{entropy(), entropy(), now};
  TGenerator& g = Generator();
  std::lock_guard<std::mutex> hold(g.lock);
  g.engine.seed(seeds);
}

void RandSeed(std::uint32_t seed) {
  TGenerator& g = Generator();
  std::lock_guard<std::mutex> hold(g.lock);
  g.engine.seed(seed);
}
