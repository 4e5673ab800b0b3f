/*
 * Keeps the names sorted by length and then by code unit, the order its binary searches depend on,
 * so a new item goes in at the index a full-name search has just given. Those searches see case;
 * clashes that ignore case are found by IsTaken, which walks the whole list.
 */
#include "xlsAdapter/sheets/sheet_name_list.h"

#include <algorithm>

#include "platform/rtl/exceptions.h"
#include "xlsAdapter/engine_utilities.h"
#include "xlsAdapter/xls_messages.h"

namespace {

// Comparing length first keeps numbered names of one root in numeric order: "Sheet9" with 6 units
// comes before "Sheet10" with 7.
int CompareNames(const String& a, const String& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

String FullNameOf(const String& root, int32_t n) {
  return n == 0 ? root : root + Utf8ToString(std::to_string(n));
}

template <class Key>
bool Search(const std::vector<TWideContainer>& items, const String& S, int32_t& Index, Key key) {
  auto at = std::lower_bound(items.begin(), items.end(), S,
                             [&](const TWideContainer& item, const String& s) { return CompareNames(key(item), s) < 0; });
  Index = static_cast<int32_t>(at - items.begin());
  return at != items.end() && CompareNames(key(*at), S) == 0;
}

}  // namespace

String TWideContainer::FullName() const { return FullNameOf(S, n); }

bool TSheetNameList::FindFullString(const String& S, int32_t& Index) const {
  return Search(FItems, S, Index, [](const TWideContainer& item) { return item.FullName(); });
}

bool TSheetNameList::FindRootString(const String& S, int32_t& Index) const {
  return Search(FItems, S, Index, [](const TWideContainer& item) -> const String& { return item.S; });
}

void TSheetNameList::Add(const String& aName) {
  int32_t index;
  if (FindFullString(aName, index)) throw Exception(XlsMessages::ErrDupSheetName, {aName});
  FItems.insert(FItems.begin() + index, TWideContainer{aName, 0});
}

String TSheetNameList::AddUniqueName(const String& aName) {
  int32_t index;
  // The search finds the first item with this root, so the number is only a starting point. With
  // "Sheet" and "Sheet1" both made from "Sheet", it starts at 1 and the loop moves on to 2.
  int32_t number = FindRootString(aName, index) ? FItems[index].n + 1 : 0;
  // Also guards the root search, which walks roots in full-name order.
  while (IsTaken(FullNameOf(aName, number), -1)) ++number;
  // The earlier index belongs to the root, not to the numbered name, so the place is searched
  // again. The result can be ignored because the loop has ruled out a match.
  FindFullString(FullNameOf(aName, number), index);
  FItems.insert(FItems.begin() + index, TWideContainer{aName, number});
  return FullNameOf(aName, number);
}

void TSheetNameList::DeleteSheet(const String& SheetName) {
  int32_t index;
  if (!FindFullString(SheetName, index)) throw Exception(XlsMessages::ErrSheetNameNotInList, {SheetName});
  FItems.erase(FItems.begin() + index);
}

void TSheetNameList::Rename(const String& OldName, const String& NewName) {
  if (OldName == NewName) return;
  int32_t oldIndex;
  if (!FindFullString(OldName, oldIndex)) throw Exception(XlsMessages::ErrSheetNameNotInList, {OldName});
  // Tested before the erase, so a refused name leaves the list unchanged. Skipping oldIndex lets
  // "data" become "Data".
  if (IsTaken(NewName, oldIndex)) throw Exception(XlsMessages::ErrDupSheetName, {NewName});
  FItems.erase(FItems.begin() + oldIndex);
  Add(NewName);
}

// An ExceptIndex of -1 matches no position, so every item is compared.
bool TSheetNameList::IsTaken(const String& aName, int32_t ExceptIndex) const {
  const String upper = UpperCaseUnicode(aName);
  for (int32_t i = 0; i < Count(); ++i)
    if (i != ExceptIndex && UpperCaseUnicode(FItems[i].FullName()) == upper) return true;
  return false;
}

String TSheetNameList::MakeValidSheetName(const String& aName) {
  // A name holds at most 31 code units; a cut between the two halves of a
  // character outside the basic plane would leave half a character behind.
  size_t length = std::min<size_t>(aName.size(), 31);
  if (length == 31 && aName[30] >= 0xD800 && aName[30] <= 0xDBFF) --length;
  String name = aName.substr(0, length);
  // Each character is replaced one for one, so the length holds. Different names can become equal,
  // as "a/b" and "a?b" both give "a_b", so uniqueness has to be tested on the result.
  for (char16_t& c : name) {
    if (c == u'/' || c == u'\\' || c == u'?' || c == u'[' || c == u']' || c == u'*')
      c = u'_';
    else if (c == u':')
      c = u'.';
  }
  return name;
}
