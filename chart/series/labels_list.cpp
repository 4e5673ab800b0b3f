/*
 * Keeps the labels in a vector that grows no further than the last slot needed. Reading past the
 * end gives an empty text, and writers call FillUpTo first so that the slot they address exists.
 * Insertions, removals and exchanges have to mirror the same change to the points, or labels end
 * up at the wrong ones. Of these methods SetLabel alone asks the series to repaint.
 */
#include "chart/series/labels_list.h"

#include <algorithm>

#include "chart/series/chart_series.h"

namespace {
char16_t FoldAsciiLetter(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; }

bool SameFolded(const String& a, const String& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) {
           return FoldAsciiLetter(x) == FoldAsciiLetter(y);
         });
}
}  // namespace

String TLabelsList::GetLabel(int32_t ValueIndex) const {
  if (ValueIndex < 0 || ValueIndex >= Count()) return String();
  return FItems[static_cast<size_t>(ValueIndex)];
}

void TLabelsList::FillUpTo(int32_t Index) {
  if (Index > Count()) FItems.resize(static_cast<size_t>(Index));
}

void TLabelsList::SetLabel(int32_t ValueIndex, const String& ALabel) {
  if (!ALabel.empty()) {
    FillUpTo(ValueIndex + 1);
    FItems[static_cast<size_t>(ValueIndex)] = ALabel;
  } else if (ValueIndex < Count()) {
    FItems[static_cast<size_t>(ValueIndex)].clear();
  }
  if (Series) Series->Repaint();
}

void TLabelsList::InsertAt(int32_t Index, const String& Text) {
  // Once there are labels, an empty text still takes a slot; otherwise the later labels would no
  // longer match their points.
  if (Text.empty() && FItems.empty()) return;
  FillUpTo(Index);
  FItems.insert(FItems.begin() + Index, Text);
}

void TLabelsList::RemoveAt(int32_t Index) { FItems.erase(FItems.begin() + Index); }

void TLabelsList::RemoveRange(int32_t Start, int32_t Quantity) {
  if (Start >= Count()) return;
  const int32_t last = std::min(Count(), Start + Quantity);
  FItems.erase(FItems.begin() + Start, FItems.begin() + last);
}

void TLabelsList::Exchange(int32_t Index1, int32_t Index2) {
  if (std::max(Index1, Index2) >= Count()) {
    // Exchanging two unlabelled points must not lengthen the list.
    if (GetLabel(Index1).empty() && GetLabel(Index2).empty()) return;
    FillUpTo(std::max(Index1, Index2) + 1);
  }
  std::swap(FItems[static_cast<size_t>(Index1)], FItems[static_cast<size_t>(Index2)]);
}

int32_t TLabelsList::IndexOfLabel(const String& ALabel, bool CaseSensitive) const {
  for (int32_t i = 0; i < Count(); ++i) {
    const String& text = FItems[static_cast<size_t>(i)];
    if (CaseSensitive ? text == ALabel : SameFolded(text, ALabel)) return i;
  }
  return -1;
}

void TLabelsList::Assign(const TLabelsList& Source) {
  Clear();
  // Leading empty texts are skipped while the list is empty and come back with the first label: of
  // two empty texts and "A", the third call fills slots 0 and 1 and puts "A" in slot 2.
  for (int32_t i = 0; i < Source.Count(); ++i) InsertAt(i, Source.GetLabel(i));
}
