#include "rendering/html/markup_piece_measure.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

constexpr char16_t kEllipsis[] = u"...";

int32_t TextWidth(HDC dc, std::u16string_view text) {
  TSize size;
  GetTextExtentPoint32(dc, text.data(), int32_t(text.size()), &size);
  return size.cx;
}

// Tabs as DrawText expands them: blanks up to the next stop of eight average
// characters, at least one; widths add up, so each segment is measured once.
String ExpandTabs(HDC dc, const String& text) {
  TEXTMETRICW metrics{};
  GetTextMetrics(dc, &metrics);
  const int32_t stopWidth = 8 * metrics.tmAveCharWidth;
  const int32_t blank = TextWidth(dc, u" ");
  if (stopWidth <= 0) return text;
  String out;
  out.reserve(text.size());
  int32_t width = 0;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t tab = std::min(text.find(u'\t', start), text.size());
    const std::u16string_view segment = std::u16string_view(text).substr(start, tab - start);
    out.append(segment);
    width += TextWidth(dc, segment);
    if (tab == text.size()) break;
    const int32_t stop = (width / stopWidth + 1) * stopWidth;
    do {
      out.push_back(u' ');
      width += blank;
    } while (width < stop && blank > 0);
    start = tab + 1;
  }
  return out;
}

}  // namespace

// The shown text written for DrawText again: "&" before the marked
// character, "&&" for each "&".
String WithPrefixes(std::u16string_view shown, int32_t underline) {
  String out;
  out.reserve(shown.size() + 2);
  for (size_t i = 0; i < shown.size(); ++i) {
    if (int32_t(i) == underline) out.push_back(u'&');
    if (shown[i] == u'&') out.push_back(u'&');
    out.push_back(shown[i]);
  }
  return out;
}

TMarkupPieceFit FitMarkupPiece(HDC dc, const String& piece, uint32_t flags, int32_t available, bool wantShown) {
  TMarkupPieceFit fit;
  if (piece.empty() || !dc) return fit;
  int32_t underline = -1;
  String shown = (flags & DT_NOPREFIX) ? piece : StripPrefixes(piece, underline);
  if ((flags & DT_EXPANDTABS) && shown.find(u'\t') != String::npos) shown = ExpandTabs(dc, shown);
  const int32_t count = int32_t(shown.size());
  thread_local std::vector<int32_t> extents;
  extents.resize(size_t(count) + 1);
  TSize size;
  GetTextExtentExPoint(dc, shown.data(), count, INT32_MAX, nullptr, extents.data(), &size);
  fit.Width = size.cx;
  if ((flags & DT_END_ELLIPSIS) && size.cx > available) {
    // The longest shorter start that fits with "..." after it; "..." alone
    // when none does. A marked character cut away is marked no longer.
    TSize dots;
    GetTextExtentPoint32(dc, kEllipsis, 3, &dots);
    // A piece that shows nothing (a lone "&") in less than no room is "...".
    int32_t keep = std::max(count - 1, 0);
    while (keep > 0 && extents[size_t(keep) - 1] + dots.cx > available) --keep;
    fit.Width = (keep > 0 ? extents[size_t(keep) - 1] : 0) + dots.cx;
    shown.resize(size_t(keep));
    shown += kEllipsis;
    if (underline >= keep) underline = -1;
  }
  if (wantShown) fit.Shown = (flags & DT_NOPREFIX) ? shown : WithPrefixes(shown, underline);
  return fit;
}

int32_t MeasureMarkupPiece(HDC dc, const String& piece, uint32_t flags, int32_t available) {
  return FitMarkupPiece(dc, piece, flags, available, false).Width;
}

int32_t MarkupFontHeight(HDC dc) {
  TEXTMETRICW metrics{};
  if (!dc || !GetTextMetrics(dc, &metrics)) return 0;
  return metrics.tmHeight;
}

HDC MarkupTextDC(TCanvas* canvas) {
  HDC dc = canvas->RealizedHandle();
  if (dc && (canvas->Brush()->Style() == bsClear || canvas->Brush()->Color() == clNone)) SetBkMode(dc, TRANSPARENT);
  return dc;
}
