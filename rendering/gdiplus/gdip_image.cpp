/*
 * Loads, creates, inspects and saves GDI+ images, one native handle per object. The constructors
 * that call the interface write its status straight to lastResult, so a caller has to look at the
 * status before relying on the new object; later calls pass their result through SetStatus.
 * TGPBitmap keeps its handle in the nativeImage field it inherits, so the base methods and the
 * base destructor serve bitmaps as well.
 */
#include "rendering/gdiplus/gdip_image.h"

#include <array>
#include <utility>

TGPImage::TGPImage(const String& filename, bool useEmbeddedColorManagement) {
  lastResult = useEmbeddedColorManagement ? GdipLoadImageFromFileICM(filename.c_str(), &nativeImage)
                                          : GdipLoadImageFromFile(filename.c_str(), &nativeImage);
}

TGPImage::TGPImage(IStream* stream, bool useEmbeddedColorManagement) {
  lastResult = useEmbeddedColorManagement ? GdipLoadImageFromStreamICM(stream, &nativeImage)
                                          : GdipLoadImageFromStream(stream, &nativeImage);
}

// The destructor disposes the handle, so whoever passes it in must not dispose it too. In the
// initializer the outer name is the field, the inner one the parameter.
TGPImage::TGPImage(GpImage* nativeImage, Status status) : nativeImage(nativeImage) { lastResult = status; }

TGPImage::~TGPImage() { GdipDisposeImage(nativeImage); }

TImageFormat TGPImage::GetFormat() {
  static const std::array<std::pair<GUID, TImageFormat>, 10> formats = {{{ImageFormatMemoryBMP, ifMemoryBMP},
                                                                         {ImageFormatBMP, ifBMP},
                                                                         {ImageFormatEMF, ifEMF},
                                                                         {ImageFormatWMF, ifWMF},
                                                                         {ImageFormatJPEG, ifJPEG},
                                                                         {ImageFormatPNG, ifPNG},
                                                                         {ImageFormatGIF, ifGIF},
                                                                         {ImageFormatTIFF, ifTIFF},
                                                                         {ImageFormatEXIF, ifEXIF},
                                                                         {ImageFormatIcon, ifIcon}}};
  GUID raw{};
  if (SetStatus(GdipGetImageRawFormat(nativeImage, &raw)) != Ok) return ifUndefined;
  // A format outside the table answers ifUndefined just as a failed call does; only the status
  // tells the two apart.
  for (const auto& [id, format] : formats)
    if (id == raw) return format;
  return ifUndefined;
}

UINT TGPImage::GetWidth() {
  UINT width = 0;
  return SetStatus(GdipGetImageWidth(nativeImage, &width)) == Ok ? width : 0;
}

UINT TGPImage::GetHeight() {
  UINT height = 0;
  return SetStatus(GdipGetImageHeight(nativeImage, &height)) == Ok ? height : 0;
}

PixelFormat TGPImage::GetPixelFormat() {
  PixelFormat format = PixelFormatUndefined;
  // The result is not tested: format starts as PixelFormatUndefined, which is 0, so a call that
  // fails without writing it gives depth 0 and false for both flags below.
  SetStatus(GdipGetImagePixelFormat(nativeImage, &format));
  return format;
}

// Bits 8 to 15 of a pixel format hold its bits per pixel: PixelFormat32bppARGB is 0x26200A, the
// shift gives 0x2620 and the mask leaves 0x20, so 32.
UINT TGPImage::GetPixelDepth() { return (UINT(GetPixelFormat()) >> 8) & 0xFF; }
bool TGPImage::HasAlphaChannel() { return (GetPixelFormat() & PixelFormatAlpha) != 0; }
bool TGPImage::HasPalette() { return (GetPixelFormat() & PixelFormatIndexed) != 0; }

TGPImage* TGPImage::GetThumbnailImage(UINT thumbWidth, UINT thumbHeight, GetThumbnailImageAbort callback,
                                      void* callbackData) {
  GpImage* thumbnail = nullptr;
  // The status goes both to this object and to the new one. An object is returned even when the
  // call fails, so the caller checks its status, not the pointer, and deletes it either way.
  Status status =
      SetStatus(GdipGetImageThumbnail(nativeImage, thumbWidth, thumbHeight, &thumbnail, callback, callbackData));
  return new TGPImage(thumbnail, status);
}

Status TGPImage::Save(const String& filename, const CLSID& clsidEncoder, const EncoderParameters* encoderParams) {
  return SetStatus(GdipSaveImageToFile(nativeImage, filename.c_str(), &clsidEncoder, encoderParams));
}

Status TGPImage::Save(IStream* stream, const CLSID& clsidEncoder, const EncoderParameters* encoderParams) {
  return SetStatus(GdipSaveImageToStream(nativeImage, stream, &clsidEncoder, encoderParams));
}

// Adds a further frame to the file or stream of an earlier Save, which must have been made with
// the multi-frame save flag.
Status TGPImage::SaveAdd(const EncoderParameters* encoderParams) {
  return SetStatus(GdipSaveAdd(nativeImage, encoderParams));
}

Status TGPImage::SaveAdd(TGPImage* newImage, const EncoderParameters* encoderParams) {
  if (!newImage) return SetStatus(InvalidParameter);
  return SetStatus(GdipSaveAddImage(nativeImage, newImage->nativeImage, encoderParams));
}

Status TGPImage::RotateFlip(RotateFlipType rotateFlipType) {
  return SetStatus(GdipImageRotateFlip(nativeImage, rotateFlipType));
}

TGPBitmap::TGPBitmap(IStream* stream, bool useEmbeddedColorManagement) {
  // The call needs the address of a GpBitmap pointer, which the GpImage field cannot supply, hence
  // the local.
  GpBitmap* bitmap = nullptr;
  lastResult = useEmbeddedColorManagement ? GdipCreateBitmapFromStreamICM(stream, &bitmap)
                                          : GdipCreateBitmapFromStream(stream, &bitmap);
  nativeImage = bitmap;
}

TGPBitmap::TGPBitmap(GpBitmap* nativeBitmap) { nativeImage = nativeBitmap; }

TGPBitmap::TGPBitmap(INT width, INT height, PixelFormat format) {
  GpBitmap* bitmap = nullptr;
  // With no pixel buffer given, stride 0 and a null pointer let GDI+ allocate the memory itself.
  lastResult = GdipCreateBitmapFromScan0(width, height, 0, format, nullptr, &bitmap);
  nativeImage = bitmap;
}

TGPBitmap* TGPBitmap::FromStream(IStream* stream, bool useEmbeddedColorManagement) {
  return new TGPBitmap(stream, useEmbeddedColorManagement);
}

Status TGPBitmap::GetHBITMAP(ARGB colorBackground, HBITMAP& hbmReturn) {
  // The GDI bitmap is a separate object that the caller frees with DeleteObject; colorBackground
  // shows where pixels are transparent.
  return SetStatus(GdipCreateHBITMAPFromBitmap(NativeBitmap(), &hbmReturn, colorBackground));
}

Status TGPBitmap::GetPixel(INT x, INT y, ARGB& color) {
  return SetStatus(GdipBitmapGetPixel(NativeBitmap(), x, y, &color));
}

Status TGPBitmap::SetPixel(INT x, INT y, ARGB color) {
  return SetStatus(GdipBitmapSetPixel(NativeBitmap(), x, y, color));
}
