/*
 * Keeps an image file's bytes in FDatastream and builds the OLE picture gpPicture from them in
 * LoadPicture. For a GIF with frames, LoadPicture passes on the header and everything from frame
 * FFrame on, so the wanted frame comes first. Step drives the animation: it moves FFrame, loads
 * again and adds the new frame's delay to a running due value. The frame count is cached and
 * belongs to the current bytes, so it must be reset together with the timing when they are
 * replaced.
 */
#include "rendering/html/html_picture.h"

#include <algorithm>
#include <cstring>

#include "platform/graphics/canvas.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/file_stream.h"
#include "platform/rtl/global_stream.h"
#include "platform/rtl/math.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/resource_stream.h"
#include "platform/rtl/resources.h"
#include "platform/rtl/string_utils.h"
#include "rendering/html/gif_frame_scan.h"

namespace {

// A frame start needs this many bytes after its first for the loader.
constexpr size_t kLoaderFrameTail = 9;
// Timing needs nothing beyond the image descriptor's mark at start + 8.
constexpr size_t kTimingFrameTail = 8;

// The span points into the stream's own memory, so it must not be used after the stream is cleared
// or refilled.
std::span<const uint8_t> BytesOf(TMemoryStream& stream) {
  return {static_cast<const uint8_t*>(stream.Memory()), size_t(stream.Size())};
}

}  // namespace

THTMLPicture::THTMLPicture() : FDatastream(std::make_unique<TMemoryStream>()) {}

THTMLPicture::~THTMLPicture() = default;

bool THTMLPicture::IsGIF() const {
  std::span<const uint8_t> bytes = BytesOf(*FDatastream);
  FDatastream->SetPosition(0);
  return bytes.size() >= 5 && std::memcmp(bytes.data(), "GIF8", 4) == 0;
}

// A cached -1 means not yet counted; other data than a GIF leaves it at -1 and is tested again on
// the next call. LoadPicture calls this, which fills the count that Step and FrameNext read
// directly.
int32_t THTMLPicture::FrameCount() {
  if (FFrameCount != -1) return FFrameCount;
  if (!IsGIF()) return -1;
  FFrameCount = int32_t(GifFrameStarts(BytesOf(*FDatastream), kLoaderFrameTail).size());
  return FFrameCount;
}

void THTMLPicture::LoadPicture() {
  std::span<const uint8_t> bytes = BytesOf(*FDatastream);
  // A moveable block of 0 bytes could not be locked, so empty data still asks for one byte.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, std::max<size_t>(bytes.size(), 1));
  auto* memory = block ? static_cast<uint8_t*>(GlobalLock(block)) : nullptr;
  if (!memory) {
    if (block) GlobalFree(block);
    throw Exception(u"Could not allocate memory for image");
  }
  // Cleared first so that data without GIF frames makes GetMaxWidth and GetMaxHeight fall back to
  // the OLE picture's own size.
  FFrameXPos = FFrameYPos = FAnimMaxX = FAnimMaxY = 0;
  size_t kept = bytes.size();
  if (IsGIF() && FrameCount() > 0) {
    FAnimMaxX = GifWordAt(bytes, 6);
    FAnimMaxY = GifWordAt(bytes, 8);
    // Header and colour table stay; frames before FFrame are left out.
    std::vector<size_t> starts = GifFrameStarts(bytes, kLoaderFrameTail);
    // Bytes from cut up to resume are left out. With frames starting at 800 and 2000 in 3000
    // bytes, frame 2 gives cut 800 and resume 2000, so 800 + 1000 = 1800 bytes are kept. For frame
    // 1 both are 800 and the file stays whole.
    size_t cut = bytes.size(), resume = bytes.size();
    if (!starts.empty()) cut = starts.front();
    if (FFrame >= 1 && size_t(FFrame) <= starts.size()) {
      const size_t start = starts[size_t(FFrame) - 1];
      resume = start;
      // The image descriptor begins at start + 8, and its left, top, width and height words follow
      // its one-byte mark.
      FFrameXPos = GifWordAt(bytes, start + 9);
      FFrameYPos = GifWordAt(bytes, start + 11);
      FFrameXSize = GifWordAt(bytes, start + 13);
      FFrameYSize = GifWordAt(bytes, start + 15);
    } else if (FFrame < 1) {
      resume = cut;
    }
    std::memcpy(memory, bytes.data(), cut);
    std::memcpy(memory + cut, bytes.data() + resume, bytes.size() - resume);
    kept = cut + bytes.size() - resume;
  } else if (!bytes.empty()) {
    std::memcpy(memory, bytes.data(), bytes.size());
  }
  GlobalUnlock(block);
  GlobalReAlloc(block, kept, GMEM_MOVEABLE);
  IStream* raw = nullptr;
  // Passing true makes the stream the owner of the block, so it is freed by hand only when no
  // stream was created.
  if (CreateStreamOnHGlobal(block, true, &raw) != S_OK) {
    GlobalFree(block);
    throw Exception(u"Could not create image stream");
  }
  if (!raw) throw Exception(u"Empty image stream created");
  std::unique_ptr<IStream> stream(raw);
  IPicture* picture = nullptr;
  // Dropped before the new load, so that a failure leaves no picture and the sizes read 0 instead
  // of describing the old image.
  gpPicture.Reset();
  if (OleLoadPicture(stream.get(), int32_t(kept), false, &picture) != S_OK)
    throw Exception(u"Could not load image. Invalid format");
  if (!picture) throw Exception(u"Could not load image");
  gpPicture = TComPtr<IPicture>::Adopt(picture);
}

int32_t THTMLPicture::HimetricWidth() const {
  OLE_XSIZE_HIMETRIC width = 0;
  if (gpPicture) gpPicture->get_Width(&width);
  return width;
}

int32_t THTMLPicture::HimetricHeight() const {
  OLE_YSIZE_HIMETRIC height = 0;
  if (gpPicture) gpPicture->get_Height(&height);
  return height;
}

int32_t THTMLPicture::Width() const { return gpPicture ? HimetricToPixels(HimetricWidth(), FLogPixX) : 0; }

int32_t THTMLPicture::Height() const { return gpPicture ? HimetricToPixels(HimetricHeight(), FLogPixY) : 0; }

int32_t THTMLPicture::GetMaxWidth() const {
  if (!gpPicture) return 0;
  return FAnimMaxX != 0 ? FAnimMaxX : Width();
}

int32_t THTMLPicture::GetMaxHeight() const {
  if (!gpPicture) return 0;
  return FAnimMaxY != 0 ? FAnimMaxY : Height();
}

void THTMLPicture::Draw(TCanvas& ACanvas, const TRect& Rect) {
  // Both tests are needed: FIsEmpty is already false while loading, so after a failed load there
  // can be bytes but no gpPicture.
  if (FIsEmpty || !gpPicture) return;
  const int32_t width = HimetricWidth(), height = HimetricHeight();
  HDC dc = ACanvas.Handle();
  // OLE pictures measure their source from the bottom up, so one side has to be flipped. The
  // stretched call runs the target upwards from Rect.Bottom; the other runs the source downwards
  // from its full height.
  if (FStretched) {
    gpPicture->Render(dc, Rect.Left, Rect.Bottom, Rect.Right - Rect.Left, Rect.Top - Rect.Bottom, 0, 0, width, height,
                      &Rect);
  } else {
    // There are 2540 HIMETRIC units to an inch, so a width of 1270 on a 96 pixels per inch device
    // is drawn 48 pixels wide.
    gpPicture->Render(dc, Rect.Left, Rect.Top, MulDiv(width, GetDeviceCaps(dc, LOGPIXELSX), 2540),
                      MulDiv(height, GetDeviceCaps(dc, LOGPIXELSY), 2540), 0, height, width, -height, &Rect);
  }
}

// Besides returning the delay, this records the frame's transparency and disposal, so it changes
// the picture's state when the frame exists.
int32_t THTMLPicture::GetFrameTime(int32_t i) {
  if (!IsGIF()) return -1;
  std::span<const uint8_t> bytes = BytesOf(*FDatastream);
  std::vector<size_t> starts = GifFrameStarts(bytes, kTimingFrameTail);
  if (i < 1 || size_t(i) > starts.size()) return -1;
  const size_t start = starts[size_t(i) - 1];
  // A packed byte of 0x09, for example, gives transparent (bit 0 set) and disposal 2.
  const uint8_t packed = GifByteAt(bytes, start + 3);
  FFrameTransp = (packed & 1) != 0;
  // The GIF's disposal method, the three bits above the user-input flag.
  FFrameDisposal = uint16_t((packed >> 2) & 7);
  return GifWordAt(bytes, start + 4);
}

void THTMLPicture::SetFrame(int32_t Value) {
  FFrame = Value;
  if (FDatastream->Size() == 0) return;
  LoadPicture();
  if (OnFrameChange) OnFrameChange(this);
}

// Only FFrame moves here, wrapping to 1 after the last frame; the shown image stays the same until
// LoadPicture runs, as Step does next.
void THTMLPicture::FrameNext() {
  if (FFrame < FFrameCount)
    ++FFrame;
  else
    FFrame = 1;
}

void THTMLPicture::FramePrev() {
  if (FFrame < 2)
    FFrame = FFrameCount;
  else
    --FFrame;
}

bool THTMLPicture::Step() {
  if (FFrameCount < 2 || FIsEmpty) return false;
  if (FNextCount == -1) GetFrameTime(FFrame);
  bool changed = false;
  // A tick counts as 10 hundredths of a second. If FNextCount is 9 at count 1, the frame changes;
  // a delay of 20 then makes it 29, which count 3 reaches, so the new frame stays for two ticks.
  // Adding to the old due value instead of the current time keeps rounding to whole ticks from
  // building up. The 64-bit product cannot overflow.
  if (int64_t(FTimerCount) * 10 >= FNextCount) {
    FrameNext();
    LoadPicture();
    FNextCount += GetFrameTime(FFrame);
    changed = true;
  }
  ++FTimerCount;
  return changed;
}

void THTMLPicture::Assign(TPersistent* Source) {
  FIsEmpty = true;
  gpPicture.Reset();
  ResetAnimation();
  auto* picture = dynamic_cast<THTMLPicture*>(Source);
  if (Source && !picture) {
    SetFrame(1);
    return;
  }
  // Bytes about to be replaced or cleared are not shown again first: a
  // picture holding bytes that cannot be shown still takes another or nil.
  FFrame = 1;
  if (FDatastream->Size() != 0 && OnFrameChange) OnFrameChange(this);
  if (!picture) {
    FDatastream->Clear();
  } else if (picture != this) {  // assigned itself, a picture keeps its bytes
    FStretched = picture->FStretched;
    FFrame = picture->FFrame;
    FID = picture->FID;
    FDatastream->Clear();
    picture->FDatastream->SaveToStream(*FDatastream);
  }
  // The frames are those of the bytes taken, counted and timed afresh (the
  // frame-change handler may have counted the old ones): an animation step
  // must not ask for a frame the new bytes do not have.
  ResetAnimation();
  // Without bytes (nil, or a picture that has none) there is nothing to
  // load: the picture shows nothing and measures 0.
  if (FDatastream->Size() == 0) {
    // The frame-change handler above may have loaded the old bytes again, so the reset at the
    // start is not enough.
    gpPicture.Reset();
  } else {
    FIsEmpty = false;
    LoadPicture();
  }
  // Assigning nil clears the picture without calling Changed.
  if (picture) Changed();
}

void THTMLPicture::ResetAnimation() { FFrameCount = FNextCount = FTimerCount = -1; }

void THTMLPicture::TakeStream(TStream& stream) {
  FDatastream->LoadFromStream(stream);
  BytesTaken();
}

// New bytes are another picture: counted afresh and shown from their first
// frame, with their animation's timing from its start.
void THTMLPicture::BytesTaken() {
  ResetAnimation();
  FFrame = 1;
  FIsEmpty = false;
}

void THTMLPicture::LoadFromFile(const String& FileName) {
  try {
    TFileStream file(FileName, fmOpenRead | fmShareDenyWrite);
    TakeStream(file);
    LoadPicture();
    Changed();
  } catch (const Exception&) {
    // FDatastream may still hold the former bytes if the file could not be opened, or the new ones
    // if they could not be shown; this flag is what keeps Draw from painting.
    FIsEmpty = true;
  }
}

void THTMLPicture::LoadFromStream(TStream& Stream) {
  TakeStream(Stream);
  LoadPicture();
  Changed();
}

// Unlike LoadFromStream this does not call Changed, and errors from LoadPicture reach the caller.
void THTMLPicture::ReadData(TStream& stream) {
  std::vector<uint8_t> bytes = ReadStreamRest(stream);
  FDatastream->Clear();
  if (!bytes.empty()) FDatastream->WriteBuffer(bytes.data(), int64_t(bytes.size()));
  BytesTaken();
  LoadPicture();
}

void THTMLPicture::SaveToStream(TStream& Stream) { FDatastream->SaveToStream(Stream); }

void THTMLPicture::WriteData(TStream& stream) { FDatastream->SaveToStream(stream); }

void THTMLPicture::LoadFromResourceName(const String& ResName) {
  if (!ResourceExists(ResName)) return;
  TResourceStream resource(ResName);
  LoadFromStream(resource);
}

void THTMLPicture::LoadFromResourceID(int32_t ResID) {
  TResourceStream resource(u"#" + IntToStr(ResID));
  LoadFromStream(resource);
}

void THTMLPicture::LoadFromURL(const String& url) {
  const String upper = UpperCase(url);
  if (upper.starts_with(u"RES://")) {
    FID = url;
    if (url.size() > 6) LoadFromResourceName(url.substr(6));
  } else if (upper.starts_with(u"FILE://")) {
    FID = url;
    if (url.size() > 7) LoadFromFile(url.substr(7));
  } else if (!FAsynch) {
    FURL = url;
    FID = url;
  } else if (!FThreadBusy) {
    FURL = url;
    FThreadBusy = true;
    // Nothing is downloaded: the loader ends at once and Busy stays set, so
    // later asynchronous requests on this picture are ignored.
    TDownLoadThread loader(this);
    loader.Execute();
  }
}
