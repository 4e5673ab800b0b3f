// The visual properties file: the lines written, a round trip into another
// grid, lenient and strict values, and the failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "grid/control/core/grid_control.h"
#include "grid/options/background.h"
#include "grid/options/balloon_settings.h"
#include "grid/options/bands.h"
#include "grid/options/control_look.h"
#include "grid/options/grouping.h"
#include "grid/options/search_footer.h"
#include "grid/options/sort_settings.h"
#include "platform/graphics/font.h"
#include "platform/rtl/exceptions.h"
#include "platform/tests/support/test_folder.h"

namespace {

// Writes a grid's visual settings to a text file of Key=Value lines and reads them back into
// another grid. Read and Write work in binary, so the \r\n line ends are compared exactly as
// stored. RestyleGrid moves the source away from its defaults, so a fresh target can match it only
// through the load. Two tests put edited lines in front of a saved file, because the first line
// for a key is the one used. The remaining ones cover values and paths that make a load or save
// raise.
class VisualPropsFile : public ::testing::Test {
 protected:
  String PathOf(const std::string& name) const { return (FDir / name).u16string(); }
  std::string Read(const std::string& name) const {
    std::ifstream in(FDir / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Write(const std::string& name, const std::string& text) const {
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // load opens it.
    std::ofstream(FDir / name, std::ios::binary) << text;
  }

 private:
  const TestFolder FDir{"vlm-visual"};
};

// Changes every kind of value away from its default.
void RestyleGrid(TRevUvarorEvur& grid) {
  // Set first, so that the single values below apply after whatever the look itself may change.
  grid.SetLook(glOffice2007);
  grid.SetColor(clYellow);
  // A colour written as a number: the file holds it as $00123456, not as a cl name.
  grid.SetSelectionColor(0x00123456);
  grid.SetURLShow(false);
  grid.SetActiveRowShow(true);
  grid.Font()->SetName(u"DejaVu Serif");
  grid.Font()->SetSize(13);
  grid.Font()->SetStyle(TFontStyles{fsBold, fsStrikeOut});
  grid.Font()->SetColor(clNavy);
  grid.FixedFont()->SetSize(11);
  grid.ActiveCellFont()->SetStyle(TFontStyles{fsItalic});
  grid.Balloon()->SetBackgroundColor(clLime);
  grid.Balloon()->SetTransparency(120);
  grid.Bands()->SetActive(true);
  grid.Bands()->SetPrimaryColor(0x00ABCDEF);
  grid.SortSettings()->SetIndexColor(clRed);
  grid.ControlLook()->SetControlStyle(gridlook::csFlat);
  grid.ControlLook()->SetCheckSize(19);
  grid.SearchFooter()->SetColorTo(clAqua);
  grid.Grouping()->SetHeaderLineWidth(3);
  grid.Grouping()->SetSummaryLine(true);
  grid.SetGridLineColor(clGray);
  grid.BackGround()->SetDisplay(bdGradientVert);
  grid.BackGround()->SetCells(bcAll);
  grid.BackGround()->SetTop(7);
}

TEST_F(VisualPropsFile, RoundTripReproducesTheLooks) {
  TRevUvarorEvur source(nullptr);
  RestyleGrid(source);
  source.SaveVisualProps(PathOf("looks.txt"));

  TRevUvarorEvur target(nullptr);
  target.LoadVisualProps(PathOf("looks.txt"));
  EXPECT_EQ(target.Color(), clYellow);
  EXPECT_EQ(target.SelectionColor(), 0x00123456);
  EXPECT_FALSE(target.URLShow());
  EXPECT_TRUE(target.ActiveRowShow());
  EXPECT_EQ(target.Font()->Name(), u"DejaVu Serif");
  EXPECT_EQ(target.Font()->Size(), 13);
  EXPECT_EQ(target.Font()->Style(), (TFontStyles{fsBold, fsStrikeOut}));
  EXPECT_EQ(target.Font()->Color(), clNavy);
  EXPECT_EQ(target.FixedFont()->Size(), 11);
  EXPECT_EQ(target.ActiveCellFont()->Style(), TFontStyles{fsItalic});
  EXPECT_EQ(target.Balloon()->BackgroundColor(), clLime);
  EXPECT_EQ(target.Balloon()->Transparency(), 120);
  EXPECT_TRUE(target.Bands()->Active());
  EXPECT_EQ(target.Bands()->PrimaryColor(), 0x00ABCDEF);
  EXPECT_EQ(target.SortSettings()->IndexColor(), clRed);
  EXPECT_EQ(target.ControlLook()->ControlStyle(), gridlook::csFlat);
  EXPECT_EQ(target.ControlLook()->CheckSize(), 19);
  EXPECT_EQ(target.Look(), glOffice2007);
  EXPECT_EQ(target.SearchFooter()->ColorTo(), clAqua);
  EXPECT_EQ(target.Grouping()->HeaderLineWidth(), 3);
  EXPECT_TRUE(target.Grouping()->SummaryLine());
  EXPECT_EQ(target.GridLineColor(), clGray);
  EXPECT_EQ(target.BackGround()->Display(), bdGradientVert);
  EXPECT_EQ(target.BackGround()->Cells(), bcAll);
  EXPECT_EQ(target.BackGround()->Top(), 7);

  // Everything written comes back: the second file equals the first.
  target.SaveVisualProps(PathOf("again.txt"));
  EXPECT_EQ(Read("again.txt"), Read("looks.txt"));
}

TEST_F(VisualPropsFile, WritesKeyValueLinesInTheirOrder) {
  TRevUvarorEvur grid(nullptr);
  RestyleGrid(grid);
  grid.SaveVisualProps(PathOf("looks.txt"));
  const std::string text = Read("looks.txt");
  EXPECT_EQ(text.substr(0, 36), "Color=clYellow\r\nHintColor=clInfoBk\r\n");
  // The leading and trailing \r\n make each text match a whole line, so a longer key with the same
  // ending does not count. The file's first line has no \r\n before it, hence the separate prefix
  // check above.
  for (const char* line :
       {"\r\nSelectionColor=$00123456\r\n", "\r\nURLShow=false\r\n", "\r\nFont.Style=fsBold,fsStrikeOut\r\n",
        "\r\nFont.Size=13\r\n", "\r\nFont.Name=DejaVu Serif\r\n", "\r\nBalloon.BackgroundColor=clLime\r\n",
        "\r\nControlLook.ControlStyle=csFlat\r\n", "\r\nLook=glOffice2007\r\n", "\r\nBackGround.Cells=bcAll\r\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  EXPECT_LT(text.find("Grouping.SummaryLineWidth="), text.find("GridLineColor="));
  // The text ends in \r\n at size - 2; searching back from size - 3 skips that one and finds the
  // end of the line before. The last line starts two characters further on, and its key with the =
  // is 19 characters long.
  const size_t lastLine = text.rfind("\r\n", text.size() - 3);
  EXPECT_EQ(text.substr(lastLine + 2, 19), "BackGround.ColorTo=");
}

TEST_F(VisualPropsFile, ACustomLookIsWrittenByNameAndComesBack) {
  TRevUvarorEvur source(nullptr);
  source.SetLook(glCustom);
  source.SaveVisualProps(PathOf("looks.txt"));
  EXPECT_NE(Read("looks.txt").find("\r\nLook=glCustom\r\n"), std::string::npos);
  TRevUvarorEvur target(nullptr);
  // Another look is set first, so glCustom can only come from the file.
  target.SetLook(glXP);
  target.LoadVisualProps(PathOf("looks.txt"));
  EXPECT_EQ(target.Look(), glCustom);
}

TEST_F(VisualPropsFile, KeysIgnoreCaseAndTheFirstLineCounts) {
  TRevUvarorEvur source(nullptr);
  source.SaveVisualProps(PathOf("looks.txt"));
  // The added lines win over the saved ones below them: look=GLXP beats both LOOK=glVista and the
  // saved Look, and the bare Color= gives clNone despite the saved colour. The saved text still
  // has to follow, since a load without Font.Size raises.
  Write("edited.txt", "look=GLXP\r\nLOOK=glVista\r\nbands.active=True\r\nColor=\r\n" + Read("looks.txt"));
  TRevUvarorEvur grid(nullptr);
  grid.LoadVisualProps(PathOf("edited.txt"));
  EXPECT_EQ(grid.Look(), glXP);
  EXPECT_TRUE(grid.Bands()->Active());
  EXPECT_EQ(grid.Color(), clNone);
}

TEST_F(VisualPropsFile, UnknownEnumerationNameLeavesTheSetting) {
  TRevUvarorEvur source(nullptr);
  source.SaveVisualProps(PathOf("looks.txt"));
  Write("edited.txt", "Look=glShiny\r\n" + Read("looks.txt"));
  TRevUvarorEvur grid(nullptr);
  grid.SetLook(glSoft);
  grid.LoadVisualProps(PathOf("edited.txt"));
  // An unknown name is passed over without an error, unlike a malformed colour, and the look set
  // beforehand stays.
  EXPECT_EQ(grid.Look(), glSoft);
}

TEST_F(VisualPropsFile, MissingFontSizeRaisesAfterTheEarlierValues) {
  Write("looks.txt", "Color=clRed\r\nURLShow=false\r\nFont.Color=clBlue\r\nFont.Style=fsItalic\r\nFont.Name=Arial\r\n");
  TRevUvarorEvur grid(nullptr);
  EXPECT_THROW(grid.LoadVisualProps(PathOf("looks.txt")), EConvertError);
  EXPECT_EQ(grid.Color(), clRed);
  EXPECT_FALSE(grid.URLShow());
  EXPECT_EQ(grid.Font()->Color(), clBlue);
  EXPECT_EQ(grid.Font()->Style(), TFontStyles{fsItalic});
  // Values are applied as they are read, with no undo: the colours and style set before the
  // missing size stay, but Font.Name, though in the file, comes after the size and is not reached.
  EXPECT_NE(grid.Font()->Name(), u"Arial");
}

TEST_F(VisualPropsFile, MalformedColourRaisesTheConversionError) {
  Write("looks.txt", "Color=notacolour\r\n");
  TRevUvarorEvur grid(nullptr);
  EXPECT_THROW(grid.LoadVisualProps(PathOf("looks.txt")), EConvertError);
}

TEST_F(VisualPropsFile, MissingFileRaises) {
  TRevUvarorEvur grid(nullptr);
  const String name = PathOf("none.txt");
  try {
    grid.LoadVisualProps(name);
    // FAIL returns from the test without throwing, so the catch below cannot swallow it. The try
    // block is there for the message, which EXPECT_THROW alone would not check.
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Cannot open file " + name);
  }
}

TEST_F(VisualPropsFile, UncreatableFileRaises) {
  TRevUvarorEvur grid(nullptr);
  // The folder "no" is not created first, so the file cannot be opened for writing.
  const String name = PathOf("no/looks.txt");
  try {
    grid.SaveVisualProps(name);
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Cannot Create " + name);
  }
}

}  // namespace
