#pragma once
// Cell texts as the exchange formats and balloons need them.
#include <cstdint>

#include "platform/rtl/strings.h"

class TRevUvarorEvur;

// The plain text of rich text held in a cell (its characters are the bytes).
String RichTextToPlain(const String& text);

// The storage column of a display column: the last column that the grid's
// display mapping puts there (hidden columns before it share its index).
int32_t StorageColumn(TRevUvarorEvur& grid, int32_t displayCol);
