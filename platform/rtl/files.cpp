/*
 * Wraps POSIX file calls for the runtime's strings, turning each name into UTF-8 just before the
 * call. Most functions refuse an empty name and report failure by their result; ForceDirectories
 * throws for an empty name. TemporaryNameFor, ReplaceFile and NameTargetInsteadOfTemporary serve
 * one way of saving: write to a temporary name, move it over the target, and word any error in
 * terms of the target.
 */
#include "platform/rtl/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/file_names.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/number_format.h"

namespace {
std::string Native(const String& name) { return StringToUtf8(name); }

bool Stat(const String& name, struct stat& info) { return !name.empty() && ::stat(Native(name).c_str(), &info) == 0; }
}  // namespace

bool FileExists(const String& fileName) {
  struct stat info {};
  return Stat(fileName, info) && !S_ISDIR(info.st_mode);
}

bool DirectoryExists(const String& directory) {
  struct stat info {};
  return Stat(directory, info) && S_ISDIR(info.st_mode);
}

bool DeleteFile(const String& fileName) { return !fileName.empty() && ::unlink(Native(fileName).c_str()) == 0; }

bool RenameFile(const String& oldName, const String& newName) {
  if (oldName.empty() || newName.empty()) return false;
  if (::renameat2(AT_FDCWD, Native(oldName).c_str(), AT_FDCWD, Native(newName).c_str(), RENAME_NOREPLACE) == 0)
    return true;
  // These two codes mean that the flag is not supported. Other errors, such as an existing target,
  // are final.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // File systems without the no-replace rename: check, then rename.
  struct stat info {};
  // lstat also finds a link whose target is missing, so such a name counts as taken.
  return ::lstat(Native(newName).c_str(), &info) != 0 && ::rename(Native(oldName).c_str(), Native(newName).c_str()) == 0;
}

bool ReplaceFile(const String& source, const String& target) {
  // rename replaces an existing target but cannot cross file systems, so source should lie on the
  // same one as target.
  return !source.empty() && !target.empty() && ::rename(Native(source).c_str(), Native(target).c_str()) == 0;
}

String SysErrorMessage(int errorCode) { return Utf8ToString(std::strerror(errorCode)); }

String TemporaryNameFor(const String& fileName) {
  // Shared by all threads; the atomic increment gives each call its own number, and the process id
  // separates processes. For "a.txt" in process 512 the first name is "a.txt.512-1.tmp".
  static std::atomic<uint32_t> counter{0};
  const String base = fileName + u"." + IntToStr(static_cast<int64_t>(::getpid())) + u"-";
  String name;
  do name = base + IntToStr(static_cast<int64_t>(++counter)) + u".tmp";
  while (FileExists(name));
  return name;
}

void NameTargetInsteadOfTemporary(Exception& error, const String& temporary, const String& target) {
  // An empty text would be found at every position, and the loop below would keep inserting.
  assert(!temporary.empty());
  String message = error.Message();
  // Continues behind the inserted name, so a target that contains the temporary name is not
  // replaced again.
  for (size_t at = 0; (at = message.find(temporary, at)) != String::npos; at += target.size())
    message.replace(at, temporary.size(), target);
  error.SetMessage(message);
}

bool CreateDir(const String& directory) { return !directory.empty() && ::mkdir(Native(directory).c_str(), 0777) == 0; }

bool RemoveDir(const String& directory) { return !directory.empty() && ::rmdir(Native(directory).c_str()) == 0; }

bool ForceDirectories(const String& directory) {
  if (directory.empty()) throw EInOutError(Messages::SCannotCreateDir);
  const String dir = ExcludeTrailingPathDelimiter(directory);
  if (DirectoryExists(dir)) return true;
  const String parent = ExtractFileDir(dir);
  // Parents come first: "a/b/c" creates "a", then "a/b". The recursion ends at an existing folder,
  // at a relative name without a parent, or at the root, which is its own parent.
  if (!parent.empty() && parent != dir && !ForceDirectories(parent)) return false;
  // The second check accepts a folder that something else created in the meantime.
  return CreateDir(dir) || DirectoryExists(dir);
}

int64_t FileSize(const String& fileName) {
  struct stat info {};
  // Folders give -1 as well, while an empty file gives 0.
  return Stat(fileName, info) && !S_ISDIR(info.st_mode) ? static_cast<int64_t>(info.st_size) : -1;
}

String GetCurrentDir() {
  std::vector<char> buffer(4096);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    // The buffer doubles from 4096 bytes while the path does not fit; the last attempt uses 2 MiB,
    // then the result is empty.
    if (errno != ERANGE || buffer.size() > (1u << 20)) return String();
    buffer.resize(buffer.size() * 2);
  }
  return Utf8ToString(buffer.data());
}

bool SetCurrentDir(const String& directory) { return !directory.empty() && ::chdir(Native(directory).c_str()) == 0; }

String ProgramFileName() {
  std::vector<char> buffer(4096);
  const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
  // readlink cuts a long path off without an error, so a completely filled buffer counts as
  // failure. It adds no terminating zero either, hence the explicit length below.
  if (length <= 0 || static_cast<size_t>(length) >= buffer.size()) return String();
  return Utf8ToString(std::string_view(buffer.data(), static_cast<size_t>(length)));
}

String ProgramFolder() { return ExtractFilePath(ProgramFileName()); }
