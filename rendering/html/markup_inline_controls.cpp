// The in-text controls of mark-up text (<CONTROL TYPE= ID= VALUE= WIDTH=
// HEIGHT=>): edit, password and masked boxes, combo boxes, check boxes,
// radio buttons and push buttons, drawn themed or as classic frame controls.
#include <algorithm>

#include "platform/graphics/frame_controls.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/string_utils.h"
#include "platform/system/geometry.h"
#include "rendering/drawing/button_faces.h"
#include "rendering/html/markup_line.h"
#include "rendering/html/markup_links.h"
#include "rendering/html/markup_piece_measure.h"
#include "rendering/html/markup_syntax.h"
#include "rendering/markup/markup_controls.h"

namespace {

constexpr int32_t kDefaultControlHeight = 25;
constexpr TColor kThemedFrameColor = 0xB99D7F;
constexpr TColor kClassicFrameColor = 0x808080;

// Where the control stands in the drawing run: the pen, the text bottom and
// the line height.
struct TControlPlace {
  int32_t X, Bottom, LineHeight;
};

// Whether the point is over the control at its size as drawn so far.
bool PointOver(const TMarkupCall& call, const TControlPlace& at, const TMarkupControlSize& size) {
  return at.X - 2 < call.HitX && call.HitX < at.X + size.Width - 2 && at.Bottom - size.Height - 2 < call.HitY &&
         call.HitY < at.Bottom - 2;
}

// A value is shown as it stands: an "&" in it is no prefix.
void DrawValue(TCanvas* canvas, const String& value, TRect rect, uint32_t alignment) {
  if (HDC dc = MarkupTextDC(canvas)) DrawText(dc, value, &rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | alignment);
}

// The white box of edit and combo boxes.
void DrawBoxFrame(TCanvas* canvas, const TControlPlace& at, int32_t width, bool themed) {
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(clWhite);
  canvas->Pen()->SetColor(themed ? kThemedFrameColor : kClassicFrameColor);
  canvas->Rectangle(at.X, at.Bottom - at.LineHeight + 4, at.X + width, at.Bottom + 2);
  canvas->Brush()->SetStyle(bsClear);
}

void DrawFrame(TCanvas* canvas, TRect rect, uint32_t type, uint32_t state) {
  DrawFrameControl(canvas->Handle(), &rect, type, state);
}

void DrawControl(TMarkupLineRun& run, const TMarkupControlTag& control, int32_t height, const TControlPlace& at,
                 TMarkupControlSize& size) {
  const TMarkupCall& call = run.State.Call;
  TCanvas* canvas = call.Canvas;
  const bool themed = run.State.Themed;
  const bool ticked = UpperCase(control.Value) == u"TRUE";
  const String& type = control.Type;
  const int32_t width = size.Width;
  if (type == u"EDIT" || type == u"PASSWORD" || type == u"MASK") {
    DrawBoxFrame(canvas, at, width, themed);
    const String shown = type == u"PASSWORD" ? PasswordMask(control.Value) : control.Value;
    DrawValue(canvas, shown, TRect{at.X + 2, at.Bottom - at.LineHeight + 4, at.X + width, at.Bottom}, DT_LEFT);
  } else if (type == u"COMBO") {
    DrawBoxFrame(canvas, at, width, themed);
    DrawValue(canvas, control.Value, TRect{at.X + 4, at.Bottom - at.LineHeight + 4, at.X + width - 18, at.Bottom},
              DT_LEFT);
    const TRect button{at.X + width - 18, at.Bottom - at.LineHeight + 5, at.X + width - 1, at.Bottom + 1};
    if (themed)
      DrawThemePart(canvas, call.ThemeWindow, u"combobox", 1, PointOver(call, at, size) ? 2 : 1, button);
    else
      DrawFrame(canvas, button, DFC_SCROLL, DFCS_SCROLLCOMBOBOX);
  } else if (type == u"CHECK" || type == u"RADIO") {
    size.Width = size.Height = 16;
    canvas->Brush()->SetStyle(bsClear);
    const bool check = type == u"CHECK";
    const TRect box = check ? TRect{at.X + 2, at.Bottom - 15, at.X + 15, at.Bottom}
                            : TRect{at.X + 2, at.Bottom - 14, at.X + 14, at.Bottom};
    if (themed)
      DrawThemePart(canvas, call.ThemeWindow, u"button", check ? 3 : 2, ticked ? 5 : 1, box);
    else
      DrawFrame(canvas, box, DFC_BUTTON,
                (check ? DFCS_BUTTONCHECK : DFCS_BUTTONRADIO) | DFCS_FLAT | (ticked ? DFCS_CHECKED : 0u));
  } else if (type == u"BUTTON") {
    // The point is over the button at its own height.
    size.Height = 24;
    const bool over = PointOver(call, at, size);
    TRect box{at.X + 2, at.Bottom - height, at.X + width - 2, at.Bottom};
    if (themed)
      DrawThemePart(canvas, call.ThemeWindow, u"button", 1, call.MouseDown ? 3 : over ? 2 : 1, box);
    else
      DrawFrame(canvas, box, DFC_BUTTON, DFCS_BUTTONPUSH | (over && call.MouseDown ? DFCS_PUSHED : 0u));
    InflateRect(box, -2, -2);
    canvas->Brush()->SetStyle(bsClear);
    DrawValue(canvas, control.Value, box, DT_CENTER);
  }
}

}  // namespace

void PlaceMarkupControl(TMarkupLineRun& run, std::u16string_view tag, TMarkupControlSize& size) {
  TMarkupRenderState& state = run.State;
  const TMarkupCall& call = state.Call;
  TCanvas* canvas = call.Canvas;
  const TMarkupControlTag control = ParseMarkupControlTag(String(tag.substr(std::min<size_t>(8, tag.size()))));
  int32_t height = kDefaultControlHeight;
  if (!TryStrToInt(control.Height, height)) height = kDefaultControlHeight;
  height = ClampedMarkupExtent(height);
  // A control without a width is no control: it takes no space and no point.
  if (control.Width.empty()) return;
  const int32_t gh = MarkupFontHeight(MarkupTextDC(canvas));
  int32_t width = 0;
  if (TryStrToInt(control.Width, width)) {
    size.Width = ClampedMarkupExtent(width);
    size.Height = gh + 10;
  }
  const bool small = control.Type == u"CHECK" || control.Type == u"RADIO";
  run.Height = height > kDefaultControlHeight ? height - 2 : small ? 16 : 23;
  if (run.Drawing) {
    const int32_t x = MarkupObjectLeft(run, small ? 16 : size.Width);
    DrawControl(run, control, height, TControlPlace{x, run.TextBottom, run.Height}, size);
  }
  // The size the control takes in the line and for the point.
  if (control.Type == u"BUTTON" || control.Type == u"COMBO") {
    size.Height = kDefaultControlHeight;
  } else if (small) {
    size.Width = size.Height = 16;
  }

  const int32_t x = MarkupPointOffset(run);
  const bool under = run.LineOffset < x && x < run.LineOffset + size.Width && run.Line.Top < call.HitY &&
                     call.HitY < run.Line.Top + size.Height;
  // Reported only as the line is placed: found in the unaligned first layout,
  // the control's ID would name it to the second run as the one to locate.
  if (run.Placed && (under || (call.HitTestOnly && state.Out.ControlID == control.ID))) {
    state.ObjectHit = true;
    state.Out.Anchor = u"ctrl";
    const int32_t left =
        (state.TextFlags & DT_RTLREADING) ? run.LineEnd - run.LineOffset - size.Width : run.Line.Left + run.LineOffset;
    state.Out.ControlRect = TRect{left, run.Line.Top, left + size.Width, run.Line.Top + size.Height};
    state.Out.ControlValue = control.Value;
    state.Out.ControlID = control.ID;
    state.Out.ControlType = control.Type;
  }

  const int32_t room = run.Line.Right - run.Line.Left;
  if (run.LineOffset + size.Width > room && size.Width < room) {
    run.Break = true;
  } else {
    AdvancePastMarkupObject(run, size.Width, size.Height);
  }
}
