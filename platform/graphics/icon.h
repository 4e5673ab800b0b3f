#pragma once
// `TIcon`: an icon or cursor file; the image used is the one nearest 32 x 32.
// Drawing blends its alpha; the mask and colour bitmaps give the classic
// two-step drawing (mask with AND, colour with XOR).
#include "platform/graphics/bitmap.h"
#include "platform/graphics/ico_codec.h"

class TIcon : public TGraphic {
 public:
  void Assign(TPersistent* source) override;
  bool Empty() const override { return FIcon.Images.empty(); }
  int32_t Width() const override { return Empty() ? 0 : Current().Width; }
  int32_t Height() const override { return Empty() ? 0 : Current().Height; }
  // Icons keep their size: raises EInvalidGraphic.
  void SetWidth(int32_t value) override;
  void SetHeight(int32_t value) override;
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) override;
  void Draw(TCanvas& canvas, const TRect& rect) override;

  const IconFile& Images() const { return FIcon; }
  void SetImages(const IconFile& icon);
  bool IsCursor() const { return FIcon.Cursor; }
  TPoint HotSpot() const { return Empty() ? TPoint{} : FIcon.Images[FCurrent].HotSpot; }
  // White where the icon is transparent, black elsewhere (pf1bit).
  void GetMask(TBitmap& mask) const;
  // The colours, black where the icon is transparent.
  void GetColor(TBitmap& color) const;

 private:
  const ImageData& Current() const { return FIcon.Images[FCurrent].Image; }
  IconFile FIcon;
  size_t FCurrent = 0;
};
