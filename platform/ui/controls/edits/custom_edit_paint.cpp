/*
 * Paints the control: the background first, then the visible lines from FTopLine down, each split
 * at the selection's edges and at tabs. Positions come from the shared layout and from LineX and
 * LineTop, the same geometry that places the caret and resolves mouse clicks, so drawing and hit
 * testing must change together.
 */
#include "platform/ui/controls/edits/custom_edit.h"

#include "platform/graphics/gdi_regions.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/graphics/text_out.h"
#include "platform/ui/controls/edits/edit_detail.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/painting.h"

using namespace edit_detail;

// ---- painting --------------------------------------------------------------

void TCustomEdit::Paint(HDC dc) {
  TRect client;
  GetClientRect(FHandle, &client);
  HBRUSH background = CreateSolidBrush(static_cast<COLORREF>(ColorToRGB(Color())));
  FillRect(dc, &client, background);
  DeleteObject(background);

  // The saved state brings back the caller's clip region, font and background mode at the end.
  int32_t saved = SaveDC(dc);
  TRect r = FormatRect();
  IntersectClipRect(dc, r.Left, r.Top, r.Right, r.Bottom);
  SelectObject(dc, FontHandle());
  SetBkMode(dc, TRANSPARENT);
  bool showSelection = FAnchor != FCaret && (GetFocus() == FHandle || (EditStyle() & ES_NOHIDESEL));
  const TEditLayout& layout = Layout();
  // Has the same length as FText even when masked, so layout and selection indexes fit it.
  String shown = ShownText();
  for (int32_t line = FTopLine; line < layout.LineCount(); ++line) {
    int32_t y = LineTop(line);
    if (y >= r.Bottom) break;
    DrawLine(dc, line, shown, y, showSelection);
  }
  RestoreDC(dc, saved);
}

void TCustomEdit::DrawLine(HDC dc, int32_t line, const String& shown, int32_t y, bool showSelection) {
  const TEditLayout& layout = Layout();
  const TEditLine& l = layout.Line(line);
  int32_t x0 = LineX(line), height = l.Height;
  int32_t lineEnd = l.Start + l.Length;
  COLORREF text = static_cast<COLORREF>(ColorToRGB(Enabled() ? Font()->Color() : TColor(clGrayText)));
  // The line in up to three runs: before, inside and after the selection.
  int32_t cuts[4] = {l.Start, lineEnd, lineEnd, lineEnd};
  if (showSelection) {
    cuts[1] = std::clamp(SelMin(), l.Start, lineEnd);
    cuts[2] = std::clamp(SelMax(), l.Start, lineEnd);
  }
  for (int32_t run = 0; run < 3; ++run) {
    int32_t from = cuts[run], to = cuts[run + 1];
    if (from >= to) continue;
    bool selected = run == 1;
    int32_t left = x0 + layout.XOfChar(line, from), right = x0 + layout.XOfChar(line, to);
    if (selected) {
      TRect band{left, y, right, y + height};
      HBRUSH brush = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
      FillRect(dc, &band, brush);
      DeleteObject(brush);
    }
    SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text);
    // Tabs are gaps: each stretch between them is drawn at its own place.
    int32_t i = from;
    while (i < to) {
      if (shown[static_cast<size_t>(i)] == u'\t') {
        ++i;
        continue;
      }
      int32_t j = i;
      while (j < to && shown[static_cast<size_t>(j)] != u'\t') ++j;
      // Each stretch starts at the layout's x, so tab widths are decided there and not by TextOut.
      TextOut(dc, x0 + layout.XOfChar(line, i), y, shown.data() + i, j - i);
      i = j;
    }
  }
}
