/*
 * Implements streams over file descriptors. THandleStream does the reading, writing, seeking and
 * resizing on a descriptor it does not own; TFileStream opens one by name, closes it when
 * destroyed, and puts the file's name in its errors. A failed write or resize leaves its error
 * number in FWriteError, from which RaiseWriteError takes the reason.
 */
#include "platform/rtl/file_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "platform/rtl/messages.h"

// One system call may deliver less than asked for, so it repeats until count is reached. A result
// below count means the end of the data or an error, and the two look the same to the caller.
int64_t THandleStream::Read(void* buffer, int64_t count) {
  int64_t total = 0;
  auto* bytes = static_cast<char*>(buffer);
  while (total < count) {
    const ssize_t got = ::read(FHandle, bytes + total, static_cast<size_t>(count - total));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    total += got;
  }
  return total;
}

int64_t THandleStream::Write(const void* buffer, int64_t count) {
  int64_t total = 0;
  const auto* bytes = static_cast<const char*>(buffer);
  while (total < count) {
    const ssize_t put = ::write(FHandle, bytes + total, static_cast<size_t>(count - total));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      // A write that makes no progress without failing has no error number to keep, so 0 selects
      // the general message later.
      FWriteError = put < 0 ? errno : 0;
      break;
    }
    total += put;
  }
  return total;
}

int64_t THandleStream::Seek(int64_t offset, TSeekOrigin origin) {
  const int whence = origin == soBeginning ? SEEK_SET : origin == soCurrent ? SEEK_CUR : SEEK_END;
  return ::lseek(FHandle, offset, whence);
}

void THandleStream::SetSize(int64_t size) {
  const int64_t position = Position();
  if (size < 0) throw EStreamError(Messages::SWriteError);
  if (::ftruncate(FHandle, size) != 0) {
    // Must be stored before raising, because TFileStream's override builds its message from it.
    FWriteError = errno;
    RaiseWriteError();
  }
  // Resizing does not move the file position; left beyond the new end, it would make the next
  // write leave a gap.
  if (position > size) Seek(0, soEnd);
}

namespace {
int OpenFile(const String& fileName, uint16_t mode) {
  const std::string path = StringToUtf8(fileName);
  if ((mode & fmCreate) == fmCreate) return ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  // Only the two low bits hold the access: fmOpenReadWrite with fmShareDenyWrite is 0x22, and 0x22
  // & 3 is 2, so O_RDWR.
  const int access = (mode & 3) == fmOpenWrite ? O_WRONLY : (mode & 3) == fmOpenReadWrite ? O_RDWR : O_RDONLY;
  const int handle = ::open(path.c_str(), access | O_CLOEXEC);
  struct stat info {};
  // Opening a folder for reading succeeds on POSIX, so folders have to be turned away here.
  if (handle >= 0 && (::fstat(handle, &info) != 0 || S_ISDIR(info.st_mode))) {
    // The error is saved before the close, which may change errno; a folder sets no errno of its
    // own and gets EISDIR.
    const int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
    ::close(handle);
    errno = error;
    return -1;
  }
  return handle;
}
}  // namespace

TFileStream::TFileStream(const String& fileName, uint16_t mode)
    : THandleStream(OpenFile(fileName, mode)), FFileName(fileName) {
  // Throwing below means the destructor does not run, so it never closes an invalid descriptor.
  if (FHandle >= 0) return;
  const String reason = SysErrorMessage(errno);
  if ((mode & fmCreate) == fmCreate) throw EFCreateError(Messages::SFCreateErrorEx, {fileName, reason});
  throw EFOpenError(Messages::SFOpenErrorEx, {fileName, reason});
}

TFileStream::~TFileStream() { ::close(FHandle); }

void TFileStream::RaiseWriteError() {
  if (!FWriteError) THandleStream::RaiseWriteError();
  throw EWriteError(Messages::SFWriteError, {FFileName, SysErrorMessage(FWriteError)});
}
