#pragma once
// The measured column widths of a grid's last print run, kept for the next
// run. Measuring reads every cell of the print range, which for a large
// grid costs far more than drawing one page; a preview shown page after page
// measures the same cells again and again. The widths are kept with a key
// of everything they were measured from — the run's settings, fonts, column
// order, mapping and a fingerprint of every measured cell's text — and given
// back only for an equal key. The memory lives as a component of the grid
// and goes with it.
#include <cstdint>
#include <vector>

#include "platform/rtl/component.h"
#include "platform/rtl/strings.h"

class TRevUvarorEvur;
class TFont;

// What measured widths depend on, collected number by number.
class TPrintWidthKey {
 public:
  void Add(int64_t Number) { FNumbers.push_back(Number); }
  void Add(const TFont& Font);
  // Adds a text to the fingerprint of the measured cells.
  void AddCellText(std::u16string_view Text);
  bool operator==(const TPrintWidthKey& Other) const = default;

 private:
  std::vector<int64_t> FNumbers;
  std::vector<String> FNames;
  uint64_t FCells = 0xcbf29ce484222325ull;  // FNV-1a offset basis
};

class TPrintWidthMemory : public TComponent {
 public:
  using TComponent::TComponent;
  // The grid's memory, made on first use.
  static TPrintWidthMemory& Of(TRevUvarorEvur& Grid);
  // The kept widths when they were measured under Key.
  const std::vector<int32_t>* Recall(const TPrintWidthKey& Key) const;
  void Keep(TPrintWidthKey Key, std::vector<int32_t> Widths);
  void Forget();
  bool Holds() const { return FHolds; }

 private:
  bool FHolds = false;
  TPrintWidthKey FKey;
  std::vector<int32_t> FWidths;
};
