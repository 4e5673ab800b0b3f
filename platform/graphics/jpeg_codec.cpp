/*
 * Converts between JPEG bytes and 32-bit pixels through libjpeg. ReadJpeg and WriteJpeg own the
 * vectors and the pixel packing, while Decode and Encode hold the libjpeg calls and return false
 * with a message number instead of throwing. A fatal library error reaches ErrorExit, which
 * records the number and jumps back into Decode or Encode; the outer function then throws EJPEG.
 * That split keeps objects with destructors out of the frames that the jump crosses.
 */
#include "platform/graphics/jpeg_codec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <jerror.h>

#include "platform/graphics/image_size_limit.h"
#include "platform/rtl/messages.h"

namespace {

// libjpeg knows just the base, so it must stay the first member: ErrorExit casts the library's
// pointer back to the whole struct.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  int code;
};

// libjpeg requires that error_exit does not return, hence the jump. The number is stored first,
// because the jump itself carries nothing but 1.
void ErrorExit(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  errors->code = info->err->msg_code;
  std::longjmp(errors->jump, 1);
}

// Warnings about damaged but decodable data would otherwise be printed to stderr; decoding goes on
// after them.
void Silent(j_common_ptr) {}

// jpeg_std_error fills the whole base, so the two overrides must follow it. Both callers install
// the manager before creating the libjpeg object, as creation can already report an error.
ErrorManager& Install(jpeg_common_struct& info, ErrorManager& errors) {
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = ErrorExit;
  errors.base.output_message = Silent;
  errors.code = 0;
  return errors;
}

// libjpeg jumps back here on errors; the frame holds nothing with a destructor.
bool Decode(std::span<const uint8_t> bytes, const JpegReadOptions& options, ImageData& image,
            std::vector<uint8_t>& samples, int& components, int& code) {
  jpeg_decompress_struct info{};
  ErrorManager errors;
  Install(reinterpret_cast<jpeg_common_struct&>(info), errors);
  // Returns 0 when set and 1 after ErrorExit jumps. The zeroed info lets the destroy call work
  // even if creation failed early.
  if (setjmp(errors.jump)) {
    code = errors.code;
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  // The memory manager exists only after creation, so its limit of 268,435,456 bytes is set here,
  // before the header is read.
  info.mem->max_memory_to_use = 256L << 20;
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // Checked before any row storage is sized. By the bytes-to-pixels rule, a 1,000-byte file may
  // declare up to 4,096,000 pixels.
  if (!ImageSizeAllowed(info.image_width, info.image_height, bytes.size())) {
    code = JERR_IMAGE_TOO_BIG;
    jpeg_destroy_decompress(&info);
    return false;
  }
  // libjpeg does not convert CMYK or YCCK to RGB, so such files come out with four components and
  // ReadJpeg combines them.
  bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = options.Grayscale ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
  info.scale_num = 1;
  info.scale_denom = unsigned(options.ScaleDenominator);
  info.dct_method = options.BestSpeed ? JDCT_IFAST : JDCT_ISLOW;
  info.do_fancy_upsampling = options.BestSpeed ? FALSE : TRUE;
  jpeg_start_decompress(&info);
  // The output size and component count are final only after jpeg_start_decompress. Scaling rounds
  // up: 1001 pixels at 1/8 give 126.
  components = info.output_components;
  size_t stride = size_t(info.output_width) * size_t(components);
  samples.resize(stride * info.output_height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = samples.data() + stride * info.output_scanline;
    // Reading a row advances output_scanline, which both moves the row pointer and ends the loop.
    // All rows must be read before jpeg_finish_decompress, which otherwise reports an error.
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  image.Width = int32_t(info.output_width), image.Height = int32_t(info.output_height);
  image.BitCount = components == 1 ? 8 : 24;
  bool adobeInverted = cmyk && info.saw_Adobe_marker;
  jpeg_destroy_decompress(&info);
  // Files with an Adobe marker store inks inverted, so 255 means no ink. Turning the others over
  // gives ReadJpeg one convention.
  if (cmyk && !adobeInverted)
    for (uint8_t& v : samples) v = uint8_t(255 - v);
  return true;
}

// The caller owns rows and buffer, since a jump out of libjpeg would skip destructors here.
bool Encode(const ImageData& image, int quality, bool grayscale, bool progressive, std::vector<uint8_t>& rows,
            unsigned char*& buffer, unsigned long& size, int& code) {
  jpeg_compress_struct info{};
  ErrorManager errors;
  Install(reinterpret_cast<jpeg_common_struct&>(info), errors);
  if (setjmp(errors.jump)) {
    code = errors.code;
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = JDIMENSION(image.Width), info.image_height = JDIMENSION(image.Height);
  info.input_components = grayscale ? 1 : 3;
  info.in_color_space = grayscale ? JCS_GRAYSCALE : JCS_RGB;
  // The defaults depend on in_color_space and reset quality and scan layout, so they come after
  // the former and before the latter two.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  size_t stride = size_t(image.Width) * size_t(info.input_components);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = rows.data() + stride * info.next_scanline;
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

// The number serves as the message's argument and is kept for ErrorCode.
EJPEG::EJPEG(int32_t code) : EInvalidGraphic(Messages::SJPEGError, {code}), FCode(code) {}

ImageData ReadJpeg(std::span<const uint8_t> bytes, const JpegReadOptions& options) {
  ImageData image;
  std::vector<uint8_t> samples;
  int components = 3, code = 0;
  JpegReadOptions checked = options;
  // A denominator other than 2, 4 or 8 falls back to full size.
  if (checked.ScaleDenominator != 2 && checked.ScaleDenominator != 4 && checked.ScaleDenominator != 8)
    checked.ScaleDenominator = 1;
  if (bytes.empty()) throw EJPEG(JERR_INPUT_EMPTY);
  if (!Decode(bytes, checked, image, samples, components, code)) throw EJPEG(code);
  image.Pixels.resize(size_t(image.Width) * size_t(image.Height));
  for (size_t i = 0; i < image.Pixels.size(); ++i) {
    const uint8_t* s = samples.data() + i * size_t(components);
    uint32_t r, g, b;
    if (components == 1) {
      r = g = b = s[0];
    } else if (components == 4) {
      // With 255 as no ink, each colour is scaled by black: 200 with a black sample of 128 gives
      // 200 * 128 / 255 = 100.
      r = s[0] * s[3] / 255, g = s[1] * s[3] / 255, b = s[2] * s[3] / 255;
    } else {
      r = s[0], g = s[1], b = s[2];
    }
    image.Pixels[i] = 0xFF000000u | r << 16 | g << 8 | b;
  }
  return image;
}

// Expects Pixels to hold Width * Height entries, as rows is sized from the former and Encode steps
// through it by the latter.
std::vector<uint8_t> WriteJpeg(const ImageData& image, int32_t quality, bool grayscale, bool progressive) {
  if (image.Width <= 0 || image.Height <= 0) throw EJPEG(JERR_EMPTY_IMAGE);
  size_t components = grayscale ? 1 : 3;
  std::vector<uint8_t> rows(image.Pixels.size() * components);
  for (size_t i = 0; i < image.Pixels.size(); ++i) {
    uint32_t p = image.Pixels[i];
    uint8_t r = uint8_t(p >> 16), g = uint8_t(p >> 8), b = uint8_t(p);
    if (grayscale)
      rows[i] = uint8_t((r * 299 + g * 587 + b * 114 + 500) / 1000);
    else
      rows[i * 3] = r, rows[i * 3 + 1] = g, rows[i * 3 + 2] = b;
  }
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  int code = 0;
  bool ok = Encode(image, std::clamp(quality, 1, 100), grayscale, progressive, rows, buffer, size, code);
  std::vector<uint8_t> out;
  if (ok) out.assign(buffer, buffer + size);
  std::free(buffer);
  if (!ok) throw EJPEG(code);
  return out;
}
