#pragma once
// The names of a workbook's sheets, kept unique and sorted so that a
// duplicate is refused, a free name can be made and a rename is safe.
// Each item is a root and a number; its full name is the root followed by
// the number's digits, or the root alone for number 0.
#include <cstdint>
#include <vector>

#include "platform/rtl/object.h"
#include "platform/rtl/strings.h"

struct TWideContainer {
  String S;
  int32_t n = 0;
  String FullName() const;
};

class TSheetNameList : public TObject {
 public:
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  const TWideContainer& Items(int32_t Index) const { return FItems.at(Index); }

  // "Sheet name already exists: %s" when an item has that full name.
  void Add(const String& aName);
  // Inserts a free name made from aName and returns it: the root itself
  // first, then the root followed by 1, 2, ...
  String AddUniqueName(const String& aName);
  void DeleteSheet(const String& SheetName);
  void Rename(const String& OldName, const String& NewName);
  void Clear() { FItems.clear(); }

  // Binary searches by full name or by root, in the list's order: shorter
  // first, then code unit by code unit (case-sensitive). Index is the first
  // position not below S.
  bool FindFullString(const String& S, int32_t& Index) const;
  bool FindRootString(const String& S, int32_t& Index) const;

  // The first 31 characters, with / \ ? [ ] * made "_" and ":" made ".".
  static String MakeValidSheetName(const String& aName);

 private:
  std::vector<TWideContainer> FItems;
};
