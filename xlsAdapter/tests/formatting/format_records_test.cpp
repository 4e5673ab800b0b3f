/*
 * Checks the FONT, FORMAT and XF records of a workbook down to their bytes, and the lists that
 * hold them. An XF record stores only a font index and a format id, so creating one from a
 * TRazFormat may add entries to the font and format lists, and reading it back needs those same
 * lists. The lists reuse equal entries, so equal formats yield equal bytes, which the search in
 * the XF list relies on. Format texts come from a FORMAT record when the list has one for the id,
 * otherwise from the built-in table, whose dates follow the thread's locale settings.
 */
#include <gtest/gtest.h>

#include "platform/rtl/format_settings.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/support/locale_scope.h"
#include "xlsAdapter/formatting/builtin_number_formats.h"
#include "xlsAdapter/formatting/engine_locale.h"
#include "xlsAdapter/formatting/format_records.h"
#include "xlsAdapter/tests/records/record_test_support.h"

namespace {

// Family and CharSet are fixed at 2 and 1, so fonts built here differ only in the arguments.
TRazFont Font(const String& name, uint16_t size20, int32_t color, SetOfTRazFontStyle style = {},
              TRazUnderline underline = fu_None) {
  TRazFont font;
  font.Name = name;
  font.Size20 = size20;
  font.ColorIndex = color;
  font.Style = style;
  font.Underline = underline;
  font.Family = 2;
  font.CharSet = 1;
  return font;
}

// Gives nearly every field a distinct, non-default value, so a field written to the wrong bits
// shows up in the byte comparison and in the round trip.
TRazFormat SampleFormat() {
  TRazFormat format;
  format.Font = Font(u"Arial", 200, 3, {flsBold, flsItalic}, fu_Double);
  format.Borders.Left = {fbs_Thin, 2};
  format.Borders.Right = {fbs_Medium, 10};
  format.Borders.Top = {fbs_Dashed, 56};
  format.Borders.Bottom = {fbs_Slanted_dash_dot, 1};
  format.Borders.Diagonal = {fbs_Double, 12};
  format.Borders.DiagonalStyle = fdb_Both;
  format.Format = u"0.000";
  format.FillPattern = {3, 5, 9};
  format.HAlignment = fha_center_across_selection;
  format.VAlignment = fva_distributed;
  format.Locked = true;
  format.Hidden = true;
  format.WrapText = true;
  format.ShrinkToFit = true;
  format.Rotation = 90;
  format.Indent = 7;
  return format;
}

// FONT record body for a name stored with 8-bit characters.
TRecordData ShortNameFont(const AnsiString& name, uint16_t weight, uint16_t escapement, uint8_t underline) {
  // Five 16-bit words come first: height, options, stored colour, weight at offset 6 and
  // escapement at offset 8.
  TRecordData data = Words({200, 0, 8, weight, escapement});
  // Byte 10 is the underline, byte 14 the name length in characters, and byte 15 the width flag,
  // where 0 means 8-bit characters. The name follows at offset 16.
  data.insert(data.end(), {underline, 0, 0, 0, uint8_t(name.size()), 0});
  data.insert(data.end(), name.begin(), name.end());
  return data;
}

}  // namespace

TEST(FontRecord, InterfaceFontsSurviveTheRecord) {
  // The colours reach both ends of the stored range: the record adds 7, so 1 is stored as 8 and
  // 0x7FFF - 7 as 0x7FFF. The second last font also has an empty name.
  const std::vector<TRazFont> fonts = {
      Font(u"Arial", 200, 1),
      Font(u"Times New Roman", 240, 56, {flsBold, flsItalic, flsStrikeOut}, fu_Single),
      Font(u"\u0410\u0411", 180, 9, {flsSuperscript}, fu_Double),
      Font(u"", 160, 0x7FFF - 7, {flsSubscript}, fu_SingleAccounting),
      Font(u"Courier", 100, 30, {flsBold, flsSubscript}, fu_DoubleAccounting),
  };
  for (const TRazFont& font : fonts) {
    std::unique_ptr<TFontRecord> record = TFontRecord::CreateFromRazFont(font);
    EXPECT_EQ(record->RazFont(), font) << record->Name().size();
    // The fixed part takes 16 bytes and each character two, so "Arial" gives 26.
    EXPECT_EQ(record->Data.size(), 16 + 2 * font.Name.size());
    EXPECT_EQ(record->Data[15], 1);  // always 16-bit characters
  }
}

TEST(FontRecord, FieldsAsStored) {
  std::unique_ptr<TFontRecord> bold = TFontRecord::CreateFromRazFont(Font(u"Arial", 220, 4, {flsBold, flsSubscript}));
  EXPECT_EQ(GetWord(bold->Data, 6), 700);
  EXPECT_EQ(GetWord(bold->Data, 8), 2);
  // Interface colour 4 is stored as 4 + 7 = 11; ColorIndex() below takes off 8 and gives 3.
  EXPECT_EQ(GetWord(bold->Data, 4), 11);
  EXPECT_EQ(bold->ColorIndex(), 3);  // 0-based palette entry
  EXPECT_EQ(bold->Height(), 220);

  // Weight 600 is not yet bold, while the 700 written above is. Escapement 1 means superscript,
  // and underline 0x21 is the single accounting line.
  TFontRecord semiBold(xlr_FONT, ShortNameFont("Tahoma", 600, 1, 0x21));
  EXPECT_FALSE(semiBold.Style().Contains(flsBold));
  EXPECT_TRUE(semiBold.Style().Contains(flsSuperscript));
  EXPECT_EQ(semiBold.Underline(), fu_SingleAccounting);
  EXPECT_EQ(semiBold.Name(), u"Tahoma");
  // The helper stores colour 8, which is interface colour 8 - 7 = 1.
  EXPECT_EQ(semiBold.RazFont().ColorIndex, 1);

  // An underline code outside the known ones reads as no underline.
  EXPECT_EQ(TFontRecord(xlr_FONT, ShortNameFont("X", 400, 0, 0x05)).Underline(), fu_None);
}

TEST(FontRecord, DamagedNamesRaiseTheReadError) {
  TRecordData cut = ShortNameFont("Arial", 400, 0, 0);
  // The length byte still promises five characters but only three remain, so reading the name must
  // fail rather than return a shortened text.
  cut.resize(cut.size() - 2);
  EXPECT_EQ(MessageOf([&] { TFontRecord(xlr_FONT, cut).Name(); }), u"Error reading record");
  // Twelve bytes end before the name length at offset 14.
  EXPECT_EQ(MessageOf([&] { TFontRecord(xlr_FONT, TRecordData(12, 0)).RazFont(); }), u"Error reading record");
}

TEST(FontRecordList, FontIndexFourIsSkipped) {
  TFontRecordList list;
  // Index 4 is never handed out in this file format: the first four fonts get 0 to 3, and the
  // fifth, at position 4, gets 5. Code that uses an index as a position goes wrong from there on.
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(list.AddFont(Font(u"F", 200, i + 1)), i < 4 ? i : i + 1);
  EXPECT_EQ(list.Count(), 5);
  EXPECT_EQ(list.AddFont(Font(u"F", 200, 5)), 5);  // equal to the fifth font
  EXPECT_EQ(list.AddFont(Font(u"F", 200, 1)), 0);
  EXPECT_EQ(list.Count(), 5);
  EXPECT_EQ(list.AddFont(Font(u"G", 200, 1)), 6);

  // The list now holds six fonts with indexes up to 6. The skipped index 4 maps to position 3, and
  // indexes past the end, such as 7 and 99, fall back to the first font.
  const std::vector<std::pair<int32_t, int32_t>> positions = {{0, 0}, {3, 3}, {4, 3}, {5, 4}, {6, 5}, {7, 0}, {99, 0}};
  for (auto [fontIndex, position] : positions) EXPECT_EQ(list.PositionOfFontIndex(fontIndex), position) << fontIndex;

  TXFRecord xf(xlr_XF, TRecordData(20, 0));
  // The first word of an XF record is the font index; 5 resolves to position 4.
  SetWord(xf.Data, 0, 5);
  EXPECT_EQ(xf.GetActualFontIndex(list), 4);
}

class BuiltInFormatTest : public ::testing::Test {
 protected:
  LocaleScope FLocale{1033, ResetEngineLocaleCaches};
  // Changes the thread's settings directly, because the built-in date texts are derived from them
  // at the time of the call.
  void UseShortDate(const String& shortDate, char16_t dateSeparator, char16_t timeSeparator) {
    ThreadLocaleFormatSettings().ShortDateFormat = shortDate;
    ThreadLocaleFormatSettings().DateSeparator = dateSeparator;
    ThreadLocaleFormatSettings().TimeSeparator = timeSeparator;
  }
  TFormatSettings FSaved;
};

TEST_F(BuiltInFormatTest, TableTexts) {
  // An empty short date names no day, month or year, so ids 14 and 22 give the table's own text.
  UseShortDate(u"", u'/', u':');
  const std::vector<std::pair<int32_t, String>> cases = {
      {0, u""},           {1, u"0"},           {4, u"#,##0.00"},
      {5, u""},           {13, u"# ?\?/??"},   {14, u"mm/dd/YYYY"},
      {22, u"mm/dd/YYYY hh:mm"}, {23, u""},   {40, u"#,##0.00 _$;[Red]-#,##0.00 _$"},
      {47, u"mm:ss,0"},   {49, u"@"},          {50, u""},
      {164, u""},         {-1, u""},
  };
  for (const auto& [id, text] : cases) EXPECT_EQ(BuiltInFormat(id), text) << id;
}

TEST_F(BuiltInFormatTest, ShortDatesFollowTheLocaleOrder) {
  struct Case {
    String shortDate;
    char16_t dateSeparator;
    String date;
  };
  // Only the order of the codes and the separator are taken from the short date, not the number of
  // letters: "M/d/yyyy" still gives two-digit codes. A pattern with a day code alone gives all
  // three parts, day first.
  const std::vector<Case> cases = {
      {u"dd.MM.yyyy", u'.', u"dd.mm.YYYY"},
      {u"M/d/yyyy", u'/', u"mm/dd/YYYY"},
      {u"yyyy-MM-dd", u'-', u"YYYY-mm-dd"},
      {u"'Day' D", u'/', u"dd/mm/YYYY"},
      {u"gg", u'/', u"mm/dd/YYYY"},  // no day, month or year: the table text
  };
  for (const Case& c : cases) {
    UseShortDate(c.shortDate, c.dateSeparator, u'.');
    EXPECT_EQ(BuiltInFormat(14), c.date) << c.shortDate.size();
    // The table text keeps its own colon, since without a date order neither separator is
    // replaced.
    const String time = c.shortDate == u"gg" ? u" hh:mm" : u" hh.mm";
    EXPECT_EQ(BuiltInFormat(22), c.date + time);
  }
}

TEST_F(BuiltInFormatTest, AFormatRecordOverridesTheBuiltInText) {
  UseShortDate(u"dd.MM.yyyy", u'.', u':');
  TFormatRecordList list;
  EXPECT_EQ(list.GetFormat(14), u"dd.mm.YYYY");
  list.Add(TFormatRecord::CreateFromData(u"d-m-y", 14));
  EXPECT_EQ(list.GetFormat(14), u"d-m-y");
  // The record replaces id 14 alone; the date part of id 22 is still built from the locale, not
  // from the record.
  EXPECT_EQ(list.GetFormat(22), u"dd.mm.YYYY hh:mm");
  EXPECT_EQ(list.GetFormat(200), u"");
}

TEST(FormatRecord, BuiltFromText) {
  std::unique_ptr<TFormatRecord> narrow = TFormatRecord::CreateFromData(u"0.0\u00E9", 170);
  // The layout is the id, the character count, a width flag and the text. Every character up to
  // 0xE9 fits into one byte, so the flag is 0.
  EXPECT_EQ(narrow->Data, (TRecordData{170, 0, 4, 0, 0, '0', '.', '0', 0xE9}));
  EXPECT_EQ(narrow->FormatId(), 170);
  EXPECT_EQ(narrow->Value(), u"0.0\u00E9");
  std::unique_ptr<TFormatRecord> wide = TFormatRecord::CreateFromData(u"\u20AC 0", 165);
  // One character above 0xFF, here 0x20AC, makes the whole text 16-bit, low byte first. The count
  // stays in characters: 3, not 6.
  EXPECT_EQ(wide->Data, (TRecordData{165, 0, 3, 0, 1, 0xAC, 0x20, ' ', 0, '0', 0}));
  EXPECT_EQ(wide->Value(), u"\u20AC 0");
}

TEST(FormatRecord, TextGoesOnInContinueRecords) {
  // 6 characters: "ab" 8-bit in the record, then "cd\u0100e" 16-bit in a CONTINUE.
  TFormatRecord record(xlr_FORMAT, TRecordData{170, 0, 6, 0, 0, 'a', 'b'});
  // The continued data begins with a width flag of its own, so the width may change in the middle
  // of a text.
  record.AddContinue(std::make_unique<TContinueRecord>(
      xlr_CONTINUE, TRecordData{1, 'c', 0, 'd', 0, 0x00, 0x01, 'e', 0}));
  EXPECT_EQ(record.Value(), u"abcd\u0100e");
  TFormatRecord cut(xlr_FORMAT, TRecordData{170, 0, 6, 0, 0, 'a', 'b'});
  // Without the CONTINUE record, four of the six promised characters are missing.
  EXPECT_EQ(MessageOf([&] { cut.Value(); }), u"Error reading record");
}

TEST(FormatRecordList, AddFormatFindsOrAdds) {
  struct Case {
    std::vector<int32_t> existingIds;
    String text;
    int32_t id;
    int32_t count;  // records afterwards
  };
  // A text found in the built-in table gives its id and adds no record. A text found in a record
  // gives that record's id. Otherwise the new id is one above the highest present, but at least
  // 164: records 170 and 165 lead to 171, while record 5 leads to 164.
  const std::vector<Case> cases = {
      {{}, u"0.00", 2, 0},
      {{}, u"", 0, 0},
      {{}, u"@", 49, 0},
      {{}, u"new", 164, 1},
      {{170, 165}, u"new", 171, 3},
      {{5}, u"new", 164, 2},        // never below 164
      {{166}, u"fmt166", 166, 1},   // the record's own text
      {{}, u"0.00 ", 164, 1},       // texts are compared exactly
      {{}, u"general", 164, 1},
  };
  for (const Case& c : cases) {
    TFormatRecordList list;
    for (int32_t id : c.existingIds)
      list.Add(TFormatRecord::CreateFromData(u"fmt" + IntToStr(id), static_cast<uint16_t>(id)));
    EXPECT_EQ(list.AddFormat(c.text), c.id) << c.text.size();
    EXPECT_EQ(list.Count(), c.count);
    // The returned id must lead back to the text, whether it belongs to the built-in table or to a
    // record.
    EXPECT_EQ(list.GetFormat(c.id), c.text);
  }
}

TEST(FormatRecordList, AddingTwiceGivesOneEntry) {
  TFormatRecordList list;
  const int32_t first = list.AddFormat(u"0.0%");
  EXPECT_EQ(list.AddFormat(u"0.0%"), first);
  EXPECT_EQ(list.AddFormat(u"0.0%;[Red]-0.0%"), first + 1);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.TotalSize(), list.Items(0)->TotalSize() + list.Items(1)->TotalSize());
}

TEST(FormatRecordList, SortsLazilyForLookUps) {
  TFormatRecordList list;
  list.Add(TFormatRecord::CreateFromData(u"c", 180));
  list.Add(TFormatRecord::CreateFromData(u"a", 164));
  // Add leaves the list unsorted; the first Find sorts it, so positions noted before a look-up may
  // no longer hold afterwards.
  EXPECT_FALSE(list.Sorted());
  int32_t index = -1;
  EXPECT_FALSE(list.Find(170, index));
  EXPECT_TRUE(list.Sorted());
  // On a miss the index is the place to insert: 170 belongs between 164 and 180. Inserting there
  // keeps the list sorted, so no new sort is needed.
  EXPECT_EQ(index, 1);
  list.Insert(1, TFormatRecord::CreateFromData(u"b", 170));
  EXPECT_TRUE(list.Sorted());
  EXPECT_TRUE(list.Find(180, index));
  EXPECT_EQ(index, 2);
  EXPECT_EQ(list.GetFormat(170), u"b");
  // The record's class counts, not its id: a plain TBaseRecord is refused even with the FORMAT id.
  EXPECT_EQ(MessageOf([&] { list.Add(std::make_unique<TBaseRecord>(xlr_FORMAT, TRecordData{})); }),
            u"ZeviDuv: Logical Error");
}

TEST(XFRecord, InterfaceFormatsSurviveTheRecord) {
  TFontRecordList fonts;
  TFormatRecordList formats;
  const TRazFormat format = SampleFormat();
  std::unique_ptr<TXFRecord> xf = TXFRecord::CreateFromFormat(format, fonts, formats);
  ASSERT_EQ(xf->Data.size(), 20u);
  // Some bytes traced: 0x4E is horizontal alignment 6, wrap 8 and vertical alignment 4 shifted by
  // four bits. 0x17 is indent 7 plus the shrink bit 0x10. The word 0xC889 holds left colour 2 + 7
  // = 9, right colour 10 + 7 = 17 shifted by seven bits, and both diagonal bits at the top.
  EXPECT_EQ(xf->Data, (TRecordData{0, 0, 164, 0, 3, 0, 0x4E, 90, 0x17, 0xFC, 0x21, 0xD3, 0x89, 0xC8, 0x3F, 0xC4, 0xC4,
                                   0x08, 12, 8}));
  EXPECT_EQ(fonts.Count(), 1);
  EXPECT_EQ(formats.Count(), 1);
  EXPECT_EQ(xf->RazFormat(fonts, formats), format);
}

TEST(XFRecord, ColoursAsStoredAndRead) {
  TFontRecordList fonts;
  TFormatRecordList formats;
  TRazFormat format = SampleFormat();
  format.Borders.Left.ColorIndex = 0;     // below the palette: index 8
  format.Borders.Right.ColorIndex = 60;   // above it: index 64
  format.Borders.Diagonal.ColorIndex = 60; // the diagonal is not clamped
  format.FillPattern.FgColorIndex = 57;   // system colour 64
  std::unique_ptr<TXFRecord> xf = TXFRecord::CreateFromFormat(format, fonts, formats);
  // The arguments are the byte offset in the record and the bit shift within the value read there.
  EXPECT_EQ(xf->GetBorderColorIndex(12, 0), 8);
  EXPECT_EQ(xf->GetBorderColorIndex(12, 7), 64);
  EXPECT_EQ(xf->GetBorderColorIndexExt(14, 14), 67);
  EXPECT_EQ(xf->CellFgColorIndex(), 64);
  TRazFormat read = xf->RazFormat(fonts, formats);
  // Reading takes off 7, so the clamped colours come back as 8 - 7 = 1 and 64 - 7 = 57 instead of
  // the 0 and 60 that went in.
  EXPECT_EQ(read.Borders.Left.ColorIndex, 1);
  EXPECT_EQ(read.Borders.Right.ColorIndex, 57);
  EXPECT_EQ(read.FillPattern.FgColorIndex, 57);

  SetWord(xf->Data, 12, 5);  // left border colour index 5
  // A stored index below 8 is raised to 8 on reading too; otherwise 5 would come out as -2.
  EXPECT_EQ(xf->RazFormat(fonts, formats).Borders.Left.ColorIndex, 1);
}

TEST(XFRecord, PatternOutsideTheInterfaceRangeStaysInItsBits) {
  TFontRecordList fonts;
  TFormatRecordList formats;
  TRazFormat format = SampleFormat();
  for (int32_t pattern : {0, 1, 2, 19, 25}) {
    format.FillPattern.Pattern = pattern;
    std::unique_ptr<TXFRecord> xf = TXFRecord::CreateFromFormat(format, fonts, formats);
    // The stored pattern is one less than the interface's and is clamped first: 0 and 1 give 0,
    // while 19 and 25 give 18.
    EXPECT_EQ(xf->CellPattern(), std::clamp(pattern, 1, 19) - 1);
    EXPECT_EQ(xf->DiagonalStyle(), fdb_Both);
    // The diagonal line style shares a 32-bit value with the pattern, so a pattern that spilled
    // out of its bits would change it.
    EXPECT_EQ(xf->GetBorderStyleExt(14, 21), fbs_Double);
  }
}

TEST(XFRecord, ReadsParentAndMiscAsStored) {
  TXFRecord xf(xlr_XF, TRecordData(20, 0));
  SetWord(xf.Data, 4, 0x0F5);  // parent 15, style bit, hidden off, locked on
  // The low four bits are the indent, 3, and 0x10 is the shrink bit.
  SetWord(xf.Data, 8, 0x0013);
  bool locked, hidden, wrap, shrink;
  int32_t parent;
  uint8_t rotation, indent;
  xf.FillMisc(locked, hidden, parent, wrap, shrink, rotation, indent);
  EXPECT_TRUE(locked);
  EXPECT_FALSE(hidden);
  // The parent is returned in its place within the word, not shifted down, so parent 15 appears as
  // 0xF0.
  EXPECT_EQ(parent, 0xF0);
  EXPECT_TRUE(shrink);
  EXPECT_EQ(indent, 3);
  TFontRecordList noFonts;
  TFormatRecordList formats;
  // A font index that finds no font gives the default font, not an error.
  EXPECT_EQ(xf.RazFormat(noFonts, formats).Font, TRazFont());

  // Ten bytes end before the border fields, which start at offset 10.
  TXFRecord shortXF(xlr_XF, TRecordData(10, 0));
  EXPECT_EQ(MessageOf([&] { shortXF.RazFormat(noFonts, formats); }), u"Error reading record");
}

TEST(XFRecordList, EqualFormatsAreFoundByTheirBytes) {
  TFontRecordList fonts;
  TFormatRecordList formats;
  TXFRecordList list;
  list.Add(TXFRecord::CreateFromFormat(TRazFormat{}, fonts, formats));
  list.Add(TXFRecord::CreateFromFormat(SampleFormat(), fonts, formats));
  list.Add(TXFRecord::CreateFromFormat(SampleFormat(), fonts, formats));
  EXPECT_EQ(list.Items(1)->Data, list.Items(2)->Data);
  // The probe is built with the same lists, so it gets the same font index and format id as the
  // stored records. With other lists its bytes could differ although the format is equal.
  std::unique_ptr<TXFRecord> probe = TXFRecord::CreateFromFormat(SampleFormat(), fonts, formats);
  int32_t index = -2;
  EXPECT_TRUE(list.FindFormat(*probe, index));
  EXPECT_EQ(index, 1);
  TRazFormat other = SampleFormat();
  other.Indent = 2;
  EXPECT_FALSE(list.FindFormat(*TXFRecord::CreateFromFormat(other, fonts, formats), index));
  EXPECT_EQ(index, -1);
  EXPECT_EQ(fonts.Count(), 2);
  // The default format has an empty text, which is built-in id 0, so only "0.000" needed a record.
  EXPECT_EQ(formats.Count(), 1);
}

TEST(XFRecordList, UsedColours) {
  TFontRecordList fonts;
  TFormatRecordList formats;
  TXFRecordList list;
  TRazFormat solid;
  solid.Font.ColorIndex = 20;
  solid.Borders.Left = {fbs_Thin, 2};
  solid.Borders.Right = {fbs_None, 3};  // no line: colour unused
  solid.Borders.Diagonal = {fbs_Hair, 4};
  solid.FillPattern = {2, 5, 6};  // solid: background unused
  list.Add(TXFRecord::CreateFromFormat(solid, fonts, formats));
  TRazFormat patterned;
  patterned.Font.ColorIndex = 100;  // outside the array
  patterned.Borders.Bottom = {fbs_Thick, 56};
  patterned.FillPattern = {4, 7, 8};
  list.Add(TXFRecord::CreateFromFormat(patterned, fonts, formats));

  // 57 entries cover indexes 0 to 56. Fonts are passed in because an XF record knows only the
  // index of its font, not the colour.
  std::vector<bool> used = list.GetUsedColors(57, fonts);
  ASSERT_EQ(used.size(), 57u);
  std::vector<int32_t> marked;
  for (int32_t i = 0; i < 57; ++i)
    if (used[i]) marked.push_back(i);
  // From the first record come 2 and 4 of the drawn lines, 5 of the fill and 20 of the font; from
  // the second come 7 and 8 of the fill and 56 of the border. Colours 3, 6 and 100 must be
  // missing.
  EXPECT_EQ(marked, (std::vector<int32_t>{2, 4, 5, 7, 8, 20, 56}));
}
