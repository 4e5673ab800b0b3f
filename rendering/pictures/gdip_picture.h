#pragma once
// `TGDIPPicture`: a graphic that keeps the bytes of the loaded image file
// unchanged and decodes them through the anti-aliased drawing interface each
// time it measures or draws, so any format that interface reads (PNG with
// alpha, JPEG, GIF, icons, BMP) serves wherever a graphic is expected. Its
// stored form is the file's bytes.
#include <memory>

#include "platform/graphics/graphic.h"
#include "platform/rtl/memory_stream.h"

class TGPGraphics;
class TGPImage;

class TGDIPPicture : public TGraphic {
 public:
  TGDIPPicture();
  ~TGDIPPicture() override;

  // nil clears the data and fires OnChange, then OnClear. Another picture
  // gives its bytes; a bitmap, or a picture holding a graphic, its saved
  // file bytes; any other source leaves the picture empty. The picture
  // itself changes nothing.
  void Assign(TPersistent* Source) override;
  void Draw(TCanvas& ACanvas, const TRect& Rect) override;
  bool Empty() const override { return FIsEmpty; }
  // The size as last measured.
  int32_t Width() const override { return FWidth; }
  int32_t Height() const override { return FHeight; }
  // The size is the image's own: writing it does nothing.
  void SetWidth(int32_t) override {}
  void SetHeight(int32_t) override {}
  // The stored form: the file's bytes from the stream's position to its end.
  void ReadData(TStream& stream) override;
  void WriteData(TStream& stream) override;
  // Never raises: a file that cannot be read leaves the picture empty.
  void LoadFromFile(const String& FileName) override;
  // The whole stream, from its start.
  void LoadFromStream(TStream& Stream) override;
  // The data bytes unchanged.
  void SaveToStream(TStream& Stream) override;

  // The embedded resource of that name, when there is one.
  void LoadFromResourceName(const String& ResName);
  // The embedded resource of that number; raises EResNotFound when missing.
  void LoadFromResourceID(int32_t ResID);
  // "RES://name" loads a resource, "FILE://name" a file (the scheme in any
  // case); anything else does nothing.
  void LoadFromURL(const String& URL);

  // Decodes the data and takes its size: false when empty (size untouched).
  // Raises "Could not allocate memory for image" when memory for decoding
  // cannot be had.
  bool GetImageSizes();
  // Draw the decoded image on a graphics at (X, Y) in its own size, or
  // stretched to W x H.
  void DrawImage(TGPGraphics* Graphics, int32_t X, int32_t Y);
  void DrawImageRect(TGPGraphics* Graphics, int32_t X, int32_t Y, int32_t W, int32_t H);

  String GetFileName() const { return FFileName; }
  bool DoubleBuffered() const { return FDoubleBuffered; }
  void SetDoubleBuffered(bool value) { FDoubleBuffered = value; }
  TColor BackgroundColor() const { return FBackgroundColor; }
  void SetBackgroundColor(TColor value) { FBackgroundColor = value; }

  TNotifyEvent OnClear;

 private:
  // The data decoded; nullptr when there is nothing to decode.
  std::unique_ptr<TGPImage> Decode();
  void TakeStream(TStream& stream);
  void FireClear();

  std::unique_ptr<TMemoryStream> FDatastream;
  String FFileName;
  bool FIsEmpty = true;
  int32_t FWidth = 0;
  int32_t FHeight = 0;
  bool FDoubleBuffered = false;
  TColor FBackgroundColor = clNone;
};
