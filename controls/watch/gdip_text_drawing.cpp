/*
 * Measures a text and, if asked, draws it, either with the canvas's own text output or with GDI+.
 * Both ways return the bounds of the text itself, not the rectangle given, and measure even when
 * nothing is drawn.
 */
#include "controls/watch/gdip_text_drawing.h"

#include <memory>

#include "platform/graphics/draw_text.h"
#include "platform/rtl/math.h"
#include "rendering/gdiplus/gdip_brushes.h"
#include "rendering/gdiplus/gdip_graphics.h"
#include "rendering/gdiplus/gdip_text.h"

namespace {

constexpr TColor kDisabledText = 0x808080;

TRect Rounded(const TGPRectF& r) {
  // Rounds the edges rather than the width: X = 10.4 with a width of 5.3 runs from 10 to 16.
  const auto left = int32_t(Round(r.X)), top = int32_t(Round(r.Y));
  return TRect{left, top, int32_t(Round(r.X + r.Width)), int32_t(Round(r.Y + r.Height))};
}

// The canvas writes the text: one line, vertically centred, aligned.
TRect DrawCanvasText(TCanvas* canvas, TAlignment alignment, const TRect& rect, bool draw, bool enabled, TFont* font,
                     const String& text) {
  // Indexed by the alignment's value, so the order has to stay left, right, centre; the GDI+ table
  // below follows the same order.
  constexpr uint32_t alignFlags[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
  const uint32_t flags = DT_SINGLELINE | DT_VCENTER | alignFlags[alignment];
  canvas->SetFont(font);
  if (!enabled) canvas->Font()->SetColor(kDisabledText);
  canvas->Brush()->SetStyle(bsClear);
  TRect bounds = rect;
  // With DT_CALCRECT nothing is drawn and only the rectangle changes. Just its size is used; the
  // position is worked out from rect, so text 40 wide centred in 100 starts 30 from the left.
  DrawText(canvas->RealizedHandle(), text, &bounds, flags | DT_CALCRECT);
  const int32_t width = bounds.Width(), height = bounds.Height();
  const int32_t left = alignment == taLeftJustify    ? rect.Left
                       : alignment == taRightJustify ? rect.Right - width
                                                     : rect.Left + (rect.Width() - width) / 2;
  const int32_t top = rect.Top + (rect.Height() - height) / 2;
  if (draw) {
    TRect target = rect;
    DrawText(canvas->RealizedHandle(), text, &target, flags);
  }
  return TRect{left, top, left + width, top + height};
}

}  // namespace

TRect DrawGDIPText(TCanvas* canvas, TGPGraphics* graphics, TAlignment alignment, const TRect& rect,
                   TGDIPTextQuality quality, bool draw, bool enabled, TFont* font, const String& text) {
  if ((!canvas && !graphics) || text.empty()) return TRect{};
  // Without a canvas, tqNone goes on to GDI+ below and gets the system's default smoothing.
  if (quality == tqNone && canvas) return DrawCanvasText(canvas, alignment, rect, draw, enabled, font, text);
  std::unique_ptr<TGPGraphics> own;
  if (!graphics) {
    // Held by own, so a surface made here is freed on return while one passed in stays the
    // caller's.
    own = std::make_unique<TGPGraphics>(canvas->Handle());
    graphics = own.get();
  }
  std::unique_ptr<TGPFont> gpFont(graphics->MakeFont(font));
  graphics->SetSmoothingMode(SmoothingModeAntiAlias);
  constexpr StringAlignment alignments[] = {StringAlignmentNear, StringAlignmentFar, StringAlignmentCenter};
  TGPStringFormat format;
  format.SetAlignment(alignments[alignment]);
  format.SetLineAlignment(StringAlignmentNear);
  format.SetHotkeyPrefix(HotkeyPrefixShow);
  format.SetTrimming(StringTrimmingNone);
  graphics->SetTextRenderingHint(quality == tqClearType   ? TextRenderingHintClearTypeGridFit
                                 : quality == tqAntiAlias ? TextRenderingHintAntiAlias
                                                          : TextRenderingHintSystemDefault);
  const TGPRectF layout{REAL(rect.Left), REAL(rect.Top), REAL(rect.Width()), REAL(rect.Height())};
  TGPRectF bounds;
  // Uses the same layout and format as the drawing, so that the bounds match the text drawn.
  graphics->MeasureString(text, -1, gpFont.get(), layout, &format, bounds);
  if (draw) {
    TGPSolidBrush brush(OpaqueArgbFromColor(enabled ? font->Color() : kDisabledText));
    graphics->DrawString(text, -1, gpFont.get(), layout, &format, &brush);
  }
  return Rounded(bounds);
}
