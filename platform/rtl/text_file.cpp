/*
 * Reads and writes ANSI text over a C stdio stream and turns failures into EInOutError. A name is
 * assigned first, then one of the three opening methods sets stream and mode together. Reads and
 * writes check that mode before they touch the stream, and CloseFile clears both, so the object
 * can be opened again.
 */
#include "platform/rtl/text_file.h"

#include <cerrno>
#include <string>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"

namespace {
constexpr int kFileNotOpen = 103, kNotOpenForInput = 104, kNotOpenForOutput = 105;

[[noreturn]] void InOutError(int code) { throw EInOutError(Messages::SInOutError, {code}); }

int CodeOf(int error) {
  switch (error) {
    case ENOENT: return 2;
    case ENOTDIR: return 3;
    default: return 5;
  }
}
}  // namespace

TTextFile::~TTextFile() {
  if (FFile) std::fclose(FFile);
}

void TTextFile::AssignFile(const String& fileName) { FFileName = fileName; }

// A file still open is closed first. When fopen fails the mode is already Closed before the error
// is raised.
void TTextFile::Open(const char* mode, Mode newMode) {
  if (FFile) std::fclose(FFile);
  FFile = std::fopen(StringToUtf8(FFileName).c_str(), mode);
  FMode = FFile ? newMode : Mode::Closed;
  if (!FFile) InOutError(CodeOf(errno));
}

void TTextFile::Reset() {
  Open("rbe", Mode::Input);
  // A folder opens for reading but cannot be read.
  if (std::fgetc(FFile) == EOF && std::ferror(FFile)) {
    CloseFile();
    InOutError(5);
  }
  // The test read took one byte, or met the end of an empty file; rewinding restores the start and
  // clears the end flag.
  std::rewind(FFile);
}

void TTextFile::Rewrite() { Open("wbe", Mode::Output); }

void TTextFile::Append() {
  // Append mode would create a missing file, so opening for reading first proves that it exists.
  if (std::FILE* probe = std::fopen(StringToUtf8(FFileName).c_str(), "rbe")) {
    std::fclose(probe);
    Open("abe", Mode::Output);
    return;
  }
  InOutError(CodeOf(errno));
}

void TTextFile::Require(Mode mode) const {
  if (FMode == Mode::Closed) InOutError(kFileNotOpen);
  if (FMode != mode) InOutError(mode == Mode::Input ? kNotOpenForInput : kNotOpenForOutput);
}

String TTextFile::ReadLn() {
  Require(Mode::Input);
  std::string line;
  int c;
  while ((c = std::getc(FFile)) != EOF && c != '\r' && c != '\n') line.push_back(static_cast<char>(c));
  if (c == '\r') {
    const int next = std::getc(FFile);
    // After a lone CR the character belongs to the next line and is put back: "a\rb" gives "a",
    // then "b".
    if (next != '\n' && next != EOF) std::ungetc(next, FFile);
  }
  return AnsiToString(line);
}

bool TTextFile::Eof() {
  Require(Mode::Input);
  const int c = std::getc(FFile);
  if (c == EOF) return true;
  std::ungetc(c, FFile);
  return false;
}

void TTextFile::Write(const String& text) {
  Require(Mode::Output);
  const AnsiString bytes = StringToAnsi(text);
  if (std::fwrite(bytes.data(), 1, bytes.size(), FFile) != bytes.size()) InOutError(CodeOf(errno));
}

void TTextFile::WriteLn(const String& text) { Write(text + u"\r\n"); }

void TTextFile::CloseFile() {
  if (!FFile) InOutError(kFileNotOpen);
  const bool failed = std::fclose(FFile) != 0;
  // Cleared before raising, because fclose ends the stream even when it reports failure.
  FFile = nullptr;
  FMode = Mode::Closed;
  if (failed) InOutError(5);
}
