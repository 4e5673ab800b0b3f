// Painting the grid button: a flat face of plain or banded gradient fills
// (hover, down and checked colours, optional rounded border and drop-down
// part) or a raised push-button face, then the glyph and caption laid out by
// Layout, Margin and Spacing. Also the glyphs it derives: the disabled grey
// glyph and the shade under a hovered glyph.
#include <utility>

#include "controls/xp_style_parts.h"
#include "grid/buttons/grid_button.h"
#include "platform/graphics/draw_text.h"
#include "platform/graphics/frame_controls.h"
#include "platform/graphics/gdi_blits.h"
#include "platform/rtl/math.h"
#include "platform/system/platform_profile.h"
#include "rendering/styles/office_theme.h"

namespace {

// Paint first brings FState in line with the enabled and down flags, then one of two face routines
// draws the background and shrinks the rectangle to the area left for content. Paint adds the
// checked fill and the drop-down arrow, picks a small offset for the pressed or hovered look, and
// hands rectangle and offset to PaintContent. That method works out positions from the normal
// glyph and the caption, then draws the glyph that fits the state. The derived bitmaps are made
// outside painting, which only reads them.
constexpr int32_t kDropDownWidth = 12;
constexpr int32_t kGradientBands = 16;
// The key colour of the shade glyph's transparent pixels.
constexpr TColor kShadeKey = clWhite;

uint8_t Channel(COLORREF c, int32_t shift) { return static_cast<uint8_t>((c >> shift) & 0xFF); }

// 16 bands from top to bottom, each a step from the start colour towards the
// end colour; then an outline unless it is none.
void DrawButtonGradient(TCanvas* Canvas, TColor From, TColor To, const TRect& R, TColor Outline) {
  const COLORREF from = static_cast<COLORREF>(ColorToRGB(From)), to = static_cast<COLORREF>(ColorToRGB(To));
  const int32_t height = R.Height();
  for (int32_t i = 0; i < kGradientBands; ++i) {
    uint32_t rgb = 0;
    for (int32_t shift : {0, 8, 16}) {
      const long double start = Channel(from, shift), end = Channel(to, shift);
      // The last band stops a step short of the end colour: from 237 to 223, band 0 has 237 and
      // band 15 has 237 - 13.125, rounded to 224.
      rgb |= static_cast<uint32_t>(Round(start + i * (end - start) / kGradientBands)) << shift;
    }
    // The edges are computed from the full height, so rounding leaves no gaps: at height 23 the
    // first bands end at 1, 2 and 4, and the last at 23.
    const TRect band{R.Left, R.Top + i * height / kGradientBands, R.Right, R.Top + (i + 1) * height / kGradientBands};
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(static_cast<TColor>(rgb));
    Canvas->Pen()->SetColor(static_cast<TColor>(rgb));
    Canvas->Rectangle(band);
  }
  if (Outline == clNone) return;
  Canvas->Brush()->SetStyle(bsClear);
  Canvas->Pen()->SetColor(Outline);
  Canvas->Rectangle(R);
}

// A plain fill outlined in Outline (in the fill colour when that is none),
// or a gradient to To with the outline unless Rounded.
void FillFace(TCanvas* Canvas, const TRect& R, TColor From, TColor To, TColor Outline, bool Rounded) {
  if (To == clNone) {
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(From);
    Canvas->Pen()->SetColor(Outline == clNone ? From : Outline);
    Canvas->Rectangle(R);
  } else {
    DrawButtonGradient(Canvas, From, To, R, Rounded ? clNone : Outline);
  }
}

void RoundOutline(TCanvas* Canvas, TRect R, TColor Outline) {
  // PaintFlatFace shrinks a rounded face by one pixel; growing this copy puts the curve around the
  // fill.
  InflateRect(R, 1, 1);
  Canvas->Brush()->SetStyle(bsClear);
  Canvas->Pen()->SetColor(Outline);
  Canvas->RoundRect(R.Left, R.Top, R.Right, R.Bottom, 8, 8);
}

// Draws a bitmap with the colour of its bottom-left pixel left out.
void DrawTransparentGlyph(TCanvas* Canvas, TBitmap* Glyph, TPoint At, TColor Key) {
  TransparentBlt(Canvas->Handle(), At.x, At.y, Glyph->Width(), Glyph->Height(), Glyph->Canvas()->Handle(), 0, 0,
                 Glyph->Width(), Glyph->Height(), static_cast<COLORREF>(ColorToRGB(Key)) & 0xFFFFFF);
}

TColor BottomLeft(TBitmap* Glyph) { return Glyph->Canvas()->Pixels(0, Glyph->Height() - 1); }

}  // namespace

void TDazGridButton::Paint() {
  TCanvas* canvas = Canvas();
  // The state follows the enabled flag and the down state.
  if (!Enabled()) {
    // Disabling drops a press in progress, so a later MouseUp makes no click of it.
    FState = 1;
    FDragging = false;
  } else if (FState == 1) {
    FState = FDown && FGroupIndex != 0 ? 3 : 0;
  }
  // Mouse and key handling may have set a toggle to 0; while it is down this brings back the
  // pressed state.
  if (FStyle == tasCheck && FDown) FState = 2;

  const bool designing = ComponentState().Contains(csDesigning);
  const bool hovered = FMouseInControl && Enabled() && !designing;
  TRect R = ClientRect();
  if (FFlat)
    PaintFlatFace(R, hovered);
  else
    PaintRaisedFace(R);

  TPoint offset{0, 0};
  if (FState == 3 && (!FFlat || !hovered)) {
    TRect checked = R;
    // The flat face left R one pixel inside its edge; growing by one covers the whole face again,
    // border included.
    InflateRect(checked, 1, 1);
    FillFace(canvas, checked, FColorChecked, FColorCheckedTo, FDown ? FBorderDownColor : FBorderColor, false);
  }
  if ((FState == 2 || FState == 3) && !FFlat) offset = {1, 1};
  // The glyph lifts by one pixel, and its shade, drawn two pixels further on, lands one pixel
  // below and to the right of the resting place.
  if (FFlat && hovered && FShaded && FState != 2) offset = {-1, -1};

  if (FDropDownButton) {
    const int32_t mid = (R.Top + R.Bottom) / 2;
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(Font()->Color());
    canvas->Pen()->SetColor(Font()->Color());
    // With R.Right at 20 the arrow spans x 12 to 16 with its tip at 14, inside the 12 pixels cut
    // off next.
    canvas->Polygon({{R.Right - 8, mid - 1}, {R.Right - 4, mid - 1}, {R.Right - 6, mid + 1}});
    R.Right -= kDropDownWidth;
  }
  PaintContent(R, hovered, offset);
}

void TDazGridButton::PaintFlatFace(TRect& R, bool Hovered) {
  TCanvas* canvas = Canvas();
  if (FBorderDownColor == clNone || FRounded) InflateRect(R, -1, -1);
  if (!Hovered) {
    if (FStyle == tasCheck && FDown) {
      FillFace(canvas, R, FColorChecked, FColorCheckedTo, FBorderDownColor, false);
    } else {
      // A plain or rounded face gets its border from the block below; only a square gradient is
      // outlined together with its fill.
      const TColor outline = FColorTo == clNone || FRounded ? clNone : (FDown ? FBorderDownColor : FBorderColor);
      FillFace(canvas, R, Color(), FColorTo, outline, FRounded);
      if (FBorderColor != clNone) {
        if (FRounded) {
          RoundOutline(canvas, R, FBorderColor);
        } else {
          canvas->Brush()->SetStyle(bsClear);
          canvas->Pen()->SetColor(FBorderColor);
          canvas->Rectangle(R);
        }
      }
    }
  } else {
    TColor from = FColorHot, to = FColorHotTo, outline = FBorderHotColor;
    if (FState == 2) from = FColorDown, to = FColorDownTo, outline = FBorderDownColor;
    if (FStyle == tasCheck && FDown && FState != 2)
      from = FColorChecked, to = FColorCheckedTo, outline = FBorderDownColor;
    FillFace(canvas, R, from, to, outline, FRounded);
    if (FRounded) RoundOutline(canvas, R, outline == clNone ? from : outline);
    if (FDropDownButton) {
      canvas->Pen()->SetColor(outline == clNone ? from : outline);
      canvas->MoveTo(R.Right - kDropDownWidth, R.Top);
      canvas->LineTo(R.Right - kDropDownWidth, R.Bottom);
    }
  }
  InflateRect(R, -1, -1);
}

void TDazGridButton::PaintRaisedFace(TRect& R) {
  const bool down = FState == 2 || FState == 3;
  if (IsWindowsXPOrLater() && FAutoXPStyle && FIsComCtl6 && XPStyleActive() && FParent) {
    const int32_t state = down ? 3 : (FMouseInControl ? 2 : 1);
    DrawXPStylePart(FParent->Handle(), Canvas()->Handle(), u"button", 1, state, R);
    InflateRect(R, -2, -2);
    return;
  }
  // DFCS_ADJUSTRECT makes the call shrink R to the area inside the frame, as the fixed inset of 2
  // does for the themed part.
  DrawFrameControl(Canvas()->Handle(), &R, DFC_BUTTON,
                   DFCS_BUTTONPUSH | DFCS_ADJUSTRECT | (down ? static_cast<uint32_t>(DFCS_PUSHED) : 0u));
}

void TDazGridButton::PaintContent(TRect R, bool Hovered, TPoint Offset) {
  TCanvas* canvas = Canvas();
  canvas->SetFont(Font());
  // A down button of a group is drawn as pressed.
  const int32_t state = FDown && FGroupIndex != 0 ? 2 : FState;
  const uint32_t bidi = DrawTextBiDiModeFlags(0);
  const String caption = Caption();

  // Layout: where the glyph and the caption go inside R.
  TButtonLayout layout = FLayout;
  // In right-to-left reading the glyph changes sides; the top and bottom layouts stay as they are.
  if (bidi & DT_RIGHT) {
    if (layout == blGlyphLeft)
      layout = blGlyphRight;
    else if (layout == blGlyphRight)
      layout = blGlyphLeft;
  }
  // The normal glyph's size counts for whichever glyph is drawn, so the caption does not jump when
  // the state changes.
  const TSize glyphSize = FGlyph->Empty() ? TSize{0, 0} : TSize{FGlyph->Width(), FGlyph->Height()};
  TSize textSize{0, 0};
  if (!caption.empty()) {
    TRect bounds{0, 0, R.Width(), 0};
    DrawText(canvas->Handle(), caption, &bounds, DT_CALCRECT | bidi);
    textSize = {bounds.Width(), bounds.Height()};
  }
  const bool horizontal = layout == blGlyphLeft || layout == blGlyphRight;
  const TSize client{R.Width(), R.Height()};
  // Both start out centred; the switch below replaces only the coordinate along the layout's axis.
  TPoint glyphPos{(client.cx - glyphSize.cx + 1) / 2, (client.cy - glyphSize.cy + 1) / 2};
  TPoint textPos{(client.cx - textSize.cx + 1) / 2, (client.cy - textSize.cy + 1) / 2};
  const int32_t extent = horizontal ? client.cx : client.cy;
  const int32_t glyphExtent = horizontal ? glyphSize.cx : glyphSize.cy;
  const int32_t textExtent = horizontal ? textSize.cx : textSize.cy;
  int32_t margin = FMargin, spacing = FSpacing;
  if (glyphExtent == 0 || textExtent == 0) spacing = 0;
  // For extent 60, glyph 16 and text 20, margin and spacing both at -1 give three gaps of 8. A
  // spacing of 4 gives a margin of 21 / 2 = 10, so the text runs from 30 to 50.
  if (margin == -1) {
    if (spacing == -1)
      margin = spacing = (extent - glyphExtent - textExtent) / 3;
    else
      margin = (extent - glyphExtent - textExtent - spacing + 1) / 2;
  } else if (spacing == -1) {
    // A margin of 4 in the same example leaves 20, halved to 10 on either side of the text.
    spacing = (extent - margin - glyphExtent - textExtent) / 2;
  }
  switch (layout) {
    case blGlyphLeft:
      glyphPos.x = margin;
      textPos.x = glyphPos.x + glyphSize.cx + spacing;
      break;
    case blGlyphRight:
      glyphPos.x = client.cx - margin - glyphSize.cx;
      textPos.x = glyphPos.x - spacing - textSize.cx;
      break;
    case blGlyphTop:
      glyphPos.y = margin;
      textPos.y = glyphPos.y + glyphSize.cy + spacing;
      break;
    case blGlyphBottom:
      glyphPos.y = client.cy - margin - glyphSize.cy;
      textPos.y = glyphPos.y - spacing - textSize.cy;
      break;
  }
  glyphPos = {glyphPos.x + R.Left + Offset.x, glyphPos.y + R.Top + Offset.y};
  TRect textRect{textPos.x + R.Left + Offset.x, textPos.y + R.Top + Offset.y, 0, 0};
  textRect.Right = textRect.Left + textSize.cx;
  textRect.Bottom = textRect.Top + textSize.cy;
  if (caption.empty()) glyphPos = {0, 0};

  // The glyph for the state, drawn without its bottom-left colour.
  TBitmap* glyph = FGlyph.get();
  const bool designing = ComponentState().Contains(csDesigning);
  // The last matching test wins: disabled over down over hot. An empty variant leaves the earlier
  // choice in place.
  if (Hovered && state != 2 && state != 3 && !FGlyphHot->Empty() && !designing) glyph = FGlyphHot.get();
  if ((state == 2 || state == 3) && !FGlyphDown->Empty()) glyph = FGlyphDown.get();
  if (!Enabled() && !FGlyphDisabled->Empty()) glyph = FGlyphDisabled.get();
  if (!glyph->Empty()) {
    if (Hovered && FShaded && Enabled() && state != 2 && !FShade->Empty())
      DrawTransparentGlyph(canvas, FShade.get(), {glyphPos.x + 2, glyphPos.y + 2}, kShadeKey);
    DrawTransparentGlyph(canvas, glyph, glyphPos, BottomLeft(glyph));
  }

  // The caption was measured above even when it is hidden, so turning it off does not move the
  // glyph.
  if (!FShowCaption || caption.empty()) return;
  // Cancels the hover offset of -1, so the glyph lifts while the caption stays put.
  if (FFlat && Hovered && FShaded && Enabled() && state != 2 && state != 3) OffsetRect(textRect, 1, 1);
  canvas->Brush()->SetStyle(bsClear);
  const uint32_t format = DT_CENTER | DT_VCENTER | bidi;
  if (state == 1) {
    // The light copy, one pixel down and to the right, goes first; the shadow-coloured text over
    // it gives the engraved look.
    TRect light = textRect;
    OffsetRect(light, 1, 1);
    canvas->Font()->SetColor(clBtnHighlight);
    DrawText(canvas->Handle(), caption, &light, format);
    canvas->Font()->SetColor(clBtnShadow);
  }
  DrawText(canvas->Handle(), caption, &textRect, format);
}

void TDazGridButton::DeriveDisabledGlyph() {
  FGlyphDisabled->Assign(FGlyph.get());
  TCanvas* pixels = FGlyphDisabled->Canvas();
  for (int32_t y = 0; y < FGlyphDisabled->Height(); ++y)
    for (int32_t x = 0; x < FGlyphDisabled->Width(); ++x) {
      const COLORREF c = static_cast<COLORREF>(ColorToRGB(pixels->Pixels(x, y)));
      const int32_t average = static_cast<int32_t>(Round((GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3.0L));
      // Maps 0 to 96 and 255 to 223, a low-contrast range that fits a byte. Pixels of the
      // background colour all get the same grey, so the bottom-left pixel still names them.
      const auto grey = static_cast<uint8_t>(average / 2 + 96);
      pixels->SetPixels(x, y, static_cast<TColor>(RGB(grey, grey, grey)));
    }
}

void TDazGridButton::BuildShadeGlyph() {
  // A fresh bitmap stays empty when the glyph has been cleared, and PaintContent skips an empty
  // shade.
  FShade = std::make_unique<TBitmap>();
  if (FGlyph->Empty()) return;
  FShade->SetSize(FGlyph->Width(), FGlyph->Height());
  // Pixels of this colour become kShadeKey and are left out when drawn; the rest turn grey, which
  // leaves the glyph's silhouette.
  const TColor key = BottomLeft(FGlyph.get());
  for (int32_t y = 0; y < FGlyph->Height(); ++y)
    for (int32_t x = 0; x < FGlyph->Width(); ++x)
      FShade->Canvas()->SetPixels(x, y, FGlyph->Canvas()->Pixels(x, y) != key ? clGray : kShadeKey);
}
