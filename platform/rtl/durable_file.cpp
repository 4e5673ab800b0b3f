#include "platform/rtl/durable_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/file_names.h"
#include "platform/rtl/file_stream.h"
#include "platform/rtl/files.h"
#include "platform/rtl/messages.h"

namespace {

[[noreturn]] void RaiseSaveError(const String& fileName, int error) {
  throw EWriteError(Messages::SFWriteError, {fileName, SysErrorMessage(error)});
}

// The file a save replaces: a symbolic link stays and its destination is
// replaced.
String ReplacedFile(const String& fileName) {
  const std::string name = StringToUtf8(fileName);
  struct stat info {};
  if (::lstat(name.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return fileName;
  char resolved[PATH_MAX];
  return ::realpath(name.c_str(), resolved) ? Utf8ToString(resolved) : fileName;
}

// The folder a file name lies in, "." for a bare name.
std::string FolderOfFile(const String& fileName) {
  const String folder = ExtractFileDir(fileName);
  return folder.empty() ? std::string(".") : StringToUtf8(folder);
}

// "<name>.<process>-<counter>.tmp" and whatever a save of that temporary file
// added behind it: the process's id, 0 for a name of another kind.
pid_t WriterOfTemporary(const std::string& entry, const std::string& name) {
  if (entry.size() <= name.size() + 1 || entry.compare(0, name.size(), name) != 0 || entry[name.size()] != '.')
    return 0;
  const char* at = entry.c_str() + name.size() + 1;
  char* end = nullptr;
  const long pid = std::strtol(at, &end, 10);
  if (end == at || *end != '-' || pid <= 0) return 0;
  at = end + 1;
  std::strtol(at, &end, 10);
  if (end == at || std::strncmp(end, ".tmp", 4) != 0) return 0;
  return static_cast<pid_t>(pid);
}

// Removes the temporary files of the file that processes which no longer run
// left behind.
void RemoveLeftoverTemporaries(const String& fileName) {
  const std::string folder = FolderOfFile(fileName);
  const std::string name = StringToUtf8(ExtractFileName(fileName));
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  std::set<std::string> leftovers;
  while (const dirent* entry = ::readdir(dir)) {
    const pid_t writer = WriterOfTemporary(entry->d_name, name);
    if (writer > 0 && writer != ::getpid() && ::kill(writer, 0) != 0 && errno == ESRCH) leftovers.insert(entry->d_name);
  }
  ::closedir(dir);
  for (const std::string& leftover : leftovers) ::unlink((folder + "/" + leftover).c_str());
}

// The temporary file while it is written; its write errors speak of the
// file the user named.
class TTemporaryStream : public THandleStream {
 public:
  TTemporaryStream(int handle, const String& fileName) : THandleStream(handle), FFileName(fileName) {}
  ~TTemporaryStream() override { ::close(FHandle); }

 protected:
  [[noreturn]] void RaiseWriteError() override {
    if (!FWriteError) THandleStream::RaiseWriteError();
    RaiseSaveError(FFileName, FWriteError);
  }

 private:
  String FFileName;
};

// Flushes the file's data to the disk; false with errno set on failure.
bool FlushToDisk(int handle) {
  while (::fsync(handle) != 0)
    if (errno != EINTR) return false;
  return true;
}

}  // namespace

TDurableFile::TDurableFile(const String& fileName) : FFileName(fileName), FTarget(ReplacedFile(fileName)) {
  if (fileName.empty()) throw EFCreateError(Messages::SFCreateError, {fileName});
  struct stat info {};
  FDirect = ::stat(StringToUtf8(FTarget).c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
  if (FDirect) {
    FTemporary = FTarget;
    return;
  }
  RemoveLeftoverTemporaries(FTarget);
  FTemporary = TemporaryNameFor(FTarget);
}

TDurableFile::~TDurableFile() {
  FStream.reset();
  if (!FPlaced && !FDirect) DeleteFile(FTemporary);
}

void TDurableFile::NameFileIn(Exception& error) const {
  if (!FDirect) NameTargetInsteadOfTemporary(error, FTemporary, FFileName);
}

TStream& TDurableFile::Create() {
  assert(!FStream && !FPlaced);
  // Read and write, as a created file stream is: some writers read back what they wrote.
  const int flags = FDirect ? O_WRONLY | O_TRUNC : O_RDWR | O_CREAT | O_EXCL;
  const int handle = ::open(StringToUtf8(FTemporary).c_str(), flags | O_CLOEXEC, 0666);
  if (handle < 0) {
    const String reason = SysErrorMessage(errno);
    throw EFCreateError(Messages::SFCreateErrorEx, {FFileName, reason});
  }
  FStream = std::make_unique<TTemporaryStream>(handle, FFileName);
  // The new file keeps the old one's permissions.
  struct stat old {};
  if (!FDirect && ::stat(StringToUtf8(FTarget).c_str(), &old) == 0) ::fchmod(handle, old.st_mode & 07777);
  return *FStream;
}

void TDurableFile::SpeakingOfTheFile(const std::function<void()>& work) const {
  try {
    work();
  } catch (Exception& error) {
    NameFileIn(error);
    throw;
  }
}

void TDurableFile::Write(const std::function<void(TStream&)>& write) {
  TStream& stream = FStream ? *FStream : Create();
  SpeakingOfTheFile([&] { write(stream); });
}

void TDurableFile::WriteByName(const std::function<void(const String& temporaryName)>& write) {
  assert(!FStream && !FPlaced);
  SpeakingOfTheFile([&] { write(FTemporary); });
}

void TDurableFile::Flush() {
  if (FFlushed || FDirect) return;
  const int handle = FStream ? FStream->Handle() : ::open(StringToUtf8(FTemporary).c_str(), O_RDONLY | O_CLOEXEC);
  if (handle < 0) RaiseSaveError(FFileName, errno);
  const bool flushed = FlushToDisk(handle);
  const int error = errno;
  if (FStream)
    FStream.reset();
  else
    ::close(handle);
  if (!flushed) RaiseSaveError(FFileName, error);
  FFlushed = true;
}

void TDurableFile::Rename() {
  if (FDirect) return;
  assert(FFlushed && !FStream && !FPlaced);
  if (!ReplaceFile(FTemporary, FTarget)) {
    const int error = errno;
    DeleteFile(FTemporary);
    RaiseSaveError(FFileName, error);
  }
  FPlaced = true;
}

// Without this the rename may not outlast a power cut; file systems that
// cannot flush a folder keep their renames in order anyway.
void TDurableFile::FlushFolder() const {
  if (FDirect) return;
  const int folder = ::open(FolderOfFile(FTarget).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) RaiseSaveError(FFileName, errno);
  const bool flushed = FlushToDisk(folder) || errno == EINVAL;
  const int error = errno;
  ::close(folder);
  if (!flushed) RaiseSaveError(FFileName, error);
}

void TDurableFile::PutInPlace() {
  Flush();
  Rename();
  FlushFolder();
}

void SaveFileDurably(const String& fileName, const std::function<void(TStream&)>& write) {
  TDurableFile file(fileName);
  file.Write(write);
  file.PutInPlace();
}

TDurableFile& TDurableFileSet::Add(const String& fileName) {
  FFiles.push_back(std::make_unique<TDurableFile>(fileName));
  return *FFiles.back();
}

void TDurableFileSet::PutInPlace() {
  for (const auto& file : FFiles) file->Flush();
  for (const auto& file : FFiles) file->Rename();
  std::set<std::string> folders;
  for (const auto& file : FFiles)
    if (folders.insert(FolderOfFile(file->FTarget)).second) file->FlushFolder();
}
