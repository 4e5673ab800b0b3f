/*
 * Holds a picture's graphic and picks the class that decodes it. A table of formats ties
 * extensions and tests of the leading bytes to graphic classes. Loading finds a class there,
 * creates an empty object, lets it read the data and hands it to Take, where alone the held
 * graphic is replaced. Since Take comes last, an exception while reading leaves the earlier
 * graphic in place. Replacements and changes inside the held graphic both reach OnChange through
 * Changed.
 */
#include "platform/graphics/picture.h"

#include <cstring>

#include "platform/graphics/gif_image.h"
#include "platform/graphics/icon.h"
#include "platform/graphics/jpeg_image.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/png_image.h"
#include "platform/graphics/wmf_player.h"
#include "platform/rtl/file_names.h"
#include "platform/rtl/file_stream.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/streaming/filer.h"
#include "platform/rtl/string_utils.h"

namespace {

// The returned test keeps only a view, so the signature's characters must outlive it; string
// literals do. The size is compared first, so input shorter than the signature fails without being
// read past its end.
std::function<bool(std::span<const uint8_t>)> StartsWith(std::string_view signature) {
  return [signature](std::span<const uint8_t> bytes) {
    return bytes.size() >= signature.size() && std::memcmp(bytes.data(), signature.data(), signature.size()) == 0;
  };
}

std::vector<TGraphicFormat>& Formats() {
  // Searches run from the front and the first match wins, so JPEG bytes find the "jpg" entry, not
  // "jpeg". The icon and cursor signatures state their length of 4 because they begin with a zero
  // byte, at which a plain literal would end.
  static std::vector<TGraphicFormat> formats = {
      {u"bmp", u"Bitmaps", ClassOf<TBitmap>(), StartsWith("BM")},
      {u"png", u"Portable Network Graphics", ClassOf<TPngImage>(), StartsWith("\x89PNG\r\n\x1a\n")},
      {u"jpg", u"JPEG Image File", ClassOf<TJPEGImage>(), StartsWith("\xFF\xD8\xFF")},
      {u"jpeg", u"JPEG Image File", ClassOf<TJPEGImage>(), StartsWith("\xFF\xD8\xFF")},
      {u"gif", u"GIF Image", ClassOf<TGIFImage>(), StartsWith("GIF8")},
      {u"ico", u"Icons", ClassOf<TIcon>(), StartsWith(std::string_view("\0\0\1\0", 4))},
      {u"cur", u"Cursors", ClassOf<TIcon>(), StartsWith(std::string_view("\0\0\2\0", 4))},
      {u"emf", u"Enhanced Metafiles", ClassOf<TMetafile>(),
       [](std::span<const uint8_t> bytes) {
         // Only the success of the parse counts here; the header itself is dropped.
         EmfHeader header;
         return ReadEmfHeader(bytes, header);
       }},
      {u"wmf", u"Metafiles", ClassOf<TMetafile>(),
       [](std::span<const uint8_t> bytes) {
         WindowsMetafile metafile;
         return ReadWindowsMetafile(bytes, metafile);
       }},
  };
  return formats;
}

// Returns nullptr for a missing class, a class without a Create function, or one whose objects are
// not graphics.
std::unique_ptr<TGraphic> NewGraphic(TGraphicClass graphicClass) {
  if (!graphicClass || !graphicClass->Create) return nullptr;
  std::unique_ptr<TPersistent> object(graphicClass->Create(nullptr));
  auto* graphic = dynamic_cast<TGraphic*>(object.get());
  if (!graphic) return nullptr;
  // Ownership moves only after the cast has succeeded; until then the first pointer deletes the
  // object on return.
  object.release();
  return std::unique_ptr<TGraphic>(graphic);
}

}  // namespace

// Inserting at the front lets a newer entry hide an older one. It also moves the entries, so
// pointers returned earlier by the two format searches must not be used after a registration.
void RegisterGraphicFormat(const TGraphicFormat& format) { Formats().insert(Formats().begin(), format); }

const TGraphicFormat* FindGraphicFormatByExtension(const String& extension) {
  // One leading dot is dropped, so ".png" and "png" find the same entry.
  String ext = extension.starts_with(u".") ? extension.substr(1) : extension;
  for (const TGraphicFormat& f : Formats())
    if (SameText(f.Extension, ext)) return &f;
  return nullptr;
}

const TGraphicFormat* FindGraphicFormatBySignature(std::span<const uint8_t> bytes) {
  // A format registered without a Matches function is skipped here and can be found only by
  // extension or class name.
  for (const TGraphicFormat& f : Formats())
    if (f.Matches && f.Matches(bytes)) return &f;
  return nullptr;
}

// GraphicClass is dereferenced for the entries searched, so a registered format must have one.
TGraphicClass FindGraphicClass(const String& className) {
  for (const TGraphicFormat& f : Formats())
    if (SameText(f.GraphicClass->Name, className)) return f.GraphicClass;
  return nullptr;
}

TPicture::~TPicture() = default;

void TPicture::Changed() {
  if (OnChange) OnChange(this);
}

void TPicture::Take(std::unique_ptr<TGraphic> graphic) {
  FGraphic = std::move(graphic);
  // Replaces whatever handler the graphic had, so later edits to it are reported as changes of
  // this picture.
  if (FGraphic) FGraphic->OnChange = [this](TObject*) { Changed(); };
  Changed();
}

void TPicture::SetGraphic(TGraphic* value) {
  if (!value) return Take(nullptr);
  // Setting the graphic already held does nothing and sends no OnChange.
  if (value == FGraphic.get()) return;
  auto copy = NewGraphic(FindGraphicClass(value->ClassName()));
  // A class not found in the table cannot be created by name, so its content is assigned to a
  // bitmap instead.
  if (!copy) copy = std::make_unique<TBitmap>();
  copy->Assign(value);
  Take(std::move(copy));
}

void TPicture::Assign(TPersistent* source) {
  if (!source) return SetGraphic(nullptr);
  if (auto* picture = dynamic_cast<TPicture*>(source)) return SetGraphic(picture->Graphic());
  if (auto* graphic = dynamic_cast<TGraphic*>(source)) return SetGraphic(graphic);
  TPersistent::Assign(source);
}

// A graphic of another class is replaced for good, not just converted for the caller: OnChange
// fires and pointers from Graphic() become invalid. An empty picture gets a new bitmap. The
// picture keeps ownership of the result.
TBitmap* TPicture::Bitmap() {
  if (auto* bitmap = dynamic_cast<TBitmap*>(FGraphic.get())) return bitmap;
  auto bitmap = std::make_unique<TBitmap>();
  if (FGraphic) bitmap->Assign(FGraphic.get());
  TBitmap* result = bitmap.get();
  Take(std::move(bitmap));
  return result;
}

void TPicture::LoadFromFile(const String& fileName) {
  String ext = ExtractFileExt(fileName);
  const TGraphicFormat* format = FindGraphicFormatByExtension(ext);
  // The message names the extension without its dot; an empty one is passed as it is, since it has
  // no first character to drop.
  if (!format) throw EInvalidGraphic(Messages::SUnknownExtension, {ext.empty() ? ext : ext.substr(1)});
  auto graphic = NewGraphic(format->GraphicClass);
  graphic->LoadFromFile(fileName);
  Take(std::move(graphic));
}

void TPicture::SaveToFile(const String& fileName) {
  if (FGraphic) FGraphic->SaveToFile(fileName);
}

void TPicture::LoadFromStream(TStream& stream) {
  int64_t start = stream.Position();
  uint8_t head[128] = {};
  int64_t got = stream.Read(head, sizeof head);
  // The bytes were only peeked at; the graphic must read from its own first byte, so the stream
  // has to be seekable.
  stream.SetPosition(start);
  const TGraphicFormat* format = FindGraphicFormatBySignature({head, size_t(got > 0 ? got : 0)});
  if (!format) throw EInvalidGraphic(Messages::SInvalidImage);
  auto graphic = NewGraphic(format->GraphicClass);
  graphic->LoadFromStream(stream);
  Take(std::move(graphic));
}

void TPicture::SaveToStream(TStream& stream) {
  if (FGraphic) FGraphic->SaveToStream(stream);
}

void TPicture::ReadData(TStream& stream) {
  uint8_t length = 0;
  // The length takes one byte: for "TBitmap" a 7 comes first, then the seven characters. Length 0
  // stands for an empty picture.
  stream.ReadBuffer(&length, 1);
  std::string name(length, '\0');
  if (length) stream.ReadBuffer(name.data(), length);
  if (name.empty()) return Take(nullptr);
  auto graphic = NewGraphic(FindGraphicClass(Utf8ToString(name)));
  if (!graphic) throw EInvalidGraphic(Messages::SInvalidImage);
  graphic->ReadData(stream);
  Take(std::move(graphic));
}

void TPicture::WriteData(TStream& stream) {
  std::string name = FGraphic ? StringToUtf8(FGraphic->ClassName()) : std::string();
  // Capped at 255 so that the length fits its byte and agrees with the number of characters
  // written.
  uint8_t length = uint8_t(std::min<size_t>(name.size(), 255));
  stream.WriteBuffer(&length, 1);
  stream.WriteBuffer(name.data(), length);
  if (FGraphic) FGraphic->WriteData(stream);
}

void TPicture::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      u"Data", [this](TStream& stream) { ReadData(stream); }, [this](TStream& stream) { WriteData(stream); },
      FGraphic != nullptr);
}
