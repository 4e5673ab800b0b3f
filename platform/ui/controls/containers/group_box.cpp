/*
 * Draws an etched frame broken by its caption and keeps child controls clear of both. Paint and
 * AdjustClientRect share CaptionHeight, so the frame and the room for the children follow the font
 * together.
 */
#include "platform/ui/controls/containers/group_box.h"

#include "platform/graphics/frame_controls.h"
#include "platform/ui/components/accelerators.h"
#include "platform/ui/controls/control_text.h"

TCustomGroupBox::TCustomGroupBox(TComponent* AOwner) : TCustomControl(AOwner) {
  FControlStyle = TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks,
                                csReplicatable, csParentBackground};
  FWidth = 185;
  FHeight = 105;
}

// Measures a fixed character, so an empty caption still has a height.
int32_t TCustomGroupBox::CaptionHeight() { return ControlTextExtent(Font(), u"0").cy; }

void TCustomGroupBox::AdjustClientRect(TRect& Rect) {
  TCustomControl::AdjustClientRect(Rect);
  Rect.Top += CaptionHeight();
  // With a caption height of 13, a 185x105 client area leaves (2, 15) to (183, 103).
  InflateRect(Rect, -2, -2);
}

void TCustomGroupBox::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CM_DIALOGCHAR:
      if (IsAccel(TWMKey(Message).CharCode(), Caption()) && CanFocus()) {
        SelectNext(nullptr, true, true);
        Message.Result = 1;
        return;
      }
      break;
    case CM_TEXTCHANGED:
      Invalidate();
      return;
    default:
      break;
  }
  TCustomControl::Dispatch(Message);
}

void TCustomGroupBox::Paint() {
  HDC dc = Canvas()->Handle();
  TRect client = ClientRect();
  int32_t height = CaptionHeight();
  // The top edge runs through the middle of the caption line.
  TRect frame{client.Left, client.Top + height / 2, client.Right, client.Bottom};
  DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
  if (Caption().empty()) return;
  TSize extent = ControlTextExtent(Font(), Caption());
  TRect text{8, 0, 8 + extent.cx, height};
  Canvas()->Brush()->SetColor(Color());
  Canvas()->Brush()->SetStyle(bsSolid);
  // Wipes out the piece of frame behind the caption.
  Canvas()->FillRect(text);
  DrawControlText(dc, Font(), Caption(), text, DT_SINGLELINE | DT_LEFT, Enabled());
}
