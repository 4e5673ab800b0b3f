#pragma once
// One BIFF8 unicode string in memory: character count (1 or 2 bytes in the
// record), option byte, optional rich-text runs and far-east block, and the
// characters in one width. Read across CONTINUE records, measured and written.
#include <cstdint>
#include <span>

#include "platform/rtl/object.h"
#include "platform/rtl/strings.h"
#include "xlsAdapter/records/base_records.h"

class TOle2File;

using TStrLenLength = uint8_t;  // 1 or 2
using TCharSize = uint8_t;      // 1 or 2

// Option byte bits.
inline constexpr uint8_t xso_Wide = 0x01;
inline constexpr uint8_t xso_FarEast = 0x04;
inline constexpr uint8_t xso_RichText = 0x08;

class TExcelString : public TObject {
 public:
  // Reads the string at aOffset of the record chain; aRecord and aOffset end
  // after it. A string that runs past the chain raises "Error reading record".
  TExcelString(TStrLenLength aStrLenLength, const TBaseRecord*& aRecord, size_t& aOffset);
  // A string for writing: 16-bit when ForceWide or a character is above
  // U+00FF, else 8-bit. Too long for its count width: "Invalid String record".
  TExcelString(TStrLenLength aStrLenLength, const String& s, bool ForceWide);

  TStrLenLength StrLenLength;
  uint16_t StrLen = 0;
  uint8_t OptionFlags = 0;
  String WideData;       // the characters when 16-bit
  AnsiString ShortData;  // the characters when 8-bit
  uint16_t NumberRichTextFormats = 0;
  TRecordData RichTextFormats;  // 4 bytes per run, as stored
  uint32_t FarEastDataSize = 0;
  TRecordData FarEastData;

  TCharSize GetCharSize() const { return (OptionFlags & xso_Wide) ? 2 : 1; }
  bool HasRichText() const { return OptionFlags & xso_RichText; }
  bool HasFarInfo() const { return OptionFlags & xso_FarEast; }
  int64_t TotalSize() const;
  String Value() const;
  // -1, 0 or 1: by count width, option byte, then the characters.
  int Compare(const TExcelString& other) const;

  // The stored layout; without IncludeLen the count is left out. A count
  // width other than 1 or 2 raises "StrLenLength should be 1 or 2".
  TRecordData Bytes(bool IncludeLen = true) const;
  void SaveToStream(TOle2File& DataStream, bool IncludeLen = true) const;
  void CopyToPtr(std::span<uint8_t> destination, size_t position, bool IncludeLen = true) const;
};

// Bytes from aOffset of the record to the end of its CONTINUE chain.
int64_t ChainBytesLeft(const TBaseRecord* aRecord, size_t aOffset);
