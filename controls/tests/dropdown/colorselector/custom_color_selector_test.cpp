/*
 * Checks the palette selector: box layout, selection by index, colour, key and mouse, colour
 * styles and painted borders. The fixture loads the default colours and counts OnItemSelect
 * events, which several cases reset after their setup. Box indices start at 0 and run row by row,
 * and -1 means none. The default palette is ten columns wide, with one standalone row above five
 * rows that touch each other and share their outer border. Geometry is read from the boxes' own
 * rectangles, whose right and bottom edges are exclusive.
 */
#include "controls/dropdown/colorselector/custom_color_selector.h"

#include <gtest/gtest.h>

#include "platform/rtl/exceptions.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

constexpr TColor kPaletteBorder = 0xC5C5C5;

class ColorSelectorTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Palette = Add<TCustomColorSelector>(Bounds(10, 10, 200, 150));
    Palette->LoadDefaultColors();
    Palette->OnItemSelect = [this](TObject* Sender) {
      EXPECT_EQ(Sender, Palette);
      ++Selections;
    };
  }
  TRect BoxRect(int32_t Index) const { return Palette->Items()->Items(Index)->Rect(); }
  COLORREF PalettePixel(TPoint p) {
    Driver.RunUntilIdle();
    return TTestDriver::Pixel(Palette->Handle(), p);
  }

  TCustomColorSelector* Palette = nullptr;
  int Selections = 0;
};

TEST_F(ColorSelectorTest, DefaultPaletteHasSixtyBoxesIn165By84) {
  // Six rows of ten. The width is a margin of 4, nine steps of 16, the last box of 12, a margin of
  // 4 and 1 more: 4 + 144 + 12 + 4 + 1 = 165. The last box ends at 80, and the margin of 4 brings
  // the height to 84.
  EXPECT_EQ(Palette->Items()->Count(), 60);
  EXPECT_EQ(Palette->Width(), 165);
  EXPECT_EQ(Palette->Height(), 84);
  EXPECT_EQ(BoxRect(0), (TRect{4, 4, 16, 16}));
  EXPECT_EQ(BoxRect(1).Left, 20);
  // The standalone row stands apart; the grouped rows touch.
  EXPECT_EQ(BoxRect(10).Top - BoxRect(0).Top, 16);
  EXPECT_EQ(BoxRect(20).Top - BoxRect(10).Top, 12);
  EXPECT_EQ(BoxRect(59), (TRect{148, 68, 160, 80}));
  EXPECT_EQ(Palette->Items()->Items(3)->Color(), 0x7D491F);
  EXPECT_EQ(Palette->Items()->Items(59)->ColorBoxPos(), ipBottom);
}

TEST_F(ColorSelectorTest, EmptySelectorIs100By50) {
  // Without boxes there is nothing to measure, so the selector takes a fixed size instead of
  // shrinking to its margins.
  TColorBoxItems none(nullptr);
  Palette->SetItems(&none);
  EXPECT_EQ(Palette->Width(), 100);
  EXPECT_EQ(Palette->Height(), 50);
}

TEST_F(ColorSelectorTest, LayoutFollowsColumnsAndBoxSize) {
  Palette->SetColumns(5);
  EXPECT_EQ(Palette->Width(), 4 + 4 * 16 + 12 + 4 + 1);
  EXPECT_EQ(BoxRect(5).Top, 20);   // second half of the standalone row, below the first
  EXPECT_EQ(BoxRect(10).Top, 36);  // the first grouped row, one gap lower
  // A column count of zero is ignored and the previous value stays.
  Palette->SetColumns(0);
  EXPECT_EQ(Palette->Columns(), 5);
  Palette->SetColorBoxWidth(20);
  // The left margin of 4, a box of 20 and a gap of 4 put the second box at 28.
  EXPECT_EQ(BoxRect(1).Left, 28);
}

TEST_F(ColorSelectorTest, SelectedColorSelectsTheFirstBoxOfThatColour) {
  struct Case {
    TColor Color;
    int32_t Index;
    int Events;
  };
  // The colour 0x7F7F7F appears in box 11 and again in the bottom row, and the first one wins. A
  // colour without a box clears the index and raises no event, but is still kept as the selected
  // colour.
  for (const Case& c : {Case{0x7D491F, 3, 1}, Case{0x563412, -1, 0}, Case{0x7F7F7F, 11, 1}, Case{clNone, -1, 0}}) {
    SCOPED_TRACE(c.Color);
    Palette->SetItemIndex(-1);
    // Setting the colour already selected does nothing, so another colour goes in first to make
    // the call under test take effect. White picks box 0, which also proves that an unlisted
    // colour drops an earlier index.
    Palette->SetSelectedColor(clWhite == c.Color ? clBlack : clWhite);
    Selections = 0;
    Palette->SetSelectedColor(c.Color);
    EXPECT_EQ(Palette->ItemIndex(), c.Index);
    EXPECT_EQ(Palette->SelectedColor(), c.Color);
    EXPECT_EQ(Selections, c.Events);
  }
}

TEST_F(ColorSelectorTest, UnchangedSelectedColorDoesNothing) {
  Palette->SetSelectedColor(0x7D491F);
  Selections = 0;
  Palette->SetSelectedColor(0x7D491F);
  EXPECT_EQ(Selections, 0);
}

TEST_F(ColorSelectorTest, ItemIndexTakesTheBoxColourAndFires) {
  Palette->SetItemIndex(5);
  EXPECT_EQ(Palette->SelectedColor(), 0x4D50C0);
  EXPECT_EQ(Selections, 1);
  // Unlike SetSelectedColor, setting the same index again does fire. Clearing with -1 does not.
  Palette->SetItemIndex(5);
  EXPECT_EQ(Selections, 2);
  Palette->SetItemIndex(-1);
  EXPECT_EQ(Palette->ItemIndex(), -1);
  EXPECT_EQ(Selections, 2);
}

TEST_F(ColorSelectorTest, ItemIndexBeyondTheBoxesRaises) {
  Palette->SetItemIndex(2);
  // The valid range is -1 to 59 here. An index outside it raises before the current selection
  // changes.
  EXPECT_THROW(Palette->SetItemIndex(60), EListError);
  EXPECT_THROW(Palette->SetItemIndex(-2), EListError);
  EXPECT_EQ(Palette->ItemIndex(), 2);
}

TEST_F(ColorSelectorTest, DisabledBoxesAreNeitherSelectedNorHot) {
  Palette->Items()->Items(4)->SetEnabled(false);
  // A disabled box is refused quietly, without an exception or event, for both the selection and
  // the hot mark.
  Palette->SetItemIndex(4);
  EXPECT_EQ(Palette->ItemIndex(), -1);
  EXPECT_EQ(Selections, 0);
  Palette->SetItemHot(4);
  EXPECT_EQ(Palette->ItemHot(), -1);
}

TEST_F(ColorSelectorTest, KeysMoveTheSelection) {
  struct Case {
    const char* Name;
    int32_t Start;
    uint16_t Key;
    bool EditorEnabled, DroppedDown;
    int32_t Expected;
  };
  // Up and Down move by one box while closed and by a whole row of ten while open, so 13 goes to
  // 12 or to 3. An open move that would leave the grid stays put, and a start without selection
  // goes to box 0. Left and Right leave the selection alone in an editable closed edit, but still
  // work there once the popup is open.
  const Case cases[] = {
      {"Home", 30, VK_HOME, false, true, 0},
      {"Page Up", 30, VK_PRIOR, false, false, 0},
      {"End", 3, VK_END, false, true, 59},
      {"Page Down", 3, VK_NEXT, false, false, 59},
      {"Left", 3, VK_LEFT, false, false, 2},
      {"Left at the start", 0, VK_LEFT, false, true, 0},
      {"Left on an editable closed edit", 3, VK_LEFT, true, false, 3},
      {"Left on an editable open edit", 3, VK_LEFT, true, true, 2},
      {"Right", 3, VK_RIGHT, false, false, 4},
      {"Right at the end", 59, VK_RIGHT, false, true, 59},
      {"Right on an editable closed edit", 3, VK_RIGHT, true, false, 3},
      {"Up closed", 13, VK_UP, false, false, 12},
      {"Up open", 13, VK_UP, false, true, 3},
      {"Up open in the first row", 3, VK_UP, false, true, 3},
      {"Up open from none", -1, VK_UP, false, true, 0},
      {"Down closed", 13, VK_DOWN, true, false, 14},
      {"Down closed from none", -1, VK_DOWN, false, false, 0},
      {"Down open", 13, VK_DOWN, false, true, 23},
      {"Down open in the last row", 55, VK_DOWN, false, true, 55},
      {"Down open from none", -1, VK_DOWN, false, true, 0},
      {"Other key", 13, VK_RETURN, false, true, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Palette->SetItemIndex(c.Start);
    Palette->HandleKey(c.Key, c.EditorEnabled, c.DroppedDown);
    EXPECT_EQ(Palette->ItemIndex(), c.Expected);
  }
}

TEST_F(ColorSelectorTest, KeysDoNothingWhenDisabled) {
  Palette->SetItemIndex(3);
  Palette->SetEnabled(false);
  Palette->HandleKey(VK_HOME, false, true);
  EXPECT_EQ(Palette->ItemIndex(), 3);
}

TEST_F(ColorSelectorTest, StylesResetTheBoxAppearance) {
  TColorBoxAppearance* look = Palette->ColorBoxAppearance();
  EXPECT_EQ(Palette->ItemColorStyle(), scOffice2007);
  Palette->SetItemColorStyle(scCustom);
  look->SetBorderColor(clRed);
  look->SetInnerBorderColorSelected(clGreen);
  // Setting the custom style again must not wipe colours the user has chosen; changing to a named
  // style replaces them.
  Palette->SetItemColorStyle(scCustom);
  EXPECT_EQ(look->BorderColor(), clRed);
  Palette->SetItemColorStyle(scWindows7);
  EXPECT_EQ(look->BorderColor(), 0xC5C5C5);
  EXPECT_EQ(look->InnerBorderColorSelected(), 0x94E2FF);
  EXPECT_EQ(look->OuterBorderColorHot(), 0x3694F2);
}

TEST_F(ColorSelectorTest, BoxAssignKeepsThePosition) {
  TColorBoxItems others(nullptr);
  TColorBoxItem* source = others.Add();
  source->SetColor(clBlue);
  source->SetEnabled(false);
  // Box 20 opens the second grouped row and so is a middle box. The position belongs to the
  // layout, not to the copied data, and must survive Assign or the box would draw the wrong
  // borders.
  TColorBoxItem* target = Palette->Items()->Items(20);
  target->Assign(source);
  EXPECT_EQ(target->Color(), clBlue);
  EXPECT_FALSE(target->Enabled());
  EXPECT_EQ(target->ColorBoxPos(), ipMiddle);
}

TEST_F(ColorSelectorTest, BordersFollowTheBoxPosition) {
  ShowForm();
  struct Case {
    const char* Name;
    TPoint Point;
    TColor Expected;
  };
  // Grouped boxes draw only the borders on the outside of their column: the top box lacks its
  // bottom line, a middle box both horizontal lines, the bottom box its top line. At those places
  // the box's own colour shows. The top box covers y 20 to 31, so y 31 is its last row.
  const Case cases[] = {
      {"standalone top", {8, 4}, kPaletteBorder},
      {"standalone bottom", {8, 15}, kPaletteBorder},
      {"standalone inside", {8, 8}, 0xFFFFFF},
      {"top box top", {8, 20}, kPaletteBorder},
      {"top box bottom", {8, 31}, 0xF2F2F2},
      {"top box left", {4, 25}, kPaletteBorder},
      {"top box right", {15, 25}, kPaletteBorder},
      {"middle box top", {8, 32}, 0xD8D8D8},
      {"middle box bottom", {8, 43}, 0xD8D8D8},
      {"middle box left", {4, 36}, kPaletteBorder},
      {"bottom box top", {8, 68}, 0x7F7F7F},
      {"bottom box bottom", {8, 79}, kPaletteBorder},
      {"bottom box right corner", {15, 79}, kPaletteBorder},
      {"gap between columns", {17, 8}, static_cast<TColor>(TTestDriver::Pixel(Form->Handle(), {300, 200}))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(PalettePixel(c.Point), static_cast<COLORREF>(c.Expected));
  }
}

TEST_F(ColorSelectorTest, SelectedAndHotBoxesGetTwoOutlines) {
  ShowForm();
  Palette->SetItemIndex(3);
  Palette->SetItemHot(4);
  const TRect selected = BoxRect(3), hot = BoxRect(4);
  // The outer outline lies on the edge of the box and the inner one a pixel further in, so the
  // right inner line is at Right - 2. Both states share the inner colour and differ in the outer
  // one.
  EXPECT_EQ(PalettePixel({selected.Left, selected.Top + 5}), 0x0000FFu);
  EXPECT_EQ(PalettePixel({selected.Left + 1, selected.Top + 5}), 0x94E2FFu);
  EXPECT_EQ(PalettePixel({selected.Left + 5, selected.Top + 5}), 0x7D491Fu);
  EXPECT_EQ(PalettePixel({hot.Left, hot.Top + 5}), 0x3694F2u);
  EXPECT_EQ(PalettePixel({hot.Right - 2, hot.Top + 5}), 0x94E2FFu);
  // Selection wins over the hot mark.
  Palette->SetItemHot(3);
  EXPECT_EQ(PalettePixel({selected.Left, selected.Top + 5}), 0x0000FFu);
  EXPECT_EQ(PalettePixel({hot.Left, hot.Top + 5}), static_cast<COLORREF>(kPaletteBorder));
}

TEST_F(ColorSelectorTest, MouseSelectsAndTracksBoxes) {
  ShowForm();
  Driver.MouseMove(At(Palette, {24, 8}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Palette->ItemHot(), 1);
  Driver.MouseMove(At(Palette, {18, 8}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Palette->ItemHot(), -1);
  // Column 2 covers x 36 to 47 and row 1 covers y 20 to 31, so (40, 24) is box 1 * 10 + 2 = 12.
  Driver.Click(At(Palette, {40, 24}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Palette->ItemIndex(), 12);
  EXPECT_EQ(Palette->SelectedColor(), 0xC3D9DD);
  EXPECT_EQ(Selections, 1);
  // A click in the gap between boxes keeps the selection and raises no event.
  Driver.Click(At(Palette, {18, 8}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Palette->ItemIndex(), 12);
  Driver.MouseMove(At(Palette, {40, 24}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Palette->ItemHot(), 12);
  // Leaving the control must clear the hot mark, even when the mouse moves straight out of a box.
  Driver.MouseMove(At(Form, {390, 290}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Palette->ItemHot(), -1);
}

}  // namespace
