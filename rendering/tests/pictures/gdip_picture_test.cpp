/*
 * Tests a picture class that keeps the bytes of an image file and decodes them to measure and
 * draw. Pictures are loaded from files, streams, resources, addresses and other graphics, then
 * checked by saved bytes, size or probed pixels. The stored bytes, the measured size and the empty
 * state can differ from one another, and several tests pin down such mixed states. Expected sizes
 * and colours depend on the fixture images.
 */
#include "rendering/pictures/gdip_picture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/picture.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/global_memory.h"
#include "platform/rtl/memory_stream.h"
#include "rendering/gdiplus/gdip_graphics.h"
#include "rendering/gdiplus/gdip_image.h"

namespace {

String FixturePath(const char* name) { return Utf8ToString(std::string(VLM_TEST_FIXTURES) + "/" + name); }

// Binary mode keeps the bytes unaltered on platforms that translate line ends. A fixture that
// cannot be opened gives an empty vector, not an error.
std::vector<uint8_t> FixtureBytes(const char* name) {
  std::ifstream in(std::string(VLM_TEST_FIXTURES) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Copies the whole stream whatever its current position.
std::vector<uint8_t> BytesOf(TMemoryStream& stream) {
  return {stream.Memory(), stream.Memory() + stream.Size()};
}

// A white bitmap to draw pictures on.
class WhiteSurface {
 public:
  // The white fill gives a known background, so a pixel still white after drawing shows that
  // nothing opaque was put there.
  WhiteSurface(int32_t width, int32_t height) {
    Bitmap.SetPixelFormat(pf32bit);
    Bitmap.SetSize(width, height);
    Bitmap.Canvas()->Brush()->SetColor(clWhite);
    Bitmap.Canvas()->FillRect(TRect{0, 0, width, height});
  }
  TColor At(int32_t x, int32_t y) { return Bitmap.Canvas()->Pixels(x, y); }
  TBitmap Bitmap;
};

TEST(GDIPPictureTest, StartsEmptyAndIgnoresSizeWrites) {
  TGDIPPicture picture;
  EXPECT_TRUE(picture.Empty());
  picture.LoadFromFile(FixturePath("alpha.png"));
  ASSERT_FALSE(picture.Empty());
  // The size comes from the image, so both writes must have no effect on the 8 by 8 picture.
  picture.SetWidth(100);
  picture.SetHeight(3);
  EXPECT_EQ(picture.Width(), 8);
  EXPECT_EQ(picture.Height(), 8);
  EXPECT_EQ(picture.GetFileName(), FixturePath("alpha.png"));
}

TEST(GDIPPictureTest, SavesExactlyTheBytesOfTheFileItLoaded) {
  for (const char* name : {"alpha.png", "keyed.bmp", "green.ico"}) {
    SCOPED_TRACE(name);
    TGDIPPicture picture;
    picture.LoadFromFile(FixturePath(name));
    TMemoryStream saved;
    picture.SaveToStream(saved);
    // Comparing with the file itself shows that saving does not encode the image again, which
    // could change its bytes.
    EXPECT_EQ(BytesOf(saved), FixtureBytes(name));
  }
}

TEST(GDIPPictureTest, AssigningNothingEmptiesAndFiresChangeBeforeClear) {
  TGDIPPicture picture;
  picture.LoadFromFile(FixturePath("alpha.png"));
  std::string events;
  // The handlers are attached after loading, so only the events of the assignment are recorded.
  picture.OnChange = [&](TObject*) { events += "change;"; };
  picture.OnClear = [&](TObject*) { events += "clear;"; };
  picture.Assign(nullptr);
  EXPECT_TRUE(picture.Empty());
  EXPECT_EQ(events, "change;clear;");
  TMemoryStream saved;
  picture.SaveToStream(saved);
  EXPECT_EQ(saved.Size(), 0);
}

TEST(GDIPPictureTest, AssignTakesPicturesAndBitmapsAndRefusesOtherSources) {
  TGDIPPicture source;
  source.LoadFromFile(FixturePath("green.ico"));
  TGDIPPicture copy;
  copy.Assign(&source);
  EXPECT_FALSE(copy.Empty());
  EXPECT_EQ(copy.Width(), 16);

  TBitmap bitmap;
  bitmap.SetSize(5, 3);
  copy.Assign(&bitmap);
  EXPECT_FALSE(copy.Empty());
  EXPECT_EQ(copy.Width(), 5);
  EXPECT_EQ(copy.Height(), 3);
  TMemoryStream saved;
  copy.SaveToStream(saved);
  ASSERT_GE(saved.Size(), 2);
  // An assigned bitmap has no file bytes of its own; the saved data must begin with "BM", the
  // signature of a BMP file.
  EXPECT_EQ(saved.Memory()[0], 'B');
  EXPECT_EQ(saved.Memory()[1], 'M');

  // A source that is no graphic empties the picture without raising, even though it held a bitmap
  // before.
  TFont notAGraphic;
  copy.Assign(&notAGraphic);
  EXPECT_TRUE(copy.Empty());
}

// Assigning a picture to itself must not release its data before copying it. The cases cover
// states where bytes, size and the empty flag do not agree.
TEST(GDIPPictureTest, AssignedItselfThePictureStaysAsItWas) {
  struct Case {
    const char* what;
    std::function<void(TGDIPPicture&)> prepare;
  };
  const Case cases[] = {
      {"loaded", [](TGDIPPicture& p) { p.LoadFromFile(FixturePath("alpha.png")); }},
      {"emptied by a failed load",
       [](TGDIPPicture& p) {
         p.LoadFromFile(FixturePath("alpha.png"));
         p.LoadFromFile(FixturePath("missing.png"));
       }},
      {"read from a form, not yet measured",
       [](TGDIPPicture& p) {
         TMemoryStream stored;
         const std::vector<uint8_t> bytes = FixtureBytes("green.ico");
         stored.WriteBuffer(bytes.data(), int64_t(bytes.size()));
         stored.SetPosition(0);
         p.ReadData(stored);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TGDIPPicture picture;
    c.prepare(picture);
    TMemoryStream before;
    picture.SaveToStream(before);
    const bool wasEmpty = picture.Empty();
    const int32_t width = picture.Width(), height = picture.Height();
    // Holds for the failed load too: that picture reports empty but still saves bytes, so both are
    // compared after the assignment.
    ASSERT_GT(before.Size(), 0);
    picture.Assign(&picture);
    TMemoryStream after;
    picture.SaveToStream(after);
    EXPECT_EQ(BytesOf(after), BytesOf(before));
    EXPECT_EQ(picture.Empty(), wasEmpty);
    EXPECT_EQ(picture.Width(), width);
    EXPECT_EQ(picture.Height(), height);
  }
}

TEST(GDIPPictureTest, LoadsFromAddresses) {
  struct Case {
    String url;
    bool loads;
  };
  // The scheme and the resource name ignore case. An unknown scheme, an empty or missing resource
  // and a missing file all leave the picture empty without raising.
  const Case cases[] = {{u"res://LOGO", true},   {u"RES://logo", true},
                        {u"ftp://x", false},     {u"res://", false},
                        {u"res://NOSUCH", false}, {u"file://" + FixturePath("green.ico"), true},
                        {u"FILE://" + FixturePath("missing.png"), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(StringToUtf8(c.url));
    TGDIPPicture picture;
    picture.LoadFromURL(c.url);
    EXPECT_EQ(!picture.Empty(), c.loads);
  }
}

TEST(GDIPPictureTest, LoadsResourcesByNumber) {
  TGDIPPicture picture;
  picture.LoadFromResourceID(7);
  EXPECT_EQ(picture.Width(), 16);
  EXPECT_THROW(picture.LoadFromResourceID(8), EResNotFound);
}

TEST(GDIPPictureTest, AFileThatCannotBeReadLeavesThePictureEmptyWithoutRaising) {
  TGDIPPicture picture;
  picture.LoadFromFile(FixturePath("alpha.png"));
  EXPECT_NO_THROW(picture.LoadFromFile(FixturePath("missing.png")));
  EXPECT_TRUE(picture.Empty());
}

TEST(GDIPPictureTest, UndecodableDataHasNoSizeAndDrawsNothing) {
  TMemoryStream junk;
  junk.WriteBuffer("not an image at all", 19);
  TGDIPPicture picture;
  picture.LoadFromStream(junk);
  // Empty tells whether there is data, not whether it can be decoded, so junk counts as content
  // with size 0 by 0.
  EXPECT_FALSE(picture.Empty());
  EXPECT_EQ(picture.Width(), 0);
  EXPECT_EQ(picture.Height(), 0);
  WhiteSurface surface(6, 6);
  surface.Bitmap.Canvas()->StretchDraw(TRect{0, 0, 6, 6}, &picture);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) ASSERT_EQ(surface.At(x, y), clWhite);
}

TEST(GDIPPictureTest, APngWithAlphaKeepsItsTransparency) {
  TGDIPPicture picture;
  picture.LoadFromFile(FixturePath("alpha.png"));
  WhiteSurface surface(12, 12);
  surface.Bitmap.Canvas()->Draw(2, 2, &picture);
  // The picture is drawn at 2,2, so surface pixel 3,5 is picture pixel 1,3. The probes at x 7 and
  // 8 read picture columns 5 and 6, where the white background must show through.
  EXPECT_EQ(surface.At(3, 5), clRed);
  EXPECT_EQ(surface.At(4, 5), clRed);
  EXPECT_EQ(surface.At(7, 5), clWhite);
  EXPECT_EQ(surface.At(8, 5), clWhite);
  EXPECT_EQ(surface.At(0, 0), clWhite);
}

TEST(GDIPPictureTest, ABitmapIsDrawnWithItsBottomLeftColourTransparent) {
  TGDIPPicture picture;
  picture.LoadFromFile(FixturePath("keyed.bmp"));
  WhiteSurface surface(16, 16);
  surface.Bitmap.Canvas()->StretchDraw(TRect{0, 0, 16, 16}, &picture);
  // The middle keeps the bitmap's blue, while the probes near the corners must still show the
  // white surface.
  EXPECT_EQ(surface.At(8, 8), clBlue);
  EXPECT_EQ(surface.At(5, 5), clBlue);
  EXPECT_EQ(surface.At(1, 1), clWhite);
  EXPECT_EQ(surface.At(14, 1), clWhite);
  EXPECT_EQ(surface.At(1, 14), clWhite);
}

TEST(GDIPPictureTest, DrawsOnAGraphicsInItsOwnSizeOrStretched) {
  TGDIPPicture picture;
  picture.LoadFromFile(FixturePath("green.ico"));
  TGPBitmap target(40, 20);
  TGPGraphics graphics(&target);
  // Without a size the icon covers 16 by 16 pixels, so 15,15 is its last pixel and 16,15 lies
  // outside.
  picture.DrawImage(&graphics, 0, 0);
  // Stretched to 8 by 8 from x 20, it ends at 27,7. The probes outside both areas expect 0, a
  // fully transparent pixel.
  picture.DrawImageRect(&graphics, 20, 0, 8, 8);
  ARGB color = 0;
  target.GetPixel(15, 15, color);
  EXPECT_EQ(color, MakeARGB(255, 0, 255, 0));
  target.GetPixel(16, 15, color);
  EXPECT_EQ(color, 0u);
  target.GetPixel(27, 7, color);
  EXPECT_EQ(color, MakeARGB(255, 0, 255, 0));
  target.GetPixel(27, 9, color);
  EXPECT_EQ(color, 0u);
}

TEST(GDIPPictureTest, StoredFormIsTheFileBytes) {
  TGDIPPicture picture;
  picture.LoadFromFile(FixturePath("alpha.png"));
  TMemoryStream stored;
  picture.WriteData(stored);
  EXPECT_EQ(BytesOf(stored), FixtureBytes("alpha.png"));

  // Writing left the position at the end; without the rewind there would be nothing to read from
  // there.
  stored.SetPosition(0);
  TGDIPPicture read;
  read.ReadData(stored);
  EXPECT_FALSE(read.Empty());
  EXPECT_EQ(read.Width(), 0);  // measured when first drawn
  WhiteSurface surface(8, 8);
  // Drawing measures the picture as a side effect, which is why the width changes from 0 to 8
  // after this call.
  surface.Bitmap.Canvas()->StretchDraw(TRect{0, 0, 8, 8}, &read);
  EXPECT_EQ(read.Width(), 8);
  EXPECT_EQ(surface.At(1, 1), clRed);
}

TEST(GDIPPictureTest, MeasuringWithoutMemoryRaisesItsError) {
  TGDIPPicture picture;
  picture.LoadFromFile(FixturePath("alpha.png"));
  // The limit makes the allocation fail during measuring. It applies beyond this picture, so it
  // has to be lifted again before the test ends.
  SetGlobalMemoryLimit(16);
  try {
    picture.GetImageSizes();
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Could not allocate memory for image");
  }
  WhiteSurface surface(8, 8);
  // Drawing runs into the same failure and must pass the error on rather than draw nothing
  // silently.
  EXPECT_THROW(surface.Bitmap.Canvas()->StretchDraw(TRect{0, 0, 8, 8}, &picture), Exception);
  ResetGlobalMemoryLimit();
  // The same picture can be measured once memory is available, so the failures did not cost it its
  // data.
  EXPECT_TRUE(picture.GetImageSizes());
}

}  // namespace
