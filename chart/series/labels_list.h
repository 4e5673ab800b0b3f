#pragma once
// `TLabelsList`: the optional label of each point of a series, one slot per
// point index. The list may be shorter than the series; a missing or empty
// slot is a point without a label. It stays empty until the first label.
#include <cstdint>
#include <vector>

#include "platform/rtl/strings.h"

class TChartSeries;

class TLabelsList {
 public:
  explicit TLabelsList(TChartSeries* ASeries) : Series(ASeries) {}

  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  bool Empty() const { return FItems.empty(); }
  // The slot's text; empty at or past the end.
  String GetLabel(int32_t ValueIndex) const;
  // Stores a text (filling empty slots up to the index) or empties an existing
  // slot; the series repaints.
  void SetLabel(int32_t ValueIndex, const String& ALabel);
  // Inserts a slot at Index (filling empty slots up to it); an empty text is
  // ignored while the list is empty.
  void InsertAt(int32_t Index, const String& Text);
  // Removes an existing slot.
  void RemoveAt(int32_t Index);
  // Removes the slots of a run, as far as the list reaches.
  void RemoveRange(int32_t Start, int32_t Quantity);
  // Exchanges two slots; a slot past the end counts as empty and the list
  // grows to hold the exchanged text.
  void Exchange(int32_t Index1, int32_t Index2);
  // The first index whose label equals ALabel; without CaseSensitive the
  // letters a-z compare as upper case. -1 when none.
  int32_t IndexOfLabel(const String& ALabel, bool CaseSensitive = true) const;
  void Assign(const TLabelsList& Source);
  void Clear() { FItems.clear(); }

  TChartSeries* Series;

 private:
  void FillUpTo(int32_t Index);
  std::vector<String> FItems;
};
