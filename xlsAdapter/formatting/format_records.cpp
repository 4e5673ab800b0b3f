/*
 * Converts fonts, number formats and cell formats between interface structures and the byte bodies
 * of their records. TXFRecord::CreateFromFormat first gets a font index and a format id from the
 * two lists, which append a record only when no equal one is found, and then packs everything into
 * 20 bytes. RazFormat goes the other way and looks the font and the number format up through the
 * same lists. Writers and readers share byte and bit positions, so a change to one side needs the
 * same change on the other.
 */
#include "xlsAdapter/formatting/format_records.h"

#include <algorithm>
#include <climits>

#include "platform/rtl/format.h"
#include "xlsAdapter/formatting/builtin_number_formats.h"
#include "xlsAdapter/strings/excel_string.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/xls_messages.h"

namespace {

// Interface colour numbers and stored colour indexes.
constexpr int32_t PaletteOffset = 7;

uint8_t ByteAt(const TRecordData& data, size_t position) {
  if (position >= data.size()) throw Exception(XlsMessages::ErrReadingRecord);
  return data[position];
}

// The count characters of a text whose option byte is at optionPos, read on
// across the record's CONTINUE chain. Only bit 0 of the option byte counts.
String ReadRecordText(const TBaseRecord& record, size_t optionPos, int64_t count) {
  // The other option bits are masked off before the flags are passed on.
  uint8_t optionFlags = ByteAt(record.Data, optionPos) & 1;
  uint8_t actualFlags = optionFlags;
  const TBaseRecord* current = &record;
  size_t position = optionPos + 1;
  AnsiString shortData;
  String wideData;
  int64_t destPos = 0;
  ReadRecordStr(current, position, shortData, wideData, optionFlags, actualFlags, destPos, count);
  // Bit 0 set means the characters were 16-bit and are in wideData; otherwise the 8-bit ones are
  // widened.
  return (optionFlags & 1) ? wideData : ByteToWideString(shortData);
}

// The mask keeps the result within the 7-bit colour fields of an XF, so it cannot spill into a
// neighbouring field. Colour 1 becomes 8.
uint16_t StoredColor(int32_t colorIndex) { return static_cast<uint16_t>((colorIndex + PaletteOffset) & 127); }

// Colour 0 would be stored as 7, below the first palette entry, and is raised to 8.
uint16_t StoredBorderColor(int32_t colorIndex) { return std::clamp<uint16_t>(StoredColor(colorIndex), 8, 64); }

// Border colours read back: anything up to 7 is the first palette entry.
int32_t BorderColorNumber(int32_t stored) { return stored > PaletteOffset ? stored - PaletteOffset : 1; }

uint32_t Bits(uint32_t value, int32_t firstBit, uint32_t mask) { return (value >> firstBit) & mask; }

// The id of a list item; nil items sort last.
int32_t IdOf(const TBaseRecord* record) {
  return record ? static_cast<const TFormatRecord*>(record)->FormatId() : INT32_MAX;
}

}  // namespace

// TFontRecord

std::unique_ptr<TFontRecord> TFontRecord::CreateFromRazFont(const TRazFont& aFont) {
  const TRecordData name = TExcelString(1, aFont.Name, true).Bytes();
  // The 14 fixed bytes come first, so the name's count lands at byte 14 and its option byte at 15,
  // where Name() reads them.
  TRecordData data(14, 0);
  data.insert(data.end(), name.begin(), name.end());
  SetWord(data, 0, aFont.Size20);
  SetWord(data, 2, (aFont.Style.Contains(flsItalic) ? 2 : 0) + (aFont.Style.Contains(flsStrikeOut) ? 8 : 0));
  SetWord(data, 4, static_cast<uint16_t>(aFont.ColorIndex + PaletteOffset));
  SetWord(data, 6, aFont.Style.Contains(flsBold) ? 700 : 400);
  // Subscript wins when both styles are set, because the field holds a single value.
  SetWord(data, 8, aFont.Style.Contains(flsSubscript) ? 2 : aFont.Style.Contains(flsSuperscript) ? 1 : 0);
  switch (aFont.Underline) {
    case fu_Single: data[10] = 0x01; break;
    case fu_Double: data[10] = 0x02; break;
    case fu_SingleAccounting: data[10] = 0x21; break;
    case fu_DoubleAccounting: data[10] = 0x22; break;
    default: data[10] = 0; break;
  }
  data[11] = aFont.Family;
  data[12] = aFont.CharSet;
  return std::make_unique<TFontRecord>(xlr_FONT, std::move(data));
}

String TFontRecord::Name() const { return ReadRecordText(*this, 15, ByteAt(Data, 14)); }

uint8_t TFontRecord::Family() const { return ByteAt(Data, 11); }

uint8_t TFontRecord::Charset() const { return ByteAt(Data, 12); }

SetOfTRazFontStyle TFontRecord::Style() const {
  SetOfTRazFontStyle style;
  const uint16_t attributes = GetWord(Data, 2);
  if (attributes & 0x02) style.Include(flsItalic);
  if (attributes & 0x08) style.Include(flsStrikeOut);
  // Only a weight of exactly 700 reads as bold; a stored 600 comes back as not bold and would be
  // written again as 400.
  if (GetWord(Data, 6) == 700) style.Include(flsBold);
  switch (GetWord(Data, 8)) {
    case 1: style.Include(flsSuperscript); break;
    case 2: style.Include(flsSubscript); break;
  }
  return style;
}

TRazUnderline TFontRecord::Underline() const {
  switch (ByteAt(Data, 10)) {
    case 0x01: return fu_Single;
    case 0x02: return fu_Double;
    case 0x21: return fu_SingleAccounting;
    case 0x22: return fu_DoubleAccounting;
    default: return fu_None;
  }
}

TRazFont TFontRecord::RazFont() const {
  TRazFont font;
  font.Name = Name();
  font.Size20 = Height();
  // ColorIndex() is 0-based and interface colours start at 1: a stored 8 gives 0 there and 1 here,
  // undoing the + 7 of CreateFromRazFont.
  font.ColorIndex = ColorIndex() + 1;
  font.Style = Style();
  font.Underline = Underline();
  font.Family = Family();
  font.CharSet = Charset();
  return font;
}

// TFontRecordList

int32_t TFontRecordList::AddFont(const TRazFont& aFont) {
  // The record is built first so that fonts can be compared by their bytes; it is dropped when an
  // equal one exists. The result is a font index, not a list position: a fifth font, at position
  // 4, gets index 5.
  std::unique_ptr<TFontRecord> font = TFontRecord::CreateFromRazFont(aFont);
  for (int32_t i = 0; i < Count(); ++i) {
    const TFontRecord* existing = Items(i);
    if (existing && existing->Data == font->Data) return FontIndexOfPosition(i);
  }
  return FontIndexOfPosition(Add(std::move(font)));
}

int32_t TFontRecordList::PositionOfFontIndex(int32_t FontIndex) const {
  // Index 5 maps to position 4, and 3 stays 3. An empty list also gives 0, so callers must check
  // Count() before using the position.
  const int32_t position = FontIndex > 3 ? FontIndex - 1 : FontIndex;
  return position >= 0 && position < Count() ? position : 0;
}

// TFormatRecord

std::unique_ptr<TFormatRecord> TFormatRecord::CreateFromData(const String& Fmt, uint16_t NewID) {
  const TRecordData text = TExcelString(2, Fmt, false).Bytes();
  // The id takes bytes 0-1; the text's count then falls on bytes 2-3 and its option byte on 4, as
  // Value() expects.
  TRecordData data(2, 0);
  SetWord(data, 0, NewID);
  data.insert(data.end(), text.begin(), text.end());
  return std::make_unique<TFormatRecord>(xlr_FORMAT, std::move(data));
}

String TFormatRecord::Value() const { return ReadRecordText(*this, 4, GetWord(Data, 2)); }

// TFormatRecordList

int32_t TFormatRecordList::Add(std::unique_ptr<TBaseRecord> aRecord) {
  // A null pointer fails the cast as well, so it is refused before the list changes.
  if (!dynamic_cast<TFormatRecord*>(aRecord.get())) throw Exception(XlsMessages::ErrInternal);
  const int32_t index = TBaseRecordList::Add(std::move(aRecord));
  FSorted = false;
  return index;
}

void TFormatRecordList::Insert(int32_t Index, std::unique_ptr<TBaseRecord> aRecord) {
  if (!dynamic_cast<TFormatRecord*>(aRecord.get())) throw Exception(XlsMessages::ErrInternal);
  TBaseRecordList::Insert(Index, std::move(aRecord));
}

void TFormatRecordList::Sort() {
  SortItems([](const TBaseRecord* a, const TBaseRecord* b) { return IdOf(a) < IdOf(b); });
  FSorted = true;
}

bool TFormatRecordList::Find(int32_t aItem, int32_t& Index) {
  // Sorting moves records, so list positions held from before a call to Find may no longer fit.
  if (!FSorted) Sort();
  int32_t low = 0, high = Count();
  // The search narrows to the first record whose id is not below aItem. With ids 5, 164 and 170,
  // looking for 165 moves low to 2 and returns false with Index 2, the place between 164 and 170.
  while (low < high) {
    const int32_t mid = low + (high - low) / 2;
    if (IdOf(Items(mid)) < aItem)
      low = mid + 1;
    else
      high = mid;
  }
  Index = low;
  return low < Count() && IdOf(Items(low)) == aItem;
}

String TFormatRecordList::GetFormat(int32_t FormatId) {
  int32_t index;
  // A record goes before the built-in text. Find may sort the list, which is why this method
  // cannot be const.
  if (Find(FormatId, index)) return Items(index)->Value();
  return BuiltInFormat(FormatId);
}

int32_t TFormatRecordList::AddFormat(const String& Fmt) {
  // The stored character count rules out most records before their text is read.
  for (int32_t i = 0; i < Count(); ++i)
    if (const TFormatRecord* record = Items(i);
        record && GetWord(record->Data, 2) == Fmt.size() && record->Value() == Fmt)
      return record->FormatId();
  for (int32_t id = FirstBuiltInFormat; id <= LastBuiltInFormat; ++id)
    if (BuiltInFormat(id) == Fmt) return id;
  // Starting one below FirstUserFormat makes the first new id 164. Gaps are not reused: with 164
  // and 170 present the next id is 171.
  int32_t highest = FirstUserFormat - 1;
  for (int32_t i = 0; i < Count(); ++i)
    if (const TFormatRecord* record = Items(i)) highest = std::max<int32_t>(highest, record->FormatId());
  const int32_t newId = highest + 1;
  // The id is stored in 16 bits, so a larger one would be cut off and clash with another format.
  if (newId > 0xFFFF) throw Exception(XlsMessages::ErrTooManyEntries, {newId, 0xFFFF});
  Add(TFormatRecord::CreateFromData(Fmt, static_cast<uint16_t>(newId)));
  return newId;
}

// TXFRecord

std::unique_ptr<TXFRecord> TXFRecord::CreateFromFormat(const TRazFormat& Fmt, TFontRecordList& FontList,
                                                       TFormatRecordList& FormatList) {
  TRecordData data(20, 0);
  SetWord(data, 0, FontList.AddFont(Fmt.Font));
  SetWord(data, 2, FormatList.AddFormat(Fmt.Format));
  SetWord(data, 4, (Fmt.Locked ? 1 : 0) + (Fmt.Hidden ? 2 : 0));
  // Bits 0-2 hold the horizontal alignment, bit 3 the wrap flag and bits 4-6 the vertical
  // alignment: 2 with wrap and vertical 1 gives 2 + 8 + 16 = 26.
  data[6] = static_cast<uint8_t>((Fmt.HAlignment & 7) + (Fmt.WrapText ? 8 : 0) + 16 * (Fmt.VAlignment & 7));
  data[7] = Fmt.Rotation;
  SetWord(data, 8, (Fmt.Indent & 15) + (Fmt.ShrinkToFit ? 16 : 0) + 0xFC00);
  const TRazBorders& borders = Fmt.Borders;
  // Four bits per side, in the order left, right, top, bottom: styles 1, 2, 0 and 1 give 1 + 32 +
  // 0 + 4096 = 0x1021.
  SetWord(data, 10, (borders.Left.Style & 15) + ((borders.Right.Style & 15) << 4) + ((borders.Top.Style & 15) << 8) +
                        ((borders.Bottom.Style & 15) << 12));
  // Left colour in bits 0-6, right in 7-13 and the diagonal direction in 14-15: colour 1 on both
  // sides gives 8 + 1024 = 1032 without a diagonal.
  SetWord(data, 12, StoredBorderColor(borders.Left.ColorIndex) + (StoredBorderColor(borders.Right.ColorIndex) << 7) +
                        ((borders.DiagonalStyle & 3) << 14));
  // An interface pattern outside 1..19 would spill into other bits.
  const uint32_t pattern = std::clamp<int32_t>(Fmt.FillPattern.Pattern, 1, 19) - 1;
  // Top colour in bits 0-6, bottom in 7-13, diagonal colour in 14-20, diagonal style in 21-24 and
  // the pattern from bit 26. The stored pattern is one less than the interface's, so solid is 2
  // there and 1 here.
  SetLongWord(data, 14,
              StoredBorderColor(borders.Top.ColorIndex) + (uint32_t{StoredBorderColor(borders.Bottom.ColorIndex)} << 7) +
                  (uint32_t{StoredColor(borders.Diagonal.ColorIndex)} << 14) +
                  (uint32_t(borders.Diagonal.Style & 15) << 21) + (pattern << 26));
  SetWord(data, 18, StoredColor(Fmt.FillPattern.FgColorIndex) + (StoredColor(Fmt.FillPattern.BgColorIndex) << 7));
  return std::make_unique<TXFRecord>(xlr_XF, std::move(data));
}

TRazBorderStyle TXFRecord::GetBorderStyle(size_t Position, int32_t FirstBit) const {
  // For the word 0x1021 at byte 10, first bit 4 gives 2, the right border's style.
  return static_cast<TRazBorderStyle>(Bits(GetWord(Data, Position), FirstBit, 15));
}

TRazBorderStyle TXFRecord::GetBorderStyleExt(size_t Position, int32_t FirstBit) const {
  return static_cast<TRazBorderStyle>(Bits(GetLongWord(Data, Position), FirstBit, 15));
}

int32_t TXFRecord::GetBorderColorIndex(size_t Position, int32_t FirstBit) const {
  return static_cast<int32_t>(Bits(GetWord(Data, Position), FirstBit, 127));
}

int32_t TXFRecord::GetBorderColorIndexExt(size_t Position, int32_t FirstBit) const {
  // The 32-bit read is needed for the diagonal colour, whose bits 14-20 run across the boundary
  // between two words.
  return static_cast<int32_t>(Bits(GetLongWord(Data, Position), FirstBit, 127));
}

void TXFRecord::FillMisc(bool& Locked, bool& Hidden, int32_t& Parent, bool& aWrapText, bool& ShrinkToFit,
                         uint8_t& aRotation, uint8_t& Indent) const {
  const uint16_t protection = GetWord(Data, 4);
  Locked = protection & 1;
  Hidden = protection & 2;
  Parent = protection & 0xFFF0;
  aWrapText = WrapText();
  aRotation = Rotation();
  const uint16_t indent = GetWord(Data, 8);
  Indent = indent & 15;
  ShrinkToFit = indent & 16;
}

TRazFormat TXFRecord::RazFormat(const TFontRecordList& FontList, TFormatRecordList& FormatList) const {
  TRazFormat format;
  // With no fonts in the list the default-constructed font stays, as position 0 would not exist.
  if (FontList.Count() > 0) format.Font = FontList.Items(GetActualFontIndex(FontList))->RazFont();
  TRazBorders& borders = format.Borders;
  borders.Left = {GetBorderStyle(10, 0), BorderColorNumber(GetBorderColorIndex(12, 0))};
  borders.Right = {GetBorderStyle(10, 4), BorderColorNumber(GetBorderColorIndex(12, 7))};
  borders.Top = {GetBorderStyle(10, 8), BorderColorNumber(GetBorderColorIndexExt(14, 0))};
  borders.Bottom = {GetBorderStyle(10, 12), BorderColorNumber(GetBorderColorIndexExt(14, 7))};
  borders.Diagonal = {GetBorderStyleExt(14, 21), BorderColorNumber(GetBorderColorIndexExt(14, 14))};
  borders.DiagonalStyle = DiagonalStyle();
  format.Format = FormatList.GetFormat(FormatIndex());
  // Undoes the shift by one made when the pattern was stored.
  format.FillPattern.Pattern = CellPattern() + 1;
  format.FillPattern.FgColorIndex = CellFgColorIndex() - PaletteOffset;
  format.FillPattern.BgColorIndex = CellBgColorIndex() - PaletteOffset;
  format.HAlignment = HAlign();
  format.VAlignment = VAlign();
  FillMisc(format.Locked, format.Hidden, format.Parent, format.WrapText, format.ShrinkToFit, format.Rotation,
           format.Indent);
  return format;
}

void TXFRecord::FillUsedColors(std::vector<bool>& UsedColors, const TFontRecordList& FontList) const {
  // Works on stored indexes: 8 marks entry 1. A font colour is a full word, so a value such as
  // 32767 falls outside the array and is skipped.
  auto mark = [&UsedColors](int32_t stored) {
    const int32_t number = stored - PaletteOffset;
    if (number >= 0 && number < static_cast<int32_t>(UsedColors.size())) UsedColors[number] = true;
  };
  // A border without a line still has a colour in its field, so the style is tested first.
  if (GetBorderStyle(10, 0) != fbs_None) mark(GetBorderColorIndex(12, 0));
  if (GetBorderStyle(10, 4) != fbs_None) mark(GetBorderColorIndex(12, 7));
  if (GetBorderStyle(10, 8) != fbs_None) mark(GetBorderColorIndexExt(14, 0));
  if (GetBorderStyle(10, 12) != fbs_None) mark(GetBorderColorIndexExt(14, 7));
  if (GetBorderStyleExt(14, 21) != fbs_None) mark(GetBorderColorIndexExt(14, 14));
  if (CellPattern() != 0) {
    mark(CellFgColorIndex());
    // A solid fill shows only its foreground colour; the other patterns use both.
    if (CellPattern() != 1) mark(CellBgColorIndex());
  }
  if (FontList.Count() > 0) mark(GetWord(FontList.Items(GetActualFontIndex(FontList))->Data, 4));
}

// TXFRecordList

bool TXFRecordList::FindFormat(const TXFRecord& XF, int32_t& Index) const {
  for (int32_t i = 0; i < Count(); ++i) {
    const TXFRecord* existing = Items(i);
    // The bytes include the font index and the format id, so a match means something only when XF
    // was built against the same font and format lists.
    if (existing && existing->Data == XF.Data) {
      Index = i;
      return true;
    }
  }
  Index = -1;
  return false;
}

std::vector<bool> TXFRecordList::GetUsedColors(int32_t ColorCount, const TFontRecordList& FontList) const {
  // A negative count would turn into a huge size, so it is raised to 0.
  std::vector<bool> used(std::max(ColorCount, 0), false);
  for (int32_t i = 0; i < Count(); ++i)
    if (const TXFRecord* xf = Items(i)) xf->FillUsedColors(used, FontList);
  return used;
}
