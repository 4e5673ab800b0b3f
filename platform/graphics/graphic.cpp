/*
 * Holds what graphics share: change notification, file access on top of the stream methods, and
 * streaming as a binary property. Loading and saving a file both end in the virtual LoadFromStream
 * and SaveToStream.
 */
#include "platform/graphics/graphic.h"

#include "platform/rtl/file_stream.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/streaming/filer.h"

void TGraphic::SetTransparent(bool value) {
  if (value == FTransparent) return;
  FTransparent = value;
  Changed();
}

void TGraphic::Changed() {
  // Set before the listener runs, so it already sees the graphic as modified.
  FModified = true;
  if (OnChange) OnChange(this);
}

void TGraphic::LoadFromFile(const String& fileName) {
  TFileStream stream(fileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(stream);
}

void TGraphic::SaveToFile(const String& fileName) {
  // Written in memory first, so a failing graphic leaves no half file behind.
  TMemoryStream memory;
  SaveToStream(memory);
  memory.SaveToFile(fileName);
}

std::vector<uint8_t> ReadStreamRest(TStream& stream) {
  // A position past the end counts as nothing left and gives an empty vector.
  int64_t remaining = stream.Size() - stream.Position();
  std::vector<uint8_t> bytes(size_t(remaining > 0 ? remaining : 0));
  if (!bytes.empty()) stream.ReadBuffer(bytes.data(), int64_t(bytes.size()));
  return bytes;
}

void TGraphic::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      u"Data", [this](TStream& stream) { ReadData(stream); }, [this](TStream& stream) { WriteData(stream); },
      !Empty());
}
