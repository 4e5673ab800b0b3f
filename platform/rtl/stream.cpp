/*
 * Builds sizing, exact-length transfer and copying on the virtual Read, Write and Seek. A transfer
 * that falls short becomes an exception.
 */
#include "platform/rtl/stream.h"

#include <algorithm>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"

int64_t TStream::Size() {
  const int64_t position = Seek(0, soCurrent);
  const int64_t size = Seek(0, soEnd);
  Seek(position, soBeginning);
  return size;
}

void TStream::SetSize(int64_t) {}

void TStream::ReadBuffer(void* buffer, int64_t count) {
  // A count of 0 succeeds without calling Read.
  if (count < 0 || (count > 0 && Read(buffer, count) != count)) throw EReadError(Messages::SReadError);
}

void TStream::WriteBuffer(const void* buffer, int64_t count) {
  if (count < 0) throw EWriteError(Messages::SWriteError);
  if (count > 0 && Write(buffer, count) != count) RaiseWriteError();
}

void TStream::RaiseWriteError() { throw EWriteError(Messages::SWriteError); }

int64_t TStream::CopyFrom(TStream& source, int64_t count) {
  if (count <= 0) {
    // The rewind comes before Size, whose base version puts back the position it finds, so copying
    // starts at 0.
    source.SetPosition(0);
    count = source.Size();
  }
  constexpr int64_t kBufferSize = 64 * 1024;
  // 150000 bytes go through a 65536-byte buffer as 65536, 65536 and 18928.
  std::vector<char> buffer(static_cast<size_t>(std::min(count, kBufferSize)));
  for (int64_t left = count; left > 0;) {
    const int64_t chunk = std::min(left, kBufferSize);
    source.ReadBuffer(buffer.data(), chunk);
    WriteBuffer(buffer.data(), chunk);
    left -= chunk;
  }
  return count;
}
