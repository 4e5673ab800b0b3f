/*
 * Keeps the options that loading and saving a JPEG picture hand to the codec. The setters just
 * store values, so a decoding option takes effect at the next load.
 */
#pragma once
// `TJPEGImage`: a JPEG picture (libjpeg). A changed picture is compressed
// again with CompressionQuality (90 by default).
#include "platform/graphics/jpeg_codec.h"
#include "platform/graphics/raster_image.h"

enum TJPEGPerformance { jpBestQuality, jpBestSpeed };
// The order matters: LoadFromStream shifts 1 by the ordinal to get denominators 1, 2, 4 and 8.
enum TJPEGScale { jsFullSize, jsHalf, jsQuarter, jsEighth };

class TJPEGImage : public TRasterImage {
 public:
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) override;

  int32_t CompressionQuality() const { return FQuality; }
  // Out-of-range values are clamped, not refused: 0 becomes 1 and 250 becomes 100.
  void SetCompressionQuality(int32_t value) { FQuality = value < 1 ? 1 : value > 100 ? 100 : value; }
  bool Grayscale() const { return FGrayscale; }
  void SetGrayscale(bool value) { FGrayscale = value; }
  bool ProgressiveEncoding() const { return FProgressive; }
  void SetProgressiveEncoding(bool value) { FProgressive = value; }
  // How the next load decodes.
  TJPEGPerformance Performance() const { return FPerformance; }
  void SetPerformance(TJPEGPerformance value) { FPerformance = value; }
  TJPEGScale Scale() const { return FScale; }
  void SetScale(TJPEGScale value) { FScale = value; }

 private:
  int32_t FQuality = 90;
  // Used both ways: loading decodes to grey, and compressing writes a single component.
  bool FGrayscale = false;
  bool FProgressive = false;
  TJPEGPerformance FPerformance = jpBestQuality;
  TJPEGScale FScale = jsFullSize;
};
