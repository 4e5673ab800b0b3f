#pragma once
// Fitting cell texts into columns of fixed width for the fixed-width and
// column-aligned text files.
#include <cstdint>
#include <vector>

#include "platform/rtl/strings.h"
#include "platform/ui/controls/alignment.h"

// The lines of a cell text, split at each CR (an LF right after it goes with
// the break); a text without a CR is one line.
std::vector<String> CellTextLines(const String& text);

// Characters of the longest line of a cell text (of its first line only
// unless allLines).
int32_t LongestLineLength(const String& text, bool allLines);

// The text cut to width characters or filled with blanks up to it.
String FitToWidth(const String& text, int32_t width);

// The text aligned in a column of width characters: right-aligned texts get
// blanks in front until they reach the width, centred ones a blank on both
// sides until they reach or pass it, left-aligned ones stay; then blanks up
// to width + 1 characters (a longer text gets none).
String AlignInColumn(const String& text, int32_t width, TAlignment alignment);
