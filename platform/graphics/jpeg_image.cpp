#include "platform/graphics/jpeg_image.h"

void TJPEGImage::Changed() {
  FData.clear();
  TRasterImage::Changed();
}

void TJPEGImage::LoadFromStream(TStream& stream) {
  std::vector<uint8_t> bytes = ReadStreamRest(stream);
  JpegReadOptions options;
  options.Grayscale = FGrayscale;
  options.BestSpeed = FPerformance == jpBestSpeed;
  options.ScaleDenominator = 1 << int(FScale);
  SetPicture(ReadJpeg(bytes, options));
  FData = std::move(bytes);
}

void TJPEGImage::SaveToStream(TStream& stream) {
  if (FData.empty()) FData = WriteJpeg(Bitmap()->ToImageData(), FQuality, FGrayscale, FProgressive);
  stream.WriteBuffer(FData.data(), int64_t(FData.size()));
}
