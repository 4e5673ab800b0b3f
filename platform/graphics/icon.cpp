/*
 * Holds a decoded icon file and presents one of its images as a graphic. Assigning another icon,
 * loading and clearing go through SetImages, which picks the image nearest 32 pixels wide and
 * calls Changed; size, drawing and the mask and colour bitmaps then work from that image.
 */
#include "platform/graphics/icon.h"

#include "platform/rtl/messages.h"

void TIcon::Assign(TPersistent* source) {
  if (auto* icon = dynamic_cast<TIcon*>(source)) return SetImages(icon->FIcon);
  if (!source) return SetImages({});
  TGraphic::Assign(source);
}

void TIcon::SetWidth(int32_t) { throw EInvalidGraphic(Messages::SChangeIconSize); }
void TIcon::SetHeight(int32_t) { throw EInvalidGraphic(Messages::SChangeIconSize); }

void TIcon::SetImages(const IconFile& icon) {
  FIcon = icon;
  FCurrent = FIcon.Images.empty() ? 0 : BestIconImage(FIcon, 32);
  Changed();
}

void TIcon::LoadFromStream(TStream& stream) { SetImages(ReadIcon(ReadStreamRest(stream))); }

void TIcon::SaveToStream(TStream& stream) {
  std::vector<uint8_t> bytes = WriteIcon(FIcon);
  stream.WriteBuffer(bytes.data(), int64_t(bytes.size()));
}

void TIcon::Draw(TCanvas& canvas, const TRect& rect) {
  if (Empty()) return;
  TBitmap bitmap;
  bitmap.SetImageData(Current(), pf32bit);
  bitmap.SetAlphaFormat(afDefined);
  bitmap.Draw(canvas, rect);
}

void TIcon::GetMask(TBitmap& mask) const {
  ImageData image = Current();
  for (uint32_t& p : image.Pixels) p = (p >> 24) == 0 ? 0xFFFFFFFFu : 0xFF000000u;
  image.Palette.clear();
  mask.SetImageData(image, pf1bit);
}

void TIcon::GetColor(TBitmap& color) const {
  ImageData image = Current();
  // Black under transparent pixels lets the XOR step leave the background there untouched.
  for (uint32_t& p : image.Pixels) p = (p >> 24) == 0 ? 0xFF000000u : p | 0xFF000000u;
  color.SetImageData(image, pf24bit);
}
