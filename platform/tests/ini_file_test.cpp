/*
 * Checks the two ini classes against a real file in a temporary folder, comparing the raw bytes
 * they leave there. TMemIniFile collects changes in memory until UpdateFile, while TIniFile puts
 * each change into the file at once and sees what others wrote. The fixture makes an empty folder
 * for each test, so a test that needs existing content has to call Write before it constructs the
 * ini object.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/ini_file.h"

namespace {
class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time apart; the removal clears what
    // an earlier process with the same id may have left.
    dir = std::filesystem::temp_directory_path() / ("vlm_ini_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    name = Utf8ToString((dir / "settings.ini").string());
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // Binary mode keeps line ends as given. The temporary stream closes at the end of the statement,
  // so the bytes are in the file before anything reads it.
  void Write(const std::string& bytes) const { std::ofstream(dir / "settings.ini", std::ios::binary) << bytes; }
  // Yields an empty string when the file does not exist.
  std::string Read() const {
    std::ifstream file(dir / "settings.ini", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  }
  std::filesystem::path dir;
  String name;
};
}  // namespace

TEST_F(IniFileTest, ReadsTypedValuesIgnoringCase) {
  // The input mixes the edge cases: a value before any section, spaces around name and value,
  // hexadecimal in two notations, a line without an equals sign, and a section that appears twice
  // in different case and is read as one.
  Write("stray=1\r\n; comment\r\n[Print]\r\n  Title = Fish \t\r\nCopies=$1F\r\nWide=0x10\r\nBad=12a\r\n"
        "Flag=Y\r\nOn=2\r\nScale=1.5\r\nnovalue\r\n[print]\r\nLate=1\r\n[Empty]\r\n");
  TMemIniFile ini(name);
  struct Case {
    String ident;
    int32_t integer;
  } integers[] = {{u"copies", 31}, {u"WIDE", 16}, {u"Bad", -7}, {u"Missing", -7}, {u"Flag", -7}, {u"late", 1}};
  // -7 marks the default, given for missing names and for text that is not wholly a number, such
  // as 12a. $1F is 16 + 15 = 31.
  for (const auto& c : integers) EXPECT_EQ(ini.ReadInteger(u"PRINT", c.ident, -7), c.integer) << StringToUtf8(c.ident);
  EXPECT_EQ(ini.ReadString(u"print", u"TITLE", u"x"), u"Fish");
  EXPECT_EQ(ini.ReadString(u"nosection", u"Title", u"x"), u"x");
  EXPECT_EQ(ini.ReadString(u"", u"stray", u"dropped"), u"dropped");
  EXPECT_TRUE(ini.ReadBool(u"Print", u"On", false));
  EXPECT_TRUE(ini.ReadBool(u"Print", u"Flag", true));  // not a number: the default
  EXPECT_DOUBLE_EQ(ini.ReadFloat(u"Print", u"Scale", 0), 1.5);
  EXPECT_DOUBLE_EQ(ini.ReadFloat(u"Print", u"Title", 2.5), 2.5);
  EXPECT_TRUE(ini.SectionExists(u"PRINT"));
  EXPECT_FALSE(ini.SectionExists(u"Empty"));  // no values
  EXPECT_TRUE(ini.ValueExists(u"Print", u"novalue"));
  EXPECT_FALSE(ini.ValueExists(u"Print", u"Nothing"));

  TStringList list;
  ini.ReadSections(list);
  // A section without values is still listed here, although SectionExists denies it.
  EXPECT_EQ(list.CommaText(), u"Print,Empty");
  ini.ReadSection(u"print", list);
  EXPECT_EQ(list.CommaText(), u"Title,Copies,Wide,Bad,Flag,On,Scale,novalue,Late");
  ini.ReadSectionValues(u"Print", list);
  EXPECT_EQ(list.Strings(0), u"Title=Fish");
  EXPECT_EQ(list.Values(u"Late"), u"1");
}

TEST_F(IniFileTest, MemIniFileWritesOnlyOnUpdate) {
  TMemIniFile ini(name);
  ini.WriteString(u"Columns", u"Col1", u"64");
  ini.WriteInteger(u"Columns", u"Col2", -5);
  ini.WriteBool(u"Flags", u"Grid", true);
  ini.WriteFloat(u"Flags", u"Zoom", 0.5);
  ini.WriteString(u"columns", u"COL1", u"70");  // replaces, keeping the first spelling
  EXPECT_FALSE(std::filesystem::exists(dir / "settings.ini"));
  ini.UpdateFile();
  // The section keeps its first spelling while the key takes the latest, COL1, and keeps its
  // place. Each section ends with a blank line.
  EXPECT_EQ(Read(), "[Columns]\r\nCOL1=70\r\nCol2=-5\r\n\r\n[Flags]\r\nGrid=1\r\nZoom=0.5\r\n\r\n");
  ini.DeleteKey(u"COLUMNS", u"col2");
  ini.EraseSection(u"flags");
  ini.UpdateFile();
  EXPECT_EQ(Read(), "[Columns]\r\nCOL1=70\r\n\r\n");
  TMemIniFile again(name);
  EXPECT_EQ(again.ReadInteger(u"Columns", u"Col1", 0), 70);
}

TEST_F(IniFileTest, IniFileWritesThroughAndSeesOtherWriters) {
  TIniFile ini(name);
  ini.WriteString(u"A", u"x", u"1");
  EXPECT_EQ(Read(), "[A]\r\nx=1\r\n\r\n");
  // Takes in section A from the file, so its update writes both sections back.
  TMemIniFile other(name);
  other.WriteString(u"B", u"y", u"2");
  other.UpdateFile();
  EXPECT_EQ(ini.ReadString(u"b", u"Y", u""), u"2");
  ini.DeleteKey(u"A", u"x");
  ini.EraseSection(u"B");
  // Deleting the last key leaves the section's header; erasing a section removes the header too.
  EXPECT_EQ(Read(), "[A]\r\n\r\n");
}

TEST_F(IniFileTest, UnwritableFilesRaiseTheWriteError) {
  const String folderName = Utf8ToString((dir / "folder").string());
  // The folder exists but its subfolder "missing" does not, so writing fails whatever rights the
  // user has.
  std::filesystem::create_directory(dir / "folder");
  TIniFile ini(folderName + u"/missing/settings.ini");
  try {
    ini.WriteString(u"A", u"x", u"1");
    ADD_FAILURE();
  } catch (const EIniFileException& e) {
    EXPECT_EQ(e.Message(), folderName + u"/missing/settings.ini kann nicht geschrieben werden");
  }
  TMemIniFile mem(folderName + u"/missing/settings.ini");
  mem.WriteString(u"A", u"x", u"1");
  EXPECT_THROW(mem.UpdateFile(), EFCreateError);
  EXPECT_EQ(mem.ReadString(u"A", u"x", u""), u"1");  // nothing lost in memory
}

TEST_F(IniFileTest, EncodingsAreDetectedAndKept) {
  // Starts with the UTF-8 byte order mark, which must still be there after the update.
  Write("\xEF\xBB\xBF[S]\r\nName=Fl\xC3\xBC" "sse\r\n");
  TMemIniFile utf8(name);
  EXPECT_EQ(utf8.ReadString(u"S", u"Name", u""), u"Fl\u00fcsse");
  utf8.WriteString(u"S", u"Euro", u"\u20ac");
  utf8.UpdateFile();
  EXPECT_EQ(Read(), "\xEF\xBB\xBF[S]\r\nName=Fl\xC3\xBCsse\r\nEuro=\xE2\x82\xAC\r\n\r\n");
  // Without the mark, the single byte FC is read as the ANSI code for ü.
  Write("[S]\r\nName=Fl\xFCsse\r\n");
  TMemIniFile ansi(name);
  EXPECT_EQ(ansi.ReadString(u"S", u"Name", u""), u"Fl\u00fcsse");
}
