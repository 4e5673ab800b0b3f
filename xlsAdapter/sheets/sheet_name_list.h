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

  // "Sheet name already exists: %s" when an item has that full name. Names
  // read from a file are taken as they are, even when they differ from
  // another only in case.
  void Add(const String& aName);
  // Inserts a free name made from aName and returns it: the root itself
  // first, then the root followed by 1, 2, ... A name is free when no item
  // has it in any case.
  String AddUniqueName(const String& aName);
  void DeleteSheet(const String& SheetName);
  // "Sheet name already exists: %s" when another item has NewName in any
  // case; the item may change the case of its own name.
  void Rename(const String& OldName, const String& NewName);
  void Clear() { FItems.clear(); }

  // Binary searches by full name or by root, in the list's order: shorter
  // first, then code unit by code unit (case-sensitive). Index is the first
  // position not below S.
  bool FindFullString(const String& S, int32_t& Index) const;
  bool FindRootString(const String& S, int32_t& Index) const;

  // The first 31 characters (30 when the 31st would be half a character),
  // with / \ ? [ ] * made "_" and ":" made ".".
  static String MakeValidSheetName(const String& aName);

 private:
  // Whether an item other than the one at ExceptIndex has aName in any case:
  // formulas find sheets by name whatever the case, so names that differ only
  // in case could not be told apart.
  bool IsTaken(const String& aName, int32_t ExceptIndex) const;

  std::vector<TWideContainer> FItems;
};
