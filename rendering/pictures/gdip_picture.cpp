/*
 * Holds an image as encoded bytes in FDatastream and decodes them anew for each size query or
 * drawing. The loading methods and Assign replace the bytes, set FIsEmpty, refresh FWidth and
 * FHeight through GetImageSizes and call Changed. ReadData only stores bytes, so the sizes keep
 * their old values until GetImageSizes or a drawing of a non-bitmap image updates them. The
 * drawing methods do nothing when Decode returns null.
 */
#include "rendering/pictures/gdip_picture.h"

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/picture.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/file_stream.h"
#include "platform/rtl/global_stream.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/resource_stream.h"
#include "platform/rtl/resources.h"
#include "platform/rtl/string_utils.h"
#include "rendering/gdiplus/gdip_graphics.h"
#include "rendering/gdiplus/gdip_image.h"

TGDIPPicture::TGDIPPicture() : FDatastream(std::make_unique<TMemoryStream>()) {}

TGDIPPicture::~TGDIPPicture() = default;

std::unique_ptr<TGPImage> TGDIPPicture::Decode() {
  const int64_t size = FDatastream->Size();
  // Both tests are needed: FIsEmpty can be set while old bytes remain in the stream, and ReadData
  // clears it even when it stored no bytes.
  if (FIsEmpty || size == 0) return nullptr;
  // CreateStreamOnHGlobal needs a movable block.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size_t(size));
  if (!block) throw Exception(u"Could not allocate memory for image");
  IStream* raw = nullptr;
  // Passing true makes the stream the owner of the block, so it is freed by hand only when
  // creating the stream fails.
  if (CreateStreamOnHGlobal(block, true, &raw) != S_OK) {
    GlobalFree(block);
    throw Exception(u"Could not allocate memory for image");
  }
  std::unique_ptr<IStream> stream(raw);
  stream->Write(FDatastream->Memory(), uint32_t(size), nullptr);
  // The decoder reads from the stream's position.
  stream->Seek(0, STREAM_SEEK_SET, nullptr);
  return std::make_unique<TGPImage>(stream.get(), false);
}

bool TGDIPPicture::GetImageSizes() {
  std::unique_ptr<TGPImage> image = Decode();
  // FWidth and FHeight keep their previous values when there is nothing to decode.
  if (!image) return false;
  FWidth = int32_t(image->GetWidth());
  FHeight = int32_t(image->GetHeight());
  return true;
}

void TGDIPPicture::Draw(TCanvas& ACanvas, const TRect& Rect) {
  std::unique_ptr<TGPImage> image = Decode();
  if (!image) return;
  if (image->GetFormat() == ifBMP) {
    // Bitmaps are drawn by the canvas with their bottom-left colour left out.
    TBitmap bitmap;
    // Loading or an earlier drawing may have left the position elsewhere, and the bitmap has to be
    // read from its first byte.
    FDatastream->SetPosition(0);
    bitmap.LoadFromStream(*FDatastream);
    bitmap.SetTransparentMode(tmAuto);
    bitmap.SetTransparent(true);
    ACanvas.StretchDraw(Rect, &bitmap);
    return;
  }
  FWidth = int32_t(image->GetWidth());
  FHeight = int32_t(image->GetHeight());
  TGPGraphics graphics(ACanvas.Handle());
  // DrawImageRect takes a width and a height, not the right and bottom edges.
  graphics.DrawImageRect(image.get(), Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top);
}

void TGDIPPicture::DrawImage(TGPGraphics* Graphics, int32_t X, int32_t Y) {
  std::unique_ptr<TGPImage> image = Decode();
  if (image && Graphics) Graphics->DrawImage(image.get(), INT(X), INT(Y));
}

void TGDIPPicture::DrawImageRect(TGPGraphics* Graphics, int32_t X, int32_t Y, int32_t W, int32_t H) {
  std::unique_ptr<TGPImage> image = Decode();
  if (image && Graphics) Graphics->DrawImageRect(image.get(), X, Y, W, H);
}

void TGDIPPicture::FireClear() {
  if (OnClear) OnClear(this);
}

void TGDIPPicture::Assign(TPersistent* Source) {
  // Copying its own bytes would clear them before they are read: a picture
  // assigned itself stays exactly as it is.
  if (Source == this) return;
  // Set first so that a source of no supported type, or a holder without a graphic, leaves the
  // picture empty. The branches that copy bytes set it again.
  FIsEmpty = true;
  if (!Source) {
    FDatastream->Clear();
    Changed();
    FireClear();
    return;
  }
  if (auto* picture = dynamic_cast<TGDIPPicture*>(Source)) {
    FDatastream->Clear();
    picture->FDatastream->SaveToStream(*FDatastream);
    // Taken from the size, because copying an empty picture must give an empty one.
    FIsEmpty = FDatastream->Size() == 0;
    Changed();
  } else if (auto* bitmap = dynamic_cast<TBitmap*>(Source)) {
    // FDatastream holds encoded images, so the bitmap is first saved in its stream form and that
    // form is loaded.
    TMemoryStream saved;
    bitmap->SaveToStream(saved);
    FDatastream->LoadFromStream(saved);
    FIsEmpty = false;
    Changed();
  } else if (auto* holder = dynamic_cast<TPicture*>(Source); holder && holder->Graphic()) {
    TMemoryStream saved;
    holder->Graphic()->SaveToStream(saved);
    FDatastream->LoadFromStream(saved);
    FIsEmpty = false;
    Changed();
  }
  GetImageSizes();
}

void TGDIPPicture::TakeStream(TStream& stream) {
  // Neither measures nor notifies; both callers do so afterwards.
  FDatastream->LoadFromStream(stream);
  FIsEmpty = false;
}

void TGDIPPicture::LoadFromFile(const String& FileName) {
  // Failures are not passed on to the caller: a file that cannot be opened or read leaves an empty
  // picture.
  try {
    TFileStream file(FileName, fmOpenRead | fmShareDenyWrite);
    TakeStream(file);
    // Set only after the bytes were read, so a failed opening keeps the earlier name.
    FFileName = FileName;
    FireClear();
    GetImageSizes();
    Changed();
  } catch (const Exception&) {
    FIsEmpty = true;
  }
}

void TGDIPPicture::LoadFromStream(TStream& Stream) {
  TakeStream(Stream);
  GetImageSizes();
  Changed();
}

void TGDIPPicture::SaveToStream(TStream& Stream) { FDatastream->SaveToStream(Stream); }

void TGDIPPicture::ReadData(TStream& stream) {
  // Takes everything from the stream's current position to its end, so the picture data must come
  // last in the stream.
  std::vector<uint8_t> bytes = ReadStreamRest(stream);
  FDatastream->Clear();
  if (!bytes.empty()) FDatastream->WriteBuffer(bytes.data(), int64_t(bytes.size()));
  FIsEmpty = false;
}

void TGDIPPicture::WriteData(TStream& stream) { FDatastream->SaveToStream(stream); }

void TGDIPPicture::LoadFromResourceName(const String& ResName) {
  // An unknown name is ignored and the current picture stays.
  if (!ResourceExists(ResName)) return;
  TResourceStream resource(ResName);
  LoadFromStream(resource);
}

void TGDIPPicture::LoadFromResourceID(int32_t ResID) {
  // "#" followed by a decimal number is the Windows notation for a resource with an integer ID:
  // 101 becomes "#101".
  TResourceStream resource(u"#" + IntToStr(ResID));
  LoadFromStream(resource);
}

void TGDIPPicture::LoadFromURL(const String& URL) {
  // The upper-cased copy serves only to recognise the scheme; the name is cut from URL and keeps
  // its case. With any other scheme the picture stays unchanged.
  const String upper = UpperCase(URL);
  if (upper.starts_with(u"RES://")) {
    String name = URL.substr(6);
    if (!name.empty()) LoadFromResourceName(name);
  } else if (upper.starts_with(u"FILE://")) {
    String name = URL.substr(7);
    if (!name.empty()) LoadFromFile(name);
  }
}
