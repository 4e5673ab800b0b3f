#pragma once
// The class library's pen and brush: settings that keep a GDI handle, made on
// demand, and tell their canvas when they change.
#include <functional>
#include <span>

#include "platform/graphics/colors.h"
#include "platform/graphics/gdi_objects.h"
#include "platform/rtl/persistent.h"

class TBitmap;

using TNotifyEvent = std::function<void(TObject*)>;

class TGraphicsObject : public TPersistent {
 public:
  TNotifyEvent OnChange;

 protected:
  void Changed() {
    if (OnChange) OnChange(this);
  }
};

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame, psUserStyle, psAlternate };
enum TPenMode {
  pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot, pmMergeNotPen,
  pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};
// The binary raster operation of a pen mode.
int32_t PenModeToRop2(TPenMode mode);

class TPen : public TGraphicsObject {
 public:
  TPen() = default;
  ~TPen() override;
  void Assign(TPersistent* source) override;
  // Color (default clBlack), Mode (pmCopy), Style (psSolid) and Width (1).
  const TPropertyTable& PublishedProperties() const override;

  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  int32_t Width() const { return FWidth; }
  void SetWidth(int32_t value);
  TPenStyle Style() const { return FStyle; }
  void SetStyle(TPenStyle value);
  // The mode is not part of the pen handle; the canvas applies it as ROP2.
  TPenMode Mode() const { return FMode; }
  void SetMode(TPenMode value);
  // Made from the settings when first asked for.
  HPEN Handle();
  // Takes over a pen handle; Color, Width and Style follow it.
  void SetHandle(HPEN value);

 private:
  void Rebuild();
  TColor FColor = clBlack;
  int32_t FWidth = 1;
  TPenStyle FStyle = psSolid;
  TPenMode FMode = pmCopy;
  HPEN FHandle = nullptr;
};

enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
// The streamed names of the brush styles, by ordinal ("bsSolid" ...).
std::span<const char16_t* const> BrushStyleNames();

class TBrush : public TGraphicsObject {
 public:
  TBrush() = default;
  ~TBrush() override;
  void Assign(TPersistent* source) override;
  // Color (default clWhite) and Style (bsSolid).
  const TPropertyTable& PublishedProperties() const override;

  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  TBrushStyle Style() const { return FStyle; }
  void SetStyle(TBrushStyle value);
  // The pattern bitmap (not owned; nil for none): while set, the brush paints
  // the pattern, a monochrome one in the text and background colours.
  TBitmap* Bitmap() const { return FBitmap; }
  void SetBitmap(TBitmap* value);
  HBRUSH Handle();
  // Takes over a brush handle; Color and Style follow it.
  void SetHandle(HBRUSH value);

 private:
  void Rebuild();
  TColor FColor = clWhite;
  TBrushStyle FStyle = bsSolid;
  TBitmap* FBitmap = nullptr;
  HBRUSH FHandle = nullptr;
};
