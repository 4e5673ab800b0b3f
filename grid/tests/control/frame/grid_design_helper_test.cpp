// The design-time quick configuration panel: its items under the mouse and
// what clicking them changes.
#include <gtest/gtest.h>

#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/tests/control/painting/cell_paint_test_support.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/colors.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/menus.h"
#include "platform/ui/windowing/window_messages.h"

namespace {

// Drives the design-time panel of a grid through points computed from the panel's rectangle, and
// checks hit results, changed properties and painted pixels. The fixture shows a grid that reports
// itself as designing and derives the line pitch and top once; the tests' points build on them.
// Tests that read pixels first repaint or hover and run the driver until idle, because the canvas
// holds only what has been painted. The look menu test also hooks the window procedure to record
// the menu as it opens.
class DesigningGrid : public TRevUvarorEvur {
 public:
  using TRevUvarorEvur::TRevUvarorEvur;
  bool IsDesigning() override { return true; }
};

class GridDesignHelperTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Grid = Add<DesigningGrid>({10, 10, 300, 200});
    ShowForm();
    Panel = Grid->DesignHelperRect();
    // The panel is four lines of height h plus 18 fixed pixels: a height of 70 gives h = 13, a
    // pitch of 15 and a top 70 pixels above the client's bottom.
    const int32_t h = (Panel.Bottom - Panel.Top - 18) / 4;
    Line = h + 2;
    Top = Grid->ClientRect().Bottom - (4 * h + 18);
  }
  // A point in the middle of the n-th line band of the panel.
  int32_t BandY(int32_t n) const { return Top + n * Line + 4 + Line / 2; }
  // The grid's pixels of exactly Color inside r.
  int32_t PixelsOf(TColor Color, const TRect& r) {
    int32_t count = 0;
    for (int32_t y = r.Top; y < r.Bottom; ++y)
      for (int32_t x = r.Left; x < r.Right; ++x) count += Grid->Canvas()->Pixels(x, y) == Color;
    return count;
  }
  // Moves the designer's mouse over a point of the grid and lets it repaint.
  void HoverAt(int32_t X, int32_t Y) {
    // Y goes into the high word and X into the low one; the mask keeps a negative X from spilling
    // into Y.
    Grid->Perform(CM_DESIGNHITTEST, 0, static_cast<LPARAM>((Y << 16) | (X & 0xFFFF)));
    Driver.RunUntilIdle();
  }

  DesigningGrid* Grid = nullptr;
  TRect Panel{};
  int32_t Line = 0;
  int32_t Top = 0;
};

TEST_F(GridDesignHelperTest, ThePanelSitsInTheBottomRightCorner) {
  const TRect client = Grid->ClientRect();
  EXPECT_EQ(Panel.Right, client.Right);
  EXPECT_EQ(Panel.Bottom, client.Bottom);
  EXPECT_EQ(Panel.Left, client.Right - 150);
  EXPECT_GT(Line, 4);
}

TEST_F(GridDesignHelperTest, HitTestFindsEachItem) {
  // The results are item numbers: 1 to 3 for the option lines from the top down, 4 for the close
  // button and -1 for a point on no item, even one just 5 pixels left of a line.
  EXPECT_EQ(Grid->DesignHelperHitTest(Panel.Right - 8, Top + 8), 4);
  EXPECT_EQ(Grid->DesignHelperHitTest(Panel.Left + 10, BandY(1)), 1);
  EXPECT_EQ(Grid->DesignHelperHitTest(Panel.Left + 10, BandY(2)), 2);
  EXPECT_EQ(Grid->DesignHelperHitTest(Panel.Left + 10, BandY(3)), 3);
  EXPECT_EQ(Grid->DesignHelperHitTest(5, 5), -1);
  EXPECT_EQ(Grid->DesignHelperHitTest(Panel.Left - 5, BandY(1)), -1);
}

TEST_F(GridDesignHelperTest, ClicksToggleEditingAndColumnNumbersAndClose) {
  const bool editing = Grid->Options().Contains(goEditing);
  const int32_t formWidth = Form->Width();
  Grid->DesignHelperClick(Panel.Left + 10, BandY(1));
  EXPECT_NE(Grid->Options().Contains(goEditing), editing);
  EXPECT_EQ(Form->Width(), formWidth);
  Grid->DesignHelperClick(Panel.Left + 10, BandY(2));
  EXPECT_TRUE(Grid->ShowColNrs());
  Grid->DesignHelperClick(Panel.Left + 10, BandY(2));
  EXPECT_FALSE(Grid->ShowColNrs());
  // Without this, the last check would also pass for a panel that was hidden all along.
  ASSERT_TRUE(Grid->ShowDesignHelper());
  Grid->DesignHelperClick(Panel.Right - 8, Top + 8);
  EXPECT_FALSE(Grid->ShowDesignHelper());
}

TEST_F(GridDesignHelperTest, ThePanelIsPaintedWithItsFrameGlyphAndNavyLabels) {
  Grid->Repaint();
  Driver.RunUntilIdle();
  TCanvas& canvas = *Grid->Canvas();
  const TColor info = ColorToRGB(clInfoBk);
  EXPECT_EQ(canvas.Pixels(Panel.Left, Panel.Top + Line), 0x808080) << "grey frame";
  EXPECT_EQ(canvas.Pixels(Panel.Right - 1, BandY(2)), 0x808080);
  EXPECT_EQ(canvas.Pixels(Panel.Left + 2, Panel.Bottom - 2), info) << "info-coloured inside";
  EXPECT_EQ(canvas.Pixels(Panel.Right - 5, BandY(2)), info);
  EXPECT_NE(canvas.Pixels(Panel.Left - 3, BandY(2)), info) << "nothing outside the panel";
  // The close glyph's black cross.
  EXPECT_EQ(canvas.Pixels(Panel.Right - 16 + 7, Panel.Top + 2 + 7), clBlack);
  // The caption is underlined navy; the check boxes are drawn over the panel.
  EXPECT_GT(PixelsOf(clNavy, {Panel.Left + 4, Panel.Top + 4, Panel.Right - 20, Panel.Top + 4 + Line}), 20);
  int32_t boxPixels = 0;
  for (int32_t x = Panel.Left + 4; x < Panel.Left + 20; ++x) boxPixels += canvas.Pixels(x, Top + Line + 2 + 8) != info;
  EXPECT_GT(boxPixels, 1);
}

TEST_F(GridDesignHelperTest, TheCheckBoxesAreTheWindowsXPGlyphsOfTheirState) {
  const auto glyphAt = [this](const String& name, int32_t x, int32_t y) {
    return GlyphOnCanvasAt(Grid->Canvas(), name, x, y);
  };
  // The bare line height. The two boxes still lie one pitch apart: with h = 13 they start 17 and
  // 32 pixels below the panel's top.
  const int32_t h = Line - 2;
  // Changing a copy of the current set leaves the other options as they are; editing is forced on
  // so that the first box's state is certain.
  TGridOptions options = Grid->Options();
  options.Include(goEditing);
  Grid->SetOptions(options);
  Grid->Repaint();
  Driver.RunUntilIdle();
  EXPECT_TRUE(glyphAt(u"DSGCHK05", Panel.Left + 4, Panel.Top + h + 4)) << "editing: checked";
  EXPECT_TRUE(glyphAt(u"DSGCHK06", Panel.Left + 4, Panel.Top + 2 * h + 6)) << "no column numbers: unchecked";
}

TEST_F(GridDesignHelperTest, TheCloseButtonIsTheSharedCloseGlyph) {
  Grid->Repaint();
  Driver.RunUntilIdle();
  EXPECT_TRUE(GlyphOnCanvasAt(Grid->Canvas(), u"DSGCLOSE", Panel.Right - 16, Panel.Top + 2));
  EXPECT_EQ(Grid->Canvas()->Pixels(Panel.Right - 16, Panel.Top + 2), ColorToRGB(clInfoBk))
      << "the glyph's key colour lets the panel show through";
}

TEST_F(GridDesignHelperTest, TheItemUnderTheMouseIsUnderlined) {
  // Starts right of the check box and covers the first option's line, so the navy counted is its
  // label and underline.
  const TRect allowEdit{Panel.Left + 22, Top + Line + 4, Panel.Left + 120, Top + 2 * Line + 4};
  // A point outside the panel gives the count without an underline; the last hover returns there
  // to show that the underline goes away again.
  HoverAt(5, 5);
  const int32_t plain = PixelsOf(clNavy, allowEdit);
  HoverAt(Panel.Left + 10, BandY(1));
  const int32_t hovered = PixelsOf(clNavy, allowEdit);
  EXPECT_GT(hovered, plain + 10) << "an underline of the label's width";
  HoverAt(5, 5);
  EXPECT_EQ(PixelsOf(clNavy, allowEdit), plain);
}

// What the look menu offered when it opened.
struct DesignLookMenu {
  std::vector<String> Captions;
  std::vector<UINT> Commands;
  std::vector<bool> Checked;
};

TEST_F(GridDesignHelperTest, TheLookItemOffersTheLooksAndSetsTheOneChosen) {
  Grid->SetLook(glSoft);
  DesignLookMenu offered;
  // Called from the hook and put back at the end, since the hook refers to locals of this test.
  const TWndMethod original = Grid->WindowProc;
  Grid->WindowProc = [&](TMessage& m) {
    // This message arrives just before the popup shows, with the menu handle in WParam, so the
    // items can be read while the menu exists.
    if (m.Msg == WM_INITMENUPOPUP) {
      const auto menu = reinterpret_cast<HMENU>(m.WParam);
      for (int32_t i = 0; i < GetMenuItemCount(menu); ++i) {
        offered.Captions.push_back(GetMenuString(menu, i, MF_BYPOSITION));
        offered.Commands.push_back(GetMenuItemID(menu, i));
        offered.Checked.push_back((GetMenuState(menu, i, MF_BYPOSITION) & MF_CHECKED) != 0);
      }
    }
    original(m);
  };
  const int32_t formWidth = Form->Width();
  // The sixth item, "Office 2007".
  Driver.WhenIdle([&] {
    // Scheduled before the click, because an open popup menu runs its own message loop until it
    // closes. The first Down marks the first item, so six reach the sixth.
    for (int32_t i = 0; i < 6; ++i) Driver.PressKey(VK_DOWN);
    Driver.PressKey(VK_RETURN);
  });
  Grid->DesignHelperClick(Panel.Left + 10, BandY(3));
  Driver.RunUntilIdle();

  const std::vector<String> captions{u"Standard",    u"Soft",       u"Classic",       u"ZUV",      u"ListView",
                                     u"Office 2007", u"Windows XP", u"Windows Vista", u"Windows 7"};
  EXPECT_EQ(offered.Captions, captions);
  // Each command is the look's value plus one, so even a look with the value 0 gets a command
  // other than 0.
  const std::vector<UINT> commands{glStandard + 1u,   glSoft + 1u, glClassic + 1u, glZUV + 1u, glListView + 1u,
                                   glOffice2007 + 1u, glXP + 1u,   glVista + 1u,   glWin7 + 1u};
  EXPECT_EQ(offered.Commands, commands);
  // Only Soft, the look set at the start, is checked. The comparisons come before the menu opens
  // again, because the hook would then append its items to the same vectors.
  EXPECT_EQ(offered.Checked, (std::vector<bool>{false, true, false, false, false, false, false, false, false}));
  EXPECT_EQ(Grid->Look(), glOffice2007);
  EXPECT_EQ(Form->Width(), formWidth);

  Driver.WhenIdle([&] { Driver.PressKey(VK_ESCAPE); });
  Grid->DesignHelperClick(Panel.Left + 10, BandY(3));
  EXPECT_EQ(Grid->Look(), glOffice2007) << "a dismissed menu keeps the look";
  Grid->WindowProc = original;
}

}  // namespace
