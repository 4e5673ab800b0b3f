#pragma once
// The value a cell graphic shows (a progress, a rating, a balance, an image
// of the list), read from the cell's text as the typed cell values read it.
// A text that reads as no number, typed or from a file, has no value: the
// graphic then has nothing to show, and painting goes on.
#include <cstdint>
#include <optional>

class TRevUvarorEvur;

// The cell's integer value (`Ints`); none when its text is no integer.
std::optional<int32_t> GraphicCellInt(TRevUvarorEvur& Grid, int32_t ACol, int32_t ARow);
// The cell's floating-point value (`Floats`); none when its text is no number.
std::optional<double> GraphicCellFloat(TRevUvarorEvur& Grid, int32_t ACol, int32_t ARow);
