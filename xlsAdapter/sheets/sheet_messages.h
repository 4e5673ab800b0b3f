#pragma once
// Message texts of the cell store and the sheets.

namespace SheetMessages {
inline constexpr char16_t ErrInvalidRow[] = u"Invalid Row (%d)";
inline constexpr char16_t ErrInvalidColumn[] = u"Invalid Column (%d)";
inline constexpr char16_t ErrShrFmlaNotFound[] = u"Can't find Shared Formula";
}  // namespace SheetMessages
