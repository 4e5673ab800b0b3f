// One check box of a cell in the look's style: the program's glyphs, the
// look's own glyphs, a drawn box, the visual style's part or the classic
// frame control.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/painting/graphics/cell_glyphs.h"
#include "grid/options/control_look.h"
#include "platform/graphics/frame_controls.h"
#include "platform/ui/themes/visual_styles.h"
#include "rendering/drawing/button_faces.h"

namespace {

// The glyph of a resource set: checked, unchecked, checked disabled,
// unchecked disabled are numbers First, First + 1, First + 2, First + 3.
String CheckGlyphName(int32_t First, bool Checked, bool Enabled) {
  // For example First 5, unchecked and disabled gives 5 + 1 + 2 = 8, the name DSGCHK08. The number
  // is written as a single digit, so First must not exceed 6.
  const int32_t number = First + (Checked ? 0 : 1) + (Enabled ? 0 : 2);
  return String(u"DSGCHK0") + static_cast<char16_t>(u'0' + number);
}

void DrawDrawnCheckBox(TCanvas* Canvas, TRect R, bool Checked, bool Enabled, int32_t Size, TColor TickColor) {
  Canvas->Brush()->SetColor(Enabled ? clBtnFace : clBtnShadow);
  Canvas->Brush()->SetStyle(bsSolid);
  Canvas->Pen()->SetColor(clBtnFace);
  Canvas->Pen()->SetWidth(1);
  Canvas->Rectangle(R);
  Canvas->Pen()->SetColor(clBtnHighlight);
  Canvas->MoveTo(R.Left, R.Bottom - 1);
  Canvas->LineTo(R.Left, R.Top);
  Canvas->LineTo(R.Right, R.Top);
  Canvas->Pen()->SetColor(clBtnShadow);
  Canvas->MoveTo(R.Right - 1, R.Top + 1);
  Canvas->LineTo(R.Right - 1, R.Bottom - 1);
  Canvas->LineTo(R.Left, R.Bottom - 1);
  if (!Checked) return;
  // A two-pixel tick.
  Canvas->Pen()->SetColor(Enabled ? TickColor : TColor(0x808080));
  // The second upright starts one pixel higher than the first, hence the old top is kept. For a
  // box from 0 to 13 with Size 13 the uprights run from (2, 6) to (2, 11) and from (3, 5) to (3,
  // 10), the slopes from (2, 11) to (11, 2) and from (3, 11) to (12, 2).
  const int32_t oldTop = R.Top;
  R.Top -= 1;
  R.Bottom -= 1;
  Canvas->MoveTo(R.Left + 2, oldTop + Size / 2);
  Canvas->LineTo(R.Left + 2, R.Bottom - 1);
  Canvas->MoveTo(R.Left + 3, R.Top + Size / 2);
  Canvas->LineTo(R.Left + 3, R.Bottom - 2);
  Canvas->MoveTo(R.Left + 2, R.Bottom - 1);
  Canvas->LineTo(R.Right - 2, R.Top + 3);
  Canvas->MoveTo(R.Left + 3, R.Bottom - 1);
  Canvas->LineTo(R.Right - 1, R.Top + 3);
}

}  // namespace

void TRevUvarorEvur::DrawCheckBox(TCanvas* Canvas, TRect Rect, bool Checked, bool Enabled, bool Grayed,
                                  gridlook::TControlStyle Style, bool UseState, int32_t State) {
  // A mirrored grid draws the box the right way round at the mirrored place.
  if (Canvas->CanvasOrientation() == coRightToLeft) {
    // The nested call ends only because the canvas is no longer right-to-left inside the callback.
    // It gets the arguments as they came in, so the adjustments below are made once, in that call.
    DrawUnmirrored(Rect, [&](const TRect& shown) {
      DrawCheckBox(Canvas, shown, Checked, Enabled, Grayed, Style, UseState, State);
    });
    return;
  }
  const TControlLook& look = *Priv->FControlLook;
  if (look.NoDisabledCheckRadioLook() || look.CheckAlwaysActive()) Enabled = true;
  // The themed box needs both flags. Without them the style changes before the switch, so that the
  // classic case draws the box.
  if (Style == gridlook::csTheme && !(Priv->FIsComCtl6 && Priv->FIsWinXP)) Style = gridlook::csClassic;
  if (UseState) {
    // The state replaces the Checked argument: 1 is ticked, 2 is grayed, any other value is
    // unticked. A Grayed argument that is already true stays so.
    Checked = State == 1;
    Grayed = Grayed || State == 2;
  }
  const int32_t size = look.CheckSize();
  switch (Style) {
    case gridlook::csWinXP: DrawResourceGlyph(Canvas, CheckGlyphName(5, Checked, Enabled), Rect.Left, Rect.Top); break;
    case gridlook::csZUV: DrawResourceGlyph(Canvas, CheckGlyphName(1, Checked, Enabled), Rect.Left, Rect.Top); break;
    case gridlook::csGlyph:
      // The look's own glyphs know two states: neither Enabled nor Grayed changes what is drawn
      // here.
      DrawGlyphTransparent(Canvas, Checked ? look.CheckedGlyph() : look.UnCheckedGlyph(), Rect.Left, Rect.Top);
      break;
    case gridlook::csBorland: DrawDrawnCheckBox(Canvas, Rect, Checked, Enabled, size, look.Color()); break;
    case gridlook::csTheme: {
      // Grayed is tested first, so a box both grayed and checked shows the mixed state.
      const int32_t state = Grayed    ? (Enabled ? CBS_MIXEDNORMAL : CBS_MIXEDDISABLED)
                            : Checked ? (Enabled ? CBS_CHECKEDNORMAL : CBS_CHECKEDDISABLED)
                                      : (Enabled ? CBS_UNCHECKEDNORMAL : CBS_UNCHECKEDDISABLED);
      const TRect box{Rect.Left, Rect.Top, Rect.Left + size, Rect.Top + size};
      DrawThemePart(Canvas, HandleAllocated() ? Handle() : nullptr, u"button", BP_CHECKBOX, state, box);
      break;
    }
    case gridlook::csClassic:
    case gridlook::csFlat: {
      // The frame control is centred in the rectangle, where the themed box starts at its top-left
      // corner. With Rect.Left 10, a width of 20 and a size of 13 the box covers 13 to 26.
      const int32_t left = Rect.Left + (Rect.Width() - size) / 2, top = Rect.Top + (Rect.Height() - size) / 2;
      TRect box{left, top, left + size, top + size};
      uint32_t flags = DFCS_BUTTONCHECK;
      // A grayed box takes DFCS_CHECKED as well, so that it shows as filled in even when Checked
      // is false.
      if (Checked || Grayed) flags |= DFCS_CHECKED;
      if (Grayed) flags |= DFCS_BUTTON3STATE;
      if (Style == gridlook::csFlat) flags |= DFCS_FLAT;
      if (!Enabled) flags |= DFCS_INACTIVE;
      DrawFrameControl(Canvas->Handle(), &box, DFC_BUTTON, flags);
      break;
    }
  }
}
