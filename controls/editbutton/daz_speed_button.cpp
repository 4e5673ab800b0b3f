/*
 * Paints a push button whose look depends on its own flags and on the edit button that owns it.
 * Paint tries the faces in a fixed order, the owner's colours first, then draws the glyph and
 * lastly the caption over it. The mouse enter and leave messages set the hot flag and, like the
 * setters of the two look flags, invalidate the button so that it is painted again.
 */
#include "controls/editbutton/daz_speed_button.h"

#include "controls/editbutton/edit_button.h"
#include "controls/xp_style_parts.h"
#include "platform/graphics/draw_text.h"
#include "platform/graphics/frame_controls.h"
#include "platform/graphics/gdi_blits.h"
#include "platform/ui/controls/standard_messages.h"

TDazSpeedButton::TDazSpeedButton(TComponent* AOwner) : TSpeedButton(AOwner) {}

void TDazSpeedButton::SetIsWinXP(bool value) {
  if (value == FIsWinXP) return;
  FIsWinXP = value;
  Invalidate();
}

void TDazSpeedButton::SetFlat(bool value) {
  if (value == FFlat) return;
  FFlat = value;
  Invalidate();
}

void TDazSpeedButton::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
      TSpeedButton::Dispatch(Message);
      FHot = Message.Msg == CM_MOUSEENTER;
      Invalidate();
      return;
    default: TSpeedButton::Dispatch(Message);
  }
}

bool TDazSpeedButton::PaintColouredFace(TRect& r) {
  // The owner, not the parent, is asked for the colours; with another kind of owner, or none, the
  // cast gives null and Paint goes on to the uncoloured faces.
  auto* host = dynamic_cast<TZezEditButton*>(Owner());
  if (!host || host->ButtonColor() == clNone) return false;
  TSpeedButton::SetFlat(true);
  TColor face = Pressed() ? host->ButtonColorDown() : FHot ? host->ButtonColorHot() : host->ButtonColor();
  Canvas()->Brush()->SetStyle(bsSolid);
  Canvas()->Brush()->SetColor(face);
  Canvas()->Pen()->SetStyle(psSolid);
  Canvas()->Pen()->SetColor(face);
  Canvas()->Rectangle(r);
  return true;
}

void TDazSpeedButton::Paint() {
  Canvas()->SetFont(Font());
  TRect r = ClientRect();
  HDC dc = Canvas()->Handle();
  if (PaintColouredFace(r)) {
    // the face is filled
  } else if (FIsWinXP && XPStyleActive()) {
    DrawXPStylePart(Parent() ? Parent()->Handle() : nullptr, dc, u"button", 1, Pressed() ? 3 : FHot ? 2 : 1, r);
  } else if (FFlat) {
    DrawEdge(dc, &r, Pressed() ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT | BF_SOFT);
    // Without BF_ADJUST, DrawEdge leaves r as it was, so the one-pixel edge is taken off here; the
    // classic frame below does the same through DFCS_ADJUSTRECT.
    InflateRect(r, -1, -1);
  } else {
    DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT | (Pressed() ? UINT{DFCS_PUSHED} : 0u));
  }
  PaintGlyph();
  PaintCaption(r);
}

void TDazSpeedButton::PaintGlyph() {
  TBitmap* glyph = Glyph();
  if (!glyph || glyph->Empty()) return;
  // A 16 pixel wide glyph on a 40 pixel wide button starts at 12; one as wide as the button or
  // wider starts at 0 rather than at a negative offset.
  int32_t x = glyph->Width() < Width() ? (Width() - glyph->Width()) / 2 : 0;
  int32_t y = glyph->Height() < Height() ? (Height() - glyph->Height()) / 2 : 0;
  if (State() == bsDown) ++x, ++y;
  // Transparent in the glyph's own transparent colour (its bottom-left pixel).
  COLORREF transparent = static_cast<COLORREF>(ColorToRGB(glyph->TransparentColor())) & 0xFFFFFF;
  TransparentBlt(Canvas()->Handle(), x, y, glyph->Width(), glyph->Height(), glyph->Canvas()->Handle(), 0, 0,
                 glyph->Width(), glyph->Height(), transparent);
}

void TDazSpeedButton::PaintCaption(TRect r) {
  Canvas()->Font()->SetColor(clBlack);
  Canvas()->Brush()->SetStyle(bsClear);
  if (State() == bsDown) OffsetRect(r, 1, 1);
  DrawText(Canvas()->Handle(), Caption(), &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}
