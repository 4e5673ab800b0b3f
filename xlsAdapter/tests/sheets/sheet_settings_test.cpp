/*
 * Checks the sheet settings, which keep their values in the records of a sheet and not in the
 * settings object. ListSheet holds those records in two lists split at WINDOW2, and its two
 * variants differ in where zoom and pane records go, if anywhere. The sheet also caches pointers
 * to its records, so lists and cached pointers must be kept in step. A setter changes a record in
 * place, inserts one at its proper position or, where it has no record to work on, does nothing.
 * Some tests repeat this on real worksheets through saving and loading.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "platform/rtl/format.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/sheets/sheet_settings.h"
#include "xlsAdapter/tests/sheets/sheet_test_support.h"
#include "xlsAdapter/sheets/worksheet.h"
#include "xlsAdapter/xls_messages.h"

namespace {

// Record ids.
enum : uint16_t {
  rec_REFMODE = 0x000F,
  rec_HEADER = 0x0014,
  rec_FOOTER = 0x0015,
  rec_LEFTMARGIN = 0x0026,
  rec_RIGHTMARGIN = 0x0027,
  rec_TOPMARGIN = 0x0028,
  rec_BOTTOMMARGIN = 0x0029,
  rec_PRINTGRIDLINES = 0x002B,
  rec_PANE = 0x0041,
  rec_PLS = 0x004D,
  rec_DEFCOLWIDTH = 0x0055,
  rec_GUTS = 0x0080,
  rec_WSBOOL = 0x0081,
  rec_HCENTER = 0x0083,
  rec_VCENTER = 0x0084,
  rec_FILTERMODE = 0x009B,
  rec_AUTOFILTERINFO = 0x009D,
  rec_AUTOFILTER = 0x009E,
  rec_SCL = 0x00A0,
  rec_SETUP = 0x00A1,
  rec_DEFAULTROWHEIGHT = 0x0225,
  rec_WINDOW2 = 0x023E,
};

// The bytes of the value in memory order, which is the order used in files on a little-endian
// machine.
std::vector<uint8_t> DoubleBytes(double value) {
  std::vector<uint8_t> bytes(8);
  std::memcpy(bytes.data(), &value, 8);
  return bytes;
}

// The kept records of the empty-workbook template's worksheet.
std::vector<Rec> TemplateRecords() {
  // A SETUP body of 34 bytes: eight words, two doubles and a word. The 0x0004 is the options word,
  // and the doubles are the header and footer margins.
  const auto setup = Join({Words({0, 255, 1, 1, 1, 0x0004, 0, 0}), DoubleBytes(0.5), DoubleBytes(0.5), Words({0})});
  return {{0x000D, Words({1})},
          {0x000C, Words({100})},
          {rec_REFMODE, Words({1})},
          {0x0011, Words({0})},
          {0x0010, DoubleBytes(0.001)},
          {0x005F, Words({1})},
          {0x002A, Words({0})},
          {rec_PRINTGRIDLINES, Words({0})},
          {0x0082, Words({1})},
          {rec_GUTS, Words({0, 0, 0, 0})},
          {rec_DEFAULTROWHEIGHT, Words({0, 255})},
          {rec_WSBOOL, Words({0x04C1})},
          {rec_HEADER, {}},
          {rec_FOOTER, {}},
          {rec_HCENTER, Words({0})},
          {rec_VCENTER, Words({0})},
          {rec_SETUP, setup},
          {rec_DEFCOLWIDTH, Words({8})},
          {rec_WINDOW2, Words({0x06B6, 0, 0, 64, 0, 0, 0, 0, 0})},
          {0x001D, {3, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
          {0x00EF, Words({6, 0})}};
}

// A sheet keeping its records the way a worksheet does: records before
// WINDOW2 (also the print records) and WINDOW2 with what follows.
class ListSheet : public TSheet {
 public:
  // Print records live in Misc1, so the inherited pointer is aimed at it. Each object needs its
  // own address here, which a copy gets because CreateSame runs this constructor.
  ListSheet() : TSheet(nullptr) { FPrintRecords = &Misc1; }
  explicit ListSheet(const std::vector<Rec>& records) : ListSheet() {
    TBaseRecordList* current = &Misc1;
    for (const Rec& r : records) {
      std::unique_ptr<TBaseRecord> record = CreateRecord(r.id, r.body);
      // Once WINDOW2 is met, it and everything after it go to Misc2; without a WINDOW2, Misc2
      // stays empty.
      if (r.id == rec_WINDOW2) current = &Misc2;
      // Done before the move, which empties record. The cached pointer stays good because only
      // ownership passes to the list; the object itself stays where it is.
      CacheRecordPointer(record.get());
      current->Add(std::move(record));
    }
  }

  static std::vector<uint16_t> Ids(const TBaseRecordList& list) {
    std::vector<uint16_t> ids;
    for (int32_t i = 0; i < list.Count(); ++i) ids.push_back(list.Items(i)->Id);
    return ids;
  }

  TBaseRecordList Misc1, Misc2;

  // The streaming and the row and column overrides do nothing: the tests that save or load use a
  // TWorkSheet instead.
  void LoadFromStream(TOle2File&, TRecordHeader&, std::unique_ptr<TBOFRecord>, TSST*) override {}
  void SaveToStream(TOle2File&) override {}
  void SaveRangeToStream(TOle2File&, int32_t, const TXlsCellRange&) override {}
  // Goes through the list that owns the record, so that the list's total size can follow the new
  // text length.
  void SetHeaderFooterText(TPageHeaderFooterRecord* aRecord, const String& Text) override {
    SetRecordText(Misc1, aRecord, Text);
  }
  void AddZoomRecord() override { TSheetSettings::AddZoomRecordAfterWindow2(*this, Misc2); }
  void SetPaneRecord(bool Present) override { TSheetSettings::SetPaneRecordAfterWindow2(*this, Misc2, Present); }
  void InsertAndCopyRowsAndCols(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                const TSheetInfo&, bool) override {}
  void DeleteRowsAndCols(uint16_t, uint16_t, uint16_t, uint16_t, const TSheetInfo&) override {}
  void ArrangeInsertRowsAndCols(int32_t, int32_t, int32_t, int32_t, const TSheetInfo&) override {}
  // Caches every record again in the constructor's order. Needed once the lists have been filled
  // by other means, as in DoCopyTo.
  void RelinkCachedRecords() override {
    for (TBaseRecordList* list : {&Misc1, &Misc2})
      for (int32_t i = 0; i < list->Count(); ++i) CacheRecordPointer(list->Items(i));
  }
  std::unique_ptr<TSheet> DoCopyTo() const override {
    std::unique_ptr<TSheet> copy = TSheet::DoCopyTo();
    // The cast relies on CreateSame, which makes a ListSheet.
    auto& listCopy = static_cast<ListSheet&>(*copy);
    listCopy.Misc1.CopyFrom(&Misc1);
    listCopy.Misc2.CopyFrom(&Misc2);
    // Comes last, when both lists are filled: until then the copy's cached pointers do not refer
    // to its own records.
    listCopy.RelinkCachedRecords();
    return copy;
  }

 protected:
  std::unique_ptr<TSheet> CreateSame(TSheetGlobals*) const override { return std::make_unique<ListSheet>(); }
};

// A chart keeps one list, appends its zoom record and makes no pane record.
class ChartLikeSheet : public ListSheet {
 public:
  using ListSheet::ListSheet;
  void AddZoomRecord() override { TSheetSettings::AppendZoomRecord(*this, Misc1); }
  void SetPaneRecord(bool) override {}
};

// A sheet kind that makes no zoom or pane records.
class PlainSheet : public ListSheet {
 public:
  using ListSheet::ListSheet;
  void AddZoomRecord() override {}
  void SetPaneRecord(bool) override {}
};

TEST(SheetSettings, WithoutRecordsReadTheDefaultsAndIgnoreWrites) {
  ListSheet sheet;
  TSheetSettings settings(sheet);
  EXPECT_FALSE(settings.Selected());
  EXPECT_TRUE(settings.ShowGridLines());
  EXPECT_TRUE(settings.ShowGridHeaders());
  EXPECT_EQ(settings.SheetZoom(), 100);
  EXPECT_FALSE(settings.IsR1C1());
  // The default without a record is true, whereas a record holding 0, as in the template, reads as
  // false.
  EXPECT_TRUE(settings.PrintGridLines());
  EXPECT_EQ(settings.PageHeader(), u"");
  EXPECT_EQ(settings.CodeName(), u"");
  EXPECT_EQ(settings.PrintScale(), 100);
  EXPECT_EQ(settings.PrintNumberOfHorizontalPages(), 1);
  EXPECT_EQ(settings.PrintNumberOfVerticalPages(), 1);
  EXPECT_EQ(settings.PrintOptions(), 0);
  EXPECT_EQ(settings.PrintPaperSize(), 1);
  EXPECT_EQ(settings.PrintCopies(), 1);
  EXPECT_EQ(settings.PrintXResolution(), 600);
  EXPECT_EQ(settings.PrintYResolution(), 600);
  EXPECT_FALSE(settings.PrintToFit());
  EXPECT_FALSE(settings.PrintHCentered());
  EXPECT_TRUE(settings.OutlineSummaryRowsBelowDetail());
  EXPECT_TRUE(settings.OutlineSummaryColsRightOfDetail());
  EXPECT_FALSE(settings.OutlineAutomaticStyles());
  TXlsMargins margins = settings.Margins();
  EXPECT_EQ(margins.Left, 0.7480314960629921L);
  EXPECT_EQ(margins.Top, 0.984251968503937L);
  // The header margin comes from SETUP, and without one it falls back to 0, not to a size like the
  // others.
  EXPECT_EQ(margins.Header, 0);

  // Each of these settings needs a record that is not there, so the calls are dropped without an
  // error and the getters below still give the defaults.
  settings.SetSelected(true);
  settings.SetShowGridLines(false);
  settings.SetPrintGridLines(false);
  settings.SetPageHeader(u"x");
  settings.SetPrintCopies(3);
  settings.SetPrintToFit(true);
  settings.SetSheetZoom(50);  // no WINDOW2: nowhere to put the SCL record
  EXPECT_FALSE(settings.Selected());
  EXPECT_TRUE(settings.ShowGridLines());
  EXPECT_TRUE(settings.PrintGridLines());
  EXPECT_EQ(settings.PageHeader(), u"");
  EXPECT_EQ(settings.PrintCopies(), 1);
  EXPECT_FALSE(settings.PrintToFit());
  EXPECT_EQ(settings.SheetZoom(), 100);
  EXPECT_EQ(sheet.Misc1.Count(), 0);
}

TEST(SheetSettings, TemplateSheetReadsItsRecords) {
  ListSheet sheet(TemplateRecords());
  TSheetSettings settings(sheet);
  EXPECT_FALSE(settings.PrintGridLines());
  EXPECT_FALSE(settings.IsR1C1());
  // The WINDOW2 options 0x06B6 include 0x0200 (selected), 0x0002 (grid lines) and 0x0004
  // (headers).
  EXPECT_TRUE(settings.Selected());
  EXPECT_TRUE(settings.ShowGridLines());
  EXPECT_TRUE(settings.ShowGridHeaders());
  // Options 0x0004: no printer data, so the printer fields read as defaults.
  EXPECT_EQ(settings.PrintScale(), 100);
  // The record itself holds a scale of 255 and 0 copies; 100 and 1 are the defaults given while
  // bit 0x0004 is set.
  EXPECT_EQ(settings.PrintCopies(), 1);
  EXPECT_EQ(settings.PrintOptions(), 4);
  EXPECT_FALSE(settings.PrintToFit());  // 0x04C1 lacks the fit-to-page bit 0x0100
  // 0x04C1 has 0x0040 and 0x0080 set for the two summary positions and 0x0020 clear for the
  // automatic styles.
  EXPECT_TRUE(settings.OutlineSummaryRowsBelowDetail());
  EXPECT_TRUE(settings.OutlineSummaryColsRightOfDetail());
  EXPECT_FALSE(settings.OutlineAutomaticStyles());
  TXlsMargins margins = settings.Margins();
  // The template has no margin records, so these four are defaults; the 0.5 below is read from
  // SETUP.
  EXPECT_EQ(margins.Left, 0.7480314960629921L);
  EXPECT_EQ(margins.Right, 0.7480314960629921L);
  EXPECT_EQ(margins.Top, 0.984251968503937L);
  EXPECT_EQ(margins.Bottom, 0.984251968503937L);
  EXPECT_EQ(margins.Header, 0.5);
  EXPECT_EQ(margins.Footer, 0.5);
}

TEST(SheetSettings, NewMarginsGoAfterVCenterInTheirOrder) {
  ListSheet sheet(TemplateRecords());
  TSheetSettings settings(sheet);
  const int64_t before = sheet.Misc1.TotalSize();
  // The initializer runs left, top, right, bottom, header, footer, but the records are laid down
  // left, right, top, bottom: the 3.0 ends up in the second record, not the third.
  settings.SetMargins({1.0L, 2.0L, 3.0L, 4.0L, 0.25L, 0.75L});
  std::vector<uint16_t> ids = ListSheet::Ids(sheet.Misc1);
  auto vcenter = std::find(ids.begin(), ids.end(), rec_VCENTER);
  ASSERT_NE(vcenter, ids.end());
  EXPECT_EQ(std::vector<uint16_t>(vcenter, vcenter + 6),
            (std::vector<uint16_t>{rec_VCENTER, rec_LEFTMARGIN, rec_RIGHTMARGIN, rec_TOPMARGIN, rec_BOTTOMMARGIN,
                                   rec_SETUP}));
  // Four records of a 4-byte header and an 8-byte double. The header and footer margins change
  // SETUP in place and add nothing.
  EXPECT_EQ(sheet.Misc1.TotalSize(), before + 4 * 12);
  TXlsMargins margins = settings.Margins();
  EXPECT_EQ(margins.Left, 1.0L);
  EXPECT_EQ(margins.Top, 2.0L);
  EXPECT_EQ(margins.Right, 3.0L);
  EXPECT_EQ(margins.Bottom, 4.0L);
  EXPECT_EQ(margins.Header, 0.25L);
  EXPECT_EQ(margins.Footer, 0.75L);

  // A second change reuses the records.
  settings.SetMargins({5.0L, 5.0L, 5.0L, 5.0L, 0, 0});
  EXPECT_EQ(sheet.Misc1.Count(), static_cast<int32_t>(ids.size()));
  EXPECT_EQ(settings.Margins().Bottom, 5.0L);
}

TEST(SheetSettings, MarginsWithoutAnAnchorGoToTheEndAndHeaderMarginsNeedSetup) {
  ListSheet sheet({{rec_HEADER, {}}, {rec_WINDOW2, Words({0x06B6, 0, 0, 64, 0, 0, 0, 0, 0})}});
  TSheetSettings settings(sheet);
  // Without VCENTER to follow, the margin records are appended to the print records. The 0.25 and
  // 0.75 have no SETUP to go into and are dropped, so both read as 0.
  settings.SetMargins({1.0L, 2.0L, 3.0L, 4.0L, 0.25L, 0.75L});
  EXPECT_EQ(ListSheet::Ids(sheet.Misc1),
            (std::vector<uint16_t>{rec_HEADER, rec_LEFTMARGIN, rec_RIGHTMARGIN, rec_TOPMARGIN, rec_BOTTOMMARGIN}));
  EXPECT_EQ(settings.Margins().Header, 0);
  EXPECT_EQ(settings.Margins().Footer, 0);
}

TEST(SheetSettings, ZoomIsClampedAndItsRecordFollowsWindow2) {
  ListSheet sheet(TemplateRecords());
  TSheetSettings settings(sheet);
  struct Case {
    int32_t set, read;
  };
  // Values are held between 10 and 400: 5 becomes 10 and 1000 becomes 400, while both limits
  // themselves pass unchanged.
  for (Case c : {Case{5, 10}, Case{1000, 400}, Case{150, 150}, Case{10, 10}, Case{400, 400}}) {
    settings.SetSheetZoom(c.set);
    EXPECT_EQ(settings.SheetZoom(), c.read) << c.set;
  }
  // Five calls leave one SCL record, so later calls change the first one.
  EXPECT_EQ(ListSheet::Ids(sheet.Misc2), (std::vector<uint16_t>{rec_WINDOW2, rec_SCL, 0x001D, 0x00EF}));
}

TEST(SheetSettings, ZoomOfASheetKindWithoutZoomRecordsStaysAt100) {
  PlainSheet sheet(TemplateRecords());
  TSheetSettings settings(sheet);
  // The sheet's AddZoomRecord makes nothing, so there is no record to hold the 50 and the getter
  // keeps its default.
  settings.SetSheetZoom(50);
  EXPECT_EQ(settings.SheetZoom(), 100);
  EXPECT_EQ(sheet.Misc2.Count(), 3);
}

TEST(SheetSettings, FrozenPanesAndSplitWindow) {
  ListSheet sheet(TemplateRecords());
  TSheetSettings settings(sheet);
  // Set first, so that the pane has an SCL record to be placed in front of.
  settings.SetSheetZoom(80);
  settings.FreezePanes(2, 0);
  int32_t row = -1, col = -1;
  settings.GetFrozenPanes(row, col);
  EXPECT_EQ(row, 2);
  EXPECT_EQ(col, 0);
  // Both getters look at the same pane; the one for the other kind gives zeros.
  settings.GetSplitWindow(row, col);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(col, 0);
  // The pane comes right after WINDOW2, before the earlier SCL record.
  EXPECT_EQ(ListSheet::Ids(sheet.Misc2), (std::vector<uint16_t>{rec_WINDOW2, rec_PANE, rec_SCL, 0x001D, 0x00EF}));
  // The reference is used again after the pane is removed. That works because the list holds
  // pointers, so removing another record does not move this one.
  auto& window2 = static_cast<TWindow2Record&>(*sheet.Misc2.Items(0));
  EXPECT_TRUE(window2.IsFrozen());
  EXPECT_TRUE(window2.IsFrozenButNoSplit());
  auto& pane = static_cast<TPaneRecord&>(*sheet.Misc2.Items(1));
  EXPECT_EQ(pane.RowSplit(), 2);
  EXPECT_EQ(pane.FirstVisibleRow(), 2);
  EXPECT_EQ(pane.FirstVisibleCol(), 1);
  EXPECT_EQ(pane.ActivePane(), 2);  // bottom left: only rows are split

  // Two zeros take the pane away altogether: its record goes, the frozen flag is cleared and the
  // zoom record stays.
  settings.SplitWindow(0, 0);
  settings.GetFrozenPanes(row, col);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(col, 0);
  EXPECT_EQ(ListSheet::Ids(sheet.Misc2), (std::vector<uint16_t>{rec_WINDOW2, rec_SCL, 0x001D, 0x00EF}));
  EXPECT_FALSE(window2.IsFrozen());
}

TEST(SheetSettings, SplitWindowReadsBackAsSplitNotFrozen) {
  ListSheet sheet(TemplateRecords());
  TSheetSettings settings(sheet);
  settings.SplitWindow(1200, 900);
  int32_t x = 0, y = 0;
  settings.GetSplitWindow(x, y);
  EXPECT_EQ(x, 1200);
  EXPECT_EQ(y, 900);
  settings.GetFrozenPanes(x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  // Freezing later keeps the pane and takes the new splits.
  settings.FreezePanes(0, 3);
  // x and y now receive the frozen rows and columns, so the 3 frozen columns arrive in y.
  settings.GetFrozenPanes(x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 3);
}

TEST(SheetSettings, RangeCheckedPrintSettingsNameTheProperty) {
  ListSheet sheet(TemplateRecords());
  TSheetSettings settings(sheet);
  using Setter = void (TSheetSettings::*)(int32_t);
  // Pairs each setter with the name its error message must carry, so one loop covers all five.
  struct Case {
    Setter set;
    const char16_t* name;
  };
  for (Case c : {Case{&TSheetSettings::SetPrintScale, u"PrintScale"}, Case{&TSheetSettings::SetPrintCopies, u"PrintCopies"},
                 Case{&TSheetSettings::SetPrintPaperSize, u"PrintPaperSize"},
                 Case{&TSheetSettings::SetPrintXResolution, u"PrintXResolution"},
                 Case{&TSheetSettings::SetPrintYResolution, u"PrintYResolution"}}) {
    // Each value goes into a 16-bit field. Unchecked, 70000 would be stored as 70000 - 65536 =
    // 4464 and -1 as 65535.
    for (int32_t bad : {70000, -1}) {
      EXPECT_EQ(MessageOf([&] { (settings.*c.set)(bad); }),
                Format(XlsMessages::ErrIndexOutOfRange, {bad, c.name, 0, 65535}));
    }
  }
  EXPECT_EQ(settings.PrintOptions(), 4);  // nothing was written

  settings.SetPrintCopies(65535);
  settings.SetPrintYResolution(300);
  settings.SetPrintXResolution(200);
  settings.SetPrintPaperSize(9);
  settings.SetPrintScale(85);
  // A successful set clears bit 0x0004; otherwise the getters would go on giving defaults instead
  // of the values just written.
  EXPECT_EQ(settings.PrintOptions() & 4, 0);
  EXPECT_EQ(settings.PrintCopies(), 65535);
  EXPECT_EQ(settings.PrintYResolution(), 300);
  EXPECT_EQ(settings.PrintXResolution(), 200);
  EXPECT_EQ(settings.PrintPaperSize(), 9);
  EXPECT_EQ(settings.PrintScale(), 85);
}

TEST(SheetSettings, FlagsAndPagesWriteTheirRecords) {
  ListSheet sheet(TemplateRecords());
  TSheetSettings settings(sheet);
  settings.SetPrintGridLines(true);
  settings.SetIsR1C1(true);
  settings.SetPrintHCentered(true);
  settings.SetPrintVCentered(true);
  settings.SetPrintToFit(true);
  settings.SetOutlineAutomaticStyles(true);
  settings.SetOutlineSummaryRowsBelowDetail(false);
  settings.SetPrintNumberOfHorizontalPages(3);
  settings.SetPrintNumberOfVerticalPages(4);
  settings.SetShowGridHeaders(false);
  EXPECT_TRUE(settings.PrintGridLines());
  EXPECT_TRUE(settings.IsR1C1());
  EXPECT_TRUE(settings.PrintHCentered());
  EXPECT_TRUE(settings.PrintVCentered());
  EXPECT_TRUE(settings.PrintToFit());
  EXPECT_TRUE(settings.OutlineAutomaticStyles());
  // Rows and columns have separate bits, so turning one summary position off leaves the other on.
  EXPECT_FALSE(settings.OutlineSummaryRowsBelowDetail());
  EXPECT_TRUE(settings.OutlineSummaryColsRightOfDetail());
  EXPECT_EQ(settings.PrintNumberOfHorizontalPages(), 3);
  EXPECT_EQ(settings.PrintNumberOfVerticalPages(), 4);
  EXPECT_FALSE(settings.ShowGridHeaders());
  // Hiding the headers leaves the grid lines alone, though both are bits of WINDOW2.
  EXPECT_TRUE(settings.ShowGridLines());
}

TEST(SheetSettings, HeaderTextKeepsTheListTotal) {
  ListSheet sheet(TemplateRecords());
  TSheetSettings settings(sheet);
  const int64_t before = sheet.Misc1.TotalSize();
  settings.SetPageHeader(u"&CPage &P");
  // The last letter lies outside the 8-bit range, so all five characters are stored in two bytes
  // each, even those that would fit in one.
  settings.SetPageFooter(u"Fu\u00DF \u0416");
  EXPECT_EQ(settings.PageHeader(), u"&CPage &P");
  EXPECT_EQ(settings.PageFooter(), u"Fu\u00DF \u0416");
  // 8-bit header (3 + 9 bytes) and 16-bit footer (3 + 2 * 5 bytes), from empty bodies.
  EXPECT_EQ(sheet.Misc1.TotalSize(), before + 12 + 13);
  // The list's total is compared with a sum over its records, which would differ if a text changed
  // length without the list being told.
  int64_t sum = 0;
  for (int32_t i = 0; i < sheet.Misc1.Count(); ++i) sum += sheet.Misc1.Items(i)->TotalSize();
  EXPECT_EQ(sheet.Misc1.TotalSize(), sum);
}

TEST(SheetSettings, PrinterDriverDataGoesBeforeSetupAndCanBeRemoved) {
  ListSheet sheet(TemplateRecords());
  TSheetSettings settings(sheet);
  settings.SetPrinterDriverSettings({7, {1, 2, 3}});
  std::vector<uint16_t> ids = ListSheet::Ids(sheet.Misc1);
  auto pls = std::find(ids.begin(), ids.end(), rec_PLS);
  ASSERT_NE(pls, ids.end());
  EXPECT_EQ(*(pls + 1), rec_SETUP);
  // Storing driver data clears the bit that marks the printer fields as unset.
  EXPECT_EQ(settings.PrintOptions() & 4, 0);
  TPrinterDriverSettings read = settings.PrinterDriverSettings();
  EXPECT_EQ(read.OperatingEnviroment, 7);
  EXPECT_EQ(read.Data, (std::vector<uint8_t>{1, 2, 3}));

  settings.SetPrinterDriverSettings({9, {4}});
  ids = ListSheet::Ids(sheet.Misc1);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), rec_PLS), 1);
  EXPECT_EQ(settings.PrinterDriverSettings().OperatingEnviroment, 9);

  // Empty data means removal: the 5 is not kept, and the getter returns 0 and no data as for a
  // sheet without the record.
  settings.SetPrinterDriverSettings({5, {}});
  ids = ListSheet::Ids(sheet.Misc1);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), rec_PLS), 0);
  read = settings.PrinterDriverSettings();
  EXPECT_EQ(read.OperatingEnviroment, 0);
  EXPECT_TRUE(read.Data.empty());
}

TEST(SheetSettings, PrinterDriverDataWithoutSetupIsAppended) {
  ListSheet sheet({{rec_HEADER, {}}, {rec_PLS, Words({1, 2})}, {rec_FOOTER, {}}});
  TSheetSettings settings(sheet);
  // The old record between header and footer is taken out and, with no SETUP to stand before, the
  // new one goes to the end.
  settings.SetPrinterDriverSettings({3, {8}});
  EXPECT_EQ(ListSheet::Ids(sheet.Misc1), (std::vector<uint16_t>{rec_HEADER, rec_FOOTER, rec_PLS}));
  EXPECT_EQ(settings.PrinterDriverSettings().OperatingEnviroment, 3);
}

// A worksheet section loaded from its records (BOF and EOF added).
std::unique_ptr<TWorkSheet> LoadedWorkSheet(TTestGlobals& globals, std::vector<Rec> records) {
  // The section is framed by BOF and EOF here, so callers pass only what lies between.
  records.insert(records.begin(), {0x0809, BofBody(0x0010)});
  records.push_back(Eof);
  WorkbookStream stream(RecordBytes(records));
  // Loaded on its own first, because LoadFromStream takes the finished BOF record and goes on from
  // the header that follows it in stream.Header.
  std::unique_ptr<TBaseRecord> bof = stream.Load();
  auto sheet = std::make_unique<TWorkSheet>(&globals);
  sheet->LoadFromStream(stream.File(), stream.Header,
                        std::unique_ptr<TBOFRecord>(static_cast<TBOFRecord*>(bof.release())), &globals.Strings);
  return sheet;
}

// Printer driver data too long for one record goes on in CONTINUE records,
// as files hold it: it reads back whole, and no record written is longer
// than a record can be.
TEST(SheetSettings, PrinterDriverDataLongerThanARecordGoesOnInContinueRecords) {
  constexpr size_t MaxBody = 8224;
  std::vector<uint8_t> data(9000);
  // i * 7 repeats every 256 bytes; adding i / 256 shifts each block, so a block lost, doubled or
  // swapped changes the data.
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7 + i / 256);
  // Two of the 8224 body bytes hold the operating environment word, which leaves 8222 for data in
  // the first record and 9000 - 8222 = 778 for the CONTINUE record.
  const std::vector<uint8_t> head(data.begin(), data.begin() + MaxBody - 2),
      tail(data.begin() + MaxBody - 2, data.end());

  TTestGlobals globals;
  std::unique_ptr<TWorkSheet> read =
      LoadedWorkSheet(globals, {{rec_PLS, Join({Words({5}), head})},
                                {0x003C, tail},
                                {rec_SETUP, TRecordData(34, 0)},
                                {rec_WINDOW2, Words({0x06B6, 0, 0, 64, 0, 0, 0, 0, 0})}});
  TPrinterDriverSettings settings = TSheetSettings(*read).PrinterDriverSettings();
  EXPECT_EQ(settings.OperatingEnviroment, 5);
  EXPECT_EQ(settings.Data, data);

  std::unique_ptr<TWorkSheet> sheet = TWorkSheet::CreateFromData(&globals, &globals.Strings);
  // The settings object is a temporary: the value is in the sheet, and the next line reads it
  // through another one.
  TSheetSettings(*sheet).SetPrinterDriverSettings({3, data});
  EXPECT_EQ(TSheetSettings(*sheet).PrinterDriverSettings().Data, data);
  const std::vector<uint8_t> bytes = Written([&](TOle2File& f) { sheet->SaveToStream(f); });
  EXPECT_EQ(static_cast<int64_t>(bytes.size()), sheet->TotalSize());
  std::vector<Rec> records = SplitRecords(bytes);
  for (const Rec& r : records) EXPECT_LE(r.body.size(), MaxBody) << std::hex << r.id;
  // The first and last records are BOF and EOF, which LoadedWorkSheet adds itself.
  std::unique_ptr<TWorkSheet> back = LoadedWorkSheet(globals, std::vector<Rec>(records.begin() + 1, records.end() - 1));
  settings = TSheetSettings(*back).PrinterDriverSettings();
  EXPECT_EQ(settings.OperatingEnviroment, 3);
  EXPECT_EQ(settings.Data, data);
}

TEST(SheetSettings, CodeNameIsReplaced) {
  ListSheet sheet;
  TSheetSettings settings(sheet);
  // The code name can be set on a sheet without any records, unlike the settings that need an
  // existing record.
  settings.SetCodeName(u"Tabelle1");
  EXPECT_EQ(settings.CodeName(), u"Tabelle1");
  settings.SetCodeName(u"Data");
  EXPECT_EQ(settings.CodeName(), u"Data");
  // The settings object outlives the clearing: it asks the sheet again and finds no code name.
  sheet.Clear();
  EXPECT_EQ(settings.CodeName(), u"");
}

// Header, footer and code name each live in one record, which holds at most
// 8224 body bytes (a count of 2 bytes, an option byte and the characters): a
// longer text is refused and the setting stays as it was.
TEST(SheetSettings, TextsLongerThanTheirRecordAreRefused) {
  TTestGlobals globals;
  std::unique_ptr<TWorkSheet> sheet = TWorkSheet::CreateFromData(&globals, &globals.Strings);
  TSheetSettings settings(*sheet);
  settings.SetPageHeader(u"head");
  settings.SetPageFooter(u"foot");
  settings.SetCodeName(u"code");
  // One row for each setting, since all three follow the same rule; kept is the text set above
  // that a refused call must leave in place.
  const struct {
    const char* what;
    std::function<void(const String&)> set;
    std::function<String()> get;
    String kept;
  } cases[] = {
      {"header", [&](const String& t) { settings.SetPageHeader(t); }, [&] { return settings.PageHeader(); }, u"head"},
      {"footer", [&](const String& t) { settings.SetPageFooter(t); }, [&] { return settings.PageFooter(); }, u"foot"},
      {"code name", [&](const String& t) { settings.SetCodeName(t); }, [&] { return settings.CodeName(); }, u"code"},
  };
  // 3 + 8222 = 8225 bytes is one too many, and 3 + 2 * 4111 gives the same 8225, so both texts
  // draw the same message.
  const String tooLong = Format(XlsMessages::ErrTooManyEntries, {8225, 8224});
  for (const auto& c : cases) {
    const int64_t size = sheet->TotalSize();
    EXPECT_EQ(MessageOf([&] { c.set(String(8222, u'a')); }), tooLong) << c.what;
    EXPECT_EQ(MessageOf([&] { c.set(String(4111, u'\u0416')); }), tooLong) << c.what;  // two bytes a character
    EXPECT_EQ(c.get(), c.kept) << c.what;
    // A refused call must not have touched the size total, or the saved length would no longer
    // match it.
    EXPECT_EQ(sheet->TotalSize(), size) << c.what;
    // 3 + 8221 = 8224, the longest 8-bit text that fits.
    c.set(String(8221, u'b'));
    EXPECT_EQ(c.get(), String(8221, u'b')) << c.what;
  }
  const std::vector<uint8_t> bytes = Written([&](TOle2File& f) { sheet->SaveToStream(f); });
  EXPECT_EQ(static_cast<int64_t>(bytes.size()), sheet->TotalSize());
  for (const Rec& r : SplitRecords(bytes)) EXPECT_LE(r.body.size(), 8224u) << std::hex << r.id;
}

TEST(SheetSettings, CopyHasItsOwnRecordsAndNoCodeName) {
  ListSheet sheet(TemplateRecords());
  TSheetSettings settings(sheet);
  settings.SetCodeName(u"Sheet1");
  std::unique_ptr<TSheet> copy = TSheet::CopyTo(&sheet);
  TSheetSettings copySettings(*copy);
  EXPECT_EQ(copySettings.CodeName(), u"");
  // Changing the copy and finding the source unchanged shows that the copy's cached pointers lead
  // to its own records.
  copySettings.SetPageHeader(u"copy");
  copySettings.SetPrintGridLines(true);
  EXPECT_EQ(copySettings.PageHeader(), u"copy");
  EXPECT_EQ(settings.PageHeader(), u"");
  EXPECT_FALSE(settings.PrintGridLines());
  EXPECT_FALSE(copySettings.Selected());  // a copied WINDOW2 is never selected
  EXPECT_TRUE(settings.Selected());
}

TEST(SheetSettings, ChartZoomIsAppended) {
  ChartLikeSheet sheet({{rec_HEADER, {}}, {rec_WINDOW2, Words({0x06B6, 0, 0, 64, 0, 0, 0, 0, 0})}});
  TSheetSettings settings(sheet);
  settings.SetSheetZoom(75);
  EXPECT_EQ(settings.SheetZoom(), 75);
  // WINDOW2 sits in Misc2, but the chart's zoom record goes to the end of Misc1.
  EXPECT_EQ(ListSheet::Ids(sheet.Misc1), (std::vector<uint16_t>{rec_HEADER, rec_SCL}));
  settings.FreezePanes(1, 1);  // a chart has no pane record
  int32_t row = -1, col = -1;
  settings.GetFrozenPanes(row, col);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(col, 0);
}

TEST(SheetSettings, AutoFilterRecordIsMadeOnceBeforeDefColWidthAndRemovedWithItsRecords) {
  ListSheet sheet(TemplateRecords());
  TSheetSettings settings(sheet);
  // Added at the end of the list, away from where the info record goes: removal has to collect all
  // three kinds wherever they stand.
  sheet.Misc1.Add(CreateRecord(rec_FILTERMODE, {}));
  sheet.Misc1.Add(CreateRecord(rec_AUTOFILTER, Words({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})));
  settings.SetAutoFilterRecord(3);
  settings.SetAutoFilterRecord(2);
  std::vector<uint16_t> ids = ListSheet::Ids(sheet.Misc1);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), rec_AUTOFILTERINFO), 1);
  auto info = std::find(ids.begin(), ids.end(), rec_AUTOFILTERINFO);
  ASSERT_NE(info, ids.end());
  EXPECT_EQ(*(info + 1), rec_DEFCOLWIDTH);
  EXPECT_TRUE(settings.HasAutoFilter());
  // The second call changed the count in the record made by the first, from 3 to 2.
  EXPECT_EQ(GetWord(sheet.Misc1.Items(static_cast<int32_t>(info - ids.begin()))->Data, 0), 2);

  // Caches another record before the removal, so that the check after it can tell whether cached
  // pointers survived.
  settings.SetPrinterDriverSettings({1, {2}});
  settings.RemoveAutoFilterRecords();
  EXPECT_FALSE(settings.HasAutoFilter());
  ids = ListSheet::Ids(sheet.Misc1);
  for (uint16_t id : {rec_AUTOFILTERINFO, rec_AUTOFILTER, rec_FILTERMODE}) EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 0);
  // The other cached records stay usable.
  EXPECT_EQ(settings.PrinterDriverSettings().OperatingEnviroment, 1);
  settings.SetPrintGridLines(true);
  EXPECT_TRUE(settings.PrintGridLines());
}

// The settings on a real worksheet made from the empty workbook.
TEST(SheetSettings, NewWorksheetPlacesItsMarginZoomAndPaneRecords) {
  TTestGlobals globals;
  std::unique_ptr<TWorkSheet> sheet = TWorkSheet::CreateFromData(&globals, &globals.Strings);
  TSheetSettings settings(*sheet);
  EXPECT_FALSE(settings.PrintGridLines());
  EXPECT_EQ(settings.Margins().Header, 0.5L);
  EXPECT_EQ(settings.Margins().Left, TSheetSettings::DefaultSideMargin);
  const int64_t before = sheet->TotalSize();
  settings.SetMargins({1, 1, 1, 1, 0.5L, 0.5L});
  settings.SetSheetZoom(5);
  // Called after the zoom, yet the pane record must come between WINDOW2 and SCL.
  settings.FreezePanes(0, 2);
  settings.SetPageFooter(u"Seite &P");
  EXPECT_EQ(settings.SheetZoom(), 10);
  std::vector<uint16_t> misc1 = ListSheet::Ids(sheet->MiscRecords1());
  auto vcenter = std::find(misc1.begin(), misc1.end(), rec_VCENTER);
  ASSERT_NE(vcenter, misc1.end());
  EXPECT_EQ(std::vector<uint16_t>(vcenter, vcenter + 6),
            (std::vector<uint16_t>{rec_VCENTER, rec_LEFTMARGIN, rec_RIGHTMARGIN, rec_TOPMARGIN, rec_BOTTOMMARGIN,
                                   rec_SETUP}));
  std::vector<uint16_t> misc2 = ListSheet::Ids(sheet->MiscRecords2());
  EXPECT_EQ(std::vector<uint16_t>(misc2.begin(), misc2.begin() + 3),
            (std::vector<uint16_t>{rec_WINDOW2, rec_PANE, rec_SCL}));
  // Margins 4 × 12, SCL 8, PANE 14, footer text 3 + 8 bytes.
  EXPECT_EQ(sheet->TotalSize(), before + 48 + 8 + 14 + 11);
  std::vector<uint8_t> bytes = Written([&](TOle2File& f) { sheet->SaveToStream(f); });
  // The total kept while records were inserted and changed must equal the bytes really written.
  EXPECT_EQ(static_cast<int64_t>(bytes.size()), sheet->TotalSize());
}

}  // namespace
