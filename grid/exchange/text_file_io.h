#pragma once
// Text files of the grid's exchange formats: decoding with byte-order-mark
// detection and writing bytes and texts into a stream.
#include "platform/rtl/stream.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/text_encoding.h"

// The text of the stream from its position to its end: UTF-8, UTF-16 LE or
// BE by their byte-order marks, else ANSI; a character 0 ends the text.
String ReadEncodedText(TStream& stream, const TEncoding** found = nullptr);

// Writes all the bytes into the stream.
void WriteBytes(TStream& stream, const TBytes& bytes);
// Writes the text in the encoding (no byte-order mark).
inline void WriteText(TStream& stream, const String& text, const TEncoding* encoding) {
  WriteBytes(stream, encoding->GetBytes(text));
}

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
