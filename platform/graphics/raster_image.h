#pragma once
// The common part of compressed image graphics (PNG, JPEG, GIF): the decoded
// picture is a TBitmap that drawing and conversion use. The bytes read are
// kept and written back unchanged until the picture changes.
#include "platform/graphics/bitmap.h"

class TRasterImage : public TGraphic {
 public:
  TRasterImage();
  ~TRasterImage() override;
  // Takes the pixels of any graphic (drawn into a bitmap) or of a raster image.
  void Assign(TPersistent* source) override;

  bool Empty() const override { return FBitmap->Empty(); }
  int32_t Width() const override { return FBitmap->Width(); }
  int32_t Height() const override { return FBitmap->Height(); }
  void SetWidth(int32_t value) override { FBitmap->SetWidth(value); }
  void SetHeight(int32_t value) override { FBitmap->SetHeight(value); }
  void Draw(TCanvas& canvas, const TRect& rect) override;
  // The decoded picture.
  TBitmap* Bitmap() const { return FBitmap.get(); }

 protected:
  // Replaces the picture; pixels with alpha below 255 make it blend when drawn.
  void SetPicture(const ImageData& image);
  void AssignTo(TPersistent* dest) override;
  void Changed() override;
  // The file bytes while they match the picture; empty once it changed.
  const std::vector<uint8_t>& KeptBytes() const { return FBytes; }
  void KeepBytes(std::vector<uint8_t> bytes) { FBytes = std::move(bytes); }
  // Writes the kept bytes, or encode()'s when there are none.
  void SaveBytes(TStream& stream, const std::function<std::vector<uint8_t>()>& encode);

 private:
  std::unique_ptr<TBitmap> FBitmap;
  std::vector<uint8_t> FBytes;
};
