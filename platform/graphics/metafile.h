#pragma once
// `TMetafile`: an enhanced (or placeable Windows) metafile kept as its bytes,
// drawn by playing its records. `TMetafileCanvas` draws into a picture of the
// metafile's size; freeing the canvas stores that picture in the metafile as
// one picture record, in an enhanced or a Windows metafile as `Enhanced` says.
#include "platform/graphics/bitmap.h"
#include "platform/graphics/emf_player.h"

class TMetafile : public TGraphic {
 public:
  void Assign(TPersistent* source) override;
  bool Empty() const override { return FData.empty(); }
  int32_t Width() const override { return FWidth; }
  int32_t Height() const override { return FHeight; }
  void SetWidth(int32_t value) override;
  void SetHeight(int32_t value) override;
  // Size in 0.01 mm.
  int32_t MMWidth() const { return FMMWidth; }
  int32_t MMHeight() const { return FMMHeight; }
  bool Enhanced() const { return FEnhanced; }
  void SetEnhanced(bool value) { FEnhanced = value; }

  // Raises EInvalidGraphic for bytes that are no metafile; keeps what it held then.
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) override;
  void Draw(TCanvas& canvas, const TRect& rect) override;
  const std::vector<uint8_t>& Data() const { return FData; }
  void Clear();

 private:
  friend class TMetafileCanvas;
  void SetData(std::vector<uint8_t> data);
  std::vector<uint8_t> FData;
  int32_t FWidth = 0, FHeight = 0, FMMWidth = 0, FMMHeight = 0;
  bool FEnhanced = true;
};

class TMetafileCanvas : public TCanvas {
 public:
  // referenceDevice is accepted for the class library's signature; drawing is
  // always at 96 dots per inch.
  TMetafileCanvas(TMetafile* metafile, HDC referenceDevice);
  ~TMetafileCanvas() override;

 protected:
  void CreateHandle() override;

 private:
  TMetafile* FMetafile;
  TBitmap FPicture;
};
