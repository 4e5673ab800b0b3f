#include "platform/graphics/text_shaping.h"

#include <hb.h>

#include <algorithm>
#include <iterator>
#include <cmath>
#include <memory>

#include "platform/graphics/bidi_text.h"

namespace {

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c < 0xDC00; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c < 0xE000; }

// Text keeps the advances its characters have on their own: no kerning and no
// optional ligatures. The ligatures a script requires (Arabic lam-alef) stay.
constexpr hb_feature_t kFeatures[] = {
    {HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
};

// A stretch of the line at one embedding level in one script (the units
// Start..End-1); characters common to all scripts join the stretch they stand in.
struct TScriptRun {
  uint32_t Start, End;
  uint8_t Level;
  hb_script_t Script;
};

std::vector<TScriptRun> ScriptRuns(const char16_t* text, uint32_t count, const std::vector<uint8_t>& levels) {
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  std::vector<TScriptRun> runs;
  for (uint32_t i = 0; i < count;) {
    const bool pair = IsHighSurrogate(text[i]) && i + 1 < count && IsLowSurrogate(text[i + 1]);
    const char32_t code = pair ? 0x10000 + ((char32_t(text[i]) - 0xD800) << 10) + (text[i + 1] - 0xDC00) : text[i];
    const hb_script_t script = hb_unicode_script(unicode, code);
    const bool common = script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
    if (runs.empty() || runs.back().Level != levels[i] ||
        (!common && runs.back().Script != HB_SCRIPT_INVALID && runs.back().Script != script))
      runs.push_back({i, i, levels[i], HB_SCRIPT_INVALID});
    if (!common && runs.back().Script == HB_SCRIPT_INVALID) runs.back().Script = script;
    i += pair ? 2 : 1;
    runs.back().End = i;
  }
  return runs;
}

// The run's glyphs in the run's display order. Advances are the font's whole
// pixels, changed by as much as the shaping moved them.
std::vector<TShapedGlyph> ShapeRun(const SizedFont& font, hb_buffer_t* buffer, const char16_t* text, uint32_t count,
                                   const TScriptRun& run) {
  hb_font_t* shapingFont = font.Face().ShapingFont();
  hb_buffer_clear_contents(buffer);
  hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text), int(count), run.Start, int(run.End - run.Start));
  hb_buffer_set_direction(buffer, run.Level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  if (run.Script != HB_SCRIPT_INVALID) hb_buffer_set_script(buffer, run.Script);
  hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(shapingFont, buffer, kFeatures, std::size(kFeatures));

  unsigned int length = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &length);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &length);
  // A cluster reaches to the next cluster of the run in the text.
  std::vector<uint32_t> clusterStarts;
  for (unsigned int i = 0; i < length; ++i) clusterStarts.push_back(infos[i].cluster);
  std::sort(clusterStarts.begin(), clusterStarts.end());
  const double scaleX = font.Scale() * font.XScale(), scaleY = font.Scale();
  std::vector<TShapedGlyph> glyphs;
  glyphs.reserve(length);
  for (unsigned int i = 0; i < length; ++i) {
    const uint32_t glyph = infos[i].codepoint, first = infos[i].cluster;
    const auto next = std::upper_bound(clusterStarts.begin(), clusterStarts.end(), first);
    const uint32_t end = next == clusterStarts.end() ? run.End : *next;
    int32_t advance = 0;
    if (positions[i].x_advance != 0) {
      const hb_position_t nominal = hb_font_get_glyph_h_advance(shapingFont, glyph);
      advance = font.Advance(glyph) + int32_t(std::lround((positions[i].x_advance - nominal) * scaleX));
    }
    glyphs.push_back(
        {glyph, advance, positions[i].x_offset * scaleX, -positions[i].y_offset * scaleY, first, end - first});
  }
  return glyphs;
}

// Each cluster's advance shared among the characters it shows, the first
// taking what does not divide evenly.
std::vector<int32_t> UnitAdvances(const char16_t* text, uint32_t count, const std::vector<TShapedGlyph>& glyphs) {
  std::vector<int32_t> totals(count, 0);
  std::vector<uint32_t> spans(count, 0);
  for (const TShapedGlyph& g : glyphs) {
    totals[g.FirstUnit] += g.Advance;
    spans[g.FirstUnit] = g.UnitCount;
  }
  std::vector<int32_t> advances(count, 0);
  for (uint32_t first = 0; first < count; ++first) {
    if (spans[first] == 0) continue;
    const uint32_t end = first + spans[first];
    int32_t characters = 0;
    for (uint32_t u = first; u < end; ++u) characters += StartsCharacter(text, u) ? 1 : 0;
    const int32_t share = totals[first] / characters;
    for (uint32_t u = first; u < end; ++u)
      if (StartsCharacter(text, u)) advances[u] = share;
    advances[first] += totals[first] - share * characters;
  }
  return advances;
}

}  // namespace

bool StartsCharacter(const char16_t* text, uint32_t index) {
  return !(index > 0 && IsLowSurrogate(text[index]) && IsHighSurrogate(text[index - 1]));
}

TShapedLine ShapeLine(const SizedFont& font, const char16_t* text, uint32_t count, TGlyphOrder order) {
  TShapedLine line;
  if (count == 0) return line;
  const TVisualText visual = VisualOrder(text, count, order == TGlyphOrder::RightToLeft);
  const std::vector<TScriptRun> runs = ScriptRuns(text, count, visual.Levels);
  std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
  std::vector<std::vector<TShapedGlyph>> shaped;
  shaped.reserve(runs.size());
  for (const TScriptRun& run : runs) {
    shaped.push_back(ShapeRun(font, buffer.get(), text, count, run));
    if (order == TGlyphOrder::Logical)
      std::stable_sort(shaped.back().begin(), shaped.back().end(),
                       [](const TShapedGlyph& a, const TShapedGlyph& b) { return a.FirstUnit < b.FirstUnit; });
  }
  // The runs in the order the line shows them: logically, or as their first
  // units come in the display order.
  std::vector<size_t> runOrder;
  if (order == TGlyphOrder::Logical) {
    for (size_t r = 0; r < runs.size(); ++r) runOrder.push_back(r);
  } else {
    std::vector<size_t> runOfUnit(count);
    for (size_t r = 0; r < runs.size(); ++r)
      std::fill(runOfUnit.begin() + runs[r].Start, runOfUnit.begin() + runs[r].End, r);
    std::vector<bool> placed(runs.size(), false);
    for (uint32_t unit : visual.Logical)
      if (!placed[runOfUnit[unit]]) {
        placed[runOfUnit[unit]] = true;
        runOrder.push_back(runOfUnit[unit]);
      }
  }
  for (size_t r : runOrder) line.Glyphs.insert(line.Glyphs.end(), shaped[r].begin(), shaped[r].end());
  line.UnitAdvances = UnitAdvances(text, count, line.Glyphs);
  return line;
}
