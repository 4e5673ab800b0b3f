// The binary cell stream: record images byte for byte, the reader's rules
// for origin, full grids, absent entries and trailing bytes, round trips of
// merged cells, properties and carried graphics, and the read errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/grid_control.h"
#include "grid/exchange/bin_stream_records.h"
#include "grid/model/file_picture.h"
#include "grid/model/int_list.h"
#include "platform/graphics/colors.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"

namespace {

// Builds an expected record image.
class Image {
 public:
  Image& Raw(const std::string& bytes) {
    FBytes += bytes;
    return *this;
  }
  Image& Byte(uint8_t value) {
    FBytes += static_cast<char>(value);
    return *this;
  }
  Image& Short(const std::string& text) { return Byte(static_cast<uint8_t>(text.size())).Raw(text); }
  Image& Begin(const std::string& className) { return Raw("TPF0").Short(className).Byte(0); }
  Image& End() { return Byte(0).Byte(0); }
  Image& Int32(int32_t value) {
    for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
    return *this;
  }
  // A property entry with an integer value in its smallest form.
  Image& Int(const std::string& name, int32_t value) {
    Short(name);
    if (value >= -128 && value <= 127) return Byte(2).Byte(static_cast<uint8_t>(value));
    if (value >= -32768 && value <= 32767)
      return Byte(3).Byte(static_cast<uint8_t>(value)).Byte(static_cast<uint8_t>(value >> 8));
    return Byte(4).Int32(value);
  }
  Image& Bool(const std::string& name, bool value) { return Short(name).Byte(value ? 9 : 8); }
  Image& Ident(const std::string& name, const std::string& ident) { return Short(name).Byte(7).Short(ident); }
  Image& Text(const std::string& name, const std::string& ascii) { return Short(name).Byte(6).Short(ascii); }
  const std::string& Bytes() const { return FBytes; }

 private:
  std::string FBytes;
};

std::string StreamBytes(TMemoryStream& stream) {
  return std::string(reinterpret_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size()));
}

Image SizesImage(int32_t cols, int32_t rows, const std::string& widths, const std::string& heights, bool full) {
  Image image;
  image.Begin("TGridPropIO").Int("ColCount", cols).Int("RowCount", rows);
  if (!widths.empty()) image.Text("ColWidths", widths);
  if (!heights.empty()) image.Text("RowHeights", heights);
  return image.Bool("FullGrid", full).Int("ID", 0).End();
}

// A parentless grid of cols x rows without fixed cells, every column 30 and
// every row 20 pixels.
struct TestGrid {
  TestGrid(int32_t cols, int32_t rows) : grid(nullptr) {
    grid.SetColCount(cols);
    grid.SetRowCount(rows);
    grid.SetFixedCols(0);
    grid.SetFixedRows(0);
    for (int32_t c = 0; c < cols; ++c) grid.SetColWidths(c, 30);
    for (int32_t r = 0; r < rows; ++r) grid.SetRowHeights(r, 20);
  }
  std::string SaveRect(TRect rect) {
    TMemoryStream stream;
    grid.SaveRectToBinStream(rect, &stream);
    return StreamBytes(stream);
  }
  TRevUvarorEvur grid;
};

void LoadBytes(TRevUvarorEvur& grid, const std::string& bytes, TPoint at) {
  TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  stream.SetPosition(0);
  grid.LoadAtPointFromBinStream(at, &stream);
}

TEST(BinCellStreamImages, CellRecordTakesTheShortestTextAndIntegerForms) {
  struct Case {
    int32_t col, row;
    std::u16string text;
    std::string entry;  // the "Cell" entry's bytes, empty when absent
  };
  const std::string longAscii(300, 'a');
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
    TestGrid source(c.col + 2, c.row + 2);
    source.grid.SetCells(c.col, c.row, c.text);
    Image expected;
    expected.Begin("TGridCellIO").Int("Col", c.col).Int("Row", c.row).Raw(c.entry).Bool("HasProp", false).End();
    const std::string bytes = source.SaveRect({c.col, c.row, c.col, c.row});
    const std::string sizes = SizesImage(1, 1, "30", "20", false).Bytes();
    ASSERT_GE(bytes.size(), sizes.size());
    EXPECT_EQ(bytes.substr(0, sizes.size()), sizes);
    EXPECT_EQ(bytes.substr(sizes.size()), expected.Bytes()) << c.col << "," << c.row;

    // Read back at its own place in a grid large enough.
    TestGrid target(c.col + 1, c.row + 1);
    target.grid.SetCells(c.col, c.row, u"old");
    LoadBytes(target.grid, bytes, {c.col, c.row});
    EXPECT_EQ(target.grid.Cells(c.col, c.row), c.text);
  }
}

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

  Image expected;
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
  Image cell;
  cell.Begin("TGridCellIO").Int("Col", 0).Int("Row", 0).Bool("HasProp", true).End();
  const std::string bytes = source.SaveRect({0, 0, 0, 0});
  EXPECT_EQ(bytes, SizesImage(1, 1, "30", "20", true).Bytes() + cell.Bytes() + expected.Bytes());
}

TEST(BinCellStreamImages, GraphicAndContentRecords) {
  TestGrid source(3, 1);
  // A progress cell with value 0: no CellValue entry.
  TCellGraphic* progress = source.grid.CreateCellGraphic(0, 0);
  progress->SetCellType(ctProgress);
  // Image indexes 3, 1, 4 as a string list.
  TCellGraphic* images = source.grid.CreateCellGraphic(1, 0);
  images->SetCellType(ctImages);
  images->SetCellCreated(true);
  auto* indexes = new TIntList(1, 0);
  indexes->SetStrValue(u"3,1,4");
  images->SetCellBitmap(indexes);
  // A file picture carries its name.
  TCellGraphic* file = source.grid.CreateCellGraphic(2, 0);
  file->SetCellType(ctFilePicture);
  file->SetCellCreated(true);
  file->SetCellBitmap(new TFilePicture);

  auto graphicImage = [](const std::string& type, bool created) {
    Image image;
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
  EXPECT_NE(bytes.find(progressGraphic), std::string::npos);
  // The image-index list: Strings.Strings as a list of the three texts.
  Image list;
  list.Begin("TGridSLIO").Short("Strings.Strings").Byte(1);
  for (const char* text : {"3", "1", "4"}) list.Byte(6).Short(text);
  list.Byte(0).End();
  EXPECT_NE(bytes.find(list.Bytes()), std::string::npos);
  EXPECT_NE(bytes.find(graphicImage("ctImages", true) + list.Bytes()), std::string::npos);
  // The file picture record of a picture without a name has no entry.
  Image filePic;
  filePic.Begin("TGridFilePicIO").End();
  EXPECT_NE(bytes.find(graphicImage("ctFilePicture", true) + filePic.Bytes()), std::string::npos);
}

}  // namespace
