/*
 * Keeps column and direction packed in one list integer, working on unsigned bits so that the top
 * bit can be set, cleared and flipped freely. Each reader masks out its own part, and each setter
 * rewrites one part while keeping the other. Loading a text rebuilds the entries through AddIndex.
 */
#include "grid/model/sort_index_list.h"

namespace {
constexpr uint32_t kDescending = 0x80000000u;
constexpr uint32_t kColumnMask = 0x7FFFFFFFu;

int32_t Entry(uint32_t bits) { return static_cast<int32_t>(bits); }
uint32_t Bits(int32_t entry) { return static_cast<uint32_t>(entry); }
}  // namespace

void TSortIndexList::AddIndex(int32_t ColumnIndex, bool Ascending) {
  uint32_t bits = Bits(ColumnIndex);
  // Column 5 is stored as 5 ascending and as 0x80000005 descending, a negative int32_t.
  // ColumnIndex must be 0 or more, since a negative one already carries bit 31.
  Add(Entry(Ascending ? bits : bits | kDescending));
}

int32_t TSortIndexList::FindIndex(int32_t ColumnIndex) const {
  for (int32_t i = 0; i < Count(); ++i)
    if (SortColumns(i) == ColumnIndex) return i;
  return -1;
}

void TSortIndexList::ToggleIndex(int32_t ColumnIndex) {
  int32_t i = FindIndex(ColumnIndex);
  // The exclusive or touches bit 31 alone: 0x80000005 becomes 5, and 5 becomes 0x80000005 again.
  if (i >= 0) SetItems(i, Entry(Bits(Items(i)) ^ kDescending));
}

int32_t TSortIndexList::SortColumns(int32_t Index) const { return Entry(Bits(Items(Index)) & kColumnMask); }

void TSortIndexList::SetSortColumns(int32_t Index, int32_t Value) {
  SetItems(Index, Entry((Bits(Items(Index)) & kDescending) | (Bits(Value) & kColumnMask)));
}

bool TSortIndexList::SortDirections(int32_t Index) const { return (Bits(Items(Index)) & kDescending) == 0; }

void TSortIndexList::SetSortDirections(int32_t Index, bool Value) {
  uint32_t bits = Bits(Items(Index));
  SetItems(Index, Entry(Value ? bits & ~kDescending : bits | kDescending));
}

String TSortIndexList::SaveToString() const {
  String text;
  for (int32_t i = 0; i < Count(); ++i) {
    if (i > 0) text += u';';
    text += SortDirections(i) ? u'u' : u'd';
    text += Utf8ToString(std::to_string(Bits(Items(i)) & 0xFFFFu));
  }
  return text;
}

void TSortIndexList::LoadFromString(const String& s) {
  Clear();
  size_t start = 0;
  // With <=, a text that is empty or ends in ";" gets one last pass with an empty piece, which is
  // skipped; start then lies past the size and the loop ends.
  while (start <= s.size()) {
    size_t end = s.find(u';', start);
    if (end == String::npos) end = s.size();
    String piece = s.substr(start, end - start);
    start = end + 1;
    if (piece.size() < 2) continue;
    int64_t column = 0;
    // Stops at the first character that is no digit, so "u12x" gives 12. Capping at every digit
    // keeps a long number from overflowing or reaching the direction bit.
    for (size_t i = 1; i < piece.size() && piece[i] >= u'0' && piece[i] <= u'9'; ++i)
      column = std::min<int64_t>(column * 10 + (piece[i] - u'0'), kColumnMask);
    // "U" means up as much as "u" does: only lower case is ever written, but
    // a text typed or kept elsewhere must not sort the other way round.
    AddIndex(static_cast<int32_t>(column), piece[0] == u'u' || piece[0] == u'U');
  }
}
