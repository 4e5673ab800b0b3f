#pragma once
// The file behind the registry substitute: one INI-style file (UTF-8) whose
// sections are full key paths ("HKEY_CURRENT_USER\Software\Velmora") and
// whose lines are typed values ("Theme=dword:13", "Name=sz:text",
// "Data=hex:0a1b"). Names are percent-escaped where the INI form needs it.
// Key and value names ignore case. The file is re-read when another process
// changed it, and replaced in one step on every write.
//
// Its location: SetFileName, else $VELMORA_REGISTRY_FILE, else
// $XDG_CONFIG_HOME/velmora/registry.ini, else ~/.config/velmora/registry.ini.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/rtl/strings.h"
#include "platform/rtl/text_encoding.h"

class TEvent;
class TMemIniFile;

enum TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

// The kinds of change a watch reports. Keys here carry no attributes and no
// security, so those two kinds never change.
inline constexpr uint32_t REG_NOTIFY_CHANGE_NAME = 1;  // subkeys added or deleted
inline constexpr uint32_t REG_NOTIFY_CHANGE_ATTRIBUTES = 2;
inline constexpr uint32_t REG_NOTIFY_CHANGE_LAST_SET = 4;  // values added, deleted or changed
inline constexpr uint32_t REG_NOTIFY_CHANGE_SECURITY = 8;

struct TRegValue {
  TRegDataType Type = rdUnknown;
  String Text;
  int32_t Integer = 0;
  TBytes Binary;
};

class RegistryStore {
 public:
  static RegistryStore& Instance();

  // An empty name goes back to the environment's choice.
  void SetFileName(const String& fileName);
  String FileName();

  // Keys are full paths without leading or trailing '\'.
  bool KeyExists(const String& key);
  // Creates the key and its missing parents; false when the file cannot be written.
  bool CreateKey(const String& key);
  // Deletes the key with its subkeys.
  bool DeleteKey(const String& key);
  std::vector<String> SubKeyNames(const String& key);
  std::vector<String> ValueNames(const String& key);
  bool GetValue(const String& key, const String& name, TRegValue& value);
  // The key must exist.
  bool SetValue(const String& key, const String& name, const TRegValue& value);
  bool DeleteValue(const String& key, const String& name);

  // The part of key (and its subkeys when subtree is set) that the filter's
  // kinds of change alter, to compare.
  String Snapshot(const String& key, bool subtree, uint32_t filter);
  // Waits until Snapshot(key, subtree, filter) differs from snapshot (true;
  // snapshot is updated) or stop is set (false). Writes of this process wake
  // it at once; changes by other processes are seen within the poll interval.
  bool WaitForChange(const String& key, bool subtree, uint32_t filter, String& snapshot, TEvent& stop);

 private:
  RegistryStore();
  ~RegistryStore();
  TMemIniFile& Content();
  bool Save();
  String SnapshotLocked(const String& key, bool subtree, uint32_t filter);
  std::vector<String> Sections();

  std::mutex FMutex;
  std::condition_variable FChanged;
  String FFileName;
  std::unique_ptr<TMemIniFile> FContent;
  String FLoadedFrom;
  std::string FLoadedStamp;
};
