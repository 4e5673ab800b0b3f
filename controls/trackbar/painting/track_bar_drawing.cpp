/*
 * Low-level drawing shared by the track bar's painting code. The gradient routines choose between
 * a banded gradient and a solid fill, the picture routines skip pictures that report no image
 * sizes, and the frame and text helpers work through the canvas's own pen, brush and font.
 * DrawDottedRect and GetTextExtent put back what they change, whereas FillSolid and Draw3DFrame
 * leave their brush or pen settings behind, so a caller sets its own before drawing on. The scoped
 * clip works on the device context directly and undoes itself in its destructor.
 */
#include "controls/trackbar/painting/track_bar_drawing.h"

#include "controls/dropdown/appearance/gradient_drawing.h"
#include "platform/graphics/bitmap.h"

namespace trackbar {

void DrawGradient(TCanvas* Canvas, TColor From, TColor To, int32_t Steps, const TRect& R,
                  TGradientDirection Direction) {
  switch (Direction) {
    case gdHorizontal: DrawBandedGradient(Canvas, From, To, Steps, R, true); break;
    case gdVertical: DrawBandedGradient(Canvas, From, To, Steps, R, false); break;
    case gdHorizontalInOut: {
      // Half the width is added to Left, so the split also holds for a rectangle away from the
      // origin: Left 10 and Right 31 give 20, with halves 10..20 and 19..31.
      const int32_t middle = R.Left + (R.Right - R.Left) / 2;
      DrawBandedGradient(Canvas, From, To, Steps, {R.Left, R.Top, middle, R.Bottom}, true);
      DrawBandedGradient(Canvas, To, From, Steps, {middle - 1, R.Top, R.Right, R.Bottom}, true);
      break;
    }
    case gdVerticalInOut: {
      const int32_t middle = R.Top + (R.Bottom - R.Top) / 2;
      DrawBandedGradient(Canvas, From, To, Steps, {R.Left, R.Top, R.Right, middle}, false);
      DrawBandedGradient(Canvas, To, From, Steps, {R.Left, middle - 1, R.Right, R.Bottom}, false);
      break;
    }
  }
}

void FillSolid(TCanvas* Canvas, const TRect& R, TColor Color) {
  Canvas->Brush()->SetColor(Color);
  Canvas->Brush()->SetStyle(bsSolid);
  Canvas->FillRect(R);
}

void FillColors(TCanvas* Canvas, TColor C1, TColor C2, int32_t Steps, const TRect& R, TGradientDirection Direction) {
  if (C1 != clNone && C2 != clNone)
    DrawGradient(Canvas, C1, C2, Steps, R, Direction);
  else if (C1 != clNone || C2 != clNone)
    FillSolid(Canvas, R, C1 != clNone ? C1 : C2);
}

void DrawPictureAt(TCanvas* Canvas, TGDIPPicture* Picture, int32_t X, int32_t Y) {
  if (!Picture->GetImageSizes()) return;
  Picture->SetTransparent(true);
  Canvas->Draw(X, Y, Picture);
}

void StretchPicture(TCanvas* Canvas, TGDIPPicture* Picture, const TRect& R) {
  if (!Picture->GetImageSizes()) return;
  TBitmap bitmap;
  // The bitmap needs its size before the picture is drawn, or its canvas would have no pixels to
  // take it.
  bitmap.SetSize(Picture->Width(), Picture->Height());
  bitmap.Canvas()->Draw(0, 0, Picture);
  bitmap.SetTransparentMode(tmAuto);
  bitmap.SetTransparent(true);
  Canvas->StretchDraw(R, &bitmap);
}

// LineTo leaves out its end pixel, which is why several ends lie one past the edge. With R = {0,
// 0, 10, 6} the last outer line runs up x = 9 to y = -1 and so still colours (9, 0), replacing the
// first colour in that corner. The pen's width is the caller's to set.
void Draw3DFrame(TCanvas* Canvas, const TRect& R, bool Sunken, TColor Dark, TColor Light) {
  TPen* pen = Canvas->Pen();
  pen->SetColor(Sunken ? Dark : Light);
  if (R.Bottom - R.Top > 2) {
    Canvas->MoveTo(R.Left, R.Top);
    Canvas->LineTo(R.Left, R.Bottom);
  }
  Canvas->MoveTo(R.Left, R.Top);
  Canvas->LineTo(R.Right, R.Top);
  Canvas->MoveTo(R.Right - 2, R.Top);
  Canvas->LineTo(R.Right - 2, R.Bottom - 2);
  Canvas->LineTo(R.Left, R.Bottom - 2);
  pen->SetColor(Sunken ? Light : Dark);
  Canvas->MoveTo(R.Left + 1, R.Bottom - 1);
  Canvas->LineTo(R.Right - 1, R.Bottom - 1);
  Canvas->LineTo(R.Right - 1, R.Top - 1);
  Canvas->MoveTo(R.Left + 1, R.Bottom - 1);
  Canvas->LineTo(R.Left + 1, R.Top + 1);
  Canvas->LineTo(R.Right - 2, R.Top + 1);
}

void DrawDottedRect(TCanvas* Canvas, const TRect& R, TColor Color) {
  TPen saved;
  // A copy is needed because the lines below change the canvas's own pen in place.
  saved.Assign(Canvas->Pen());
  TPen* pen = Canvas->Pen();
  pen->SetStyle(psAlternate);
  pen->SetWidth(1);
  pen->SetColor(Color);
  Canvas->MoveTo(R.Left, R.Top);
  Canvas->LineTo(R.Right, R.Top);
  Canvas->LineTo(R.Right, R.Bottom);
  Canvas->LineTo(R.Left, R.Bottom);
  Canvas->MoveTo(R.Left, R.Top);
  Canvas->LineTo(R.Left, R.Bottom);
  Canvas->SetPen(&saved);
}

void GetTextExtent(TCanvas* Canvas, TFont* Font, const String& Text, int32_t& Width, int32_t& Height) {
  TFont saved;
  saved.Assign(Canvas->Font());
  Canvas->SetFont(Font);
  const TSize size = Canvas->TextExtent(Text);
  Canvas->SetFont(&saved);
  Width = size.cx;
  Height = size.cy;
}

TScopedCanvasClip::TScopedCanvasClip(TCanvas* Canvas, HRGN Region) : FDC(Canvas->Handle()) {
  // GetClipRgn fills an existing region, so an empty one is made first. It returns 1 only when a
  // clip was set.
  FSaved = CreateRectRgn(0, 0, 0, 0);
  FHadClip = GetClipRgn(FDC, FSaved) == 1;
  // Clip regions are in device pixels; the region was made in logical ones.
  TPoint origin{0, 0};
  LPtoDP(FDC, &origin, 1);
  OffsetRgn(Region, origin.x, origin.y);
  ExtSelectClipRgn(FDC, Region, RGN_AND);
  // ExtSelectClipRgn works from a copy, so the region can go now; the caller must neither use nor
  // delete it afterwards.
  DeleteObject(Region);
}

TScopedCanvasClip::~TScopedCanvasClip() {
  // A null region removes clipping altogether, which is the earlier state when no clip was set.
  // The device context must still be valid here, and nested clips must end in reverse order.
  SelectClipRgn(FDC, FHadClip ? FSaved : nullptr);
  DeleteObject(FSaved);
}

}  // namespace trackbar
