/*
 * Draws a caption directly on the parent and, with auto size on, fits the control's bounds to that
 * text. MeasureText and Paint share TextFormat, so wrapping and prefixes are treated alike in
 * both. Setters that change the extent of the text call AdjustSize and then Invalidate, while
 * those that only move it just repaint. A matching accelerator key passes the focus to
 * FFocusControl.
 */
#include "platform/ui/controls/display/label.h"

#include "platform/ui/components/accelerators.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/windowing/painting.h"

TCustomLabel::TCustomLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  // csOpaque is the only record of the Transparent property, so a new label starts opaque.
  FControlStyle.Include(csOpaque);
  FControlStyle.Include(csReplicatable);
  FWidth = 65;
  FHeight = 17;
  FAutoSize = true;
}

uint32_t TCustomLabel::TextFormat() const {
  uint32_t format = DT_EXPANDTABS;
  if (FWordWrap) format |= DT_WORDBREAK;
  if (!FShowAccelChar) format |= DT_NOPREFIX;
  if (FAlignment == taRightJustify) format |= DT_RIGHT;
  if (FAlignment == taCenter) format |= DT_CENTER;
  return format;
}

TSize TCustomLabel::MeasureText() {
  String text = Caption();
  // An empty caption (or a lone "&") still takes one line.
  if (text.empty() || (FShowAccelChar && text == u"&")) text += u" ";
  TRect r{0, 0, FWordWrap ? FWidth : 0, 0};
  HDC dc = GetDC(nullptr);
  // Alignment does not affect the size, so its flags are dropped. The screen's device context is
  // used, so a label can be measured outside painting.
  DrawControlText(dc, Font(), text, r, (TextFormat() & ~uint32_t(DT_RIGHT | DT_CENTER)) | DT_CALCRECT, true);
  ReleaseDC(nullptr, dc);
  return {r.Width(), r.Height()};
}

void TCustomLabel::AdjustSize() {
  if (!FAutoSize || ComponentState().Contains(csLoading)) return;
  TSize size = MeasureText();
  int32_t width = FWordWrap ? FWidth : size.cx;
  int32_t left = FLeft;
  // A label at left 100, 65 wide, whose text needs 40 moves to 125 when right aligned, which keeps
  // its right edge at 165. Centred, it moves to 112.
  if (!FWordWrap && FAlignment == taRightJustify) left = FLeft + FWidth - width;
  if (!FWordWrap && FAlignment == taCenter) left = FLeft + (FWidth - width) / 2;
  SetBounds(left, FTop, width, size.cy);
}

void TCustomLabel::Loaded() {
  // The base goes first, because AdjustSize does nothing while csLoading is set.
  TGraphicControl::Loaded();
  AdjustSize();
}

void TCustomLabel::SetAutoSize(bool value) {
  if (FAutoSize == value) return;
  FAutoSize = value;
  AdjustSize();
}

void TCustomLabel::SetAlignment(TAlignment value) {
  if (FAlignment == value) return;
  FAlignment = value;
  Invalidate();
}

void TCustomLabel::SetLayout(TTextLayout value) {
  if (FLayout == value) return;
  FLayout = value;
  Invalidate();
}

void TCustomLabel::SetWordWrap(bool value) {
  if (FWordWrap == value) return;
  FWordWrap = value;
  AdjustSize();
  Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool value) {
  if (FShowAccelChar == value) return;
  FShowAccelChar = value;
  AdjustSize();
  Invalidate();
}

void TCustomLabel::SetTransparent(bool value) {
  if (Transparent() == value) return;
  if (value)
    FControlStyle.Exclude(csOpaque);
  else
    FControlStyle.Include(csOpaque);
  Invalidate();
}

void TCustomLabel::SetFocusControl(TWinControl* value) {
  // Removing before adding keeps the registration right even when the same control is set again.
  // Notification relies on it to clear the pointer when that control is freed.
  if (FFocusControl) FFocusControl->RemoveFreeNotification(this);
  FFocusControl = value;
  if (value) value->FreeNotification(this);
}

void TCustomLabel::Notification(TComponent* AComponent, TOperation Operation) {
  TGraphicControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FFocusControl) FFocusControl = nullptr;
}

void TCustomLabel::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CM_TEXTCHANGED: case CM_FONTCHANGED:
      AdjustSize();
      Invalidate();
      return;
    case CM_DIALOGCHAR:
      if (FFocusControl && Enabled() && FShowAccelChar && IsAccel(TWMKey(Message).CharCode(), Caption()) &&
          FFocusControl->CanFocus()) {
        FFocusControl->SetFocus();
        Message.Result = 1;
        return;
      }
      break;
    default:
      break;
  }
  TGraphicControl::Dispatch(Message);
}

void TCustomLabel::Paint() {
  TCanvas* canvas = Canvas();
  TRect client = ClientRect();
  if (!Transparent()) {
    canvas->Brush()->SetColor(Color());
    canvas->Brush()->SetStyle(bsSolid);
    canvas->FillRect(client);
  }
  HDC dc = canvas->Handle();
  TRect text = client;
  if (FLayout != tlTop) {
    int32_t height = MeasureText().cy;
    // In a client area 40 high, text 16 high starts at 24 for bottom and at 12 for centre.
    text.Top = FLayout == tlBottom ? client.Bottom - height : (client.Height() - height) / 2;
  }
  DrawControlText(dc, Font(), Caption(), text, TextFormat(), Enabled());
}
