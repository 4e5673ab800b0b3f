/*
 * Loads an image file from a COM stream and wraps it as a reference-counted IPicture that reports
 * its size in HIMETRIC and draws itself into a DC. OleLoadPicture collects the bytes in memory,
 * replaces a GIF by a PNG of its first frame, and lets TPicture decode the result. Empty pictures
 * are refused there, so TOlePicture can count on having a graphic to draw.
 */
#include "platform/graphics/ole_picture.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include "platform/graphics/canvas.h"
#include "platform/graphics/gif_codec.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/png_codec.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/math.h"
#include "platform/rtl/memory_stream.h"

namespace {

constexpr int32_t kHimetricPerInch = 2540;
constexpr int32_t kScreenPixelsPerInch = 96;

// Owns its TPicture, which lives until the object's last reference is released.
class TOlePicture : public TInterfacedObject<IPicture> {
 public:
  explicit TOlePicture(std::unique_ptr<TPicture> picture) : FPicture(std::move(picture)) {}

  HRESULT get_Width(OLE_XSIZE_HIMETRIC* width) override {
    if (!width) return E_POINTER;
    *width = PixelsToHimetric(FPicture->Width());
    return S_OK;
  }
  HRESULT get_Height(OLE_YSIZE_HIMETRIC* height) override {
    if (!height) return E_POINTER;
    *height = PixelsToHimetric(FPicture->Height());
    return S_OK;
  }

  HRESULT Render(HDC dc, int32_t x, int32_t y, int32_t cx, int32_t cy, OLE_XPOS_HIMETRIC xSrc, OLE_YPOS_HIMETRIC ySrc,
                 OLE_XSIZE_HIMETRIC cxSrc, OLE_YSIZE_HIMETRIC cySrc, const TRect*) override {
    if (!IsDC(dc)) return E_INVALIDARG;
    // Computed exactly as get_Width and get_Height do, so a caller passing those results back
    // matches despite rounding.
    const int32_t width = PixelsToHimetric(FPicture->Width());
    const int32_t height = PixelsToHimetric(FPicture->Height());
    // The source must span the whole picture, in either direction.
    const bool wholeX = (xSrc == 0 && cxSrc == width) || (xSrc == width && cxSrc == -width);
    const bool wholeY = (ySrc == 0 && cySrc == height) || (ySrc == height && cySrc == -height);
    if (!wholeX || !wholeY) return E_INVALIDARG;
    // Source y grows upwards, destination y downwards: a positive source
    // height turns the picture over, and so does a negative destination height.
    const bool mirroredX = (cxSrc < 0) != (cx < 0);
    // Upright drawing has cySrc = -height and a positive cy: both tests are false, so nothing is
    // mirrored. Making either one change sign alone mirrors the picture and is refused.
    const bool mirroredY = (cySrc > 0) != (cy < 0);
    if ((mirroredX && width != 0) || (mirroredY && height != 0)) return E_INVALIDARG;
    // Negative extents are normalised: x = 110 with cx = -100 covers 10..110. An empty target
    // still succeeds, but after the arguments have been checked.
    TRect target{std::min(x, x + cx), std::min(y, y + cy), std::max(x, x + cx), std::max(y, y + cy)};
    if (target.Left == target.Right || target.Top == target.Bottom) return S_OK;
    TCanvas canvas;
    canvas.SetHandle(dc);
    FPicture->Graphic()->Draw(canvas, target);
    // The DC belongs to the caller, so it is detached before the local canvas is destroyed.
    canvas.SetHandle(nullptr);
    return S_OK;
  }

 private:
  std::unique_ptr<TPicture> FPicture;
};

// A GIF shows its first frame in the frame's own rectangle (animations place
// each frame on their screen themselves), as a picture with alpha.
std::vector<uint8_t> FirstGifFrame(std::span<const uint8_t> bytes) {
  GifImage gif = ReadGif(bytes);
  const GifFrame& frame = gif.Frames.front();
  TRect bounds;
  // Keeps the part of the frame's rectangle that lies inside the image, or the whole image if they
  // do not meet. A frame at (10, 10)-(30, 25) on a 100 x 100 image yields 20 x 15 pixels.
  if (!IntersectRect(bounds, frame.Bounds, TRect{0, 0, frame.Image.Width, frame.Image.Height}))
    bounds = TRect{0, 0, frame.Image.Width, frame.Image.Height};
  ImageData cut;
  cut.Width = bounds.Right - bounds.Left;
  cut.Height = bounds.Bottom - bounds.Top;
  cut.HasAlpha = true;
  cut.Pixels.reserve(size_t(cut.Width) * size_t(cut.Height));
  for (int32_t y = bounds.Top; y < bounds.Bottom; ++y)
    for (int32_t x = bounds.Left; x < bounds.Right; ++x) cut.Pixels.push_back(frame.Image.At(x, y));
  return WritePng(cut);
}

// GIF87a and GIF89a share these four characters; the length test comes first, so shorter data is
// not compared.
bool IsGifSignature(TMemoryStream& bytes) { return bytes.Size() >= 6 && std::memcmp(bytes.Memory(), "GIF8", 4) == 0; }

}  // namespace

// MulDiv rounds to nearest: 100 pixels are 2645.83, so 2646, and HimetricToPixels turns that back
// into 100.
int32_t PixelsToHimetric(int32_t pixels) { return MulDiv(pixels, kHimetricPerInch, kScreenPixelsPerInch); }

int32_t HimetricToPixels(int32_t himetric, int32_t pixelsPerInch) {
  return MulDiv(himetric, pixelsPerInch, kHimetricPerInch);
}

HRESULT OleLoadPicture(IStream* stream, int32_t size, bool, IPicture** picture) {
  if (!picture) return E_POINTER;
  *picture = nullptr;
  if (!stream) return E_POINTER;
  TMemoryStream bytes;
  uint8_t chunk[16384];
  // A positive size limits how much is taken from the stream; otherwise reading goes on until
  // nothing more arrives. A stream ending early is no error here, and the decoder judges what was
  // read.
  for (int64_t left = size > 0 ? size : INT64_MAX; left > 0;) {
    uint32_t read = 0;
    stream->Read(chunk, uint32_t(std::min<int64_t>(left, sizeof chunk)), &read);
    if (read == 0) break;
    bytes.WriteBuffer(chunk, read);
    left -= read;
  }
  // Writing left the position at the end, and LoadFromStream reads from the current position.
  bytes.SetPosition(0);
  auto holder = std::make_unique<TPicture>();
  try {
    if (IsGifSignature(bytes)) {
      // The PNG is built in its own vector before Clear, because the span passed in refers to the
      // memory of bytes.
      std::vector<uint8_t> frame = FirstGifFrame({bytes.Memory(), size_t(bytes.Size())});
      bytes.Clear();
      bytes.WriteBuffer(frame.data(), int64_t(frame.size()));
      bytes.SetPosition(0);
    }
    holder->LoadFromStream(bytes);
  } catch (const Exception&) {
    // Decoder exceptions become a result code here, and the holder frees whatever was partly
    // loaded.
    return CTL_E_INVALIDPICTURE;
  }
  if (holder->Empty()) return CTL_E_INVALIDPICTURE;
  auto* object = new TOlePicture(std::move(holder));
  // This is the one reference handed to the caller, who must release it.
  object->AddRef();
  *picture = object;
  return S_OK;
}
