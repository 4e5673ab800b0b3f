#pragma once
// `IStream`: the byte-stream interface that image decoders and OLE code take,
// and `TStreamAdapter`, which presents a class-library `TStream` through it.
#include <cstdint>

#include "platform/rtl/stream.h"

using HRESULT = int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_FAIL = HRESULT(0x80004005u);
inline constexpr HRESULT STG_E_INVALIDFUNCTION = HRESULT(0x80030001u);
inline constexpr HRESULT STG_E_INVALIDPOINTER = HRESULT(0x80030009u);

enum : uint32_t { STREAM_SEEK_SET = 0, STREAM_SEEK_CUR = 1, STREAM_SEEK_END = 2 };

class IStream {
 public:
  virtual ~IStream() = default;
  // Reads up to count bytes; read (may be null) receives how many were read.
  // S_FALSE when fewer than count bytes were read.
  virtual HRESULT Read(void* buffer, uint32_t count, uint32_t* read) = 0;
  virtual HRESULT Write(const void* buffer, uint32_t count, uint32_t* written) = 0;
  // Moves by move from origin (STREAM_SEEK_*); newPosition may be null.
  virtual HRESULT Seek(int64_t move, uint32_t origin, uint64_t* newPosition) = 0;
};

enum TStreamOwnership { soReference, soOwned };

class TStreamAdapter : public IStream {
 public:
  // With soOwned the adapter deletes the stream when it is destroyed.
  TStreamAdapter(TStream* stream, TStreamOwnership ownership = soReference);
  ~TStreamAdapter() override;
  TStreamAdapter(const TStreamAdapter&) = delete;
  TStreamAdapter& operator=(const TStreamAdapter&) = delete;

  HRESULT Read(void* buffer, uint32_t count, uint32_t* read) override;
  HRESULT Write(const void* buffer, uint32_t count, uint32_t* written) override;
  HRESULT Seek(int64_t move, uint32_t origin, uint64_t* newPosition) override;
  TStream* Stream() const { return FStream; }

 private:
  TStream* FStream;
  TStreamOwnership FOwnership;
};
