/*
 * Keeps keys and values in one TMemIniFile and writes it out after a change. Public operations
 * lock FMutex, then reach the data through Content, which reloads it when the file's stamp differs
 * from the one remembered. Key paths pass through Section and KeyOf, values through Encode and
 * Decode, on their way into and out of the INI form. A change ends in Save, which stores the file,
 * remembers its new stamp and wakes the threads in WaitForChange. FMutex is not recursive, so the
 * private helpers do not lock it and rely on their caller holding it.
 */
#include "platform/rtl/registry_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/file_names.h"
#include "platform/rtl/files.h"
#include "platform/rtl/ini_file.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/string_utils.h"
#include "platform/rtl/sync_event.h"

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(50);

// The characters listed are all below 0x80, so two hex digits hold each of them. Escaping @ keeps
// a value really named @ (%40) apart from the key of the default value.
bool NeedsEscape(char16_t c) {
  return c <= u' ' || c == u'%' || c == u'[' || c == u']' || c == u'=' || c == u';' || c == u'@' || c == 0x7F;
}

String Escape(const String& text) {
  String out;
  for (char16_t c : text) {
    if (NeedsEscape(c))
      out += u'%' + IntToHex(c, 2);
    else
      out.push_back(c);
  }
  return out;
}

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

String Unescape(const String& text) {
  String out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A percent sign without two hex digits after it is kept as it stands, so 100% stays 100%
    // while %5B becomes [.
    const int high = i + 2 < text.size() && text[i] == u'%' ? HexDigit(text[i + 1]) : -1;
    const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
    if (low >= 0) {
      out.push_back(static_cast<char16_t>(high * 16 + low));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

// The default value (empty name) is stored as "@".
String ValueKey(const String& name) { return name.empty() ? String(u"@") : Escape(name); }
String ValueName(const String& key) { return key == u"@" ? String() : Unescape(key); }

// Each type writes a prefix, so even an empty text is stored as sz: and GetValue can take an empty
// result for a missing value.
String Encode(const TRegValue& value) {
  switch (value.Type) {
    case rdInteger: return u"dword:" + IntToStr(value.Integer);
    case rdBinary: {
      String hex = u"hex:";
      for (uint8_t byte : value.Binary) hex += IntToHex(byte, 2);
      return hex;
    }
    case rdExpandString: return u"expand:" + Escape(value.Text);
    default: return u"sz:" + Escape(value.Text);
  }
}

bool Decode(const String& text, TRegValue& value) {
  // The first colon ends the type, so colons in the data need no escape.
  const size_t colon = text.find(u':');
  if (colon == String::npos) return false;
  const String type = text.substr(0, colon), data = text.substr(colon + 1);
  value = TRegValue();
  if (type == u"sz" || type == u"expand") {
    value.Type = type == u"sz" ? rdString : rdExpandString;
    value.Text = Unescape(data);
    return true;
  }
  if (type == u"dword") {
    value.Type = rdInteger;
    // The number is decimal text, as Encode writes it. On failure Type is already set, so callers
    // must not use value after false.
    return TryStrToInt(data, value.Integer);
  }
  // Two digits make a byte, so 0a1b gives 0x0A and 0x1B; no digits give an empty binary value.
  if (type == u"hex" && data.size() % 2 == 0) {
    value.Type = rdBinary;
    for (size_t i = 0; i < data.size(); i += 2) {
      const int high = HexDigit(data[i]), low = HexDigit(data[i + 1]);
      if (high < 0 || low < 0) return false;
      value.Binary.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return true;
  }
  return false;
}

// Escapes the names between the delimiters: HKEY_CURRENT_USER\My App becomes
// HKEY_CURRENT_USER\My%20App. KeyOf reverses it.
String Section(const String& key) {
  String section;
  size_t start = 0;
  while (start <= key.size()) {
    size_t end = key.find(u'\\', start);
    if (end == String::npos) end = key.size();
    if (!section.empty()) section += u'\\';
    section += Escape(key.substr(start, end - start));
    start = end + 1;
  }
  return section;
}

String KeyOf(const String& section) {
  String key;
  size_t start = 0;
  while (start <= section.size()) {
    size_t end = section.find(u'\\', start);
    if (end == String::npos) end = section.size();
    if (!key.empty()) key += u'\\';
    key += Unescape(section.substr(start, end - start));
    start = end + 1;
  }
  return key;
}

// True when key is below parent; rest gets the path after parent's '\'.
bool IsBelow(const String& key, const String& parent, String& rest) {
  // The character after parent must be a delimiter with something behind it, so neither A\BC nor
  // A\B itself is below A\B.
  if (key.size() <= parent.size() + 1 || key[parent.size()] != u'\\') return false;
  if (!AnsiSameText(key.substr(0, parent.size()), parent)) return false;
  rest = key.substr(parent.size() + 1);
  return true;
}

std::string Stamp(const String& fileName) {
  struct stat info {};
  if (::stat(StringToUtf8(fileName).c_str(), &info) != 0) return "none";
  return std::to_string(info.st_ino) + ":" + std::to_string(info.st_size) + ":" + std::to_string(info.st_mtim.tv_sec) +
         "." + std::to_string(info.st_mtim.tv_nsec);
}

String EnvironmentFileName() {
  // Variables that are set but empty count as unset; with none usable the file goes below the
  // current directory.
  if (const char* file = std::getenv("VELMORA_REGISTRY_FILE"); file && *file) return Utf8ToString(file);
  String folder;
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
    folder = Utf8ToString(config);
  else if (const char* home = std::getenv("HOME"); home && *home)
    folder = Utf8ToString(home) + u"/.config";
  else
    folder = GetCurrentDir();
  return IncludeTrailingPathDelimiter(folder) + u"velmora/registry.ini";
}

}  // namespace

RegistryStore& RegistryStore::Instance() {
  static RegistryStore store;
  return store;
}

RegistryStore::RegistryStore() = default;
RegistryStore::~RegistryStore() = default;

void RegistryStore::SetFileName(const String& fileName) {
  std::lock_guard lock(FMutex);
  FFileName = fileName;
}

String RegistryStore::FileName() {
  std::lock_guard lock(FMutex);
  return FFileName.empty() ? EnvironmentFileName() : FFileName;
}

// FMutex must be held. A reload replaces the object, so a reference from an earlier call must not
// be used after another one.
TMemIniFile& RegistryStore::Content() {
  const String fileName = FFileName.empty() ? EnvironmentFileName() : FFileName;
  // Taken before loading: a change made during the load then leaves an old stamp behind, and the
  // next call reads the file again.
  const std::string stamp = Stamp(fileName);
  if (!FContent || fileName != FLoadedFrom || stamp != FLoadedStamp) {
    std::unique_ptr<TMemIniFile> content;
    try {
      content = std::make_unique<TMemIniFile>(fileName, TEncoding::UTF8());
    } catch (const Exception&) {
      content = std::make_unique<TMemIniFile>(String(), TEncoding::UTF8());  // unreadable: empty
      content->Rename(fileName, false);
    }
    FContent = std::move(content);
    FLoadedFrom = fileName;
    FLoadedStamp = stamp;
  }
  return *FContent;
}

bool RegistryStore::Save() {
  TMemIniFile& content = Content();
  const String target = content.FileName();
  try {
    ForceDirectories(ExtractFileDir(target));
    content.UpdateFile();  // a failed save leaves the stored file as it was
  } catch (const Exception&) {
    // The next Content call loads the file again, so memory does not go on showing a change that
    // was not stored.
    FContent.reset();  // drop what could not be stored
    return false;
  }
  // Without the new stamp the next Content call would take this write for a foreign one and
  // reload.
  FLoadedStamp = Stamp(target);
  FChanged.notify_all();
  return true;
}

std::vector<String> RegistryStore::Sections() {
  TStringList sections;
  Content().ReadSections(sections);
  std::vector<String> keys;
  for (int32_t i = 0; i < sections.Count(); ++i) keys.push_back(KeyOf(sections.Strings(i)));
  return keys;
}

bool RegistryStore::KeyExists(const String& key) {
  std::lock_guard lock(FMutex);
  TStringList sections;
  Content().ReadSections(sections);
  return sections.IndexOf(Section(key)) >= 0;
}

bool RegistryStore::CreateKey(const String& key) {
  std::lock_guard lock(FMutex);
  TStringList sections;
  Content().ReadSections(sections);
  bool created = false;
  size_t end = 0;
  while (end != String::npos) {
    // For HKEY_CURRENT_USER\A\B the prefixes are HKEY_CURRENT_USER, HKEY_CURRENT_USER\A and then,
    // with end at npos, the whole key, so parents come first.
    end = key.find(u'\\', end + 1);
    const String part = Section(key.substr(0, end));
    if (sections.IndexOf(part) >= 0) continue;
    // A memory INI file makes a section by writing into it.
    Content().WriteString(part, u"@", u"");
    Content().DeleteKey(part, u"@");
    created = true;
  }
  return !created || Save();
}

bool RegistryStore::DeleteKey(const String& key) {
  std::lock_guard lock(FMutex);
  bool deleted = false;
  String rest;
  // Sections returns a copy, so erasing does not disturb the loop. Subkeys are sections of their
  // own in the file and have to be erased one by one.
  for (const String& section : Sections()) {
    if (AnsiSameText(section, key) || IsBelow(section, key, rest)) {
      Content().EraseSection(Section(section));
      deleted = true;
    }
  }
  return deleted && Save();
}

std::vector<String> RegistryStore::SubKeyNames(const String& key) {
  std::lock_guard lock(FMutex);
  TStringList names;
  String rest;
  for (const String& section : Sections()) {
    if (!IsBelow(section, key, rest)) continue;
    const String name = rest.substr(0, rest.find(u'\\'));
    // Below A, both A\B and A\B\C yield B, which is listed once.
    if (names.IndexOf(name) < 0) names.Add(name);
  }
  std::vector<String> out;
  for (int32_t i = 0; i < names.Count(); ++i) out.push_back(names.Strings(i));
  return out;
}

std::vector<String> RegistryStore::ValueNames(const String& key) {
  std::lock_guard lock(FMutex);
  TStringList names;
  Content().ReadSection(Section(key), names);
  std::vector<String> out;
  for (int32_t i = 0; i < names.Count(); ++i) out.push_back(ValueName(names.Strings(i)));
  return out;
}

bool RegistryStore::GetValue(const String& key, const String& name, TRegValue& value) {
  std::lock_guard lock(FMutex);
  const String text = Content().ReadString(Section(key), ValueKey(name), String());
  return !text.empty() && Decode(text, value);
}

bool RegistryStore::SetValue(const String& key, const String& name, const TRegValue& value) {
  std::lock_guard lock(FMutex);
  TStringList sections;
  Content().ReadSections(sections);
  // Writing would create the section, so a missing key has to be refused here.
  if (sections.IndexOf(Section(key)) < 0) return false;
  Content().WriteString(Section(key), ValueKey(name), Encode(value));
  return Save();
}

bool RegistryStore::DeleteValue(const String& key, const String& name) {
  std::lock_guard lock(FMutex);
  if (!Content().ValueExists(Section(key), ValueKey(name))) return false;
  Content().DeleteKey(Section(key), ValueKey(name));
  return Save();
}

// The text serves only for comparison with an earlier one. A key that does not exist gives an
// empty text, so its creation counts as a change when names are watched.
String RegistryStore::SnapshotLocked(const String& key, bool subtree, uint32_t filter) {
  String snapshot;
  String rest;
  for (const String& section : Sections()) {
    if (!AnsiSameText(section, key) && !(subtree && IsBelow(section, key, rest))) continue;
    if (filter & REG_NOTIFY_CHANGE_NAME) snapshot += u'[' + section + u"]\n";
    if (!(filter & REG_NOTIFY_CHANGE_LAST_SET)) continue;
    TStringList values;
    Content().ReadSectionValues(Section(section), values);
    // An empty key adds no line, so creating one is no change of values.
    if (values.Count() > 0) snapshot += u'{' + section + u"}\n" + values.Text();
  }
  return snapshot;
}

String RegistryStore::Snapshot(const String& key, bool subtree, uint32_t filter) {
  std::lock_guard lock(FMutex);
  return SnapshotLocked(key, subtree, filter);
}

bool RegistryStore::WaitForChange(const String& key, bool subtree, uint32_t filter, String& snapshot, TEvent& stop) {
  std::unique_lock lock(FMutex);
  while (stop.WaitFor(0) != wrSignaled) {
    const String current = SnapshotLocked(key, subtree, filter);
    // Compared before the first wait, so a change made between two calls is reported at once.
    if (current != snapshot) {
      snapshot = current;
      return true;
    }
    // Releases FMutex while waiting so that writers can get in. The timeout is needed for changes
    // by other processes and for stop, as neither notifies FChanged.
    FChanged.wait_for(lock, kPollInterval);
  }
  return false;
}
