#include <gtest/gtest.h>

#include <cstring>

#include "platform/graphics/dib_functions.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/wmf_player.h"
#include "platform/rtl/memory_stream.h"

namespace {

// Builds an enhanced metafile record by record.
class EmfBuilder {
 public:
  explicit EmfBuilder(TRect bounds) {
    Record(1, {uint32_t(bounds.Left), uint32_t(bounds.Top), uint32_t(bounds.Right), uint32_t(bounds.Bottom), 0, 0,
               2000, 2000, kEmfSignature, 0x10000, 0, 0, 4, 0, 0, 0, 1920, 1080, 508, 286});
  }
  void Record(uint32_t type, std::vector<uint32_t> fields) {
    Put(type), Put(uint32_t(8 + fields.size() * 4));
    for (uint32_t f : fields) Put(f);
  }
  std::vector<uint8_t> Finish() {
    Record(14, {0, 16, 20});
    return FBytes;
  }
  std::vector<uint8_t> FBytes;

 private:
  void Put(uint32_t v) {
    for (int k = 0; k < 4; ++k) FBytes.push_back(uint8_t(v >> (8 * k)));
  }
};

std::unique_ptr<TBitmap> White(int32_t w, int32_t h) {
  auto b = std::make_unique<TBitmap>(w, h);
  b->Canvas()->Brush()->SetColor(clWhite);
  b->Canvas()->FillRect({0, 0, w, h});
  return b;
}

// Draws a 20 x 10 metafile: white, with its top-left quarter red.
void DrawRedQuarterOnWhite(TMetafile& metafile) {
  metafile.SetWidth(20);
  metafile.SetHeight(10);
  TMetafileCanvas canvas(&metafile, nullptr);
  canvas.Brush()->SetColor(clWhite);
  canvas.FillRect({0, 0, 20, 10});
  canvas.Brush()->SetColor(clRed);
  canvas.FillRect({0, 0, 10, 5});
}

// Stretched to 40 x 20, the red quarter ends at (19, 9).
void ExpectRedQuarterStretchedTwice(TMetafile& metafile) {
  auto target = White(40, 20);
  target->Canvas()->StretchDraw({0, 0, 40, 20}, &metafile);
  EXPECT_EQ(target->Canvas()->Pixels(19, 9), clRed);
  EXPECT_EQ(target->Canvas()->Pixels(21, 9), clWhite);
  EXPECT_EQ(target->Canvas()->Pixels(19, 11), clWhite);
}

TEST(Metafile, CanvasDrawingIsStoredAndPlayedScaled) {
  TMetafile metafile;
  DrawRedQuarterOnWhite(metafile);
  ASSERT_FALSE(metafile.Empty());
  EXPECT_EQ(metafile.Width(), 20);
  EXPECT_EQ(metafile.MMWidth(), 529);
  EXPECT_EQ(metafile.Data()[0], 1);  // the header record comes first
  ExpectRedQuarterStretchedTwice(metafile);

  // Saved and read back through the picture, by its signature.
  TMemoryStream stream;
  metafile.SaveToStream(stream);
  stream.SetPosition(0);
  TPicture picture;
  picture.LoadFromStream(stream);
  ASSERT_EQ(picture.Graphic()->ClassName(), u"TMetafile");
  EXPECT_EQ(picture.Width(), 20);
}

TEST(Metafile, VectorRecordsPlay) {
  EmfBuilder emf({0, 0, 99, 99});
  emf.Record(39, {1, 0 /* BS_SOLID */, RGB(0, 0, 255), 0});    // brush 1: blue
  emf.Record(37, {1});                                           // select it
  emf.Record(37, {0x80000000u | 8});                             // NULL_PEN
  emf.Record(43, {10, 10, 50, 30});                              // rectangle
  emf.Record(38, {2, 0, 1, 0, RGB(255, 0, 0)});                  // pen 2: red
  emf.Record(37, {2});
  emf.Record(27, {0, 90}), emf.Record(54, {99, 90});              // line
  emf.Record(40, {1});                                           // deleting a selected brush fails quietly
  emf.Record(0x7777, {1, 2, 3});                                 // unknown records are skipped
  std::vector<uint8_t> bytes = emf.Finish();
  auto target = White(100, 100);
  ASSERT_TRUE(PlayEnhMetaFile(target->Canvas()->Handle(), bytes, {0, 0, 100, 100}));
  EXPECT_EQ(target->Canvas()->Pixels(10, 10), clBlue);
  EXPECT_EQ(target->Canvas()->Pixels(48, 28), clBlue);  // without a pen the right and bottom edges stay out
  EXPECT_EQ(target->Canvas()->Pixels(50, 30), clWhite);
  EXPECT_EQ(target->Canvas()->Pixels(40, 90), clRed);
  // The DC's state is back as it was.
  EXPECT_EQ(GetMapMode(target->Canvas()->Handle()), MM_TEXT);
}

// Object indexes run below the handle count of the header, however large it is.
TEST(Metafile, ObjectsAreHeldUnderTheHandleCountOfTheHeader) {
  struct Case {
    uint16_t handles;
    uint32_t index;
    bool held;
  };
  for (const Case& c : {Case{4, 3, true}, Case{4, 4, false}, Case{65535, 65534, true}, Case{65535, 65535, false}}) {
    SCOPED_TRACE(c.index);
    EmfBuilder emf({0, 0, 99, 99});
    emf.Record(39, {c.index, 0 /* BS_SOLID */, RGB(0, 0, 255), 0});  // a blue brush
    emf.Record(37, {c.index});
    emf.Record(37, {0x80000000u | 8});  // NULL_PEN
    emf.Record(43, {10, 10, 50, 30});
    emf.Record(37, {0x80000000u | 0});  // WHITE_BRUSH, so that the blue one can go
    emf.Record(40, {c.index});
    emf.Record(37, {c.index});  // a deleted object is no longer selected
    emf.Record(43, {60, 60, 90, 90});
    std::vector<uint8_t> bytes = emf.Finish();
    bytes[56] = uint8_t(c.handles), bytes[57] = uint8_t(c.handles >> 8);
    auto target = White(100, 100);
    ASSERT_TRUE(PlayEnhMetaFile(target->Canvas()->Handle(), bytes, {0, 0, 100, 100}));
    EXPECT_EQ(target->Canvas()->Pixels(20, 20), c.held ? clBlue : clWhite);
    EXPECT_EQ(target->Canvas()->Pixels(70, 70), clWhite);
  }
}

TEST(Metafile, APlainMetafileCanvasStoresAWindowsMetafileThatPlays) {
  TMetafile metafile;
  metafile.SetEnhanced(false);
  DrawRedQuarterOnWhite(metafile);
  EXPECT_FALSE(metafile.Enhanced());
  EXPECT_EQ(metafile.Width(), 20);
  EXPECT_EQ(metafile.Height(), 10);
  EXPECT_EQ(metafile.MMWidth(), 529);
  ASSERT_GE(metafile.Data().size(), 22u);
  uint32_t key;
  std::memcpy(&key, metafile.Data().data(), 4);
  EXPECT_EQ(key, kPlaceableKey);
  ExpectRedQuarterStretchedTwice(metafile);

  // Loaded again it stays a Windows metafile and draws the same.
  TMemoryStream stream;
  metafile.SaveToStream(stream);
  stream.SetPosition(0);
  TMetafile loaded;
  loaded.LoadFromStream(stream);
  EXPECT_FALSE(loaded.Enhanced());
  EXPECT_EQ(loaded.Width(), 20);
  auto again = White(20, 10);
  again->Canvas()->Draw(0, 0, &loaded);
  EXPECT_EQ(again->Canvas()->Pixels(9, 4), clRed);
  EXPECT_EQ(again->Canvas()->Pixels(10, 4), clWhite);

  // A picture record cut short is skipped; the play goes on and ends.
  std::vector<uint8_t> bytes = metafile.Data();
  bytes.resize(bytes.size() - 100);
  auto cut = White(20, 10);
  EXPECT_TRUE(PlayWindowsMetaFile(cut->Canvas()->Handle(), bytes, {0, 0, 20, 10}));
  EXPECT_EQ(cut->Canvas()->Pixels(2, 2), clWhite);
}

TEST(Metafile, DamagedMetafilesRaiseOrStopPlaying) {
  TMetafile metafile;
  TMemoryStream garbage;
  garbage.WriteBuffer("not a metafile at all, not at all", 33);
  garbage.SetPosition(0);
  EXPECT_THROW(metafile.LoadFromStream(garbage), EInvalidGraphic);
  EmfBuilder emf({0, 0, 9, 9});
  emf.Record(43, {0, 0, 5, 5});
  std::vector<uint8_t> bytes = emf.Finish();
  // A record claiming more bytes than there are ends the play.
  bytes[88 + 4] = 0xF0;
  auto target = White(10, 10);
  EXPECT_TRUE(PlayEnhMetaFile(target->Canvas()->Handle(), bytes, {0, 0, 10, 10}));
  EXPECT_EQ(target->Canvas()->Pixels(2, 2), clWhite);
  EXPECT_FALSE(PlayEnhMetaFile(target->Canvas()->Handle(), std::vector<uint8_t>(10, 0), {0, 0, 10, 10}));
}

// A metafile that draws one DIB over its whole 10 x 10 frame: the header as
// given (its palette, if any, follows it in palette) and bitsSize bytes of rows
// (bits, then zeros).
std::vector<uint8_t> StretchBitsMetafile(const BITMAPINFOHEADER& header, std::vector<uint32_t> palette,
                                         std::vector<uint8_t> bits, uint32_t bitsSize) {
  std::vector<uint32_t> fields = {0, 0, 9, 9, 0, 0, 0, 0, uint32_t(header.biWidth),
                                  uint32_t(header.biHeight < 0 ? -header.biHeight : header.biHeight)};
  uint32_t infoSize = uint32_t(sizeof header + palette.size() * 4), bitsWords = (bitsSize + 3) / 4;
  fields.insert(fields.end(), {80, infoSize, 80 + infoSize, bitsSize, DIB_RGB_COLORS, SRCCOPY, 10, 10});
  std::vector<uint32_t> info(sizeof header / 4);
  std::memcpy(info.data(), &header, sizeof header);
  fields.insert(fields.end(), info.begin(), info.end());
  fields.insert(fields.end(), palette.begin(), palette.end());
  bits.resize(size_t(bitsWords) * 4, 0);
  for (uint32_t i = 0; i < bitsWords; ++i) {
    uint32_t word;
    std::memcpy(&word, bits.data() + size_t(i) * 4, 4);
    fields.push_back(word);
  }
  EmfBuilder emf({0, 0, 9, 9});
  emf.Record(81 /* EMR_STRETCHDIBITS */, fields);
  return emf.Finish();
}

TEST(Metafile, StretchedBitsPlayOnlyWhenTheRecordHoldsWhatTheHeaderDescribes) {
  constexpr uint32_t kUnknownCompression = 0x63000063;
  struct Case {
    const char* what;
    uint32_t compression;
    uint16_t bitCount;
    uint32_t sizeImage;
    std::vector<uint8_t> bits;
    uint32_t bitsSize;
    bool drawn;
  };
  const std::vector<uint8_t> redRow = {0, 0, 255, 0, 0, 255, 0, 0};  // two pixels, padded to 8 bytes
  const std::vector<uint8_t> redRun = {2, 0, 0, 1};                  // two pixels of entry 0, end
  const Case cases[] = {
      {"24-bit rows", BI_RGB, 24, 0, redRow, 8, true},
      {"24-bit rows a byte short", BI_RGB, 24, 0, redRow, 7, false},
      {"unknown compression, no bits per pixel", kUnknownCompression, 0, 0x66000000, {}, 0, false},
      {"unknown compression", kUnknownCompression, 24, 8, redRow, 8, false},
      {"JPEG data", 4 /* BI_JPEG */, 24, 8, redRow, 8, false},
      {"run-length data", BI_RLE8, 8, 4, redRun, 4, true},
      {"run-length data shorter than its size", BI_RLE8, 8, 0x70000000, redRun, 4, false},
      {"run-length data of the wrong depth", BI_RLE8, 4, 4, redRun, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BITMAPINFOHEADER header;
    header.biWidth = 2, header.biHeight = 1;
    header.biCompression = c.compression, header.biBitCount = c.bitCount, header.biSizeImage = c.sizeImage;
    header.biClrUsed = c.bitCount <= 8 ? 1 : 0;
    std::vector<uint32_t> palette;
    if (c.bitCount <= 8) palette.push_back(0x00FF0000);  // red, as B, G, R, 0
    auto target = White(10, 10);
    ASSERT_TRUE(PlayEnhMetaFile(target->Canvas()->Handle(), StretchBitsMetafile(header, palette, c.bits, c.bitsSize),
                                {0, 0, 10, 10}));
    EXPECT_EQ(target->Canvas()->Pixels(5, 5), c.drawn ? clRed : clWhite);
  }
}

TEST(Metafile, StretchedBitsWithALongerHeaderThanTheRecordHoldsReadItsPaletteAsBlack) {
  BITMAPINFOHEADER header;
  header.biSize = 124, header.biWidth = 2, header.biHeight = 1, header.biBitCount = 8, header.biClrUsed = 2;
  auto target = White(10, 10);
  // The record has room for the first 40 bytes of the header only: the rest and the palette are not in it.
  ASSERT_TRUE(PlayEnhMetaFile(target->Canvas()->Handle(), StretchBitsMetafile(header, {}, {1, 1, 0, 0}, 4),
                              {0, 0, 10, 10}));
  EXPECT_EQ(target->Canvas()->Pixels(5, 5), clBlack);
}

TEST(DibFunctions, MeasureDibSizesTheLayoutsStretchDIBitsDraws) {
  struct Case {
    uint32_t headerSize, compression;
    uint16_t bitCount;
    uint32_t colorsUsed, sizeImage;
    bool known;
    size_t info, bits;
  };
  const Case cases[] = {
      {40, BI_RGB, 24, 0, 0, true, 40, 12 * 3},     // 3 x 3 pixels: rows of 9 bytes padded to 12
      {40, BI_RGB, 1, 0, 0, true, 48, 4 * 3},       // two palette entries
      {40, BI_RGB, 8, 5, 0, true, 60, 4 * 3},       // the palette entries used
      {40, BI_BITFIELDS, 16, 0, 0, true, 52, 8 * 3}, // three masks after the header
      {108, BI_BITFIELDS, 32, 0, 0, true, 108, 12 * 3},
      {40, BI_RLE8, 8, 0, 77, true, 40 + 1024, 77}, // run-length data takes what the header says
      {40, BI_RLE4, 4, 0, 9, true, 40 + 64, 9},
      {40, BI_RLE4, 8, 0, 9, false, 0, 0},
      {40, BI_RGB, 0, 0, 0, false, 0, 0},
      {40, BI_RGB, 2, 0, 0, false, 0, 0},
      {40, BI_BITFIELDS, 24, 0, 0, false, 0, 0},
      {40, 4 /* BI_JPEG */, 24, 0, 0, false, 0, 0},
      {40, 0x63000063, 0, 0, 0x66000000, false, 0, 0},
      {12, BI_RGB, 24, 0, 0, false, 0, 0},
      {125, BI_RGB, 24, 0, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.headerSize << " " << c.compression << " " << c.bitCount);
    BITMAPINFOHEADER header;
    header.biSize = c.headerSize, header.biWidth = 3, header.biHeight = -3;
    header.biCompression = c.compression, header.biBitCount = c.bitCount;
    header.biClrUsed = c.colorsUsed, header.biSizeImage = c.sizeImage;
    DibSizes sizes;
    ASSERT_EQ(MeasureDib(header, sizes), c.known);
    if (!c.known) continue;
    EXPECT_EQ(sizes.Info, c.info);
    EXPECT_EQ(sizes.Bits, c.bits);
  }
  BITMAPINFOHEADER huge;
  huge.biWidth = 40000, huge.biHeight = 1;
  DibSizes sizes;
  EXPECT_FALSE(MeasureDib(huge, sizes));
}

TEST(DibFunctions, GetDIBitsAndStretchDIBitsRoundTrip) {
  auto source = White(3, 2);
  source->Canvas()->SetPixels(0, 0, clRed);
  source->Canvas()->SetPixels(2, 1, clBlue);
  BITMAPINFO info;
  info.bmiHeader.biBitCount = 24;
  HDC dc = source->Canvas()->Handle();
  ASSERT_EQ(GetDIBits(dc, source->Handle(), 0, 2, nullptr, &info, DIB_RGB_COLORS), 2);
  EXPECT_EQ(info.bmiHeader.biSizeImage, 24u);  // rows of 9 bytes padded to 12
  std::vector<uint8_t> bits(info.bmiHeader.biSizeImage);
  ASSERT_EQ(GetDIBits(dc, source->Handle(), 0, 2, bits.data(), &info, DIB_RGB_COLORS), 2);
  EXPECT_EQ(bits[6], 255);   // bottom-up: the first row is the bottom one; blue at x = 2
  EXPECT_EQ(bits[14], 255);  // red of (0, 0) in the second row
  auto target = White(6, 4);
  EXPECT_EQ(StretchDIBits(target->Canvas()->Handle(), 0, 0, 6, 4, 0, 0, 3, 2, bits.data(), &info, DIB_RGB_COLORS,
                          SRCCOPY),
            2);
  EXPECT_EQ(target->Canvas()->Pixels(1, 1), clRed);
  EXPECT_EQ(target->Canvas()->Pixels(5, 3), clBlue);
  EXPECT_EQ(target->Canvas()->Pixels(3, 0), clWhite);
  // A compression it does not draw is refused, whatever the header says the data takes.
  info.bmiHeader.biCompression = 0x63000063, info.bmiHeader.biSizeImage = 0x66000000;
  EXPECT_EQ(StretchDIBits(target->Canvas()->Handle(), 0, 0, 6, 4, 0, 0, 3, 2, bits.data(), &info, DIB_RGB_COLORS,
                          SRCCOPY),
            0);
}

}  // namespace
