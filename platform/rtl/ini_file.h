#pragma once
// INI files: sections of name=value lines. Section and value names ignore
// case. `TMemIniFile` holds the file in memory until UpdateFile;
// `TIniFile` reads the file for every read and writes it through on every
// write. Lines before the first section and comment lines (';') are dropped;
// names and values lose their surrounding blanks.
#include <cstdint>
#include <memory>

#include "platform/rtl/string_list.h"

class TCustomIniFile : public TObject {
 public:
  explicit TCustomIniFile(const String& fileName) : FFileName(fileName) {}
  const String& FileName() const { return FFileName; }

  virtual String ReadString(const String& section, const String& ident, const String& defaultValue) = 0;
  virtual void WriteString(const String& section, const String& ident, const String& value) = 0;
  // The value names of a section.
  virtual void ReadSection(const String& section, TStrings& strings) = 0;
  virtual void ReadSections(TStrings& strings) = 0;
  // The name=value lines of a section.
  virtual void ReadSectionValues(const String& section, TStrings& strings) = 0;
  virtual void EraseSection(const String& section) = 0;
  virtual void DeleteKey(const String& section, const String& ident) = 0;
  virtual void UpdateFile() = 0;

  // Decimal or hexadecimal ("$1F", "0x1F"); the default for anything else.
  int32_t ReadInteger(const String& section, const String& ident, int32_t defaultValue);
  void WriteInteger(const String& section, const String& ident, int32_t value);
  // An integer other than 0 is true.
  bool ReadBool(const String& section, const String& ident, bool defaultValue);
  void WriteBool(const String& section, const String& ident, bool value);
  // In the program-wide format settings; the default for text that is no number.
  double ReadFloat(const String& section, const String& ident, double defaultValue);
  void WriteFloat(const String& section, const String& ident, double value);
  bool SectionExists(const String& section);
  bool ValueExists(const String& section, const String& ident);

 protected:
  String FFileName;
};

class TMemIniFile : public TCustomIniFile {
 public:
  // Loads the file when it exists (ANSI unless a byte-order mark or encoding
  // says otherwise).
  explicit TMemIniFile(const String& fileName, const TEncoding* encoding = nullptr);

  String ReadString(const String& section, const String& ident, const String& defaultValue) override;
  void WriteString(const String& section, const String& ident, const String& value) override;
  void ReadSection(const String& section, TStrings& strings) override;
  void ReadSections(TStrings& strings) override;
  void ReadSectionValues(const String& section, TStrings& strings) override;
  void EraseSection(const String& section) override;
  void DeleteKey(const String& section, const String& ident) override;
  // Writes the whole content to FileName (EFCreateError on failure).
  void UpdateFile() override;

  void Clear() { FSections.Clear(); }
  // The content as lines of a file, and content parsed from such lines.
  void GetStrings(TStrings& lines) const;
  void SetStrings(const TStrings& lines);
  // Changes the file name, loading the new file when reload is set.
  void Rename(const String& fileName, bool reload);
  const TEncoding* Encoding() const { return FEncoding; }

 private:
  void Load();
  TStringList* FindSection(const String& section) const;
  TStringList* AddSection(const String& section);
  // Section names with their name=value lines as owned objects.
  TStringList FSections{true};
  const TEncoding* FEncoding;
};

class TIniFile : public TCustomIniFile {
 public:
  explicit TIniFile(const String& fileName) : TCustomIniFile(fileName) {}

  String ReadString(const String& section, const String& ident, const String& defaultValue) override;
  // Raises EIniFileException ("<file> kann nicht geschrieben werden") when
  // the file cannot be written.
  void WriteString(const String& section, const String& ident, const String& value) override;
  void ReadSection(const String& section, TStrings& strings) override;
  void ReadSections(TStrings& strings) override;
  void ReadSectionValues(const String& section, TStrings& strings) override;
  void EraseSection(const String& section) override;
  void DeleteKey(const String& section, const String& ident) override;
  // Nothing to do: every write already reached the file.
  void UpdateFile() override {}

 private:
  std::unique_ptr<TMemIniFile> Current() const;
  void Store(TMemIniFile& content) const;
};
