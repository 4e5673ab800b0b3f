// A column or row of radio buttons with their item texts, in the look's
// style; cells and the printed page draw them alike.

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/painting/graphics/cell_glyphs.h"
#include "grid/options/control_look.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/frame_controls.h"
#include "platform/rtl/math.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/themes/visual_styles.h"
#include "rendering/drawing/button_faces.h"

namespace {

// The buttons of the drawn, themed and glyph styles.
constexpr int32_t kGlyphButton = 16;

String RadioGlyphName(int32_t First, bool Checked, bool Enabled) {
  const int32_t number = First + (Checked ? 0 : 1) + (Enabled ? 0 : 2);
  return String(u"DSGRAD0") + static_cast<char16_t>(u'0' + number);
}

void DrawDiamond(TCanvas* Canvas, int32_t L, int32_t T, bool Checked, TColor MarkColor) {
  const TPoint left{L + 2, T + 8}, top{L + 8, T + 2}, right{L + 14, T + 8}, bottom{L + 8, T + 14};
  Canvas->Brush()->SetStyle(bsSolid);
  Canvas->Brush()->SetColor(clBtnFace);
  Canvas->Pen()->SetColor(clBtnFace);
  Canvas->Polygon({left, top, right, bottom});
  const TColor upper = Checked ? TColor(0x808080) : clWhite, lower = Checked ? clWhite : TColor(0x808080);
  Canvas->Pen()->SetColor(upper);
  Canvas->MoveTo(bottom.x, bottom.y);
  Canvas->LineTo(left.x, left.y);
  Canvas->LineTo(top.x, top.y);
  Canvas->Pen()->SetColor(lower);
  Canvas->LineTo(right.x, right.y);
  Canvas->LineTo(bottom.x, bottom.y);
  if (!Checked) return;
  Canvas->Brush()->SetColor(MarkColor);
  Canvas->Pen()->SetColor(MarkColor);
  Canvas->Polygon({{L + 6, T + 8}, {L + 8, T + 6}, {L + 10, T + 8}, {L + 8, T + 10}});
}

int32_t Scaled(double Scale, int32_t Value) { return static_cast<int32_t>(Round(Scale * Value)); }

}  // namespace

void TRevUvarorEvur::DrawRadioItems(TCanvas* Canvas, TRect Rect, int32_t Count, int32_t CheckedIndex, bool Horizontal,
                                    bool Disabled, TStrings* Items, bool Selected, int32_t ACol, int32_t ARow,
                                    gridlook::TControlStyle Style, double Scale, bool YUp) {
  // A mirrored grid lays the group out as left to right in the mirrored
  // place, as a check box: buttons and item texts the right way round.
  if (Canvas->CanvasOrientation() == coRightToLeft) {
    DrawUnmirrored(Rect, [&](const TRect& shown) {
      DrawRadioItems(Canvas, shown, Count, CheckedIndex, Horizontal, Disabled, Items, Selected, ACol, ARow, Style,
                     Scale, YUp);
    });
    return;
  }
  const TControlLook& look = *Priv->FControlLook;
  if (look.NoDisabledCheckRadioLook() || look.RadioAlwaysActive()) Disabled = false;
  if (Style == gridlook::csTheme && !Priv->FIsWinXP) Style = gridlook::csClassic;
  SetBkMode(Canvas->Handle(), TRANSPARENT);
  const int32_t direction = YUp ? -1 : 1;
  const bool classic = Style == gridlook::csClassic || Style == gridlook::csFlat;
  const bool bitmaps = Style == gridlook::csWinXP || Style == gridlook::csZUV || Style == gridlook::csGlyph;
  const int32_t radioSize = look.RadioSize();
  int32_t lineHeight = Canvas->TextHeight(u"gh");
  if (!classic) lineHeight = std::max(lineHeight, kGlyphButton);
  if (Items && Selected && Priv->FShowSelection) Canvas->Font()->SetColor(Priv->FSelectionTextColor);
  const String cellText = CheckedIndex == -1 ? Cells(ACol, ARow) : String();
  const int32_t button = classic ? radioSize : kGlyphButton;
  int32_t previousTexts = 0;

  for (int32_t i = 1; i <= Count; ++i) {
    const String text = Items && i - 1 < Items->Count() ? Items->Strings(i - 1) : String();
    // Item i - 1 is the index's: an index from a damaged file may be the largest integer.
    const bool checked = i - 1 == CheckedIndex || (CheckedIndex == -1 && Items && text == cellText);
    int32_t L = 0, T = 0;
    TPoint textAt;
    if (Horizontal) {
      L = classic ? Rect.Left + 2 + (i - 1) * radioSize + previousTexts
                  : Rect.Left + i * kGlyphButton - 14 + previousTexts;
      T = Rect.Top + (Rect.Height() - button) / 2;
    } else {
      L = Items ? Rect.Left + 2 : Rect.Left + (Rect.Width() - button) / 2;
      // The 2-pixel margin and the text's 2 pixels above its button follow
      // the step direction, so that on an upward canvas (the printer) the
      // items stay inside the rectangle and keep their look.
      T = Rect.Top + (lineHeight * (i - 1) + 2) * direction;
    }
    if (classic) {
      textAt = Horizontal ? TPoint{L + Scaled(Scale, radioSize), T - 2 * direction}
                          : TPoint{L + Scaled(Scale, radioSize + 4), T - 2 * direction};
      const int32_t side = Scaled(Scale, Style == gridlook::csFlat ? radioSize + 2 : radioSize);
      // The box reaches down the page from T on either kind of canvas.
      TRect box{L, T, L + side, T + side * direction};
      uint32_t flags = DFCS_BUTTONRADIO;
      if (checked) flags |= DFCS_CHECKED;
      if (Style == gridlook::csFlat) flags |= DFCS_FLAT;
      if (Disabled) flags |= DFCS_INACTIVE;
      DrawFrameControl(Canvas->Handle(), &box, DFC_BUTTON, flags);
    } else if (bitmaps) {
      textAt = {L + (Horizontal ? 16 : 18), T + 1};
      if (Style == gridlook::csGlyph)
        DrawGlyphTransparent(Canvas, checked ? look.RadioOnGlyph() : look.RadioOffGlyph(), L, T);
      else
        DrawResourceGlyph(Canvas, RadioGlyphName(Style == gridlook::csWinXP ? 5 : 1, checked, !Disabled), L, T);
    } else {
      textAt = Horizontal ? TPoint{L + 16, T - 2} : TPoint{Rect.Left + 20, T - 2};
      if (Style == gridlook::csBorland) {
        DrawDiamond(Canvas, L, T, checked, look.Color());
      } else {
        const int32_t state = checked ? (Disabled ? RBS_CHECKEDDISABLED : RBS_CHECKEDNORMAL)
                                      : (Disabled ? RBS_UNCHECKEDDISABLED : RBS_UNCHECKEDNORMAL);
        DrawThemePart(Canvas, HandleAllocated() ? Handle() : nullptr, u"button", BP_RADIOBUTTON, state,
                      TRect{L, T, L + kGlyphButton, T + kGlyphButton});
      }
    }
    if (!text.empty()) {
      Canvas->Brush()->SetStyle(bsClear);
      Canvas->TextOut(textAt.x, textAt.y, text);
      previousTexts += Canvas->TextWidth(text);
    }
  }
}
