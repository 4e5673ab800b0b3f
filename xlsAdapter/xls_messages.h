#pragma once
// The engine's own message texts; "%" conversions are filled by `Format`.

namespace XlsMessages {
inline constexpr char16_t ErrTooManyEntries[] = u"Too many entries for this kind of record (%d out of a maximum of %d)";
inline constexpr char16_t ErrFileIsInvalid[] = u"The file \"%s\" is invalid";
inline constexpr char16_t ErrExcelInvalid[] = u"Error reading Excel records. File invalid";
inline constexpr char16_t ErrEofReached[] = u"End of stream reached with %d bytes left to read";
inline constexpr char16_t ErrInvalidOle2Stream[] = u"Invalid OLE Stream operation on stream: \"%s\"";
inline constexpr char16_t ErrCantReadProperties[] = u"ZeviDuv can't read the properties of this file.";
inline constexpr char16_t ErrFileIsPasswordProtected[] = u"File is password protected";
inline constexpr char16_t ErrReadingRecord[] = u"Error reading record";
inline constexpr char16_t ErrInvalidRecordId[] = u"Record with ID 0x%x is invalid";
inline constexpr char16_t ErrInvalidVersion[] = u"Template file is saved with an invalid Excel version";
inline constexpr char16_t ErrTwoContinues[] = u"Trying to add more than one CONTINUE record to the same record";

// Internal consistency failures, raised as EAssertionFailed.
inline constexpr char16_t AssertNewStreamIO[] = u"New Stream IO Error";
inline constexpr char16_t AssertMarginRecord[] = u"Error in Margin Record";
inline constexpr char16_t AssertSetupRecord[] = u"Error in Setup Record";
}  // namespace XlsMessages
