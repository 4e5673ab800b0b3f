/*
 * Forwards drawing, assignment and pixel replacement to an owned bitmap and keeps encoded bytes
 * beside it. Each change notice from the bitmap clears those bytes, so the next save encodes
 * again; bytes to be kept must therefore be stored after the picture is set.
 */
#include "platform/graphics/raster_image.h"

TRasterImage::TRasterImage() : FBitmap(std::make_unique<TBitmap>()) {
  FBitmap->OnChange = [this](TObject*) { Changed(); };
}

TRasterImage::~TRasterImage() = default;

void TRasterImage::Assign(TPersistent* source) {
  if (auto* image = dynamic_cast<TRasterImage*>(source)) return FBitmap->Assign(image->FBitmap.get());
  if (dynamic_cast<TGraphic*>(source) || !source) return FBitmap->Assign(source);
  TGraphic::Assign(source);
}

void TRasterImage::AssignTo(TPersistent* dest) {
  if (auto* bitmap = dynamic_cast<TBitmap*>(dest)) return bitmap->Assign(FBitmap.get());
  TGraphic::AssignTo(dest);
}

void TRasterImage::Draw(TCanvas& canvas, const TRect& rect) { FBitmap->Draw(canvas, rect); }

void TRasterImage::SetPicture(const ImageData& image) {
  bool alpha = false;
  // A single pixel with alpha below 255 selects the blended 32-bit format; a fully opaque image is
  // stored as 24-bit.
  for (uint32_t p : image.Pixels) alpha |= (p >> 24) != 255;
  FBitmap->SetAlphaFormat(alpha ? afDefined : afIgnored);
  FBitmap->SetImageData(image, alpha ? pf32bit : pf24bit);
}

void TRasterImage::Changed() {
  FBytes.clear();
  TGraphic::Changed();
}

void TRasterImage::SaveBytes(TStream& stream, const std::function<std::vector<uint8_t>()>& encode) {
  if (FBytes.empty()) FBytes = encode();
  stream.WriteBuffer(FBytes.data(), int64_t(FBytes.size()));
}
