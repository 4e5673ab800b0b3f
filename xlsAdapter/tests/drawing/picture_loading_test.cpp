/*
 * Sends picture files through the workbook's picture store and back, and compares what arrives
 * with the original. StoreAndLoad is the shared path: ConvertGraphicToBSE wraps the bytes in a
 * store entry, SaveGraphicToStream gives them back with their type, and LoadPictureFromStream
 * fills a TPicture. An unknown type is reported through the handled flag, whereas damaged data
 * raises an exception.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/png_image.h"
#include "platform/rtl/memory_stream.h"
#include "platform/tests/support/wmf_builder.h"
#include "xlsAdapter/drawing/escher_group_records.h"
#include "xlsAdapter/drawing/escher_pictures.h"
#include "xlsAdapter/drawing/picture_loading.h"

// The same name as the drawing tests' bytes, so that files compiled together agree.
using Bytes = std::vector<uint8_t>;

namespace {

std::string ImagePath(const char* name) { return std::string(VLM_SOURCE_DIR) + "/platform/tests/fixtures/images/" + name; }

// A file that can't be opened gives an empty vector rather than an error, so callers should check
// for that before using the bytes.
Bytes ImageFixture(const char* name) {
  std::ifstream in(ImagePath(name), std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The picture bytes stored in a new store entry and given back, loaded into a picture.
bool StoreAndLoad(const Bytes& file, TXlsImgTypes type, TPicture& picture) {
  TMemoryStream stored;
  // Starts as a type that no caller stores, so the check below passes only if SaveGraphicToStream
  // really sets it.
  TXlsImgTypes storedType = xli_Unknown;
  ConvertGraphicToBSE(file, type, nullptr, nullptr)->SaveGraphicToStream(stored, storedType);
  EXPECT_EQ(storedType, type);
  // Writing leaves the position at the end, and loading reads from the current position.
  stored.SetPosition(0);
  bool handled = false;
  LoadPictureFromStream(stored, type, picture, handled);
  return handled;
}

}  // namespace

// Each picture is compared with the same file loaded directly, so the expected class and size
// needn't be spelled out. For the BMP, the header cut off is the 14-byte BITMAPFILEHEADER; the DIB
// starts right after it.
TEST(PictureLoading, BitmapsComeBackAsTheirOwnGraphicClass) {
  struct Case {
    const char* file;
    TXlsImgTypes type;
  } cases[] = {{"gray.png", xli_Png}, {"palette.png", xli_Png}, {"arrow_up.bmp", xli_Bmp}};
  for (const Case& c : cases) {
    const Bytes file = ImageFixture(c.file);
    ASSERT_FALSE(file.empty()) << c.file;
    TPicture expected;
    expected.LoadFromFile(Utf8ToString(ImagePath(c.file)));

    TPicture picture;
    // A workbook stores a bitmap as its DIB, without the file header.
    const Bytes stored = c.type == xli_Bmp ? Bytes(file.begin() + 14, file.end()) : file;
    ASSERT_TRUE(StoreAndLoad(stored, c.type, picture)) << c.file;
    ASSERT_NE(picture.Graphic(), nullptr);
    EXPECT_EQ(picture.Graphic()->ClassName(), expected.Graphic()->ClassName()) << c.file;
    EXPECT_EQ(picture.Width(), expected.Width()) << c.file;
    EXPECT_EQ(picture.Height(), expected.Height()) << c.file;
  }
}

TEST(PictureLoading, EnhancedMetafileComesBackByteForByte) {
  TMetafile metafile;
  {
    // The canvas hands its recording to the metafile when it is destroyed, so this scope must
    // close before the metafile is saved.
    TMetafileCanvas canvas(&metafile, nullptr);
    canvas.Brush()->SetColor(clRed);
    canvas.FillRect({0, 0, 12, 7});
  }
  TMemoryStream written;
  metafile.SaveToStream(written);
  const Bytes file(written.Memory(), written.Memory() + written.Size());

  TPicture picture;
  ASSERT_TRUE(StoreAndLoad(file, xli_Emf, picture));
  auto* loaded = dynamic_cast<TMetafile*>(picture.Graphic());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Data(), file);
  EXPECT_TRUE(loaded->Enhanced());
}

// Objects are numbered in the order they are created: the red brush is 0, the pen 1 and the blue
// brush 2. The 0x012D records select them by that number, so adding or reordering a creation
// record changes what they pick.
TEST(PictureLoading, AWindowsMetafileLogoIsDrawnFromItsRecords) {
  // A logo of two shapes in a placeable metafile of 100 x 50 units at 1440 to the inch:
  // a red rectangle on the left half, a blue ellipse on the right.
  WmfBuilder logo;
  logo.Record(0x02FC, {0, WmfBuilder::Low(RGB(255, 0, 0)), WmfBuilder::High(RGB(255, 0, 0)), 0});
  logo.Record(0x012D, {0});
  logo.Record(0x02FA, {5, 0, 0, 0, 0}).Record(0x012D, {1});
  logo.Record(0x041B, {50, 50, 0, 0});
  logo.Record(0x02FC, {0, WmfBuilder::Low(RGB(0, 0, 255)), WmfBuilder::High(RGB(0, 0, 255)), 0});
  logo.Record(0x012D, {2});
  // Metafile records list coordinates backwards, as bottom, right, top, left: this is the box from
  // (50, 0) to (100, 50).
  logo.Record(0x0418, {50, 100, 0, 50});
  const Bytes file = logo.Bytes(3, 1440, {0, 0, 100, 50});

  TPicture picture;
  ASSERT_TRUE(StoreAndLoad(file, xli_Wmf, picture));
  auto* loaded = dynamic_cast<TMetafile*>(picture.Graphic());
  ASSERT_NE(loaded, nullptr);
  EXPECT_FALSE(loaded->Enhanced());
  // Read back, the placeable header counts 96 units to the inch.
  EXPECT_EQ(loaded->Width(), 100);
  EXPECT_EQ(loaded->Height(), 50);
  TBitmap page;
  page.SetSize(200, 100);
  // Drawn at twice its size, each unit covers two pixels. Pixel (50, 50) is unit (25, 25) inside
  // the rectangle, (150, 50) is the ellipse's centre (75, 25), and (102, 2) is unit (51, 1), in
  // the corner of the ellipse's box that the curve leaves free.
  page.Canvas()->StretchDraw({0, 0, 200, 100}, loaded);
  EXPECT_EQ(page.Canvas()->Pixels(50, 50), clRed);
  EXPECT_EQ(page.Canvas()->Pixels(150, 50), clBlue);
  EXPECT_EQ(page.Canvas()->Pixels(102, 2), clWhite) << "outside the ellipse";
}

TEST(PictureLoading, UnknownTypeIsNotHandledAndLeavesThePicture) {
  TPicture picture;
  TBitmap bitmap;
  bitmap.SetSize(3, 2);
  picture.SetGraphic(&bitmap);
  TMemoryStream stream;
  stream.WriteBuffer("data", 4);
  stream.SetPosition(0);
  // Set to true beforehand, so that the call has to clear it itself.
  bool handled = true;
  LoadPictureFromStream(stream, xli_Unknown, picture, handled);
  EXPECT_FALSE(handled);
  EXPECT_EQ(picture.Width(), 3);
}

// Damage in a known type must reach the caller as an Exception, not as handled = false, and must
// leave no half-loaded graphic in the picture.
TEST(PictureLoading, DamagedPngRaisesThePictureClassError) {
  Bytes file = ImageFixture("gray.png");
  file.resize(file.size() / 2);
  TPicture picture;
  EXPECT_THROW(StoreAndLoad(file, xli_Png, picture), Exception);
  EXPECT_EQ(picture.Graphic(), nullptr);
}
