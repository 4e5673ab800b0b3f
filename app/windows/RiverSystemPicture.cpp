#include "app/windows/RiverSystemPicture.h"

#include <vector>

#include "platform/graphics/canvas.h"
#include "platform/rtl/number_format.h"

namespace {

// A point given in per mille of the picture's size.
TPoint Scaled(int32_t width, int32_t height, int32_t x, int32_t y) { return {width * x / 1000, height * y / 1000}; }

std::vector<TPoint> ScaledLine(int32_t width, int32_t height, std::initializer_list<TPoint> perMille) {
  std::vector<TPoint> points;
  for (const TPoint& p : perMille) points.push_back(Scaled(width, height, p.x, p.y));
  return points;
}

}  // namespace

std::unique_ptr<TBitmap> DrawRiverSystemPicture(int32_t width, int32_t height) {
  auto bitmap = std::make_unique<TBitmap>(width, height);
  TCanvas& canvas = *bitmap->Canvas();
  canvas.Brush()->SetColor(kRiverSystemLand);
  canvas.FillRect({0, 0, width, height});

  // The main river flows from the upper right to the lower left; the two
  // tributaries join it from the top.
  canvas.Pen()->SetColor(kRiverSystemWater);
  canvas.Pen()->SetWidth(6);
  canvas.Polyline(ScaledLine(width, height, {{960, 120}, {760, 260}, {560, 420}, {380, 600}, {180, 780}, {20, 900}}));
  canvas.Pen()->SetWidth(4);
  canvas.Polyline(ScaledLine(width, height, {{520, 60}, {540, 240}, {560, 420}}));
  canvas.Polyline(ScaledLine(width, height, {{120, 300}, {260, 460}, {380, 600}}));

  // Weirs: short bars across the water.
  canvas.Pen()->SetWidth(1);
  canvas.Pen()->SetColor(kRiverSystemWeir);
  canvas.Brush()->SetColor(kRiverSystemWeir);
  for (const TPoint& weir : {TPoint{860, 190}, TPoint{470, 510}, TPoint{540, 240}, TPoint{280, 690}}) {
    TPoint centre = Scaled(width, height, weir.x, weir.y);
    canvas.FillRect({centre.x - 3, centre.y - 9, centre.x + 3, centre.y + 9});
  }

  // The river sections, numbered from upstream.
  canvas.Font()->SetSize(7);
  canvas.Brush()->SetColor(clWhite);
  canvas.Pen()->SetColor(kRiverSystemWater);
  const TPoint sections[] = {{680, 320}, {560, 130}, {200, 380}, {400, 580}, {100, 840}};
  int32_t number = 1;
  for (const TPoint& section : sections) {
    TPoint centre = Scaled(width, height, section.x, section.y);
    canvas.Ellipse(centre.x - 8, centre.y - 8, centre.x + 9, centre.y + 9);
    String text = IntToStr(number++);
    canvas.TextOut(centre.x - canvas.TextWidth(text) / 2, centre.y - canvas.TextHeight(text) / 2, text);
  }
  return bitmap;
}
