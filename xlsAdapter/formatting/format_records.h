#pragma once
// Fonts (FONT), number formats (FORMAT), cell formats (XF) and styles (STYLE)
// of the workbook globals, their lists, and the conversions between these
// records and the interface's TRazFont and TRazFormat.
//
// Interface colour numbers count palette entries from 1; the records store
// BIFF8 colour indexes, where 8 is the first palette entry: c is stored as c + 7.
#include <cstdint>
#include <memory>
#include <vector>

#include "xlsAdapter/records/base_records.h"
#include "xlsAdapter/interface_types.h"
#include "xlsAdapter/records/record_lists.h"
#include "xlsAdapter/records/record_ids.h"

// Height (0-1), attributes (2-3), colour index (4-5), weight (6-7),
// escapement (8-9), underline (10), family (11), character set (12), then the
// name with a 1-byte count from byte 14.
class TFontRecord : public TRecordClass<TFontRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
  // The name is always written with 16-bit characters.
  static std::unique_ptr<TFontRecord> CreateFromRazFont(const TRazFont& aFont);

  TRazFont RazFont() const;
  String Name() const;
  uint16_t Height() const { return GetWord(Data, 0); }
  // The 0-based palette entry (stored index - 8).
  int32_t ColorIndex() const { return GetWord(Data, 4) - 8; }
  uint8_t Family() const;
  uint8_t Charset() const;
  SetOfTRazFontStyle Style() const;
  TRazUnderline Underline() const;
};

// BIFF8 has no font index 4: list position i is font index i up to 3 and
// i + 1 from 4 on.
class TFontRecordList : public TBaseRecordList {
 public:
  TFontRecord* Items(int32_t Index) const { return static_cast<TFontRecord*>(TBaseRecordList::Items(Index)); }
  // The font index of an equal font (same bytes), or of the font appended.
  int32_t AddFont(const TRazFont& aFont);

  static int32_t FontIndexOfPosition(int32_t Position) { return Position > 3 ? Position + 1 : Position; }
  // The list position a font index names; 0 when it names none.
  int32_t PositionOfFontIndex(int32_t FontIndex) const;
};

// Format id (0-1), then the format text with a 2-byte count.
class TFormatRecord : public TRecordClass<TFormatRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
  // The text is written 8-bit when every character is at most U+00FF.
  static std::unique_ptr<TFormatRecord> CreateFromData(const String& Fmt, uint16_t NewID);

  uint16_t FormatId() const { return GetWord(Data, 0); }
  String Value() const;
};

// A FORMAT record with one of the built-in ids 0 to 49 overrides its text.
class TFormatRecordList : public TBaseRecordList {
 public:
  static constexpr int32_t FirstUserFormat = 164;

  TFormatRecord* Items(int32_t Index) const { return static_cast<TFormatRecord*>(TBaseRecordList::Items(Index)); }
  bool Sorted() const { return FSorted; }

  // Appends and clears Sorted. Only FORMAT records are taken.
  int32_t Add(std::unique_ptr<TBaseRecord> aRecord) override;
  // The caller inserts at the right place: Sorted is unchanged.
  void Insert(int32_t Index, std::unique_ptr<TBaseRecord> aRecord) override;
  // By format id.
  void Sort();
  // Sorts first when needed; Index is the record with id aItem or the place
  // where it would go.
  bool Find(int32_t aItem, int32_t& Index);

  // The record's text, else the built-in text, else "".
  String GetFormat(int32_t FormatId);
  // The id of the first record with exactly this text, else of the first
  // built-in format with it, else of a new record (164 or above).
  int32_t AddFormat(const String& Fmt);

 private:
  bool FSorted = true;
};

// 20 bytes: font index, format id, protection and parent, alignment,
// rotation, indent and shrink, border styles, border colours and diagonal,
// fill pattern and its colours.
class TXFRecord : public TRecordClass<TXFRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
  // Adds the font and the number format to their lists when they are new.
  // The fill pattern must be 1..19.
  static std::unique_ptr<TXFRecord> CreateFromFormat(const TRazFormat& Fmt, TFontRecordList& FontList,
                                                     TFormatRecordList& FormatList);
  TRazFormat RazFormat(const TFontRecordList& FontList, TFormatRecordList& FormatList) const;

  uint16_t FontIndex() const { return GetWord(Data, 0); }
  uint16_t FormatIndex() const { return GetWord(Data, 2); }
  int32_t GetActualFontIndex(const TFontRecordList& FontList) const {
    return FontList.PositionOfFontIndex(FontIndex());
  }
  THRazAlignment HAlign() const { return static_cast<THRazAlignment>(GetWord(Data, 6) & 0x07); }
  TVRazAlignment VAlign() const { return static_cast<TVRazAlignment>((GetWord(Data, 6) >> 4) & 0x07); }
  uint8_t Rotation() const { return GetWord(Data, 6) >> 8; }
  bool WrapText() const { return GetWord(Data, 6) & 0x08; }
  // The stored pattern: 0 none, 1 solid.
  int32_t CellPattern() const { return GetLongWord(Data, 14) >> 26; }
  int32_t CellFgColorIndex() const { return GetWord(Data, 18) & 0x7F; }
  int32_t CellBgColorIndex() const { return (GetWord(Data, 18) >> 7) & 0x7F; }
  TRazDiagonalBorder DiagonalStyle() const { return static_cast<TRazDiagonalBorder>(GetWord(Data, 12) >> 14); }

  // A 4-bit line style or a 7-bit colour index from the 16-bit (plain) or
  // 32-bit (Ext) value at a byte position, from its first bit on.
  TRazBorderStyle GetBorderStyle(size_t Position, int32_t FirstBit) const;
  TRazBorderStyle GetBorderStyleExt(size_t Position, int32_t FirstBit) const;
  int32_t GetBorderColorIndex(size_t Position, int32_t FirstBit) const;
  int32_t GetBorderColorIndexExt(size_t Position, int32_t FirstBit) const;

  void FillMisc(bool& Locked, bool& Hidden, int32_t& Parent, bool& aWrapText, bool& ShrinkToFit, uint8_t& aRotation,
                uint8_t& Indent) const;
  // Marks the interface colour numbers the format uses; numbers outside the
  // array are skipped.
  void FillUsedColors(std::vector<bool>& UsedColors, const TFontRecordList& FontList) const;
};

// List position = XF index.
class TXFRecordList : public TBaseRecordList {
 public:
  TXFRecord* Items(int32_t Index) const { return static_cast<TXFRecord*>(TBaseRecordList::Items(Index)); }
  // The first XF whose body equals XF's byte for byte; Index -1 when none.
  bool FindFormat(const TXFRecord& XF, int32_t& Index) const;
  // ColorCount entries, True for every colour number some XF uses.
  std::vector<bool> GetUsedColors(int32_t ColorCount, const TFontRecordList& FontList) const;
};

// Kept as read and written back in place.
class TStyleRecord : public TRecordClass<TStyleRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};
