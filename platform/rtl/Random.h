// Random(n) and Randomize() on one generator per process, shared by every thread under a lock.
// Until Randomize() or RandSeed() is called the sequence is the same in every run.
#pragma once

#include <cstdint>

// A whole number in 0..range-1; 0 when range <= 0.
int Random(int range);
// A real number in [0, 1).
double Random();
// Seeds the generator from the clock and the system's entropy source.
void Randomize();
// Seeds the generator with a fixed value, for reproducible runs.
void RandSeed(std::uint32_t seed);
