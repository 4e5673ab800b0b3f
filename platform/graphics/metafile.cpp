#include "platform/graphics/metafile.h"

#include <algorithm>
#include <cstring>

#include "platform/graphics/gdi_blits.h"
#include "platform/rtl/messages.h"

namespace {

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr int32_t kDefaultWidth = 1024, kDefaultHeight = 768;  // a canvas for a metafile without size

int32_t PixelsToHundredthMm(int32_t pixels) { return int32_t(int64_t(pixels) * 2540 / 96); }

class Writer {
 public:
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

// An enhanced metafile of one StretchDIBits record holding the picture.
std::vector<uint8_t> PictureMetafile(TBitmap& picture) {
  int32_t w = picture.Width(), h = picture.Height();
  ImageData image = picture.ToImageData();
  uint32_t bitsSize = uint32_t(w) * uint32_t(h) * 4;
  uint32_t dibRecord = 80 + 40 + bitsSize;
  Writer out;
  out.U32(1), out.U32(88);
  out.Rect(0, 0, w - 1, h - 1);
  out.Rect(0, 0, PixelsToHundredthMm(w) - 1, PixelsToHundredthMm(h) - 1);
  out.U32(kEmfSignature), out.U32(0x10000), out.U32(88 + dibRecord + 20), out.U32(3);
  out.U32(1);  // handles (16 bits) and reserved
  out.U32(0), out.U32(0), out.U32(0);
  out.U32(1920), out.U32(1080), out.U32(508), out.U32(286);
  out.U32(81), out.U32(dibRecord);
  out.Rect(0, 0, w - 1, h - 1);
  for (uint32_t v : {0u, 0u, 0u, 0u, uint32_t(w), uint32_t(h), 80u, 40u, 120u, bitsSize, 0u, uint32_t(SRCCOPY),
                     uint32_t(w), uint32_t(h)})
    out.U32(v);
  out.U32(40), out.U32(uint32_t(w)), out.U32(uint32_t(h)), out.U32(1 | 32 << 16), out.U32(0), out.U32(bitsSize);
  out.U32(0), out.U32(0), out.U32(0), out.U32(0);
  for (int32_t y = h - 1; y >= 0; --y)
    for (int32_t x = 0; x < w; ++x) out.U32(image.At(x, y) & 0xFFFFFF);
  out.U32(14), out.U32(20), out.U32(0), out.U32(16), out.U32(20);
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

void TMetafile::SetWidth(int32_t value) {
  FWidth = std::max(value, 0), FMMWidth = PixelsToHundredthMm(FWidth);
  Changed();
}

void TMetafile::SetHeight(int32_t value) {
  FHeight = std::max(value, 0), FMMHeight = PixelsToHundredthMm(FHeight);
  Changed();
}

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
    uint32_t key = 0;
    if (data.size() >= 22) std::memcpy(&key, data.data(), 4);
    if (key != kPlaceableKey) throw EInvalidGraphic(Messages::SInvalidImage);
    auto word = [&](size_t at) { return int16_t(data[at] | data[at + 1] << 8); };
    int32_t inch = uint16_t(word(14));
    if (inch == 0) throw EInvalidGraphic(Messages::SInvalidImage);
    int32_t units = std::abs(word(10) - word(6)), unitsDown = std::abs(word(12) - word(8));
    FEnhanced = false;
    FWidth = units * 96 / inch, FHeight = unitsDown * 96 / inch;
    FMMWidth = units * 2540 / inch, FMMHeight = unitsDown * 2540 / inch;
  }
  FData = std::move(data);
  Changed();
}

void TMetafile::LoadFromStream(TStream& stream) { SetData(ReadStreamRest(stream)); }

void TMetafile::SaveToStream(TStream& stream) {
  if (!FData.empty()) stream.WriteBuffer(FData.data(), int64_t(FData.size()));
}

void TMetafile::Draw(TCanvas& canvas, const TRect& rect) {
  if (FEnhanced && !FData.empty()) PlayEnhMetaFile(canvas.Handle(), FData, rect);
}

TMetafileCanvas::TMetafileCanvas(TMetafile* metafile, HDC /*referenceDevice*/) : FMetafile(metafile) {
  int32_t w = metafile && metafile->Width() > 0 ? metafile->Width() : kDefaultWidth;
  int32_t h = metafile && metafile->Height() > 0 ? metafile->Height() : kDefaultHeight;
  FPicture.SetSize(w, h);
  if (metafile && !metafile->Empty()) metafile->Draw(*FPicture.Canvas(), {0, 0, w, h});
}

TMetafileCanvas::~TMetafileCanvas() {
  SetHandle(nullptr);
  if (FMetafile) FMetafile->SetData(PictureMetafile(FPicture));
}

void TMetafileCanvas::CreateHandle() { SetHandle(FPicture.Canvas()->Handle()); }
