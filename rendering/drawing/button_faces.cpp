/*
 * The three button faces turn a kind and a state into one drawing path: a visual-style part, a
 * frame control, or plain shapes coloured from a TColorTones set. The combo and up-down faces
 * first cut their own rectangle from the right edge of rect, while the push button fills the one
 * it is given. A null canvas or an unknown kind draws nothing. The tones path leaves its last
 * brush and pen colours on the canvas, so later drawing must set its own.
 */
#include "rendering/drawing/button_faces.h"

#include "platform/graphics/frame_controls.h"
#include "rendering/styles/visual_style_binding.h"

namespace {

// The result refers into tones and must not outlive it. Unlisted states share the Background tone
// with bfsNormal.
const TColorTone& ToneOf(const TColorTones& tones, uint8_t state) {
  switch (state) {
    case bfsHot: return tones.Hover;
    case bfsDown: return tones.Selected;
    case bfsDisabled: return tones.Disabled;
    default: return tones.Background;
  }
}

void DrawFrame(TCanvas* canvas, TRect rect, uint32_t type, uint32_t state, uint8_t kind) {
  if (kind == bfkFlat) state |= DFCS_FLAT;
  DrawFrameControl(canvas->Handle(), &rect, type, state);
}

uint32_t InactiveFlag(uint8_t state) { return state == bfsDisabled ? uint32_t(DFCS_INACTIVE) : 0u; }

// The pen takes the brush colour too, so the rectangle shows no outline of its own.
void FillToneRect(TCanvas* canvas, TColor color, const TRect& rect) {
  canvas->Brush()->SetColor(color);
  canvas->Pen()->SetColor(color);
  canvas->Rectangle(rect);
}

void Triangle(TCanvas* canvas, TColor color, TPoint a, TPoint b, TPoint c) {
  canvas->Brush()->SetColor(color);
  canvas->Pen()->SetColor(color);
  canvas->Polygon({a, b, c});
}

}  // namespace

// canvas must not be null: the button faces check it before they call. If the class yields no
// theme, nothing is drawn and no classic face replaces it.
void DrawThemePart(TCanvas* canvas, HWND window, const char16_t* themeClass, int32_t part, int32_t partState,
                   const TRect& rect) {
  TVisualStyleBinding& styles = DazXPVS();
  if (!styles.Loaded()) return;
  HTHEME theme = styles.OpenThemeData(window, themeClass);
  if (!theme) return;
  styles.DrawThemeBackground(theme, canvas->Handle(), part, partState, &rect, nullptr);
  styles.CloseThemeData(theme);
}

void DrawComboArrowButton(TCanvas* canvas, HWND window, const TRect& rect, uint8_t kind, uint8_t state,
                          const TColorTones& tones) {
  if (!canvas) return;
  // A rect from (0, 0) to (100, 20) gives 81 to 98 across and 1 to 19 down.
  TRect area{rect.Right - 19, rect.Top + 1, rect.Right - 2, rect.Bottom - 1};
  switch (kind) {
    case bfkVisualStyle: DrawThemePart(canvas, window, u"combobox", 1, state == bfsDisabled ? 4 : 1, area); break;
    case bfkClassic:
    case bfkFlat: DrawFrame(canvas, area, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | InactiveFlag(state), kind); break;
    case bfkTones: {
      area.Left += 3;
      FillToneRect(canvas, ToneOf(tones, state).BrushColor, area);
      // This must follow the fill, which leaves the pen in the face colour. Line and triangle keep
      // the Background colours in every state.
      canvas->Pen()->SetColor(tones.Background.BorderColor);
      canvas->MoveTo(area.Left + 1, area.Top);
      canvas->LineTo(area.Left + 1, area.Bottom);
      const int32_t x = area.Left, y = area.Top;
      // The offsets count from the shifted corner: with left 84 and top 1 the points are (89, 9),
      // (95, 9) and (92, 12), whatever the cell's height.
      Triangle(canvas, tones.Background.TextColor, {x + 5, y + 8}, {x + 11, y + 8}, {x + 8, y + 11});
      break;
    }
    default: break;
  }
}

void DrawPlainButtonFace(TCanvas* canvas, HWND window, const TRect& rect, uint8_t kind, uint8_t state,
                         const TColorTones& tones) {
  if (!canvas) return;
  switch (kind) {
    case bfkVisualStyle: {
      // Part states run one above the face states, so bfsHot (1) becomes 2; an unlisted state
      // falls back to 1.
      const int32_t partState = state == bfsHot ? 2 : state == bfsDown ? 3 : state == bfsDisabled ? 4 : 1;
      DrawThemePart(canvas, window, u"button", 1, partState, rect);
      break;
    }
    case bfkClassic:
    case bfkFlat: {
      const uint32_t flags = state == bfsHot    ? uint32_t(DFCS_HOT)
                             : state == bfsDown ? uint32_t(DFCS_PUSHED)
                                                : InactiveFlag(state);
      DrawFrame(canvas, rect, DFC_BUTTON, DFCS_BUTTONPUSH | flags, kind);
      break;
    }
    case bfkTones: {
      const TColorTone& tone = ToneOf(tones, state);
      canvas->Brush()->SetColor(tone.BrushColor);
      canvas->Pen()->SetColor(tone.BorderColor);
      canvas->Rectangle(rect);
      break;
    }
    default: break;
  }
}

void DrawUpDownButtons(TCanvas* canvas, HWND window, const TRect& rect, uint8_t kind, uint8_t state,
                       const TColorTones& tones) {
  if (!canvas) return;
  const TRect area{rect.Right - 16, rect.Top - 1, rect.Right - 1, rect.Bottom - 1};
  // For a rect from (0, 0) to (100, 21) the area spans -1 to 20 down, so middle is -1 + 10 = 9.
  const int32_t middle = area.Top + (area.Bottom - area.Top) / 2;
  const TRect upper{area.Left, area.Top, area.Right, middle};
  // The visual style's halves meet; the others leave a pixel between them.
  const TRect lower{area.Left, kind == bfkVisualStyle ? middle : middle + 1, area.Right, area.Bottom};
  switch (kind) {
    case bfkVisualStyle: {
      const int32_t partState = state == bfsDisabled ? 4 : 1;
      DrawThemePart(canvas, window, u"spin", 1, partState, upper);
      DrawThemePart(canvas, window, u"spin", 2, partState, lower);
      break;
    }
    case bfkClassic:
    case bfkFlat:
      DrawFrame(canvas, upper, DFC_SCROLL, DFCS_SCROLLUP | InactiveFlag(state), kind);
      DrawFrame(canvas, lower, DFC_SCROLL, DFCS_SCROLLDOWN | InactiveFlag(state), kind);
      break;
    case bfkTones: {
      const TColor face = ToneOf(tones, state).BrushColor;
      FillToneRect(canvas, face, upper);
      FillToneRect(canvas, face, lower);
      const int32_t x = area.Left, t = upper.Top, t2 = lower.Top;
      // The upper tip lies two pixels above its base and the lower one two below. Both stay black
      // even when disabled; only the face colour changes.
      Triangle(canvas, clBlack, {x + 5, t + 5}, {x + 9, t + 5}, {x + 7, t + 3});
      Triangle(canvas, clBlack, {x + 5, t2 + 1}, {x + 9, t2 + 1}, {x + 7, t2 + 3});
      break;
    }
    default: break;
  }
}
