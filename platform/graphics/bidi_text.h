#pragma once
// The display order of a line of text by the Unicode bidirectional algorithm:
// runs of right-to-left script are shown reversed, with mirrored brackets,
// and the paragraph's base direction places the neutral characters between
// runs and at the ends.
#include <cstdint>
#include <vector>

#include "platform/rtl/strings.h"

struct TVisualText {
  String Text;                    // the characters in display order, brackets mirrored
  std::vector<uint32_t> Logical;  // for each unit of Text, the index of its unit in the source
  std::vector<uint8_t> Levels;    // for each unit of the source, its embedding level (odd: right to left)
};

TVisualText VisualOrder(const char16_t* text, uint32_t count, bool rightToLeft);
