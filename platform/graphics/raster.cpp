/*
 * Combines pen and brush colours with a device context's 32-bit pixels, inside its clip. A
 * PixelWriter takes the clip, the surface origin and the pixel pointer once when it is built,
 * while ROP2 and the brush colours are read from the DC at each call. Fills cut a region or
 * rectangle into clipped spans, and the raster operation then rewrites each pixel as opaque. When
 * the DC has a vector page, solid fills that ignore the destination go there as shapes, and other
 * changed pixels widen one touched rectangle that the destructor passes on as a picture.
 */
#include "platform/graphics/raster.h"

#include <algorithm>

#include "platform/graphics/vector_page.h"

namespace {

// Hatch patterns, one byte per row, most significant bit leftmost.
constexpr uint8_t kHatches[6][8] = {
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00},  // horizontal
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // vertical
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // forward diagonal
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // backward diagonal
    {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08},  // cross
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // diagonal cross
};

// The sign of % follows the dividend, so the second step lifts negative remainders: Mod(-3, 8)
// goes -3, 5, 5. Pixels left of or above the brush origin thus continue the pattern. m must be
// positive.
int32_t Mod(int32_t a, int32_t m) { return ((a % m) + m) % m; }

// The DC's effective clip when it is one rectangle (an empty one when
// nothing is drawable); none when it has several parts.
std::optional<TRect> EffectiveClipRect(const DeviceContext& dc) {
  const SpanRegion clip = dc.EffectiveClip();
  const std::vector<SpanRegion::Band>& bands = clip.Bands();
  // A region stores no band without spans, so front() on the spans is valid once a band exists.
  if (bands.size() > 1 || (bands.size() == 1 && bands.front().spans.size() > 1)) return std::nullopt;
  return bands.empty() ? TRect{}
                       : TRect{bands.front().spans.front().x0, bands.front().top, bands.front().spans.front().x1,
                               bands.front().bottom};
}

}  // namespace

uint32_t ApplyRop2(int32_t rop, uint32_t pen, uint32_t dst) {
  // The R2 codes run from 1 to 16, so rop - 1 is a four-entry truth table, one bit for each pen
  // and destination pair. R2_COPYPEN is 13, giving 12 (binary 1100): both pen terms are kept and
  // the result is the pen. All 32 bits take part, so pixel callers mask off the top byte.
  uint32_t table = uint32_t(rop - 1) & 0xF;
  uint32_t out = 0;
  if (table & 1) out |= ~pen & ~dst;
  if (table & 2) out |= ~pen & dst;
  if (table & 4) out |= pen & ~dst;
  if (table & 8) out |= pen & dst;
  return out;
}

uint32_t ApplyRop3(uint8_t index, uint32_t p, uint32_t s, uint32_t d) {
  uint32_t out = 0;
  for (int bit = 0; bit < 8; ++bit) {
    // The bit number spells out one input combination: 4 for pattern, 2 for source, 1 for
    // destination. Index 0xCC has bits 2, 3, 6 and 7 set, exactly those with source on, so it
    // yields the source.
    if (!((index >> bit) & 1)) continue;
    out |= ((bit & 4) ? p : ~p) & ((bit & 2) ? s : ~s) & ((bit & 1) ? d : ~d);
  }
  return out;
}

// In these four operations the truth table gives the same answer for a destination bit of 0 or 1.
// That is why the fills below may pass 0 as the destination to get the final colour.
bool IgnoresDestination(int32_t rop) {
  return rop == R2_BLACK || rop == R2_NOTCOPYPEN || rop == R2_COPYPEN || rop == R2_WHITE;
}

// Use color only after a true result: a hatch gap in transparent mode still stores the background
// colour, and an unhandled style leaves it unset.
bool BrushPixel(const DeviceContext& dc, const BrushObject& brush, int32_t x, int32_t y, COLORREF& color) {
  const DCState& s = dc.State;
  switch (brush.Style) {
    case BS_SOLID:
      color = brush.FollowsDCBrushColor ? s.dcBrushColor : brush.Color;
      return true;
    case BS_HATCHED: {
      // The tile is anchored at the brush origin, not at the filled shape, so adjoining fills line
      // up. One pixel left of the origin gives px 7, the last column, which is read with a shift
      // of 0.
      int32_t px = Mod(x - s.brushOrg.x, 8), py = Mod(y - s.brushOrg.y, 8);
      if ((kHatches[brush.Hatch][py] >> (7 - px)) & 1) {
        color = brush.Color;
        return true;
      }
      color = s.bkColor;
      return s.bkMode == OPAQUE;
    }
    case BS_PATTERN: {
      int32_t w = cairo_image_surface_get_width(brush.Pattern), h = cairo_image_surface_get_height(brush.Pattern);
      int32_t px = Mod(x - s.brushOrg.x, w), py = Mod(y - s.brushOrg.y, h);
      const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(brush.Pattern) +
                                                          size_t(py) * size_t(cairo_image_surface_get_stride(brush.Pattern)));
      uint32_t pixel = row[px];
      if (brush.PatternMonochrome)
        color = (pixel & 0xFFFFFF) ? s.textColor : s.bkColor;
      else
        color = PixelToColorRef(pixel);
      return true;
    }
    default:
      return false;
  }
}

PixelWriter::PixelWriter(DeviceContext& dc)
    : FDC(dc), FClipRect(EffectiveClipRect(dc)), FOrigin(dc.SurfaceOrigin()), FTracking(dc.Vector != nullptr) {
  // From here on either FClipRect or FClip holds a value. Visible, ClipBounds and
  // ForEachClippedSpan dereference FClip without a check whenever FClipRect is empty.
  if (!FClipRect) FClip = dc.EffectiveClip();
  cairo_surface_t* surface = dc.Surface();
  // Cairo requires a flush before its pixel memory is accessed directly, and the mark_dirty in the
  // destructor afterwards, or its own drawing and these writes could miss each other.
  cairo_surface_flush(surface);
  FData = cairo_image_surface_get_data(surface);
  FStride = cairo_image_surface_get_stride(surface);
}

PixelWriter::~PixelWriter() {
  cairo_surface_mark_dirty(FDC.Surface());
  if (FDC.Vector && FTouched.Left < FTouched.Right) FDC.Vector->Picture(FTouched);
}

const SpanRegion& PixelWriter::Clip() const {
  // Built on first request and cached; the reference is valid only as long as the writer lives.
  if (!FClip) FClip = SpanRegion(*FClipRect);
  return *FClip;
}

uint32_t& PixelWriter::Pixel(int32_t x, int32_t y) {
  // Handing out the reference already counts as a change, whether or not the caller writes. Use
  // PixelAt to read, or the picture area grows needlessly. Coordinates are not checked here, so
  // callers clip first.
  if (FTracking) Touch(x, y, x + 1);
  return reinterpret_cast<uint32_t*>(FData + size_t(y + FOrigin.y) * size_t(FStride))[x + FOrigin.x];
}

uint32_t PixelWriter::PixelAt(int32_t x, int32_t y) const {
  return reinterpret_cast<const uint32_t*>(FData + size_t(y + FOrigin.y) * size_t(FStride))[x + FOrigin.x];
}

void PixelWriter::Plot(int32_t x, int32_t y, COLORREF color) { Plot(x, y, color, FDC.State.rop2); }

void PixelWriter::Plot(int32_t x, int32_t y, COLORREF color, int32_t rop) {
  if (!Visible(x, y)) return;
  uint32_t& pixel = Pixel(x, y);
  uint32_t pen = ColorRefToPixel(color) & 0xFFFFFF;
  // The operation also runs over the alpha byte, and an inverting one would clear it, so only the
  // colour bits are kept and alpha is set to 255.
  pixel = 0xFF000000u | (ApplyRop2(rop, pen, pixel) & 0xFFFFFF);
}

template <typename F>
void PixelWriter::ForEachClippedSpan(const SpanRegion& region, F&& f) const {
  if (!FClipRect) {
    SpanRegion::Combine(region, *FClip, RegionOp::And).ForEachSpan(f);
    return;
  }
  // The same spans, in the same order, as the region's intersection with the clip.
  const TRect& clip = *FClipRect;
  for (const SpanRegion::Band& band : region.Bands()) {
    // A band outside the clip ends up with top >= bottom and runs no rows. A band of rows 0..8
    // under a clip of 5..10 visits rows 5, 6 and 7.
    const int32_t top = std::max(band.top, clip.Top), bottom = std::min(band.bottom, clip.Bottom);
    for (int32_t y = top; y < bottom; ++y)
      for (const SpanRegion::Span& span : band.spans) {
        const int32_t x0 = std::max(span.x0, clip.Left), x1 = std::min(span.x1, clip.Right);
        if (x0 < x1) f(y, x0, x1);
      }
  }
}

COLORREF PixelWriter::SolidColor(const BrushObject& brush) const {
  return brush.FollowsDCBrushColor ? FDC.State.dcBrushColor : brush.Color;
}

void PixelWriter::FillRegion(const SpanRegion& region, const BrushObject& brush) {
  if (brush.Style == BS_NULL) return;
  // A solid brush has one colour everywhere.
  if (brush.Style == BS_SOLID) {
    FillRegionColor(region, SolidColor(brush));
    return;
  }
  int32_t rop = FDC.State.rop2;
  // Pixels written here go through Pixel, so on a vector page a hatched or patterned fill ends up
  // in the touched rectangle.
  ForEachClippedSpan(region, [&](int32_t y, int32_t x0, int32_t x1) {
    for (int32_t x = x0; x < x1; ++x) {
      COLORREF color;
      if (!BrushPixel(FDC, brush, x, y, color)) continue;
      uint32_t& pixel = Pixel(x, y);
      pixel = 0xFF000000u | (ApplyRop2(rop, ColorRefToPixel(color) & 0xFFFFFF, pixel) & 0xFFFFFF);
    }
  });
}

void PixelWriter::FillSpanColor(int32_t y, int32_t x0, int32_t x1, uint32_t pen, int32_t rop) {
  // Pixel below records only the first pixel, so the whole span is recorded here. The span must be
  // clipped and not empty, and pen must have a clear top byte.
  if (FTracking) Touch(x0, y, x1);
  uint32_t* pixels = &Pixel(x0, y);
  // The pen colour replaces what is there: the whole span at once.
  if (rop == R2_COPYPEN) {
    std::fill_n(pixels, x1 - x0, 0xFF000000u | pen);
    return;
  }
  for (int32_t i = 0; i < x1 - x0; ++i) pixels[i] = 0xFF000000u | (ApplyRop2(rop, pen, pixels[i]) & 0xFFFFFF);
}

void PixelWriter::FillRegionColor(const SpanRegion& region, COLORREF color) {
  FillRegionColor(region, color, FDC.State.rop2);
}

void PixelWriter::FillRegionColor(const SpanRegion& region, COLORREF color, int32_t rop) {
  const uint32_t pen = ColorRefToPixel(color) & 0xFFFFFF;
  if (VectorPage* page = Vector(); page && IgnoresDestination(rop)) {
    // The page gets the colour in COLORREF order while the bitmap gets the converted pen. Both are
    // right because the operation works bit by bit.
    page->FillRegion(SpanRegion::Combine(region, Clip(), RegionOp::And), ApplyRop2(rop, color & 0xFFFFFF, 0));
    // Suspends tracking until the end of this block; otherwise the spans below would also reach
    // the page as a picture over the shape just added.
    VectorDrawn drawn(*this);
    ForEachClippedSpan(region, [&](int32_t y, int32_t x0, int32_t x1) { FillSpanColor(y, x0, x1, pen, rop); });
    return;
  }
  ForEachClippedSpan(region, [&](int32_t y, int32_t x0, int32_t x1) { FillSpanColor(y, x0, x1, pen, rop); });
}

void PixelWriter::FillRect(const TRect& rect, const BrushObject& brush) {
  if (brush.Style == BS_SOLID)
    FillRectColor(rect, SolidColor(brush));
  else
    FillRegion(SpanRegion(rect), brush);
}

void PixelWriter::FillRectColor(const TRect& rect, COLORREF color) {
  TRect area;
  if (!FClipRect) {
    FillRegionColor(SpanRegion(rect), color);
  } else if (IntersectRect(area, rect, *FClipRect)) {
    const int32_t rop = FDC.State.rop2;
    const uint32_t pen = ColorRefToPixel(color) & 0xFFFFFF;
    // Declared outside the if so that the suspension, once started, lasts through the row loop
    // below.
    std::optional<VectorDrawn> drawn;
    if (VectorPage* page = Vector(); page && IgnoresDestination(rop)) {
      page->FillRegion(SpanRegion(area), ApplyRop2(rop, color & 0xFFFFFF, 0));
      drawn.emplace(*this);
    }
    for (int32_t y = area.Top; y < area.Bottom; ++y) FillSpanColor(y, area.Left, area.Right, pen, rop);
  }
}
