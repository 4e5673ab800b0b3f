/*
 * Turns the bodies of hyperlink and screen tip records into link properties and back, and keeps a
 * sheet's links in step with inserted, copied and deleted cells. A body is a fixed part followed
 * by optional parts that have no offsets of their own, so a sequential reader and an appending
 * writer must go through them in the same order, guided by the option word. Changes are built in a
 * separate buffer and checked before they replace the record's data. The list owns its links and
 * each link owns its tip, so copies duplicate both. The tip receives its range only when its link
 * is saved, which lets moves touch the link alone.
 */
#include "xlsAdapter/records/hyperlink_records.h"

#include <algorithm>
#include <array>

#include "platform/rtl/string_utils.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/xls_messages.h"

namespace {

// Eight bytes of range, 16 of class id, 4 of stream version and 4 of options. CreateNew appends
// exactly these, and the optional parts begin right behind them.
constexpr size_t FixedLinkSize = 32;
constexpr size_t OptionsPos = 28;
// The tip text follows the repeated record id (2 bytes) and the range (8 bytes).
constexpr size_t TipTextPos = 10;
constexpr uint32_t StreamVersion = 2;

using TClassId = std::array<uint32_t, 4>;
// Class ids are held as four 32-bit words in the order they are stored, low byte first, so reader
// and writer handle them as plain long words: 0xAA00828C stands in the body as 8C 82 00 AA.
constexpr TClassId LinkClassId{0x79EAC9D0, 0x11CEBAF9, 0xAA00828C, 0x0BA94B00};
constexpr TClassId URLMonikerClassId{0x79EAC9E0, 0x11CEBAF9, 0xAA00828C, 0x0BA94B00};
constexpr TClassId FileMonikerClassId{0x00000303, 0x00000000, 0x000000C0, 0x46000000};

constexpr char16_t ParentFolder[] = u"..\\";
constexpr size_t ParentFolderLength = 3;

// A record's body holds at most this many bytes; the link and its tip are
// written without CONTINUE records, so a longer one would make a file that
// readers refuse.
constexpr size_t MaxLinkRecordData = 8224;

// Callers run this before they touch the record's data, so a throw leaves the record as it was. A
// size of 8224 still passes.
void CheckBodySize(size_t size) {
  if (size > MaxLinkRecordData)
    throw Exception(XlsMessages::ErrTooManyEntries,
                    {static_cast<int64_t>(size), static_cast<int64_t>(MaxLinkRecordData)});
}

// Stored counts include the terminating null, so this drops the terminator together with whatever
// follows it.
String CutAtNull(String text) {
  const size_t end = text.find(u'\0');
  if (end != String::npos) text.resize(end);
  return text;
}

// Reads the optional parts of a link body; every read is checked against it.
class TLinkReader {
 public:
  // Keeps a reference, so the data must outlive the reader. The position must not lie beyond the
  // end: the checks below subtract it from the unsigned size, and the difference would wrap.
  TLinkReader(const TRecordData& data, size_t position) : FData(data), FPos(position) {}

  uint16_t Word() {
    const uint16_t value = GetWord(FData, FPos);
    FPos += 2;
    return value;
  }
  uint32_t LongWord() {
    const uint32_t value = GetLongWord(FData, FPos);
    FPos += 4;
    return value;
  }
  void Skip(uint64_t count) {
    // Compares with what is left instead of adding count to the position, so a huge count read
    // from the body cannot wrap around and pass.
    if (count > FData.size() - FPos) throw Exception(XlsMessages::ErrReadingRecord);
    FPos += count;
  }
  // Only looks ahead: after a match the caller still has to skip the 16 bytes. With fewer than 16
  // bytes left the answer is false, not an error.
  bool HasClassId(const TClassId& id) const {
    if (FData.size() - FPos < 16) return false;
    for (size_t i = 0; i < 4; ++i)
      if (GetLongWord(FData, FPos + 4 * i) != id[i]) return false;
    return true;
  }
  String WideChars(uint64_t count) {
    // Halving the remaining bytes avoids an overflow from doubling count, and checking first means
    // that a bad count fails before a string of that size is allocated.
    if (count > (FData.size() - FPos) / 2) throw Exception(XlsMessages::ErrReadingRecord);
    String text(count, u'\0');
    for (size_t i = 0; i < count; ++i) text[i] = static_cast<char16_t>(Word());
    // The position has already moved past all count characters, so the next part is found even
    // when the text is cut short.
    return CutAtNull(text);
  }
  String ByteChars(uint64_t count) {
    const size_t start = FPos;
    // Skip checks the bounds, so it has to come before the bytes from start on are read.
    Skip(count);
    return CutAtNull(ByteToWideString(AnsiString(FData.begin() + start, FData.begin() + start + count)));
  }
  // A 32-bit character count including the null, then the characters.
  String LinkString() { return WideChars(LongWord()); }

 private:
  const TRecordData& FData;
  size_t FPos;
};

class TLinkWriter {
 public:
  explicit TLinkWriter(TRecordData& data) : FData(data) {}
  void Byte(uint8_t value) { FData.push_back(value); }
  // Keeps the low 16 bits and appends the low byte first; LongWord builds on this, so 0x12345678
  // becomes 78 56 34 12.
  void Word(uint32_t value) {
    Byte(static_cast<uint8_t>(value));
    Byte(static_cast<uint8_t>(value >> 8));
  }
  void LongWord(uint32_t value) {
    Word(value & 0xFFFF);
    Word(value >> 16);
  }
  void ClassId(const TClassId& id) {
    for (uint32_t part : id) LongWord(part);
  }
  void WideChars(const String& text) {
    for (char16_t c : text) Word(c);
  }
  void Zeros(size_t count) { FData.insert(FData.end(), count, 0); }
  // Count with the null, the characters and a null.
  void LinkString(const String& text) {
    // The text "ab" is written as the count 3, the two characters and a null, which is what the
    // reader's LinkString expects.
    LongWord(static_cast<uint32_t>(text.size() + 1));
    WideChars(text);
    Word(0);
  }

 private:
  TRecordData& FData;
};

String ReadFileMoniker(TLinkReader& reader) {
  // The class id, which ReadMoniker has matched but not consumed.
  reader.Skip(16);
  const uint16_t parents = reader.Word();
  String path = reader.ByteChars(reader.LongWord());
  reader.Skip(24);  // 0xFFFF, 0xDEAD and 20 zero bytes
  const uint32_t extraSize = reader.LongWord();
  if (extraSize != 0) {
    // A second reader at the same position takes the UTF-16 path apart while the main one jumps
    // over the whole block. The location text is thus found after the block even if the block
    // holds more than the path.
    TLinkReader extra = reader;
    reader.Skip(extraSize);
    const uint32_t byteCount = extra.LongWord();
    extra.Word();  // 3
    // The 6 bytes are the byte count and the word after it. Testing for less than 6 first keeps
    // the subtraction from wrapping. A path of 5 characters has extraSize 16 and byteCount 10.
    if (extraSize < 6 || byteCount > extraSize - 6) throw Exception(XlsMessages::ErrReadingRecord);
    // The UTF-16 path replaces the byte path, in which the writer puts '?' for characters above
    // U+00FF.
    path = extra.WideChars(byteCount / 2);
  }
  String text;
  // Undoes the grouping done by WriteFileMoniker: a count of 2 and the path "a.xls" give two
  // parent steps in front of "a.xls".
  for (uint16_t i = 0; i < parents; ++i) text += ParentFolder;
  return text + path;
}

// The path's leading "..\\" groups become a count; a path with characters
// above U+00FF also gets a UTF-16 copy.
void WriteFileMoniker(TLinkWriter& writer, const String& fileName) {
  uint16_t parents = 0;
  size_t start = 0;
  // The count is stored in 16 bits, so groups beyond 65535 stay in the path. For two leading
  // groups before "a.xls", parents is 2, start is 6 and the byte count written below is 6, null
  // included.
  while (fileName.compare(start, ParentFolderLength, ParentFolder) == 0 && parents < 0xFFFF) {
    ++parents;
    start += ParentFolderLength;
  }
  const String path = fileName.substr(start);
  writer.ClassId(FileMonikerClassId);
  writer.Word(parents);
  writer.LongWord(static_cast<uint32_t>(path.size() + 1));
  for (char16_t c : path) writer.Byte(c > 255 ? uint8_t('?') : static_cast<uint8_t>(c));
  writer.Byte(0);
  writer.Word(0xFFFF);
  writer.Word(0xDEAD);
  writer.Zeros(20);
  // A size of zero tells the reader that no UTF-16 copy follows and that the byte path counts.
  if (!IsWide(path)) {
    writer.LongWord(0);
    return;
  }
  writer.LongWord(static_cast<uint32_t>(2 * path.size() + 6));
  // This path has no terminating null, unlike the other strings of a link, so the byte count is
  // exactly twice its length.
  writer.LongWord(static_cast<uint32_t>(2 * path.size()));
  writer.Word(3);
  writer.WideChars(path);
}

// Needed for hlo_Description, which is two bits (0x14) that must both be set; a plain & would
// accept either one. hlo_UnreadableMoniker is also two bits, but there either one is enough to
// stop.
bool HasAll(uint16_t flags, uint16_t bits) { return (flags & bits) == bits; }

// The moniker's kind and text; false for a kind this engine cannot read.
bool ReadMoniker(TLinkReader& reader, uint16_t flags, THyperLink& link) {
  // Stays in place for a link without a moniker, and also on each path that returns false, since
  // the type is changed only once the kind is known.
  link.LinkType = hl_CurrentWorkbook;
  if (!(flags & hlo_HasMoniker)) return true;
  if (flags & hlo_UnreadableMoniker) return false;
  if (flags & hlo_MonikerIsString) {
    if (!(flags & hlo_Absolute)) return false;
    link.LinkType = hl_UNC;
    link.Text = reader.LinkString();
  } else if ((flags & hlo_Absolute) && reader.HasClassId(URLMonikerClassId)) {
    reader.Skip(16);
    link.LinkType = hl_URL;
    // The stored size is in bytes, so 22 bytes are 11 characters: ten of text and the null.
    link.Text = reader.WideChars(reader.LongWord() / 2);
  } else if (reader.HasClassId(FileMonikerClassId)) {
    link.LinkType = hl_LocalFile;
    link.Text = ReadFileMoniker(reader);
  } else {
    return false;
  }
  return true;
}

// Returns the new option word.
uint16_t WriteMoniker(TLinkWriter& writer, uint16_t flags, const THyperLink& link) {
  switch (link.LinkType) {
    case hl_URL:
      writer.ClassId(URLMonikerClassId);
      // Bytes, not characters, with 2 for the null: ten characters give 22.
      writer.LongWord(static_cast<uint32_t>(2 * link.Text.size() + 2));
      writer.WideChars(link.Text);
      writer.Word(0);
      return (flags & ~(hlo_MonikerIsString | hlo_UnreadableMoniker)) | hlo_HasMoniker | hlo_Absolute;
    case hl_UNC:
      writer.LinkString(link.Text);
      return (flags & ~hlo_UnreadableMoniker) | hlo_HasMoniker | hlo_Absolute | hlo_MonikerIsString;
    case hl_LocalFile:
      WriteFileMoniker(writer, link.Text);
      return (flags & ~(hlo_MonikerIsString | hlo_UnreadableMoniker)) | hlo_HasMoniker;
    default:
      // Nothing was written for a target inside the workbook, so every moniker bit must be off, or
      // a reader would take the location text for a moniker.
      return flags & ~(hlo_HasMoniker | hlo_Absolute | hlo_UnreadableMoniker | hlo_MonikerIsString);
  }
}

}  // namespace

// TScreenTipRecord

std::unique_ptr<TScreenTipRecord> TScreenTipRecord::CreateNew(const String& aText) {
  auto tip = std::make_unique<TScreenTipRecord>(xlr_HLINKTOOLTIP, TRecordData());
  tip->SetText(aText);
  return tip;
}

String TScreenTipRecord::Text() const {
  if (Data.size() < TipTextPos + 2) return String();
  // Leaves out the last two bytes, the place of the null: a body of 18 bytes holds (18 - 10 - 2) /
  // 2 = 3 characters.
  return TLinkReader(Data, TipTextPos).WideChars((Data.size() - TipTextPos - 2) / 2);
}

void TScreenTipRecord::SetText(const String& value) {
  // Ten bytes stand before the text and two hold its null, which the zero-filled buffer supplies.
  // The longest tip that fits has 4106 characters.
  const size_t size = 2 * value.size() + 12;
  CheckBodySize(size);
  TRecordData data(size, 0);
  SetWord(data, 0, xlr_HLINKTOOLTIP);
  for (size_t i = 0; i < value.size(); ++i) SetWord(data, TipTextPos + 2 * i, value[i]);
  Data = std::move(data);
}

void TScreenTipRecord::SetCellRange(const TXlsCellRange& CellRange) {
  if (Data.size() < TipTextPos) return;
  SetWord(Data, 2, CellRange.Top);
  SetWord(Data, 4, CellRange.Bottom);
  SetWord(Data, 6, CellRange.Left);
  SetWord(Data, 8, CellRange.Right);
}

// THLinkRecord

THLinkRecord::THLinkRecord(uint16_t aId, TRecordData aData) : TRecordClass(aId, std::move(aData)) {
  // The range and option accessors, and the copy of the fixed part in SetProperties, rely on these
  // 32 bytes being there.
  if (Data.size() < FixedLinkSize) throw Exception(XlsMessages::ErrInvalidRecordId, {static_cast<int>(Id)});
}

std::unique_ptr<THLinkRecord> THLinkRecord::CreateNew(const TXlsCellRange& CellRange, const THyperLink& HLink) {
  TRecordData data;
  TLinkWriter writer(data);
  // Placeholder for the range. The full 32 bytes must exist before the record is constructed;
  // SetCellRange and SetProperties then fill in the range and the options.
  writer.Zeros(8);
  writer.ClassId(LinkClassId);
  writer.LongWord(StreamVersion);
  writer.LongWord(0);
  auto link = std::make_unique<THLinkRecord>(xlr_HLINK, std::move(data));
  link->SetCellRange(CellRange);
  link->SetProperties(HLink);
  return link;
}

// Takes 64-bit values so that callers can add offsets without overflow, and checks all four before
// writing the first, so a failure leaves the old range whole. An end before its start is accepted;
// DeleteRange looks for that afterwards.
void THLinkRecord::SetRange(int64_t r1, int64_t r2, int64_t c1, int64_t c2) {
  for (int64_t row : {r1, r2})
    if (row < 0 || row > 0xFFFF) throw Exception(XlsMessages::ErrTooManyEntries, {row, 0xFFFF});
  for (int64_t col : {c1, c2})
    if (col < 0 || col > 0xFF) throw Exception(XlsMessages::ErrTooManyEntries, {col, 0xFF});
  SetWord(Data, 0, static_cast<uint32_t>(r1));
  SetWord(Data, 2, static_cast<uint32_t>(r2));
  SetWord(Data, 4, static_cast<uint32_t>(c1));
  SetWord(Data, 6, static_cast<uint32_t>(c2));
}

void THLinkRecord::SetCellRange(const TXlsCellRange& CellRange) {
  SetRange(CellRange.Top, CellRange.Bottom, CellRange.Left, CellRange.Right);
}

THyperLink THLinkRecord::GetProperties() const {
  THyperLink link;
  const uint16_t flags = OptionFlags();
  TLinkReader reader(Data, FixedLinkSize);
  if (HasAll(flags, hlo_Description)) link.Description = reader.LinkString();
  if (flags & hlo_TargetFrame) link.TargetFrame = reader.LinkString();
  // Each part starts where the one before it ended. After an unreadable moniker that place is
  // unknown, so the location cannot be read.
  if (ReadMoniker(reader, flags, link) && (flags & hlo_Location)) link.TextMark = reader.LinkString();
  if (FHint) link.Hint = FHint->Text();
  return link;
}

void THLinkRecord::SetProperties(const THyperLink& HLink) {
  TRecordData data(Data.begin(), Data.begin() + FixedLinkSize);
  // Starts from zero, so option bits of the old body that are not set again below are dropped.
  uint16_t flags = 0;
  TLinkWriter writer(data);
  if (!HLink.Description.empty()) {
    writer.LinkString(HLink.Description);
    flags |= hlo_Description;
  }
  if (!HLink.TargetFrame.empty()) {
    writer.LinkString(HLink.TargetFrame);
    flags |= hlo_TargetFrame;
  }
  flags = WriteMoniker(writer, flags, HLink);
  if (!HLink.TextMark.empty()) {
    writer.LinkString(HLink.TextMark);
    flags |= hlo_Location;
  }
  CheckBodySize(data.size());
  SetWord(data, OptionsPos, flags);

  std::unique_ptr<TScreenTipRecord> tip;
  // Made before Data is replaced because a tip that is too long throws. With an empty hint tip
  // stays null, which removes the old tip at the end.
  if (!HLink.Hint.empty()) tip = TScreenTipRecord::CreateNew(HLink.Hint);
  Data = std::move(data);
  // The new body is whole: the rest of a body read from CONTINUE records
  // would otherwise be written after it.
  FreeContinues();
  FHint = std::move(tip);
}

void THLinkRecord::ArrangeInsertRange(const TXlsCellRange& CellRange, int32_t aRowCount, int32_t aColCount,
                                      const TSheetInfo& SheetInfo) {
  if (SheetInfo.InsSheet < 0 || SheetInfo.InsSheet != SheetInfo.FormulaSheet) return;
  // Ends at or after the start move by n; when rows are deleted (n below
  // 0), an end inside them stops at their edge instead of moving past it.
  auto shift = [](int64_t& first, int64_t& last, int64_t start, int64_t n) {
    // Deleting rows 5 to 7 is start 5, n -3: a link on rows 6 to 10 becomes 5 to 7, and one on 3
    // to 6 becomes 3 to 4. A link on 5 to 7 becomes 5 to 4, an empty range. Inserting three rows
    // at 5 instead stretches 3 to 6 into 3 to 9.
    if (first >= start) first = std::max(first + n, start);
    if (last >= start) last = std::max(last + n, start - 1);
  };
  int64_t r1 = FirstRow(), r2 = LastRow(), c1 = FirstCol(), c2 = LastCol();
  // Only a link whose columns all lie within the range moves; one that sticks out at either side
  // keeps its rows, as a single range cannot be moved in part.
  if (aRowCount != 0 && c1 >= CellRange.Left && c2 <= CellRange.Right)
    shift(r1, r2, CellRange.Top, int64_t{aRowCount} * (CellRange.Bottom - CellRange.Top + 1));
  if (aColCount != 0 && r1 >= CellRange.Top && r2 <= CellRange.Bottom)
    shift(c1, c2, CellRange.Left, int64_t{aColCount} * (CellRange.Right - CellRange.Left + 1));
  SetRange(r1, r2, c1, c2);
}

THLinkRecord& THLinkRecord::Offset(int32_t DeltaRow, int32_t DeltaCol) {
  SetRange(int64_t{FirstRow()} + DeltaRow, int64_t{LastRow()} + DeltaRow, int64_t{FirstCol()} + DeltaCol,
           int64_t{LastCol()} + DeltaCol);
  return *this;
}

bool THLinkRecord::Intersects(const TXlsCellRange& CellRange) const {
  return FirstRow() <= CellRange.Bottom && LastRow() >= CellRange.Top && FirstCol() <= CellRange.Right &&
         LastCol() >= CellRange.Left;
}

bool THLinkRecord::IsInside(const TXlsCellRange& CellRange) const {
  return FirstRow() >= CellRange.Top && LastRow() <= CellRange.Bottom && FirstCol() >= CellRange.Left &&
         LastCol() <= CellRange.Right;
}

std::unique_ptr<TBaseRecord> THLinkRecord::DoCopyTo() const {
  std::unique_ptr<TBaseRecord> copy = TRecordClass::DoCopyTo();
  // The copy needs a tip of its own because a link is the sole owner of its tip; release hands the
  // new record over to the copy.
  if (FHint)
    static_cast<THLinkRecord*>(copy.get())
        ->AddHint(std::unique_ptr<TScreenTipRecord>(static_cast<TScreenTipRecord*>(FHint->DoCopyTo().release())));
  return copy;
}

void THLinkRecord::SaveToStream(TOle2File& Workbook) {
  TRecordClass::SaveToStream(Workbook);
  if (!FHint) return;
  // The tip's range is refreshed here from the link, which covers every move made since the tip
  // was read or set. It does not change the tip's size, so totals taken earlier still hold.
  FHint->SetCellRange(GetCellRange());
  FHint->SaveToStream(Workbook);
}

int64_t THLinkRecord::TotalSize() { return TRecordClass::TotalSize() + (FHint ? FHint->TotalSize() : 0); }

int64_t THLinkRecord::TotalSizeNoHeaders() {
  return TRecordClass::TotalSizeNoHeaders() + (FHint ? FHint->TotalSizeNoHeaders() : 0);
}

void THLinkRecord::SaveRangeToStream(TOle2File& Workbook, const TXlsCellRange& CellRange) {
  // The link is written with its full range, not clipped to the cells being saved. TotalRangeSize
  // uses the same test, so size and output agree.
  if (Intersects(CellRange)) SaveToStream(Workbook);
}

int64_t THLinkRecord::TotalRangeSize(const TXlsCellRange& CellRange) {
  return Intersects(CellRange) ? TotalSize() : 0;
}

// THLinkList

void THLinkList::Add(std::unique_ptr<THLinkRecord> aLink) {
  FList.push_back(std::move(aLink));
  FSorted = false;
}

void THLinkList::Sort() {
  // Stable, so links that start at the same cell keep the order in which they were added.
  std::stable_sort(FList.begin(), FList.end(), [](const auto& a, const auto& b) {
    if (a->FirstRow() != b->FirstRow()) return a->FirstRow() < b->FirstRow();
    return a->FirstCol() < b->FirstCol();
  });
  FSorted = true;
}

namespace {

std::unique_ptr<THLinkRecord> CopyOf(const THLinkRecord& aLink) {
  return std::unique_ptr<THLinkRecord>(static_cast<THLinkRecord*>(aLink.DoCopyTo().release()));
}

}  // namespace

void THLinkList::CopyFrom(const THLinkList* aList) {
  // Copying a list onto itself would append to the vector while the loop walks it.
  if (!aList || aList == this) return;
  for (const auto& link : aList->FList) Add(CopyOf(*link));
}

void THLinkList::CopyObjectsFrom(const THLinkList* aList, const TXlsCellRange& CopyRange, int32_t RowOffset,
                                 int32_t ColOffset) {
  if (!aList) return;
  const int32_t count = aList->Count();  // the list may be this one
  for (int32_t i = 0; i < count; ++i) {
    // Refers to the record, not to its slot in the vector, so it stays valid when Add makes the
    // vector grow.
    const THLinkRecord& link = *aList->FList[i];
    if (!link.IsInside(CopyRange)) continue;
    std::unique_ptr<THLinkRecord> copy = CopyOf(link);
    copy->Offset(RowOffset, ColOffset);
    Add(std::move(copy));
  }
}

void THLinkList::SaveToStream(TOle2File& DataStream) {
  if (!FSorted) Sort();
  for (const auto& link : FList) link->SaveToStream(DataStream);
}

void THLinkList::SaveRangeToStream(TOle2File& DataStream, const TXlsCellRange& CellRange) {
  if (!FSorted) Sort();
  for (const auto& link : FList) link->SaveRangeToStream(DataStream, CellRange);
}

int64_t THLinkList::TotalSize() {
  int64_t size = 0;
  for (const auto& link : FList) size += link->TotalSize();
  return size;
}

int64_t THLinkList::TotalRangeSize(const TXlsCellRange& CellRange) {
  int64_t size = 0;
  for (const auto& link : FList) size += link->TotalRangeSize(CellRange);
  return size;
}

void THLinkList::InsertAndCopyRange(const TXlsCellRange& SourceRange, int32_t DestRow, int32_t DestCol,
                                    int32_t aRowCount, int32_t aColCount, const TSheetInfo& SheetInfo) {
  const int32_t height = SourceRange.Bottom - SourceRange.Top + 1;
  const int32_t width = SourceRange.Right - SourceRange.Left + 1;
  // The blocks have the size of the source but lie at the destination: ArrangeInsertRange takes
  // the place of the insertion from their top or left and the distance from their height or width.
  const TXlsCellRange rowBlock{SourceRange.Left, DestRow, SourceRange.Right, DestRow + height - 1};
  const TXlsCellRange colBlock{DestCol, SourceRange.Top, DestCol + width - 1, SourceRange.Bottom};
  for (const auto& link : FList) {
    if (aRowCount != 0) link->ArrangeInsertRange(rowBlock, aRowCount, 0, SheetInfo);
    if (aColCount != 0) link->ArrangeInsertRange(colBlock, 0, aColCount, SheetInfo);
  }
  // Without a positive count there is nothing to copy; the links have only been moved.
  if (aRowCount < 1 && aColCount < 1) return;

  TXlsCellRange source = SourceRange;
  // An insertion at or above the source has pushed the source down as well. With source rows 2 to
  // 3, DestRow 1 and two copies, the source is now at rows 6 to 7.
  if (aRowCount > 0 && DestRow <= source.Top) source.Top += aRowCount * height, source.Bottom += aRowCount * height;
  if (aColCount > 0 && DestCol <= source.Left) source.Left += aColCount * width, source.Right += aColCount * width;
  // Taken before the loop so that the copies appended below are not copied again.
  const int32_t existing = Count();
  for (int32_t i = 0; i < existing; ++i) {
    const THLinkRecord& link = *FList[i];
    if (!link.IsInside(source)) continue;
    for (int32_t k = 0; k < aRowCount; ++k) {
      std::unique_ptr<THLinkRecord> copy = CopyOf(link);
      // Continuing that example, a link on row 6 gets copies on row 1 (1 + 0 - 6 = -5) and row 3
      // (1 + 2 - 6 = -3).
      copy->Offset(DestRow + k * height - source.Top, 0);
      Add(std::move(copy));
    }
    for (int32_t k = 0; k < aColCount; ++k) {
      std::unique_ptr<THLinkRecord> copy = CopyOf(link);
      copy->Offset(0, DestCol + k * width - source.Left);
      Add(std::move(copy));
    }
  }
}

void THLinkList::DeleteRange(const TXlsCellRange& CellRange, int32_t aRowCount, int32_t aColCount,
                             const TSheetInfo& SheetInfo) {
  const int64_t height = CellRange.Bottom - CellRange.Top + 1;
  const int64_t width = CellRange.Right - CellRange.Left + 1;
  // Last row of the whole deleted block: rows 5 to 6 with a count of 3 reach row 6 + 2 * 2 = 10. A
  // count of 0 leaves the range's own last row.
  const int64_t lastRow = CellRange.Bottom + height * std::max(aRowCount - 1, 0);
  const int64_t lastCol = CellRange.Right + width * std::max(aColCount - 1, 0);
  // Runs backwards so that a removal does not shift the links still to be visited.
  for (int32_t i = Count() - 1; i >= 0; --i) {
    THLinkRecord& link = *FList[i];
    if (link.FirstRow() >= CellRange.Top && link.LastRow() <= lastRow && link.FirstCol() >= CellRange.Left &&
        link.LastCol() <= lastCol) {
      Delete(i);
      // Delete has freed the record that link refers to, so it must not be used further.
      continue;
    }
    // Negative counts turn the insertion into a removal: ends behind the block move back, and ends
    // inside it stop at its edge.
    link.ArrangeInsertRange(CellRange, -aRowCount, -aColCount, SheetInfo);
    // A last row or column that now lies before the first means that no cell is left, so the link
    // goes too.
    if (link.LastRow() < link.FirstRow() || link.LastCol() < link.FirstCol()) Delete(i);
  }
}
