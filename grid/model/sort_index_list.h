#pragma once
// `TSortIndexList`: sort keys, one per entry: the column in the low 31 bits,
// bit 31 set for a descending sort. Its text form is "u" or "d" and the column
// per entry, joined by ";" (u2;d5).
#include "grid/model/int_list.h"

class TSortIndexList : public TIntList {
 public:
  TSortIndexList() : TIntList(0, 0) {}

  void AddIndex(int32_t ColumnIndex, bool Ascending);
  // Position of the first entry for the column; -1 when there is none.
  int32_t FindIndex(int32_t ColumnIndex) const;
  // Flips the direction of the first entry for the column, if any.
  void ToggleIndex(int32_t ColumnIndex);

  int32_t SortColumns(int32_t Index) const;
  void SetSortColumns(int32_t Index, int32_t Value);
  // True for ascending.
  bool SortDirections(int32_t Index) const;
  void SetSortDirections(int32_t Index, bool Value);

  // Only the low 16 bits of each column are written.
  String SaveToString() const;
  // Replaces the entries. Pieces shorter than two characters are skipped; a
  // piece is ascending when it starts with "u" or "U" and descending with
  // any other first character, and its column is the number that follows
  // (0 when there are no digits).
  void LoadFromString(const String& s);
};
