#pragma once
// Printed files seen from outside: a PDF page rendered by pdftoppm, a page
// bitmap reduced to the same resolution, and how far two pictures differ.
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// What a command prints on its standard output.
inline std::string OutputOf(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  pclose(pipe);
  return out;
}

// An RGB picture, three bytes a pixel.
struct Rgb {
  int32_t Width = 0, Height = 0;
  std::vector<uint8_t> Bytes;
  const uint8_t* At(int32_t x, int32_t y) const { return &Bytes[(size_t(y) * size_t(Width) + size_t(x)) * 3]; }
};

// The picture of a binary PPM (what pdftoppm writes); empty when it is none.
inline Rgb PpmPicture(const std::string& ppm) {
  Rgb picture;
  int maxValue = 0, consumed = 0;
  if (sscanf(ppm.c_str(), "P6 %d %d %d%n", &picture.Width, &picture.Height, &maxValue, &consumed) != 3) return {};
  const size_t size = size_t(picture.Width) * size_t(picture.Height) * 3;
  if (ppm.size() < size_t(consumed) + 1 + size) return {};
  picture.Bytes.assign(ppm.end() - std::ptrdiff_t(size), ppm.end());
  return picture;
}

// A page of a file as pdftoppm renders it at dpi dots per inch; options are
// more of pdftoppm's, such as a part to render.
inline Rgb RenderedPage(const std::string& file, int page, int dpi, const std::string& options = "") {
  return PpmPicture(OutputOf("pdftoppm -r " + std::to_string(dpi) + " -f " + std::to_string(page) + " -l " +
                             std::to_string(page) + " " + options + " '" + file + "' 2>/dev/null"));
}

// The page's bitmap reduced by whole blocks of factor x factor pixels (their mean).
inline Rgb Reduced(cairo_surface_t* page, int32_t factor) {
  cairo_surface_flush(page);
  const int32_t width = cairo_image_surface_get_width(page), height = cairo_image_surface_get_height(page);
  const int32_t stride = cairo_image_surface_get_stride(page);
  const uint8_t* data = cairo_image_surface_get_data(page);
  Rgb picture{width / factor, height / factor, {}};
  picture.Bytes.resize(size_t(picture.Width) * size_t(picture.Height) * 3);
  for (int32_t y = 0; y < picture.Height; ++y)
    for (int32_t x = 0; x < picture.Width; ++x)
      for (int channel = 0; channel < 3; ++channel) {
        int32_t sum = 0;
        for (int32_t dy = 0; dy < factor; ++dy)
          for (int32_t dx = 0; dx < factor; ++dx) {
            const uint32_t pixel =
                reinterpret_cast<const uint32_t*>(data + size_t(y * factor + dy) * size_t(stride))[x * factor + dx];
            sum += (pixel >> (16 - 8 * channel)) & 0xFF;
          }
        picture.Bytes[(size_t(y) * size_t(picture.Width) + size_t(x)) * 3 + size_t(channel)] =
            uint8_t(sum / (factor * factor));
      }
  return picture;
}

// How far two pictures of one size differ: the mean difference of a channel,
// and the share of pixels that differ by more than antialiasing can: by more
// than 48 in a channel from each pixel of the other picture's 3 x 3 around it
// (an edge a renderer rounds to the next pixel moves by one).
struct PictureDifference {
  double Mean = 0;
  double FarShare = 0;
};

// Over the part both cover: a renderer rounds the page's size up to whole pixels.
inline PictureDifference Compare(const Rgb& a, const Rgb& b) {
  const int32_t width = std::min(a.Width, b.Width), height = std::min(a.Height, b.Height);
  auto distance = [](const uint8_t* p, const uint8_t* q) {
    return std::max(
        {std::abs(int(p[0]) - int(q[0])), std::abs(int(p[1]) - int(q[1])), std::abs(int(p[2]) - int(q[2]))});
  };
  int64_t total = 0, far = 0;
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      for (int channel = 0; channel < 3; ++channel)
        total += std::abs(int(a.At(x, y)[channel]) - int(b.At(x, y)[channel]));
      int nearest = 255;
      for (int32_t dy = -1; dy <= 1; ++dy)
        for (int32_t dx = -1; dx <= 1; ++dx)
          if (x + dx >= 0 && y + dy >= 0 && x + dx < width && y + dy < height)
            nearest = std::min(nearest, distance(a.At(x, y), b.At(x + dx, y + dy)));
      far += nearest > 48;
    }
  const double pixels = double(std::max<int64_t>(int64_t(width) * height, 1));
  return {double(total) / (pixels * 3), double(far) / pixels};
}
