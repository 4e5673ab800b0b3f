/*
 * Checks which icon and type name SHGetFileInfo reports for a path, and that the two system image
 * lists hold those icons at 16 and 32 pixels. With SHGFI_USEFILEATTRIBUTES the answer comes from
 * the name and the given attributes alone; without it the path has to exist. The icon index from
 * the first tests is the index that the last one draws from the lists.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/tests/graphics/graphics_test_support.h"
#include "platform/ui/shell/file_icons.h"

namespace {

uintptr_t Info(const String& path, DWORD attributes, SHFILEINFO& info, UINT flags) {
  return SHGetFileInfo(path, attributes, &info, flags);
}

}  // namespace

TEST(FileIcons, TheExtensionPicksTheIconAndTypeName) {
  struct Case {
    const char16_t* Path;
    DWORD Attributes;
    TFileIcon Icon;
    const char16_t* TypeName;
  };
  // Extensions match in any case. An unlisted one gives the document icon and its own name in
  // capitals, as in DAT File, and the directory attribute outweighs the extension.
  const Case cases[] = {
      {u"Sections.xls", FILE_ATTRIBUTE_NORMAL, fiSpreadsheet, u"Spreadsheet"},
      {u"export.CSV", FILE_ATTRIBUTE_NORMAL, fiSpreadsheet, u"Spreadsheet"},
      {u"Parameter.txt", FILE_ATTRIBUTE_NORMAL, fiText, u"Text Document"},
      {u"report.html", FILE_ATTRIBUTE_NORMAL, fiWebPage, u"HTML Document"},
      {u"chart.png", FILE_ATTRIBUTE_NORMAL, fiPicture, u"Image"},
      {u"model.dat", FILE_ATTRIBUTE_NORMAL, fiDocument, u"DAT File"},
      {u"README", FILE_ATTRIBUTE_NORMAL, fiDocument, u"File"},
      {u"Data.xls", FILE_ATTRIBUTE_DIRECTORY, fiFolder, u"File folder"},
  };
  for (const Case& c : cases) {
    SHFILEINFO info;
    uintptr_t list = Info(c.Path, c.Attributes, info, SHGFI_USEFILEATTRIBUTES | SHGFI_SYSICONINDEX | SHGFI_SMALLICON |
                                                          SHGFI_TYPENAME);
    EXPECT_EQ(list, reinterpret_cast<uintptr_t>(SystemImageList(true)));
    EXPECT_EQ(info.iIcon, c.Icon) << StringToAnsi(c.Path);
    EXPECT_EQ(info.szTypeName, c.TypeName) << StringToAnsi(c.Path);
  }
}

TEST(FileIcons, AnExistingPathIsLookedAtAndAMissingOneFails) {
  // The process id keeps test runs going on side by side out of each other's directory.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("vlm_icons_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  SHFILEINFO info;
  EXPECT_NE(Info(Utf8ToString(dir.string()), 0, info, SHGFI_SYSICONINDEX), 0u);
  EXPECT_EQ(info.iIcon, fiFolder);
  EXPECT_EQ(Info(Utf8ToString((dir / "none.xls").string()), 0, info, SHGFI_SYSICONINDEX), 0u);
  std::filesystem::remove_all(dir);
}

TEST(FileIcons, BothListsHoldTheSetAndDrawTransparently) {
  for (bool small : {true, false}) {
    HIMAGELIST list = SystemImageList(small);
    int32_t cx = 0, cy = 0;
    ASSERT_TRUE(ImageList_GetIconSize(list, &cx, &cy));
    EXPECT_EQ(cx, small ? 16 : 32);
    EXPECT_EQ(cy, cx);
    EXPECT_EQ(ImageList_GetImageCount(list), int32_t(fiCount));
    // Probe points are given for the 16-pixel icon and scaled: the band at (8, 9) is looked up at
    // (16, 18) in the 32-pixel one, plus the offset of 4.
    int32_t u = cx / 16;
    TestSurface s(40, 40, RGB(9, 9, 9));
    EXPECT_TRUE(ImageList_Draw(list, fiSpreadsheet, s.DC, 4, 4, ILD_TRANSPARENT));
    EXPECT_EQ(s.At(4, 4), RGB(9, 9, 9)) << "the corner outside the page stays";
    EXPECT_EQ(s.At(4 + 8 * u, 4 + 9 * u), RGB(0x1E, 0x8C, 0x3C)) << "the spreadsheet's green band";
    EXPECT_EQ(s.At(4 + 5 * u, 4 + 3 * u), RGB(255, 255, 255)) << "on a white page";
    // The count is one past the last valid index.
    EXPECT_FALSE(ImageList_Draw(list, fiCount, s.DC, 0, 0, ILD_NORMAL));
  }
}
