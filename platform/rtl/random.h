#pragma once
// The program's one random generator: a 32-bit linear congruential generator,
// seed := seed * 134775813 + 1 (mod 2^32).
#include <cstdint>

extern uint32_t RandSeed;

// A draw in [0, 1): the new seed * 2^-32.
double Random();
// A draw in [0, range): the high 32 bits of range * the new seed. A range <= 0
// gives 0 and still takes a draw, so the sequence stays the same (the class
// library's unsigned product would give meaningless values for negative ranges).
int32_t Random(int32_t range);
// Seeds from a high-resolution counter so that two runs differ.
void Randomize();
