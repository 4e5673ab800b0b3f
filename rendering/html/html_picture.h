#pragma once
// `THTMLPicture`: the picture of mark-up image tags. It keeps the image file's
// bytes and shows them through an OLE picture (bitmaps, icons, metafiles,
// JPEG, PNG and GIF), and steps through the frames of an animated GIF by
// handing the OLE picture the file without the frames before the current one.
// Its stored form is the file's bytes.
#include <functional>
#include <memory>

#include "platform/graphics/graphic.h"
#include "platform/graphics/ole_picture.h"
#include "platform/rtl/memory_stream.h"

class THTMLPicture;

using TDownloadProgressEvent = std::function<void(TObject* Sender, uint32_t dwSize, uint32_t dwTotSize)>;
using TDownloadCancelEvent = std::function<void(TObject* Sender, bool& Cancel)>;
using TDownloadCompleteEvent = std::function<void(TObject* Sender)>;
using TDownloadErrorEvent = std::function<void(TObject* Sender, const String& err)>;

// The loader of an address of another scheme than "RES://" and "FILE://".
// No download takes place: it ends at once, loading nothing.
class TDownLoadThread : public TObject {
 public:
  explicit TDownLoadThread(THTMLPicture* picture) : HTMLPicture(picture) {}
  void Execute() {}
  THTMLPicture* HTMLPicture;
};

class THTMLPicture : public TGraphic {
 public:
  THTMLPicture();
  ~THTMLPicture() override;

  // Clears the picture and shows frame 1 again; another HTML picture then
  // gives its bytes, Stretch, Frame and ID; nil clears the bytes. Bytes that
  // are replaced or cleared are not rebuilt first, so a picture holding bytes
  // it cannot show still takes another picture or nil.
  void Assign(TPersistent* Source) override;
  // Stretched into Rect, or in its natural size (at the device's resolution)
  // at Rect's top-left corner; nothing when empty.
  void Draw(TCanvas& ACanvas, const TRect& Rect) override;
  bool Empty() const override { return FIsEmpty; }
  // The picture's size at 96 pixels per inch; 0 without a picture.
  int32_t Width() const override;
  int32_t Height() const override;
  void SetWidth(int32_t) override {}
  void SetHeight(int32_t) override {}
  // The stored form: the bytes from the stream's position to its end.
  void ReadData(TStream& stream) override;
  void WriteData(TStream& stream) override;
  // Never raises: a file that cannot be read or shown leaves the picture empty.
  void LoadFromFile(const String& FileName) override;
  // The whole stream from its start, shown from its first frame; raises the
  // loader's errors ("Could not load image. Invalid format", ...) with the
  // bytes kept.
  void LoadFromStream(TStream& Stream) override;
  void SaveToStream(TStream& Stream) override;
  void LoadFromResourceName(const String& ResName);
  // Raises EResNotFound for a missing resource.
  void LoadFromResourceID(int32_t ResID);
  // "RES://name" and "FILE://name" (any case) load at once; another address
  // is only remembered (see Asynch and Busy).
  void LoadFromURL(const String& url);

  // Frames of a GIF: the delay of frame i (1-based) in hundredths of a
  // second, -1 when there is no such frame or the data is no GIF.
  int32_t GetFrameTime(int32_t i);
  void FrameNext();
  void FramePrev();
  // One animation tick: true when the shown frame changed.
  bool Step();
  int32_t Frame() const { return FFrame; }
  void SetFrame(int32_t Value);
  bool IsGIF() const;
  // The number of frames of a GIF, -1 for other data.
  int32_t FrameCount();
  int32_t GetMaxWidth() const;
  int32_t GetMaxHeight() const;
  int32_t MaxWidth() const { return GetMaxWidth(); }
  int32_t MaxHeight() const { return GetMaxHeight(); }
  uint16_t FrameXPos() const { return FFrameXPos; }
  uint16_t FrameYPos() const { return FFrameYPos; }

  bool Stretch() const { return FStretched; }
  void SetStretch(bool value) { FStretched = value; }
  String ID() const { return FID; }
  void SetID(const String& value) { FID = value; }
  String URL() const { return FURL; }
  bool IsDB() const { return FIsDB; }
  void SetIsDB(bool value) { FIsDB = value; }
  bool Asynch() const { return FAsynch; }
  void SetAsynch(bool value) { FAsynch = value; }
  bool Busy() const { return FThreadBusy; }

  TNotifyEvent OnFrameChange;
  // Never fired: no download takes place.
  TDownloadProgressEvent OnDownLoadProgress;
  TDownloadCancelEvent OnDownLoadCancel;
  TDownloadCompleteEvent OnDownLoadComplete;
  TDownloadErrorEvent OnDownLoadError;

 private:
  // Rebuilds the OLE picture from the bytes (a GIF from frame FFrame on).
  void LoadPicture();
  void TakeStream(TStream& stream);
  void BytesTaken();
  // The frames not yet counted, the animation's timing from its start.
  void ResetAnimation();
  int32_t HimetricWidth() const;
  int32_t HimetricHeight() const;

  std::unique_ptr<TMemoryStream> FDatastream;
  bool FIsEmpty = true;
  bool FStretched = false;
  TComPtr<IPicture> gpPicture;
  int32_t FLogPixX = 96, FLogPixY = 96;
  String FURL, FID;
  bool FIsDB = false, FAsynch = true, FThreadBusy = false;
  int32_t FFrame = 1;
  int32_t FFrameCount = -1;
  uint16_t FFrameXPos = 0, FFrameYPos = 0, FFrameXSize = 0, FFrameYSize = 0;
  bool FFrameTransp = false;
  uint16_t FFrameDisposal = 0;
  uint16_t FAnimMaxX = 0, FAnimMaxY = 0;
  int32_t FNextCount = -1, FTimerCount = -1;
};
