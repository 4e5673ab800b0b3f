// The floating footer's strip: shown and sized by the footer settings, the
// grid's last row under the grid's columns, the previews and the
// application's painting, hints and clicks by column.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "grid/companions/footer_panel.h"
#include "grid/companions/footer_template.h"
#include "grid/control/core/grid_control.h"
#include "grid/options/floating_footer.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/colors.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/support/middle_east_scope.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/components/hint_window.h"

namespace {

class FooterPanelTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    grid = Add<TRevUvarorEvur>({0, 0, 380, 220});
    grid->SetColCount(8);
    grid->SetRowCount(6);
    for (int32_t c = 0; c < 8; ++c) grid->SetCells(c, 5, IntToStr(c));
    ShowForm();
    footer = grid->FloatingFooter();
    panel = dynamic_cast<TFooterPanel*>(grid->FooterPanel());
  }
  void ShowFooter(TFooterStyle style) {
    footer->SetHeight(grid->DefaultRowHeight());
    footer->SetFooterStyle(style);
    footer->SetVisible(true);
    Driver.RunUntilIdle();
  }
  // The strip as it paints itself.
  std::unique_ptr<TBitmap> Picture() {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(panel->Width(), panel->Height());
    panel->PaintTo(bitmap->Canvas()->Handle(), 0, 0);
    return bitmap;
  }

  TRevUvarorEvur* grid = nullptr;
  TFloatingFooter* footer = nullptr;
  TFooterPanel* panel = nullptr;
};

TEST_F(FooterPanelTest, TheFixedLastRowStyleKeepsTheLastRowAsFooterUntilTheStyleChanges) {
  ASSERT_NE(panel, nullptr);
  ShowFooter(fsFixedLastRow);
  EXPECT_EQ(grid->FixedFooters(), 1);
  EXPECT_TRUE(grid->HideLastRow());
  EXPECT_TRUE(panel->Visible());

  footer->SetFooterStyle(fsColumnPreview);
  EXPECT_FALSE(grid->HideLastRow());
  EXPECT_EQ(grid->FixedFooters(), 1);
  footer->SetVisible(true);
  EXPECT_EQ(grid->FixedFooters(), 0);
}

TEST_F(FooterPanelTest, TheStripIsOnePixelLowerThanItsHeightUntilItsWindowIsMade) {
  footer->SetHeight(30);
  footer->SetVisible(true);
  EXPECT_EQ(panel->Height(), 29);

  auto* fresh = new TRevUvarorEvur(Form);
  fresh->FloatingFooter()->SetHeight(30);
  fresh->FloatingFooter()->SetVisible(true);
  bool created = false;
  fresh->OnCreatedFloatingFooter = [&](TObject* Sender) { created = Sender == fresh; };
  fresh->SetParent(Form);
  fresh->HandleNeeded();
  Driver.RunUntilIdle();
  EXPECT_EQ(fresh->FooterPanel()->Height(), 30);
  EXPECT_TRUE(created);
}

TEST_F(FooterPanelTest, AClickOnTheSecondScrolledColumnNamesLeftColumnPlusOne) {
  ShowFooter(fsFixedLastRow);
  grid->SetLeftCol(3);
  std::vector<TPoint> clicks;
  int32_t plainClicks = 0;
  grid->OnClick = [&](TObject* Sender) { plainClicks += Sender == grid; };
  grid->OnClickCell = [&](TObject*, int32_t ARow, int32_t ACol) { clicks.push_back({ACol, ARow}); };
  const int32_t x = grid->ColWidths(0) + grid->ColWidths(3) + 5;
  panel->MouseUp(mbLeft, {}, x, 4);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0], (TPoint{4, 5}));
  EXPECT_EQ(plainClicks, 1);
  // Beyond the last column a click names the last column.
  panel->MouseUp(mbLeft, {}, 5000, 4);
  EXPECT_EQ(clicks[1], (TPoint{7, 5}));
}

TEST_F(FooterPanelTest, RightToLeftCountsTheColumnsFromTheRightEdge) {
  ShowFooter(fsFixedLastRow);
  const MiddleEastScope hebrew;  // right-to-left modes take effect there
  grid->SetBiDiMode(bdRightToLeft);
  std::vector<int32_t> columns;
  grid->OnClickCell = [&](TObject*, int32_t, int32_t ACol) { columns.push_back(ACol); };
  const int32_t width = panel->ClientWidth();
  panel->MouseUp(mbLeft, {}, width - 3, 4);
  panel->MouseUp(mbLeft, {}, width - grid->ColWidths(0) - 3, 4);
  EXPECT_EQ(columns, (std::vector<int32_t>{0, 1}));
}

// Dark pixels (the text) inside the strip's part from x = left to right.
int32_t FooterInkBetween(TBitmap* picture, int32_t left, int32_t right) {
  int32_t ink = 0;
  for (int32_t y = 0; y < picture->Height(); ++y)
    for (int32_t x = std::max(left, 0); x < std::min(right, picture->Width()); ++x) {
      const TColor c = picture->Canvas()->Pixels(x, y);
      ink += GetRValue(c) < 0x60 && GetGValue(c) < 0x60 && GetBValue(c) < 0x60;
    }
  return ink;
}

TEST_F(FooterPanelTest, RightToLeftPaintsEachFooterCellMirroredOnce) {
  for (int32_t c = 0; c < 8; ++c) grid->SetCells(c, 5, c == 1 ? u"WWWW" : u"");
  ShowFooter(fsFixedLastRow);
  const int32_t left = grid->ColWidths(0), right = left + grid->ColWidths(1);
  const int32_t width = panel->ClientWidth();
  ASSERT_LE(right, width - right) << "the mirrored cell must not overlap the cell";
  const auto leftToRight = Picture();
  EXPECT_GT(FooterInkBetween(leftToRight.get(), left, right), 0);
  EXPECT_EQ(FooterInkBetween(leftToRight.get(), width - right, width - left), 0);

  const MiddleEastScope hebrew;  // right-to-left modes take effect there

  grid->SetBiDiMode(bdRightToLeft);
  const auto rightToLeft = Picture();
  EXPECT_EQ(FooterInkBetween(rightToLeft.get(), left, right), 0);
  EXPECT_EQ(FooterInkBetween(rightToLeft.get(), width - right, width - left),
            FooterInkBetween(leftToRight.get(), left, right));
}

// The footer row read right to left is the mirror image of the row read left
// to right, as the grid's mirror relation sees it: inside each footer cell
// every pixel row holds the same colours (a cell's content is drawn the right
// way round at its mirrored place); beside the cells the strip is mirrored
// pixel for pixel.
TEST_F(FooterPanelTest, RightToLeftTheFooterRowIsTheMirrorImage) {
  for (int32_t c = 0; c < 8; ++c) {
    grid->SetCells(c, 5, u"");
    grid->SetColWidths(c, 40);
  }
  ShowFooter(fsFixedLastRow);
  const MiddleEastScope hebrew;  // right-to-left modes take effect there
  // The strip's window is made again on the first switch, which gives it its
  // full height: both pictures are taken after it.
  grid->SetBiDiMode(bdRightToLeft);
  for (const TGridLook look : {glStandard, glSoft, glZUV, glXP, glVista, glWin7, glOffice2007}) {
    SCOPED_TRACE(int(look));
    grid->SetLook(look);
    grid->SetBiDiMode(bdLeftToRight);
    const auto leftToRight = Picture();
    grid->SetBiDiMode(bdRightToLeft);
    const auto rightToLeft = Picture();
    const int32_t width = leftToRight->Width(), height = leftToRight->Height();
    ASSERT_EQ(rightToLeft->Width(), width);
    ASSERT_EQ(rightToLeft->Height(), height);
    ASSERT_LT(panel->FooterWidth(), width);
    const auto colours = [](TBitmap* picture, int32_t left, int32_t right, int32_t y) {
      std::vector<TColor> found;
      for (int32_t x = left; x < right; ++x) found.push_back(picture->Canvas()->Pixels(x, y));
      std::ranges::sort(found);
      return found;
    };
    int32_t left = 0;
    for (int32_t c = 0; c < grid->ColCount(); ++c) {
      const int32_t right = left + grid->ColWidths(c);
      for (int32_t y = 0; y < height; ++y)
        EXPECT_EQ(colours(rightToLeft.get(), width - right, width - left, y),
                  colours(leftToRight.get(), left, right, y))
            << "column " << c << ", pixel row " << y;
      left = right;
    }
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = left; x < width; ++x)
        EXPECT_EQ(rightToLeft->Canvas()->Pixels(width - 1 - x, y), leftToRight->Canvas()->Pixels(x, y))
            << "beside the cells at " << x << ", " << y;
  }
}

TEST_F(FooterPanelTest, HintsAskForTheColumnUnderTheMouse) {
  ShowFooter(fsFixedLastRow);
  footer->SetShowHint(true);
  std::vector<TPoint> asked;
  grid->OnGridHint = [&](TObject*, int32_t ARow, int32_t ACol, String& hint) {
    asked.push_back({ACol, ARow});
    hint = u"sum";
  };
  THintInfo info;
  info.CursorPos = {grid->ColWidths(0) + 3, 4};
  EXPECT_EQ(panel->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info)), 0);
  EXPECT_EQ(info.HintStr, u"sum");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], (TPoint{1, 5}));
  EXPECT_EQ(panel->LastHintX(), 1);
  panel->Perform(CM_MOUSELEAVE);
  EXPECT_EQ(panel->LastHintX(), -1);

  info.CursorPos = {5000, 4};
  panel->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_EQ(panel->LastHintX(), -1);
}

// The line along the strip's top: none with BorderColor none.
struct BorderCase {
  TColor Border;
  bool Drawn;
};

class FooterBorderTest : public FooterPanelTest, public ::testing::WithParamInterface<BorderCase> {};

TEST_P(FooterBorderTest, TheTopLineFollowsBorderColor) {
  ShowFooter(fsColumnPreview);
  footer->SetColor(clAqua);
  footer->SetBorderColor(GetParam().Border);
  const auto picture = Picture();
  const int32_t x = panel->FooterWidth() / 2;
  if (GetParam().Drawn)
    EXPECT_EQ(picture->Canvas()->Pixels(x, 0), GetParam().Border);
  else
    EXPECT_NE(picture->Canvas()->Pixels(x, 0), clRed);
}

INSTANTIATE_TEST_SUITE_P(Colors, FooterBorderTest,
                         ::testing::Values(BorderCase{clNone, false}, BorderCase{clRed, true}));

TEST_F(FooterPanelTest, TheLastRowCellsStandUnderTheirColumnsInTheirColours) {
  grid->SetColors(2, 5, clYellow);
  footer->SetColor(clAqua);
  ShowFooter(fsFixedLastRow);
  const auto picture = Picture();
  const int32_t cellLeft = grid->ColWidths(0) + grid->ColWidths(1);
  EXPECT_EQ(picture->Canvas()->Pixels(cellLeft + grid->ColWidths(2) - 5, picture->Height() - 3), clYellow);
  // Beyond the footer columns the grid's colour.
  if (panel->FooterWidth() < panel->Width()) {
    EXPECT_EQ(picture->Canvas()->Pixels(panel->Width() - 1, picture->Height() / 2), grid->Color());
  }
}

// A merged area in the footer row paints once, from its base cell over the
// columns it shows, with hidden columns before, inside and after it as
// without any. Columns here are real columns; the event names displayed ones.
struct MergedFooterCase {
  const char* Where;
  int32_t Hidden;
  std::vector<int32_t> Painted;  // real columns painted by the event
  int32_t FirstShown = 3;        // the real column the area paints from
};

class MergedFooterTest : public FooterPanelTest, public ::testing::WithParamInterface<MergedFooterCase> {};

TEST_P(MergedFooterTest, AMergedFooterCellPaintsOnceOverItsShownColumns) {
  const MergedFooterCase c = GetParam();
  grid->MergeCells(3, 5, 3, 1);  // real columns 3 to 5 of the footer row
  if (c.Hidden >= 0) grid->HideColumn(c.Hidden);
  for (int32_t d = 0; d < grid->ColCount(); ++d) grid->SetColWidths(d, 30 + 3 * d);
  std::vector<int32_t> painted;
  std::vector<TRect> rects;
  grid->OnFooterPaint = [&](TObject*, int32_t AColumn, TCanvas*, TRect ARect) {
    painted.push_back(grid->DisplToRealCol(AColumn));
    rects.push_back(ARect);
  };
  ShowFooter(fsFixedLastRow);
  painted.clear();
  Picture();
  ASSERT_EQ(painted, c.Painted);
  // The x where a displayed column starts.
  auto start = [this](int32_t displ) {
    int32_t x = 0;
    for (int32_t d = 0; d < displ; ++d) x += grid->ColWidths(d);
    return x;
  };
  const int32_t base = grid->RealToDisplCol(3), end = grid->RealToDisplCol(6);
  const size_t at = static_cast<size_t>(std::find(painted.begin(), painted.end(), c.FirstShown) - painted.begin());
  ASSERT_LT(at, rects.size());
  EXPECT_GE(rects[at].Left, start(base));
  EXPECT_LE(rects[at].Left, start(base) + 1);
  EXPECT_EQ(rects[at].Right, start(end) - 1) << "over the area's shown columns";
  ASSERT_LT(at + 1, rects.size());
  EXPECT_EQ(rects[at + 1].Right, start(end) + grid->ColWidths(end) - 1) << "the column after the area";
}

INSTANTIATE_TEST_SUITE_P(HiddenColumns, MergedFooterTest,
                         ::testing::Values(MergedFooterCase{"None", -1, {1, 2, 3, 6, 7}},
                                           MergedFooterCase{"Before", 1, {2, 3, 6, 7}},
                                           MergedFooterCase{"Inside", 4, {1, 2, 3, 6, 7}},
                                           MergedFooterCase{"After", 6, {1, 2, 3, 7}},
                                           MergedFooterCase{"BaseColumn", 3, {1, 2, 4, 6, 7}, 4}),
                         [](const auto& info) { return std::string(info.param.Where); });

TEST_F(FooterPanelTest, CustomPaintHandsTheApplicationTheWholeStrip) {
  std::vector<int32_t> columns;
  grid->OnFooterPaint = [&](TObject* Sender, int32_t AColumn, TCanvas* Canvas, TRect ARect) {
    EXPECT_EQ(Sender, panel);
    columns.push_back(AColumn);
    Canvas->Brush()->SetColor(clLime);
    Canvas->FillRect(ARect);
  };
  footer->SetColumn(3);
  ShowFooter(fsCustomPaint);
  columns.clear();
  const auto picture = Picture();
  EXPECT_EQ(columns, std::vector<int32_t>{3});
  EXPECT_EQ(picture->Canvas()->Pixels(panel->Width() - 2, picture->Height() / 2), clLime);
}

TEST_F(FooterPanelTest, AColumnWithoutCellPropertiesCalculatesNothing) {
  EXPECT_EQ(footer->ColumnCalc(3), acNONE);
  footer->SetColumnCalc(3, acSUM);
  EXPECT_EQ(footer->ColumnCalc(3), acSUM);
}

struct TemplateCase {
  const char16_t* Template;
  const char16_t* Shown;
};

class FooterTemplateTest : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(FooterTemplateTest, TagsAreReplacedByTheCurrentRowsTexts) {
  const String shown = ExpandFooterTemplate(GetParam().Template, [](int32_t Column) {
    return Column == 2 ? String(u"12") : String(u"c") + IntToStr(Column);
  });
  EXPECT_EQ(shown, GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(Templates, FooterTemplateTest,
                         ::testing::Values(TemplateCase{u"Total: <#2>", u"Total: 12"},
                                           TemplateCase{u"<#1>/<#3> fish", u"c1/c3 fish"},
                                           TemplateCase{u"a<#x>b", u"ab"}, TemplateCase{u"a<#>b", u"ab"},
                                           TemplateCase{u"a<#-1>b", u"ab"}, TemplateCase{u"open <#2", u"open "},
                                           TemplateCase{u"plain", u"plain"}));

TEST_F(FooterPanelTest, TheCustomPreviewShowsTheFilledTemplate) {
  grid->SetCells(2, 1, u"12");
  grid->SetRow(1);
  footer->SetCustomTemplate(u"<#x>");
  ShowFooter(fsCustomPreview);
  const auto empty = Picture();
  footer->SetCustomTemplate(u"<B>Total: <#2></B>");
  const auto filled = Picture();
  int32_t differing = 0;
  for (int32_t y = 0; y < empty->Height(); ++y)
    for (int32_t x = 0; x < empty->Width(); ++x)
      differing += empty->Canvas()->Pixels(x, y) != filled->Canvas()->Pixels(x, y);
  EXPECT_GT(differing, 20);
}

// The filled template is laid out as the grid lays out the mark-up of its
// cells: it wraps onto the lines the strip has room for, and with the grid's
// EnhTextSize it stays on one line, cut short.
TEST_F(FooterPanelTest, TheCustomPreviewWrapsItsTextUnlessTheGridCutsTexts) {
  footer->SetCustomTemplate(
      u"<B>trout perch pike salmon grayling barbel nase chub dace roach bream tench carp eel zander "
      u"sturgeon burbot ruffe bleak minnow loach gudgeon asp ide rudd</B>");
  ShowFooter(fsCustomPreview);
  footer->SetHeight(80);
  Driver.RunUntilIdle();
  TBitmap reference;
  reference.SetSize(1, 1);
  reference.Canvas()->Font()->Assign(grid->Font());
  const int32_t firstLineBottom = 2 + reference.Canvas()->TextHeight(u"gh") + 2;
  // Dark pixels of the text below its first line, away from the frame.
  const auto inkBelowFirstLine = [&] {
    const auto picture = Picture();
    int32_t dark = 0;
    for (int32_t y = firstLineBottom; y < picture->Height() - 2; ++y)
      for (int32_t x = 2; x < picture->Width() - 2; ++x) {
        const TColor pixel = picture->Canvas()->Pixels(x, y);
        dark += GetRValue(pixel) < 96 && GetGValue(pixel) < 96 && GetBValue(pixel) < 96;
      }
    return dark;
  };
  ASSERT_GT(panel->Height(), 3 * firstLineBottom);
  EXPECT_GT(inkBelowFirstLine(), 50) << "the words wrap onto further lines";
  grid->SetEnhTextSize(true);
  EXPECT_EQ(inkBelowFirstLine(), 0) << "one line, cut short";
}

// An application may free the strip; the grid and its footer settings then
// go on without it.
TEST_F(FooterPanelTest, AFreedStripIsForgottenByTheGrid) {
  delete panel;
  EXPECT_EQ(grid->FooterPanel(), nullptr);
  EXPECT_EQ(grid->FooterCanvas(), nullptr);
  ShowFooter(fsFixedLastRow);
  EXPECT_EQ(grid->FixedFooters(), 1);
  footer->SetShowHint(true);
  footer->SetColor(clYellow);
  footer->SetBorderColor(clRed);
  grid->SetColor(clAqua);
  grid->SetDefaultRowHeight(30);
  grid->SetRowCount(9);
  grid->SetCells(1, 2, u"7");
  grid->RecreateWnd();
  Driver.RunUntilIdle();
  footer->SetVisible(false);
  EXPECT_EQ(grid->FixedFooters(), 0);
}

// A form stream reads Visible before FooterStyle, whatever order the grid
// was set up in: the grid read back keeps its footer row as it was.
TEST(FloatingFooterStream, AGridReadBackKeepsItsFooterRowWhicheverOrderSetItUp) {
  for (const TFooterStyle style : {fsFixedLastRow, fsColumnPreview, fsCustomPreview, fsCustomPaint})
    for (const bool styleFirst : {true, false}) {
      SCOPED_TRACE(testing::Message() << "style " << int(style) << (styleFirst ? ", style first" : ", visible first"));
      TRevUvarorEvur source(nullptr);
      source.SetRowCount(6);
      if (styleFirst) source.FloatingFooter()->SetFooterStyle(style);
      source.FloatingFooter()->SetVisible(true);
      if (!styleFirst) source.FloatingFooter()->SetFooterStyle(style);
      TMemoryStream stream;
      stream.WriteComponent(&source);
      stream.Seek(0, soBeginning);
      TRevUvarorEvur read(nullptr);
      stream.ReadComponent(&read);
      EXPECT_EQ(read.FloatingFooter()->FooterStyle(), style);
      EXPECT_TRUE(read.FloatingFooter()->Visible());
      EXPECT_EQ(read.FixedFooters(), source.FixedFooters());
      EXPECT_EQ(read.HideLastRow(), source.HideLastRow());
    }
}

TEST(FooterPanelOwner, AnOwnerThatIsNoGridIsRefused) {
  TComponent owner(nullptr);
  EXPECT_THROW(TFooterPanel panel(&owner), EInvalidCast);
}

}  // namespace

// The classic look's raised edges are the window system's, lit from the top
// left whichever way the grid reads: read right to left its footer row is not
// the mirror image, each cell keeps its light edge on its left.
TEST_F(FooterPanelTest, TheClassicLookKeepsItsCellsLitFromTheLeftReadRightToLeft) {
  for (int32_t c = 0; c < 8; ++c) {
    grid->SetCells(c, 5, u"");
    grid->SetColWidths(c, 40);
  }
  ShowFooter(fsFixedLastRow);
  const MiddleEastScope hebrew;
  grid->SetBiDiMode(bdRightToLeft);
  grid->SetLook(glClassic);
  const TColor light = ColorToRGB(clBtnHighlight), shadow = ColorToRGB(clBtnShadow);
  for (const TBiDiMode mode : {bdLeftToRight, bdRightToLeft}) {
    SCOPED_TRACE(int(mode));
    grid->SetBiDiMode(mode);
    const auto picture = Picture();
    const int32_t y = picture->Height() / 2;
    const auto at = [&](int32_t x) { return picture->Canvas()->Pixels(x, y); };
    // The cells' span: the strip beside them is plain.
    const int32_t cells = 8 * 40, first = mode == bdLeftToRight ? 0 : picture->Width() - cells;
    int32_t litFromTheLeft = 0, litFromTheRight = 0;
    for (int32_t x = first + 1; x + 1 < first + cells; ++x) {
      if (at(x) != light) continue;
      if (at(x - 1) == shadow) ++litFromTheLeft;
      if (at(x + 1) == shadow) ++litFromTheRight;
    }
    EXPECT_GE(litFromTheLeft, 7) << "a light edge right of the cell before it at each inner cell border";
    EXPECT_EQ(litFromTheRight, 0);
  }
}
