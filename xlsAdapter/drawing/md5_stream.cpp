#include "xlsAdapter/drawing/md5_stream.h"

void TMd5Stream::Init() {
  md5_init(&FContext);
  FSize = 0;
}

int64_t TMd5Stream::Write(const void* buffer, int64_t count) {
  if (count <= 0) return 0;
  md5_update(&FContext, static_cast<size_t>(count), static_cast<const uint8_t*>(buffer));
  FSize += count;
  return count;
}

int64_t TMd5Stream::Seek(int64_t, TSeekOrigin) { return FSize; }

TMd5Digest TMd5Stream::GetDigest() {
  TMd5Digest digest;
  md5_digest(&FContext, digest.size(), digest.data());
  Init();
  return digest;
}
