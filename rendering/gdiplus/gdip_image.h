#pragma once
// Images and bitmaps of the object layer.
#include "platform/rtl/strings.h"
#include "rendering/gdiplus/gdip_base.h"

enum TImageFormat {
  ifUndefined, ifMemoryBMP, ifBMP, ifEMF, ifWMF, ifJPEG, ifPNG, ifGIF, ifTIFF, ifEXIF, ifIcon
};

class TGPImage : public TGdiplusBase {
 public:
  explicit TGPImage(const String& filename, bool useEmbeddedColorManagement = false);
  explicit TGPImage(IStream* stream, bool useEmbeddedColorManagement = false);
  // Takes over an image the interface returned.
  TGPImage(GpImage* nativeImage, Status status);
  ~TGPImage() override;

  TImageFormat GetFormat();
  // 0 when the call fails.
  UINT GetWidth();
  UINT GetHeight();
  PixelFormat GetPixelFormat();
  UINT GetPixelDepth();
  bool HasAlphaChannel();
  bool HasPalette();
  // A new image the caller owns.
  TGPImage* GetThumbnailImage(UINT thumbWidth, UINT thumbHeight, GetThumbnailImageAbort callback = nullptr,
                              void* callbackData = nullptr);
  Status Save(const String& filename, const CLSID& clsidEncoder, const EncoderParameters* encoderParams = nullptr);
  Status Save(IStream* stream, const CLSID& clsidEncoder, const EncoderParameters* encoderParams = nullptr);
  Status SaveAdd(const EncoderParameters* encoderParams);
  // A nil image gives InvalidParameter.
  Status SaveAdd(TGPImage* newImage, const EncoderParameters* encoderParams);
  Status RotateFlip(RotateFlipType rotateFlipType);

  GpImage* NativeImage() const { return nativeImage; }

 protected:
  TGPImage() = default;
  GpImage* nativeImage = nullptr;
};

class TGPBitmap : public TGPImage {
 public:
  explicit TGPBitmap(IStream* stream, bool useEmbeddedColorManagement = false);
  // Takes over a bitmap; status Ok.
  explicit TGPBitmap(GpBitmap* nativeBitmap);
  // Transparent black pixels of the format.
  TGPBitmap(INT width, INT height, PixelFormat format = PixelFormat32bppARGB);
  static TGPBitmap* FromStream(IStream* stream, bool useEmbeddedColorManagement = false);

  Status GetHBITMAP(ARGB colorBackground, HBITMAP& hbmReturn);
  Status GetPixel(INT x, INT y, ARGB& color);
  Status SetPixel(INT x, INT y, ARGB color);

  GpBitmap* NativeBitmap() const { return static_cast<GpBitmap*>(nativeImage); }
};
