// The binary cell stream: record images byte for byte, the reader's rules
// for origin, full grids, absent entries and trailing bytes, round trips of
// merged cells, properties and carried graphics, and the read errors.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/exchange/bin_stream_records.h"
#include "grid/tests/exchange/record_image.h"
#include "grid/model/cell_properties.h"
#include "grid/model/file_picture.h"
#include "grid/model/int_list.h"
#include "platform/graphics/colors.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/support/test_folder.h"
#include "platform/tests/ui/control_test_support.h"

namespace {

// Copies from the start of the stream's memory to its size, so the position left behind by writing
// doesn't matter. The length is passed explicitly because the records contain zero bytes, at which
// a plain character pointer would end the string.
std::string StreamBytes(TMemoryStream& stream) {
  return std::string(reinterpret_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size()));
}

// Expected bytes of the sizes record that leads a block. Empty widths or heights leave their entry
// out altogether. A test that needs an entry with unusual content, or a HiddenCols entry, builds
// its own record instead. The entry order is part of the expectation, since callers compare the
// bytes directly.
RecordImage SizesImage(int32_t cols, int32_t rows, const std::string& widths, const std::string& heights, bool full) {
  RecordImage image;
  image.Begin("TGridPropIO").Int("ColCount", cols).Int("RowCount", rows);
  if (!widths.empty()) image.Text("ColWidths", widths);
  if (!heights.empty()) image.Text("RowHeights", heights);
  return image.Bool("FullGrid", full).Int("ID", 0).End();
}

// A parentless grid of cols x rows without fixed cells, every column 30 and
// every row 20 pixels.
struct TestGrid {
  // The counts come first, so that the loops reach existing columns and rows. The fixed cells are
  // removed so that a block may start at (0, 0) as ordinary cells. The 30 and 20 set here are the
  // numbers that the expected ColWidths and RowHeights texts repeat, for example "30,30" and
  // "20,20" for a 2 x 2 grid.
  TestGrid(int32_t cols, int32_t rows) : grid(nullptr) {
    grid.SetColCount(cols);
    grid.SetRowCount(rows);
    grid.SetFixedCols(0);
    grid.SetFixedRows(0);
    for (int32_t c = 0; c < cols; ++c) grid.SetColWidths(c, 30);
    for (int32_t r = 0; r < rows; ++r) grid.SetRowHeights(r, 20);
  }
  // The rectangle holds columns in Left and Right and rows in Top and Bottom, with both ends
  // included: {4, 3, 4, 3} is the single cell in column 4, row 3. A rectangle that covers the
  // whole grid makes the sizes record say FullGrid True, which changes how the bytes are read
  // back.
  std::string SaveRect(TRect rect) {
    TMemoryStream stream;
    grid.SaveRectToBinStream(rect, &stream);
    return StreamBytes(stream);
  }
  TRevUvarorEvur grid;
};

// Reads the bytes as a block at the given column and row. Writing leaves the stream's position at
// its end, so it has to go back to 0 before the grid reads. Errors of the read pass through to the
// caller. What was read before an error can stay in the grid, unlike with LoadFromBinStream, which
// reads the stream through first.
void LoadBytes(TRevUvarorEvur& grid, const std::string& bytes, TPoint at) {
  TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  stream.SetPosition(0);
  grid.LoadAtPointFromBinStream(at, &stream);
}

// Saves one cell at a time and compares the stream in two parts, first the sizes record and then
// the cell record. The positions also vary the integer forms: 200 no longer fits a signed byte,
// while 65535 and 70000 no longer fit a signed 16-bit number.
TEST(BinCellStreamImages, CellRecordTakesTheShortestTextAndIntegerForms) {
  struct Case {
    int32_t col, row;
    std::u16string text;
    std::string entry;  // the "Cell" entry's bytes, empty when absent
  };
  // 300 characters do not fit a length of one byte, so the entry takes form 0C with a length of
  // four bytes, lowest first: 300 is 0x012C, written 2C 01 00 00.
  const std::string longAscii(300, 'a');
  // Each entry starts with the length of its name, 4, then the name, the form byte, the text's
  // length and the text. "pike" gives 1 + 4 + 1 + 1 + 4 = 11 bytes. The sizes are given explicitly
  // because a literal with zero bytes would otherwise be cut at the first one. The literals are
  // split after \x04 because the C of "Cell" is a hex digit and would be taken into the escape.
  const Case cases[] = {
      {1, 2, u"", ""},
      {0, 0, u"pike",
       std::string("\x04"
                   "Cell\x06\x04"
                   "pike",
                   11)},
      {200, 1, std::u16string(300, u'a'),
       std::string("\x04"
                   "Cell\x0C\x2C\x01\x00\x00",
                   10) +
           longAscii},
      // UTF-8 (6 bytes) shorter than twice the UTF-16 length (10): form 20.
      {70000, 3, u"\u00C4sche",
       std::string("\x04"
                   "Cell\x14\x06\x00\x00\x00\xC3\x84"
                   "sche",
                   16)},
      // One CJK character: 3 UTF-8 bytes are not shorter than 2: UTF-16, form 18.
      {5, 65535, u"\u9C52",
       std::string("\x04"
                   "Cell\x12\x01\x00\x00\x00\x52\x9C",
                   12)},
  };
  for (const Case& c : cases) {
    // One column and one row more than the cell needs. With + 1 the case at (0, 0) would save a 1
    // x 1 grid whole, and its sizes record would say FullGrid True instead of the False expected
    // below.
    TestGrid source(c.col + 2, c.row + 2);
    source.grid.SetCells(c.col, c.row, c.text);
    RecordImage expected;
    // Raw puts the case's ready-made bytes between Row and HasProp. For the case without a Cell
    // entry it adds nothing, so HasProp must follow Row directly.
    expected.Begin("TGridCellIO").Int("Col", c.col).Int("Row", c.row).Raw(c.entry).Bool("HasProp", false).End();
    const std::string bytes = source.SaveRect({c.col, c.row, c.col, c.row});
    const std::string sizes = SizesImage(1, 1, "30", "20", false).Bytes();
    // Stops the test before substr is asked for a start beyond the end of a stream that came out
    // too short, which would throw out_of_range.
    ASSERT_GE(bytes.size(), sizes.size());
    EXPECT_EQ(bytes.substr(0, sizes.size()), sizes);
    EXPECT_EQ(bytes.substr(sizes.size()), expected.Bytes()) << c.col << "," << c.row;

    // Read back at its own place in a grid large enough.
    TestGrid target(c.col + 1, c.row + 1);
    // The old text makes the case without a Cell entry meaningful: a missing text has to empty the
    // target cell and not leave "old" standing.
    target.grid.SetCells(c.col, c.row, u"old");
    LoadBytes(target.grid, bytes, {c.col, c.row});
    EXPECT_EQ(target.grid.Cells(c.col, c.row), c.text);
  }
}

// Sets the properties to known values so that the whole record can be compared byte for byte.
// Names are expected where a value has an identifier, such as clBlack or taCenter, and plain
// numbers otherwise. A property added to the writer changes these bytes and needs its entry here
// at the same place.
TEST(BinCellStreamImages, PropertiesRecordWritesEveryEntryInOrder) {
  TestGrid source(1, 1);
  TCellProperties* props = source.grid.CellProperties(0, 0);
  props->SetAlignment(taCenter);
  props->SetBorderColor(clBlack);
  props->SetBorderWidth(0);
  props->SetBrushColor(0x123456);  // no colour name
  props->SetBrushColorTo(clNone);
  props->SetBrushStyle(bsSolid);
  props->SetCellObject(0xDEADBEEF);  // a pointer of this process: written as 0
  props->SetFontColor(clRed);
  props->SetFontName(u"Arial");
  props->SetFontSize(10);
  props->SetFontStyle(TFontStyles{fsBold, fsItalic});
  props->SetEditor(edNormal);
  props->SetGradientDirection(GradientVertical);
  props->SetReadOnly(false);
  props->SetVAlignment(vtaTop);
  props->SetWordWrap(true);
  props->SetNodeLevel(0);

  RecordImage expected;
  // IsBaseCell and the two spans are not set above, so they show what an unmerged cell carries: it
  // is its own base, with spans of -1. The brush colour without a name is spelled out as form 4
  // followed by four bytes. The font style is form 11, followed by the names of its members and
  // closed by a zero byte.
  expected.Begin("TGridCellPropIO")
      .Bool("CellProperties.IsBaseCell", true)
      .Int("CellProperties.CellSpanX", -1)
      .Int("CellProperties.CellSpanY", -1)
      .Ident("CellProperties.Alignment", "taCenter")
      .Ident("CellProperties.BorderColor", "clBlack")
      .Int("CellProperties.BorderWidth", 0)
      .Short("CellProperties.BrushColor")
      .Byte(4)
      .Int32(0x123456)
      .Ident("CellProperties.BrushColorTo", "clNone")
      .Ident("CellProperties.BrushStyle", "bsSolid")
      .Int("CellProperties.CellObject", 0)
      .Ident("CellProperties.FontColor", "clRed")
      .Text("CellProperties.FontName", "Arial")
      .Int("CellProperties.FontSize", 10)
      .Short("CellProperties.FontStyle")
      .Byte(11)
      .Short("fsBold")
      .Short("fsItalic")
      .Byte(0)
      .Ident("CellProperties.Editor", "edNormal")
      .Ident("CellProperties.GradientDirection", "GradientVertical")
      .Bool("CellProperties.ReadOnly", false)
      .Ident("CellProperties.VAlignment", "vtaTop")
      .Bool("CellProperties.WordWrap", true)
      .Int("CellProperties.NodeLevel", 0)
      .Bool("HasGraphic", false)
      .End();
  RecordImage cell;
  cell.Begin("TGridCellIO").Int("Col", 0).Int("Row", 0).Bool("HasProp", true).End();
  const std::string bytes = source.SaveRect({0, 0, 0, 0});
  // The 1 x 1 block is the whole grid, hence FullGrid True. HasProp True in the cell record
  // announces the properties record that follows it directly, and HasGraphic False means that
  // nothing comes after that.
  EXPECT_EQ(bytes, SizesImage(1, 1, "30", "20", true).Bytes() + cell.Bytes() + expected.Bytes());
}

TEST(BinCellStreamImages, GraphicAndContentRecords) {
  TestGrid source(3, 1);
  // A progress cell with value 0: no CellValue entry.
  TCellGraphic* progress = source.grid.CreateCellGraphic(0, 0);
  progress->SetCellType(ctProgress);
  // RecordImage indexes 3, 1, 4 as a string list.
  TCellGraphic* images = source.grid.CreateCellGraphic(1, 0);
  images->SetCellType(ctImages);
  // CellCreated marks the object as one that the cell carries, and its content record depends on
  // it: a bitmap set without the flag is left out of the stream, as
  // AnUnownedBitmapTravelsWithoutGraphicAndBitmapRecords shows.
  images->SetCellCreated(true);
  auto* indexes = new TIntList(1, 0);
  indexes->SetStrValue(u"3,1,4");
  images->SetCellBitmap(indexes);
  // A file picture carries its name.
  TCellGraphic* file = source.grid.CreateCellGraphic(2, 0);
  file->SetCellType(ctFilePicture);
  file->SetCellCreated(true);
  file->SetCellBitmap(new TFilePicture);

  // Builds the expected graphic record. The type and the created flag vary, while the other
  // entries are the values of a graphic on which nothing else was set. No CellValue entry stands
  // among them, so a writer that wrote the value 0 would fail the searches below.
  auto graphicImage = [](const std::string& type, bool created) {
    RecordImage image;
    image.Begin("TGridGraphicIO")
        .Ident("CellGraphic.CellType", type)
        .Ident("CellGraphic.CellVAlign", "vaTop")
        .Ident("CellGraphic.CellHAlign", "haLeft")
        .Int("CellGraphic.CellIndex", 0)
        .Bool("CellGraphic.CellTransparent", false)
        .Bool("CellGraphic.CellCreated", created)
        .Bool("CellGraphic.CellBoolean", false)
        .Ident("CellGraphic.CellCheckBoxState", "cbUnchecked")
        .Int("CellGraphic.CellAngle", 0)
        .Int("CellGraphic.CellErrFrom", 0)
        .Int("CellGraphic.CellErrLen", 0)
        .End();
    return image.Bytes();
  };
  const std::string bytes = source.SaveRect({0, 0, 2, 0});
  const std::string progressGraphic = graphicImage("ctProgress", false);
  // Searches for the record instead of comparing the whole stream, because each graphic record
  // lies between the cell and properties records of three cells.
  EXPECT_NE(bytes.find(progressGraphic), std::string::npos);
  // The image-index list: Strings.Strings as a list of the three texts.
  RecordImage list;
  // Byte 1 opens the list, each text is form 6 with a one-byte length, and byte 0 closes the list.
  // The End after it closes the record.
  list.Begin("TGridSLIO").Short("Strings.Strings").Byte(1);
  for (const char* text : {"3", "1", "4"}) list.Byte(6).Short(text);
  list.Byte(0).End();
  EXPECT_NE(bytes.find(list.Bytes()), std::string::npos);
  // Joining the two images checks the order as well: the content record has to begin right where
  // its graphic record ends.
  EXPECT_NE(bytes.find(graphicImage("ctImages", true) + list.Bytes()), std::string::npos);
  // The file picture record of a picture without a name has no entry.
  RecordImage filePic;
  // The record is written even when it holds no entry, so a reader that has seen the created
  // ctFilePicture graphic finds a content record in any case.
  filePic.Begin("TGridFilePicIO").End();
  EXPECT_NE(bytes.find(graphicImage("ctFilePicture", true) + filePic.Bytes()), std::string::npos);
}

}  // namespace

namespace {

std::string WriteRect(TRevUvarorEvur& grid, TRect rect) {
  TMemoryStream stream;
  grid.SaveRectToBinStream(rect, &stream);
  return StreamBytes(stream);
}

// A cell record keeps the position it had in its source, here (4, 3). The reader measures from the
// block's first cell, so that cell lands exactly at the point (5, 7).
TEST(BinCellStreamReading, APlainCellIsOneRecordAndLandsAtThePointWhateverItsOrigin) {
  TestGrid source(6, 6);
  source.grid.SetCells(4, 3, u"trout");
  const std::string bytes = WriteRect(source.grid, {4, 3, 4, 3});
  RecordImage cell;
  cell.Begin("TGridCellIO").Int("Col", 4).Int("Row", 3).Text("Cell", "trout").Bool("HasProp", false).End();
  EXPECT_EQ(bytes, SizesImage(1, 1, "30", "20", false).Bytes() + cell.Bytes());

  TestGrid target(10, 10);
  LoadBytes(target.grid, bytes, {5, 7});
  EXPECT_EQ(target.grid.Cells(5, 7), u"trout");
  // Would hold "trout" if the reader used the position in the record as it stands.
  EXPECT_EQ(target.grid.Cells(4, 3), u"");
}

// The block covers the whole 3 x 2 source, so its sizes record says FullGrid True. The reader then
// takes over the counts, widths and heights and drops the old cells before it places the new ones,
// still shifted by the point.
TEST(BinCellStreamReading, AFullGridClearsResizesAndShiftsByThePoint) {
  TestGrid source(3, 2);
  source.grid.SetColWidths(1, 44);
  source.grid.SetRowHeights(1, 33);
  source.grid.SetCells(0, 0, u"a");
  source.grid.SetCells(2, 1, u"f");
  const std::string bytes = WriteRect(source.grid, {0, 0, 2, 1});

  TestGrid target(8, 9);
  target.grid.SetCells(7, 8, u"old");
  target.grid.CellProperties(7, 8)->SetBorderWidth(2);
  // The 8 x 9 grid becomes 3 x 2 first. The cell (0, 0) would then land at (2, 3) and (2, 1) at
  // (4, 4), both below the last row, which is row 1. Cells outside are skipped without an error.
  LoadBytes(target.grid, bytes, {2, 3});
  EXPECT_EQ(target.grid.ColCount(), 3);
  EXPECT_EQ(target.grid.RowCount(), 2);
  EXPECT_EQ(target.grid.ColWidths(1), 44);
  EXPECT_EQ(target.grid.RowHeights(1), 33);
  EXPECT_FALSE(target.grid.HasCellProps(0, 0));
  // Cells shifted by (2, 3) fall outside the re-sized grid and are passed over.
  EXPECT_EQ(target.grid.Cells(0, 0), u"");
  EXPECT_EQ(target.grid.Cells(2, 1), u"");

  // At the point (0, 0) the same bytes fit exactly, and the grid grows from 1 x 1 to the 3 x 2
  // cells of the source.
  TestGrid same(1, 1);
  LoadBytes(same.grid, bytes, {0, 0});
  EXPECT_EQ(same.grid.Cells(0, 0), u"a");
  EXPECT_EQ(same.grid.Cells(2, 1), u"f");
}

TEST(BinCellStreamReading, AFullGridLoadedAtAPointShiftsTheCellsThatFit) {
  TestGrid source(2, 2);
  source.grid.SetCells(0, 0, u"x");
  source.grid.SetCells(1, 1, u"y");
  std::string bytes = WriteRect(source.grid, {0, 0, 1, 1});
  TestGrid target(2, 2);
  // The grid stays 2 x 2. The cell (0, 0) lands at (1, 0), while (1, 1) would land in column 2,
  // which does not exist, and is dropped.
  LoadBytes(target.grid, bytes, {1, 0});
  EXPECT_EQ(target.grid.Cells(1, 0), u"x");
  EXPECT_EQ(target.grid.Cells(0, 0), u"");
}

TEST(BinCellStreamReading, AbsentEntriesKeepTheTargetsValues) {
  TestGrid source(2, 1);
  source.grid.CellProperties(0, 0)->SetFontName(String());  // empty: not written
  source.grid.CellProperties(0, 0)->SetFontSize(14);
  TCellGraphic* first = source.grid.CreateCellGraphic(0, 0);
  first->SetCellType(ctProgress);
  first->SetCellValue(42.5);
  source.grid.CellProperties(1, 0)->SetFontName(u"Arial");
  TCellGraphic* second = source.grid.CreateCellGraphic(1, 0);
  second->SetCellType(ctProgress);  // value 0: no CellValue entry
  const std::string bytes = WriteRect(source.grid, {0, 0, 1, 0});
  // The two searches meet at the same place when the name occurs once. They would also agree if it
  // did not occur at all; the 42.5 read back below shows that the entry is there.
  EXPECT_EQ(bytes.find("CellGraphic.CellValue"), bytes.rfind("CellGraphic.CellValue")) << "written once";

  TestGrid target(2, 1);
  target.grid.CellProperties(0, 0)->SetFontName(u"Tahoma");
  LoadBytes(target.grid, bytes, {0, 0});
  EXPECT_EQ(target.grid.CellProperties(0, 0)->FontName(), u"Tahoma");
  EXPECT_EQ(target.grid.CellProperties(0, 0)->FontSize(), 14);
  EXPECT_DOUBLE_EQ(target.grid.GetCellGraphic(0, 0)->CellValue(), 42.5);
  EXPECT_DOUBLE_EQ(target.grid.GetCellGraphic(1, 0)->CellValue(), 0.0);
  EXPECT_EQ(target.grid.CellProperties(1, 0)->FontName(), u"Arial");
}

TEST(BinCellStreamReading, AnUnownedBitmapTravelsWithoutGraphicAndBitmapRecords) {
  TestGrid source(1, 1);
  TBitmap owned;
  owned.SetSize(2, 2);
  // No created flag is set on this graphic. The properties record then says HasGraphic False (byte
  // 08), and neither the graphic record nor the bitmap's pixels are written, so the reader gets a
  // cell without a picture.
  TCellGraphic* graphic = source.grid.CreateCellGraphic(0, 0);
  graphic->SetCellType(ctBitmap);
  graphic->SetCellBitmap(&owned);  // the application's bitmap: CellCreated stays False
  const std::string bytes = WriteRect(source.grid, {0, 0, 0, 0});
  EXPECT_NE(bytes.find("HasGraphic\x08"), std::string::npos);
  EXPECT_EQ(bytes.find("TGridGraphicIO"), std::string::npos);
  EXPECT_EQ(bytes.find("TGridBMPIO"), std::string::npos);
}

// After the last record the reader goes on while enough bytes remain for another one. A single
// byte left over ends the read quietly, but two are taken as the start of a record and fail its
// signature check.
TEST(BinCellStreamReading, OneTrailingByteIsIgnoredTwoMakeTheReaderFail) {
  TestGrid source(2, 1);
  source.grid.SetCells(1, 0, u"end");
  const std::string bytes = WriteRect(source.grid, {1, 0, 1, 0});
  TestGrid target(3, 1);
  LoadBytes(target.grid, bytes + '\0', {0, 0});
  EXPECT_EQ(target.grid.Cells(0, 0), u"end");
  try {
    // The count in the string constructor is needed: adding the literal "\0\0" would append
    // nothing, since a character pointer ends at its first zero.
    LoadBytes(target.grid, bytes + std::string(2, '\0'), {0, 0});
    FAIL() << "two trailing bytes read as a record";
  } catch (const EReadError& e) {
    EXPECT_EQ(String(e.Message()), u"Ungültiges Stream-Format");
  }
  EXPECT_EQ(target.grid.Cells(0, 0), u"end") << "cells read before the error stay";
}

// Runs the same damaged streams in two ways. Loaded at a point, the stream is applied as it is
// read, so damage in the sizes leaves the grid alone while damage in a later record comes after
// the change. Loaded as a whole stream or file, the grid must stay untouched in each case.
TEST(BinCellStreamReading, ErrorsOfTheStreamAndOfTheSizes) {
  TestGrid source(2, 2);
  source.grid.SetCells(1, 1, u"x");
  const std::string good = WriteRect(source.grid, {0, 0, 1, 1});
  const std::string sizes = SizesImage(2, 2, "30,30", "20,20", true).Bytes();
  // The unknown-property case puts its record behind these sizes. This check makes sure that they
  // match what the writer produces, so that the read gets past them and fails at the property.
  ASSERT_EQ(good.substr(0, sizes.size()), sizes);
  RecordImage unknown;
  unknown.Begin("TGridCellIO").Int("Col", 0).Int("Colour", 3).End();
  struct Case {
    const char* name;
    std::string bytes;
    std::u16string message;
  };
  // Each case breaks one thing. "TPF1" replaces the four signature bytes. The width list "30" has
  // no entry at index 1, the number named in the message. 70000 x 65536 is 4,587,520,000 cells,
  // more than 2^32, so the product has to be checked in more than 32 bits.
  const Case cases[] = {
      {"bad signature", "TPF1" + good.substr(4), u"Ungültiges Stream-Format"},
      {"unknown property", sizes + unknown.Bytes(), u"Eigenschaft Colour existiert nicht"},
      {"cut inside a record", good.substr(0, good.size() - 5), u"Stream-Lesefehler"},
      {"not a width", SizesImage(2, 2, "30,x", "20,20", true).Bytes(), u"'x' ist kein gültiger Integerwert"},
      {"too few widths", SizesImage(2, 2, "30", "20,20", true).Bytes(), u"Listenindex überschreitet das Maximum (1)"},
      {"more cells than a sheet", SizesImage(70000, 65536, "", "", true).Bytes(), u"Ungültiger Eigenschaftswert"},
  };
  for (const Case& c : cases) {
    TestGrid target(4, 4);
    target.grid.SetCells(3, 3, u"kept");
    try {
      LoadBytes(target.grid, c.bytes, {0, 0});
      ADD_FAILURE() << c.name << ": no error";
    } catch (const Exception& e) {
      EXPECT_EQ(String(e.Message()), c.message) << c.name;
    }
    // These two cases have sound sizes and fail in a later record, when a read at a point has
    // already resized and emptied the grid. For the others the error must come before any change.
    if (std::string(c.name) != "cut inside a record" && std::string(c.name) != "unknown property") {
      EXPECT_EQ(target.grid.RowCount(), 4) << c.name << ": the grid is not resized before the sizes are checked";
      EXPECT_EQ(target.grid.Cells(3, 3), u"kept") << c.name;
    }
  }
  // Loading a whole stream or file reads it through first: whatever the
  // damage, the grid keeps its size and its cells.
  const TestFolder folder("vlm-binstream");
  const String path = (folder / "damaged.bin").u16string();
  for (const Case& c : cases) {
    for (const bool fromFile : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (fromFile ? ", file" : ", stream"));
      TestGrid target(4, 4);
      target.grid.SetCells(3, 3, u"kept");
      TMemoryStream stream;
      stream.WriteBuffer(c.bytes.data(), static_cast<int64_t>(c.bytes.size()));
      // The stream was just written and stands at its end. Without going back to 0, the direct
      // load would start behind the damaged bytes.
      stream.SetPosition(0);
      try {
        if (fromFile) {
          stream.SaveToFile(path);
          target.grid.LoadFromBinFile(path);
        } else {
          target.grid.LoadFromBinStream(&stream);
        }
        ADD_FAILURE() << "no error";
      } catch (const Exception& e) {
        EXPECT_EQ(String(e.Message()), c.message);
      }
      EXPECT_EQ(target.grid.RowCount(), 4);
      EXPECT_EQ(target.grid.ColCount(), 4);
      EXPECT_EQ(target.grid.Cells(3, 3), u"kept");
    }
  }
}

// Every kind of carried graphic, merged cells and properties come back.
TEST(BinCellStreamReading, RoundTripOfMergedCellsPropertiesAndCarriedGraphics) {
  TestGrid source(4, 4);
  source.grid.SetCells(0, 0, u"merged");
  // Merges two columns and two rows from (0, 0). The span read back further down is (1, 1),
  // because it counts the cells beyond the base and not the size of the area.
  source.grid.MergeCells(0, 0, 2, 2);
  TCellProperties* props = source.grid.CellProperties(3, 0);
  props->SetBrushColor(0x00FF00);
  props->SetBrushColorTo(0x0000FF);
  props->SetGradientDirection(GradientHorizontal);
  props->SetFontStyle(TFontStyles{fsUnderline});
  props->SetReadOnly(true);

  // Puts an object into a new graphic of the given cell and marks it as created, without which it
  // would not be written. Icons have a slot of their own, and the other kinds share CellBitmap,
  // whatever their class. The graphic is returned so that a caller can set more on it, as the
  // radio cell does with its index.
  auto add = [&](int32_t c, int32_t r, TCellType kind, TObject* object, bool icon = false) {
    TCellGraphic* graphic = source.grid.CreateCellGraphic(c, r);
    graphic->SetCellType(kind);
    graphic->SetCellCreated(true);
    if (icon)
      graphic->SetCellIcon(object);
    else
      graphic->SetCellBitmap(object);
    return graphic;
  };
  auto* bitmap = new TBitmap;
  bitmap->SetSize(3, 2);
  bitmap->Canvas()->SetPixels(1, 1, clRed);
  add(2, 1, ctBitmap, bitmap);
  auto* icon = new TIcon;
  IconFile file;
  file.Images.push_back({ImageData{2, 2, {0, 0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u}, true, 32, {}}, {}});
  icon->SetImages(file);
  add(3, 1, ctIcon, icon, true);
  auto* radio = new TStringList;
  radio->Add(u"one");
  radio->Add(u"zwei");
  add(0, 2, ctRadio, radio)->SetCellIndex(1);
  // The list is made for column 1, row 2, the cell it is added to. Its record carries the texts
  // alone, so the column and row checked after the load have to come from the cell the reader
  // places it in.
  auto* indexes = new TIntList(1, 2);
  indexes->SetStrValue(u"3,1,4");
  add(1, 2, ctImages, indexes);
  auto* picture = new TPicture;
  picture->SetGraphic(bitmap);
  add(2, 2, ctPicture, picture);
  // A check box has no object to carry, so its state and text travel in the graphic record without
  // the created flag.
  TCellGraphic* tri = source.grid.CreateCellGraphic(3, 2);
  tri->SetCellType(ctTriStateCheckBox);
  tri->SetCellCheckBoxState(cbGrayed);
  tri->SetCellText(u"label");

  const std::string bytes = WriteRect(source.grid, {0, 0, 3, 3});
  // Smaller than the source on purpose: the block is the whole 4 x 4 grid, so the load must
  // enlarge the target before it can place cells such as (3, 2).
  TestGrid target(2, 2);
  LoadBytes(target.grid, bytes, {0, 0});

  TRevUvarorEvur& g = target.grid;
  // An inner cell of the merged area answers with the text of its base (0, 0), so this also proves
  // that the link between the two came back.
  EXPECT_EQ(g.Cells(1, 1), u"merged");
  EXPECT_TRUE(g.IsMergedCell(1, 1));
  EXPECT_EQ(g.CellSpan(0, 0), (TPoint{1, 1}));
  const TCellProperties* back = g.CellProperties(3, 0);
  EXPECT_EQ(back->BrushColor(), 0x00FF00);
  EXPECT_EQ(back->BrushColorTo(), 0x0000FF);
  EXPECT_EQ(back->GradientDirection(), GradientHorizontal);
  EXPECT_TRUE(back->FontStyle().Contains(fsUnderline));
  EXPECT_TRUE(back->ReadOnly());

  // The object comes back through a slot typed for any object, so the cast checks that the reader
  // made the right class. The assertion that follows must stop the test before a null result is
  // used.
  auto* bitmapBack = dynamic_cast<TBitmap*>(g.GetCellGraphic(2, 1)->CellBitmap());
  ASSERT_NE(bitmapBack, nullptr);
  EXPECT_EQ(bitmapBack->Width(), 3);
  EXPECT_EQ(bitmapBack->Canvas()->Pixels(1, 1), clRed);
  auto* iconBack = dynamic_cast<TIcon*>(g.GetCellGraphic(3, 1)->CellIcon());
  ASSERT_NE(iconBack, nullptr);
  EXPECT_EQ(iconBack->Width(), 2);
  auto* radioBack = dynamic_cast<TStringList*>(g.GetCellGraphic(0, 2)->CellBitmap());
  ASSERT_NE(radioBack, nullptr);
  // Text ends each line with CR LF, the last one included, so two entries give two line ends.
  EXPECT_EQ(radioBack->Text(), u"one\r\nzwei\r\n");
  EXPECT_EQ(g.GetCellGraphic(0, 2)->CellIndex(), 1);
  auto* indexesBack = dynamic_cast<TIntList*>(g.GetCellGraphic(1, 2)->CellBitmap());
  ASSERT_NE(indexesBack, nullptr);
  EXPECT_EQ(indexesBack->StrValue(), u"3,1,4");
  EXPECT_EQ(indexesBack->Col(), 1);
  EXPECT_EQ(indexesBack->Row(), 2);
  auto* pictureBack = dynamic_cast<TPicture*>(g.GetCellGraphic(2, 2)->CellBitmap());
  ASSERT_NE(pictureBack, nullptr);
  EXPECT_EQ(pictureBack->Width(), 3);
  EXPECT_EQ(g.GetCellType(3, 2), ctTriStateCheckBox);
  EXPECT_EQ(g.GetCellGraphic(3, 2)->CellCheckBoxState(), cbGrayed);
  EXPECT_EQ(g.GetCellGraphic(3, 2)->CellText(), u"label");
}

// The stream holds the path and no pixels. The picture read back can be 5 wide only by loading the
// file under that path, so the file must still exist when the target loads.
TEST(BinCellStreamReading, AFilePictureTravelsAsItsName) {
  const TestFolder folder("vlm-binstream");
  const String path = (folder / "picture.bmp").u16string();
  TBitmap bitmap;
  bitmap.SetSize(5, 4);
  bitmap.SaveToFile(path);
  TestGrid source(1, 1);
  auto* picture = new TFilePicture;
  picture->SetFilename(path);
  TCellGraphic* graphic = source.grid.CreateCellGraphic(0, 0);
  graphic->SetCellType(ctFilePicture);
  graphic->SetCellCreated(true);
  graphic->SetCellBitmap(picture);
  const std::string bytes = WriteRect(source.grid, {0, 0, 0, 0});
  // 0x10 is the length of the entry's name, 16 characters, and 06 is the form with a one-byte
  // length. The search relies on a short plain path: a text of 300 characters takes form 0C and
  // one with umlauts may take form 14.
  EXPECT_NE(bytes.find("\x10Picture.Filename\x06"), std::string::npos);
  TestGrid target(1, 1);
  LoadBytes(target.grid, bytes, {0, 0});
  auto* back = dynamic_cast<TFilePicture*>(target.grid.GetCellGraphic(0, 0)->CellBitmap());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Filename(), path);
  EXPECT_EQ(back->Width(), 5);
}

// Records the notifications and progress a grid reports.
class ReportingGrid : public TRevUvarorEvur {
 public:
  using TRevUvarorEvur::TRevUvarorEvur;
  // Keeps each call with its row in the order it came, so a test can compare the whole sequence
  // with one expectation.
  void ExportNotification(TGridExportState AState, int32_t ARow) override { Log.push_back({AState, ARow}); }
  std::vector<std::pair<TGridExportState, int32_t>> Log;
};

// The export covers rows 1 to 3. It starts with its first row, names each row once although the
// block has two columns, and ends with row -1. Progress is measured within the block: (row - 1) /
// 2 gives 0, 50 and 100.
TEST(BinCellStreamWriting, NotificationsAndProgressOncePerChange) {
  ReportingGrid grid(nullptr);
  grid.SetColCount(2);
  grid.SetRowCount(5);
  std::vector<int16_t> progress;
  grid.OnFileProgress = [&](TObject*, int16_t value) { progress.push_back(value); };
  TMemoryStream stream;
  grid.SaveRectToBinStream({0, 1, 1, 3}, &stream);
  const std::vector<std::pair<TGridExportState, int32_t>> expected = {
      {esExportStart, 1}, {esExportNextRow, 1}, {esExportNextRow, 2}, {esExportNextRow, 3}, {esExportDone, -1}};
  EXPECT_EQ(grid.Log, expected);
  EXPECT_EQ(progress, (std::vector<int16_t>{0, 50, 100}));

  // Reading reports the target row's share of the grid's rows when it changes.
  ReportingGrid target(nullptr);
  target.SetColCount(2);
  target.SetRowCount(4);
  progress.clear();
  target.OnFileProgress = [&](TObject*, int16_t value) { progress.push_back(value); };
  stream.SetPosition(0);
  target.LoadAtPointFromBinStream({0, 1}, &stream);
  // Progress of a read is the target row divided by the grid's row count: rows 1, 2 and 3 of 4
  // give 25, 50 and 75. The last row's index is one less than the count, so 100 is not reached
  // here.
  EXPECT_EQ(progress, (std::vector<int16_t>{25, 50, 75}));
}

TEST(BinCellStreamWriting, ProgressRoundsHalvesToEven) {
  ReportingGrid grid(nullptr);
  grid.SetColCount(1);
  grid.SetRowCount(9);
  std::vector<int16_t> progress;
  grid.OnFileProgress = [&](TObject*, int16_t value) { progress.push_back(value); };
  TMemoryStream whole, upper;
  grid.SaveRectToBinStream({0, 0, 0, 8}, &whole);
  // Row r of nine reports r / 8 of the way. Exact halves go to the even neighbour: 12.5 becomes 12
  // and 37.5 becomes 38, while 62.5 becomes 62 and 87.5 becomes 88. Rounding halves up would give
  // 13 and 63 instead.
  EXPECT_EQ(progress, (std::vector<int16_t>{0, 12, 25, 38, 50, 62, 75, 88, 100}));

  // Reading eight rows into a grid of eight rows.
  grid.OnFileProgress = nullptr;
  grid.SaveRectToBinStream({0, 0, 0, 7}, &upper);
  ReportingGrid target(nullptr);
  target.SetColCount(1);
  target.SetRowCount(8);
  progress.clear();
  target.OnFileProgress = [&](TObject*, int16_t value) { progress.push_back(value); };
  upper.SetPosition(0);
  target.LoadAtPointFromBinStream({0, 0}, &upper);
  // The same eighths as above, because the row is now divided by the row count 8. The first eight
  // values therefore agree with the written ones, and the final 100 is missing since the last row
  // is 7.
  EXPECT_EQ(progress, (std::vector<int16_t>{0, 12, 25, 38, 50, 62, 75, 88}));
}

TEST(BinCellStreamWriting, FilesAndTheExportRange) {
  TestGrid source(3, 3);
  source.grid.SetFixedRows(1);
  source.grid.SetCells(2, 0, u"head");
  source.grid.SetCells(2, 2, u"body");
  const TestFolder folder("vlm-binstream");
  const String path = (folder / "cells.bin").u16string();
  source.grid.SaveToBinFile(path);
  TestGrid target(1, 1);
  target.grid.LoadFromBinFile(path);
  EXPECT_EQ(target.grid.RowCount(), 3);
  EXPECT_EQ(target.grid.Cells(2, 0), u"head");
  EXPECT_EQ(target.grid.Cells(2, 2), u"body");

  // Without fixed cells the range starts below the fixed row and is still the whole savable grid.
  source.grid.SaveFixedCells = false;
  TMemoryStream stream;
  source.grid.SaveToBinStream(&stream);
  const std::string bytes = StreamBytes(stream);
  EXPECT_EQ(bytes.find("head"), std::string::npos);
  // 08 is the length of "FullGrid" and 09 stands for True. The literal is split because the F
  // after \x08 is a hex digit and would become part of the escape.
  EXPECT_NE(bytes.find("\x08"
                       "FullGrid\x09"),
            std::string::npos);
  EXPECT_THROW(target.grid.LoadFromBinFile(u"/tmp/vlm_no_such_folder/cells.bin"), Exception);
}

// Six columns of one row: real column c holds "c<c>", is 30 + c pixels wide
// and column 3 has a green background; then column 4 is moved to place 1
// (c0 c4 c1 c2 c3 c5) and real columns 2 and 5 (the last) are hidden.
struct HiddenColumnsGrid : TestGrid {
  // Texts, widths and the green background are set while each column still has its first place, so
  // that MoveColumn has to carry them along. Afterwards c3 stands at real place 4, where the tests
  // look for the green cell. The numbers given to HideColumn are real places, so hiding column 2
  // does not change what 5 means. Hidden are c1 and c5, and c0 c4 c2 c3 are shown.
  HiddenColumnsGrid() : TestGrid(6, 2) {
    for (int32_t c = 0; c < 6; ++c) {
      grid.SetCells(c, 0, u"c" + IntToStr(c));
      grid.SetColWidths(c, 30 + c);
    }
    grid.CellProperties(3, 0)->SetBrushColor(0x00FF00);
    grid.MoveColumn(4, 1);  // c0 c4 c1 c2 c3 c5
    grid.HideColumn(2);
    grid.HideColumn(5);
  }
};

// Cells takes the real column, and TotalColCount counts the hidden columns too, so the texts come
// in storage order whatever is shown. ColCount would stop short by the number of hidden columns.
std::vector<String> RealTexts(TRevUvarorEvur& grid) {
  std::vector<String> texts;
  for (int32_t c = 0; c < grid.TotalColCount(); ++c) texts.push_back(grid.Cells(c, 0));
  return texts;
}

std::vector<bool> HiddenFlags(TRevUvarorEvur& grid) {
  std::vector<bool> hidden;
  for (int32_t c = 0; c < grid.TotalColCount(); ++c) hidden.push_back(grid.IsHiddenColumn(c));
  return hidden;
}

std::vector<int32_t> RealWidths(TRevUvarorEvur& grid) {
  std::vector<int32_t> widths;
  for (int32_t c = 0; c < grid.TotalColCount(); ++c) widths.push_back(grid.AllColWidths(c));
  return widths;
}

// The hidden column still counts in ColCount and keeps its width in the list. HiddenCols is
// written last and names real columns, so the entries before it look the same as in a stream that
// has no such entry.
TEST(BinCellStreamHiddenColumns, TheSizesRecordNamesTheHiddenColumnsBehindTheOldEntries) {
  TestGrid source(4, 1);
  source.grid.HideColumn(1);
  TMemoryStream stream;
  source.grid.SaveToBinStream(&stream);
  RecordImage sizes;
  sizes.Begin("TGridPropIO").Int("ColCount", 4).Int("RowCount", 1).Text("ColWidths", "30,30,30,30");
  sizes.Text("RowHeights", "20").Bool("FullGrid", true).Int("ID", 0).Text("HiddenCols", "1").End();
  // Compares the beginning alone, since the records of the cells follow the sizes.
  EXPECT_EQ(StreamBytes(stream).substr(0, sizes.Bytes().size()), sizes.Bytes());
}

TEST(BinCellStreamHiddenColumns, AFileBringsBackEveryColumnHiddenMovedAndLast) {
  HiddenColumnsGrid source;
  const std::vector<String> texts{u"c0", u"c4", u"c1", u"c2", u"c3", u"c5"};
  ASSERT_EQ(RealTexts(source.grid), texts);
  const TestFolder folder("vlm-binstream");
  const String path = (folder / "hidden_columns.bin").u16string();
  source.grid.SaveToBinFile(path);

  // The target's own hidden column goes: the file's columns count.
  TestGrid target(3, 3);
  target.grid.HideColumn(0);
  target.grid.LoadFromBinFile(path);
  // Six columns less the two hidden ones. The target's three columns and its own hidden column 0
  // play no part in the result.
  EXPECT_EQ(target.grid.ColCount(), 4);
  EXPECT_EQ(RealTexts(target.grid), texts);
  EXPECT_EQ(HiddenFlags(target.grid), (std::vector<bool>{false, false, true, false, false, true}));
  EXPECT_EQ(RealWidths(target.grid), RealWidths(source.grid));
  // The shown columns have the real places 0, 1, 3 and 4, so the displayed column 3 is the real
  // column 4 and holds c3.
  EXPECT_EQ(target.grid.Cells(target.grid.RealColIndex(3), 0), u"c3");
  EXPECT_EQ(target.grid.CellProperties(4, 0)->BrushColor(), 0x00FF00);
}

TEST(BinCellStreamHiddenColumns, AGridReloadedFromItsOwnStreamKeepsItsLastColumns) {
  HiddenColumnsGrid source;
  TMemoryStream stream;
  source.grid.SaveToBinStream(&stream);
  // Changes the text of the hidden last column and shows another hidden one again. The reload has
  // to undo both: the text shows that cells of hidden columns are read back too, and the flags
  // that the stream's hidden list replaces the grid's.
  source.grid.SetCells(5, 0, u"changed");
  source.grid.UnHideColumn(2);
  stream.SetPosition(0);
  source.grid.LoadFromBinStream(&stream);
  EXPECT_EQ(RealTexts(source.grid), (std::vector<String>{u"c0", u"c4", u"c1", u"c2", u"c3", u"c5"}));
  EXPECT_EQ(HiddenFlags(source.grid), (std::vector<bool>{false, false, true, false, false, true}));
}

TEST(BinCellStreamHiddenColumns, AGridWithoutHiddenColumnsShowsEveryColumnOfAnOldStream) {
  TestGrid source(3, 1);
  source.grid.SetCells(2, 0, u"last");
  const std::string bytes = WriteRect(source.grid, {0, 0, 2, 0});
  EXPECT_EQ(bytes.find("HiddenCols"), std::string::npos);
  TestGrid target(5, 1);
  // The stream has no HiddenCols entry, which means that its columns are all shown. A column
  // hidden in the target must not stay hidden, or one of the three loaded columns would be missing
  // from view.
  target.grid.HideColumn(1);
  LoadBytes(target.grid, bytes, {0, 0});
  EXPECT_EQ(target.grid.TotalColCount(), 3);
  EXPECT_EQ(target.grid.NumHiddenColumns(), 0);
  EXPECT_EQ(target.grid.Cells(2, 0), u"last");
}

// A block lands on the reading grid's shown columns from the point on, in
// the order the writing grid showed them.
TEST(BinCellStreamHiddenColumns, ABlockLandsOnTheShownColumnsOfTheReadingGrid) {
  HiddenColumnsGrid source;  // shows c0 c4 c2 c3
  // Displayed columns 1 to 3; the hidden column between them travels along.
  const std::string bytes = WriteRect(source.grid, {1, 0, 3, 0});
  TestGrid target(6, 1);
  target.grid.HideColumn(2);
  // With real column 2 hidden, the target shows 0, 1, 3, 4 and 5. From displayed column 1 on, c4
  // goes to real column 1, c2 to 3 and c3 to 4. The hidden c1 is not given a place, and the
  // target's hidden column 2 stays empty.
  LoadBytes(target.grid, bytes, {1, 0});
  EXPECT_EQ(RealTexts(target.grid), (std::vector<String>{u"", u"c4", u"", u"c2", u"c3", u""}));
  EXPECT_EQ(target.grid.CellProperties(4, 0)->BrushColor(), 0x00FF00);
  EXPECT_FALSE(target.grid.HasCellProps(3, 0));
  EXPECT_EQ(target.grid.NumHiddenColumns(), 1) << "a block leaves the reader's columns as they are";
}

// A block read beside hidden columns shows at once where its cells show: the
// picture afterwards is the one a fresh painting gives.
class BinCellStreamOnScreen : public ControlTest {};

TEST_F(BinCellStreamOnScreen, ABlockReadPastAHiddenColumnShowsAtOnce) {
  TRevUvarorEvur* grid = Add<TRevUvarorEvur>({0, 0, 380, 160});
  grid->SetColCount(6);
  grid->SetRowCount(5);
  // With columns 1 and 2 hidden, the displayed column 1 is real column 3. A read that mixed up the
  // two numberings would mark the wrong part of the window for painting.
  grid->HideColumn(2);
  grid->HideColumn(1);
  grid->HideRow(1);
  ShowForm();
  grid->SetFocus();
  grid->FocusCell(1, 1);
  // Lets the paintings still due finish before the block is read. Otherwise one of them could show
  // the new cells and hide that the read itself asked for none.
  Driver.RunUntilIdle();
  TestGrid source(3, 3);
  for (int32_t r = 0; r < 3; ++r)
    for (int32_t c = 0; c < 3; ++c) source.grid.SetCells(c, r, u"block" + IntToStr(c) + IntToStr(r));
  LoadBytes(*grid, source.SaveRect({1, 1, 2, 2}), {1, 1});
  ASSERT_EQ(grid->Cells(grid->RealColIndex(1), 1), u"block11");
  Driver.RunUntilIdle();
  int32_t width = 0, height = 0;
  const std::vector<COLORREF> shown = TTestDriver::Pixels(grid->Handle(), width, height);
  // Forces the whole window to be painted afresh. If the pixels then differ from those taken
  // before, the read had left part of its cells unpainted.
  grid->Invalidate();
  Driver.RunUntilIdle();
  EXPECT_TRUE(TTestDriver::Pixels(grid->Handle(), width, height) == shown);
}

// The list of hidden columns has to be converted before the grid is changed: the error comes from
// the sizes record, and the old cell must survive although FullGrid is True.
TEST(BinCellStreamHiddenColumns, AHiddenListThatIsNoNumberListIsAConversionError) {
  TestGrid source(2, 1);
  std::string bytes = WriteRect(source.grid, {0, 0, 1, 0});
  RecordImage bad;
  bad.Begin("TGridPropIO").Int("ColCount", 2).Int("RowCount", 1).Text("ColWidths", "30,30");
  bad.Text("RowHeights", "20").Bool("FullGrid", true).Int("ID", 0).Text("HiddenCols", "one").End();
  TestGrid target(4, 4);
  target.grid.SetCells(3, 3, u"kept");
  EXPECT_THROW(LoadBytes(target.grid, bad.Bytes(), {0, 0}), EConvertError);
  EXPECT_EQ(target.grid.Cells(3, 3), u"kept");
}

// The column widths of a whole grid's stream in the forms a comma list may
// take: the writer's plain numbers, blanks, quotes, empty and missing entries.
TEST(BinCellStreamReading, ColumnWidthListsReadAsCommaLists) {
  enum TOutcome { Widths, ConversionError, IndexError };
  struct Case {
    const char* list;
    TOutcome outcome;
    std::vector<int32_t> widths;
  };
  // Blanks separate entries just as commas do, and surplus entries are ignored. A comma with
  // nothing before or after it makes an empty entry, which is no number: "30,40," is a conversion
  // error, while "30,40" lacks index 2 and is an index error. Numbers out of range are no error
  // but are held between 0 and 32767, so -5 becomes 0 and 32768 becomes 32767.
  const Case cases[] = {
      {"30,40,50", Widths, {30, 40, 50}},
      {"30,40,50,60", Widths, {30, 40, 50}},
      {" 30 , 40,50 ", Widths, {30, 40, 50}},
      {"\"30\",40,50", Widths, {30, 40, 50}},
      {"30 40 50", Widths, {30, 40, 50}},
      {"-5,-2147483648,50", Widths, {0, 0, 50}},
      {"2147483647,40,32768", Widths, {32767, 40, 32767}},
      {"30,,50", ConversionError, {}},
      {"30,40,", ConversionError, {}},
      {",40,50", ConversionError, {}},
      {"30,4-0,50", ConversionError, {}},
      {"30,4x,50", ConversionError, {}},
      {"30,40", IndexError, {}},
      {"", IndexError, {}},
  };
  // Builds the sizes record by hand, because SizesImage leaves out an empty list where this test
  // needs the entry to be present. No cell records follow, so the result depends on the sizes
  // alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    RecordImage image;
    image.Begin("TGridPropIO").Int("ColCount", 3).Int("RowCount", 1).Text("ColWidths", c.list);
    image.Text("RowHeights", "20").Bool("FullGrid", true).Int("ID", 0).End();
    TestGrid target(2, 2);
    switch (c.outcome) {
      case Widths:
        LoadBytes(target.grid, image.Bytes(), {0, 0});
        for (int32_t col = 0; col < 3; ++col) EXPECT_EQ(target.grid.ColWidths(col), c.widths[col]);
        break;
      case ConversionError: EXPECT_THROW(LoadBytes(target.grid, image.Bytes(), {0, 0}), EConvertError); break;
      case IndexError: EXPECT_THROW(LoadBytes(target.grid, image.Bytes(), {0, 0}), EStringListError); break;
    }
    if (c.outcome != Widths) {
      EXPECT_EQ(target.grid.ColCount(), 2) << "the grid is left as it was";
    }
  }
}

// A damaged stream's sizes are held within what the column settings keep, so
// that no width or height below 0 or beyond any screen reaches the layout.
TEST(BinCellStreamReading, RowHeightsBelowZeroOrBeyondAnyScreenAreHeldInRange) {
  RecordImage image;
  image.Begin("TGridPropIO").Int("ColCount", 1).Int("RowCount", 3).Text("ColWidths", "30");
  image.Text("RowHeights", "-7,2147483647,20").Bool("FullGrid", true).Int("ID", 0).End();
  // Begin after End appends a second record to the same image. The cell's text arriving below
  // shows that the read goes on normally after the heights were held in range.
  image.Begin("TGridCellIO").Int("Col", 0).Int("Row", 0).Text("Cell", "kept").Bool("HasProp", false).End();
  TestGrid target(2, 2);
  LoadBytes(target.grid, image.Bytes(), {0, 0});
  EXPECT_EQ(target.grid.RowHeights(0), 0);
  EXPECT_EQ(target.grid.RowHeights(1), 32767);
  EXPECT_EQ(target.grid.RowHeights(2), 20);
  EXPECT_EQ(target.grid.Cells(0, 0), u"kept");
}

// The stream carries node levels in the cells' records, while the grid keeps a count of its nodes.
// The load has to bring that count into line with the cells in both directions, up from none and
// down to none.
TEST(BinCellStreamReading, LoadingAWholeStreamCountsTheNodesItBrought) {
  TestGrid source(3, 8);
  source.grid.SetFixedRows(1);
  source.grid.AddNode(2, 3);
  source.grid.AddNode(6, 2);
  TMemoryStream stream;
  source.grid.SaveToBinStream(&stream);

  TestGrid target(3, 3);
  stream.SetPosition(0);
  target.grid.LoadFromBinStream(&stream);
  EXPECT_EQ(target.grid.NumNodes(), 2);
  target.grid.ContractNode(2);
  // The node at row 2 spans three rows, itself included. Contracting it hides the two below, which
  // leaves 6 of 8.
  EXPECT_EQ(target.grid.RowCount(), 6) << "the node works in the grid that loaded it";

  // A stream without nodes leaves none counted.
  TestGrid plain(3, 4);
  TMemoryStream without;
  plain.grid.SaveToBinStream(&without);
  without.SetPosition(0);
  source.grid.LoadFromBinStream(&without);
  EXPECT_EQ(source.grid.NumNodes(), 0);
}

// A whole 3 x 4 grid whose third column reads "new 0" to "new 3", into stream.
void SaveNewTexts(TMemoryStream& stream) {
  TestGrid source(3, 4);
  for (int32_t r = 0; r < 4; ++r) source.grid.SetCells(2, r, u"new " + IntToStr(r));
  source.grid.SaveToBinStream(&stream);
}

// A whole grid loaded over collapsed nodes replaces their hidden rows as well
// as the shown ones: nothing of the old rows is left to come back.
TEST(BinCellStreamReading, AWholeGridLeavesNoRowOfACollapsedNodeBehind) {
  TMemoryStream stream;
  SaveNewTexts(stream);

  TestGrid target(4, 10);
  for (int32_t r = 0; r < 10; ++r) target.grid.SetCells(1, r, u"old " + IntToStr(r));
  target.grid.HideColumn(2);
  target.grid.AddNode(1, 3);
  target.grid.AddNode(6, 4);
  // Five rows end up hidden: three below the node at row 6 and two below the node at row 1. The
  // lower node is contracted first, while row 6 is still shown under that number; with rows 2 and
  // 3 hidden it would be the fifth shown row.
  target.grid.ContractNode(6);  // the last rows
  target.grid.ContractNode(1);  // rows between shown ones
  ASSERT_EQ(target.grid.NumHiddenRows(), 5);

  stream.SetPosition(0);
  target.grid.LoadFromBinStream(&stream);
  EXPECT_EQ(target.grid.NumHiddenRows(), 0);
  EXPECT_EQ(target.grid.NumNodes(), 0);
  // Rows kept back as hidden would return here and raise the count above 4, even if the count of
  // hidden rows had been reset to 0.
  target.grid.UnHideRowsAll();
  ASSERT_EQ(target.grid.RowCount(), 4);
  for (int32_t r = 0; r < 4; ++r) {
    EXPECT_EQ(target.grid.Cells(1, r), u"");
    EXPECT_EQ(target.grid.Cells(2, r), u"new " + IntToStr(r));
  }
}

TEST(BinCellStreamReading, AWholeGridLeavesNoHiddenRowBehind) {
  TMemoryStream stream;
  SaveNewTexts(stream);

  TestGrid target(4, 10);
  for (int32_t r = 0; r < 10; ++r) target.grid.SetCells(1, r, u"old " + IntToStr(r));
  // Gives a row that is about to be hidden a properties record as well. Row 2 exists again in the
  // loaded grid, so a record left over from the hidden row would show up there.
  target.grid.CellProperties(1, 2)->SetBrushColor(0x00FF00);
  target.grid.HideRows(2, 3);  // rows between shown ones
  // Both ends are included, and the numbers count hidden rows too: after rows 2 and 3 are hidden
  // eight rows are shown, yet 8 and 9 still mean the last two.
  target.grid.HideRows(8, 9);  // the last rows
  ASSERT_EQ(target.grid.NumHiddenRows(), 4);

  stream.SetPosition(0);
  target.grid.LoadFromBinStream(&stream);
  EXPECT_EQ(target.grid.NumHiddenRows(), 0);
  target.grid.UnHideRowsAll();
  ASSERT_EQ(target.grid.RowCount(), 4);
  for (int32_t r = 0; r < 4; ++r) {
    EXPECT_EQ(target.grid.Cells(1, r), u"") << r;
    EXPECT_EQ(target.grid.Cells(2, r), u"new " + IntToStr(r));
    EXPECT_FALSE(target.grid.HasCellProps(1, r)) << r;
  }
}

// A whole grid written without its fixed cells starts at the first cell
// behind them: it reads back with its fixed rows and columns in front again,
// so that its last rows and columns keep their places and sizes.
TEST(BinCellStreamReading, AWholeGridWithoutItsFixedCellsReadsBackToItsLastRowAndColumn) {
  // Texts name their own column and row, and widths and heights differ from one to the next. Any
  // cell or size that lands one place off after the load therefore shows up as a wrong value.
  TestGrid source(7, 5);
  source.grid.SetFixedCols(1);
  source.grid.SetFixedRows(1);
  for (int32_t c = 0; c < 7; ++c) source.grid.SetColWidths(c, 30 + c);
  for (int32_t r = 0; r < 5; ++r) source.grid.SetRowHeights(r, 20 + r);
  for (int32_t r = 0; r < 5; ++r)
    for (int32_t c = 0; c < 7; ++c) source.grid.SetCells(c, r, IntToStr(c) + u"," + IntToStr(r));
  source.grid.CellProperties(6, 4)->SetBrushColor(0x00FF00);
  // Hidden columns first, between and last among the written ones.
  source.grid.HideColumn(1);
  source.grid.HideColumn(3);
  source.grid.HideColumn(6);
  source.grid.SaveFixedCells = false;
  TMemoryStream stream;
  source.grid.SaveToBinStream(&stream);

  TestGrid target(2, 2);
  target.grid.SetFixedCols(1);
  target.grid.SetFixedRows(1);
  stream.SetPosition(0);
  // The written part is 6 x 4 cells and its first cell is (1, 1). From that position the reader
  // knows that one column and one row are missing in front, so the grid becomes 7 x 5 and the
  // cells keep their own places.
  target.grid.LoadFromBinStream(&stream);
  EXPECT_EQ(target.grid.RowCount(), 5);
  EXPECT_EQ(target.grid.TotalColCount(), 7);
  EXPECT_EQ(HiddenFlags(target.grid), HiddenFlags(source.grid));
  // The loops start at 1 because the sizes of the fixed column and row are not in the stream.
  for (int32_t c = 1; c < 7; ++c) EXPECT_EQ(target.grid.AllColWidths(c), 30 + c) << c;
  for (int32_t r = 1; r < 5; ++r) EXPECT_EQ(target.grid.RowHeights(r), 20 + r) << r;
  for (int32_t r = 0; r < 5; ++r)
    for (int32_t c = 0; c < 7; ++c)
      EXPECT_EQ(target.grid.Cells(c, r), r == 0 || c == 0 ? String() : IntToStr(c) + u"," + IntToStr(r)) << c << r;
  EXPECT_EQ(target.grid.CellProperties(6, 4)->BrushColor(), 0x00FF00);
}

// The fixed cells a whole grid's first cell asks for count in the sizes the
// reader refuses, before the grid changes.
TEST(BinCellStreamReading, AWholeGridWhoseFirstCellLiesTooFarOutIsRefusedUntouched) {
  // The 2 x 2 of the sizes record is acceptable by itself; the position of the first cell asks for
  // that many more columns and rows in front. 1 << 24 in both directions gives far too many cells,
  // and 0x7FFFFFFF + 2 no longer fits 32 bits, so a sum taken in int32_t could slip past the
  // check.
  for (const int32_t far : {1 << 24, 0x7FFFFFFF}) {
    SCOPED_TRACE(far);
    RecordImage cell;
    cell.Begin("TGridCellIO").Int("Col", far).Int("Row", far).Bool("HasProp", false).End();
    TestGrid target(4, 4);
    target.grid.SetCells(3, 3, u"kept");
    EXPECT_THROW(LoadBytes(target.grid, SizesImage(2, 2, "30,30", "20,20", true).Bytes() + cell.Bytes(), {0, 0}),
                 EReadError);
    EXPECT_EQ(target.grid.ColCount(), 4);
    EXPECT_EQ(target.grid.Cells(3, 3), u"kept");
  }
}

// A block of one cell (0, 0) with a properties record of the given entries.
std::string OneCellWithProperties(const std::function<void(RecordImage&)>& entries) {
  RecordImage cell, props;
  cell.Begin("TGridCellIO").Int("Col", 0).Int("Row", 0).Bool("HasProp", true).End();
  props.Begin("TGridCellPropIO");
  entries(props);
  props.Bool("HasGraphic", false).End();
  return SizesImage(1, 1, "30", "20", false).Bytes() + cell.Bytes() + props.Bytes();
}

// A node level or a span that no grid a stream can carry makes a damaged
// record: the reader refuses it before the cell takes it, whether the record
// has the writer's own form or another.
TEST(BinCellStreamReading, NodeLevelsAndSpansNoGridCarriesAreRefused) {
  // Has the grid's own writer produce the damaged value, within a record that holds the usual full
  // set of entries. The entry function below makes a record with that one value alone. Both shapes
  // must be refused.
  const auto written = [](const std::function<void(TCellProperties&)>& damage) {
    TestGrid source(1, 1);
    damage(*source.grid.CellProperties(0, 0));
    return WriteRect(source.grid, {0, 0, 0, 0});
  };
  const auto entry = [](const char* name, int32_t value) {
    return OneCellWithProperties([&](RecordImage& props) { props.Int(name, value); });
  };
  struct Case {
    const char* name;
    std::string bytes;
  };
  // A span of -1 is what an unmerged cell carries and has to pass, so the refusal starts below it.
  // Values near 2^31 would overflow when added to a column or row: 0x7FFFFFF0 is 2147483632, and
  // adding 16 passes the largest int32_t.
  const Case cases[] = {
      {"node level near 2^31", entry("CellProperties.NodeLevel", 0x7FFFFFF0)},
      {"node level below 0", entry("CellProperties.NodeLevel", -1)},
      {"written node level near 2^31", written([](TCellProperties& p) { p.SetNodeLevel(0x7FFFFFF0); })},
      {"span across near 2^31", entry("CellProperties.CellSpanX", 0x7FFFFFF0)},
      {"span down near 2^31", entry("CellProperties.CellSpanY", 0x7FFFFFF0)},
      {"span below -1", entry("CellProperties.CellSpanX", -0x7FFFFFF0)},
      {"written span near 2^31", written([](TCellProperties& p) { p.SetCellSpanY(0x7FFFFFFE); })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGrid target(4, 4);
    target.grid.SetCells(0, 0, u"kept");
    try {
      LoadBytes(target.grid, c.bytes, {0, 0});
      ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
      EXPECT_EQ(String(e.Message()), u"Ungültiger Eigenschaftswert");
    }
    // The refusal has to come before the value reaches the cell: neither a level nor a merged area
    // may be left after the error.
    EXPECT_EQ(target.grid.CellProperties(0, 0)->NodeLevel(), 0);
    EXPECT_FALSE(target.grid.IsMergedCell(0, 0));
  }
}

// A merged cell that reaches past the grid it lands in ends at the grid's
// last column and row; a cell of a merged area keeps its base inside.
TEST(BinCellStreamReading, MergedCellsEndAtTheGridsEdge) {
  TestGrid source(6, 6);
  // The merged area covers columns and rows 1 to 5, so its base has the span (4, 4). In the 4 x 4
  // target the last column and row are 3, which leaves 3 - 1 = 2 in both directions.
  source.grid.MergeCells(1, 1, 5, 5);
  source.grid.SetCells(1, 1, u"base");
  const std::string block = WriteRect(source.grid, {1, 1, 5, 5});
  TestGrid target(4, 4);
  LoadBytes(target.grid, block, {1, 1});
  EXPECT_EQ(target.grid.Cells(1, 1), u"base");
  EXPECT_EQ(target.grid.CellSpan(1, 1), (TPoint{2, 2}));
  EXPECT_EQ(target.grid.BaseCell(3, 3), (TPoint{1, 1}));

  // The largest span a stream can name, and an inner cell whose base would
  // lie before the grid's first column and row.
  const auto landed = [](const std::function<void(RecordImage&)>& entries) {
    TestGrid grid(4, 4);
    LoadBytes(grid.grid, OneCellWithProperties(entries), {2, 1});
    return grid.grid.CellSpan(2, 1);
  };
  EXPECT_EQ(
      landed([](RecordImage& p) { p.Int("CellProperties.CellSpanX", 65535).Int("CellProperties.CellSpanY", 65535); }),
      (TPoint{1, 2}));
  // For a cell that is not a base, the spans are the distance back to its base. From (2, 1), a
  // distance of 9 would lead to (-7, -8), so the base is held at (0, 0), and looking it up stays
  // within the grid.
  const auto inner = [](RecordImage& p) {
    p.Bool("CellProperties.IsBaseCell", false).Int("CellProperties.CellSpanX", 9).Int("CellProperties.CellSpanY", 9);
  };
  TestGrid grid(4, 4);
  LoadBytes(grid.grid, OneCellWithProperties(inner), {2, 1});
  EXPECT_EQ(grid.grid.BaseCell(2, 1), (TPoint{0, 0}));
}

}  // namespace
