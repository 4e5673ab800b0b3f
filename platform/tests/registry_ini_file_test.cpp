// The INI file interface over a registry key.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/rtl/registry.h"
#include "platform/rtl/registry_ini_file.h"

namespace {

// Gives each test an empty store of its own: the registry is pointed at a file in a temporary
// directory that is removed both before and after the test, so leftovers of an aborted run cannot
// leak in.
class RegistryIniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's files.
    FDir = std::filesystem::temp_directory_path() / ("vlm_registry_ini_" + std::to_string(::getpid()));
    std::filesystem::remove_all(FDir);
    TRegistry::SetStoreFileName((FDir / "registry.ini").u16string());
  }
  void TearDown() override {
    TRegistry::SetStoreFileName(String());
    std::filesystem::remove_all(FDir);
  }
  bool StoreExists() const { return std::filesystem::exists(FDir / "registry.ini"); }

 private:
  std::filesystem::path FDir;
};

TEST_F(RegistryIniFileTest, ValuesGoUnderTheSectionKey) {
  TRegistryIniFile ini(u"Software\\Velmora\\Grid");
  ini.WriteInteger(u"Columns", u"Col0", 64);
  ini.WriteString(u"Columns", u"Name", u"Trout");
  EXPECT_EQ(ini.ReadInteger(u"Columns", u"Col0", -1), 64);
  EXPECT_EQ(ini.ReadString(u"Columns", u"Name", u""), u"Trout");
  TRegistry registry;
  // Opened here from the root with a leading backslash, while the INI object was given the path
  // without one: both spellings name the same key.
  ASSERT_TRUE(registry.OpenKeyReadOnly(u"\\Software\\Velmora\\Grid\\Columns"));
  EXPECT_EQ(registry.ReadString(u"Name"), u"Trout");
}

TEST_F(RegistryIniFileTest, IntegerValuesReadAsNumbers) {
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(u"\\Software\\Velmora\\Grid\\Columns", true));
  registry.WriteInteger(u"Pos0", 3);
  TRegistryIniFile ini(u"\\Software\\Velmora\\Grid\\");
  EXPECT_EQ(ini.ReadInteger(u"Columns", u"Pos0", -1), 3);
  // Read through the INI interface a number comes back as decimal text, where TRegistry's own
  // ReadString raises on an integer value.
  EXPECT_EQ(ini.ReadString(u"Columns", u"Pos0", u""), u"3");
}

TEST_F(RegistryIniFileTest, MissingValuesGiveTheDefaultAndCreateNothing) {
  TRegistryIniFile ini(u"Software\\Velmora\\Grid");
  EXPECT_EQ(ini.ReadInteger(u"Columns", u"Col0", 17), 17);
  EXPECT_FALSE(ini.ValueExists(u"Columns", u"Col0"));
  // Neither constructing the INI object nor reading through it may write the store file.
  EXPECT_FALSE(StoreExists());
}

TEST_F(RegistryIniFileTest, SectionsValuesAndErasing) {
  TRegistryIniFile ini(u"Software\\Velmora\\Grid");
  ini.WriteString(u"A", u"x", u"1");
  ini.WriteString(u"A", u"y", u"2");
  ini.WriteString(u"B", u"z", u"3");
  TStringList list;
  ini.ReadSections(list);
  EXPECT_EQ(list.CommaText(), u"A,B");
  // The list still holds A,B from the call before; each read replaces its contents.
  ini.ReadSectionValues(u"A", list);
  EXPECT_EQ(list.CommaText(), u"x=1,y=2");
  ini.DeleteKey(u"A", u"x");
  ini.ReadSection(u"A", list);
  EXPECT_EQ(list.CommaText(), u"y");
  ini.EraseSection(u"B");
  EXPECT_FALSE(ini.SectionExists(u"B"));
}

}  // namespace
