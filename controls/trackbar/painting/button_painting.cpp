// The min and max buttons at the ends of the track: a picture per state, or
// an anti-aliased round or rectangular face with a minus or plus glyph.
#include "controls/dropdown/appearance/color_mixing.h"
#include "controls/trackbar/custom_track_bar.h"
#include "controls/trackbar/painting/office_face.h"
#include "controls/trackbar/painting/track_bar_drawing.h"

using namespace trackbar;

namespace {

// One bar of a glyph: its outline in the face colour around two lines in the
// border colour along it.
struct TGlyphBar {
  TRect Box;
  bool Across;  // the lines run left to right
};

void OutlineBar(TCanvas* canvas, const TGlyphBar& bar) { canvas->Rectangle(bar.Box); }

void FillBar(TCanvas* canvas, const TGlyphBar& bar) {
  const TRect& g = bar.Box;
  for (int32_t line = 1; line <= 2; ++line) {
    if (bar.Across) {
      canvas->MoveTo(g.Left + 1, g.Top + line);
      canvas->LineTo(g.Right - 1, g.Top + line);
    } else {
      canvas->MoveTo(g.Left + line, g.Top + 1);
      canvas->LineTo(g.Left + line, g.Bottom - 1);
    }
  }
}

// The bar of a minus glyph g pixels long (plus the outline) in the face F of
// side s; across, or along an upright bar with turned glyphs.
TGlyphBar MinusBar(const TRect& F, int32_t s, int32_t g, bool across) {
  if (across) {
    const int32_t left = F.Left - 1 + (s - g) / 2, top = F.Top + (F.Bottom - F.Top) / 2 - 1;
    return {{left, top, left + g + 4, top + 4}, true};
  }
  const int32_t left = F.Left + (F.Right - F.Left) / 2 - 1, top = F.Top - 1 + (s - g) / 2;
  return {{left, top, left + 4, top + g + 4}, false};
}

// The bar of the same size crossing bar through its middle.
TGlyphBar CrossingBar(const TGlyphBar& bar, int32_t g) {
  const TRect& b = bar.Box;
  if (bar.Across) {
    const int32_t left = b.Left + g / 2, top = b.Top - g / 2;
    return {{left, top, left + 4, top + g + 4}, false};
  }
  const int32_t left = b.Left - g / 2, top = b.Top + g / 2;
  return {{left, top, left + g + 4, top + 4}, true};
}

}  // namespace

void TCustomTrackBar::DrawButtons() {
  if (IsRatingMode() || !FButtons->Visible()) return;
  DrawMinButton();
  DrawMaxButton();
}

void TCustomTrackBar::DrawMinButton() { DrawStepButton(false); }

void TCustomTrackBar::DrawMaxButton() { DrawStepButton(true); }

void TCustomTrackBar::DrawStepButton(bool isMax) {
  if (IsRatingMode() || !FButtons->Visible()) return;
  const TTrackBarButtons& b = *FButtons;
  TCanvas* canvas = Canvas();
  const TRect R = isMax ? GetMaxButtonRect() : GetMinButtonRect();
  const bool down = isMax ? FMaxButtonDown : FMinButtonDown;
  const bool hot = isMax ? FMaxButtonHot : FMinButtonHot;

  TGDIPPicture* picture;
  TColor border;
  TFaceColors face;
  if (down) {
    picture = isMax ? b.MaxPictureDown() : b.MinPictureDown();
    border = b.BorderColorDown();
    face = {b.ColorDown(), b.ColorDownTo(), b.ColorMirrorDown(), b.ColorMirrorDownTo()};
  } else if (hot) {
    picture = isMax ? b.MaxPictureHot() : b.MinPictureHot();
    border = b.BorderColorHot();
    face = {b.ColorHot(), b.ColorHotTo(), b.ColorMirrorHot(), b.ColorMirrorHotTo()};
  } else {
    picture = isMax ? b.MaxPicture() : b.MinPicture();
    border = b.BorderColor();
    face = {b.Color(), b.ColorTo(), b.ColorMirror(), b.ColorMirrorTo()};
  }

  if (picture->GetImageSizes()) {
    if (!Vertical()) {
      TScopedCanvasClip clip(canvas, CreateRectRgnIndirect(&R));
      DrawPictureAt(canvas, picture, R.Left, R.Top);
    } else if (isMax && picture->Height() > b.Size()) {
      DrawPictureAt(canvas, picture, R.Left, R.Bottom - picture->Height());
    } else {
      DrawPictureAt(canvas, picture, R.Left, R.Top);
    }
    return;
  }

  const TColor highlight = BlendColor(border, clWhite, 30);
  const int32_t s = b.Size();
  TRect F = R;
  {
    TGPGraphics graphics(canvas->Handle());
    if (b.Shape() == bsRound) {
      if (Vertical()) {
        const int32_t x = R.Left + (R.Right - R.Left - s) / 2;
        F = {x, R.Top, x + s, R.Bottom};
      } else {
        const int32_t y = R.Top + (R.Bottom - R.Top - s) / 2;
        F = {R.Left, y, R.Right, y + s};
      }
      const std::unique_ptr<TGPGraphicsPath> circle = CreateRoundRectPath(F.Left, F.Top, s, s, s / 2);
      graphics.SetClip(circle.get());
      DrawOfficeFace(&graphics, F, bsRound, highlight, border, face, b.Gradient(), b.GradientMirror(), Vertical());
      graphics.ResetClip();
    } else {
      DrawOfficeFace(&graphics, R, bsRectangle, highlight, border, face, b.Gradient(), b.GradientMirror(),
                     Vertical());
    }
  }

  // The glyph: a minus on the min button, a plus on the max button.
  const bool across = !Vertical() || !b.RotateText();
  int32_t g = s / 2 - 4;
  if (isMax && g % 2 != 0) ++g;
  const TGlyphBar bar = MinusBar(F, s, g, across);
  canvas->Pen()->SetWidth(1);
  canvas->Pen()->SetColor(face.Color);
  canvas->Brush()->SetStyle(bsClear);
  OutlineBar(canvas, bar);
  if (isMax) OutlineBar(canvas, CrossingBar(bar, g));
  canvas->Pen()->SetColor(border);
  FillBar(canvas, bar);
  if (isMax) FillBar(canvas, CrossingBar(bar, g));
}
