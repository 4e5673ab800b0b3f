#pragma once
// A write-only stream that digests what is written to it (MD5, RFC 1321).
#include <array>
#include <cstdint>

#include "platform/rtl/stream.h"

using TMd5Digest = std::array<uint8_t, 16>;

class TMd5Stream : public TStream {
 public:
  TMd5Stream() { Init(); }

  // Nothing can be read back.
  int64_t Read(void*, int64_t) override { return 0; }
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;

  // The digest of everything written since the last one; starts a new message.
  TMd5Digest GetDigest();

 private:
  void AddByte(uint8_t value);
  void Init();
  // Folds the full block in Buffer into A to D, counts it and clears it.
  void Transform();

  uint64_t BlockCount = 0;  // completed 64-byte blocks
  uint32_t BufCount = 0;    // bytes in the current block
  std::array<uint8_t, 64> Buffer{};
  uint32_t A = 0, B = 0, C = 0, D = 0;
};
