// The GDI chart canvas's window and image: the off-screen bitmap kept between
// repaints, copied to the control when a repaint is finished.
#include "chart/canvas/canvas_utils.h"
#include "chart/canvas/view3d_options.h"
#include "chart/canvas/zad_canvas3d.h"
#include "chart/settings/zad_gradient.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/gdi_regions.h"

TZadCanvas3D::TZadCanvas3D() {
  FontZoom = 100;
  IZoomText = true;
}

TZadCanvas3D::~TZadCanvas3D() { FreeBitmap(); }

TRect TZadCanvas3D::InitWindow(TCanvas* DestCanvas, TView3DOptions* A3DOptions, TColor, bool Is3D,
                               const TRect& UserRect) {
  FBounds = UserRect;
  F3DOptions = A3DOptions;
  if (A3DOptions) {
    FontZoom = A3DOptions->FontZoom();
    IZoomText = A3DOptions->ZoomText() != ztNo;
  }
  PrepareProjection(A3DOptions, Is3D);
  // A repaint starts outside any front plane, also after one that failed
  // between a begin and its end; the narrowings such a repaint left on the
  // clip history go too.
  IDisabledRotation = 0;
  if (IRepainting) DropClipRegions(IClipHistoryDepth);
  IClipHistoryDepth = ClipRegionCount();
  IRepainting = true;
  if (!FBufferedDisplay) {
    SetReferenceCanvas(DestCanvas);
    return UserRect;
  }
  const int32_t w = UserRect.Right - UserRect.Left;
  const int32_t h = UserRect.Bottom - UserRect.Top;
  if (!FBitmap) FBitmap = new TBitmap;
  ResizeBitmap(FBitmap, w, h);
  TCanvas* canvas = FBitmap->Canvas();
  canvas->OnChange = nullptr;
  canvas->OnChanging = nullptr;
  SetReferenceCanvas(canvas);
  // Each repaint draws on the whole bitmap, whatever clip a failed one left.
  SelectClipRgn(Handle(), nullptr);
  // The bitmap's device context is kept between repaints; each repaint starts
  // from the background of a new one, not from what the one before left.
  SetBackColor(clWhite);
  SetBackMode(cbmOpaque);
  return {0, 0, w, h};
}

void TZadCanvas3D::ShowImage(TCanvas* DestCanvas, TCanvas* DefaultCanvas, const TRect& UserRect) {
  IRepainting = false;
  if (FBufferedDisplay && FBitmap) {
    CopyBitmapTo(UserRect.Left, UserRect.Top, DestCanvas);
    FDirty = false;
  }
  SetReferenceCanvas(DefaultCanvas);
}

bool TZadCanvas3D::ReDrawBitmap() {
  if (FDirty || !FBitmap) return false;
  CopyBitmapTo(0, 0, FCanvas);
  return true;
}

bool TZadCanvas3D::RenderToBitmap(TBitmap*& ABitmap, const TRect& R) {
  if (!FBufferedDisplay || !FBitmap) return false;
  if (R != TRect{0, 0, FBitmap->Width(), FBitmap->Height()}) return false;
  ABitmap->Assign(FBitmap);
  return true;
}

void TZadCanvas3D::SetUseBuffer(bool Value) {
  if (Value == FBufferedDisplay) return;
  FBufferedDisplay = Value;
  if (!Value && FBitmap && !IKeepBitmap) {
    FreeBitmap();
    FDirty = true;
  } else if (Value && FBitmap) {
    SetReferenceCanvas(FBitmap->Canvas());
  }
}

void TZadCanvas3D::SetMonochrome(bool Value) {
  if (Value == FMonochrome) return;
  FMonochrome = Value;
  FDirty = true;
  if (F3DOptions) F3DOptions->Repaint();
}

void TZadCanvas3D::SetBitmap(TBitmap* Value) { FBitmap = Value; }

TBitmap* TZadCanvas3D::DrawingBitmap() const { return FBitmap && FCanvas == FBitmap->Canvas() ? FBitmap : nullptr; }

void TZadCanvas3D::FreeBitmap() {
  TBitmap* bitmap = FBitmap;
  FBitmap = nullptr;
  if (bitmap && FCanvas == bitmap->Canvas()) SetReferenceCanvas(nullptr);
  delete bitmap;
}

bool TZadCanvas3D::CopyBitmapTo(int32_t X, int32_t Y, TCanvas* Canvas) {
  return BitBlt(Canvas->Handle(), X, Y, FBitmap->Width(), FBitmap->Height(), FBitmap->Canvas()->Handle(), 0, 0,
                SRCCOPY) != FALSE;
}
