#pragma once
// A write-only stream that digests what is written to it (MD5, RFC 1321).
#include <array>
#include <cstdint>

#include <nettle/md5.h>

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
  void Init();

  md5_ctx FContext;
  int64_t FSize = 0;
};
