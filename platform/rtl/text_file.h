#pragma once
// `TTextFile`: the runtime's text files (AssignFile, Reset, Rewrite, Append,
// ReadLn, WriteLn, Eof, CloseFile) in the ANSI code page (Windows-1252).
// Reading ends a line at CR LF, LF or a lone CR; writing ends lines with CR LF.
// Failures raise EInOutError "E/A-Fehler <code>" with the class library's
// codes: 2 file not found, 3 path not found, 5 access denied, 103 file not
// open, 104 not open for input, 105 not open for output.
#include <cstdio>

#include "platform/rtl/object.h"

class TTextFile : public TObject {
 public:
  TTextFile() = default;
  ~TTextFile() override;

  void AssignFile(const String& fileName);
  const String& FileName() const { return FFileName; }
  // Opens the assigned file for reading.
  void Reset();
  // Creates (or truncates) the assigned file for writing.
  void Rewrite();
  // Opens the assigned file for writing at its end; creates nothing.
  void Append();
  bool IsOpen() const { return FFile != nullptr; }

  // The next line without its line break; "" at the end of the file.
  String ReadLn();
  // True when no character is left to read.
  bool Eof();
  void Write(const String& text);
  void WriteLn(const String& text = String());
  // Closes the file; raises 103 when it is not open.
  void CloseFile();

 private:
  enum class Mode { Closed, Input, Output };
  void Open(const char* mode, Mode newMode);
  void Require(Mode mode) const;
  String FFileName;
  std::FILE* FFile = nullptr;
  Mode FMode = Mode::Closed;
};
