/*
 * Tests TBitmap from several sides: pixels drawn on its canvas, rows reached through ScanLine,
 * pixel formats, reading and writing BMP data, transparency, and the handle behind the picture.
 * The canvas and the rows are two ways to the same pixels, so many checks write through one and
 * read through the other. The last tests follow the handle as it is released to a caller, or freed
 * by Dormant and made again when drawing needs it.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/bmp_codec.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/messages.h"

namespace {

// The distance between two neighbouring rows is the row size with padding, and it is positive
// because the rows lie in memory from top to bottom.
uint8_t* Row(TBitmap& b, int32_t y) { return static_cast<uint8_t*>(b.ScanLine(y)); }

// A bitmap with a few distinct pixels drawn through its canvas.
void Paint(TBitmap& b) {
  // All four marks show if (2, 1) lies inside the bitmap and is not its last pixel. In a 2 by 2
  // bitmap the blue one falls outside and black lands on (1, 1).
  TCanvas* c = b.Canvas();
  c->Brush()->SetColor(clWhite);
  c->FillRect({0, 0, b.Width(), b.Height()});
  c->SetPixels(0, 0, clRed);
  c->SetPixels(1, 0, clLime);
  c->SetPixels(2, 1, clBlue);
  c->SetPixels(b.Width() - 1, b.Height() - 1, clBlack);
}

TEST(Bitmap, ScanLineOf32BitRowsIsTheCanvasMemory) {
  TBitmap b(4, 3);
  b.SetPixelFormat(pf32bit);
  TCanvas* canvas = b.Canvas();
  EXPECT_EQ(Row(b, 1) - Row(b, 0), 16);
  uint8_t* row = Row(b, 1);
  // Pixel 2 starts at byte 2 * 4 = 8.
  row[8] = 0, row[9] = 0, row[10] = 255, row[11] = 255;  // B, G, R, A
  EXPECT_EQ(canvas->Pixels(2, 1), clRed);
  canvas->SetPixels(3, 2, clBlue);
  // Pixel 3 starts at byte 12 with its blue value; byte 14 is its red.
  EXPECT_EQ(Row(b, 2)[12], 255);
  EXPECT_EQ(Row(b, 2)[14], 0);
}

TEST(Bitmap, ScanLineOf24BitRowsConvertsBothWays) {
  TBitmap b(3, 2);
  b.SetPixelFormat(pf24bit);
  TCanvas* canvas = b.Canvas();
  canvas->SetPixels(1, 0, clBlue);
  EXPECT_EQ(Row(b, 1) - Row(b, 0), 12);  // 9 bytes padded to 12
  EXPECT_EQ(Row(b, 0)[3], 255);          // blue byte first
  EXPECT_EQ(Row(b, 0)[5], 0);
  uint8_t* row = Row(b, 1);
  // Pixel 2 takes bytes 6 to 8, three to a pixel, with green in the middle.
  row[6] = 0, row[7] = 128, row[8] = 0;
  // The canvas taken before the write still sees it.
  EXPECT_EQ(canvas->Pixels(2, 1), TColor(RGB(0, 128, 0)));
}

TEST(Bitmap, IndexedRowsHoldPaletteIndexes) {
  TBitmap b(10, 2);
  Paint(b);
  // The leftmost pixel goes to the highest bit, with 0 for black and 1 for white. Row 0 starts
  // with red and lime and is white after that, which gives 0011 1111, or 0x3F.
  b.SetPixelFormat(pf1bit);
  EXPECT_TRUE(b.Monochrome());
  // Red, lime and blue are nearer to black than to white.
  EXPECT_EQ(Row(b, 0)[0], 0x3F);
  // Ten pixels need 10 bits, so 2 bytes, and the row is padded to 4.
  EXPECT_EQ(Row(b, 1) - Row(b, 0), 4);
  Row(b, 1)[0] = 0;
  EXPECT_EQ(b.Canvas()->Pixels(0, 1), clBlack);

  TBitmap c(2, 1);
  c.SetPixelFormat(pf8bit);
  ASSERT_EQ(c.Palette().size(), 256u);
  Row(c, 0)[0] = 0xE0;  // all red in the 3-3-2 palette
  EXPECT_EQ(c.Canvas()->Pixels(0, 0), clRed);
  EXPECT_EQ(Row(c, 0)[1], 0xFF);  // the white a new bitmap has
}

TEST(Bitmap, PixelFormatChangesKeepThePixels) {
  TBitmap b(5, 4);
  Paint(b);
  // Each change starts from the result of the one before. Red, blue and black survive pf8bit
  // because the 3-3-2 palette holds them exactly; pf1bit is left out because it would reduce them
  // to black and white.
  for (TPixelFormat format : {pf24bit, pf32bit, pfDevice, pf8bit, pf24bit}) {
    b.SetPixelFormat(format);
    EXPECT_EQ(b.Canvas()->Pixels(0, 0), clRed) << format;
    EXPECT_EQ(b.Canvas()->Pixels(2, 1), clBlue) << format;
    EXPECT_EQ(b.Canvas()->Pixels(4, 3), clBlack) << format;
  }
}

TEST(Bitmap, SetSizeKeepsTheOverlapAndMakesNewPixelsWhite) {
  TBitmap b(3, 3);
  Paint(b);
  b.SetSize(3, 3);
  EXPECT_EQ(b.Canvas()->Pixels(0, 0), clRed);
  // The old 3 by 3 and the new 5 by 2 picture share 3 by 2 pixels. Columns 3 and 4 are new and
  // therefore white.
  b.SetSize(5, 2);
  EXPECT_EQ(b.Width(), 5);
  EXPECT_EQ(b.Canvas()->Pixels(0, 0), clRed);
  EXPECT_EQ(b.Canvas()->Pixels(2, 1), clBlue);
  EXPECT_EQ(b.Canvas()->Pixels(4, 1), clWhite);
  b.SetSize(0, 7);
  EXPECT_TRUE(b.Empty());
  EXPECT_THROW(b.ScanLine(0), EInvalidGraphic);
  TBitmap c(2, 2);
  // The valid rows of this bitmap are 0 and 1, so both values lie just outside.
  for (int32_t row : {-1, 2}) {
    try {
      c.ScanLine(row);
      ADD_FAILURE();
    } catch (const EInvalidGraphic& e) {
      EXPECT_EQ(e.Message(), Messages::SScanLine);
    }
  }
}

TEST(Bitmap, SidesSetOneAtATimeSizeAnEmptyBitmap) {
  TBitmap b;
  int32_t changes = 0;
  b.OnChange = [&](TObject*) { ++changes; };
  // One side alone gives no pixels, but it is remembered until the other arrives. Each of the two
  // calls reports one change.
  b.SetWidth(4);
  EXPECT_TRUE(b.Empty());
  EXPECT_EQ(b.Width(), 4);
  EXPECT_EQ(b.Height(), 0);
  b.SetHeight(3);
  ASSERT_FALSE(b.Empty());
  EXPECT_EQ(b.Width(), 4);
  EXPECT_EQ(b.Height(), 3);
  EXPECT_EQ(b.Canvas()->Pixels(3, 2), clWhite);
  EXPECT_EQ(changes, 2);
  TBitmap tall;
  tall.SetHeight(2);
  tall.SetWidth(5);
  EXPECT_EQ(tall.Width(), 5);
  EXPECT_EQ(tall.Height(), 2);
  EXPECT_FALSE(tall.Empty());
}

TEST(Bitmap, BmpRoundTripsInEveryPixelFormat) {
  for (TPixelFormat format : {pf1bit, pf8bit, pf24bit, pf32bit}) {
    // A width of 13 makes the padding matter: the rows take 2, 13 and 39 bytes at 1, 8 and 24 bits
    // and must be filled up to a multiple of 4, while 52 bytes at 32 bits need none.
    TBitmap b(13, 5);
    Paint(b);
    b.SetPixelFormat(format);
    TMemoryStream stream;
    b.SaveToStream(stream);
    EXPECT_EQ(stream.Memory()[0], 'B');
    // The stream stands behind the written data, so loading needs it set back to the start.
    stream.SetPosition(0);
    TBitmap c;
    c.LoadFromStream(stream);
    EXPECT_EQ(c.PixelFormat(), format);
    ASSERT_EQ(c.Width(), 13);
    ASSERT_EQ(c.Height(), 5);
    for (int32_t y = 0; y < 5; ++y)
      for (int32_t x = 0; x < 13; ++x) EXPECT_EQ(c.Canvas()->Pixels(x, y), b.Canvas()->Pixels(x, y)) << format;
  }
}

// Builds a 40-byte info header followed by the given tail, which holds palette, masks and rows;
// there is no file header in front. A negative height is stored as its two's complement and marks
// rows that run from the top down. The numbers are copied as they lie in memory, so this needs a
// little-endian machine, and of the bit depth just the low byte is stored.
std::vector<uint8_t> Dib(int32_t width, int32_t height, uint16_t bits, uint32_t compression,
                         std::vector<uint8_t> tail, uint32_t colorsUsed = 0) {
  std::vector<uint8_t> d(40, 0);
  auto put = [&](size_t at, uint32_t v) { std::memcpy(&d[at], &v, 4); };
  put(0, 40), put(4, uint32_t(width)), put(8, uint32_t(height));
  d[12] = 1, d[14] = uint8_t(bits), put(16, compression), put(32, colorsUsed);
  d.insert(d.end(), tail.begin(), tail.end());
  return d;
}

TEST(BmpReader, ReadsTheStoredVariants) {
  // 4 bits, top-down, palette of two: black, red.
  auto fourBit = Dib(3, -1, 4, 0, {0, 0, 0, 0, 0, 0, 255, 0, 0x10, 0x10, 0, 0}, 2);
  // RLE8, bottom-up: row 0 (the bottom) two of index 1, end of line, row 1 one of index 0, end.
  auto rle = Dib(2, 2, 8, 1, {});
  std::vector<uint8_t> palette(256 * 4, 0);
  palette[4 + 1] = 255;  // index 1: green
  rle.insert(rle.end(), palette.begin(), palette.end());
  for (uint8_t v : {2, 1, 0, 0, 1, 0, 0, 1}) rle.push_back(v);
  // 16 bits 5-6-5 by bit fields.
  auto fields = Dib(1, 1, 16, 3, {0, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0, 0x00, 0xF8, 0, 0});
  // The row bytes 0x10 0x10 hold the indexes 1, 0, 1, 0. The width of 3 uses the first three: red,
  // black, red.
  ImageData a = ReadDib(fourBit);
  EXPECT_EQ(a.At(0, 0), 0xFFFF0000u);
  EXPECT_EQ(a.At(1, 0), 0xFF000000u);
  EXPECT_EQ(a.At(2, 0), 0xFFFF0000u);
  ImageData b = ReadDib(rle);
  // The first encoded row is the bottom one, so it appears at y = 1. The data gives pixel (1, 0)
  // no value, which is why that pixel is not checked.
  EXPECT_EQ(b.At(0, 1), 0xFF00FF00u);
  EXPECT_EQ(b.At(1, 1), 0xFF00FF00u);
  EXPECT_EQ(b.At(0, 0), 0xFF000000u);
  ImageData c = ReadDib(fields);
  // The stored value 0xF800 has all five red bits set, and 31 of 31 has to become 255, not 248.
  EXPECT_EQ(c.At(0, 0), 0xFFFF0000u);
}

TEST(BmpReader, DamagedFilesRaiseAndTheBitmapKeepsItsPicture) {
  TBitmap good(4, 4);
  Paint(good);
  TMemoryStream stream;
  good.SaveToStream(stream);
  std::vector<uint8_t> bytes(stream.Memory(), stream.Memory() + stream.Size());
  std::vector<std::vector<uint8_t>> bad = {
      {},
      {'B', 'M'},
      std::vector<uint8_t>(bytes.begin(), bytes.end() - 5),  // rows cut short
      Dib(70000, 1, 24, 0, {}),                                // too wide
      Dib(2, 2, 7, 0, std::vector<uint8_t>(64, 0)),            // no such depth
  };
  for (const auto& b : bad) {
    TBitmap target(2, 2);
    Paint(target);
    TMemoryStream in;
    if (!b.empty()) in.WriteBuffer(b.data(), int64_t(b.size()));
    in.SetPosition(0);
    try {
      target.LoadFromStream(in);
      ADD_FAILURE() << b.size();
    } catch (const EInvalidGraphic& e) {
      EXPECT_EQ(e.Message(), Messages::SInvalidImage);
    }
    // Size and corner pixel must be those from before the load, so a picture may be replaced only
    // after the new one has been read without error.
    EXPECT_EQ(target.Width(), 2);
    EXPECT_EQ(target.Canvas()->Pixels(0, 0), clRed);
  }
}

TEST(Bitmap, TransparentDrawingLeavesTheKeyColour) {
  TBitmap sprite(3, 3);
  TCanvas* s = sprite.Canvas();
  s->Brush()->SetColor(clFuchsia);
  s->FillRect({0, 0, 3, 3});
  s->SetPixels(1, 1, clBlue);
  sprite.SetTransparent(true);
  EXPECT_EQ(sprite.TransparentColor(), clFuchsia);  // the bottom-left pixel
  TBitmap target(5, 5);
  target.Canvas()->Brush()->SetColor(clLime);
  target.Canvas()->FillRect({0, 0, 5, 5});
  // Drawn at (1, 1), the sprite puts its blue centre on (2, 2), while its fuchsia corner falls on
  // (1, 1) and leaves the lime there.
  target.Canvas()->Draw(1, 1, &sprite);
  EXPECT_EQ(target.Canvas()->Pixels(2, 2), clBlue);
  EXPECT_EQ(target.Canvas()->Pixels(1, 1), clLime);
  // Choosing a colour also switches the mode, so the bottom-left pixel no longer decides.
  sprite.SetTransparentColor(clBlue);
  EXPECT_EQ(sprite.TransparentMode(), tmFixed);
  target.Canvas()->FillRect({0, 0, 5, 5});
  target.Canvas()->StretchDraw({0, 0, 5, 5}, &sprite);
  EXPECT_EQ(target.Canvas()->Pixels(0, 0), clFuchsia);
  EXPECT_EQ(target.Canvas()->Pixels(2, 2), clLime);  // the centre is the key now
}

TEST(Bitmap, AssignCopiesPixelsAndSettings) {
  TBitmap a(4, 2);
  Paint(a);
  a.SetPixelFormat(pf24bit);
  a.SetTransparent(true);
  TBitmap b;
  int32_t changes = 0;
  b.OnChange = [&](TObject*) { ++changes; };
  b.Assign(&a);
  // How many changes Assign reports is left open; it has to be at least one.
  EXPECT_GT(changes, 0);
  EXPECT_EQ(b.PixelFormat(), pf24bit);
  EXPECT_TRUE(b.Transparent());
  EXPECT_EQ(b.Canvas()->Pixels(2, 1), clBlue);
  a.Canvas()->SetPixels(2, 1, clRed);
  EXPECT_EQ(b.Canvas()->Pixels(2, 1), clBlue);  // a copy, not shared
  b.Assign(nullptr);
  EXPECT_TRUE(b.Empty());
  EXPECT_THROW(b.LoadFromResourceName(u"NO_SUCH_BITMAP"), EResNotFound);
}

TEST(Bitmap, ResolutionOfAFileIsKeptThroughLoadSaveAndAssign) {
  TBitmap source(3, 2);
  TMemoryStream stream;
  source.SaveToStream(stream);
  uint8_t* bytes = stream.Memory();
  EXPECT_EQ(bytes[38] | bytes[39] << 8, 0);  // a new bitmap records none
  // The resolution sits 24 bytes into the info header, which follows a file header of 14 bytes,
  // hence offset 38 and 42 for the second axis. The low byte comes first: 0x0EC4 is 3780. The two
  // axes get different values so that a mix-up would show.
  bytes[38] = 0xC4, bytes[39] = 0x0E;        // 3780 pixels per metre
  bytes[42] = 0x13, bytes[43] = 0x0B;        // 2835
  stream.Seek(0, soBeginning);
  TBitmap loaded;
  loaded.LoadFromStream(stream);
  TBitmap copy;
  copy.Assign(&loaded);
  TMemoryStream saved;
  copy.SaveToStream(saved);
  const uint8_t* out = saved.Memory();
  EXPECT_EQ(out[38] | out[39] << 8, 3780);
  EXPECT_EQ(out[42] | out[43] << 8, 2835);
}

}  // namespace

TEST(BitmapHandles, HandleTypeFollowsThePixelFormat) {
  TBitmap b(4, 4);
  EXPECT_EQ(b.HandleType(), bmDDB);
  b.SetHandleType(bmDIB);
  // A device bitmap that becomes a DIB takes 32 bits, and going back to bmDDB gives up the chosen
  // format for pfDevice.
  EXPECT_EQ(b.PixelFormat(), pf32bit);
  b.SetPixelFormat(pf24bit);
  EXPECT_EQ(b.HandleType(), bmDIB);
  b.SetHandleType(bmDDB);
  EXPECT_EQ(b.PixelFormat(), pfDevice);
}

TEST(BitmapHandles, ReleasedHandleBelongsToTheCallerAndThePictureStays) {
  TBitmap b(5, 3);
  b.Canvas()->Brush()->SetColor(clRed);
  b.Canvas()->FillRect(Rect(0, 0, 5, 3));
  HBITMAP released = b.ReleaseHandle();
  ASSERT_NE(released, nullptr);
  // Asking for the handle after the release makes a new one, so the two pictures are separate from
  // here on.
  EXPECT_NE(b.Handle(), released);
  EXPECT_EQ(b.Canvas()->Pixels(4, 2), clRed) << "the bitmap keeps its picture";
  b.Canvas()->Brush()->SetColor(clBlue);
  b.Canvas()->FillRect(Rect(0, 0, 5, 3));
  // Row 2, pixel 4 is the last pixel of the released picture. It stays red although the bitmap has
  // since been filled with blue.
  EXPECT_EQ(PixelToColorRef(released->Row(2)[4]), COLORREF(RGB(255, 0, 0))) << "and no longer draws on the handle";
  EXPECT_TRUE(DeleteObject(released)) << "nothing holds it selected";
}

TEST(BitmapHandles, DormantFreesTheHandleAndKeepsThePictureInEveryFormat) {
  for (TPixelFormat format : {pfDevice, pf32bit, pf24bit, pf8bit, pf1bit}) {
    SCOPED_TRACE(static_cast<int>(format));
    TBitmap b(6, 4);
    b.SetPixelFormat(format);
    // Black and white alone, so that the picture survives the 1-bit format unchanged.
    b.Canvas()->Brush()->SetColor(clWhite);
    b.Canvas()->FillRect(Rect(0, 0, 6, 4));
    b.Canvas()->Brush()->SetColor(clBlack);
    // The right and bottom edges are not part of the fill: it covers columns 1 to 3 and rows 1 and
    // 2, so (2, 2) is black and (0, 0) stays white.
    b.Canvas()->FillRect(Rect(1, 1, 4, 3));
    // Kept to ask later whether this handle is gone; after Dormant it must not be used for
    // drawing.
    HBITMAP before = b.Handle();
    ASSERT_TRUE(b.Canvas()->HandleAllocated());
    b.Dormant();
    EXPECT_FALSE(b.HandleAllocated()) << "the bitmap handle is freed";
    EXPECT_FALSE(IsGdiObject(before));
    EXPECT_FALSE(b.Canvas()->HandleAllocated());
    EXPECT_FALSE(b.Empty());
    EXPECT_EQ(b.Width(), 6);
    EXPECT_EQ(b.Height(), 4);
    // Drawing wakes it with the picture it had.
    EXPECT_EQ(b.Canvas()->Pixels(2, 2), clBlack);
    EXPECT_EQ(b.Canvas()->Pixels(0, 0), clWhite);
    EXPECT_TRUE(b.HandleAllocated());
    EXPECT_NE(b.Handle(), nullptr);
  }
}

TEST(BitmapHandles, ADormantBitmapWakesForItsRowsTheCanvasKeptAndItsHandle) {
  TBitmap packed(3, 3);
  packed.SetPixelFormat(pf24bit);
  packed.Canvas()->Brush()->SetColor(clLime);
  packed.Canvas()->FillRect(Rect(0, 0, 3, 3));
  packed.Dormant();
  // Byte 4 is the green of pixel 1, at 1 * 3 + 1.
  EXPECT_EQ(static_cast<uint8_t*>(packed.ScanLine(1))[4], 0xFF) << "packed rows are read while dormant";
  EXPECT_FALSE(packed.HandleAllocated()) << "and reading them does not wake it";
  static_cast<uint8_t*>(packed.ScanLine(1))[4] = 0;  // pixel (1, 1) loses its green
  EXPECT_EQ(packed.Canvas()->Pixels(1, 1), clBlack) << "a row written while dormant shows once awake";

  TBitmap direct(3, 3);
  direct.SetPixelFormat(pf32bit);
  // The canvas pointer stays usable across Dormant, and drawing through it brings the handle back.
  TCanvas* kept = direct.Canvas();
  direct.Dormant();
  kept->Brush()->SetColor(clRed);
  kept->FillRect(Rect(0, 0, 3, 3));  // through the canvas kept from before
  EXPECT_TRUE(direct.HandleAllocated());
  EXPECT_EQ(PixelToColorRef(static_cast<uint32_t*>(direct.ScanLine(2))[2]), COLORREF(RGB(255, 0, 0)));

  TBitmap copied;
  // Drawing woke the bitmap, so it is put to sleep again to give Assign a dormant source.
  direct.Dormant();
  copied.Assign(&direct);
  EXPECT_EQ(copied.Canvas()->Pixels(0, 0), clRed) << "a dormant bitmap copies its picture";
  direct.SetSize(4, 3);
  EXPECT_EQ(direct.Canvas()->Pixels(2, 2), clRed) << "and keeps it when resized";
  EXPECT_EQ(direct.Canvas()->Pixels(3, 2), clWhite);
}
