// The screen-pixel view of a page box: an anisotropic mapping whose unit is
// one screen pixel at the print scale, from the page's own mapping.
#include "grid/printing/screen_pixels_on_page.h"

#include <cmath>
#include <cstdlib>

#include "platform/graphics/device_context.h"
#include "platform/graphics/font.h"

namespace {

// Window extent of the view: fine enough that the device length of a screen
// pixel is kept to a ten-thousandth.
constexpr int32_t kViewUnits = 10000;

int32_t RoundToInt(double value) { return static_cast<int32_t>(std::lround(value)); }

}  // namespace

TScreenPixelsOnPage::TScreenPixelsOnPage(TCanvas* Canvas, TPoint Origin, double Scale)
    : FCanvas(Canvas), FOrigin(Origin), FScale(Scale) {
  HDC dc = Canvas->Handle();
  FMapMode = GetMapMode(dc);
  GetWindowOrgEx(dc, &FWindowOrg);
  GetViewportOrgEx(dc, &FViewportOrg);
  GetWindowExtEx(dc, &FWindowExt);
  GetViewportExtEx(dc, &FViewportExt);
  FFontHeight = Canvas->Font()->Height();

  // Device units per screen pixel, along each axis.
  const double dx = Scale * std::abs(double(FViewportExt.cx) / FWindowExt.cx);
  const double dy = Scale * std::abs(double(FViewportExt.cy) / FWindowExt.cy);
  TPoint origin = Origin;
  LPtoDP(dc, &origin, 1);
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowOrgEx(dc, 0, 0, nullptr);
  SetWindowExtEx(dc, kViewUnits, kViewUnits, nullptr);
  SetViewportExtEx(dc, RoundToInt(kViewUnits * dx), RoundToInt(kViewUnits * dy), nullptr);
  SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
  Canvas->Font()->SetHeight(RoundToInt(FFontHeight / Scale));
}

TScreenPixelsOnPage::~TScreenPixelsOnPage() {
  HDC dc = FCanvas->Handle();
  SetMapMode(dc, FMapMode);
  SetWindowExtEx(dc, FWindowExt.cx, FWindowExt.cy, nullptr);
  SetViewportExtEx(dc, FViewportExt.cx, FViewportExt.cy, nullptr);
  SetWindowOrgEx(dc, FWindowOrg.x, FWindowOrg.y, nullptr);
  SetViewportOrgEx(dc, FViewportOrg.x, FViewportOrg.y, nullptr);
  FCanvas->Font()->SetHeight(FFontHeight);
}

TRect TScreenPixelsOnPage::FromPage(const TRect& R) const {
  const auto x = [&](int32_t v) { return RoundToInt((v - FOrigin.x) / FScale); };
  const auto y = [&](int32_t v) { return RoundToInt((FOrigin.y - v) / FScale); };
  return {x(R.Left), y(R.Top), x(R.Right), y(R.Bottom)};
}
