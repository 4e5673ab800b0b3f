// The stream's own component-streaming entry points.
#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/stream.h"
#include "platform/rtl/streaming/reader.h"
#include "platform/rtl/streaming/writer.h"
#include "platform/rtl/string_utils.h"

namespace {
constexpr uint16_t kRcData = 10;
constexpr uint16_t kResourceFlags = 0x1030;  // movable, pure, discardable
constexpr size_t kMaxResourceName = 63;

void WriteWord(TStream& stream, uint16_t value) {
  // Shifting fixes the order as low byte first on every host: 0x1030 is written as 30 10.
  const uint8_t bytes[] = {uint8_t(value), uint8_t(value >> 8)};
  stream.WriteBuffer(bytes, 2);
}

void WriteLong(TStream& stream, uint32_t value) {
  const uint8_t bytes[] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
  stream.WriteBuffer(bytes, 4);
}

uint16_t ReadWord(TStream& stream) {
  uint8_t bytes[2];
  stream.ReadBuffer(bytes, 2);
  return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}
}  // namespace

void TStream::WriteComponent(TComponent* instance) {
  TWriter writer(*this);
  writer.WriteRootComponent(instance);
}

TComponent* TStream::ReadComponent(TComponent* instance) {
  TReader reader(*this);
  return reader.ReadRootComponent(instance);
}

void TStream::WriteComponentRes(const String& resName, TComponent* instance) {
  const uint8_t header = 0xFF;
  WriteBuffer(&header, 1);
  WriteWord(*this, kRcData);
  AnsiString name = StringToAnsi(UpperCase(resName));
  // The cut follows the conversion, so the limit counts the bytes written; ReadResHeader refuses a
  // longer name.
  if (name.size() > kMaxResourceName) name.resize(kMaxResourceName);
  // The extra byte is the terminating 0 by which ReadResHeader finds the end of the name.
  WriteBuffer(name.c_str(), static_cast<int64_t>(name.size()) + 1);
  WriteWord(*this, kResourceFlags);
  const int64_t sizePosition = Position();
  // The size is known only once the component is written, so a 0 holds its place; the stream must
  // therefore be able to seek back.
  WriteLong(*this, 0);
  const int64_t start = Position();
  WriteComponent(instance);
  const int64_t end = Position();
  SetPosition(sizePosition);
  WriteLong(*this, static_cast<uint32_t>(end - start));
  // Without this the next write would land just after the size field and overwrite the form data.
  SetPosition(end);
}

TComponent* TStream::ReadComponentRes(TComponent* instance) {
  ReadResHeader();
  return ReadComponent(instance);
}

void TStream::ReadResHeader() {
  uint8_t header = 0;
  ReadBuffer(&header, 1);
  // The type word is read only when the first byte matched.
  if (header != 0xFF || ReadWord(*this) != kRcData) throw EReadError(Messages::SInvalidImage);
  for (size_t length = 0;; ++length) {
    uint8_t c = 0;
    ReadBuffer(&c, 1);
    if (c == 0) break;
    // The 0 is tested first, so a name of exactly 63 characters passes and a 64th raises.
    if (length >= kMaxResourceName) throw EReadError(Messages::SInvalidImage);
  }
  uint8_t rest[6];  // flags and size
  // Consuming these bytes leaves the position at the form data, where ReadComponent starts.
  ReadBuffer(rest, 6);
}
