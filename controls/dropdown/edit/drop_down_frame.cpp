// The drop-down edit's frame, the highlight of a non-editable edit, the text
// rectangle beside the button and the button's place.
#include "controls/dropdown/edit/daz_custom_drop_down.h"
#include "controls/dropdown/popup/drop_down_edit_button.h"
#include "controls/font_height.h"
#include "controls/solid_painting.h"
#include "platform/graphics/draw_text.h"
#include "platform/graphics/frame_controls.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/controls/edits/edit_messages.h"
#include "platform/ui/windowing/painting.h"

namespace {

// A grey with equal colour bytes, so it reads the same whichever way round red and blue are
// stored.
constexpr TColor kDisabledThemedFrame = 0xC0C0C0;

}  // namespace

int32_t TDazCustomDropDown::GetMinHeight() { return EditTextMinHeight(Font()->Handle()); }

// Keeps the text clear of the button: the right side stops the button's width and three more
// pixels short of the client's. A client 200 wide with a 17 pixel button gives Right = 180.
// Without a window handle there is nothing to set.
void TDazCustomDropDown::UpdateEditRect() {
  if (!HandleAllocated()) return;
  TRect rect{};
  SendMessage(Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
  const TRect client = ClientRect();
  rect.Bottom = client.Height() + 1;
  rect.Right = client.Width() - FDropDownButtonWidth - 3;
  const bool borderless = BorderStyle() == bsNone;
  rect.Left = borderless ? 2 : 1;
  rect.Top = borderless ? 3 : 1;
  TRect applied = rect;
  if (!Ctl3D()) applied.Left += 1;
  // EM_SETRECTNP does not repaint, so a caller that needs the text redrawn must invalidate, as
  // AdjustEditSize does.
  SendMessage(Handle(), EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&applied));
}

void TDazCustomDropDown::AdjustEditSize() {
  const int32_t minHeight = GetMinHeight();
  // Too low for its font, the edit only grows here. Once it has a window, the new height comes
  // back as WM_SIZE, which Dispatch routes to this method again; that second pass places the
  // button and the text rectangle.
  if (minHeight > Height()) {
    SetHeight(minHeight);
    Invalidate();
    return;
  }
  if (FButton) {
    // A 3D, bordered, non-flat edit of 120 by 21 with a 17 pixel button has inset 4 and top -1:
    // the button lands at 99, 0 and is 17 high.
    const int32_t inset = FFlat ? 3 : BorderStyle() == bsNone ? 2 : 4;
    const int32_t top = FFlat ? 1 : -1;
    const int32_t extra = Ctl3D() ? 0 : 2;
    if (Ctl3D() && BorderStyle() == bsSingle)
      FButton->SetBounds(Width() - FDropDownButtonWidth - inset - extra, top + 1, FDropDownButtonWidth,
                         Height() - inset);
    else
      FButton->SetBounds(Width() - FDropDownButtonWidth - extra, 1, FDropDownButtonWidth, Height() - 2);
  }
  UpdateEditRect();
  Invalidate();
}

bool TDazCustomDropDown::ButtonFocused() {
  if (Designing()) return Enabled();
  return FMouseInControl || Screen()->ActiveControl() == this;
}

void TDazCustomDropDown::RedrawBorder() {
  if (!HandleAllocated()) return;
  if (Enabled() && !FFlat && FBorderColor == clNone && FFocusBorderColor == clNone) return;
  // The window DC covers the border as well, which a client DC would clip away.
  HDC dc = GetWindowDC(Handle());
  DrawBorder(dc);
  ReleaseDC(Handle(), dc);
  if (FButton) FButton->Button()->SetFocused(ButtonFocused());
}

void TDazCustomDropDown::DrawBorder(HDC DC) {
  if (Designing()) return;
  TRect frame{0, 0, Width(), Height()};
  const bool focused = Focused();
  // The first case that applies wins, so a disabled themed edit shows the grey frame even when it
  // has a border colour of its own.
  if (!Enabled() && FIsThemed && FDisabledBorder) {
    FrameSolid(DC, frame, kDisabledThemedFrame);
  } else if (FBorderColor != clNone) {
    if (!focused || FFocusBorderColor == clNone) FrameSolid(DC, frame, FBorderColor);
  } else if (FFocusBorderColor != clNone) {
    if (focused) FrameSolid(DC, frame, FFocusBorderColor);
  } else if (FMouseInControl || Screen()->ActiveControl() == this) {
    // BF_ADJUST shrinks the rectangle to the inside of the edge, so the next frame is drawn one
    // pixel further in instead of over it.
    DrawEdge(DC, &frame, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    FrameSolid(DC, frame, clBtnFace);
  } else {
    // Two rings in the parent's colour make the border blend into the surroundings.
    const TColor parentColor = Parent() ? Parent()->Brush()->Color() : clBtnFace;
    FrameSolid(DC, frame, parentColor);
    InflateRect(frame, -1, -1);
    FrameSolid(DC, frame, parentColor);
  }
}

void TDazCustomDropDown::DrawReadOnlyFocus() {
  if (FEditorEnabled || !HandleAllocated() || !Focused() || Designing() || !FFocusDraw) return;
  const String text = Text();
  HDC dc = GetWindowDC(Handle());
  TCanvas canvas;
  canvas.SetHandle(dc);
  const TRect highlight{2, 2, Width() - FDropDownButtonWidth - 1, Height() - 2};
  canvas.Pen()->SetColor(clBlack);
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(clHighlight);
  canvas.Rectangle(highlight);
  canvas.Font()->Assign(Font());
  canvas.Font()->SetColor(clHighlightText);
  canvas.Brush()->SetStyle(bsClear);
  TRect textRect{highlight.Left + 2, highlight.Top, highlight.Right - 3, highlight.Bottom};
  DrawText(canvas.RealizedHandle(), text, &textRect, DT_SINGLELINE | DT_VCENTER);
  // The canvas lets go of the DC before it is released, so it holds no stale handle when it goes
  // out of scope.
  canvas.SetHandle(nullptr);
  ReleaseDC(Handle(), dc);
}
