/*
 * Looks themed parts up in the tables of the three part families and answers from the entry found.
 * A part that is not listed gives false or an empty result. Colours and drawing come from the
 * entry's own functions, which FindInState shields from states out of range.
 */
#include "platform/ui/themes/theme_parts.h"

#include "platform/rtl/string_utils.h"
#include "platform/ui/themes/theme_part_table.h"

namespace {

const TThemePart* Find(const String& themeClass, int32_t part) {
  // The class must be spelled exactly as in the table; ThemeClassOf finds that spelling for a name
  // in any case.
  for (auto family : {ButtonThemeParts(), RangeThemeParts(), WindowThemeParts()})
    for (const TThemePart& entry : family)
      if (entry.Part == part && themeClass == entry.ThemeClass) return &entry;
  return nullptr;
}

// State 0 stands for the part's first state.
const TThemePart* FindInState(const String& themeClass, int32_t part, int32_t& state) {
  const TThemePart* entry = Find(themeClass, part);
  // Written through the reference, so that the caller also passes 1 on: a colour function that
  // indexes with state - 1 would otherwise read before its table.
  if (state == 0) state = 1;
  return entry && state >= 1 && state <= entry->States ? entry : nullptr;
}

}  // namespace

String ThemeClassOf(const String& themeClass) {
  for (auto family : {ButtonThemeParts(), RangeThemeParts(), WindowThemeParts()})
    for (const TThemePart& entry : family)
      if (SameText(themeClass, entry.ThemeClass)) return entry.ThemeClass;
  return String();
}

bool ThemePartDefined(const String& themeClass, int32_t part, int32_t state) {
  const TThemePart* entry = Find(themeClass, part);
  // State 0 counts as defined, in line with FindInState.
  return entry && state >= 0 && state <= entry->States;
}

std::optional<TThemePartColors> ThemePartColors(const String& themeClass, int32_t part, int32_t state) {
  const TThemePart* entry = FindInState(themeClass, part, state);
  if (!entry) return std::nullopt;
  return entry->Colors(state);
}

std::optional<TSize> ThemePartNaturalSize(const String& themeClass, int32_t part) {
  const TThemePart* entry = Find(themeClass, part);
  if (!entry || entry->NaturalSize == TSize{}) return std::nullopt;
  return entry->NaturalSize;
}

bool ThemePartPartlyTransparent(const String& themeClass, int32_t part) {
  const TThemePart* entry = Find(themeClass, part);
  return entry && !entry->Opaque;
}

bool DrawThemePart(HDC dc, const String& themeClass, int32_t part, int32_t state, const TRect& rect) {
  const TThemePart* entry = FindInState(themeClass, part, state);
  if (!entry) return false;
  // An empty rectangle draws nothing but still answers true, since the result tells whether part
  // and state exist.
  if (!IsRectEmpty(rect)) entry->Draw(dc, rect, state, entry->Colors(state));
  return true;
}
