#include <gtest/gtest.h>

#include "platform/graphics/gif_image.h"
#include "platform/graphics/icon.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/png_codec.h"
#include "platform/rtl/memory_stream.h"
#include "platform/tests/graphics/image_fixtures.h"

namespace {

constexpr uint32_t kR = 0xFFFF0000u, kG = 0xFF00FF00u, kB = 0xFF0000FFu, kK = 0xFF000000u, kClear = 0;

TEST(Gif, FramesAreComposedWithTransparencyAndDisposal) {
  GifImage gif = ReadGif(Fixture("anim.gif"));
  EXPECT_EQ(gif.Width, 4);
  EXPECT_EQ(gif.LoopCount, 0);
  ASSERT_EQ(gif.Frames.size(), 3u);
  EXPECT_EQ(gif.Frames[0].Image.Pixels, std::vector<uint32_t>(8, kR));
  EXPECT_EQ(gif.Frames[1].Image.Pixels, (std::vector<uint32_t>{kR, kR, kR, kR, kR, kG, kR, kR}));
  // The second frame's rectangle went back to the background before the third.
  EXPECT_EQ(gif.Frames[2].Image.Pixels, (std::vector<uint32_t>{kB, kR, kR, kR, kR, kClear, kClear, kR}));
  EXPECT_EQ(gif.Frames[0].Delay, 100);
  EXPECT_EQ(gif.Frames[1].Delay, 250);
  EXPECT_EQ(gif.Frames[1].Bounds, Bounds(1, 1, 2, 1));
}

TEST(Gif, InterlacedRowsComeInPassOrder) {
  GifImage gif = ReadGif(Fixture("interlaced.gif"));
  EXPECT_EQ(gif.Frames[0].Image.Pixels, (std::vector<uint32_t>{kK, kR, kG, kR, kB}));
}

TEST(Gif, WrittenGifsReadBackExactly) {
  ImageData image;
  image.Width = 40, image.Height = 30;
  for (int32_t i = 0; i < 1200; ++i) image.Pixels.push_back(0xFF000000u | uint32_t((i * 7) % 50) << 8 | uint32_t(i % 3));
  image.Pixels[5] = 0;  // transparent
  GifImage back = ReadGif(WriteGif(image));
  ASSERT_EQ(back.Frames.size(), 1u);
  EXPECT_EQ(back.Frames[0].Image.Pixels, image.Pixels);
  // More than 256 colours go through the fixed palette: near, not exact.
  for (int32_t i = 0; i < 1200; ++i) image.Pixels[size_t(i)] = 0xFF000000u | uint32_t(i * 13 % 256) << 16 | uint32_t(i % 256);
  back = ReadGif(WriteGif(image));
  for (size_t i = 0; i < image.Pixels.size(); ++i)
    EXPECT_NEAR(int(back.Frames[0].Image.Pixels[i] >> 16 & 0xFF), int(image.Pixels[i] >> 16 & 0xFF), 20);
}

TEST(Gif, DamagedDataKeepsWhatDecodedOrRaises) {
  std::vector<uint8_t> bytes = Fixture("anim.gif");
  // Cut inside the third frame's control extension: two frames remain.
  size_t lastControl = 0;
  for (size_t i = 0; i + 1 < bytes.size(); ++i)
    if (bytes[i] == 0x21 && bytes[i + 1] == 0xF9) lastControl = i;
  std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + int64_t(lastControl) + 3);
  EXPECT_EQ(ReadGif(cut).Frames.size(), 2u);
  for (const std::vector<uint8_t>& bad : {std::vector<uint8_t>{}, std::vector<uint8_t>(bytes.begin(), bytes.begin() + 20),
                                          std::vector<uint8_t>{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}})
    EXPECT_THROW(ReadGif(bad), EInvalidGraphic);
}

TEST(Gif, GraphicShowsTheFirstFrameThroughThePicture) {
  TPicture picture;
  auto stream = StreamOf(Fixture("anim.gif"));
  picture.LoadFromStream(*stream);
  auto* gif = dynamic_cast<TGIFImage*>(picture.Graphic());
  ASSERT_NE(gif, nullptr);
  EXPECT_EQ(gif->FrameCount(), 3);
  EXPECT_EQ(gif->FrameDelay(2), 50);
  EXPECT_EQ(picture.Bitmap()->Canvas()->Pixels(3, 1), clRed);
  // Unchanged, it saves the bytes it read.
  TGIFImage copy;
  auto again = StreamOf(Fixture("anim.gif"));
  copy.LoadFromStream(*again);
  TMemoryStream saved;
  copy.SaveToStream(saved);
  EXPECT_EQ(std::vector<uint8_t>(saved.Memory(), saved.Memory() + saved.Size()), Fixture("anim.gif"));
}

// A copy is the same animation: frames, loop count and the bytes it saves.
// Assigned to a picture (which copies the graphic it is given), a GIF keeps
// all of them; a changed copy is one frame of its new picture.
TEST(Gif, ACopyKeepsTheFramesAndTheFileBytes) {
  TGIFImage original;
  auto stream = StreamOf(Fixture("anim.gif"));
  original.LoadFromStream(*stream);
  TPicture picture;
  picture.SetGraphic(&original);
  auto* copy = dynamic_cast<TGIFImage*>(picture.Graphic());
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->FrameCount(), 3);
  EXPECT_EQ(copy->LoopCount(), 0);
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(copy->Frame(i).Pixels, original.Frame(i).Pixels) << i;
    EXPECT_EQ(copy->FrameDelay(i), original.FrameDelay(i)) << i;
  }
  TMemoryStream saved;
  copy->SaveToStream(saved);
  EXPECT_EQ(std::vector<uint8_t>(saved.Memory(), saved.Memory() + saved.Size()), Fixture("anim.gif"));

  copy->SetWidth(5);
  EXPECT_EQ(copy->FrameCount(), 1);
  EXPECT_EQ(original.FrameCount(), 3);
}

IconFile TwoImageIcon() {
  IconFile icon;
  for (int32_t size : {16, 32}) {
    IconImage image;
    image.Image.Width = image.Image.Height = size;
    image.Image.Pixels.assign(size_t(size * size), kB);
    image.Image.Pixels[0] = kClear;        // top-left transparent
    image.Image.Pixels[1] = 0x80FF0000u;  // half red
    icon.Images.push_back(image);
  }
  return icon;
}

TEST(Icon, RoundTripKeepsImagesAlphaAndHotSpots) {
  IconFile icon = TwoImageIcon();
  IconFile back = ReadIcon(WriteIcon(icon));
  ASSERT_EQ(back.Images.size(), 2u);
  EXPECT_FALSE(back.Cursor);
  EXPECT_EQ(back.Images[1].Image.Pixels, icon.Images[1].Image.Pixels);
  icon.Cursor = true;
  icon.Images[0].HotSpot = {1, 14};
  back = ReadIcon(WriteIcon(icon));
  EXPECT_TRUE(back.Cursor);
  EXPECT_EQ(back.Images[0].HotSpot, (TPoint{1, 14}));
}

TEST(Icon, ImagesOfAnySizeTheReaderTakesAlsoWrite) {
  // The directory's size bytes hold 256 and more as 0: the image's header
  // keeps the real size, so an icon as large as the reader allows saves and reads back.
  for (int32_t width : {255, 256, 262, 2000}) {
    IconFile icon;
    IconImage image;
    image.Image.Width = width, image.Image.Height = 3;
    image.Image.Pixels.assign(size_t(width) * 3, kB);
    image.Image.Pixels[size_t(width) - 1] = kClear;
    icon.Images.push_back(image);
    std::vector<uint8_t> file = WriteIcon(icon);
    EXPECT_EQ(file[6], width < 256 ? width : 0) << width;
    EXPECT_EQ(file[7], 3) << width;
    IconFile back = ReadIcon(file);
    ASSERT_EQ(back.Images.size(), 1u) << width;
    EXPECT_EQ(back.Images[0].Image.Width, width);
    EXPECT_EQ(back.Images[0].Image.Height, 3);
    EXPECT_EQ(back.Images[0].Image.Pixels, image.Image.Pixels) << width;
  }
}

TEST(Icon, MaskedDibsAndPngImagesAreRead) {
  // A 24-bit DIB image whose AND mask hides the top-left pixel, and a PNG image.
  std::vector<uint8_t> dib(40 + 2 * 2 * 4 + 2 * 4, 0);  // 2x2 rows of 8 bytes (6 + pad), mask rows of 4
  dib[0] = 40, dib[4] = 2, dib[8] = 4, dib[12] = 1, dib[14] = 24;
  for (int i = 0; i < 2; ++i) dib[40 + i * 8] = 0xFF, dib[40 + i * 8 + 3] = 0xFF;  // blue pixels
  dib[40 + 16 + 4] = 0x80;  // the mask's top row (stored last): first pixel masked
  ImageData small;
  small.Width = small.Height = 1;
  small.Pixels = {kG};
  std::vector<uint8_t> png = WritePng(small);
  std::vector<uint8_t> file = {0, 0, 1, 0, 2, 0};
  auto entry = [&](uint8_t w, size_t size, size_t offset) {
    std::vector<uint8_t> e = {w, w, 0, 0, 1, 0, 32, 0};
    for (int k = 0; k < 4; ++k) e.push_back(uint8_t(size >> (8 * k)));
    for (int k = 0; k < 4; ++k) e.push_back(uint8_t(offset >> (8 * k)));
    file.insert(file.end(), e.begin(), e.end());
  };
  entry(2, dib.size(), 38);
  entry(1, png.size(), 38 + dib.size());
  file.insert(file.end(), dib.begin(), dib.end());
  file.insert(file.end(), png.begin(), png.end());
  IconFile icon = ReadIcon(file);
  ASSERT_EQ(icon.Images.size(), 2u);
  EXPECT_EQ(icon.Images[0].Image.Pixels, (std::vector<uint32_t>{kB & 0x00FFFFFFu, kB, kB, kB}));
  EXPECT_EQ(icon.Images[1].Image.Pixels, (std::vector<uint32_t>{kG}));
  EXPECT_EQ(BestIconImage(icon, 32), 0u);
}

TEST(Icon, DrawsBlendedAndByMaskAndColour) {
  TIcon icon;
  icon.SetImages(TwoImageIcon());
  EXPECT_EQ(icon.Width(), 32);  // the image nearest 32 x 32
  EXPECT_THROW(icon.SetWidth(16), EInvalidGraphic);
  TBitmap target(32, 32);
  target.Canvas()->Draw(0, 0, &icon);
  EXPECT_EQ(target.Canvas()->Pixels(0, 0), clWhite);
  EXPECT_EQ(target.Canvas()->Pixels(5, 5), clBlue);
  TColor half = target.Canvas()->Pixels(1, 0);
  EXPECT_NEAR(GetRValue(COLORREF(half)), 255, 1);
  EXPECT_NEAR(GetGValue(COLORREF(half)), 127, 2);
  // Mask with AND, then colour with XOR, over white.
  TBitmap mask, color, twoStep(32, 32);
  icon.GetMask(mask);
  icon.GetColor(color);
  EXPECT_TRUE(mask.Monochrome());
  twoStep.Canvas()->SetCopyMode(cmSrcAnd);
  twoStep.Canvas()->Draw(0, 0, &mask);
  twoStep.Canvas()->SetCopyMode(cmSrcInvert);
  twoStep.Canvas()->Draw(0, 0, &color);
  EXPECT_EQ(twoStep.Canvas()->Pixels(0, 0), clWhite);
  EXPECT_EQ(twoStep.Canvas()->Pixels(5, 5), clBlue);
}

TEST(Icon, ImagesOfOneFileShareOnePixelBudget) {
  // A few bytes of run-length data declaring a 2000 x 2000 image, named by
  // three directory entries: one such image fits, a second would pass the
  // pixels the file's size allows, so it and the third are left out.
  std::vector<uint8_t> dib(40 + 256 * 4 + 2, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k) dib[at + size_t(k)] = uint8_t(v >> (8 * k));
  };
  put32(0, 40), put32(4, 2000), put32(8, 2 * 2000), dib[12] = 1, dib[14] = 8, put32(16, 1);  // BI_RLE8
  dib[40 + 256 * 4 + 1] = 1;  // end of bitmap
  std::vector<uint8_t> file = {0, 0, 1, 0, 3, 0};
  for (int i = 0; i < 3; ++i) {
    std::vector<uint8_t> e = {0, 0, 0, 0, 1, 0, 8, 0};
    for (int k = 0; k < 4; ++k) e.push_back(uint8_t(dib.size() >> (8 * k)));
    for (int k = 0; k < 4; ++k) e.push_back(uint8_t(size_t(6 + 3 * 16) >> (8 * k)));
    file.insert(file.end(), e.begin(), e.end());
  }
  file.insert(file.end(), dib.begin(), dib.end());
  IconFile icon = ReadIcon(file);
  ASSERT_EQ(icon.Images.size(), 1u);
  EXPECT_EQ(icon.Images[0].Image.Width, 2000);
  EXPECT_EQ(icon.Images[0].Image.Height, 2000);
}

TEST(Icon, DamagedDirectoriesRaise) {
  std::vector<uint8_t> good = WriteIcon(TwoImageIcon());
  std::vector<std::vector<uint8_t>> bad = {{}, {0, 0, 1, 0, 0, 0}, {0, 0, 3, 0, 1, 0}, {0, 0, 1, 0, 200, 0}};
  std::vector<uint8_t> pointsOutside = good;
  pointsOutside[18] = 0xFF, pointsOutside[19] = 0xFF, pointsOutside[34] = 0xFF, pointsOutside[35] = 0xFF;
  bad.push_back(pointsOutside);
  for (const auto& b : bad) EXPECT_THROW(ReadIcon(b), EInvalidGraphic);
}

}  // namespace
