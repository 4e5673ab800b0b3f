#pragma once
// `TCustomImageList`: images of one size, each with its transparency (a mask,
// a mask colour or alpha), drawn by index in the styles of the class library.
#include "platform/graphics/bitmap.h"
#include "platform/graphics/icon.h"
#include "platform/rtl/component.h"

enum TDrawingStyle { dsFocus, dsSelected, dsNormal, dsTransparent };
enum TImageType { itImage, itMask };

class TCustomImageList : public TComponent {
 public:
  explicit TCustomImageList(TComponent* AOwner = nullptr);
  TCustomImageList(int32_t width, int32_t height);

  int32_t Width() const { return FWidth; }
  int32_t Height() const { return FHeight; }
  // Changing the size clears the list.
  void SetWidth(int32_t value);
  void SetHeight(int32_t value);
  int32_t Count() const { return int32_t(FImages.size()); }

  // A bitmap wider than Width adds one image per Width columns. mask: white
  // (set) pixels are transparent. Answers the index of the first image added, -1 on failure.
  int32_t Add(TBitmap* image, TBitmap* mask);
  // Pixels of maskColor are transparent (clDefault: the bottom-left pixel's colour).
  int32_t AddMasked(TBitmap* image, TColor maskColor);
  int32_t AddIcon(TIcon* icon);
  void Replace(int32_t index, TBitmap* image, TBitmap* mask);
  void Delete(int32_t index);
  void Clear();
  void Move(int32_t from, int32_t to);
  // The image over the background colour (or clBtnFace) as a bitmap of Width x Height.
  void GetBitmap(int32_t index, TBitmap* image);

  // Enabled false draws the classic greyed look (highlight shape offset by one
  // pixel under the shadow shape). Indexes out of range draw nothing.
  void Draw(TCanvas* canvas, int32_t x, int32_t y, int32_t index, bool enabled = true);
  void Draw(TCanvas* canvas, int32_t x, int32_t y, int32_t index, TDrawingStyle style, TImageType type,
            bool enabled = true);

  TColor BkColor() const { return FBkColor; }
  void SetBkColor(TColor value) { FBkColor = value; }
  TColor BlendColor() const { return FBlendColor; }
  void SetBlendColor(TColor value) { FBlendColor = value; }
  TDrawingStyle DrawingStyle() const { return FDrawingStyle; }
  void SetDrawingStyle(TDrawingStyle value) { FDrawingStyle = value; }
  TImageType ImageType() const { return FImageType; }
  void SetImageType(TImageType value) { FImageType = value; }
  // The stored pixels of an image (straight alpha).
  const ImageData& Image(int32_t index) const { return FImages.at(size_t(index)); }

  TNotifyEvent OnChange;

 private:
  bool Valid(int32_t index) const { return index >= 0 && index < Count(); }
  // Cuts the picture into Width x Height cells; transparent(x, y) picks transparent pixels.
  std::vector<ImageData> Cells(const ImageData& picture, const std::function<bool(int32_t, int32_t)>& transparent);
  int32_t Append(std::vector<ImageData> cells);
  void Changed();

  int32_t FWidth = 16, FHeight = 16;
  std::vector<ImageData> FImages;
  TColor FBkColor = clNone;
  TColor FBlendColor = clNone;
  TDrawingStyle FDrawingStyle = dsNormal;
  TImageType FImageType = itImage;
};

using TImageList = TCustomImageList;
