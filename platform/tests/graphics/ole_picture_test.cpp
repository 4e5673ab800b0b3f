// OLE pictures loaded from image file bytes: HIMETRIC sizes, rendering into a
// device context and refusal of what no decoder reads.
#include "platform/graphics/ole_picture.h"

#include <gtest/gtest.h>

#include "platform/rtl/global_stream.h"
#include "platform/tests/graphics/graphics_test_support.h"
#include "platform/tests/graphics/image_fixtures.h"

namespace {

// Puts the bytes into a fresh memory stream, rewinds it so that loading starts at the first byte,
// and checks the result code against the expected one. The unique_ptr takes over the stream, while
// the picture pointer starts as null and is handed to the smart pointer that is returned.
TComPtr<IPicture> Load(const std::vector<uint8_t>& bytes, HRESULT expected = S_OK) {
  IStream* raw = nullptr;
  EXPECT_EQ(CreateStreamOnHGlobal(nullptr, true, &raw), S_OK);
  std::unique_ptr<IStream> stream(raw);
  // Empty input skips the write, so the loader meets a stream of length zero.
  if (!bytes.empty()) stream->Write(bytes.data(), uint32_t(bytes.size()), nullptr);
  stream->Seek(0, STREAM_SEEK_SET, nullptr);
  IPicture* picture = nullptr;
  EXPECT_EQ(OleLoadPicture(stream.get(), int32_t(bytes.size()), false, &picture), expected);
  return TComPtr<IPicture>::Adopt(picture);
}

TEST(OlePicture, SizesAreHimetricAtNinetySixPixelsPerInch) {
  struct Case {
    const char* file;
    int32_t width, height;  // pixels
  } cases[] = {{"arrow_up.bmp", 9, 6}, {"anim.gif", 4, 2}, {"gray.png", 2, 2}, {"pointer.cur", 32, 32}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TComPtr<IPicture> picture = Load(Fixture(c.file));
    ASSERT_TRUE(picture);
    OLE_XSIZE_HIMETRIC w = 0;
    OLE_YSIZE_HIMETRIC h = 0;
    picture->get_Width(&w);
    picture->get_Height(&h);
    // One inch is 2540 HIMETRIC units or 96 pixels, so 9 pixels are 238.125 units. Taken as 238,
    // that is 8.995 pixels on the way back, which must round to 9 and not be cut to 8.
    EXPECT_EQ(w, PixelsToHimetric(c.width));
    EXPECT_EQ(HimetricToPixels(w), c.width);
    EXPECT_EQ(HimetricToPixels(h), c.height);
  }
  EXPECT_EQ(HimetricToPixels(2540), 96);
  EXPECT_EQ(HimetricToPixels(2540, 192), 192);
}

TEST(OlePicture, RendersUprightWhicheverWayTheSourceAndDestinationRun) {
  TComPtr<IPicture> picture = Load(Fixture("anim.gif"));  // first frame: 4 x 2 red
  ASSERT_TRUE(picture);
  OLE_XSIZE_HIMETRIC w = 0;
  OLE_YSIZE_HIMETRIC h = 0;
  picture->get_Width(&w);
  picture->get_Height(&h);
  {
    TestSurface surface(10, 6);
    // The source rectangle counts from the bottom up, so starting at h with height -h gives an
    // upright picture. The 4 x 2 frame is doubled to 8 x 4 and fills columns 1 to 8 and rows 1 to
    // 4.
    EXPECT_EQ(picture->Render(surface.DC, 1, 1, 8, 4, 0, h, w, -h, nullptr), S_OK);
    EXPECT_EQ(surface.RowMask(1, kRed), ".########.");
    EXPECT_EQ(surface.ColumnMask(1, kRed), ".####.");
  }
  {
    // Turned over twice: source bottom-up into a destination of negative height.
    TestSurface surface(10, 6);
    // A destination that starts at 3 with height -2 covers rows 1 and 2.
    EXPECT_EQ(picture->Render(surface.DC, 2, 3, 4, -2, 0, 0, w, h, nullptr), S_OK);
    EXPECT_EQ(surface.ColumnMask(3, kRed), ".##...");
  }
  TestSurface surface(10, 6);
  EXPECT_EQ(picture->Render(surface.DC, 0, 0, 4, 2, 0, 0, w, h, nullptr), E_INVALIDARG);  // mirrored
  // Half the source width is refused too, even with the direction right.
  EXPECT_EQ(picture->Render(surface.DC, 0, 0, 4, 2, 0, h, w / 2, -h, nullptr), E_INVALIDARG);
  EXPECT_EQ(picture->Render(nullptr, 0, 0, 4, 2, 0, h, w, -h, nullptr), E_INVALIDARG);
  EXPECT_EQ(surface.Count(kRed), 0);
}

TEST(OlePicture, BytesNoDecoderReadsGiveNoPicture) {
  Load({}, CTL_E_INVALIDPICTURE);
  Load({'G', 'I', 'F', '8', '9', 'a'}, CTL_E_INVALIDPICTURE);
  Load({1, 2, 3, 4, 5, 6, 7, 8}, CTL_E_INVALIDPICTURE);
  // A pointer that is not null beforehand shows that the failing call itself clears the output.
  IPicture* picture = reinterpret_cast<IPicture*>(1);
  EXPECT_EQ(OleLoadPicture(nullptr, 0, false, &picture), E_POINTER);
  EXPECT_EQ(picture, nullptr);
}

TEST(OlePicture, ReadsOnlyTheGivenNumberOfBytes) {
  std::vector<uint8_t> bytes = Fixture("gray.png");
  const int32_t size = int32_t(bytes.size());
  // The trailing filler is in the stream but not in the size passed on, so a final position beyond
  // size would mean the loader had read too far.
  bytes.insert(bytes.end(), 50, 0xEE);
  IStream* raw = nullptr;
  CreateStreamOnHGlobal(nullptr, true, &raw);
  std::unique_ptr<IStream> stream(raw);
  stream->Write(bytes.data(), uint32_t(bytes.size()), nullptr);
  stream->Seek(0, STREAM_SEEK_SET, nullptr);
  IPicture* picture = nullptr;
  ASSERT_EQ(OleLoadPicture(stream.get(), size, false, &picture), S_OK);
  // The temporary owns the picture and drops it at the end of this statement.
  TComPtr<IPicture>::Adopt(picture);
  uint64_t position = 0;
  stream->Seek(0, STREAM_SEEK_CUR, &position);
  EXPECT_EQ(position, uint64_t(size));
}

}  // namespace
