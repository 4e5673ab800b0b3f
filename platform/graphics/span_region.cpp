/*
 * Stores a set of pixels as bands, runs of rows that share one list of half-open spans, and
 * performs set operations on them. Bands run from top to bottom without overlap, and the spans of
 * a band from left to right without touching; the bisecting lookups and Bounds rely on that order.
 * FromRows and Combine build their results through AppendBand, which drops empty bands and joins
 * equal neighbours.
 */
#include "platform/graphics/span_region.h"

#include <algorithm>
#include <limits>

namespace {

using Span = SpanRegion::Span;

std::vector<Span> CombineSpans(const std::vector<Span>& a, const std::vector<Span>& b, RegionOp op) {
  struct Edge {
    int32_t x;
    int8_t da, db;
  };
  std::vector<Edge> edges;
  edges.reserve(2 * (a.size() + b.size()));
  // Each span becomes an entering and a leaving edge, and a sweep from left to right counts how
  // many spans of each input are open.
  for (const Span& s : a) edges.push_back({s.x0, 1, 0}), edges.push_back({s.x1, -1, 0});
  for (const Span& s : b) edges.push_back({s.x0, 0, 1}), edges.push_back({s.x1, 0, -1});
  std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.x < r.x; });
  std::vector<Span> out;
  int inA = 0, inB = 0;
  bool inside = false;
  int32_t start = 0;
  for (size_t i = 0; i < edges.size();) {
    int32_t x = edges[i].x;
    // All edges at one x are applied before deciding, so touching spans 0..5 and 5..9 under Or
    // come out as one span 0..9. For Diff, 0..10 without 4..6 gives 0..4 and 6..10.
    for (; i < edges.size() && edges[i].x == x; ++i) inA += edges[i].da, inB += edges[i].db;
    bool a_in = inA > 0, b_in = inB > 0;
    bool now = op == RegionOp::And ? (a_in && b_in)
             : op == RegionOp::Or  ? (a_in || b_in)
             : op == RegionOp::Xor ? (a_in != b_in)
                                   : (a_in && !b_in);
    if (now && !inside) start = x;
    if (!now && inside && x > start) out.push_back({start, x});
    inside = now;
  }
  return out;
}

std::vector<Span> NormalizeSpans(std::vector<Span> spans) {
  std::sort(spans.begin(), spans.end(), [](const Span& l, const Span& r) { return l.x0 < r.x0; });
  std::vector<Span> out;
  for (const Span& s : spans) {
    if (s.x1 <= s.x0) continue;
    // Using <= also joins spans that merely touch, and the max below keeps a contained span from
    // shortening the earlier one: 0..10 followed by 2..4 stays 0..10.
    if (!out.empty() && s.x0 <= out.back().x1)
      out.back().x1 = std::max(out.back().x1, s.x1);
    else
      out.push_back(s);
  }
  return out;
}

}  // namespace

SpanRegion::SpanRegion(const TRect& rect) {
  if (!IsRectEmpty(rect)) FBands.push_back({rect.Top, rect.Bottom, {{rect.Left, rect.Right}}});
}

SpanRegion SpanRegion::FromRows(int32_t top, std::vector<std::vector<Span>> rows) {
  SpanRegion region;
  for (size_t i = 0; i < rows.size(); ++i) {
    int32_t y = top + int32_t(i);
    region.AppendBand(y, y + 1, NormalizeSpans(std::move(rows[i])));
  }
  return region;
}

void SpanRegion::AppendBand(int32_t top, int32_t bottom, std::vector<Span> spans) {
  if (spans.empty() || bottom <= top) return;
  // Rows 3 and 4 with equal spans become one band 3..5. Only the last band is compared, so callers
  // must append from top to bottom with normalized spans.
  if (!FBands.empty() && FBands.back().bottom == top && FBands.back().spans == spans) {
    FBands.back().bottom = bottom;
    return;
  }
  FBands.push_back({top, bottom, std::move(spans)});
}

TRect SpanRegion::Bounds() const {
  if (FBands.empty()) return {};
  TRect r{std::numeric_limits<int32_t>::max(), FBands.front().top, std::numeric_limits<int32_t>::min(),
          FBands.back().bottom};
  for (const Band& band : FBands) {
    // Spans are sorted and no band is empty, so the first and last span give the band's extent.
    r.Left = std::min(r.Left, band.spans.front().x0);
    r.Right = std::max(r.Right, band.spans.back().x1);
  }
  return r;
}

bool SpanRegion::Contains(int32_t x, int32_t y) const {
  // Finds the first band ending below y, which may still start below it: with bands 0..5 and
  // 8..10, y = 6 finds the second, and the check on top rejects it.
  auto band = std::upper_bound(FBands.begin(), FBands.end(), y,
                               [](int32_t value, const Band& b) { return value < b.bottom; });
  if (band == FBands.end() || y < band->top) return false;
  auto span = std::upper_bound(band->spans.begin(), band->spans.end(), x,
                               [](int32_t value, const Span& s) { return value < s.x1; });
  return span != band->spans.end() && x >= span->x0;
}

bool SpanRegion::IntersectsRect(const TRect& rect) const {
  if (IsRectEmpty(rect)) return false;
  // From the first band that ends below the rectangle's top, while bands start above its bottom.
  auto band = std::upper_bound(FBands.begin(), FBands.end(), rect.Top,
                               [](int32_t value, const Band& b) { return value < b.bottom; });
  for (; band != FBands.end() && band->top < rect.Bottom; ++band)
    for (const Span& s : band->spans)
      if (s.x0 < rect.Right && s.x1 > rect.Left) return true;
  return false;
}

int32_t SpanRegion::RectCount() const {
  int32_t n = 0;
  for (const Band& band : FBands) n += int32_t(band.spans.size());
  return n;
}

void SpanRegion::Offset(int32_t dx, int32_t dy) {
  for (Band& band : FBands) {
    band.top += dy, band.bottom += dy;
    for (Span& s : band.spans) s.x0 += dx, s.x1 += dx;
  }
}

SpanRegion SpanRegion::Combine(const SpanRegion& a, const SpanRegion& b, RegionOp op) {
  std::vector<int32_t> ys;
  // Cutting at every band edge of both inputs yields strips in which neither changes: rows 0..10
  // combined with 4..6 give the strips 0..4, 4..6 and 6..10.
  for (const Band& band : a.FBands) ys.push_back(band.top), ys.push_back(band.bottom);
  for (const Band& band : b.FBands) ys.push_back(band.top), ys.push_back(band.bottom);
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  static const std::vector<Span> kNone;
  SpanRegion out;
  size_t ia = 0, ib = 0;
  for (size_t i = 0; i + 1 < ys.size(); ++i) {
    // Strips only move down, so ia and ib advance without going back. A band that starts below the
    // strip counts as empty for it.
    int32_t top = ys[i], bottom = ys[i + 1];
    while (ia < a.FBands.size() && a.FBands[ia].bottom <= top) ++ia;
    while (ib < b.FBands.size() && b.FBands[ib].bottom <= top) ++ib;
    const std::vector<Span>& sa = ia < a.FBands.size() && a.FBands[ia].top <= top ? a.FBands[ia].spans : kNone;
    const std::vector<Span>& sb = ib < b.FBands.size() && b.FBands[ib].top <= top ? b.FBands[ib].spans : kNone;
    if (sa.empty() && sb.empty()) continue;
    // The result may be empty, or equal to the strip above; AppendBand drops the one and merges
    // the other, undoing cuts that made no difference.
    out.AppendBand(top, bottom, CombineSpans(sa, sb, op));
  }
  return out;
}
