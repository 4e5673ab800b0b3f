#pragma once
// Message texts of the cell store and the sheets.

namespace SheetMessages {
inline constexpr char16_t ErrInvalidRow[] = u"Invalid Row (%d)";
inline constexpr char16_t ErrInvalidColumn[] = u"Invalid Column (%d)";
inline constexpr char16_t ErrShrFmlaNotFound[] = u"Can't find Shared Formula";
inline constexpr char16_t ErrFormulaNotSupported[] = u"Formula at Row %d, column %d is not supported. Token Id: 0x%2x";
}  // namespace SheetMessages
