#include "rendering/drawing/markers.h"

#include <memory>

#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/controls/edits/edit_messages.h"

namespace {

// The client position of a character of the edit; past the end, the last
// character's position 4 pixels further right ((4, 0) for an empty text).
TPoint CharPosition(TEdit& edit, int32_t index, int32_t textLength) {
  const bool pastEnd = index >= textLength;
  if (pastEnd) index = textLength - 1;
  TPoint p{0, 0};
  if (index >= 0) {
    const LRESULT answer = edit.Perform(EM_POSFROMCHAR, WPARAM(index));
    if (answer != -1) p = {int16_t(LOWORD(answer)), int16_t(HIWORD(answer))};
  }
  if (pastEnd) p.x += 4;
  return p;
}

}  // namespace

void DrawSquiggleUnderline(TWinControl* owner, TCanvas* canvas, const String& text, const TRect& rect, int32_t yOffset,
                           int32_t start, int32_t length) {
  if (!owner || !canvas) return;
  TPoint first, last;
  {
    auto edit = std::make_unique<TEdit>(owner);
    edit->SetVisible(false);
    edit->SetParent(owner);
    edit->SetBounds(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
    // A hidden control gets no window of its own unless asked, and only its
    // window lays the text out and answers where a character is.
    edit->HandleNeeded();
    edit->SetText(text);
    const auto textLength = int32_t(text.size());
    first = CharPosition(*edit, start, textLength);
    last = CharPosition(*edit, start + length - 1, textLength);
    if (start + length - 1 >= textLength) last.y = first.y;
  }
  canvas->Pen()->SetColor(clRed);
  canvas->Pen()->SetWidth(2);
  const int32_t high = rect.Top + yOffset + last.y, low = high + 3;
  int32_t x = first.x;
  canvas->MoveTo(rect.Left + x, rect.Top + first.y + yOffset + 3);
  bool up = true;
  while (x <= last.x) {
    x += 3;
    canvas->LineTo(rect.Left + x, up ? high : low);
    up = !up;
  }
  x += 3;
  canvas->LineTo(rect.Left + x, up ? high : low);
  canvas->Pen()->SetWidth(1);
}

void DrawDropMarker(TCanvas* canvas, int32_t x, int32_t y, TColor color) {
  if (!canvas) return;
  canvas->Brush()->SetColor(color);
  canvas->Pen()->SetColor(color);
  canvas->Polygon({{x - 3, y}, {x + 3, y}, {x, y + 3}});
}
