/*
 * Parses INI text into a list of sections, each owning a list of its name=value lines, and answers
 * reads and writes from those lists. The typed readers and writers convert to and from text and go
 * through ReadString and WriteString, so they work the same over both storage classes. TIniFile
 * holds no content: each call loads a temporary TMemIniFile, and a change is followed by storing
 * the whole file again.
 */
#include "platform/rtl/ini_file.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/string_utils.h"

// TCustomIniFile

int32_t TCustomIniFile::ReadInteger(const String& section, const String& ident, int32_t defaultValue) {
  // A missing value is read as empty text, which is no number, so it ends in defaultValue just as
  // unreadable text does.
  return StrToIntDef(ReadString(section, ident, String()), defaultValue);
}

void TCustomIniFile::WriteInteger(const String& section, const String& ident, int32_t value) {
  WriteString(section, ident, IntToStr(value));
}

// Text that is no integer, such as "yes", gives the default, while "2" gives true.
bool TCustomIniFile::ReadBool(const String& section, const String& ident, bool defaultValue) {
  return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TCustomIniFile::WriteBool(const String& section, const String& ident, bool value) {
  WriteString(section, ident, value ? u"1" : u"0");
}

double TCustomIniFile::ReadFloat(const String& section, const String& ident, double defaultValue) {
  double value = defaultValue;
  // The default is named again because the result must not depend on what a failed conversion
  // leaves in value.
  return TryStrToFloat(ReadString(section, ident, String()), value) ? value : defaultValue;
}

void TCustomIniFile::WriteFloat(const String& section, const String& ident, double value) {
  WriteString(section, ident, FloatToStr(value));
}

// Judged by the names found, so a section that has a header but no lines counts as absent.
bool TCustomIniFile::SectionExists(const String& section) {
  TStringList names;
  ReadSection(section, names);
  return names.Count() > 0;
}

// Searches what ReadSection lists, so a line without '=' counts as a value named by its whole
// text.
bool TCustomIniFile::ValueExists(const String& section, const String& ident) {
  TStringList names;
  ReadSection(section, names);
  return names.IndexOf(ident) >= 0;
}

// TMemIniFile

TMemIniFile::TMemIniFile(const String& fileName, const TEncoding* encoding)
    : TCustomIniFile(fileName), FEncoding(encoding) {
  Load();
}

void TMemIniFile::Load() {
  // Clearing comes before the file test, so a missing file leaves empty content rather than that
  // of the former file.
  Clear();
  if (!FileExists(FFileName)) return;
  TStringList lines;
  lines.LoadFromFile(FFileName, FEncoding);
  // Keeps the encoding the lines report after loading, so that UpdateFile writes the file back in
  // it.
  FEncoding = lines.Encoding();
  SetStrings(lines);
}

// Without reload the content in memory stays, and the next UpdateFile writes it under the new
// name.
void TMemIniFile::Rename(const String& fileName, bool reload) {
  FFileName = fileName;
  if (reload) Load();
}

// The result belongs to FSections and is valid only until its section is erased or the content is
// cleared or loaded again; null when there is no such section.
TStringList* TMemIniFile::FindSection(const String& section) const {
  const int32_t index = FSections.IndexOf(section);
  return index >= 0 ? static_cast<TStringList*>(FSections.Objects(index)) : nullptr;
}

TStringList* TMemIniFile::AddSection(const String& section) {
  auto* values = new TStringList();
  FSections.AddObject(section, values);
  return values;
}

void TMemIniFile::SetStrings(const TStrings& lines) {
  Clear();
  TStringList* values = nullptr;
  for (int32_t i = 0; i < lines.Count(); ++i) {
    const String line = Trim(lines.Strings(i));
    if (line.empty() || line[0] == u';') continue;
    // Both brackets must be there, so the line has at least two characters and the length below
    // cannot wrap. "[A] x" does not end in a bracket and is taken as a value line.
    if (line[0] == u'[' && line.back() == u']') {
      const String section = line.substr(1, line.size() - 2);
      // A section that appears twice is merged: its later lines are added to the first list.
      values = FindSection(section);
      if (!values) values = AddSection(section);
    } else if (values) {
      // Only the first '=' separates: "a = b = c" is stored as "a=b = c". A line without one is
      // kept whole.
      const size_t separator = line.find(u'=');
      values->Add(separator == String::npos ? line
                                            : Trim(line.substr(0, separator)) + u'=' + Trim(line.substr(separator + 1)));
    }
  }
}

void TMemIniFile::GetStrings(TStrings& lines) const {
  lines.BeginUpdate();
  lines.Clear();
  for (int32_t i = 0; i < FSections.Count(); ++i) {
    lines.Add(u'[' + FSections.Strings(i) + u']');
    lines.AddStrings(*static_cast<TStringList*>(FSections.Objects(i)));
    // The blank line only separates sections in the file; SetStrings skips it when the text is
    // read back.
    lines.Add(String());
  }
  lines.EndUpdate();
}

String TMemIniFile::ReadString(const String& section, const String& ident, const String& defaultValue) {
  const TStringList* values = FindSection(section);
  // An unknown section gives index -1 as well, so values is not used below when it is null.
  const int32_t index = values ? values->IndexOfName(ident) : -1;
  return index >= 0 ? values->ValueFromIndex(index) : defaultValue;
}

// Creates the section when needed and replaces an existing line in place, which keeps the order of
// the lines. The value is stored untrimmed; its outer blanks go only when the content is parsed
// again.
void TMemIniFile::WriteString(const String& section, const String& ident, const String& value) {
  TStringList* values = FindSection(section);
  if (!values) values = AddSection(section);
  const String line = ident + u'=' + value;
  const int32_t index = values->IndexOfName(ident);
  if (index >= 0)
    values->SetStrings(index, line);
  else
    values->Add(line);
}

void TMemIniFile::ReadSection(const String& section, TStrings& strings) {
  strings.BeginUpdate();
  strings.Clear();
  if (const TStringList* values = FindSection(section)) {
    for (int32_t i = 0; i < values->Count(); ++i) {
      const String name = values->Names(i);
      // Where a line yields no name, the whole line is listed instead, so that it does not show up
      // as an empty entry.
      strings.Add(name.empty() ? values->Strings(i) : name);
    }
  }
  strings.EndUpdate();
}

void TMemIniFile::ReadSections(TStrings& strings) {
  strings.BeginUpdate();
  strings.Clear();
  for (int32_t i = 0; i < FSections.Count(); ++i) strings.Add(FSections.Strings(i));
  strings.EndUpdate();
}

void TMemIniFile::ReadSectionValues(const String& section, TStrings& strings) {
  strings.BeginUpdate();
  strings.Clear();
  if (const TStringList* values = FindSection(section)) strings.AddStrings(*values);
  strings.EndUpdate();
}

void TMemIniFile::EraseSection(const String& section) {
  const int32_t index = FSections.IndexOf(section);
  // FSections owns the line lists, so deleting the entry also frees the section's values.
  if (index >= 0) FSections.Delete(index);
}

void TMemIniFile::DeleteKey(const String& section, const String& ident) {
  TStringList* values = FindSection(section);
  const int32_t index = values ? values->IndexOfName(ident) : -1;
  if (index >= 0) values->Delete(index);
}

// Rewrites the file from the parsed content alone, so comments and lines dropped by SetStrings are
// gone from it afterwards.
void TMemIniFile::UpdateFile() {
  TStringList lines;
  GetStrings(lines);
  lines.SaveToFile(FFileName, FEncoding);
}

// TIniFile

std::unique_ptr<TMemIniFile> TIniFile::Current() const { return std::make_unique<TMemIniFile>(FFileName); }

void TIniFile::Store(TMemIniFile& content) const {
  try {
    content.UpdateFile();
  } catch (const EStreamError&) {
    // Turns a stream error into the INI exception naming the file; other exceptions pass through
    // unchanged.
    throw EIniFileException(Messages::SIniFileWriteError, {FFileName});
  }
}

String TIniFile::ReadString(const String& section, const String& ident, const String& defaultValue) {
  return Current()->ReadString(section, ident, defaultValue);
}

// Loads, changes and stores the complete file, so many writes in a row cost as many full rewrites;
// a TMemIniFile with one UpdateFile avoids that.
void TIniFile::WriteString(const String& section, const String& ident, const String& value) {
  auto content = Current();
  content->WriteString(section, ident, value);
  Store(*content);
}

void TIniFile::ReadSection(const String& section, TStrings& strings) { Current()->ReadSection(section, strings); }

void TIniFile::ReadSections(TStrings& strings) { Current()->ReadSections(strings); }

void TIniFile::ReadSectionValues(const String& section, TStrings& strings) {
  Current()->ReadSectionValues(section, strings);
}

// Stores even when the section was not there, so the file is rewritten in any case.
void TIniFile::EraseSection(const String& section) {
  auto content = Current();
  content->EraseSection(section);
  Store(*content);
}

void TIniFile::DeleteKey(const String& section, const String& ident) {
  auto content = Current();
  content->DeleteKey(section, ident);
  Store(*content);
}
