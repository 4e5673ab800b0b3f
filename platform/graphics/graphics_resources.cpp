/*
 * Turns the names of embedded resources into handles, bytes, bitmaps and icons. FindResource hands
 * out a handle that stands for the name, and LoadResource looks the bytes up again through it. The
 * bitmap and icon loaders skip the handles and decode straight from the name.
 */
#include "platform/graphics/graphics_resources.h"

#include "platform/graphics/bmp_codec.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/resources.h"
#include "platform/rtl/string_utils.h"

namespace {

// A handle is the resource's registered name, kept for the life of the process.
const String* NameOf(HRSRC resource) { return reinterpret_cast<const String*>(resource); }

}  // namespace

HRSRC FindResource(HANDLE, const String& name, const String&) {
  if (!ResourceExists(name)) return nullptr;
  // Each String has its own heap block, so growing the vector leaves handles given out earlier
  // valid. Searching first makes "Logo" and "LOGO" share one handle.
  static std::vector<std::unique_ptr<String>> names;
  for (const auto& known : names)
    if (SameText(*known, name)) return reinterpret_cast<HRSRC>(known.get());
  names.push_back(std::make_unique<String>(name));
  return reinterpret_cast<HRSRC>(names.back().get());
}

std::span<const uint8_t> LoadResource(HANDLE, HRSRC resource) {
  return resource ? FindResourceData(*NameOf(resource)) : std::span<const uint8_t>();
}

uint32_t SizeofResource(HANDLE module, HRSRC resource) { return uint32_t(LoadResource(module, resource).size()); }

HBITMAP LoadBitmap(HANDLE, const String& name) {
  try {
    ImageData image = ReadBmpFile(FindResourceData(name));
    for (uint32_t& p : image.Pixels) p |= 0xFF000000u;
    return CreateBitmap(image.Width, image.Height, 1, 32, image.Pixels.data());
  } catch (const EInvalidGraphic&) {
    return nullptr;
  }
}

std::unique_ptr<TIcon> LoadIconResource(const String& name) {
  if (!ResourceExists(name)) throw EResNotFound(Messages::SResNotFound, {name});
  auto icon = std::make_unique<TIcon>();
  icon->SetImages(ReadIcon(FindResourceData(name)));
  return icon;
}
