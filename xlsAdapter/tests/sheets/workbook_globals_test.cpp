/*
 * Builds workbook globals sections record by record in memory, loads them into TWorkbookGlobals
 * and checks both the model and the bytes it saves. Most tests go through LoadedGlobals, which
 * reads the BOF, hands it to the globals and offers a Save that updates the string table first.
 * The saved bytes are split back into records and compared by id, position and body. Several tests
 * also compare the byte count with TotalSize, because the workbook derives the sheets' stream
 * offsets from that size and a mismatch would make them point at the wrong place.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/rtl/format.h"
#include "xlsAdapter/formatting/format_records.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/tests/sheets/sheet_test_support.h"
#include "xlsAdapter/sheets/workbook_globals.h"
#include "xlsAdapter/xls_messages.h"

namespace {

const Rec CodePage{0x0042, Words({1252})};
const Rec Date1904{0x0022, Words({0})};
const Rec Font1{0x0031, Join({Words({200, 0, 0x7FFF, 400, 0}), {0, 0, 0, 0, 5, 0}, Latin1("Arial")})};
const Rec Font2{0x0031, Join({Words({240, 2, 0x7FFF, 700, 0}), {0, 0, 0, 0, 5, 0}, Latin1("Arial")})};
const Rec Font3{0x0031, Join({Words({160, 0, 10, 400, 0}), {0, 0, 0, 0, 7, 0}, Latin1("Verdana")})};
const Rec Format1{0x041E, Join({Words({164, 3}), {0}, Latin1("0.0")})};
// 0xFFF5 in the third word marks a style XF without a parent. Xf2 has 1 there, which makes it a
// locked cell XF with XF 0 as its parent, and it uses font 1 and the number format 164 of Format1.
const Rec Xf1{0x00E0, Words({0, 0, 0xFFF5, 0x20, 0, 0, 0, 0, 0, 0x20C0})};
const Rec Xf2{0x00E0, Words({1, 164, 1, 0x20, 0, 0, 0, 0, 0, 0x20C0})};
const Rec Style1{0x0293, {0x10, 0x80, 3, 0xFF}};
const Rec Style2{0x0293, {0x00, 0x80, 0, 0xFF}};
const Rec Country{0x008C, Words({1, 49})};
const Rec TabId{0x013D, Words({1, 2})};
const Rec Xct{0x0059, Words({1, 0})};
const Rec Crn{0x005A, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
// The total and the unique count are 32-bit values, so each 2 takes two words. Each string then
// has a 16-bit length and a flag byte of 0 for one byte per character.
const Rec Sst{0x00FC, Join({Words({2, 0, 2, 0}), Words({1}), {0}, Latin1("a"), Words({2}), {0}, Latin1("bc")})};
const Rec ExtSst{0x00FF, Words({8, 0, 0, 0, 0, 0})};

// Globals loaded from the records (BOF first, EOF last), with a worksheet BOF after them.
struct LoadedGlobals {
  // The globals expect their BOF already read and take ownership of it; they then read on up to
  // their EOF. The static_cast relies on the first record being a BOF, so each list passed in has
  // to begin with one.
  explicit LoadedGlobals(std::vector<Rec> records) : Stream(RecordBytes(Append(std::move(records)))) {
    std::unique_ptr<TBaseRecord> bof = Stream.Load();
    Globals.LoadFromStream(Stream.File(), Stream.Header,
                           std::unique_ptr<TBOFRecord>(static_cast<TBOFRecord*>(bof.release())), nullptr);
  }
  // The worksheet BOF gives the stream a record behind the globals' EOF, so a test can see that
  // its header is read ahead and left for the caller.
  static std::vector<Rec> Append(std::vector<Rec> records) {
    records.push_back({0x0809, Words({0x0600, 0x0010, 0, 0, 0, 0, 0, 0})});
    return records;
  }
  // FixRefs has to run before the write. No cells are loaded here, so no string has a reference
  // and the saved SST comes out with both counts at zero.
  std::vector<uint8_t> Save() {
    Globals.SST()->FixRefs();
    return Written([&](TOle2File& f) { Globals.SaveToStream(f); });
  }
  WorkbookStream Stream;
  TWorkbookGlobals Globals;
};

// Font3 stands behind Xf1, apart from the other two fonts, and Xf2 behind Font3. A save that wrote
// the records in the order read would therefore split both lists, which the expected ids rule out.
std::vector<Rec> TypicalGlobals() {
  return {Bof(0x0005),
          CodePage,
          Window1,
          Font1,
          Font2,
          Date1904,
          Format1,
          Xf1,
          Font3,
          Xf2,
          Style1,
          Style2,
          Country,
          BoundSheet("Data"),
          BoundSheet("Sheet2", 0x0001),
          TabId,
          Xct,
          Crn,
          Sst,
          ExtSst,
          Eof};
}

TEST(WorkbookGlobals, LoadAndSaveKeepTheRecordOrderWithListBlocksAtTheirFirstRecord) {
  LoadedGlobals loaded(TypicalGlobals());
  TWorkbookGlobals& globals = loaded.Globals;
  EXPECT_EQ(loaded.Stream.Header.Id, 0x0809);  // the header after EOF stays for the workbook
  EXPECT_EQ(globals.SheetCount(), 2);
  EXPECT_EQ(globals.SheetName(1), u"Sheet2");
  EXPECT_EQ(globals.Fonts().Count(), 3);
  EXPECT_EQ(globals.XF().Count(), 2);
  EXPECT_EQ(globals.Formats().Count(), 1);
  EXPECT_EQ(globals.SST()->Count(), 2);
  EXPECT_FALSE(globals.Is1904());

  std::vector<uint8_t> bytes = loaded.Save();
  EXPECT_EQ(static_cast<int64_t>(bytes.size()), globals.TotalSize());
  std::vector<Rec> written = SplitRecords(bytes);
  // Of the 21 records read, 18 are written: Font3 moves up to the other fonts, Xf2 joins Xf1, and
  // TABID (0x013D), XCT (0x0059) and CRN (0x005A) are left out.
  EXPECT_EQ(IdsOf(written), (std::vector<uint16_t>{0x0809, 0x0042, 0x003D, 0x0031, 0x0031, 0x0031, 0x0022, 0x041E,
                                                 0x00E0, 0x00E0, 0x0293, 0x0293, 0x008C, 0x0085, 0x0085, 0x00FC,
                                                 0x00FF, 0x000A}));
  const std::vector<Rec> expectedKept{Bof(0x0005), CodePage, Window1, Font1,  Font2,  Font3,  Date1904,
                                      Format1,     Xf1,      Xf2,     Style1, Style2, Country};
  // The first 13 records, from BOF to COUNTRY, must come back with their bodies unchanged. That
  // puts the first BOUNDSHEET at index 13, the second at 14 and the SST at 15.
  for (size_t i = 0; i < expectedKept.size(); ++i) EXPECT_EQ(written[i].body, expectedKept[i].body) << i;
  EXPECT_EQ(written[13].body, BoundSheet("Data").body);
  // A fresh string table: nothing refers to the strings read.
  EXPECT_EQ(written[15].body, Words({0, 0, 0, 0}));
}

TEST(WorkbookGlobals, SheetOffsetsAndRangeSaveWriteOneBoundSheet) {
  LoadedGlobals loaded(TypicalGlobals());
  TWorkbookGlobals& globals = loaded.Globals;
  // The offset is the first four bytes of a BOUNDSHEET body. The globals write whatever was set
  // here; working out the right value is up to the workbook that saves them.
  globals.SheetSetOffset(1, 0x12345678);
  std::vector<Rec> written = SplitRecords(loaded.Save());
  EXPECT_EQ(GetLongWord(written[14].body, 0), 0x12345678u);

  std::vector<uint8_t> range = Written([&](TOle2File& f) { globals.SaveRangeToStream(f, 1, {0, 0, 3, 3}); });
  EXPECT_EQ(static_cast<int64_t>(range.size()), globals.TotalRangeSize(1, {0, 0, 3, 3}));
  std::vector<Rec> rangeRecords = SplitRecords(range);
  EXPECT_EQ(std::count_if(rangeRecords.begin(), rangeRecords.end(), [](const Rec& r) { return r.id == 0x0085; }), 1);
  // With sheet 0 left out, the entry of sheet 1 moves up from index 13 + 1 to index 13. Its body
  // is the same as in the full save, the offset set above included.
  EXPECT_EQ(rangeRecords[13].body, written[14].body);

  // Two sheets allow the indexes 0 and 1. The size and the write must refuse the neighbours on
  // both sides with the same message, since a caller may ask for either first.
  for (int32_t bad : {2, -1}) {
    const String message = Format(XlsMessages::ErrInvalidSheetNo, {bad, 0, 1});
    EXPECT_EQ(MessageOf([&] { globals.TotalRangeSize(bad, {}); }), message);
    EXPECT_EQ(MessageOf([&] { Written([&](TOle2File& f) { globals.SaveRangeToStream(f, bad, {}); }); }), message);
  }
}

TEST(WorkbookGlobals, NewPaletteGoesInFrontOfTheLastStyleOrAfterTheXFBlock) {
  struct Case {
    std::vector<Rec> records;
    std::vector<uint16_t> kept;  // ids after BOF up to the sheet list
  };
  // With two STYLE records the palette lands between them; with none it follows the last XF and
  // still comes before COUNTRY.
  const std::vector<Case> cases{
      {{Bof(0x0005), Font1, Xf1, Xf2, Style1, Style2, Country, BoundSheet("A"), Eof},
       {0x0031, 0x00E0, 0x00E0, 0x0293, 0x0092, 0x0293, 0x008C}},
      {{Bof(0x0005), Font1, Xf1, Xf2, Country, BoundSheet("A"), Eof}, {0x0031, 0x00E0, 0x00E0, 0x0092, 0x008C}},
  };
  for (const Case& c : cases) {
    LoadedGlobals loaded(c.records);
    TWorkbookGlobals& globals = loaded.Globals;
    // Without a PALETTE record the colours come from the standard palette, where entry 0 is black
    // and entry 55, the last, is 0x333333.
    EXPECT_EQ(globals.GetColorPalette(0), 0u);
    EXPECT_EQ(globals.GetColorPalette(55), 0x333333u);
    globals.SetColorPalette(3, 0x00123456);
    std::vector<Rec> written = SplitRecords(loaded.Save());
    std::vector<uint16_t> ids = IdsOf(written);
    EXPECT_EQ(std::vector<uint16_t>(ids.begin() + 1, ids.begin() + 1 + c.kept.size()), c.kept);
    auto palette = std::find_if(written.begin(), written.end(), [](const Rec& r) { return r.id == 0x0092; });
    ASSERT_NE(palette, written.end());
    // Setting one colour creates a complete record: a two-byte count and 56 colours of four bytes,
    // 2 + 56 * 4 = 226. The 55 entries not set are filled with the standard colours.
    ASSERT_EQ(palette->body.size(), 226u);
    for (int32_t i = 0; i < 56; ++i)
      EXPECT_EQ(GetLongWord(palette->body, 2 + 4 * i), i == 3 ? 0x00123456u : StandardPalette(i)) << i;
    EXPECT_EQ(globals.GetColorPalette(3), 0x00123456u);
  }
}

TEST(WorkbookGlobals, TemplateRecordIsWrittenRightAfterBofWhileTheFlagIsSet) {
  LoadedGlobals loaded({Bof(0x0005), {0x0060, {}}, CodePage, BoundSheet("A"), Eof});
  EXPECT_TRUE(loaded.Globals.IsXltTemplate());
  std::vector<uint8_t> bytes = loaded.Save();
  EXPECT_EQ(static_cast<int64_t>(bytes.size()), loaded.Globals.TotalSize());
  // The records read contain no string table, yet the save writes an SST and an EXTSST behind the
  // sheet list.
  EXPECT_EQ(IdsOf(SplitRecords(bytes)), (std::vector<uint16_t>{0x0809, 0x0060, 0x0042, 0x0085, 0x00FC, 0x00FF, 0x000A}));
  // Clearing the flag takes the record out of the output, and the size has to shrink by its four
  // header bytes as well.
  loaded.Globals.SetIsXltTemplate(false);
  bytes = loaded.Save();
  EXPECT_EQ(static_cast<int64_t>(bytes.size()), loaded.Globals.TotalSize());
  EXPECT_EQ(IdsOf(SplitRecords(bytes)), (std::vector<uint16_t>{0x0809, 0x0042, 0x0085, 0x00FC, 0x00FF, 0x000A}));
}

TEST(WorkbookGlobals, InsertedSheetsGetFreeNamesAndDeletedOnesGo) {
  LoadedGlobals loaded({Bof(0x0005), BoundSheet("Data"), Eof});
  TWorkbookGlobals& globals = loaded.Globals;
  // The source -1 means new sheets instead of copies. Both go in at position 0: one takes the free
  // name "Sheet", the other finds it taken and becomes "Sheet1", and the names then read Sheet1,
  // Sheet, Data.
  globals.InsertSheets(-1, 0, 0x0001, u"Sheet", 2);
  ASSERT_EQ(globals.SheetCount(), 3);
  EXPECT_EQ(globals.SheetName(0), u"Sheet1");
  EXPECT_EQ(globals.SheetName(1), u"Sheet");
  EXPECT_EQ(globals.SheetName(2), u"Data");
  EXPECT_EQ(globals.SheetVisible(0), sv_Hidden);
  // A new sheet has no place in a stream yet, so its offset stays 0 until a save sets it.
  EXPECT_EQ(globals.BoundSheets().BoundSheets().Items(0)->OffsetBOF(), 0u);

  globals.DeleteSheets(0, 2);
  ASSERT_EQ(globals.SheetCount(), 1);
  EXPECT_EQ(globals.SheetName(0), u"Data");
  // The freed names can be used again.
  globals.InsertSheets(-1, 1, 0, u"Sheet", 1);
  EXPECT_EQ(globals.SheetName(1), u"Sheet");
}

TEST(WorkbookGlobals, RenamingMakesTheNameValidAndRefusesAnotherSheetsName) {
  LoadedGlobals loaded({Bof(0x0005), BoundSheet("Data"), BoundSheet("Other"), Eof});
  TWorkbookGlobals& globals = loaded.Globals;
  const int64_t before = globals.TotalSize();
  globals.SetSheetName(0, u"a/b:c?0123456789012345678901234567890");
  EXPECT_EQ(globals.SheetName(0), u"a_b.c_0123456789012345678901234");
  // Slash and question mark become underscores, the colon a full stop, and the result is cut to 31
  // characters. They are stored at one byte each, so the section grows by 31 - 4 = 27 bytes over
  // "Data".
  EXPECT_EQ(globals.TotalSize(), before + 31 - 4);
  EXPECT_EQ(MessageOf([&] { globals.SetSheetName(0, u"Other"); }), Format(XlsMessages::ErrDupSheetName, {u"Other"}));
  globals.SetSheetName(1, u"Other");  // its own name: nothing happens
  EXPECT_EQ(globals.SheetName(1), u"Other");
  globals.SetSheetName(0, u"Data");
  EXPECT_EQ(globals.SheetName(0), u"Data");
  EXPECT_EQ(static_cast<int64_t>(loaded.Save().size()), globals.TotalSize());
}

TEST(WorkbookGlobals, VisibilityUsesTheLowTwoBits) {
  // The low two bits 0, 1, 2 and 3 read as visible, hidden, very hidden and visible again. The
  // flag 0x0100 lies outside them and has to survive each change: 0x0100 becomes 0x0102 and then
  // 0x0100 again.
  LoadedGlobals loaded(
      {Bof(0x0005), BoundSheet("A", 0x0100), BoundSheet("B", 1), BoundSheet("C", 2), BoundSheet("D", 3), Eof});
  TWorkbookGlobals& globals = loaded.Globals;
  EXPECT_EQ(globals.SheetVisible(0), sv_Visible);
  EXPECT_EQ(globals.SheetVisible(1), sv_Hidden);
  EXPECT_EQ(globals.SheetVisible(2), sv_VeryHidden);
  EXPECT_EQ(globals.SheetVisible(3), sv_Visible);
  globals.SetSheetVisible(0, sv_VeryHidden);
  EXPECT_EQ(globals.SheetVisible(0), sv_VeryHidden);
  EXPECT_EQ(globals.SheetOptionFlags(0), 0x0102);
  globals.SetSheetVisible(0, sv_Visible);
  EXPECT_EQ(globals.SheetOptionFlags(0), 0x0100);
}

TEST(WorkbookGlobals, WindowAndCalculationOptions) {
  // The records 0x000E and 0x00DA store the opposite of the options asked for, so their 0 reads as
  // true, while the date record 0x0022 reads as true with a 1.
  LoadedGlobals loaded({Bof(0x0005),
                        Window1,
                        {0x0022, Words({1})},
                        {0x000E, Words({0})},
                        {0x00DA, Words({0})},
                        BoundSheet("A"),
                        BoundSheet("B"),
                        Eof});
  TWorkbookGlobals& globals = loaded.Globals;
  EXPECT_TRUE(globals.Is1904());
  EXPECT_TRUE(globals.PrecisionAsDisplayed());
  EXPECT_TRUE(globals.SaveExternalLinkValues());
  globals.SetIs1904(false);
  globals.SetPrecisionAsDisplayed(false);
  globals.SetSaveExternalLinkValues(false);
  EXPECT_FALSE(globals.Is1904());
  EXPECT_FALSE(globals.PrecisionAsDisplayed());
  EXPECT_FALSE(globals.SaveExternalLinkValues());
  EXPECT_EQ(globals.ActiveSheet(), 0);
  globals.SetActiveSheet(1);
  EXPECT_EQ(globals.ActiveSheet(), 1);
  globals.SetFirstSheetVisible(1);
  std::vector<Rec> written = SplitRecords(loaded.Save());
  // In the WINDOW1 body the active sheet is the word at byte 10 and the first visible tab the word
  // at byte 12. Both are 0 in the record that was read.
  EXPECT_EQ(GetWord(written[1].body, 10), 1);
  EXPECT_EQ(GetWord(written[1].body, 12), 1);

  // Without WINDOW1 and the option records there is nothing to hold these settings: the setters
  // have no effect and raise nothing, and the getters give 0 or false.
  LoadedGlobals bare({Bof(0x0005), BoundSheet("A"), Eof});
  bare.Globals.SetActiveSheet(3);
  bare.Globals.SetIs1904(true);
  EXPECT_EQ(bare.Globals.ActiveSheet(), 0);
  EXPECT_FALSE(bare.Globals.Is1904());
  EXPECT_FALSE(bare.Globals.PrecisionAsDisplayed());
}

TEST(WorkbookGlobals, MacroProjectAndCodeName) {
  const Rec codeName{0x01BA, Join({Words({12}), {0}, Latin1("DieseArbeits")})};
  LoadedGlobals loaded({Bof(0x0005), {0x00D3, {}}, codeName, BoundSheet("A"), BoundSheet("B"), Eof});
  TWorkbookGlobals& globals = loaded.Globals;
  EXPECT_TRUE(globals.HasMacro());
  EXPECT_EQ(globals.CodeName(), u"DieseArbeits");
  // The presence of the empty record 0x00D3 is enough to refuse a deletion, and the refusal comes
  // before any sheet is removed, so both are still there.
  EXPECT_EQ(MessageOf([&] { globals.DeleteSheets(0, 1); }), XlsMessages::ErrNoMacroDelete);
  EXPECT_EQ(globals.SheetCount(), 2);
  globals.Clear();
  EXPECT_FALSE(globals.HasMacro());
  EXPECT_EQ(globals.CodeName(), u"");
  EXPECT_EQ(globals.SheetCount(), 0);
}

TEST(WorkbookGlobals, FailuresOfLoadAndSave) {
  // A second BOF before the section's EOF is an error, since the globals do not hold nested
  // substreams. The exception leaves the constructor of LoadedGlobals, so no object remains.
  EXPECT_EQ(MessageOf([] { LoadedGlobals({Bof(0x0005), CodePage, Bof(0x0005), Eof}); }), XlsMessages::ErrExcelInvalid);
  EXPECT_EQ(MessageOf([] {
              LoadedGlobals({Bof(0x0005), BoundSheet("Data"), BoundSheet("Data"), Eof});
            }),
            Format(XlsMessages::ErrDupSheetName, {u"Data"}));
  // Globals that were never loaded are refused by the write and by the size alike, so a caller
  // cannot get a size for a section that could not be written.
  TWorkbookGlobals empty;
  EXPECT_EQ(MessageOf([&] { Written([&](TOle2File& f) { empty.SaveToStream(f); }); }),
            XlsMessages::ErrSectionNotLoaded);
  EXPECT_EQ(MessageOf([&] { empty.TotalSize(); }), XlsMessages::ErrSectionNotLoaded);
}

TEST(WorkbookGlobals, ASectionCutShortEndsAtTheStreamEnd) {
  // LoadedGlobals cannot be used here: it would append a worksheet BOF, and a BOF before the EOF
  // is refused. The stream really ends after the BOUNDSHEET, and the load takes that as the end of
  // the section.
  WorkbookStream stream(RecordBytes({Bof(0x0005), CodePage, BoundSheet("A")}));
  std::unique_ptr<TBaseRecord> bof = stream.Load();
  TWorkbookGlobals globals;
  globals.LoadFromStream(stream.File(), stream.Header,
                         std::unique_ptr<TBOFRecord>(static_cast<TBOFRecord*>(bof.release())), nullptr);
  EXPECT_EQ(globals.SheetCount(), 1);
  EXPECT_GT(globals.TotalSize(), 0);
}

// A workbook whose globals hold none of a list's records (here: no FORMAT,
// or no FONT and no XF) still writes what is added to that list, and its
// size still matches the bytes written.
TEST(WorkbookGlobals, RecordsAddedToAListTheFileDidNotHaveAreWrittenAndCounted) {
  struct Case {
    std::vector<Rec> records;
    std::vector<uint16_t> ids;  // what the save writes
  };
  // In the first case the new FORMAT goes between the fonts and the XFs. In the second the new
  // FONT goes in front of the formats and the new XF behind them, while the added FORMAT joins the
  // one already there, hence 0x041E twice.
  const std::vector<Case> cases{
      {{Bof(0x0005), CodePage, Font1, Xf1, Style1, BoundSheet("A"), Eof},
       {0x0809, 0x0042, 0x0031, 0x041E, 0x00E0, 0x0293, 0x0085, 0x00FC, 0x00FF, 0x000A}},
      {{Bof(0x0005), CodePage, Format1, Style1, BoundSheet("A"), Eof},
       {0x0809, 0x0042, 0x0031, 0x041E, 0x041E, 0x00E0, 0x0293, 0x0085, 0x00FC, 0x00FF, 0x000A}},
  };
  for (const Case& c : cases) {
    LoadedGlobals loaded(c.records);
    TWorkbookGlobals& globals = loaded.Globals;
    // Fonts and XFs are added just where the records have none, so the first case tests an added
    // FORMAT alone and the second all three lists together.
    if (globals.Fonts().Count() == 0) globals.Fonts().Add(std::make_unique<TFontRecord>(0x0031, Font2.body));
    globals.Formats().AddFormat(u"0.000");
    if (globals.XF().Count() == 0) globals.XF().Add(std::make_unique<TXFRecord>(0x00E0, Xf2.body));
    const std::vector<uint8_t> bytes = loaded.Save();
    EXPECT_EQ(static_cast<int64_t>(bytes.size()), globals.TotalSize());
    EXPECT_EQ(IdsOf(SplitRecords(bytes)), c.ids);
  }
}

}  // namespace
