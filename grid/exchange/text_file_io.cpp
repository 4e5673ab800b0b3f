#include "grid/exchange/text_file_io.h"

#include "platform/rtl/math.h"

String ReadEncodedText(TStream& stream, const TEncoding** found) {
  const int64_t available = stream.Size() - stream.Position();
  TBytes bytes(available > 0 ? static_cast<size_t>(available) : 0);
  if (!bytes.empty()) bytes.resize(static_cast<size_t>(stream.Read(bytes.data(), static_cast<int64_t>(bytes.size()))));
  const TEncoding* encoding = nullptr;
  const size_t mark = TEncoding::GetBufferEncoding(bytes.data(), bytes.size(), encoding);
  if (found) *found = encoding;
  String text = encoding->GetString(bytes.data() + mark, bytes.size() - mark);
  if (const size_t nul = text.find(char16_t(0)); nul != String::npos) text.resize(nul);
  return text;
}

void WriteBytes(TStream& stream, const TBytes& bytes) {
  stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
}

int32_t TProgressReporter::RoundPercent(double percent) { return static_cast<int32_t>(Round(percent)); }
