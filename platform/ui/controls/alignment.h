#pragma once
// How controls place their text: horizontally (`TAlignment`; a check box's or
// radio button's caption side is a `TLeftRight`) and vertically (`TTextLayout`).
// One byte, so that per-cell records of the grid keep it small.
#include <cstdint>

enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
using TLeftRight = TAlignment;
enum TTextLayout { tlTop, tlCenter, tlBottom };
