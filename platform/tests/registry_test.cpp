/*
 * Exercises the registry kept in a file: where the file lies, how keys and values are written,
 * read back and deleted, and how watchers and events wake a waiting thread. The fixture redirects
 * the process-wide store name to a temporary file, so every fixture test starts with no store and
 * must leave the name cleared. Tests that need a damaged or unwritable store prepare the files
 * before their first registry call. The watcher tests combine registry writes on one thread with a
 * wait on another, and use an event to end waits that no change will end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/registry.h"
#include "platform/rtl/registry_watch.h"

namespace {
class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("vlm_registry_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // Neither the directory nor its config folder exists after SetUp, so the first write has to
    // create both.
    file = dir / "config" / "registry.ini";
    TRegistry::SetStoreFileName(Utf8ToString(file.string()));
  }
  void TearDown() override {
    TRegistry::SetStoreFileName(String());
    std::filesystem::remove_all(dir);
  }
  // Turns a registry exception into its text, so that a test can compare the exact message. An
  // exception of another type passes through and fails the test.
  static String Message(const std::function<void()>& action) {
    try {
      action();
    } catch (const ERegistryException& e) {
      return e.Message();
    }
    return u"no error";
  }
  std::filesystem::path dir, file;
};
const String kEditor = u"SOFTWARE\\Quorvant Software\\Editor";
}  // namespace

TEST_F(RegistryTest, TheStoreFollowsTheEnvironment) {
  // Drops the name SetUp gave, so that the environment decides. Each variable is unset before the
  // next one is tried, ending with the fallback below HOME.
  TRegistry::SetStoreFileName(String());
  ::setenv("VELMORA_REGISTRY_FILE", "/tmp/x/reg.ini", 1);
  EXPECT_EQ(TRegistry::StoreFileName(), u"/tmp/x/reg.ini");
  ::unsetenv("VELMORA_REGISTRY_FILE");
  ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(TRegistry::StoreFileName(), u"/cfg/velmora/registry.ini");
  ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(TRegistry::StoreFileName(), Utf8ToString(std::getenv("HOME")) + u"/.config/velmora/registry.ini");
}

TEST_F(RegistryTest, MissingKeysAndValues) {
  TRegistry registry;
  EXPECT_EQ(registry.RootKey(), HKEY_CURRENT_USER);
  EXPECT_FALSE(registry.KeyExists(kEditor));
  EXPECT_FALSE(registry.OpenKeyReadOnly(kEditor));
  EXPECT_FALSE(registry.OpenKey(kEditor, false));
  EXPECT_FALSE(std::filesystem::exists(file));  // looking creates nothing
  EXPECT_FALSE(registry.ValueExists(u"DefaultPalette"));
  // With no key open, reading a string gives an empty one, while reading an integer or writing
  // raises.
  EXPECT_EQ(registry.ReadString(u"x"), u"");
  EXPECT_EQ(Message([&] { registry.ReadInteger(u"DefaultPalette"); }), u"Ungültiger Datentyp für 'DefaultPalette'");
  EXPECT_EQ(Message([&] { registry.WriteInteger(u"x", 1); }), u"Fehler beim Setzen der Daten für 'x'");
}

TEST_F(RegistryTest, ValuesRoundTripThroughTheFile) {
  {
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(u"\\" + kEditor, true));
    EXPECT_EQ(registry.CurrentPath(), kEditor);
    registry.WriteInteger(u"DefaultPalette", 13);
    // Made of characters an INI line could trip over: a leading blank, an equals sign, brackets, a
    // semicolon, a percent sign, a non-ASCII letter and a line break.
    registry.WriteString(u"Name", u" = [Fl\u00fcsse] ;%\r\n");
    // The empty name is a value in its own right, the key's default; it shows up as the empty
    // entry in the name list below.
    registry.WriteString(u"", u"default");
    registry.WriteBool(u"Visible", true);
    const uint8_t bytes[] = {0, 1, 0xFE, 0xFF};
    registry.WriteBinaryData(u"Odd = name", bytes, sizeof bytes);
  }
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKeyReadOnly(u"software\\QUORVANT SOFTWARE\\editor\\"));  // case and a trailing '\'
  EXPECT_EQ(registry.ReadInteger(u"defaultpalette"), 13);
  EXPECT_EQ(registry.ReadString(u"NAME"), u" = [Fl\u00fcsse] ;%\r\n");
  EXPECT_EQ(registry.ReadString(u""), u"default");
  EXPECT_TRUE(registry.ReadBool(u"Visible"));
  EXPECT_EQ(registry.GetDataType(u"Odd = name"), rdBinary);
  EXPECT_EQ(registry.GetDataSize(u"Odd = name"), 4);
  EXPECT_EQ(registry.GetDataSize(u"Name"), 2 * 17);  // 16 units and the NUL
  uint8_t buffer[4] = {};
  EXPECT_EQ(registry.ReadBinaryData(u"Odd = name", buffer, 4), 4);
  EXPECT_EQ(buffer[2], 0xFE);
  // A buffer of 3 bytes for a value of 4 raises rather than cutting the data short.
  EXPECT_NE(Message([&] { registry.ReadBinaryData(u"Odd = name", buffer, 3); }), u"no error");
  EXPECT_EQ(Message([&] { registry.ReadString(u"DefaultPalette"); }), u"Ungültiger Datentyp für 'DefaultPalette'");
  EXPECT_EQ(Message([&] { registry.ReadInteger(u"Name"); }), u"Ungültiger Datentyp für 'Name'");
  EXPECT_EQ(Message([&] { registry.WriteInteger(u"DefaultPalette", 1); }),
            u"Fehler beim Setzen der Daten für 'DefaultPalette'");  // read-only
  TStringList names;
  registry.GetValueNames(names);
  // Names come in the order they were written and in their first spelling, although they were read
  // in other cases above. CommaText quotes only the name with blanks.
  EXPECT_EQ(names.CommaText(), u"DefaultPalette,Name,,Visible,\"Odd = name\"");
}

TEST_F(RegistryTest, KeysRelativePathsAndDeletion) {
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(u"Software\\Velmora", true));
  ASSERT_TRUE(registry.OpenKey(u"Columns\\Grid1", true));  // relative to the open key
  EXPECT_EQ(registry.CurrentPath(), u"Software\\Velmora\\Columns\\Grid1");
  registry.WriteInteger(u"Col0", 64);
  EXPECT_TRUE(registry.CreateKey(u"\\Software\\Velmora\\Columns\\Grid2"));
  registry.CloseKey();
  // Once the key is closed, a path without a leading backslash starts at the root again.
  EXPECT_TRUE(registry.KeyExists(u"Software\\Velmora\\Columns"));
  ASSERT_TRUE(registry.OpenKey(u"Software\\Velmora\\Columns", false));
  EXPECT_TRUE(registry.HasSubKeys());
  TStringList keys;
  registry.GetKeyNames(keys);
  EXPECT_EQ(keys.CommaText(), u"Grid1,Grid2");
  EXPECT_TRUE(registry.DeleteKey(u"Grid1"));
  EXPECT_FALSE(registry.KeyExists(u"\\Software\\Velmora\\Columns\\Grid1"));
  EXPECT_FALSE(registry.DeleteKey(u"Grid1"));
  // Takes the whole tree with it, Grid2 included, even though this object still has Columns open
  // inside it.
  EXPECT_TRUE(registry.DeleteKey(u"\\Software"));
  EXPECT_FALSE(registry.KeyExists(u"\\Software\\Velmora\\Columns\\Grid2"));

  registry.SetRootKey(HKEY_LOCAL_MACHINE);
  EXPECT_FALSE(registry.KeyOpen());
  ASSERT_TRUE(registry.OpenKey(u"Software", true));
  registry.WriteString(u"Where", u"machine");
  EXPECT_TRUE(registry.DeleteValue(u"Where"));
  EXPECT_FALSE(registry.DeleteValue(u"Where"));
  registry.SetRootKey(HKEY_CURRENT_USER);
  // Software was deleted under this root above and since created under HKEY_LOCAL_MACHINE only, so
  // finding it here would mean that the roots share their keys.
  EXPECT_FALSE(registry.KeyExists(u"Software"));
  // A root that is not known makes OpenKey answer false, even when asked to create.
  registry.SetRootKey(0x1234);
  EXPECT_FALSE(registry.OpenKey(u"Software", true));
}

TEST_F(RegistryTest, UnwritableStoreFailsCleanly) {
  std::filesystem::create_directories(dir);
  // A plain file stands where the store needs a directory. Unlike permission bits, this stops the
  // root user too.
  std::ofstream(dir / "blocker") << "file";
  TRegistry::SetStoreFileName(Utf8ToString((dir / "blocker" / "registry.ini").string()));
  TRegistry registry;
  // The same failure is reported in two ways: OpenKey answers false, CreateKey raises.
  EXPECT_FALSE(registry.OpenKey(u"Software", true));
  EXPECT_EQ(Message([&] { registry.CreateKey(u"Software"); }), u"Erzeugen von Schlüssel Software fehlgeschlagen");
}

TEST_F(RegistryTest, ADamagedFileLosesOnlyBadLines) {
  std::filesystem::create_directories(file.parent_path());
  // One sound value among broken ones: x is no hex digit, nonsense has no type, 0g is no byte, and
  // 123 has an odd number of digits. The last line is not even text. Good has a single digit and
  // is still read as 7.
  std::ofstream(file) << "[HKEY_CURRENT_USER%5CX]\n[HKEY_CURRENT_USER\\Key]\nGood=dword:7\nBad=dword:x\nWorse=nonsense\n"
                         "Hex=hex:0g\nOdd=hex:123\n\x01\xff garbage\n";
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(u"Key", false));
  EXPECT_EQ(registry.ReadInteger(u"Good"), 7);
  for (const char16_t* name : {u"Bad", u"Worse", u"Hex", u"Odd"}) EXPECT_FALSE(registry.ValueExists(name));
}

TEST_F(RegistryTest, WatchersWakeOnChangesAndOnStop) {
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(u"Software\\Office\\Common", true));
  // The four notification kinds together: name 1, attributes 2, last set 4 and security 8.
  constexpr uint32_t everything = 15;
  TRegistryWatch watch(HKEY_CURRENT_USER, u"Software\\Office", true, everything);
  TEvent stop;
  registry.WriteInteger(u"Theme", 1);  // before the wait: still reported
  EXPECT_TRUE(watch.WaitForChange(stop));

  auto waiter = std::async(std::launch::async, [&] { return watch.WaitForChange(stop); });
  // The first wait used up the earlier change, so this one must still be blocked after 100 ms.
  EXPECT_EQ(waiter.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
  registry.WriteInteger(u"Theme", 2);
  EXPECT_TRUE(waiter.get());

  // A write by another process: the file changes behind the store's back.
  waiter = std::async(std::launch::async, [&] { return watch.WaitForChange(stop); });
  // Gives the waiter time to block before the file changes.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::string content;
  {
    std::ifstream in(file, std::ios::binary);
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Rewrites the file with one more section, a key below the watched one. The temporary stream is
  // closed at the end of the statement, so the content is on file before the result is awaited.
  std::ofstream(file, std::ios::binary) << content << "[HKEY_CURRENT_USER\\Software\\Office\\New]\r\nX=dword:1\r\n";
  EXPECT_TRUE(waiter.get());

  TRegistryWatch other(HKEY_CURRENT_USER, u"Software\\Office", false, everything);  // this key only
  waiter = std::async(std::launch::async, [&] { return other.WaitForChange(stop); });
  registry.WriteInteger(u"Theme", 3);  // below the key: not watched
  EXPECT_EQ(waiter.wait_for(std::chrono::milliseconds(150)), std::future_status::timeout);
  // Without this the waiter would block for good; a wait ended by the stop event answers false.
  stop.SetEvent();
  EXPECT_FALSE(waiter.get());
}

TEST_F(RegistryTest, WatchersReportOnlyTheKindsOfChangeTheirFilterNames) {
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(u"Software\\Office\\Common", true));
  TRegistryWatch values(HKEY_CURRENT_USER, u"Software\\Office", true, REG_NOTIFY_CHANGE_LAST_SET);
  TRegistryWatch names(HKEY_CURRENT_USER, u"Software\\Office", true, REG_NOTIFY_CHANGE_NAME);
  TRegistryWatch other(HKEY_CURRENT_USER, u"Software\\Office", true,
                       REG_NOTIFY_CHANGE_ATTRIBUTES | REG_NOTIFY_CHANGE_SECURITY);
  // Each change is made before the wait: a watch reports it at once or not at all.
  const auto reports = [](TRegistryWatch& watch) {
    TEvent stop;
    auto timer = std::async(std::launch::async, [&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      stop.SetEvent();
    });
    return watch.WaitForChange(stop);
  };

  registry.WriteInteger(u"Theme", 1);
  EXPECT_TRUE(reports(values));
  EXPECT_FALSE(reports(names));

  // A second object, so that the first keeps Common open for the DeleteValue below.
  TRegistry second;
  ASSERT_TRUE(second.OpenKey(u"Software\\Office\\Common\\General", true));  // a new, empty key
  EXPECT_TRUE(reports(names));
  // The write to Theme was used up by the earlier report, and a new key without values is a change
  // of name only.
  EXPECT_FALSE(reports(values));

  registry.DeleteValue(u"Theme");
  EXPECT_TRUE(reports(values));
  // This watch was there for all three changes, a value written, a key created and a value
  // deleted, and none is of its kinds.
  EXPECT_FALSE(reports(other));
}

TEST(Event, ManualAndAutoReset) {
  TEvent manual;
  EXPECT_EQ(manual.WaitFor(0), wrTimeout);
  manual.SetEvent();
  EXPECT_EQ(manual.WaitFor(0), wrSignaled);
  // Returns at once even without a time limit, since a manual event stays set until ResetEvent.
  EXPECT_EQ(manual.WaitFor(TEvent::INFINITE), wrSignaled);
  manual.ResetEvent();
  EXPECT_EQ(manual.WaitFor(1), wrTimeout);
  // Auto-reset and set from the start: the first wait takes the signal, so the second times out.
  TEvent automatic(false, true);
  EXPECT_EQ(automatic.WaitFor(0), wrSignaled);
  EXPECT_EQ(automatic.WaitFor(0), wrTimeout);
}
