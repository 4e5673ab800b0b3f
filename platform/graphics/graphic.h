#pragma once
// `TGraphic`: the common face of bitmaps, icons, metafiles and compressed
// images — size, transparency, drawing into a canvas and stream I/O.
#include <cstdint>
#include <vector>

#include "platform/system/geometry.h"
#include "platform/graphics/graphics_objects.h"
#include "platform/rtl/stream.h"

class TCanvas;

class TGraphic : public TPersistent {
 public:
  virtual bool Empty() const = 0;
  virtual int32_t Width() const = 0;
  virtual int32_t Height() const = 0;
  virtual void SetWidth(int32_t value) = 0;
  virtual void SetHeight(int32_t value) = 0;
  virtual bool Transparent() const { return FTransparent; }
  virtual void SetTransparent(bool value);
  // Reads the graphic from the stream's position to its end; raises
  // EInvalidGraphic for data it cannot read and keeps what it held then.
  virtual void LoadFromStream(TStream& stream) = 0;
  virtual void SaveToStream(TStream& stream) = 0;
  virtual void LoadFromFile(const String& fileName);
  void SaveToFile(const String& fileName);
  // The graphic's streamed form in component streaming (its "Data"
  // property): by default what SaveToStream writes.
  virtual void ReadData(TStream& stream) { LoadFromStream(stream); }
  virtual void WriteData(TStream& stream) { SaveToStream(stream); }
  // Draws the graphic stretched into rect (logical units of the canvas).
  virtual void Draw(TCanvas& canvas, const TRect& rect) = 0;

  bool Modified() const { return FModified; }
  void SetModified(bool value) { FModified = value; }
  TNotifyEvent OnChange;

 protected:
  virtual void Changed();
  // Streams the graphic as the binary property "Data" when it is not empty.
  void DefineProperties(TFiler& filer) override;

 private:
  bool FTransparent = false;
  bool FModified = false;
};

// The bytes from the stream's position to its end.
std::vector<uint8_t> ReadStreamRest(TStream& stream);
