/*
 * Turns a stored string into fields and back. One constructor reads the parts from a record chain
 * in their stored order, the other builds a plain string from text. The wide bit in OptionFlags
 * decides which of the two character fields counts, and the other methods rely on it. SaveToStream
 * and CopyToPtr both take their output from Bytes, so the layout is defined there, and TotalSize
 * has to match it.
 */
#include "xlsAdapter/strings/excel_string.h"

#include <algorithm>

#include "platform/rtl/string_utils.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/xls_messages.h"

namespace {

// Low byte first. Bytes beyond the requested count stay zero, so a one-byte read of 5 gives 5;
// bytes must not exceed 4.
uint32_t ReadChainValue(const TBaseRecord*& record, size_t& offset, int bytes) {
  uint8_t raw[4] = {};
  ReadRecordMem(record, offset, bytes, raw);
  return raw[0] | (raw[1] << 8) | (static_cast<uint32_t>(raw[2]) << 16) | (static_cast<uint32_t>(raw[3]) << 24);
}

// A block of the chain, refused before anything is allocated when the chain
// holds fewer bytes.
TRecordData ReadChainBlock(const TBaseRecord*& record, size_t& offset, int64_t size) {
  if (size > ChainBytesLeft(record, offset)) throw Exception(XlsMessages::ErrReadingRecord);
  TRecordData block(static_cast<size_t>(size));
  ReadRecordMem(record, offset, size, block.data());
  return block;
}

// Low byte first: 0x0102 with size 2 adds 02, then 01. Bits above size bytes are dropped.
void Append(TRecordData& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

int64_t ChainBytesLeft(const TBaseRecord* aRecord, size_t aOffset) {
  // An offset at or past the end counts as nothing left, which also keeps the unsigned subtraction
  // from wrapping.
  int64_t left = aOffset < aRecord->Data.size() ? static_cast<int64_t>(aRecord->Data.size() - aOffset) : 0;
  for (const TContinueRecord* c = aRecord->Continue.get(); c; c = c->Continue.get()) left += c->Data.size();
  return left;
}

TExcelString::TExcelString(TStrLenLength aStrLenLength, const TBaseRecord*& aRecord, size_t& aOffset)
    : StrLenLength(aStrLenLength) {
  StrLen = static_cast<uint16_t>(ReadChainValue(aRecord, aOffset, aStrLenLength == 1 ? 1 : 2));
  // Other option bits are dropped, so Bytes does not write them back.
  OptionFlags = static_cast<uint8_t>(ReadChainValue(aRecord, aOffset, 1)) & (xso_Wide | xso_FarEast | xso_RichText);
  if (HasRichText()) NumberRichTextFormats = static_cast<uint16_t>(ReadChainValue(aRecord, aOffset, 2));
  if (HasFarInfo()) FarEastDataSize = ReadChainValue(aRecord, aOffset, 4);

  // Kept apart from OptionFlags because a CONTINUE record restarts the characters with an option
  // byte of its own, possibly in the other width.
  uint8_t pieceFlags = OptionFlags;
  int64_t read = 0;
  ReadRecordStr(aRecord, aOffset, ShortData, WideData, OptionFlags, pieceFlags, read, StrLen);
  if (OptionFlags & xso_Wide) ShortData.clear();

  // Without the matching flags both counts are still 0 and the blocks stay empty.
  RichTextFormats = ReadChainBlock(aRecord, aOffset, 4 * static_cast<int64_t>(NumberRichTextFormats));
  FarEastData = ReadChainBlock(aRecord, aOffset, FarEastDataSize);
}

TExcelString::TExcelString(TStrLenLength aStrLenLength, const String& s, bool ForceWide)
    : StrLenLength(aStrLenLength) {
  // Checked before the cast to 16 bits, which would cut a longer count short.
  const size_t limit = aStrLenLength == 1 ? 0xFF : 0xFFFF;
  if (s.size() > limit) throw Exception(XlsMessages::ErrInvalidStringRecord);
  StrLen = static_cast<uint16_t>(s.size());
  if (ForceWide || IsWide(s)) {
    OptionFlags = xso_Wide;
    WideData = s;
  } else {
    ShortData = WideToByteString(s);
  }
}

// Includes the count even if Bytes is asked to omit it. A 2-byte count, three 16-bit characters
// and two runs give 2 + 1 + 6 + 2 + 8 = 19.
int64_t TExcelString::TotalSize() const {
  int64_t size = StrLenLength + 1 + static_cast<int64_t>(StrLen) * GetCharSize();
  if (HasRichText()) size += 2 + 4 * static_cast<int64_t>(NumberRichTextFormats);
  if (HasFarInfo()) size += 4 + static_cast<int64_t>(FarEastDataSize);
  return size;
}

String TExcelString::Value() const { return (OptionFlags & xso_Wide) ? WideData : ByteToWideString(ShortData); }

// 8-bit strings are ordered by length first, so "b" comes before "aa"; 16-bit ones follow String's
// own order. The contents of runs and far-east data are not compared, so 0 does not mean equal
// bytes.
int TExcelString::Compare(const TExcelString& other) const {
  auto sign = [](auto a, auto b) { return a < b ? -1 : (a > b ? 1 : 0); };
  if (int c = sign(StrLenLength, other.StrLenLength)) return c;
  if (int c = sign(OptionFlags, other.OptionFlags)) return c;
  if (OptionFlags & xso_Wide) return sign(WideData, other.WideData);
  if (int c = sign(ShortData.size(), other.ShortData.size())) return c;
  // The casts make the order unsigned, so 0xE9 comes after 0x7A.
  for (size_t i = 0; i < ShortData.size(); ++i)
    if (int c = sign(static_cast<uint8_t>(ShortData[i]), static_cast<uint8_t>(other.ShortData[i]))) return c;
  return 0;
}

TRecordData TExcelString::Bytes(bool IncludeLen) const {
  TRecordData bytes;
  bytes.reserve(static_cast<size_t>(TotalSize()));
  if (IncludeLen) {
    if (StrLenLength != 1 && StrLenLength != 2) throw Exception(XlsMessages::ErrStrLenLength);
    Append(bytes, StrLen, StrLenLength);
  }
  bytes.push_back(OptionFlags);
  // Both counts come before the characters and their data after them, the order in which the
  // constructor reads.
  if (HasRichText()) Append(bytes, NumberRichTextFormats, 2);
  if (HasFarInfo()) Append(bytes, FarEastDataSize, 4);
  if (OptionFlags & xso_Wide)
    for (char16_t c : WideData) Append(bytes, c, 2);
  else
    bytes.insert(bytes.end(), ShortData.begin(), ShortData.end());
  bytes.insert(bytes.end(), RichTextFormats.begin(), RichTextFormats.end());
  bytes.insert(bytes.end(), FarEastData.begin(), FarEastData.end());
  return bytes;
}

void TExcelString::SaveToStream(TOle2File& DataStream, bool IncludeLen) const {
  TRecordData bytes = Bytes(IncludeLen);
  DataStream.WriteMem(bytes.data(), static_cast<int64_t>(bytes.size()));
}

void TExcelString::CopyToPtr(std::span<uint8_t> destination, size_t position, bool IncludeLen) const {
  TRecordData bytes = Bytes(IncludeLen);
  // The position is tested first so that the subtraction cannot wrap; on failure nothing has been
  // copied.
  if (position > destination.size() || bytes.size() > destination.size() - position)
    throw Exception(XlsMessages::ErrReadingRecord);
  std::copy(bytes.begin(), bytes.end(), destination.begin() + position);
}
