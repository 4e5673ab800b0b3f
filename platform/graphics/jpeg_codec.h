#pragma once
// JPEG files over libjpeg. The library's errors are raised as EJPEG carrying
// its message number.
#include <span>

#include "platform/graphics/image_data.h"

class EJPEG : public EInvalidGraphic {
 public:
  explicit EJPEG(int32_t code);
  int32_t ErrorCode() const { return FCode; }

 private:
  int32_t FCode;
};

struct JpegReadOptions {
  bool Grayscale = false;
  bool BestSpeed = false;  // faster, less exact decoding
  int32_t ScaleDenominator = 1;  // 1, 2, 4 or 8
};

ImageData ReadJpeg(std::span<const uint8_t> bytes, const JpegReadOptions& options = {});
// quality 1..100; alpha is dropped.
std::vector<uint8_t> WriteJpeg(const ImageData& image, int32_t quality, bool grayscale = false,
                               bool progressive = false);
