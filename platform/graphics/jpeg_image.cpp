/*
 * Connects the stream interface of a raster picture to the JPEG codec, passing along its stored
 * options.
 */
#include "platform/graphics/jpeg_image.h"

void TJPEGImage::LoadFromStream(TStream& stream) {
  std::vector<uint8_t> bytes = ReadStreamRest(stream);
  JpegReadOptions options;
  options.Grayscale = FGrayscale;
  options.BestSpeed = FPerformance == jpBestSpeed;
  // The enum's ordinal is the exponent: jsQuarter is 2, giving 4.
  options.ScaleDenominator = 1 << int(FScale);
  SetPicture(ReadJpeg(bytes, options));
  KeepBytes(std::move(bytes));
}

void TJPEGImage::SaveToStream(TStream& stream) {
  SaveBytes(stream, [this] { return WriteJpeg(Bitmap()->ToImageData(), FQuality, FGrayscale, FProgressive); });
}
