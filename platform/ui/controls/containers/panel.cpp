/*
 * Paints a panel as nested frames around a filled middle and keeps the room for its children in
 * step with them. Paint passes one rectangle through Frame3D for the outer bevel, the border and
 * the inner bevel, and each call leaves it smaller for the next. Setters that change the bevels
 * call Realign as well as Invalidate, because AdjustClientRect depends on BevelSize.
 */
#include "platform/ui/controls/containers/panel.h"

#include "platform/ui/controls/control_text.h"

// Rect is both input and result: it comes back as the area inside the frame. With Width 1, (0, 0,
// 185, 41) becomes (1, 1, 184, 40). The brush's colour and style are put back at the end.
void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, int32_t Width) {
  TBrush* brush = Canvas->Brush();
  TColor oldColor = brush->Color();
  TBrushStyle oldStyle = brush->Style();
  brush->SetStyle(bsSolid);
  // Stops early when the rectangle is used up, so a frame wider than the panel does not turn it
  // inside out.
  for (int32_t i = 0; i < Width && !IsRectEmpty(Rect); ++i) {
    TRect& r = Rect;
    brush->SetColor(TopColor);
    // The top and left lines stop one pixel short, leaving the shared corners to BottomColor.
    Canvas->FillRect({r.Left, r.Top, r.Left + 1, r.Bottom - 1});
    Canvas->FillRect({r.Left, r.Top, r.Right - 1, r.Top + 1});
    brush->SetColor(BottomColor);
    Canvas->FillRect({r.Right - 1, r.Top, r.Right, r.Bottom});
    Canvas->FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom});
    InflateRect(r, -1, -1);
  }
  brush->SetColor(oldColor);
  brush->SetStyle(oldStyle);
}

namespace {

void BevelColours(TPanelBevel bevel, TColor& top, TColor& bottom) {
  top = bevel == bvLowered ? clBtnShadow : clBtnHighlight;
  bottom = bevel == bvLowered ? clBtnHighlight : clBtnShadow;
}

}  // namespace

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  FControlStyle = TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csOpaque,
                                csDoubleClicks, csReplicatable, csParentBackground};
  FWidth = 185;
  FHeight = 41;
  SetParentColor(false);
  SetColor(clBtnFace);
}

void TCustomPanel::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  if (FBorderStyle == bsSingle) AddSingleBorder(Params);
}

int32_t TCustomPanel::BevelSize() const {
  // With both bevels on and a width of 2 this is 4 pixels a side.
  return (FBevelOuter != bvNone ? FBevelWidth : 0) + (FBevelInner != bvNone ? FBevelWidth : 0);
}

void TCustomPanel::AdjustClientRect(TRect& Rect) {
  TCustomControl::AdjustClientRect(Rect);
  InflateRect(Rect, -BevelSize(), -BevelSize());
}

void TCustomPanel::SetBevelInner(TPanelBevel value) {
  if (FBevelInner == value) return;
  FBevelInner = value;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBevelOuter(TPanelBevel value) {
  if (FBevelOuter == value) return;
  FBevelOuter = value;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBevelWidth(TBevelWidth value) {
  // A width below 1 is ignored and the old one stays.
  if (FBevelWidth == value || value < 1) return;
  FBevelWidth = value;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBorderStyle(TBorderStyle value) {
  if (FBorderStyle == value) return;
  FBorderStyle = value;
  // The border is part of the window's creation parameters, so an existing window is made anew;
  // without one, CreateParams picks up the value later.
  if (HandleAllocated()) RecreateWnd();
}

void TCustomPanel::SetAlignment(TAlignment value) {
  if (FAlignment == value) return;
  FAlignment = value;
  Invalidate();
}

void TCustomPanel::SetShowCaption(bool value) {
  if (FShowCaption == value) return;
  FShowCaption = value;
  Invalidate();
}

void TCustomPanel::Dispatch(TMessage& Message) {
  if (Message.Msg == CM_TEXTCHANGED) {
    Invalidate();
    return;
  }
  if (Message.Msg == CM_CTL3DCHANGED && FBorderStyle == bsSingle) RecreateWnd();
  TCustomControl::Dispatch(Message);
}

void TCustomPanel::Paint() {
  TCanvas* canvas = Canvas();
  TRect r = ClientRect();
  TColor top, bottom;
  if (FBevelOuter != bvNone) {
    BevelColours(FBevelOuter, top, bottom);
    Frame3D(canvas, r, top, bottom, FBevelWidth);
  }
  // The border takes the panel's own colour and so shows as a plain gap between the bevels.
  Frame3D(canvas, r, Color(), Color(), FBorderWidth);
  if (FBevelInner != bvNone) {
    BevelColours(FBevelInner, top, bottom);
    Frame3D(canvas, r, top, bottom, FBevelWidth);
  }
  canvas->Brush()->SetColor(Color());
  canvas->Brush()->SetStyle(bsSolid);
  canvas->FillRect(r);
  if (!FShowCaption || Caption().empty()) return;
  uint32_t format = DT_EXPANDTABS | DT_SINGLELINE | DT_VCENTER |
                    (FAlignment == taCenter ? DT_CENTER : FAlignment == taRightJustify ? DT_RIGHT : DT_LEFT);
  DrawControlText(canvas->Handle(), Font(), Caption(), r, format, Enabled());
}
