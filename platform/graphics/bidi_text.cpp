/*
 * Converts UTF-16 to code points for FriBidi, lets it reorder them, and converts the result back
 * while mapping positions and levels to UTF-16 units. Surrogate pairs stay whole throughout.
 */
#include "platform/graphics/bidi_text.h"

#include <fribidi.h>

namespace {

bool HighSurrogate(char16_t c) { return c >= 0xD800 && c < 0xDC00; }
bool LowSurrogate(char16_t c) { return c >= 0xDC00 && c < 0xE000; }

// U+1F600 leaves 0xF600 after the subtraction, giving 0xD83D and 0xDE00.
void AppendUnits(String& out, char32_t code) {
  if (code < 0x10000) {
    out += char16_t(code);
    return;
  }
  code -= 0x10000;
  out += char16_t(0xD800 + (code >> 10));
  out += char16_t(0xDC00 + (code & 0x3FF));
}

}  // namespace

TVisualText VisualOrder(const char16_t* text, uint32_t count, bool rightToLeft) {
  // Code points, each remembering its first UTF-16 unit.
  std::vector<FriBidiChar> codes;
  // Links FriBidi's code point indexes to source units.
  std::vector<uint32_t> firstUnit;
  codes.reserve(count);
  firstUnit.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    firstUnit.push_back(i);
    if (HighSurrogate(text[i]) && i + 1 < count && LowSurrogate(text[i + 1])) {
      codes.push_back(0x10000 + ((FriBidiChar(text[i]) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else {
      // An unpaired surrogate passes through as a code of its own.
      codes.push_back(text[i]);
    }
  }
  TVisualText out;
  if (codes.empty()) return out;
  std::vector<FriBidiChar> visual(codes.size());
  std::vector<FriBidiStrIndex> visualToLogical(codes.size());
  std::vector<FriBidiLevel> levels(codes.size());
  FriBidiParType base = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  // A null argument skips the logical-to-visual map, which is not needed.
  if (!fribidi_log2vis(codes.data(), FriBidiStrIndex(codes.size()), &base, visual.data(), nullptr,
                       visualToLogical.data(), levels.data())) {
    // The algorithm failed (out of memory): the text stays in its own order.
    out.Text.assign(text, count);
    for (uint32_t i = 0; i < count; ++i) out.Logical.push_back(i);
    out.Levels.assign(count, rightToLeft ? 1 : 0);
    return out;
  }
  out.Levels.resize(count);
  for (size_t c = 0; c < codes.size(); ++c) {
    // A code point ends where the next begins, so both units of a pair get its level.
    const uint32_t end = c + 1 < codes.size() ? firstUnit[c + 1] : count;
    for (uint32_t unit = firstUnit[c]; unit < end; ++unit) out.Levels[unit] = uint8_t(levels[c]);
  }
  out.Text.reserve(count);
  out.Logical.reserve(count);
  for (size_t v = 0; v < visual.size(); ++v) {
    const size_t before = out.Text.size();
    AppendUnits(out.Text, visual[v]);
    const uint32_t source = firstUnit[size_t(visualToLogical[v])];
    // Within a pair the units keep their order even in right-to-left text: a pair from source unit
    // 4 adds 4, then 5.
    for (size_t unit = before; unit < out.Text.size(); ++unit) out.Logical.push_back(source + uint32_t(unit - before));
  }
  return out;
}
