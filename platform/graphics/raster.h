#pragma once
// Writing pixels into a DC's surface: the bitwise raster operations, brush
// patterns and the clip, applied to spans and single pixels in device units.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

#include "platform/graphics/device_context.h"

// Binary raster operation (R2_*) of a pen or brush colour with the destination;
// both in 0x00RRGGBB or 0x00BBGGRR (the operation is per bit).
uint32_t ApplyRop2(int32_t rop, uint32_t pen, uint32_t dst);
// Ternary raster operation by its index byte (bits 16..23 of the ROP code).
uint32_t ApplyRop3(uint8_t index, uint32_t pattern, uint32_t source, uint32_t dst);

// Whether a binary raster operation's result is the same over any destination.
bool IgnoresDestination(int32_t rop);

// The brush colour at a device pixel; false where a hatch gap is left alone.
bool BrushPixel(const DeviceContext& dc, const BrushObject& brush, int32_t x, int32_t y, COLORREF& color);

// On a printed page the writer puts the solid fills it makes on the page's
// vector side, and the pixels it changes otherwise go in as a picture of the
// area they cover when the writer ends.
class PixelWriter {
 public:
  explicit PixelWriter(DeviceContext& dc);
  ~PixelWriter();
  PixelWriter(const PixelWriter&) = delete;
  PixelWriter& operator=(const PixelWriter&) = delete;

  // The printed page's vector side while the writer tracks its pixels; none otherwise.
  VectorPage* Vector() const { return FTracking ? FDC.Vector : nullptr; }
  // While it lives, the caller has put the drawing on the vector side itself:
  // the pixels written only keep the page's bitmap up to date.
  class VectorDrawn {
   public:
    explicit VectorDrawn(PixelWriter& writer) : FWriter(writer), FWasTracking(writer.FTracking) {
      writer.FTracking = false;
    }
    ~VectorDrawn() { FWriter.FTracking = FWasTracking; }
    VectorDrawn(const VectorDrawn&) = delete;
    VectorDrawn& operator=(const VectorDrawn&) = delete;

   private:
    PixelWriter& FWriter;
    bool FWasTracking;
  };

  bool Visible(int32_t x, int32_t y) const { return FClipRect ? PtInRect(*FClipRect, {x, y}) : FClip->Contains(x, y); }
  // Combines a colour into one pixel with the DC's ROP2 when inside the clip.
  void Plot(int32_t x, int32_t y, COLORREF color);
  void Plot(int32_t x, int32_t y, COLORREF color, int32_t rop);
  // Paints a device region with the selected brush (or the given one) and ROP2.
  void FillRegion(const SpanRegion& region, const BrushObject& brush);
  void FillRegionColor(const SpanRegion& region, COLORREF color);
  void FillRegionColor(const SpanRegion& region, COLORREF color, int32_t rop);
  // The same for a device rectangle (the pixels of FillRegion(SpanRegion(rect), ...)).
  void FillRect(const TRect& rect, const BrushObject& brush);
  void FillRectColor(const TRect& rect, COLORREF color);
  // Raw access to a pixel inside the drawable area (0xAARRGGBB) for writing,
  // and for reading only.
  uint32_t& Pixel(int32_t x, int32_t y);
  uint32_t PixelAt(int32_t x, int32_t y) const;
  const SpanRegion& Clip() const;
  TRect ClipBounds() const { return FClipRect ? *FClipRect : FClip->Bounds(); }

 private:
  // Calls f(y, x0, x1) for every span of the region inside the clip.
  template <typename F>
  void ForEachClippedSpan(const SpanRegion& region, F&& f) const;
  void FillSpanColor(int32_t y, int32_t x0, int32_t x1, uint32_t pen, int32_t rop);
  COLORREF SolidColor(const BrushObject& brush) const;
  void Touch(int32_t x0, int32_t y, int32_t x1) {
    FTouched = {std::min(FTouched.Left, x0), std::min(FTouched.Top, y), std::max(FTouched.Right, x1),
                std::max(FTouched.Bottom, y + 1)};
  }

  DeviceContext& FDC;
  // Most clips are one rectangle: then spans are cut to it directly, and the
  // clip becomes a region only when a caller asks for one.
  std::optional<TRect> FClipRect;
  mutable std::optional<SpanRegion> FClip;
  uint8_t* FData;
  int32_t FStride;
  TPoint FOrigin;
  bool FTracking;
  // The pixels changed outside the vector side (empty when Left >= Right).
  TRect FTouched{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
};
