/*
 * Stores a metafile as raw bytes plus the sizes derived from its header, and plays the bytes when
 * drawn. New content comes through SetData, whether from a stream or from a TMetafileCanvas being
 * destroyed. The canvas draws into a bitmap, starting from the metafile's present picture, and its
 * destructor turns that bitmap into a metafile with a single picture record. The two picture
 * writers and SetData must agree on the size conventions, so that a stored picture reads back with
 * its pixel size.
 */
#include "platform/graphics/metafile.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "platform/graphics/gdi_blits.h"
#include "platform/graphics/wmf_player.h"
#include "platform/rtl/messages.h"

namespace {

constexpr int32_t kDefaultWidth = 1024, kDefaultHeight = 768;  // a canvas for a metafile without size

// 96 pixels give 2540. The product is taken in 64 bits because it passes the 32-bit range above
// 845,466 pixels.
int32_t PixelsToHundredthMm(int32_t pixels) { return int32_t(int64_t(pixels) * 2540 / 96); }

// Appends values in little-endian order, the byte order of both metafile formats, whatever the
// host's.
class Writer {
 public:
  void U16(uint16_t v) { FBytes.push_back(uint8_t(v)), FBytes.push_back(uint8_t(v >> 8)); }
  void U32(uint32_t v) {
    for (int k = 0; k < 4; ++k) FBytes.push_back(uint8_t(v >> (8 * k)));
  }
  void Rect(int32_t l, int32_t t, int32_t r, int32_t b) {
    for (int32_t v : {l, t, r, b}) U32(uint32_t(v));
  }
  std::vector<uint8_t>& Bytes() { return FBytes; }

 private:
  std::vector<uint8_t> FBytes;
};

// Rows of 32-bit pixels need no padding, so 100 x 50 pixels take 20,000 bytes.
uint32_t DibBitsSize(const TBitmap& picture) { return uint32_t(picture.Width()) * uint32_t(picture.Height()) * 4; }

// The picture as a DIB: its 40-byte header, then 32-bit rows bottom-up.
void WriteDib(Writer& out, TBitmap& picture) {
  int32_t w = picture.Width(), h = picture.Height();
  ImageData image = picture.ToImageData();
  // The fourth value packs two 16-bit fields, 1 plane and 32 bits per pixel. The positive height
  // is what declares the rows bottom-up, matching the loop below.
  out.U32(40), out.U32(uint32_t(w)), out.U32(uint32_t(h)), out.U32(1 | 32 << 16), out.U32(0),
      out.U32(DibBitsSize(picture));
  out.U32(0), out.U32(0), out.U32(0), out.U32(0);
  for (int32_t y = h - 1; y >= 0; --y)
    for (int32_t x = 0; x < w; ++x) out.U32(image.At(x, y) & 0xFFFFFF);
}

// An enhanced metafile of one StretchDIBits record holding the picture.
std::vector<uint8_t> PictureEnhMetafile(TBitmap& picture) {
  int32_t w = picture.Width(), h = picture.Height();
  uint32_t bitsSize = DibBitsSize(picture);
  // 80 bytes of record fields, the 40-byte DIB header, then the pixels. For 2 x 1 pixels that is
  // 128, and the file is 88 + 128 + 20 = 236 bytes.
  uint32_t dibRecord = 80 + 40 + bitsSize;
  Writer out;
  out.U32(1), out.U32(88);
  // Both rectangles are inclusive, hence the - 1 that SetData adds back. A width of 100 pixels is
  // written as 0..99, and in hundredths of a millimetre as 0..2644.
  out.Rect(0, 0, w - 1, h - 1);
  out.Rect(0, 0, PixelsToHundredthMm(w) - 1, PixelsToHundredthMm(h) - 1);
  out.U32(kEmfSignature), out.U32(0x10000), out.U32(88 + dibRecord + 20), out.U32(3);
  out.U32(1);  // handles (16 bits) and reserved
  out.U32(0), out.U32(0), out.U32(0);
  // The reference device: 1920 pixels across 508 mm is 96 pixels to the inch, matching
  // PixelsToHundredthMm.
  out.U32(1920), out.U32(1080), out.U32(508), out.U32(286);
  out.U32(81), out.U32(dibRecord);
  out.Rect(0, 0, w - 1, h - 1);
  // 80, 40 and 120 locate the DIB inside the record: header offset, header size and pixel offset.
  // They must change together with the fields written before WriteDib.
  for (uint32_t v : {0u, 0u, 0u, 0u, uint32_t(w), uint32_t(h), 80u, 40u, 120u, bitsSize, 0u, uint32_t(SRCCOPY),
                     uint32_t(w), uint32_t(h)})
    out.U32(v);
  WriteDib(out, picture);
  // The closing record is 20 bytes and repeats its size as the last field.
  out.U32(14), out.U32(20), out.U32(0), out.U32(16), out.U32(20);
  return std::move(out.Bytes());
}

// A placeable Windows metafile of one StretchDIB record holding the picture,
// one metafile unit to a pixel.
std::vector<uint8_t> PicturePlaceableMetafile(TBitmap& picture) {
  // The format stores sizes in 16 bits; TMetafileCanvas caps its picture accordingly for a
  // metafile that is not enhanced.
  assert(picture.Width() <= INT16_MAX && picture.Height() <= INT16_MAX);
  auto w = uint16_t(picture.Width()), h = uint16_t(picture.Height());
  // Windows metafiles count in 16-bit words. The 28 bytes are the record's size, function, raster
  // operation, usage and eight coordinates.
  uint32_t dibRecordWords = (28 + 40 + DibBitsSize(picture)) / 2;
  Writer out;
  out.U32(kPlaceableKey), out.U16(0);
  // With 96 units to the inch, SetData computes w * 96 / 96 and gets the pixel width back.
  out.U16(0), out.U16(0), out.U16(w), out.U16(h), out.U16(96), out.U32(0);
  uint16_t checksum = 0;
  // The checksum is the XOR of the ten words before it, so it is computed once those 20 bytes are
  // written.
  for (size_t k = 0; k < 20; k += 2) checksum ^= uint16_t(out.Bytes()[k] | out.Bytes()[k + 1] << 8);
  out.U16(checksum);
  out.U16(1), out.U16(9), out.U16(0x300), out.U32(9 + dibRecordWords + 3), out.U16(0), out.U32(dibRecordWords),
      out.U16(0);
  out.U32(dibRecordWords), out.U16(0x0F43), out.U32(uint32_t(SRCCOPY)), out.U16(0);
  // Parameters are stored in reverse of the call's order: source height, width, y and x, then the
  // same for the destination.
  for (uint16_t v : {h, w, uint16_t(0), uint16_t(0), h, w, uint16_t(0), uint16_t(0)}) out.U16(v);
  WriteDib(out, picture);
  out.U32(3), out.U16(0);
  return std::move(out.Bytes());
}

}  // namespace

void TMetafile::Assign(TPersistent* source) {
  if (auto* metafile = dynamic_cast<TMetafile*>(source)) {
    FData = metafile->FData, FWidth = metafile->FWidth, FHeight = metafile->FHeight;
    FMMWidth = metafile->FMMWidth, FMMHeight = metafile->FMMHeight, FEnhanced = metafile->FEnhanced;
    return Changed();
  }
  if (!source) return Clear();
  TGraphic::Assign(source);
}

void TMetafile::Clear() {
  FData.clear();
  FWidth = FHeight = FMMWidth = FMMHeight = 0;
  Changed();
}

// Changes the stated size alone; the stored records stay as they are. Negative values become 0,
// for which TMetafileCanvas uses its default width.
void TMetafile::SetWidth(int32_t value) {
  FWidth = std::max(value, 0), FMMWidth = PixelsToHundredthMm(FWidth);
  Changed();
}

void TMetafile::SetHeight(int32_t value) {
  FHeight = std::max(value, 0), FMMHeight = PixelsToHundredthMm(FHeight);
  Changed();
}

// Tries the enhanced format first, then the Windows one. Members are assigned after a header has
// been read, so the throw leaves the former metafile intact.
void TMetafile::SetData(std::vector<uint8_t> data) {
  EmfHeader header;
  if (ReadEmfHeader(data, header)) {
    FEnhanced = true;
    // Inclusive rectangles; damaged ones give sizes between 0 and the largest int.
    auto span = [](int32_t from, int32_t to) {
      return int32_t(std::clamp<int64_t>(int64_t(to) - from + 1, 0, INT32_MAX));
    };
    FWidth = span(header.Bounds.Left, header.Bounds.Right), FHeight = span(header.Bounds.Top, header.Bounds.Bottom);
    FMMWidth = span(header.Frame.Left, header.Frame.Right), FMMHeight = span(header.Frame.Top, header.Frame.Bottom);
  } else {
    WindowsMetafile windows;
    if (!ReadWindowsMetafile(data, windows)) throw EInvalidGraphic(Messages::SInvalidImage);
    const PlaceableHeader& placeable = windows.Picture;
    int32_t units = std::abs(placeable.Bounds.Right - placeable.Bounds.Left);
    int32_t unitsDown = std::abs(placeable.Bounds.Bottom - placeable.Bounds.Top);
    FEnhanced = false;
    // Bounds are in units of 1/Inch: 2880 units at 1440 to the inch give 192 pixels and 5080
    // hundredths of a millimetre.
    FWidth = units * 96 / placeable.Inch, FHeight = unitsDown * 96 / placeable.Inch;
    FMMWidth = units * 2540 / placeable.Inch, FMMHeight = unitsDown * 2540 / placeable.Inch;
  }
  FData = std::move(data);
  Changed();
}

void TMetafile::LoadFromStream(TStream& stream) { SetData(ReadStreamRest(stream)); }

void TMetafile::SaveToStream(TStream& stream) {
  if (!FData.empty()) stream.WriteBuffer(FData.data(), int64_t(FData.size()));
}

void TMetafile::Draw(TCanvas& canvas, const TRect& rect) {
  if (FData.empty()) return;
  if (FEnhanced)
    PlayEnhMetaFile(canvas.Handle(), FData, rect);
  else
    PlayWindowsMetaFile(canvas.Handle(), FData, rect);
}

// Without a metafile the canvas has the default size and its drawing is dropped at the end.
// Otherwise the metafile must outlive the canvas, whose destructor writes to it.
TMetafileCanvas::TMetafileCanvas(TMetafile* metafile, HDC /*referenceDevice*/) : FMetafile(metafile) {
  int32_t w = metafile && metafile->Width() > 0 ? metafile->Width() : kDefaultWidth;
  int32_t h = metafile && metafile->Height() > 0 ? metafile->Height() : kDefaultHeight;
  // A Windows metafile's coordinates are 16-bit.
  if (metafile && !metafile->Enhanced()) w = std::min<int32_t>(w, INT16_MAX), h = std::min<int32_t>(h, INT16_MAX);
  FPicture.SetSize(w, h);
  // The old content is played first, so new drawing adds to it rather than replacing it.
  if (metafile && !metafile->Empty()) metafile->Draw(*FPicture.Canvas(), {0, 0, w, h});
}

TMetafileCanvas::~TMetafileCanvas() {
  // The handle is borrowed from FPicture, which is destroyed before the TCanvas base, so it is let
  // go while the picture still exists.
  SetHandle(nullptr);
  if (FMetafile)
    FMetafile->SetData(FMetafile->Enhanced() ? PictureEnhMetafile(FPicture) : PicturePlaceableMetafile(FPicture));
}

void TMetafileCanvas::CreateHandle() { SetHandle(FPicture.Canvas()->Handle()); }
