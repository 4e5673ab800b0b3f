#pragma once
// `TBackGround`: a picture (tiled or at a fixed offset) or a gradient drawn
// behind the grid's cells.
#include <algorithm>
#include <cstdint>
#include <memory>

#include "grid/options/options_owner.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/colors.h"
#include "platform/rtl/persistent.h"

enum TBackGroundDisplay : uint8_t { bdTile, bdFixed, bdGradientHorz, bdGradientVert };
enum TBackGroundCells : uint8_t { bcNormal, bcFixed, bcAll };

class TBackGround : public TPersistent {
 public:
  // Owner (may be nil) is repainted by every setter.
  explicit TBackGround(IGridOptionsOwner* Owner);
  ~TBackGround() override;

  // From another TBackGround: every property, the bitmap as a copy, then one
  // repaint. Other sources raise the cannot-assign error. The grid's
  // BackGround setter copies with Assign: without a copy of its own every
  // such assignment would fail.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  // Every setter stores and repaints, changed or not. The picture's offset
  // is held within -kMaxOffset..kMaxOffset, beyond any client area: an
  // offset a damaged form gives must not overflow the painting's arithmetic.
  static constexpr int32_t kMaxOffset = 32767;
  int32_t Top() const { return FTop; }
  void SetTop(int32_t value) { StoreAndRepaint(FTop, HeldOffset(value)); }
  int32_t Left() const { return FLeft; }
  void SetLeft(int32_t value) { StoreAndRepaint(FLeft, HeldOffset(value)); }
  TBackGroundDisplay Display() const { return FDisplay; }
  void SetDisplay(TBackGroundDisplay value) { StoreAndRepaint(FDisplay, value); }
  TBackGroundCells Cells() const { return FCells; }
  void SetCells(TBackGroundCells value) { StoreAndRepaint(FCells, value); }
  TColor ColorTo() const { return FColorTo; }
  void SetColorTo(TColor value) { StoreAndRepaint(FColorTo, value); }
  TColor Color() const { return FColor; }
  void SetColor(TColor value) { StoreAndRepaint(FColor, value); }
  TBitmap* Bitmap() const { return FBitmap.get(); }
  void SetBitmap(TBitmap* value);

 private:
  static int32_t HeldOffset(int32_t value) { return std::clamp(value, -kMaxOffset, kMaxOffset); }
  template <typename T>
  void StoreAndRepaint(T& field, T value) {
    field = value;
    Repaint();
  }
  void Repaint();

  IGridOptionsOwner* FOwner;
  int32_t FTop = 0;
  int32_t FLeft = 0;
  TBackGroundDisplay FDisplay = bdTile;
  TBackGroundCells FCells = bcNormal;
  TColor FColorTo = clBtnFace;
  TColor FColor = clWindow;
  std::unique_ptr<TBitmap> FBitmap;
};
