// The anti-aliased drawing interface on a 400 x 300 bitmap: a rounded
// rectangle filled with a linear gradient, with and without a clip path, and a
// line of text in a layout rectangle.
#include <benchmark/benchmark.h>

#include "platform/graphics/device_context.h"
#include "platform/graphics/gdiplus/gdiplus.h"

namespace {

// Times anti-aliased path fills and text drawn through the flat GDI+ functions into a bitmap held
// by a memory device context. Each benchmark builds its own Scene before the loop, so the loop
// measures only the draw calls. The graphics object draws through the device context, which holds
// the bitmap, so the destructor releases them in that order and shuts GDI+ down last.
class Scene {
 public:
  Scene() {
    GdiplusStartupInput input;
    GdiplusStartup(&FToken, &input, nullptr);
    FBitmap = CreateBitmap(400, 300, 1, 32, nullptr);
    FDC = CreateCompatibleDC(nullptr);
    FPrevious = SelectObject(FDC, FBitmap);
    GdipCreateFromHDC(FDC, &Graphics);
    GdipSetSmoothingMode(Graphics, SmoothingModeAntiAlias);
    GdipCreatePath(FillModeAlternate, &RoundRect);
    // Each arc fills a quarter of a 40 x 40 box, giving corners of radius 20, and the path joins
    // neighbouring arcs with straight lines. The outline spans 10 to 390 across and 10 to 290
    // down, just the gradient's rectangle.
    GdipAddPathArc(RoundRect, 10, 10, 40, 40, 180, 90);
    GdipAddPathArc(RoundRect, 350, 10, 40, 40, 270, 90);
    GdipAddPathArc(RoundRect, 350, 250, 40, 40, 0, 90);
    GdipAddPathArc(RoundRect, 10, 250, 40, 40, 90, 90);
    GdipClosePathFigure(RoundRect);
    GpRectF rect{10, 10, 380, 280};
    GdipCreateLineBrushFromRect(&rect, 0xFF2050A0, 0xFFE0E8F0, LinearGradientModeVertical, WrapModeTile, &Gradient);
    GpFontFamily* family = nullptr;
    GdipCreateFontFamilyFromName(u"Tahoma", nullptr, &family);
    GdipCreateFont(family, 9, FontStyleRegular, UnitPoint, &Font);
    GdipDeleteFontFamily(family);
  }
  ~Scene() {
    GdipDeleteFont(Font);
    GdipDeleteBrush(Gradient);
    GdipDeletePath(RoundRect);
    GdipDeleteGraphics(Graphics);
    // A bitmap cannot be deleted while it is selected into a device context, so the previous one
    // goes back first.
    SelectObject(FDC, FPrevious);
    DeleteDC(FDC);
    DeleteObject(FBitmap);
    GdiplusShutdown(FToken);
  }
  GpGraphics* Graphics = nullptr;
  GpPath* RoundRect = nullptr;
  GpLineGradient* Gradient = nullptr;
  GpFont* Font = nullptr;

 private:
  ULONG_PTR FToken = 0;
  HBITMAP FBitmap;
  HDC FDC;
  HGDIOBJ FPrevious;
};

void BM_FillRoundedGradient(benchmark::State& state) {
  Scene scene;
  // Set once, the clip holds for the whole loop; argument 1 clips the fill to the same path it
  // fills.
  if (state.range(0)) GdipSetClipPath(scene.Graphics, scene.RoundRect, CombineModeReplace);
  for (auto _ : state) GdipFillPath(scene.Graphics, scene.Gradient, scene.RoundRect);
}
BENCHMARK(BM_FillRoundedGradient)->Arg(0)->Arg(1);

void BM_DrawStringInLayout(benchmark::State& state) {
  Scene scene;
  GpSolidFill* black = nullptr;
  GdipCreateSolidFill(0xFF000000, &black);
  GpRectF layout{10, 10, 200, 40};
  for (auto _ : state)
    GdipDrawString(scene.Graphics, u"River section 3, weir at km 12.4", -1, scene.Font, &layout, nullptr, black);
  GdipDeleteBrush(black);
}
BENCHMARK(BM_DrawStringInLayout);

}  // namespace
