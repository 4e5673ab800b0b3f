// Bitmaps and pictures stream their image as the binary property "Data".
#include <gtest/gtest.h>

#include <memory>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/picture.h"
#include "platform/rtl/exceptions.h"
#include "platform/tests/streaming/sample_components.h"

namespace {

// Owns one bitmap and one picture for its whole life; the setters copy into them with Assign, so
// the pointers the getters return do not change.
class TImageRecord : public TComponent {
 public:
  using TComponent::TComponent;
  TBitmap* Bitmap() const { return FBitmap.get(); }
  void SetBitmap(TBitmap* bitmap) { FBitmap->Assign(bitmap); }
  TPicture* Picture() const { return FPicture.get(); }
  void SetPicture(TPicture* picture) { FPicture->Assign(picture); }
  const TPropertyTable& PublishedProperties() const override {
    using P = TPropertyOf<TImageRecord>;
    static const TPropertyTable table(TComponent::PublishedProperties(),
                                      {P::Object(u"Bitmap", &TImageRecord::Bitmap, &TImageRecord::SetBitmap),
                                       P::Object(u"Picture", &TImageRecord::Picture, &TImageRecord::SetPicture)});
    return table;
  }

 private:
  std::unique_ptr<TBitmap> FBitmap = std::make_unique<TBitmap>();
  std::unique_ptr<TPicture> FPicture = std::make_unique<TPicture>();
};

// Assembles four bytes, lowest first, so 06 00 00 00 gives 6. The casts to uint8_t keep a byte
// above 7F from being sign-extended where char is signed, and the top byte is widened before its
// shift so that it cannot reach the sign bit of an int. The caller must have four bytes left from
// at.
uint32_t ReadLong(const std::string& bytes, size_t at) {
  return uint8_t(bytes[at]) | (uint8_t(bytes[at + 1]) << 8) | (uint8_t(bytes[at + 2]) << 16) |
         (uint32_t(uint8_t(bytes[at + 3])) << 24);
}

// An image that holds nothing gets no Data entry at all, not an entry with an empty block.
TEST(GraphicData, EmptyImagesWriteNothing) {
  TImageRecord record(nullptr);
  EXPECT_EQ(WriteToBytes(&record), RootRecord("TImageRecord", ""));
}

TEST(GraphicData, BitmapDataIsItsSizeThenTheBmpFile) {
  TImageRecord record(nullptr);
  record.Bitmap()->SetSize(3, 2);
  record.Bitmap()->Canvas()->SetPixels(1, 1, clRed);
  TBitmap picture(2, 2);
  picture.Canvas()->SetPixels(0, 0, clBlue);
  record.Picture()->SetGraphic(&picture);
  const std::string bytes = WriteToBytes(&record);

  const size_t bitmapEntry = bytes.find(Short("Bitmap.Data"));
  ASSERT_NE(bitmapEntry, std::string::npos);
  // The name takes a length byte and 11 characters, so its value starts 12 bytes on: the code at
  // block, the block length in the next four bytes, the bitmap's size field at block + 5 and the
  // BMP file at block + 9.
  const size_t block = bitmapEntry + 12;
  EXPECT_EQ(bytes[block], '\x0A');
  const uint32_t blockSize = ReadLong(bytes, block + 1);
  EXPECT_EQ(ReadLong(bytes, block + 5), blockSize - 4);  // the bitmap's own size field
  EXPECT_EQ(bytes.substr(block + 9, 2), "BM");

  const size_t pictureEntry = bytes.find(Short("Picture.Data"));
  ASSERT_NE(pictureEntry, std::string::npos);
  // Here the name takes 1 + 12 bytes. A picture puts the class name of its graphic first in the
  // block: 8 bytes from offset 5, then the bitmap's size field from 13 to 16, which puts the BMP
  // file at 17.
  const size_t pictureBlock = pictureEntry + 13;
  EXPECT_EQ(bytes[pictureBlock], '\x0A');
  EXPECT_EQ(bytes.substr(pictureBlock + 5, 8), Short("TBitmap"));
  EXPECT_EQ(bytes.substr(pictureBlock + 17, 2), "BM");

  TMemoryStream stream;
  LoadBytes(stream, bytes);
  TImageRecord copy(nullptr);
  stream.ReadComponent(&copy);
  EXPECT_EQ(copy.Bitmap()->Width(), 3);
  EXPECT_EQ(copy.Bitmap()->Canvas()->Pixels(1, 1), clRed);
  ASSERT_NE(copy.Picture()->Graphic(), nullptr);
  EXPECT_EQ(copy.Picture()->Graphic()->ClassName(), u"TBitmap");
  EXPECT_EQ(copy.Picture()->Bitmap()->Canvas()->Pixels(0, 0), clBlue);
}

TEST(GraphicData, BitmapSizeBeyondTheBlockIsAReadError) {
  // The block is 6 bytes long: a size field of FF FF 00 00, which is 65535, and only two bytes
  // after it.
  const std::string bytes = RootRecord("TImageRecord", Short("Bitmap.Data") + Hex("0A 06 00 00 00 FF FF 00 00 42 4D"));
  TMemoryStream stream;
  LoadBytes(stream, bytes);
  TImageRecord record(nullptr);
  try {
    stream.ReadComponent(&record);
    // Reached only when the read returns normally, which must not pass unnoticed.
    ADD_FAILURE();
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), u"Stream-Lesefehler");
  }
}

}  // namespace
