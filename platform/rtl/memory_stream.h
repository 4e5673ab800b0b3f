#pragma once
// Streams over memory: `TCustomMemoryStream` reads a block it is given,
// `TMemoryStream` owns a growable block, `TBytesStream` exposes it as bytes.
// A memory stream holds at most MaxSize bytes; growing past that raises
// EStreamError with the memory-stream message.
#include <cstdint>
#include <vector>

#include "platform/rtl/growable_block.h"
#include "platform/rtl/stream.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/text_encoding.h"

class TCustomMemoryStream : public TStream {
 public:
  static constexpr int64_t MaxSize = INT32_MAX;

  // Reads from the position; a position outside the data reads nothing.
  int64_t Read(void* buffer, int64_t count) override;
  // Any position, even past the end or negative, is accepted.
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t Size() override { return FSize; }

  const uint8_t* Memory() const { return FMemory; }
  // Writes the whole data, whatever the position.
  void SaveToStream(TStream& stream) const;
  void SaveToFile(const String& fileName) const;

 protected:
  void SetPointer(const uint8_t* memory, int64_t size);
  int64_t StoredSize() const { return FSize; }
  int64_t FPosition = 0;

 private:
  const uint8_t* FMemory = nullptr;
  int64_t FSize = 0;
};

// The block grows by half at a time (see TGrowableBlock) and is never
// zero-filled where bytes are written at once.
class TMemoryStream : public TCustomMemoryStream {
 public:
  // Writes at the position, growing the data (with zeros up to the position).
  int64_t Write(const void* buffer, int64_t count) override;
  // Keeps the data up to size (new bytes are zero); a position past the new
  // end moves to the end.
  void SetSize(int64_t size) override;
  using TCustomMemoryStream::Memory;
  uint8_t* Memory() { return FBlock.Data(); }
  void Clear();
  // Replaces the data with all of stream (from its start) or of the file.
  void LoadFromStream(TStream& stream);
  void LoadFromFile(const String& fileName);

 private:
  // Room for at least capacity bytes, growing at least by half.
  void Reserve(int64_t capacity);
  void Resize(int64_t size);
  TGrowableBlock FBlock;
};

class TBytesStream : public TMemoryStream {
 public:
  TBytesStream() = default;
  explicit TBytesStream(const TBytes& bytes);
  // A copy of the data.
  TBytes Bytes() const { return TBytes(Memory(), Memory() + StoredSize()); }
};

// A byte stream holding text in an encoding (ANSI unless given).
class TStringStream : public TBytesStream {
 public:
  explicit TStringStream(const String& text = String(), const TEncoding* encoding = nullptr);
  // The whole data decoded.
  String DataString() const { return FEncoding->GetString(Bytes()); }
  const TEncoding* Encoding() const { return FEncoding; }
  // Reads count bytes from the position and decodes them.
  String ReadString(int64_t count);
  void WriteString(const String& text);

 private:
  const TEncoding* FEncoding;
};
