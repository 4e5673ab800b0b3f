/*
 * Implements IStream on top of a global memory block, growing the block as writes pass its end.
 * FSize is read once at construction and then changed only by Write, so the block must not be
 * resized elsewhere while the stream lives. Read and Write ask GlobalLock for the address each
 * time, since a resize can move the bytes.
 */
#include "platform/rtl/global_stream.h"

#include <algorithm>
#include <cstring>

namespace {

class TGlobalMemoryStream : public IStream {
 public:
  TGlobalMemoryStream(HGLOBAL block, bool deleteOnRelease)
      : FBlock(block), FDeleteOnRelease(deleteOnRelease), FSize(GlobalSize(block)) {}
  ~TGlobalMemoryStream() override {
    if (FDeleteOnRelease) GlobalFree(FBlock);
  }
  // A copy would free the same block a second time.
  TGlobalMemoryStream(const TGlobalMemoryStream&) = delete;
  TGlobalMemoryStream& operator=(const TGlobalMemoryStream&) = delete;

  HRESULT Read(void* buffer, uint32_t count, uint32_t* read) override {
    if (!buffer && count) return STG_E_INVALIDPOINTER;
    // The position may lie past the end after a Seek; the test keeps the unsigned subtraction from
    // wrapping.
    uint64_t available = FPosition < FSize ? FSize - FPosition : 0;
    uint32_t n = uint32_t(std::min<uint64_t>(count, available));
    if (n) std::memcpy(buffer, static_cast<uint8_t*>(GlobalLock(FBlock)) + FPosition, n);
    FPosition += n;
    if (read) *read = n;
    return n < count ? S_FALSE : S_OK;
  }

  HRESULT Write(const void* buffer, uint32_t count, uint32_t* written) override {
    if (!buffer && count) return STG_E_INVALIDPOINTER;
    if (written) *written = 0;
    uint64_t end = FPosition + count;
    // Grows to exactly the end of the write. With 4 bytes and position 10, writing 2 makes 12, and
    // bytes 4 to 9 are zero. On failure size and position stay unchanged.
    if (end > FSize) {
      if (!GlobalReAlloc(FBlock, size_t(end), GMEM_MOVEABLE)) return E_OUTOFMEMORY;
      FSize = end;
    }
    if (count) std::memcpy(static_cast<uint8_t*>(GlobalLock(FBlock)) + FPosition, buffer, count);
    FPosition = end;
    if (written) *written = count;
    return S_OK;
  }

  HRESULT Seek(int64_t move, uint32_t origin, uint64_t* newPosition) override {
    int64_t base = 0;
    switch (origin) {
      case STREAM_SEEK_SET: break;
      case STREAM_SEEK_CUR: base = int64_t(FPosition); break;
      case STREAM_SEEK_END: base = int64_t(FSize); break;
      default: return STG_E_INVALIDFUNCTION;
    }
    if (base + move < 0) return STG_E_INVALIDFUNCTION;
    FPosition = uint64_t(base + move);
    if (newPosition) *newPosition = FPosition;
    return S_OK;
  }

  HGLOBAL Block() const { return FBlock; }

 private:
  HGLOBAL FBlock;
  bool FDeleteOnRelease;
  uint64_t FSize;
  uint64_t FPosition = 0;
};

}  // namespace

HRESULT CreateStreamOnHGlobal(HGLOBAL hGlobal, bool deleteOnRelease, IStream** stream) {
  if (!stream) return E_INVALIDARG;
  *stream = nullptr;
  if (!hGlobal) {
    // With deleteOnRelease false, the caller has to fetch this block through GetHGlobalFromStream
    // and free it.
    hGlobal = GlobalAlloc(GMEM_MOVEABLE, 0);
    if (!hGlobal) return E_OUTOFMEMORY;
  } else if (!IsGlobalBlock(hGlobal)) {
    return E_INVALIDARG;
  }
  *stream = new TGlobalMemoryStream(hGlobal, deleteOnRelease);
  return S_OK;
}

HRESULT GetHGlobalFromStream(IStream* stream, HGLOBAL* hGlobal) {
  // A null stream or another IStream class gives nullptr here. The handle answered stays tied to
  // the stream's ownership.
  auto* global = dynamic_cast<TGlobalMemoryStream*>(stream);
  if (!global || !hGlobal) return E_INVALIDARG;
  *hGlobal = global->Block();
  return S_OK;
}
