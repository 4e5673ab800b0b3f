#pragma once
// `TBitmap`: a raster image over a GDI bitmap that its canvas draws on. Pixel
// rows (`ScanLine`) of pf32bit and pfDevice bitmaps are the surface's own
// memory (B, G, R, A bytes, alpha premultiplied); pf24bit, pf8bit and pf1bit
// rows are a packed copy, converted back before the canvas or the handle is
// used again. Rows run top-down; the stride is the distance from row 0 to row 1.
#include <memory>

#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/image_data.h"

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
enum TTransparentMode { tmAuto, tmFixed };
enum TBitmapHandleType { bmDIB, bmDDB };
// Whether the fourth byte of pf32bit pixels is alpha that drawing blends with.
enum TAlphaFormat { afIgnored, afDefined, afPremultiplied };

class TBitmap : public TGraphic {
 public:
  TBitmap();
  TBitmap(int32_t width, int32_t height);
  ~TBitmap() override;
  void Assign(TPersistent* source) override;

  bool Empty() const override { return !FBitmap && !FDormant; }
  int32_t Width() const override { return FWidth; }
  int32_t Height() const override { return FHeight; }
  void SetWidth(int32_t value) override { SetSize(value, FHeight); }
  void SetHeight(int32_t value) override { SetSize(FWidth, value); }
  // Keeps the pixels where old and new size overlap; new pixels are white.
  void SetSize(int32_t width, int32_t height);

  // pf4bit is held as pf8bit, pf15bit and pf16bit as pf24bit.
  TPixelFormat PixelFormat() const { return FPixelFormat; }
  void SetPixelFormat(TPixelFormat value);
  bool Monochrome() const { return FPixelFormat == pf1bit; }
  void SetMonochrome(bool value) { SetPixelFormat(value ? pf1bit : pfDevice); }
  TAlphaFormat AlphaFormat() const { return FAlphaFormat; }
  void SetAlphaFormat(TAlphaFormat value);
  // Colours of pf1bit and pf8bit rows (0xAARRGGBB).
  const std::vector<uint32_t>& Palette() const { return FPalette; }
  void SetPalette(const std::vector<uint32_t>& palette);

  TCanvas* Canvas();
  HBITMAP Handle();
  bool HandleAllocated() const { return FBitmap != nullptr; }
  // A device bitmap (pfDevice) or a device-independent one of its pixel
  // format; making a device bitmap device-independent gives it 32-bit rows.
  TBitmapHandleType HandleType() const { return FPixelFormat == pfDevice ? bmDDB : bmDIB; }
  void SetHandleType(TBitmapHandleType value);
  // Hands the bitmap handle to the caller, who deletes it; the bitmap goes
  // on with a copy of the same picture.
  HBITMAP ReleaseHandle();
  // Frees the drawing resources while the bitmap is not drawn on: the
  // canvas's device context and the bitmap handle (HandleAllocated turns
  // false). The picture stays in plain memory (pf1bit, pf8bit and pf24bit
  // bitmaps as their packed rows, which ScanLine reads without waking the
  // bitmap); the handle is made again with the picture when it or the canvas
  // is next used.
  void Dormant();
  // Row y's pixels; raises EInvalidGraphic for a row outside the bitmap.
  void* ScanLine(int32_t row);

  // Auto: the bottom-left pixel; fixed: the colour set.
  TColor TransparentColor();
  void SetTransparentColor(TColor value);
  TTransparentMode TransparentMode() const { return FTransparentMode; }
  void SetTransparentMode(TTransparentMode value);

  // "BM" files.
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) override;
  // The streamed form: the 32-bit size of the "BM" file, then the file; a
  // size beyond the stream's end raises EReadError.
  void ReadData(TStream& stream) override;
  void WriteData(TStream& stream) override;
  // An embedded resource holding a "BM" file; EResNotFound when missing.
  void LoadFromResourceName(const String& name);
  void Draw(TCanvas& canvas, const TRect& rect) override;

  // The pixels with straight alpha, and replacing them (the size follows).
  ImageData ToImageData();
  void SetImageData(const ImageData& image, TPixelFormat format);

 private:
  class BitmapCanvas;
  void LoadBmp(const std::vector<uint8_t>& bytes);
  std::vector<uint8_t> BmpFile();
  void FreeCanvasHandle();
  // Makes the handle of a dormant bitmap again.
  void Awake();
  void ReplaceBitmap(HBITMAP bitmap, int32_t width, int32_t height);
  // Brings packed rows back into the surface.
  void SyncSurface();
  void FillPacked();
  size_t PackedStride() const;
  bool DirectRows() const { return FPixelFormat == pf32bit || FPixelFormat == pfDevice; }

  HBITMAP FBitmap = nullptr;
  int32_t FWidth = 0, FHeight = 0;
  TPixelFormat FPixelFormat = pfDevice;
  std::vector<uint32_t> FPalette;
  std::vector<uint8_t> FPacked;
  bool FPackedCurrent = false;  // the packed rows are newer than the surface
  // A dormant bitmap has no handle; a pf32bit or pfDevice one keeps its rows here.
  bool FDormant = false;
  std::vector<uint32_t> FDormantRows;
  std::unique_ptr<BitmapCanvas> FCanvas;
  TColor FTransparentColor = clDefault;
  TTransparentMode FTransparentMode = tmAuto;
  TAlphaFormat FAlphaFormat = afIgnored;
  // The resolution kept from a loaded file and written back with the bitmap.
  int32_t FXPelsPerMeter = 0, FYPelsPerMeter = 0;
};
