#include "grid/control/painting/tree_lines.h"

#include <cassert>

namespace {

// The pixels a pen covers going from A to B, B left out: [A, B) forwards,
// (B, A] backwards, as its first and last-but-one pixel.
struct TRun {
  int32_t First, End;
};
TRun PenRun(int32_t A, int32_t B) { return A <= B ? TRun{A, B} : TRun{B + 1, A + 1}; }

}  // namespace

TTreeLines::TTreeLines(TCanvas* Canvas, TColor Color)
    : FCanvas(Canvas), FBrushColor(Canvas->Brush()->Color()), FBrushStyle(Canvas->Brush()->Style()) {
  TPen* pen = FCanvas->Pen();
  pen->SetColor(Color);
  pen->SetWidth(1);
  pen->SetStyle(psSolid);
  FCanvas->Brush()->SetColor(Color);
  FCanvas->Brush()->SetStyle(bsSolid);
}

TTreeLines::~TTreeLines() {
  FCanvas->Brush()->SetColor(FBrushColor);
  FCanvas->Brush()->SetStyle(FBrushStyle);
}

void TTreeLines::Line(TPoint From, TPoint To) {
  assert(From.x == To.x || From.y == To.y);
  if (From.y == To.y) {
    const TRun across = PenRun(From.x, To.x);
    FCanvas->FillRect({across.First, From.y, across.End, From.y + 1});
  } else {
    const TRun down = PenRun(From.y, To.y);
    FCanvas->FillRect({From.x, down.First, From.x + 1, down.End});
  }
}
