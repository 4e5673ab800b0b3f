#pragma once
// Where a relation does not hold by the rules of the edits and spin edits,
// which the grid's editors are built on as well.
#include <initializer_list>
#include <string>

#include "platform/tests/relations/relations.h"

namespace relations {

// The list followed by more entries.
inline TAllowList Joined(TAllowList list, std::initializer_list<TAllowed> more) {
  list.insert(list.end(), more);
  return list;
}
inline TAllowList Joined(TAllowList list, const TAllowList& more) {
  list.insert(list.end(), more.begin(), more.end());
  return list;
}
// The list less the entries of one class and path.
inline TAllowList Without(TAllowList list, const std::string& className, const std::string& path) {
  std::erase_if(list, [&](const TAllowed& entry) { return entry.ClassName == className && entry.Path == path; });
  return list;
}

// A spin edit holds the value its spin type picks; the other values are views of it.
inline TAllowList SpinValueViews(const std::string& className) {
  TAllowList views;
  for (const char* value : {"Value", "FloatValue", "DateValue", "TimeValue"})
    views.push_back({className, value, "the value the spin type picks is the one held; the others are views of it"});
  return views;
}

// A spin edit's integer range is a plain stored value through its setters,
// while loading ends by showing the value clamped with the range loaded.
inline TAllowList SpinRangeOnLoading(const std::string& className) {
  TAllowList ranges;
  for (const char* range : {"MinValue", "MaxValue"})
    ranges.push_back({className, range,
                      "a spin edit's range is a plain stored value through its setter; loading ends by showing the "
                      "value clamped with the range loaded"});
  return ranges;
}

// An edit that sizes itself fits its height again when its font's height
// changes, as it does when it joins a parent whose font is of another height.
inline const TAllowed kEditAutoSize = {
    "*", "AutoSize",
    "an edit fits its height to a font of another height while it sizes itself; switched off, it keeps its height"};
inline const TAllowed kEditBorderHeight = {
    "*", "BorderStyle",
    "an edit fits its height to a font of another height only with a single border; without one, it keeps its "
    "height"};
inline const TAllowed kEditHeight = {"*", "Height",
                                     "an edit that sizes itself fits its height when its font's height changes; a "
                                     "height given afterwards stays"};

// An edit with an embedded button is raised to the smallest height its font
// needs at a size change only, not when its font changes: one that does not
// size itself keeps its height when its font grows, where a fresh one meets a
// size change as its window is made or its parent places it.
inline TAllowed MinimumHeightAtSizeChanges(const std::string& className) {
  return {className, "AutoSize",
          "an edit with a button is raised to the smallest height its font needs at a size change only: not sizing "
          "itself it keeps its height when its font grows, where a fresh one is raised as its window is made or its "
          "parent places it",
          0};
}

// A control's own font changed before it has a parent starts from its default
// font, changed after from the parent's font it took.
inline const char* const kFontBeforeParentRule =
    "a control's own font changed before it has a parent starts from its default font, changed after from the "
    "parent's font it took";
inline const TAllowed kFontBeforeParent = {"*", "Font", kFontBeforeParentRule};
inline const TAllowed kParentFontBeforeParent = {"*", "ParentFont", kFontBeforeParentRule};

}  // namespace relations
