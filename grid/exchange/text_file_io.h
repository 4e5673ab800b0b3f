#pragma once
// Text files of the grid's exchange formats: decoding with byte-order-mark
// detection and writing a finished file in one go.
#include <functional>
#include <memory>

#include "platform/rtl/stream.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/text_encoding.h"

// The text of the stream from its position to its end: UTF-8, UTF-16 LE or
// BE by their byte-order marks, else ANSI; a character 0 ends the text.
String ReadEncodedText(TStream& stream, const TEncoding** found = nullptr);

// Writes a file under a temporary name in its folder and moves it over the
// file only on Commit, so that a failure on the way leaves an existing file
// as it was. A file that cannot be created raises the class library's
// file-creation error for the file's own name.
class TReplacingFileWriter {
 public:
  explicit TReplacingFileWriter(const String& fileName);
  ~TReplacingFileWriter();
  TReplacingFileWriter(const TReplacingFileWriter&) = delete;
  TReplacingFileWriter& operator=(const TReplacingFileWriter&) = delete;

  // Lets write put its bytes into the file; a write error speaks of the file,
  // not of its temporary name.
  void WriteWith(const std::function<void(TStream&)>& write);
  void Write(const TBytes& bytes);
  // Writes the text in the encoding (no byte-order mark).
  void Write(const String& text, const TEncoding* encoding) { Write(encoding->GetBytes(text)); }
  void Commit();

 private:
  String FFileName;
  String FTemporary;
  std::unique_ptr<TStream> FStream;
  bool FCommitted = false;
};

// Reports a percentage through a progress event when its rounded value
// differs from the one reported last (the first report always goes out).
class TProgressReporter {
 public:
  template <typename Event>
  void Report(const Event& event, TObject* sender, double percent) {
    if (!event) return;
    const auto value = static_cast<int16_t>(RoundPercent(percent));
    if (value == FLast) return;
    FLast = value;
    event(sender, value);
  }

 private:
  static int32_t RoundPercent(double percent);
  int32_t FLast = -1;
};
