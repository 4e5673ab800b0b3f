#pragma once
// Saving files so that a crash or a power cut at any moment leaves either the
// complete old file or the complete new one. The new content goes to a
// temporary file beside the target, is flushed to the disk, renamed over the
// target, and the folder is flushed so that the rename lasts as well. A
// failure on the way leaves the old file as it was and removes the temporary
// file; its error names the file and the system's reason.
//
// Temporary files that a save killed midway left behind (those of processes
// that no longer run) are removed by the next save of the same file.
//
// A target that exists and is no regular file (a device, a pipe) has nothing
// to replace: it is written directly.
#include <functional>
#include <memory>
#include <vector>

#include "platform/rtl/stream.h"
#include "platform/rtl/strings.h"

class Exception;
class THandleStream;

// One file's new content on its way to replace the file.
class TDurableFile {
 public:
  explicit TDurableFile(const String& fileName);
  // Removes the temporary file unless it was put in place.
  ~TDurableFile();
  TDurableFile(const TDurableFile&) = delete;
  TDurableFile& operator=(const TDurableFile&) = delete;

  const String& FileName() const { return FFileName; }
  const String& TemporaryName() const { return FTemporary; }

  // Creates the temporary file and answers the stream that writes it; a
  // failed write raises EWriteError naming the file and the reason. A file
  // that cannot be created raises EFCreateError naming the file and the
  // reason.
  TStream& Create();
  // Lets write fill the temporary file (created when it is not yet); an
  // error about the temporary file speaks of the file the user named.
  void Write(const std::function<void(TStream&)>& write);
  // For a writer that saves by file name (another component's save): lets
  // it save under the temporary name; an error about the temporary file
  // speaks of the file the user named.
  void WriteByName(const std::function<void(const String& temporaryName)>& write);
  // Flushes the temporary file to the disk, however it was written.
  void Flush();
  // Flushes the temporary file, renames it over the file and flushes the
  // folder. A failure raises EWriteError naming the file and the reason.
  void PutInPlace();

 private:
  friend class TDurableFileSet;
  void NameFileIn(Exception& error) const;
  // Runs work; an error it raises about the temporary file speaks of the
  // file the user named instead.
  void SpeakingOfTheFile(const std::function<void()>& work) const;
  void Rename();
  void FlushFolder() const;

  String FFileName;  // as the caller named it, for messages
  String FTarget;    // the file replaced: a symbolic link's destination
  String FTemporary;
  std::unique_ptr<THandleStream> FStream;
  bool FDirect = false;  // a device or pipe, written in place
  bool FFlushed = false;
  bool FPlaced = false;
};

// Saves the file with what write puts into the stream, as above.
void SaveFileDurably(const String& fileName, const std::function<void(TStream&)>& write);

// Files saved all or nothing: every file is written and flushed before the
// first one is put in place, so that a failure while writing leaves every
// old file as it was.
class TDurableFileSet {
 public:
  TDurableFile& Add(const String& fileName);
  bool Empty() const { return FFiles.empty(); }
  void PutInPlace();

 private:
  std::vector<std::unique_ptr<TDurableFile>> FFiles;
};
