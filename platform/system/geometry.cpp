/*
 * Combines rectangles by taking the smaller or larger of each pair of edges; an empty overlap or
 * union comes back as all zeros.
 */
#include "platform/system/geometry.h"

#include <algorithm>

bool IntersectRect(TRect& result, const TRect& a, const TRect& b) {
  // Touching edges do not overlap: 0..10 and 10..20 give Left 10 and Right 10, which is empty.
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
  if (IsRectEmpty(r)) {
    result = {};
    return false;
  }
  // Written only now, so result may be the same object as a or b.
  result = r;
  return true;
}

bool UnionRect(TRect& result, const TRect& a, const TRect& b) {
  if (IsRectEmpty(a)) {
    result = IsRectEmpty(b) ? TRect{} : b;
  } else if (IsRectEmpty(b)) {
    result = a;
  } else {
    result = {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
              std::max(a.Bottom, b.Bottom)};
  }
  return !IsRectEmpty(result);
}

TRect NormalizedRect(const TRect& r) {
  return {std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
          std::max(r.Top, r.Bottom)};
}
