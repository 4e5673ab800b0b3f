/*
 * Draws and runs a button that has no window of its own, so its parent delivers the mouse and the
 * messages. MouseDown starts a drag, MouseMove switches the face as the pointer enters and leaves,
 * and MouseUp settles the state before it fires Click. FDown is the lasting position and FState
 * the face drawn now; while the mouse is held the two may differ. Buttons of a group keep in step
 * through CM_BUTTONPRESSED, which UpdateExclusive broadcasts from the parent and Dispatch answers.
 */
#include "platform/ui/controls/buttons/speed_button.h"

#include <algorithm>

#include "platform/graphics/frame_controls.h"
#include "platform/graphics/gdi_blits.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/system/flags.h"
#include "platform/ui/components/accelerators.h"
#include "platform/ui/controls/control_text.h"

namespace {

// A glyph pixel that stays dark enough to show in the embossed disabled look.
bool IsInk(TColor pixel) {
  COLORREF c = static_cast<COLORREF>(pixel);
  // The weights add up to 100, so a gray keeps its own value: 128 counts as ink, while 192 and
  // white do not.
  int32_t luminance = (GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11) / 100;
  return luminance < 192;
}

}  // namespace

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner), FGlyph(std::make_unique<TBitmap>()) {
  // csCaptureMouse keeps the moves and the release coming when the pointer has left the button;
  // MouseUp needs that release to end the drag.
  FControlStyle = TControlStyle{csCaptureMouse, csDoubleClicks};
  FWidth = 23;
  FHeight = 22;
  SetParentColor(false);
  SetColor(clBtnFace);
  // The assignment to FControlStyle above replaced the whole set, so csOpaque is worked out after
  // it.
  UpdateOpaque();
}

TSpeedButton::~TSpeedButton() = default;

// The button keeps its own bitmap and does not hold on to value. Null puts an empty bitmap in its
// place, so FGlyph always points to an object.
void TSpeedButton::SetGlyph(TBitmap* value) {
  if (value)
    FGlyph->Assign(value);
  else
    FGlyph = std::make_unique<TBitmap>();
  // Square images are assumed: 64x16 gives 4 images and 16x16 gives 1. A width that is no multiple
  // of the height, such as 24x16, or a count above 4, such as 80x16, leaves FNumGlyphs as it was.
  if (!FGlyph->Empty() && FGlyph->Height() > 0 && FGlyph->Width() % FGlyph->Height() == 0) {
    int32_t count = FGlyph->Width() / FGlyph->Height();
    if (count >= 1 && count <= 4) FNumGlyphs = count;
  }
  Invalidate();
}

void TSpeedButton::SetNumGlyphs(int32_t value) {
  value = std::clamp(value, 1, 4);
  if (FNumGlyphs == value) return;
  FNumGlyphs = value;
  Invalidate();
}

void TSpeedButton::SetGroupIndex(int32_t value) {
  if (FGroupIndex == value) return;
  FGroupIndex = value;
  UpdateExclusive();
}

void TSpeedButton::SetDown(bool value) {
  // Outside a group a button cannot stay down.
  if (FGroupIndex == 0) value = false;
  if (value == FDown) return;
  // A down button refuses to come up unless the group allows it. Dispatch therefore clears FDown
  // itself when another button takes over, as this setter would turn the request away.
  if (FDown && !FAllowAllUp) return;
  FDown = value;
  FState = value ? bsExclusive : bsUp;
  Invalidate();
  if (value) UpdateExclusive();
}

void TSpeedButton::SetAllowAllUp(bool value) {
  if (FAllowAllUp == value) return;
  FAllowAllUp = value;
  // The broadcast carries the new setting to the rest of the group.
  UpdateExclusive();
}

void TSpeedButton::SetFlat(bool value) {
  if (FFlat == value) return;
  FFlat = value;
  UpdateOpaque();
  Invalidate();
}

void TSpeedButton::SetTransparent(bool value) {
  if (FTransparent == value) return;
  FTransparent = value;
  UpdateOpaque();
  Invalidate();
}

void TSpeedButton::UpdateOpaque() {
  if (FFlat && FTransparent)
    FControlStyle.Exclude(csOpaque);
  else
    FControlStyle.Include(csOpaque);
}

void TSpeedButton::SetLayout(TButtonLayout value) {
  if (FLayout == value) return;
  FLayout = value;
  Invalidate();
}

void TSpeedButton::SetSpacing(int32_t value) {
  if (FSpacing == value) return;
  FSpacing = value;
  Invalidate();
}

void TSpeedButton::UpdateExclusive() {
  // Group 0 means no group, so there is nobody to tell.
  if (FGroupIndex == 0 || !FParent) return;
  // WParam names the group, LParam the button that went down.
  TMessage message = MakeMessage(CM_BUTTONPRESSED, static_cast<WPARAM>(FGroupIndex), reinterpret_cast<LPARAM>(this));
  FParent->Broadcast(message);
}

void TSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TGraphicControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft || !Enabled()) return;
  // A button that is already down keeps its bsExclusive face at the press; a move inside it then
  // shows bsDown.
  if (!FDown) {
    FState = bsDown;
    Invalidate();
  }
  FDragging = true;
}

void TSpeedButton::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  TGraphicControl::MouseMove(Shift, X, Y);
  if (!FDragging) return;
  // Outside the button the face falls back to the lasting position, which tells the user that a
  // release there will not click.
  TButtonState state = FDown ? bsExclusive : bsUp;
  if (PtInRect(ClientRect(), {X, Y})) state = bsDown;
  // Repaints on a change of face, not on every mouse move.
  if (state != FState) {
    FState = state;
    Invalidate();
  }
}

void TSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TGraphicControl::MouseUp(Button, Shift, X, Y);
  if (!FDragging || Button != mbLeft) return;
  FDragging = false;
  bool inside = PtInRect(ClientRect(), {X, Y});
  if (FGroupIndex == 0) {
    FState = bsUp;
  } else if (inside) {
    // SetDown may refuse, as for the down button of a group without AllowAllUp. FState is then
    // still the bsDown of the drag, so it is set again from FDown on the next line.
    SetDown(!FDown);
    FState = FDown ? bsExclusive : bsUp;
  } else {
    FState = FDown ? bsExclusive : bsUp;
  }
  Invalidate();
  // Click comes last, so that its handler sees the final Down and State.
  if (inside) Click();
}

void TSpeedButton::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CM_BUTTONPRESSED: {
      auto* sender = reinterpret_cast<TSpeedButton*>(Message.LParam);
      // The sender hears its own broadcast too and must not lift itself.
      if (static_cast<int32_t>(Message.WParam) != FGroupIndex || sender == this || !sender) return;
      if (sender->Down() && FDown) {
        FDown = false;
        FState = bsUp;
        Invalidate();
      }
      // Copied even when the sender is up, which is how SetAllowAllUp reaches the group. Writing
      // the field instead of calling the setter avoids a further broadcast from each receiver.
      FAllowAllUp = sender->AllowAllUp();
      return;
    }
    case CM_DIALOGCHAR:
      if (IsAccel(TWMKey(Message).CharCode(), Caption()) && Enabled() && Visible() && FParent &&
          FParent->Showing()) {
        Click();
        Message.Result = 1;
        return;
      }
      break;
    case CM_MOUSEENTER: case CM_MOUSELEAVE:
      TGraphicControl::Dispatch(Message);
      // The edge of a flat button depends on MouseInClient, so it is repainted when the pointer
      // enters or leaves.
      if (FFlat && Enabled()) Invalidate();
      return;
    case CM_TEXTCHANGED:
      Invalidate();
      return;
    default:
      break;
  }
  TGraphicControl::Dispatch(Message);
}

// Picks one image from the strip and falls back to the first when the strip is too short. With a
// 64-pixel glyph of 4 images each is 16 wide, and the pressed image, index 2, is copied from x =
// 32.
void TSpeedButton::DrawGlyph(HDC dc, TPoint at, bool enabled) {
  int32_t width = FGlyph->Width() / FNumGlyphs, height = FGlyph->Height();
  int32_t index = 0;
  if (!enabled && FNumGlyphs > 1) index = 1;
  if (enabled && FState == bsDown && FNumGlyphs > 2) index = 2;
  if (enabled && FState == bsExclusive && FNumGlyphs > 3) index = 3;
  HDC source = FGlyph->Canvas()->Handle();
  TColor transparent = FGlyph->TransparentColor();
  if (enabled || FNumGlyphs > 1) {
    // The mask clears the high byte, leaving the plain RGB value that TransparentBlt compares
    // with.
    TransparentBlt(dc, at.x, at.y, width, height, source, index * width, 0, width, height,
                   static_cast<COLORREF>(ColorToRGB(transparent)) & 0xFFFFFF);
    return;
  }
  // The embossed look: the dark pixels in highlight one pixel down and right,
  // then in shadow on top.
  const std::pair<TPoint, int32_t> layers[] = {{{1, 1}, COLOR_BTNHIGHLIGHT}, {{0, 0}, COLOR_BTNSHADOW}};
  for (const auto& [offset, colour] : layers)
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x) {
        // A strip of one image is all that gets this far, so x and y need no image offset.
        TColor pixel = FGlyph->Canvas()->Pixels(x, y);
        if (pixel != transparent && IsInk(pixel)) SetPixelV(dc, at.x + x + offset.x, at.y + y + offset.y, GetSysColor(colour));
      }
}

void TSpeedButton::Paint() {
  HDC dc = Canvas()->Handle();
  TRect r = ClientRect();
  bool pressed = FState == bsDown || FState == bsExclusive;
  if (FFlat) {
    if (!FTransparent) {
      Canvas()->Brush()->SetColor(Color());
      Canvas()->FillRect(r);
    }
    if (pressed)
      DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
    else if (MouseInClient() && Enabled())
      DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
  } else {
    TRect face = r;
    // DFCS_ADJUSTRECT shrinks face to the area inside the edge, which keeps the pattern below off
    // the edge. r keeps the full size for the layout.
    DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT | FlagIf(pressed, DFCS_PUSHED));
    if (FState == bsExclusive) {
      // A down button that is not being pressed shows a checked face.
      for (int32_t y = face.Top; y < face.Bottom; ++y)
        for (int32_t x = face.Left + ((y - face.Top) & 1); x < face.Right; x += 2)
          SetPixelV(dc, x, y, GetSysColor(COLOR_BTNHIGHLIGHT));
    }
  }
  bool enabled = Enabled();
  TSize glyph = FGlyph->Empty() ? TSize{0, 0} : TSize{FGlyph->Width() / FNumGlyphs, FGlyph->Height()};
  TSize text = Caption().empty() ? TSize{0, 0} : ControlTextExtent(Font(), Caption());
  // Spacing counts when there are both a glyph and a caption; one alone is centred without it.
  int32_t spacing = glyph.cx > 0 && text.cx > 0 ? FSpacing : 0;
  bool across = FLayout == blGlyphLeft || FLayout == blGlyphRight;
  int32_t totalW = across ? glyph.cx + spacing + text.cx : std::max(glyph.cx, text.cx);
  int32_t totalH = across ? std::max(glyph.cy, text.cy) : glyph.cy + spacing + text.cy;
  // Glyph and caption are centred as one block. On a 60x22 button with a 16x16 glyph, a 24x13
  // caption and spacing 4, blGlyphLeft gives totalW 44 and x 8, so the glyph goes to (8, 3) and
  // the caption to (28, 4).
  int32_t x = (r.Width() - totalW) / 2, y = (r.Height() - totalH) / 2;
  TPoint glyphAt, textAt;
  switch (FLayout) {
    case blGlyphLeft: glyphAt = {x, (r.Height() - glyph.cy) / 2}, textAt = {x + glyph.cx + spacing, (r.Height() - text.cy) / 2}; break;
    case blGlyphRight: textAt = {x, (r.Height() - text.cy) / 2}, glyphAt = {x + text.cx + spacing, (r.Height() - glyph.cy) / 2}; break;
    case blGlyphTop: glyphAt = {(r.Width() - glyph.cx) / 2, y}, textAt = {(r.Width() - text.cx) / 2, y + glyph.cy + spacing}; break;
    case blGlyphBottom: textAt = {(r.Width() - text.cx) / 2, y}, glyphAt = {(r.Width() - glyph.cx) / 2, y + text.cy + spacing}; break;
  }
  // The contents move with the face, both while pressed and while the button stays down.
  if (pressed) {
    glyphAt.x += 1, glyphAt.y += 1, textAt.x += 1, textAt.y += 1;
  }
  if (glyph.cx > 0) DrawGlyph(dc, glyphAt, enabled);
  if (text.cx > 0) {
    TRect textRect{textAt.x, textAt.y, textAt.x + text.cx, textAt.y + text.cy};
    DrawControlText(dc, Font(), Caption(), textRect, DT_SINGLELINE | DT_LEFT, enabled);
  }
}
