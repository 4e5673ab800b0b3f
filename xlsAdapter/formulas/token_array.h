#pragma once
// Edits the references inside a BIFF8 token array in place when rows or
// columns are inserted or deleted, cells or sheets are copied, or a shared
// formula is expanded into a cell. The array never changes length.
#include <cstdint>
#include <span>

#include "xlsAdapter/records/record_bytes.h"

// A token the walk cannot handle; its owner turns it into its own message.
class ETokenException : public EExcelException {
 public:
  explicit ETokenException(int32_t aToken, int32_t = 0, int32_t = 0);
  int32_t Token;
};

// Positions and counts of inserted (count > 0) or deleted (count < 0) rows and
// columns on SheetInfo.InsSheet, and offsets of a copy. With HonourRelative
// the offsets move only the relative parts of a reference.
void ArrangeTokensInsert(std::span<uint8_t> data, size_t first, size_t end, int32_t RowPos, int32_t RowCount,
                         int32_t RowOffset, int32_t ColPos, int32_t ColCount, int32_t ColOffset,
                         const TSheetInfo& SheetInfo, bool HonourRelative);
// Raises the ETokenException that ArrangeTokensInsert with these arguments
// (and no offsets) would raise, and changes nothing: so that a change of rows
// or columns can be refused before anything has moved.
void CheckTokensInsert(std::span<const uint8_t> data, size_t first, size_t end, int32_t RowPos, int32_t RowCount,
                       int32_t ColPos, int32_t ColCount, const TSheetInfo& SheetInfo, bool HonourRelative);
// A sheet was copied from FormulaSheet to InsSheet: its 3-D references and
// local names point at the copy.
void ArrangeTokensCopySheet(std::span<uint8_t> data, size_t first, size_t end, const TSheetInfo& SheetInfo);
// Raises what ArrangeTokensCopySheet would raise, and changes nothing (the
// references are not asked for new entries).
void CheckTokensCopySheet(std::span<const uint8_t> data, size_t first, size_t end, const TSheetInfo& SheetInfo);
// Relative-offset tokens become references seen from the formula's cell.
void ArrangeTokensShared(std::span<uint8_t> data, size_t first, size_t end, int32_t FormulaRow, int32_t FormulaCol);

// Cell and area references become their invalid forms; invalid ones stay;
// any other id raises ETokenException.
void InvalidateRefToken(uint8_t& id);
