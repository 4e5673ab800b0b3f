/*
 * Serves reads straight from a memory block and writes by growing an owned one. The base class
 * reads through a pointer and size it does not own, so the owning class must hand both over again
 * with SetPointer whenever its block or length changes. Seek stores the position unchecked; Read
 * and Write test it instead. String streams encode text to bytes on the way in and decode them on
 * the way out.
 */
#include "platform/rtl/memory_stream.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/rtl/durable_file.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/file_stream.h"
#include "platform/rtl/messages.h"

// TCustomMemoryStream

int64_t TCustomMemoryStream::Read(void* buffer, int64_t count) {
  if (FPosition < 0 || count <= 0 || FPosition >= FSize) return 0;
  const int64_t available = std::min(count, FSize - FPosition);
  std::memcpy(buffer, FMemory + FPosition, static_cast<size_t>(available));
  FPosition += available;
  return available;
}

int64_t TCustomMemoryStream::Seek(int64_t offset, TSeekOrigin origin) {
  const int64_t base = origin == soBeginning ? 0 : origin == soCurrent ? FPosition : FSize;
  FPosition = base + offset;
  return FPosition;
}

void TCustomMemoryStream::SetPointer(const uint8_t* memory, int64_t size) {
  FMemory = memory;
  FSize = size;
}

void TCustomMemoryStream::SaveToStream(TStream& stream) const { stream.WriteBuffer(FMemory, FSize); }

void TCustomMemoryStream::SaveToFile(const String& fileName) const {
  SaveFileDurably(fileName, [this](TStream& file) { SaveToStream(file); });
}

// TMemoryStream

void TMemoryStream::Reserve(int64_t capacity) {
  const auto held = static_cast<int64_t>(FBlock.Capacity());
  if (capacity <= held) return;
  if (capacity > MaxSize) throw EStreamError(Messages::SMemoryStreamError);
  // With 1000 bytes held, a request for 1001 asks for 1500, while a request for 4000 asks for
  // 4000.
  const int64_t grown = std::min<int64_t>(std::max(capacity, held + held / 2), MaxSize);
  try {
    FBlock.Reserve(static_cast<size_t>(grown), static_cast<size_t>(Size()));
  } catch (const std::bad_alloc&) {
    throw EStreamError(Messages::SMemoryStreamError);
  }
  // Reads go through the base class's pointer, which would keep the old address if the block
  // moved.
  SetPointer(FBlock.Data(), Size());
}

void TMemoryStream::Resize(int64_t size) {
  if (size < 0 || size > MaxSize) throw EStreamError(Messages::SMemoryStreamError);
  const int64_t old = Size();
  Reserve(size);
  // Shrinking leaves old bytes in the block, so growing from 4 back to 10 must clear bytes 4 to 9.
  if (size > old) std::memset(FBlock.Data() + old, 0, static_cast<size_t>(size - old));
  SetPointer(FBlock.Data(), size);
}

// Bytes that land past the end are copied in once; only a gap before the
// position gets zeros.
int64_t TMemoryStream::Write(const void* buffer, int64_t count) {
  if (FPosition < 0 || count <= 0) return 0;
  const int64_t end = FPosition + count;
  if (end > MaxSize) throw EStreamError(Messages::SMemoryStreamError);
  // With size 4 and position 10, writing 3 bytes first zeroes bytes 4 to 9, then fills 10 to 12,
  // giving size 13.
  if (FPosition > Size()) Resize(FPosition);
  Reserve(end);
  std::memcpy(FBlock.Data() + FPosition, buffer, static_cast<size_t>(count));
  if (end > Size()) SetPointer(FBlock.Data(), end);
  FPosition = end;
  return count;
}

void TMemoryStream::SetSize(int64_t size) {
  Resize(size);
  if (FPosition > size) FPosition = size;
}

void TMemoryStream::Clear() {
  FBlock.Free();
  SetPointer(nullptr, 0);
  FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream& stream) {
  stream.SetPosition(0);
  const int64_t size = stream.Size();
  SetSize(size);
  FPosition = 0;
  stream.ReadBuffer(FBlock.Data(), size);
}

void TMemoryStream::LoadFromFile(const String& fileName) {
  TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(file);
}

// TBytesStream, TStringStream

TBytesStream::TBytesStream(const TBytes& bytes) {
  WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  SetPosition(0);
}

TStringStream::TStringStream(const String& text, const TEncoding* encoding)
    : TBytesStream(), FEncoding(encoding ? encoding : TEncoding::Default()) {
  // FEncoding must be set by now, as WriteString encodes through it.
  WriteString(text);
  SetPosition(0);
}

String TStringStream::ReadString(int64_t count) {
  // The count is in bytes, not characters; a position past the end makes the difference negative,
  // which becomes 0.
  const int64_t available = std::max<int64_t>(0, std::min(count, Size() - Position()));
  TBytes bytes(static_cast<size_t>(available));
  ReadBuffer(bytes.data(), available);
  return FEncoding->GetString(bytes);
}

void TStringStream::WriteString(const String& text) {
  const TBytes bytes = FEncoding->GetBytes(text);
  WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
}
