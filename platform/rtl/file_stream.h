#pragma once
// `THandleStream` over a POSIX file descriptor and `TFileStream`, which opens
// a file by name. Share flags are accepted and have no effect here.
#include <cstdint>

#include "platform/rtl/stream.h"
#include "platform/rtl/strings.h"

inline constexpr uint16_t fmCreate = 0xFF00;
inline constexpr uint16_t fmOpenRead = 0x0000;
inline constexpr uint16_t fmOpenWrite = 0x0001;
inline constexpr uint16_t fmOpenReadWrite = 0x0002;
inline constexpr uint16_t fmShareCompat = 0x0000;
inline constexpr uint16_t fmShareExclusive = 0x0010;
inline constexpr uint16_t fmShareDenyWrite = 0x0020;
inline constexpr uint16_t fmShareDenyRead = 0x0030;
inline constexpr uint16_t fmShareDenyNone = 0x0040;

class THandleStream : public TStream {
 public:
  // Works on handle without owning it.
  explicit THandleStream(int handle) : FHandle(handle) {}

  int Handle() const { return FHandle; }
  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  void SetSize(int64_t size) override;

 protected:
  int FHandle;
  // The system's error number of the last write or resize that failed (0: none).
  int FWriteError = 0;
};

class TFileStream : public THandleStream {
 public:
  // fmCreate creates or truncates the file (read and write); otherwise the
  // file must exist and is opened with fmOpenRead, fmOpenWrite or
  // fmOpenReadWrite. Failures raise EFCreateError / EFOpenError naming the file.
  TFileStream(const String& fileName, uint16_t mode);
  ~TFileStream() override;

  const String& FileName() const { return FFileName; }

 protected:
  // "Cannot write file <name>: <the system's reason>".
  [[noreturn]] void RaiseWriteError() override;

 private:
  String FFileName;
};
