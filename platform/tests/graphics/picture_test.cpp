/*
 * Checks that images survive encoding and decoding and that damaged data is refused. Synthetic
 * gradients and fixture files go through the PNG and JPEG functions and their graphic classes, and
 * the results are compared by pixels, bytes or size. The later tests cover TPicture, which picks
 * the graphic class by file extension, by the signature in a stream or by the class name stored
 * with the data. Several tests load good data first, because a failed load must leave the earlier
 * graphic in place.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/graphics/jpeg_image.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/png_codec.h"
#include "platform/graphics/png_image.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/messages.h"
#include "platform/tests/graphics/image_fixtures.h"

namespace {

// Copies the saved bytes out, since the stream's memory ends with this function.
std::vector<uint8_t> Saved(TGraphic& graphic) {
  TMemoryStream stream;
  graphic.SaveToStream(stream);
  return {stream.Memory(), stream.Memory() + stream.Size()};
}

// Red grows with x and green with y, so swapped axes or channels show up in a comparison. The
// division is by the size, not size - 1, so the last column of 7 has red 6 * 255 / 7 = 218, not
// 255.
ImageData Gradient(int32_t width, int32_t height) {
  ImageData image;
  image.Width = width, image.Height = height;
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x)
      image.Pixels.push_back(0xFF000000u | uint32_t(x * 255 / width) << 16 | uint32_t(y * 255 / height) << 8 | 0x40);
  return image;
}

TEST(Png, RoundTripKeepsEveryPixelAndAlpha) {
  ImageData image = Gradient(7, 5);
  // One half-transparent pixel and one fully transparent one show that alpha is kept and the
  // colours are not altered by it.
  image.At(3, 2) = 0x80FF0000u;
  image.At(0, 0) = 0x00000000u;
  ImageData back = ReadPng(WritePng(image));
  ASSERT_EQ(back.Width, 7);
  ASSERT_EQ(back.Height, 5);
  EXPECT_EQ(back.Pixels, image.Pixels);
  EXPECT_TRUE(back.HasAlpha);
}

TEST(Png, ColourTypesAndDepthsReadAsRgba) {
  ImageData gray = ReadPng(Fixture("gray.png"));
  EXPECT_EQ(gray.Pixels, (std::vector<uint32_t>{0xFF000000u, 0xFFFFFFFFu, 0xFF808080u, 0xFF404040u}));
  ImageData palette = ReadPng(Fixture("palette.png"));
  // The third palette entry is blue with alpha 0; its colour is still read.
  EXPECT_EQ(palette.Pixels, (std::vector<uint32_t>{0xFFFF0000u, 0xFF00FF00u, 0x000000FFu}));
  ImageData deep = ReadPng(Fixture("rgb16.png"));
  // Channels of 16 bits come out as 8 bits each.
  EXPECT_EQ(deep.Pixels, (std::vector<uint32_t>{0xFF12FF00u}));
}

TEST(Png, AlphaBlendsWhenDrawn) {
  TPngImage png;
  auto in = StreamOf(Fixture("palette.png"));
  png.LoadFromStream(*in);
  EXPECT_EQ(png.Bitmap()->AlphaFormat(), afDefined);
  TBitmap target(3, 1);
  target.Canvas()->Brush()->SetColor(clWhite);
  target.Canvas()->FillRect({0, 0, 3, 1});
  target.Canvas()->Draw(0, 0, &png);
  EXPECT_EQ(target.Canvas()->Pixels(0, 0), clRed);
  EXPECT_EQ(target.Canvas()->Pixels(2, 0), clWhite);  // fully transparent
}

TEST(Png, DamagedDataRaisesAndKeepsThePicture) {
  TPngImage png;
  auto good = StreamOf(Fixture("gray.png"));
  png.LoadFromStream(*good);
  std::vector<uint8_t> bytes = Fixture("gray.png");
  // Nothing at all, a file cut off within the header chunk, and a full copy to be damaged below.
  // The signature and header chunk take 33 bytes, so 30 end inside the header's checksum.
  std::vector<std::vector<uint8_t>> bad = {{}, std::vector<uint8_t>(bytes.begin(), bytes.begin() + 30), bytes};
  bad[2][20] ^= 0xFF;  // a header byte: the checksum fails
  for (const auto& b : bad) {
    auto in = StreamOf(b);
    EXPECT_THROW(png.LoadFromStream(*in), EInvalidGraphic);
    // The good picture loaded first is 2 wide and must outlast each failure.
    EXPECT_EQ(png.Width(), 2);
  }
}

TEST(Jpeg, RoundTripStaysCloseAtQuality90) {
  TJPEGImage jpeg;
  EXPECT_EQ(jpeg.CompressionQuality(), 90);
  TBitmap source;
  source.SetImageData(Gradient(32, 16), pf24bit);
  jpeg.Assign(&source);
  std::vector<uint8_t> bytes = Saved(jpeg);
  ASSERT_GT(bytes.size(), 2u);
  EXPECT_EQ(bytes[0], 0xFF);
  EXPECT_EQ(bytes[1], 0xD8);
  ImageData back = ReadJpeg(bytes);
  ASSERT_EQ(back.Width, 32);
  ImageData original = Gradient(32, 16);
  // JPEG is lossy, so each of the three colour channels may be off by up to 16. Shifts 0, 8 and 16
  // leave out alpha.
  for (size_t i = 0; i < back.Pixels.size(); ++i)
    for (int shift = 0; shift < 24; shift += 8)
      EXPECT_NEAR(int((back.Pixels[i] >> shift) & 0xFF), int((original.Pixels[i] >> shift) & 0xFF), 16) << i;
  // Lower quality gives fewer bytes.
  jpeg.SetCompressionQuality(10);
  jpeg.Assign(&source);
  EXPECT_LT(Saved(jpeg).size(), bytes.size());
}

TEST(Jpeg, UnchangedPicturesKeepTheirBytesAndScaleOnLoad) {
  std::vector<uint8_t> bytes = WriteJpeg(Gradient(40, 24), 75);
  TJPEGImage jpeg;
  auto in = StreamOf(bytes);
  jpeg.LoadFromStream(*in);
  // Saving an untouched picture gives back the loaded bytes instead of compressing again, which
  // would lose quality each time.
  EXPECT_EQ(Saved(jpeg), bytes);
  // Drawing on the bitmap makes the loaded bytes stale, so the next save must differ.
  jpeg.Bitmap()->Canvas()->SetPixels(0, 0, clRed);
  EXPECT_NE(Saved(jpeg), bytes);
  TJPEGImage quarter;
  // The scale is set before loading, and a quarter of 40 x 24 is 10 x 6.
  quarter.SetScale(jsQuarter);
  auto again = StreamOf(bytes);
  quarter.LoadFromStream(*again);
  EXPECT_EQ(quarter.Width(), 10);
  EXPECT_EQ(quarter.Height(), 6);
}

TEST(Jpeg, LibraryErrorsCarryTheirMessageNumber) {
  // Empty input, a frame header whose length of 3 leaves room for a single byte, and plain text.
  std::vector<std::vector<uint8_t>> bad = {{}, {0xFF, 0xD8, 0xFF, 0xC0, 0, 3, 1}, {'n', 'o', 't', 'j', 'p', 'g'}};
  for (const auto& b : bad) {
    try {
      ReadJpeg(b);
      // Reached only when ReadJpeg accepts the bad bytes.
      ADD_FAILURE() << b.size();
    } catch (const EJPEG& e) {
      EXPECT_GT(e.ErrorCode(), 0);
      EXPECT_EQ(e.Message(), Format(Messages::SJPEGError, {e.ErrorCode()}));
    }
  }
}

class PictureFiles : public ::testing::Test {
 protected:
  // The process id keeps test processes running side by side out of each other's folder, which the
  // destructor deletes with all its contents.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("vlm_picture_" + std::to_string(getpid()));
  PictureFiles() { std::filesystem::create_directories(dir); }
  ~PictureFiles() override { std::filesystem::remove_all(dir); }
  String Path(const char* name) { return Utf8ToString((dir / name).string()); }
};

TEST_F(PictureFiles, LoadFromFileChoosesTheClassByExtension) {
  TBitmap source;
  source.SetImageData(Gradient(8, 4), pf24bit);
  TPngImage png;
  png.Assign(&source);
  png.SaveToFile(Path("a.png"));
  TJPEGImage jpeg;
  jpeg.Assign(&source);
  // The upper-case extension shows that the lookup ignores case.
  jpeg.SaveToFile(Path("a.JPG"));
  source.SaveToFile(Path("a.bmp"));
  struct Case {
    const char* file;
    String className;
  } cases[] = {{"a.png", u"TPngImage"}, {"a.JPG", u"TJPEGImage"}, {"a.bmp", u"TBitmap"}};
  for (const Case& c : cases) {
    TPicture picture;
    int32_t changes = 0;
    picture.OnChange = [&](TObject*) { ++changes; };
    picture.LoadFromFile(Path(c.file));
    ASSERT_NE(picture.Graphic(), nullptr);
    EXPECT_EQ(picture.Graphic()->ClassName(), c.className);
    EXPECT_EQ(picture.Width(), 8);
    // One load must notify exactly once, even though it both creates the graphic and fills it.
    EXPECT_EQ(changes, 1);
  }
  TPicture picture;
  picture.LoadFromFile(Path("a.png"));
  try {
    // No such file is ever written, so the error checked here is about the extension and not about
    // the missing file.
    picture.LoadFromFile(Path("a.xyz"));
    ADD_FAILURE();
  } catch (const EInvalidGraphic& e) {
    EXPECT_EQ(e.Message(), u"Unbekannte Bilddateierweiterung (.xyz)");
  }
  EXPECT_EQ(picture.Graphic()->ClassName(), u"TPngImage");
}

TEST(Picture, StreamsAreReadBySignatureAndDataKeepsTheClass) {
  TBitmap source;
  source.SetImageData(Gradient(6, 3), pf24bit);
  TPngImage png;
  png.Assign(&source);
  auto pngBytes = StreamOf(Saved(png));
  TPicture picture;
  picture.LoadFromStream(*pngBytes);
  EXPECT_EQ(picture.Graphic()->ClassName(), u"TPngImage");

  auto garbage = StreamOf({1, 2, 3, 4, 5});
  // No known signature matches, and the PNG loaded before stays.
  EXPECT_THROW(picture.LoadFromStream(*garbage), EInvalidGraphic);
  EXPECT_EQ(picture.Graphic()->ClassName(), u"TPngImage");

  TMemoryStream data;
  picture.WriteData(data);
  // The data starts with the class name, preceded by its length in one byte.
  EXPECT_EQ(data.Memory()[0], 9);  // "TPngImage"
  // Back to the start, or ReadData would begin behind what was just written.
  data.SetPosition(0);
  TPicture copy;
  copy.ReadData(data);
  // The class must be checked before the next line, because asking for Bitmap replaces the PNG
  // with a TBitmap.
  EXPECT_EQ(copy.Graphic()->ClassName(), u"TPngImage");
  EXPECT_EQ(copy.Bitmap()->Canvas()->Pixels(5, 2), picture.Bitmap()->Canvas()->Pixels(5, 2));
  EXPECT_EQ(copy.Graphic()->ClassName(), u"TBitmap");  // Bitmap converted it

  TPicture assigned;
  assigned.Assign(&copy);
  // Assign gives the target a graphic of its own rather than sharing the source's.
  EXPECT_NE(assigned.Graphic(), copy.Graphic());
  EXPECT_EQ(assigned.Width(), 6);
  assigned.Assign(nullptr);
  EXPECT_TRUE(assigned.Empty());
}

}  // namespace
