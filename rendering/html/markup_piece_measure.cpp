#include "rendering/html/markup_piece_measure.h"

#include <vector>

namespace {

constexpr char16_t kEllipsis[] = u"...";

}  // namespace

int32_t MeasureMarkupPiece(HDC dc, const String& piece, uint32_t flags, int32_t available) {
  if (piece.empty() || !dc) return 0;
  if (piece.find(u'\t') != String::npos) {
    TRect rect{0, 0, available, 0};
    DrawText(dc, piece, &rect, flags | DT_CALCRECT);
    return rect.Right;
  }
  int32_t underline = -1;
  const String shown = (flags & DT_NOPREFIX) ? piece : StripPrefixes(piece, underline);
  const int32_t count = int32_t(shown.size());
  thread_local std::vector<int32_t> extents;
  extents.resize(size_t(count) + 1);
  TSize size;
  GetTextExtentExPoint(dc, shown.data(), count, INT32_MAX, nullptr, extents.data(), &size);
  if (!(flags & DT_END_ELLIPSIS) || size.cx <= available) return size.cx;
  // The longest shorter start that fits with "..." after it; "..." alone
  // when none does.
  TSize dots;
  GetTextExtentPoint32(dc, kEllipsis, 3, &dots);
  for (int32_t keep = count - 1; keep > 0; --keep)
    if (extents[size_t(keep) - 1] + dots.cx <= available) return extents[size_t(keep) - 1] + dots.cx;
  return dots.cx;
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
