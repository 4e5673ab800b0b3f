#include "xlsAdapter/formulas/token_array.h"

#include <algorithm>

#include "xlsAdapter/formulas/formula_messages.h"
#include "xlsAdapter/formulas/formula_names.h"
#include "xlsAdapter/formulas/formula_tokens.h"
#include "xlsAdapter/xls_messages.h"

namespace {

struct TWalk {
  int32_t RowPos = 0, RowCount = 0, RowOffset = 0;
  int32_t ColPos = 0, ColCount = 0, ColOffset = 0;
  const TSheetInfo& SheetInfo;
  bool CopySheet = false;
  int32_t FormulaRow = -1, FormulaCol = -1;
  bool HonourRelative = true;
  // Decides everything and raises what the walk would raise, but writes nothing.
  bool CheckOnly = false;

  bool Shared() const { return FormulaRow >= 0; }
};

// One reference field (a row, or the column byte) of the token at Id.
class TRefField {
 public:
  TRefField(std::span<uint8_t> data, size_t idPosition, size_t position, bool isRow, bool writes = true)
      : FData(data), FId(idPosition), FPosition(position), FIsRow(isRow), FWrites(writes) {}

  int32_t Value() const { return FIsRow ? GetWord(FData, FPosition) : FData[FPosition]; }
  int32_t Limit() const { return FIsRow ? MaxFormulaRow : MaxFormulaCol; }
  void Store(int32_t value) {
    if (!FWrites) return;
    if (FIsRow)
      SetWord(FData, FPosition, static_cast<uint32_t>(value));
    else
      FData[FPosition] = static_cast<uint8_t>(value);
  }
  void Invalidate() {
    uint8_t id = FData[FId];
    InvalidateRefToken(id);
    if (FWrites) FData[FId] = id;
  }

  // Adds delta; a result outside the sheet invalidates the token. With the
  // deletion test a value inside the deleted block [pos, pos - delta) does too.
  void Shift(int32_t delta, bool deletionTest = false, int32_t pos = -1) {
    const int32_t value = Value();
    if (deletionTest && delta < 0 && pos >= 0 && pos <= value && value < pos - delta) {
      Invalidate();
      return;
    }
    const int32_t moved = value + delta;
    if (moved < 0 || moved > Limit())
      Invalidate();
    else
      Store(moved);
  }
  // Adds delta modulo the field's range.
  void Wrap(int32_t delta) { Store((Value() + delta) & Limit()); }

 private:
  std::span<uint8_t> FData;
  size_t FId;
  size_t FPosition;
  bool FIsRow;
  bool FWrites;
};

// The rows (or columns) first..last of an area when a block of rows (or
// columns) [pos, pos - count) is deleted; last = limit marks a whole
// column (or row) and does not move.
void ClampAreaOnDeletion(TRefField first, TRefField last, int32_t pos, int32_t count) {
  const int32_t firstValue = first.Value();
  const int32_t lastValue = last.Value();
  const bool whole = lastValue == last.Limit();
  if (firstValue >= pos) {
    if (pos - count > lastValue) {
      first.Invalidate();
      return;
    }
    first.Shift(std::max(pos - firstValue, count));
    if (!whole) last.Shift(count);
  } else if (!whole && lastValue >= pos) {
    last.Shift(std::max(pos - lastValue - 1, count));
  }
}

void InsertIntoArea(TRefField first, TRefField last, int32_t pos, int32_t count) {
  if (count < 0) {
    ClampAreaOnDeletion(first, last, pos, count);
    return;
  }
  if (first.Value() >= pos) first.Shift(count);
  if (last.Value() >= pos && last.Value() != last.Limit()) last.Shift(count);
}

// Offsets of a copy and the cell of a shared formula, by the column word's
// flags; keepRow and keepCol hold a part that spans the whole sheet.
void MoveByOffsets(const TWalk& walk, TRefField row, TRefField col, uint16_t columnWord, bool keepRow = false,
                   bool keepCol = false) {
  const bool moveRow = !keepRow && (!walk.HonourRelative || (columnWord & rowRelative));
  const bool moveCol = !keepCol && (!walk.HonourRelative || (columnWord & colRelative));
  if (moveRow) row.Shift(walk.RowOffset);
  if (moveCol) col.Shift(walk.ColOffset);
  if (walk.Shared()) {
    if (moveRow) row.Wrap(walk.FormulaRow);
    if (moveCol) col.Wrap(walk.FormulaCol);
  }
}

void ArrangeCell(std::span<uint8_t> data, size_t id, size_t p, const TWalk& walk, bool onInsSheet) {
  const uint16_t word = GetWord(data, p + 2);
  TRefField row(data, id, p, true, !walk.CheckOnly);
  TRefField col(data, id, p + 2, false, !walk.CheckOnly);
  if (onInsSheet) {
    if (row.Value() >= walk.RowPos) row.Shift(walk.RowCount, true, walk.RowPos);
    if (col.Value() >= walk.ColPos) col.Shift(walk.ColCount, true, walk.ColPos);
  }
  MoveByOffsets(walk, row, col, word);
}

void ArrangeArea(std::span<uint8_t> data, size_t id, size_t p, const TWalk& walk, bool onInsSheet) {
  const uint16_t firstWord = GetWord(data, p + 4);
  const uint16_t lastWord = GetWord(data, p + 6);
  const bool writes = !walk.CheckOnly;
  TRefField r1(data, id, p, true, writes), r2(data, id, p + 2, true, writes);
  TRefField c1(data, id, p + 4, false, writes), c2(data, id, p + 6, false, writes);
  // A whole column (or row) stays whole: moving its first row by an insertion
  // at the top, or both ends by a copy's offset, would cut off the rows above
  // or push its end off the sheet (#REF!). Deletions clamp it as any area. Shared formulas hold offsets, not
  // positions, and are left to the general rule.
  const bool wholeRows = !walk.Shared() && r1.Value() == 0 && r2.Value() == MaxFormulaRow;
  const bool wholeCols = !walk.Shared() && c1.Value() == 0 && c2.Value() == MaxFormulaCol;
  if (onInsSheet) {
    if (!wholeRows || walk.RowCount < 0) InsertIntoArea(r1, r2, walk.RowPos, walk.RowCount);
    if (!wholeCols || walk.ColCount < 0) InsertIntoArea(c1, c2, walk.ColPos, walk.ColCount);
  }
  MoveByOffsets(walk, r1, c1, firstWord, wholeRows, wholeCols);
  MoveByOffsets(walk, r2, c2, lastWord, wholeRows, wholeCols);
}

void RetargetName(std::span<uint8_t> data, size_t p, const TWalk& walk) {
  const TFormulaNameList* names = walk.SheetInfo.Names;
  if (!names || !walk.CopySheet || walk.CheckOnly) return;
  const int32_t index = GetWord(data, p) - 1;
  if (index < 0 || index >= names->NameCount()) return;
  const int32_t owner = names->NameSheet(index);
  if (owner != walk.SheetInfo.FormulaSheet && owner != -1) return;
  const String text = names->NameText(index);
  for (int32_t i = 0; i < names->NameCount(); ++i)
    if (names->NameSheet(i) == walk.SheetInfo.InsSheet && names->NameText(i) == text) {
      SetWord(data, p, static_cast<uint32_t>(i + 1));
      return;
    }
}

// Returns the bytes of the reference token at p.
size_t ArrangeReference(std::span<uint8_t> data, size_t p, const TWalk& walk) {
  uint8_t base = BaseTokenId(data[p]);
  if (walk.Shared() && (base == tkRefN || base == tkAreaN)) {
    data[p] -= 8;
    base -= 8;
  }
  const TSheetInfo& info = walk.SheetInfo;
  int32_t sheet = info.FormulaSheet;
  size_t q = p + 1;
  if (base >= tkRef3d && base <= tkAreaErr3d) {
    const uint16_t externSheet = GetWord(data, q);
    if (info.GetSheet) sheet = info.GetSheet(externSheet);
    if (walk.CopySheet && !walk.CheckOnly && sheet == info.FormulaSheet && info.SetSheet)
      SetWord(data, q, static_cast<uint32_t>(info.SetSheet(static_cast<uint16_t>(info.InsSheet))));
    q += 2;
  }
  const bool onInsSheet = info.InsSheet == sheet;
  switch (base) {
    case tkArray: GetWord(data, q + 5); return 8;
    case tkName:
    case tkNameX:
      GetWord(data, q + 2);
      RetargetName(data, q, walk);
      return q + 4 - p;
    case tkRef:
    case tkRefErr:
    case tkRef3d:
    case tkRefErr3d: ArrangeCell(data, p, q, walk, onInsSheet); return q + 4 - p;
    case tkRefN: GetWord(data, q + 2); return 5;
    case tkAreaN: GetWord(data, q + 6); return 9;
    default: ArrangeArea(data, p, q, walk, onInsSheet); return q + 8 - p;
  }
}

size_t ArrangeMaster(std::span<uint8_t> data, size_t p, const TWalk& walk) {
  const uint8_t id = data[p];
  GetWord(data, p + 3);
  const TSheetInfo& info = walk.SheetInfo;
  if (info.FormulaSheet != info.InsSheet || walk.FormulaRow > 0 || walk.FormulaCol > 0 || walk.CopySheet) return 5;
  // A master reference has no invalid form: check on a copy of the token.
  uint8_t scratch[5] = {tkRef, data[p + 1], data[p + 2], data[p + 3], 0};
  TRefField row(scratch, 0, 1, true);
  TRefField col(scratch, 0, 3, false);
  if (GetWord(data, p + 3) > MaxFormulaCol) throw ETokenException(id);
  if (row.Value() >= walk.RowPos) row.Shift(walk.RowCount, true, walk.RowPos);
  row.Shift(walk.RowOffset);
  if (col.Value() >= walk.ColPos) col.Shift(walk.ColCount, true, walk.ColPos);
  col.Shift(walk.ColOffset);
  if (scratch[0] != tkRef) throw ETokenException(id);
  if (!walk.CheckOnly) std::copy_n(scratch + 1, 4, data.begin() + p + 1);
  return 5;
}

void Walk(std::span<uint8_t> data, size_t first, size_t end, const TWalk& walk) {
  for (size_t p = first; p < end;) {
    if (p >= data.size()) throw Exception(XlsMessages::ErrReadingRecord);
    const uint8_t id = data[p];
    if (id >= tkAdd && id <= tkMissArg) {
      p += 1;
      continue;
    }
    switch (id) {
      case tkStr: p += 1 + static_cast<size_t>(GetStrLen(false, data, p + 1, false, 0)); break;
      case tkErr:
      case tkBool: GetWord(data, p); p += 2; break;
      case tkInt:
      case 0x21:
      case 0x41:
      case 0x61:
      case tkMemFunc: GetWord(data, p + 1); p += 3; break;
      case 0x22:
      case 0x42:
      case 0x62: GetWord(data, p + 2); p += 4; break;
      case tkNum: GetWord(data, p + 7); p += 9; break;
      case tkAttr: {
        const uint8_t options = static_cast<uint8_t>(GetWord(data, p + 1));
        const uint16_t count = GetWord(data, p + 2);
        p += 4;
        if (options & attrChoose) p += 2 * (size_t{count} + 1);
        break;
      }
      case tkArrayMaster:
      case tkTableMaster: p += ArrangeMaster(data, p, walk); break;
      default: {
        const uint8_t base = id < 0x80 ? BaseTokenId(id) : 0;
        const bool reference = base == tkArray || base == tkName || base == tkRef || base == tkArea ||
                               (base >= tkRefErr && base <= tkAreaN) || (base >= tkNameX && base <= tkAreaErr3d);
        if (!reference) throw ETokenException(id);
        p += ArrangeReference(data, p, walk);
      }
    }
  }
}

}  // namespace

ETokenException::ETokenException(int32_t aToken, int32_t, int32_t)
    : EExcelException(FormulaMessages::ErrTokenNotSupported, {aToken}), Token(aToken) {}

void InvalidateRefToken(uint8_t& id) {
  switch (BaseTokenId(id)) {
    case tkRef:
    case tkArea:
      if (id < 0x80) {
        id += 6;
        return;
      }
      break;
    case tkRef3d:
    case tkArea3d:
      if (id < 0x80) {
        id += 2;
        return;
      }
      break;
    case tkRefErr:
    case tkAreaErr:
    case tkRefErr3d:
    case tkAreaErr3d:
      if (id < 0x80) return;
      break;
    default: break;
  }
  throw ETokenException(id);
}

void ArrangeTokensInsert(std::span<uint8_t> data, size_t first, size_t end, int32_t RowPos, int32_t RowCount,
                         int32_t RowOffset, int32_t ColPos, int32_t ColCount, int32_t ColOffset,
                         const TSheetInfo& SheetInfo, bool HonourRelative) {
  const TWalk walk{RowPos, RowCount, RowOffset, ColPos, ColCount, ColOffset, SheetInfo, false, -1, -1, HonourRelative};
  Walk(data, first, end, walk);
}

void CheckTokensInsert(std::span<const uint8_t> data, size_t first, size_t end, int32_t RowPos, int32_t RowCount,
                       int32_t ColPos, int32_t ColCount, const TSheetInfo& SheetInfo, bool HonourRelative) {
  const TWalk walk{RowPos, RowCount, 0, ColPos, ColCount, 0, SheetInfo, false, -1, -1, HonourRelative, true};
  // A walk that only checks writes nothing: the bytes are only read.
  Walk(std::span<uint8_t>(const_cast<uint8_t*>(data.data()), data.size()), first, end, walk);
}

void ArrangeTokensCopySheet(std::span<uint8_t> data, size_t first, size_t end, const TSheetInfo& SheetInfo) {
  const TWalk walk{0, 0, 0, 0, 0, 0, SheetInfo, true, -1, -1, true};
  Walk(data, first, end, walk);
}

void CheckTokensCopySheet(std::span<const uint8_t> data, size_t first, size_t end, const TSheetInfo& SheetInfo) {
  const TWalk walk{0, 0, 0, 0, 0, 0, SheetInfo, true, -1, -1, true, true};
  // A walk that only checks writes nothing: the bytes are only read.
  Walk(std::span<uint8_t>(const_cast<uint8_t*>(data.data()), data.size()), first, end, walk);
}

void ArrangeTokensShared(std::span<uint8_t> data, size_t first, size_t end, int32_t FormulaRow, int32_t FormulaCol) {
  TSheetInfo info;
  info.InsSheet = 0;
  info.FormulaSheet = 0;
  const TWalk walk{0, 0, 0, 0, 0, 0, info, false, FormulaRow, FormulaCol, true};
  Walk(data, first, end, walk);
}
