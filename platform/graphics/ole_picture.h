#pragma once
// OLE pictures: `IPicture` over the bytes of an image file (bitmap, icon,
// cursor, metafile, JPEG, PNG, and GIF, which shows its first frame in the
// frame's own rectangle), loaded
// with OleLoadPicture from a stream. The size is given in HIMETRIC units
// (hundredths of a millimetre, 2540 to the inch), the picture's pixels
// counting at 96 to the inch; Render draws it into a device context.
#include "platform/graphics/device_context.h"
#include "platform/rtl/com_object.h"

using OLE_XSIZE_HIMETRIC = int32_t;
using OLE_YSIZE_HIMETRIC = int32_t;
using OLE_XPOS_HIMETRIC = int32_t;
using OLE_YPOS_HIMETRIC = int32_t;

// The stream holds no picture of a known format, or a damaged one.
inline constexpr HRESULT CTL_E_INVALIDPICTURE = HRESULT(0x800A01E1u);

// Pixels at 96 to the inch as HIMETRIC, and back (MulDiv rounding).
int32_t PixelsToHimetric(int32_t pixels);
int32_t HimetricToPixels(int32_t himetric, int32_t pixelsPerInch = 96);

class IPicture : public IUnknown {
 public:
  virtual HRESULT get_Width(OLE_XSIZE_HIMETRIC* width) = 0;
  virtual HRESULT get_Height(OLE_YSIZE_HIMETRIC* height) = 0;
  // Draws the source rectangle of the picture into the destination (x, y,
  // cx, cy, logical units of dc). Source coordinates are HIMETRIC with y
  // growing upwards: (0, height, width, -height) is the picture upright, and
  // (0, 0, width, height) is it upside down, which a destination of negative
  // height turns upright again. bounds is the rectangle a metafile is played
  // into; it may be null. E_INVALIDARG for a source that is not the whole
  // picture or that would mirror the picture in the destination, and for a
  // device context that is none.
  virtual HRESULT Render(HDC dc, int32_t x, int32_t y, int32_t cx, int32_t cy, OLE_XPOS_HIMETRIC xSrc,
                         OLE_YPOS_HIMETRIC ySrc, OLE_XSIZE_HIMETRIC cxSrc, OLE_YSIZE_HIMETRIC cySrc,
                         const TRect* bounds) = 0;
};

// Reads size bytes from the stream's position (the rest of the stream when
// size is 0 or less) and decodes them: S_OK with a picture holding one
// reference for the caller; E_POINTER without a stream or result;
// CTL_E_INVALIDPICTURE for bytes no decoder reads or an empty picture (the
// result is then null).
HRESULT OleLoadPicture(IStream* stream, int32_t size, bool keepOriginalFormat, IPicture** picture);
