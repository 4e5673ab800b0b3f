/*
 * Copies, stretches, masks, blends and fills rectangles of pixels between device contexts, and
 * paints gradients. The public functions validate their handles, convert logical coordinates to
 * device rectangles and choose the source area; the raster-operation calls then meet in Blit,
 * while the transparent, alpha and gradient calls have loops of their own. Sampler ties a
 * destination pixel to a source pixel, SourceImage reads it, and PixelWriter supplies the clip and
 * the target pixel. Since source and destination may share one surface, source pixels are
 * collected before the first write, except in the plain copy between two different surfaces.
 */
#include "platform/graphics/gdi_blits.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/raster.h"

namespace {

// Bits 16 to 23 are the truth table of the operation, indexed by pattern, source and destination
// as 4, 2 and 1. The source matters if entries two apart differ: 0xCC (SRCCOPY) gives 0x33 ^ 0xCC,
// which hits the mask, while 0xF0 (PATCOPY) gives 0x3C ^ 0xF0 = 0xCC, which misses it.
bool UsesSource(uint32_t rop) { return (((rop >> 2) ^ rop) & 0x330000) != 0; }
// The same test with entries four apart, which differ only in the pattern bit.
bool UsesPattern(uint32_t rop) { return (((rop >> 4) ^ rop) & 0x0F0000) != 0; }

TRect DeviceRect(const DeviceContext& dc, int32_t x, int32_t y, int32_t w, int32_t h) {
  TPoint a = dc.ToDevice({x, y}), b = dc.ToDevice({x + w, y + h});
  return {a.x, a.y, b.x, b.y};  // may be mirrored
}

// A stretch rectangle: a negative extent mirrors and ends at the pixel before
// the origin, so (x + w - 1, -w) covers the same pixels as (x, w).
TRect StretchRect(const DeviceContext& dc, int32_t x, int32_t y, int32_t w, int32_t h) {
  // With one device pixel per unit, x = 9 and w = -10 map to Left 9 and Right -1. Adding one to
  // both gives 10 and 0, the pixels 0 to 9 in mirrored order.
  TRect r = DeviceRect(dc, x, y, w, h);
  if (r.Right < r.Left) ++r.Left, ++r.Right;
  if (r.Bottom < r.Top) ++r.Top, ++r.Bottom;
  return r;
}

// A snapshot of source pixels (0xAARRGGBB) in the source DC's device units.
class SourceImage {
 public:
  explicit SourceImage(DeviceContext& dc) {
    // Cairo may still hold back drawing, so the surface must be flushed before its memory is read
    // directly.
    cairo_surface_flush(dc.Surface());
    FOrigin = dc.SurfaceOrigin();
    // Only what the surface holds: a window's DC may reach past it.
    const TRect surface{-FOrigin.x, -FOrigin.y, cairo_image_surface_get_width(dc.Surface()) - FOrigin.x,
                        cairo_image_surface_get_height(dc.Surface()) - FOrigin.y};
    IntersectRect(FBounds, dc.DeviceBounds(), surface);
    // This points into the surface itself and copies nothing. Later writes to the same surface
    // show up in At, which is why callers gather their pixels before writing, and the surface must
    // outlive this object.
    FData = cairo_image_surface_get_data(dc.Surface());
    FStride = cairo_image_surface_get_stride(dc.Surface());
    FMonochrome = dc.IsMemoryDC() && dc.State.bitmap->Monochrome();
  }
  bool Inside(int32_t x, int32_t y) const { return PtInRect(FBounds, {x, y}); }
  uint32_t At(int32_t x, int32_t y) const {
    // Positions outside the bounds read the nearest edge pixel, so the memory access stays within
    // the surface. An empty area has no such pixel and would give clamp an inverted range, so it
    // reads as 0.
    if (IsRectEmpty(FBounds)) return 0;
    x = std::clamp(x, FBounds.Left, FBounds.Right - 1);
    y = std::clamp(y, FBounds.Top, FBounds.Bottom - 1);
    return reinterpret_cast<const uint32_t*>(FData + size_t(y + FOrigin.y) * size_t(FStride))[x + FOrigin.x];
  }
  bool Monochrome() const { return FMonochrome; }
  const TRect& Bounds() const { return FBounds; }

 private:
  TRect FBounds;
  TPoint FOrigin;
  uint8_t* FData;
  int32_t FStride;
  bool FMonochrome;
};

// Maps a destination pixel of a (possibly mirrored) rectangle to its source pixel.
struct Sampler {
  TRect dst, src;
  // Samples at the pixel centre. Stretching source 0..20 onto destination 0..10, pixel 3 gives t =
  // 0.35 and source pixel 7. A mirrored destination running from 10 to 0 over source 0..10 maps
  // pixel 0 to t = 0.95 and source pixel 9. The two destination ends must differ, or this divides
  // by zero.
  int32_t Map(int32_t d, int32_t d0, int32_t d1, int32_t s0, int32_t s1) const {
    double t = (d + 0.5 - d0) / double(d1 - d0);
    return int32_t(std::floor(s0 + t * (s1 - s0)));
  }
  TPoint operator()(int32_t x, int32_t y) const {
    return {Map(x, dst.Left, dst.Right, src.Left, src.Right), Map(y, dst.Top, dst.Bottom, src.Top, src.Bottom)};
  }
};

// Source pixel converted to the destination's kind (monochrome or colour).
uint32_t ConvertPixel(uint32_t pixel, bool srcMono, const DeviceContext& src, const DeviceContext& dst) {
  bool dstMono = dst.IsMemoryDC() && dst.State.bitmap->Monochrome();
  // Set monochrome pixels take the destination's background colour and clear ones its text colour.
  // In the other direction, pixels matching the source's background colour become white and the
  // rest black.
  if (srcMono && !dstMono)
    return ColorRefToPixel((pixel & 0xFFFFFF) ? dst.State.bkColor : dst.State.textColor);
  if (!srcMono && dstMono)
    return (pixel & 0xFFFFFF) == (ColorRefToPixel(src.State.bkColor) & 0xFFFFFF) ? 0xFFFFFFFFu : 0xFF000000u;
  return pixel;
}

// Common path of the raster operations. The rectangles are in device units and may be mirrored;
// dst must already have been checked, whereas src is checked here and only if the operation reads
// it.
BOOL Blit(HDC dst, TRect dstRect, HDC src, TRect srcRect, uint32_t rop, HBITMAP mask = nullptr,
          TPoint maskOrg = {}) {
  // With a mask the top byte of rop is a second operation for pixels whose mask bit is clear.
  // Without one that byte is ignored.
  uint8_t fore = uint8_t(rop >> 16), back = mask ? uint8_t(rop >> 24) : fore;
  bool needsSource = UsesSource(rop) || (mask && UsesSource(rop >> 8));
  if (needsSource && !IsDC(src)) return FALSE;
  // Only the area to visit is put in order. The sampler keeps the original rectangle, because its
  // direction carries the mirroring.
  TRect area = NormalizedRect(dstRect);
  if (IsRectEmpty(area)) return TRUE;
  std::optional<SourceImage> image;
  Sampler sampler{dstRect, srcRect};
  if (needsSource) image.emplace(*src);
  PixelWriter writer(*dst);
  SpanRegion target = writer.Clip().Intersected(SpanRegion(area));
  // A plain copy, unstretched and unmirrored, from another colour surface:
  // pixel for pixel, the source position one fixed offset away.
  const bool plainCopy = needsSource && !mask && rop == SRCCOPY && dstRect.Left < dstRect.Right &&
                         dstRect.Top < dstRect.Bottom && srcRect.Width() == dstRect.Width() &&
                         srcRect.Height() == dstRect.Height() && src->Surface() != dst->Surface() &&
                         !image->Monochrome() && !(dst->IsMemoryDC() && dst->State.bitmap->Monochrome());
  if (plainCopy) {
    // This path reads and writes in the same pass, which is only correct because the condition
    // above demands two different surfaces.
    const int32_t dx = srcRect.Left - dstRect.Left, dy = srcRect.Top - dstRect.Top;
    target.ForEachSpan([&](int32_t y, int32_t x0, int32_t x1) {
      for (int32_t x = x0; x < x1; ++x) writer.Pixel(x, y) = image->At(x + dx, y + dy);
    });
    return TRUE;
  }
  // Read the source first so that overlapping copies within one surface work.
  std::vector<uint32_t> sources;
  if (needsSource) {
    // The pixels are stored in visiting order without coordinates. The drawing pass below must
    // walk the same target region in the same order, or colours would land on the wrong pixels.
    target.ForEachSpan([&](int32_t y, int32_t x0, int32_t x1) {
      for (int32_t x = x0; x < x1; ++x) {
        TPoint s = sampler(x, y);
        sources.push_back(ConvertPixel(image->At(s.x, s.y), image->Monochrome(), *src, *dst));
      }
    });
  }
  size_t next = 0;
  const BrushObject& brush = *dst->State.brush;
  target.ForEachSpan([&](int32_t y, int32_t x0, int32_t x1) {
    for (int32_t x = x0; x < x1; ++x) {
      // Must come before the continue statements below: a skipped pixel still has to use up its
      // entry.
      uint32_t s = needsSource ? sources[next++] : 0;
      uint8_t index = fore;
      if (mask) {
        // The mask is addressed in whole pixels from the top left of the ordered area and is not
        // stretched. Positions beyond the mask count as clear and use the background operation.
        int32_t mx = x - area.Left + maskOrg.x, my = y - area.Top + maskOrg.y;
        bool set = mx >= 0 && my >= 0 && mx < mask->Width() && my < mask->Height() && (mask->Row(my)[mx] & 0xFFFFFF);
        index = set ? fore : back;
      }
      uint32_t& d = writer.Pixel(x, y);
      // Shortcut for a plain source copy, which also carries over the top byte. The general case
      // below forces that byte to 0xFF.
      if (index == 0xCC) {
        d = s;
        continue;
      }
      // 0xAA is the operation that keeps the destination.
      if (index == 0xAA) continue;
      COLORREF pattern = 0;
      // The brush is consulted only if the operation depends on it. When BrushPixel answers false,
      // the pixel stays as it was.
      if (UsesPattern(uint32_t(index) << 16) && !BrushPixel(*dst, brush, x, y, pattern)) continue;
      uint32_t p = ColorRefToPixel(pattern);
      d = 0xFF000000u | (ApplyRop3(index, p, s, d) & 0xFFFFFF);
    }
  });
  return TRUE;
}

// Adding 127 rounds to the nearest value. With s = 200, d = 100 and a = 128 the sum is 38427 and
// the result 150; a = 255 gives exactly s, and a = 0 exactly d.
uint8_t Blend(uint32_t s, uint32_t d, uint32_t a) { return uint8_t((s * a + d * (255 - a) + 127) / 255); }

}  // namespace

BOOL PatBlt(HDC dc, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t rop) {
  if (!IsDC(dc) || UsesSource(rop)) return FALSE;
  return Blit(dc, NormalizedRect(DeviceRect(*dc, x, y, width, height)), nullptr, {}, rop);
}

BOOL BitBlt(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC src, int32_t srcX, int32_t srcY,
            uint32_t rop) {
  if (!IsDC(dst)) return FALSE;
  if (!UsesSource(rop)) return Blit(dst, NormalizedRect(DeviceRect(*dst, x, y, width, height)), nullptr, {}, rop);
  if (!IsDC(src)) return FALSE;
  TRect d = DeviceRect(*dst, x, y, width, height);
  TPoint s = src->ToDevice({srcX, srcY});
  // The source takes its size from the destination's device size, so the copy is one to one even
  // if the two contexts have different scales.
  return Blit(dst, d, src, {s.x, s.y, s.x + d.Width(), s.y + d.Height()}, rop);
}

BOOL StretchBlt(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC src, int32_t srcX, int32_t srcY,
                int32_t srcWidth, int32_t srcHeight, uint32_t rop) {
  if (!IsDC(dst)) return FALSE;
  if (!UsesSource(rop)) return PatBlt(dst, x, y, width, height, rop);
  if (!IsDC(src)) return FALSE;
  // Both rectangles keep their direction, so the picture is mirrored along an axis only when
  // exactly one of them is reversed there.
  return Blit(dst, StretchRect(*dst, x, y, width, height), src, StretchRect(*src, srcX, srcY, srcWidth, srcHeight),
              rop);
}

BOOL MaskBlt(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC src, int32_t srcX, int32_t srcY,
             HBITMAP mask, int32_t maskX, int32_t maskY, uint32_t rop) {
  // Without a mask the background operation has no use, so its byte is cut off.
  if (!mask) return BitBlt(dst, x, y, width, height, src, srcX, srcY, rop & 0xFFFFFF);
  if (!IsDC(dst) || !GdiCast<BitmapObject>(mask, GdiKind::Bitmap) || !mask->Monochrome()) return FALSE;
  TRect d = DeviceRect(*dst, x, y, width, height);
  // A missing source is acceptable here, since neither operation may need one; Blit fails if one
  // does.
  TPoint s = IsDC(src) ? src->ToDevice({srcX, srcY}) : TPoint{};
  return Blit(dst, d, src, {s.x, s.y, s.x + d.Width(), s.y + d.Height()}, rop, mask, {maskX, maskY});
}

BOOL TransparentBlt(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC src, int32_t srcX,
                    int32_t srcY, int32_t srcWidth, int32_t srcHeight, COLORREF transparent) {
  if (!IsDC(dst) || !IsDC(src) || width < 0 || height < 0 || srcWidth < 0 || srcHeight < 0) return FALSE;
  TRect d = DeviceRect(*dst, x, y, width, height), s = DeviceRect(*src, srcX, srcY, srcWidth, srcHeight);
  SourceImage image(*src);
  Sampler sampler{d, s};
  // The comparison covers the colour only. The top byte of the source pixel is masked off on both
  // sides so that it cannot prevent a match.
  uint32_t key = ColorRefToPixel(transparent) & 0xFFFFFF;
  std::vector<std::pair<TPoint, uint32_t>> pixels;
  PixelWriter writer(*dst);
  writer.Clip().Intersected(SpanRegion(NormalizedRect(d))).ForEachSpan([&](int32_t py, int32_t x0, int32_t x1) {
    for (int32_t px = x0; px < x1; ++px) {
      TPoint sp = sampler(px, py);
      uint32_t pixel = image.At(sp.x, sp.y);
      if ((pixel & 0xFFFFFF) != key) pixels.push_back({{px, py}, pixel | 0xFF000000u});
    }
  });
  // Writing starts only after the source was read completely, so overlapping areas of one surface
  // copy correctly.
  for (const auto& [p, pixel] : pixels) writer.Pixel(p.x, p.y) = pixel;
  return TRUE;
}

BOOL AlphaBlend(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC src, int32_t srcX, int32_t srcY,
                int32_t srcWidth, int32_t srcHeight, BLENDFUNCTION blend) {
  if (!IsDC(dst) || !IsDC(src) || blend.BlendOp != AC_SRC_OVER || width < 0 || height < 0 || srcWidth < 0 ||
      srcHeight < 0)
    return FALSE;
  TRect d = DeviceRect(*dst, x, y, width, height), s = DeviceRect(*src, srcX, srcY, srcWidth, srcHeight);
  TRect inside;
  IntersectRect(inside, NormalizedRect(s), src->DeviceBounds());
  // The source rectangle must lie wholly within the source context; a partly outside one is
  // refused instead of repeating edge pixels.
  if (inside != NormalizedRect(s)) return FALSE;
  SourceImage image(*src);
  Sampler sampler{d, s};
  std::vector<std::pair<TPoint, uint32_t>> pixels;
  PixelWriter writer(*dst);
  writer.Clip().Intersected(SpanRegion(NormalizedRect(d))).ForEachSpan([&](int32_t py, int32_t x0, int32_t x1) {
    for (int32_t px = x0; px < x1; ++px) {
      TPoint sp = sampler(px, py);
      pixels.push_back({{px, py}, image.At(sp.x, sp.y)});
    }
  });
  uint32_t constant = blend.SourceConstantAlpha;
  for (const auto& [p, sp] : pixels) {
    uint32_t& dp = writer.Pixel(p.x, p.y);
    uint32_t out = 0;
    if (blend.AlphaFormat & AC_SRC_ALPHA) {
      // Premultiplied source: scale it by the constant alpha, then source over.
      uint32_t sa = ((sp >> 24) * constant + 127) / 255;
      for (int shift : {0, 8, 16}) {
        uint32_t sc = (((sp >> shift) & 0xFF) * constant + 127) / 255;
        uint32_t dc = (dp >> shift) & 0xFF;
        out |= std::min<uint32_t>(255, sc + (dc * (255 - sa) + 127) / 255) << shift;
      }
      uint32_t da = dp >> 24;
      out |= std::min<uint32_t>(255, sa + (da * (255 - sa) + 127) / 255) << 24;
    } else {
      for (int shift : {0, 8, 16}) out |= uint32_t(Blend((sp >> shift) & 0xFF, (dp >> shift) & 0xFF, constant)) << shift;
      // Without source alpha, only the constant weighs the colours, and the destination's top byte
      // is kept.
      out |= dp & 0xFF000000u;
    }
    dp = out;
  }
  return TRUE;
}

namespace {

uint32_t VertexPixel(double r, double g, double b) {
  // Vertex colours have 16 bits per channel, of which the upper 8 are kept. The clamp matters for
  // triangles, where weights at the border can fall slightly outside 0 to 1.
  auto channel = [](double v) { return uint32_t(std::clamp(v, 0.0, 65535.0)) >> 8; };
  return 0xFF000000u | (channel(r) << 16) | (channel(g) << 8) | channel(b);
}

void FillGradientRect(DeviceContext& dc, PixelWriter& writer, const TRIVERTEX& a, const TRIVERTEX& b, bool vertical) {
  TPoint p0 = dc.ToDevice({a.x, a.y}), p1 = dc.ToDevice({b.x, b.y});
  // The vertices may come in either order and the mapping may flip them, so the colours are
  // assigned by device position: first belongs to the left or top end.
  const TRIVERTEX& first = (vertical ? p0.y <= p1.y : p0.x <= p1.x) ? a : b;
  const TRIVERTEX& last = &first == &a ? b : a;
  TRect box = NormalizedRect({p0.x, p0.y, p1.x, p1.y});
  int32_t from = vertical ? box.Top : box.Left;
  int32_t span = vertical ? box.Height() : box.Width();
  if (span <= 0) return;
  writer.Clip().Intersected(SpanRegion(box)).ForEachSpan([&](int32_t y, int32_t x0, int32_t x1) {
    for (int32_t x = x0; x < x1; ++x) {
      // t starts at 0 and stops one step short of 1. Over 4 pixels, red from 0 to 0xFF00 gives 0,
      // 63, 127 and 191.
      double t = double((vertical ? y : x) - from) / span;
      writer.Pixel(x, y) = VertexPixel(first.Red + (double(last.Red) - first.Red) * t,
                                       first.Green + (double(last.Green) - first.Green) * t,
                                       first.Blue + (double(last.Blue) - first.Blue) * t);
    }
  });
}

void FillGradientTriangle(DeviceContext& dc, PixelWriter& writer, const TRIVERTEX* v[3]) {
  TPointF p[3];
  for (int i = 0; i < 3; ++i) {
    TPoint d = dc.ToDevice({v[i]->x, v[i]->y});
    p[i] = {double(d.x), double(d.y)};
  }
  // Twice the signed area. Its sign cancels out in the divisions below, so either winding works;
  // zero means the corners lie on one line, and nothing is drawn.
  double area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
  if (area == 0) return;
  SpanRegion inside = ScanPolygons({{p[0], p[1], p[2]}}, FillRule::Alternate, writer.ClipBounds());
  writer.Clip().Intersected(inside).ForEachSpan([&](int32_t y, int32_t x0, int32_t x1) {
    for (int32_t x = x0; x < x1; ++x) {
      // The weights say how close the pixel is to each corner and add up to 1. For corners (0,0),
      // (10,0) and (0,10), area is 100 and pixel (2,3) gets w1 = 0.2, w2 = 0.3 and w0 = 0.5.
      double w1 = ((x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (y - p[0].y)) / area;
      double w2 = ((p[1].x - p[0].x) * (y - p[0].y) - (x - p[0].x) * (p[1].y - p[0].y)) / area;
      double w0 = 1 - w1 - w2;
      writer.Pixel(x, y) = VertexPixel(w0 * v[0]->Red + w1 * v[1]->Red + w2 * v[2]->Red,
                                       w0 * v[0]->Green + w1 * v[1]->Green + w2 * v[2]->Green,
                                       w0 * v[0]->Blue + w1 * v[1]->Blue + w2 * v[2]->Blue);
    }
  });
}

}  // namespace

BOOL GradientFill(HDC dc, const TRIVERTEX* vertices, uint32_t vertexCount, const void* mesh, uint32_t meshCount,
                  uint32_t mode) {
  if (!IsDC(dc) || !vertices || !mesh || mode > GRADIENT_FILL_TRIANGLE) return FALSE;
  PixelWriter writer(*dc);
  for (uint32_t i = 0; i < meshCount; ++i) {
    if (mode == GRADIENT_FILL_TRIANGLE) {
      const auto& t = static_cast<const GRADIENT_TRIANGLE*>(mesh)[i];
      // Indices are checked element by element while drawing, so a bad one returns FALSE with the
      // earlier elements already painted.
      if (t.Vertex1 >= vertexCount || t.Vertex2 >= vertexCount || t.Vertex3 >= vertexCount) return FALSE;
      const TRIVERTEX* v[3] = {&vertices[t.Vertex1], &vertices[t.Vertex2], &vertices[t.Vertex3]};
      FillGradientTriangle(*dc, writer, v);
    } else {
      const auto& r = static_cast<const GRADIENT_RECT*>(mesh)[i];
      if (r.UpperLeft >= vertexCount || r.LowerRight >= vertexCount) return FALSE;
      FillGradientRect(*dc, writer, vertices[r.UpperLeft], vertices[r.LowerRight], mode == GRADIENT_FILL_RECT_V);
    }
  }
  return TRUE;
}
