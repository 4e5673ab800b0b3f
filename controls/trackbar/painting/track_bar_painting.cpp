// How the track bar paints itself: the parent's background behind a
// transparent bar, its own background, the groove with its completed part,
// the track label and the focus rectangle; the ticks, buttons, rating cells
// and thumb have files of their own.
#include <optional>

#include "controls/dropdown/appearance/color_mixing.h"
#include "controls/trackbar/custom_track_bar.h"
#include "controls/trackbar/painting/track_bar_drawing.h"
#include "platform/graphics/draw_text.h"

using namespace trackbar;

namespace {
constexpr int32_t kBackgroundSteps = 80;
// Used for both the clip and the outline of a rounded groove, so that the fill follows the
// border's corners.
constexpr int32_t kRoundedCorner = 7;
}  // namespace

// Paints from back to front, so later parts cover earlier ones: the thumb lies over the groove and
// ticks, and the focus rectangle over everything. In rating mode the cells replace all of that and
// no focus rectangle is drawn.
void TCustomTrackBar::Paint() {
  TCanvas* canvas = Canvas();
  if (FTransparent && Parent()) {
    const TRect client = ClientRect();
    // The clip lives only in this block, so it limits the parent's painting to the client area and
    // is gone before the bar draws its own background.
    TScopedCanvasClip clip(canvas, CreateRectRgnIndirect(&client));
    PaintParentBackground(canvas->Handle());
  }
  DrawBackground();
  if (IsRatingMode()) {
    DrawRating();
    return;
  }
  DrawTrackLabel();
  DrawSlider();
  DrawTicks();
  DrawThumb();
  DrawButtons();
  if (Focused() && FShowFocus) {
    const TRect c = ClientRect();
    // DrawDottedRect draws on Right and Bottom themselves, so both are pulled in by one: a client
    // area 200 pixels wide gets its right line at x = 199.
    DrawDottedRect(canvas, {c.Left, c.Top, c.Right - 1, c.Bottom - 1}, clBlack);
  }
}

void TCustomTrackBar::DrawBackground() {
  TCanvas* canvas = Canvas();
  const bool enabled = Enabled();
  // A disabled bar without a disabled picture falls back to the normal one. The colours have no
  // such fallback.
  TGDIPPicture* picture = enabled || FBackGroundDisabled->Empty() ? FBackGround.get() : FBackGroundDisabled.get();
  const TColor border = enabled ? FBorderColor : FBorderColorDisabled;
  const TColor c1 = enabled ? Color() : FColorDisabled;
  const TColor c2 = enabled ? FColorTo : FColorDisabledTo;
  const TRect r = ClientRect();
  if (picture->Empty()) {
    // Transparency leaves out only the colour fill; a background picture and the border are still
    // drawn.
    if (!FTransparent) FillColors(canvas, c1, c2, kBackgroundSteps, r, FDirection);
  } else if (FBackGroundStretched) {
    StretchPicture(canvas, picture, r);
  } else {
    DrawPictureAt(canvas, picture, r.Left, r.Top);
  }
  if (border != clNone && FBorderWidth >= 1) {
    canvas->Pen()->SetColor(border);
    canvas->Pen()->SetWidth(FBorderWidth);
    // Rectangle also fills its inside with the brush, so without a clear brush the border would
    // paint over the background just drawn.
    canvas->Brush()->SetStyle(bsClear);
    canvas->Rectangle(r);
    // The canvas's pen is shared with the drawing that follows, which would otherwise inherit the
    // border's width.
    canvas->Pen()->SetWidth(1);
  }
}

void TCustomTrackBar::DrawSlider() {
  if (IsRatingMode() || FSlider->Size() <= 0 || !FSlider->Visible()) return;
  TCanvas* canvas = Canvas();
  const TTrackBarSlider& slider = *FSlider;
  const bool enabled = Enabled();
  TGDIPPicture* pic =
      enabled || slider.PictureDisabled()->Empty() ? slider.Picture() : slider.PictureDisabled();
  // Unlike the plain picture, the completed one has no fallback when the bar is disabled.
  TGDIPPicture* donePic = enabled ? slider.PictureCompleted() : slider.PictureCompletedDisabled();
  const TColor border = enabled ? slider.BorderColor() : slider.BorderColorDisabled();
  const TColor c1 = enabled ? slider.Color() : slider.ColorDisabled();
  const TColor c2 = enabled ? slider.ColorTo() : slider.ColorDisabledTo();
  const TColor done1 = enabled ? slider.ColorCompleted() : slider.ColorCompletedDisabled();
  const TColor done2 = enabled ? slider.ColorCompletedTo() : slider.ColorCompletedDisabledTo();

  // The groove splits at the thumb's middle into the completed part (towards
  // Min) and the rest; the two overlap by one pixel.
  const TRect s = GetSliderRect();
  const bool hasCompleted = slider.HasCompletedPart(enabled);
  // kNoneRect marks a part that is not drawn. At Max the whole groove is completed; at Min, or
  // without a completed part, all of it is the rest.
  TRect done = kNoneRect, rest = s;
  if (hasCompleted && FPosition == FMax) {
    done = s;
    rest = kNoneRect;
  } else if (hasCompleted && FPosition != FMin) {
    const TRect thumb = ThumbRect();
    if (Vertical()) {
      // Min is at the bottom of an upright bar, so the completed part runs from the thumb's middle
      // down. The thumb's Width is its extent along the track in both orientations.
      const int32_t m = thumb.Top + FThumb->Width() / 2;
      done = {s.Left, m, s.Right, s.Bottom};
      rest = {s.Left, s.Top, s.Right, m + 1};
    } else {
      // With a groove from 10 to 210, the thumb's left at 100 and a width of 12, m is 106: the
      // completed part covers 10..106 and the rest 105..210.
      const int32_t m = thumb.Left + FThumb->Width() / 2;
      done = {s.Left, s.Top, m, s.Bottom};
      rest = {m - 1, s.Top, s.Right, s.Bottom};
    }
  }

  const bool rounded = slider.Rounded();
  // Optional because only a rounded groove filled with colours needs the clip, and because it must
  // end before the border is drawn.
  std::optional<TScopedCanvasClip> roundClip;
  if (rounded && pic->Empty())
    roundClip.emplace(canvas, CreateRoundRectRgn(s.Left, s.Top, s.Right, s.Bottom, kRoundedCorner, kRoundedCorner));
  // The plain picture alone decides between colours and pictures: while it is empty, both parts
  // are filled with colours even if a completed picture is set.
  if (pic->Empty()) {
    if (done != kNoneRect) FillColors(canvas, done1, done2, slider.GradientSteps(), done, slider.Direction());
    if (rest != kNoneRect) FillColors(canvas, c1, c2, slider.GradientSteps(), rest, slider.Direction());
  } else {
    const auto drawPart = [&](TGDIPPicture* picture, const TRect& part) {
      if (part == kNoneRect || !picture->GetImageSizes()) return;
      if (slider.PictureStretched()) {
        StretchPicture(canvas, picture, part);
      } else if (part.Left > 0 && part.Right > 0) {
        TScopedCanvasClip clip(canvas, CreateRectRgnIndirect(&part));
        // Both parts draw their picture from the groove's corner, not from their own, and the clip
        // shows just their share. The image therefore stays still while the thumb moves the split.
        DrawPictureAt(canvas, picture, s.Left, s.Top);
      }
    };
    if (hasCompleted && !donePic->Empty()) drawPart(donePic, done);
    drawPart(pic, rest);
  }
  // Ends the rounded clip here so that it does not cut into the outline below.
  roundClip.reset();

  if (border == clNone) return;
  canvas->Pen()->SetWidth(1);
  canvas->Pen()->SetColor(border);
  canvas->Brush()->SetStyle(bsClear);
  if (rounded) {
    canvas->RoundRect(s.Left, s.Top, s.Right, s.Bottom, kRoundedCorner, kRoundedCorner);
    if (slider.Border3D()) {
      canvas->Pen()->SetColor(clWhite);
      canvas->RoundRect(s.Left + 1, s.Top + 1, s.Right - 1, s.Bottom - 1, kRoundedCorner, kRoundedCorner);
    }
  } else if (slider.Border3D()) {
    Draw3DFrame(canvas, s, true, border, BlendColor(border, clWhite, 10));
  } else {
    canvas->Rectangle(s);
  }
}

void TCustomTrackBar::DrawTrackLabel() {
  if (!FTrackLabel->Visible()) return;
  TCanvas* canvas = Canvas();
  String text;
  GetTrackLabelText(text);
  TRect r = GetTrackLabelRect(false);
  canvas->SetFont(FTrackLabel->Font());
  canvas->Brush()->SetStyle(bsClear);
  if (!Vertical()) {
    // DT_VCENTER and DT_BOTTOM take effect only together with DT_SINGLELINE.
    uint32_t format = DT_SINGLELINE;
    switch (FTrackLabel->Position()) {
      case lpTopLeft: format |= DT_LEFT | DT_VCENTER; break;
      case lpTopCenter: format |= DT_CENTER | DT_VCENTER; break;
      case lpTopRight: format |= DT_RIGHT | DT_VCENTER; break;
      case lpBottomLeft: format |= DT_LEFT | DT_BOTTOM; break;
      case lpBottomCenter: format |= DT_CENTER | DT_BOTTOM; break;
      case lpBottomRight: format |= DT_RIGHT | DT_BOTTOM; break;
    }
    DrawText(canvas->RealizedHandle(), text, &r, format);
    return;
  }
  // Upright, the label reads upwards from the start of its rectangle.
  TFont turned;
  // The turn is made on a copy, so the label's own font stays upright.
  turned.Assign(FTrackLabel->Font());
  // Orientation counts tenths of a degree anticlockwise: -2700 is -270 degrees, the same as a
  // quarter turn anticlockwise.
  turned.SetOrientation(-2700);
  canvas->SetFont(&turned);
  r = GetTrackLabelRect(true);
  canvas->Brush()->SetStyle(bsClear);
  canvas->TextOut(r.Left + 3, r.Top, text);
}
