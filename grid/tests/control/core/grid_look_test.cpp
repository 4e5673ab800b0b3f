// The preset looks: what each sets, which style calls it makes through the
// grid, and the link display switches.
#include <gtest/gtest.h>

#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/options/control_look.h"
#include "grid/options/search_footer.h"
#include "grid/options/sort_settings.h"
#include "platform/graphics/colors.h"

namespace {

// A grid that notes the style calls its looks make.
class TStyleLogGrid : public TRevUvarorEvur {
 public:
  using TRevUvarorEvur::TRevUvarorEvur;
  std::vector<TDazGridStyle> Styles;
  std::vector<TZUVStyle> EditorStyles;
  // Counts calls to Invalidate. Calls made while the base constructor runs are not counted,
  // because virtual calls reach this class only after the base is built.
  int32_t Repaints = 0;
  // Notes the call and then passes it on, so the look keeps its real effect on the grid. It sees
  // the looks' calls because they go through the virtual method.
  void SetStyle(TDazGridStyle AStyle) override {
    Styles.push_back(AStyle);
    TRevUvarorEvur::SetStyle(AStyle);
  }
  void StyleDropDownEditors(TZUVStyle AStyle) override {
    EditorStyles.push_back(AStyle);
    TRevUvarorEvur::StyleDropDownEditors(AStyle);
  }
  void Invalidate() override {
    ++Repaints;
    TRevUvarorEvur::Invalidate();
  }
};

class GridLookTest : public ::testing::Test {
 protected:
  TStyleLogGrid Grid{nullptr};
};

struct PresetCase {
  TGridLook Look;
  TDazGridStyle Style;
  TGridSelectionStyle Selection;
};

TEST_F(GridLookTest, TheStyledLooksApplyTheirPresetThroughTheGrid) {
  const PresetCase cases[] = {
      {glVista, gsWindowsVista, ssVista}, {glWin7, gsWindows7, ssWin7}, {glOffice2007, gsOffice2007Luna, ssOffice2007}};
  for (const PresetCase& c : cases) {
    Grid.Styles.clear();
    // One grid runs through all three presets. Without moving the scroll type away again, ssNormal
    // could be left over from the previous case and the check below would prove nothing; the log
    // is cleared for the same reason.
    Grid.SetScrollType(ssFlat);
    Grid.SetLook(c.Look);
    EXPECT_EQ(Grid.Look(), c.Look);
    EXPECT_EQ(Grid.Styles, std::vector<TDazGridStyle>{c.Style});
    // For these styles the two enumerations share their numeric values, so the component style can
    // be compared after a plain cast. Renumbering either one breaks this.
    EXPECT_EQ(Grid.ComponentStyle(), static_cast<TZUVStyle>(c.Style));
    EXPECT_EQ(Grid.SelectionStyle(), c.Selection);
    EXPECT_EQ(Grid.ScrollType(), ssNormal);
    EXPECT_TRUE(Grid.EditorStyles.empty());
  }
}

TEST_F(GridLookTest, Office2007AndBackToStandardLeavesPlainFixedCells) {
  // Two arbitrary colours go in first, so that finding clNone afterwards shows the Office 2007
  // look clearing them.
  Grid.ControlLook()->SetFixedGradientMirrorFrom(0x111111);
  Grid.SortSettings()->SetHeaderColor(0x222222);
  Grid.SetLook(glOffice2007);
  EXPECT_EQ(Grid.SelectionStyle(), ssOffice2007);
  EXPECT_EQ(Grid.ControlLook()->FixedGradientMirrorFrom(), clNone);
  EXPECT_EQ(Grid.SortSettings()->HeaderColor(), clNone);

  Grid.SetFixedColor(0x333333);
  Grid.SetGridLineColor(0x444444);
  Grid.SetBorderColor(0x555555);
  Grid.SetBorderStyle(bsNone);
  Grid.SetLook(glStandard);
  EXPECT_EQ(Grid.SelectionStyle(), ssDefault);
  // The log is not cleared in this test, so a single entry also shows that the Office 2007 look
  // before it made no call for the editors.
  EXPECT_EQ(Grid.EditorStyles, std::vector<TZUVStyle>{tsWindowsXP});
  EXPECT_EQ(Grid.FixedColor(), clBtnFace);
  EXPECT_EQ(Grid.ControlLook()->FixedGradientFrom(), clBtnFace);
  EXPECT_EQ(Grid.ControlLook()->FixedGradientTo(), clNone);
  EXPECT_EQ(Grid.GridFixedLineColor(), 0x808080);
  EXPECT_EQ(Grid.GridLineColor(), 0xC0C0C0);
  EXPECT_EQ(Grid.ActiveCellColor(), 0x808080);
  EXPECT_EQ(Grid.SelectionColor(), clHighlight);
  EXPECT_EQ(Grid.SelectionTextColor(), clHighlightText);
  EXPECT_EQ(Grid.SearchFooter()->Color(), clBtnFace);
  EXPECT_EQ(Grid.SearchFooter()->ColorTo(), clBtnFace);
  EXPECT_EQ(Grid.BorderStyle(), bsSingle);
  EXPECT_EQ(Grid.BorderColor(), 0xB99D7F);
}

TEST_F(GridLookTest, TheWindowsXPLookSetsItsGradientsAndSelectionColours) {
  // The standard look leaves the active cell at 0x808080 and the gradient's end at clNone, so the
  // values checked below must come from the XP look.
  Grid.SetLook(glStandard);
  Grid.SetLook(glXP);
  EXPECT_EQ(Grid.SelectionStyle(), ssDefault);
  EXPECT_EQ(Grid.ActiveCellColor(), 0xEACAB6);
  EXPECT_EQ(Grid.SelectionColor(), 0xEACAB6);
  EXPECT_EQ(Grid.SelectionTextColor(), clBlack);
  EXPECT_EQ(Grid.ControlLook()->FixedGradientFrom(), 0xFFFFFF);
  EXPECT_EQ(Grid.ControlLook()->FixedGradientTo(), clBtnFace);
  EXPECT_EQ(Grid.ControlLook()->FixedGradientHoverMirrorTo(), 0xABBCBF);
  EXPECT_EQ(Grid.ControlLook()->FixedGradientDownMirrorTo(), 0x627376);
  EXPECT_EQ(Grid.FixedGradientColor(fgcFrom), 0xFFFFFF);  // the grid's painting copy
  Grid.SetLook(glZUV);
  EXPECT_EQ(Grid.ControlLook()->FixedGradientTo(), 0xC0C0C0);
}

// The XP and ZUV looks give the find bar the fixed cells' gradient as the
// grid holds it when the bar takes it (system colours as their values):
// white to the button face for both, the ZUV look's own end colour coming
// after.
TEST_F(GridLookTest, TheXPAndZUVLooksGiveTheFindBarTheFixedCellsGradient) {
  for (const TGridLook look : {glXP, glZUV}) {
    // The standard look sets both find bar colours to clBtnFace. Going through it each time means
    // the white start comes from the look under test and is not left from the round before.
    Grid.SetLook(glStandard);
    Grid.SetLook(look);
    EXPECT_EQ(Grid.SearchFooter()->Color(), 0xFFFFFF) << int(look);
    EXPECT_EQ(Grid.SearchFooter()->ColorTo(), ColorToRGB(clBtnFace)) << int(look);
  }
}

TEST_F(GridLookTest, TheCurrentLookAgainChangesNothing) {
  Grid.SetLook(glWin7);
  Grid.Styles.clear();
  Grid.SetBorderColor(0x123456);
  Grid.SetScrollType(ssFlat);
  // Read after the two setters, which may repaint on their own. A real change of look would reset
  // both the border colour and the scroll type, so their survival shows that the second SetLook
  // does nothing.
  const int32_t repaints = Grid.Repaints;
  Grid.SetLook(glWin7);
  EXPECT_TRUE(Grid.Styles.empty());
  EXPECT_EQ(Grid.BorderColor(), 0x123456);
  EXPECT_EQ(Grid.ScrollType(), ssFlat);
  EXPECT_EQ(Grid.Repaints, repaints);
}

TEST_F(GridLookTest, TheCustomLookKeepsEveryColourAndResetsOnlyScrollingAndBorder) {
  Grid.SetLook(glVista);
  Grid.ControlLook()->SetFixedGradientFrom(0x010203);
  Grid.SortSettings()->SetHeaderColor(0x040506);
  Grid.SetSelectionColor(0x070809);
  Grid.SetGridLineColor(0x0A0B0C);
  Grid.SetBorderColor(0x0D0E0F);
  Grid.SetBorderStyle(bsNone);
  Grid.SetScrollType(ssMetro);
  // The Vista look logged a style call of its own, which has to go before the custom look can be
  // shown to make none.
  Grid.Styles.clear();
  Grid.SetLook(glCustom);
  EXPECT_TRUE(Grid.Styles.empty());
  EXPECT_TRUE(Grid.EditorStyles.empty());
  // The test never sets this value itself. It is what the Vista look left, so the custom look
  // builds on whatever look came before it.
  EXPECT_EQ(Grid.SelectionStyle(), ssVista);
  EXPECT_EQ(Grid.ControlLook()->FixedGradientFrom(), 0x010203);
  EXPECT_EQ(Grid.SortSettings()->HeaderColor(), 0x040506);
  EXPECT_EQ(Grid.SelectionColor(), 0x070809);
  EXPECT_EQ(Grid.GridLineColor(), 0x0A0B0C);
  EXPECT_EQ(Grid.ScrollType(), ssNormal);
  EXPECT_EQ(Grid.BorderStyle(), bsSingle);
  EXPECT_EQ(Grid.BorderColor(), 0xB99D7F);
}

TEST_F(GridLookTest, ADesignedGridLeavesItsDropDownEditorsAlone) {
  TStyleLogGrid designed(nullptr);
  // The designing state has to be in place before SetLook, the call that would otherwise restyle
  // the editors.
  designed.SetDesigning(true);
  designed.SetLook(glListView);
  EXPECT_TRUE(designed.EditorStyles.empty());
  EXPECT_EQ(designed.SelectionStyle(), ssDefault);
}

TEST_F(GridLookTest, LooksHaveANameAndACaption) {
  String name = u"unchanged", caption = u"unchanged";
  TRevUvarorEvur::LookCaption(glXP, caption);
  EXPECT_EQ(caption, u"Windows XP");
  TRevUvarorEvur::LookName(glXP, name);
  EXPECT_EQ(name, u"glXP");
  const std::pair<TGridLook, const char16_t*> captions[] = {
      {glStandard, u"Standard"}, {glSoft, u"Soft"},           {glClassic, u"Classic"}, {glZUV, u"ZUV"},
      {glListView, u"ListView"}, {glVista, u"Windows Vista"}, {glWin7, u"Windows 7"},  {glOffice2007, u"Office2007"}};
  for (const auto& [look, text] : captions) {
    TRevUvarorEvur::LookCaption(look, caption);
    EXPECT_EQ(caption, text);
  }
  TRevUvarorEvur::LookName(glOffice2007, name);
  EXPECT_EQ(name, u"glOffice2007");
  // The custom look has no name or caption, and both calls leave the caller's string alone. The
  // Office 2007 texts from the calls before are still there, so a caller should give the string a
  // starting value.
  TRevUvarorEvur::LookName(glCustom, name);
  TRevUvarorEvur::LookCaption(glCustom, caption);
  EXPECT_EQ(name, u"glOffice2007");
  EXPECT_EQ(caption, u"Office2007");
}

TEST_F(GridLookTest, LinkSwitchesRepaintWhenTheyMatter) {
  // Runs one change and returns how many times the grid was invalidated during it, so the checks
  // do not depend on the running total.
  const auto repaintsOf = [&](auto change) {
    const int32_t before = Grid.Repaints;
    change();
    return Grid.Repaints - before;
  };
  EXPECT_EQ(repaintsOf([&] { Grid.SetURLColor(0x00FF00); }), 0);  // links not shown
  EXPECT_EQ(Grid.URLColor(), 0x00FF00);
  // The value is stored although nothing repaints while links are hidden. The later
  // SetURLFull(true) thus repeats the same value and still repaints, unlike the colour and show
  // switches, which ignore a repeated value.
  EXPECT_EQ(repaintsOf([&] { Grid.SetURLFull(true); }), 0);
  EXPECT_EQ(repaintsOf([&] { Grid.SetURLShow(true); }), 1);
  EXPECT_EQ(repaintsOf([&] { Grid.SetURLShow(true); }), 0);
  EXPECT_EQ(repaintsOf([&] { Grid.SetURLColor(0x0000FF); }), 1);
  EXPECT_EQ(repaintsOf([&] { Grid.SetURLColor(0x0000FF); }), 0);
  EXPECT_EQ(repaintsOf([&] { Grid.SetURLFull(true); }), 1);  // stored and repainted every time
  EXPECT_EQ(repaintsOf([&] { Grid.SetURLShowInText(true); }), 1);
  EXPECT_EQ(repaintsOf([&] { Grid.SetURLShowInText(true); }), 0);
  EXPECT_TRUE(Grid.URLShowInText());
  EXPECT_TRUE(Grid.URLFull());
}

// The control look's normal fixed-cell colours are the grid's own gradient
// properties: set through the look they reach the grid resolved to RGB and
// repaint it; the hovered and pressed colours reach it as given, unpainted.
struct TLookGradientCase {
  // The setter is held as a member pointer so that one loop can drive all six colours. Which names
  // the same colour for reading it back from the look and from the grid.
  void (TControlLook::*Set)(TColor);
  TFixedGradientColor Which;
  TColor GridCopy;
  int32_t Repaints;
};

TEST_F(GridLookTest, TheLooksNormalFixedGradientReachesTheGridResolvedAndRepaintsIt) {
  const TColor face = ColorToRGB(clBtnFace);
  const TLookGradientCase cases[] = {
      {&TControlLook::SetFixedGradientFrom, fgcFrom, face, 1},
      {&TControlLook::SetFixedGradientTo, fgcTo, face, 1},
      {&TControlLook::SetFixedGradientMirrorFrom, fgcMirrorFrom, face, 1},
      {&TControlLook::SetFixedGradientMirrorTo, fgcMirrorTo, face, 1},
      {&TControlLook::SetFixedGradientHoverFrom, fgcHoverFrom, clBtnFace, 0},
      {&TControlLook::SetFixedGradientDownMirrorTo, fgcDownMirrorTo, clBtnFace, 0},
  };
  for (const TLookGradientCase& c : cases) {
    SCOPED_TRACE(int(c.Which));
    const int32_t before = Grid.Repaints;
    (Grid.ControlLook()->*c.Set)(clBtnFace);
    // The look keeps clBtnFace as given for each colour. Only the grid's copy differs: the four
    // normal colours are held there as the RGB value, the hover and down ones still as clBtnFace.
    EXPECT_EQ(Grid.ControlLook()->Gradient(c.Which), clBtnFace);
    EXPECT_EQ(Grid.FixedGradientColor(c.Which), c.GridCopy);
    EXPECT_EQ(Grid.Repaints - before, c.Repaints);
  }
}

}  // namespace
