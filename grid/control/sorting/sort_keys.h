#pragma once
// `TSortKeys`: what a sort reads of the cells of its first column, read once
// per row and kept for the comparisons of that sort: the number kind of the
// text, the cell type, the number read from the text and the text itself.
// Rows do not move while the order is found, so a kept key stays the row's.
// The small keys lie together, apart from the texts, so that comparing
// numbers touches little memory.
#include <cstdint>
#include <vector>

#include "platform/rtl/strings.h"

class TSortKeys {
 public:
  struct TCellKey {
    double Value = 0;
    int16_t CellType = -1;   // -1: not looked up yet
    int8_t NumberKind = -1;  // -1: not detected yet
    // The number read for the preparation the keys hold: 0 not read yet,
    // 1 read (or an empty cell), 2 unreadable.
    uint8_t Numeric = 0;
    bool PreparedEmpty = false;
    bool TextRead = false;
  };

  TSortKeys(int32_t Column, int32_t RowCount) : FColumn(Column), FKeys(static_cast<size_t>(RowCount)) {}

  TCellKey* Find(int32_t ACol, int32_t ARow) {
    if (ACol != FColumn || ARow < 0 || ARow >= static_cast<int32_t>(FKeys.size())) return nullptr;
    return &FKeys[static_cast<size_t>(ARow)];
  }
  // The kept text of a row that Find answered for.
  String& Text(int32_t ARow) {
    if (FTexts.empty()) FTexts.resize(FKeys.size());
    return FTexts[static_cast<size_t>(ARow)];
  }
  // Numbers are kept for one preparation (prefix, suffix, amounts); the
  // first preparation asked for is the one kept.
  bool KeepsPreparation(const String& Prefix, const String& Suffix, bool Financial) {
    if (!FPrepared) {
      FPrepared = true;
      FPrefix = Prefix;
      FSuffix = Suffix;
      FFinancial = Financial;
    }
    return Prefix == FPrefix && Suffix == FSuffix && Financial == FFinancial;
  }

 private:
  int32_t FColumn;
  std::vector<TCellKey> FKeys;
  std::vector<String> FTexts;
  bool FPrepared = false;
  String FPrefix, FSuffix;
  bool FFinancial = false;
};

// One cell a comparison reads; its text is read on first use.
struct TSortCell {
  int32_t Col = 0;
  int32_t Row = 0;
  const String* Text = nullptr;
  String Scratch;
};
