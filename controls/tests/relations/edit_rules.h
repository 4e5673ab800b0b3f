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

// A spin edit holds the value its spin type picks; the other values are views of it.
inline TAllowList SpinValueViews(const std::string& className) {
  TAllowList views;
  for (const char* value : {"Value", "FloatValue", "DateValue", "TimeValue"})
    views.push_back({className, value, "the value the spin type picks is the one held; the others are views of it"});
  return views;
}

inline const TAllowed kEditAutoSize = {
    "*", "AutoSize", "an edit fits its height to its font while it sizes itself; switched off, it keeps that height"};
inline const TAllowed kEditBorderHeight = {
    "*", "BorderStyle",
    "an edit fits its height to its font only with a single border; without one, it keeps that height"};
inline const TAllowed kEditHeight = {
    "*", "Height",
    "an edit that sizes itself fits its height to its font when its font changes; a height given afterwards stays"};

// A control's own font changed before it has a parent starts from its default
// font, changed after from the parent's font it took.
inline const char* const kFontBeforeParentRule =
    "a control's own font changed before it has a parent starts from its default font, changed after from the "
    "parent's font it took";
inline const TAllowed kFontBeforeParent = {"*", "Font", kFontBeforeParentRule};
inline const TAllowed kParentFontBeforeParent = {"*", "ParentFont", kFontBeforeParentRule};

}  // namespace relations
