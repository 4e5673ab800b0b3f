// The grid button: defaults, looks, groups, toggling, the drop-down part,
// the faces it paints and the glyphs it derives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/buttons/grid_button.h"
#include "platform/graphics/draw_text.h"
#include "platform/tests/support/middle_east_scope.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/actions/action.h"
#include "platform/ui/components/popup_menu.h"
#include "platform/ui/controls/containers/panel.h"

namespace {

// Adds to the shared control test the helpers used below: placing a button on the form, reading
// back painted pixels and letting pending messages run. The tests that need no painting or input
// create a button without a form instead.
class GridButtonTest : public ControlTest {
 protected:
  // Bounds are left, top, right and bottom in the form's client area, so {10, 10, 60, 33} gives a
  // button 50 wide and 23 high.
  TDazGridButton* AddButton(TRect bounds) { return Add<TDazGridButton>(bounds); }
  // The point is in the form's client area, not the button's. The result has red in its low byte:
  // yellow reads as 0x00FFFF, aqua as 0xFFFF00 and navy as 0x800000.
  COLORREF FormPixel(TPoint p) { return TTestDriver::Pixel(Form->Handle(), p); }
  void Settle() { Driver.RunUntilIdle(); }
  // Moves the mouse off every button.
  void MouseAway() {
    // The buttons in these tests start at x = 10 and end at y = 43 or above, so (5, 200) is clear
    // of them.
    Driver.MouseMove(Form->ClientToScreen({5, 200}));
    Settle();
  }
  // A white 100 by 23 button at (10, 10) captioned "Go" with an 8 by 8 glyph:
  // navy but for its key colour in the last column and row.
  TDazGridButton* AddGlyphButton(TBiDiMode mode = bdLeftToRight) {
    // The colour is set to white so that the glyph's edges can be found by looking for the first
    // pixel that is not white.
    TDazGridButton* button = AddButton({10, 10, 110, 33});
    button->SetBiDiMode(mode);
    button->SetCaption(u"Go");
    // Fuchsia fills all 8 by 8 pixels, then navy covers columns and rows 0 to 6, which leaves
    // fuchsia in column 7 and row 7. The bitmap is gone before the form is shown, so the tests
    // rely on SetGlyph having taken a copy.
    TBitmap glyph(8, 8);
    glyph.Canvas()->Brush()->SetColor(clFuchsia);
    glyph.Canvas()->FillRect({0, 0, 8, 8});
    glyph.Canvas()->Brush()->SetColor(clNavy);
    glyph.Canvas()->FillRect({0, 0, 7, 7});
    button->SetGlyph(&glyph);
    button->SetColor(clWhite);
    return button;
  }
  // The width of the caption "Go" in the button's font.
  static int32_t CaptionWidth(TDazGridButton* button) {
    // A bitmap of one pixel is enough, as only its canvas is needed for the font. DT_CALCRECT
    // makes DrawText adjust the rectangle to the text without drawing it. The result depends on
    // the fonts of the machine, so expected positions are worked out from it and not written as
    // fixed numbers.
    TBitmap probe(1, 1);
    probe.Canvas()->SetFont(button->Font());
    TRect measured{0, 0, 96, 0};
    DrawText(probe.Canvas()->Handle(), u"Go", &measured, DT_CALCRECT);
    return measured.Width();
  }
};

// The button has no owner and no form, so these are the values of the constructor alone.
TEST_F(GridButtonTest, ANewButtonHasItsDocumentedSettings) {
  TDazGridButton button(nullptr);
  EXPECT_EQ(button.Width(), 22);
  EXPECT_EQ(button.Height(), 23);
  EXPECT_EQ(button.Caption(), u"");
  EXPECT_EQ(button.Color(), clBtnFace);
  EXPECT_EQ(button.ColorHot(), TColor(0xCAC7C7));
  EXPECT_EQ(button.ColorDown(), TColor(0xD8D3D2));
  EXPECT_EQ(button.ColorChecked(), clGray);
  // The second colours and the three border colours start as clNone.
  for (TColor none : {button.ColorTo(), button.ColorHotTo(), button.ColorDownTo(), button.ColorCheckedTo(),
                      button.BorderColor(), button.BorderDownColor(), button.BorderHotColor()})
    EXPECT_EQ(none, clNone);
  EXPECT_EQ(button.Style(), tasButton);
  EXPECT_TRUE(button.Flat());
  EXPECT_EQ(button.Margin(), -1);
  EXPECT_EQ(button.Spacing(), 4);
  EXPECT_TRUE(button.Shaded());
  EXPECT_TRUE(button.ShowCaption());
  EXPECT_FALSE(button.Rounded());
  EXPECT_EQ(button.Layout(), blGlyphLeft);
}

// Flat, Rounded and BorderColor are first set to the opposite of what look 2 gives, so the later
// checks show that the look itself overwrote them.
TEST_F(GridButtonTest, LooksApplyTheirColoursAndOutOfRangeLooksChangeNothing) {
  TDazGridButton button(nullptr);
  button.SetFlat(false);
  button.SetRounded(true);
  button.SetBorderColor(clRed);
  button.SetLook(2);
  EXPECT_EQ(button.Color(), TColor(0xFDEADA));
  EXPECT_EQ(button.ColorTo(), TColor(0xE4AE88));
  EXPECT_EQ(button.ColorHot(), TColor(0xCCF4FF));
  EXPECT_EQ(button.ColorHotTo(), TColor(0x91D0FF));
  EXPECT_EQ(button.ColorDown(), TColor(0x4E91FE));
  EXPECT_EQ(button.ColorDownTo(), TColor(0x8ED3FF));
  EXPECT_EQ(button.ColorChecked(), TColor(0x8ED3FF));
  EXPECT_EQ(button.ColorCheckedTo(), TColor(0x55ADFF));
  EXPECT_EQ(button.BorderDownColor(), TColor(0x000000));
  EXPECT_EQ(button.BorderHotColor(), TColor(0x000000));
  EXPECT_EQ(button.BorderColor(), clNone);
  EXPECT_TRUE(button.Flat());
  EXPECT_FALSE(button.Rounded());
  // After each refused number both the look and a colour are checked, so neither a changed number
  // with old colours nor the reverse would pass.
  for (int32_t look : {9, -1, 7}) {
    button.SetLook(look);
    EXPECT_EQ(button.Look(), 2) << look;
    EXPECT_EQ(button.Color(), TColor(0xFDEADA)) << look;
  }
  // Look 0 turns Rounded back on after look 2 turned it off, so the shape belongs to the look as
  // much as the colours do.
  button.SetLook(0);
  EXPECT_EQ(button.BorderDownColor(), TColor(0xAF987A));
  EXPECT_EQ(button.BorderHotColor(), TColor(0xC3CECE));
  EXPECT_TRUE(button.Rounded());
}

// The margin is 3 before -2 is tried. Had it been -1, a refusal could not be told from a value
// raised to the lowest one allowed.
TEST_F(GridButtonTest, MarginsBelowMinusOneAreRefused) {
  TDazGridButton button(nullptr);
  button.SetMargin(3);
  button.SetMargin(-2);
  EXPECT_EQ(button.Margin(), 3);
  button.SetMargin(-1);
  EXPECT_EQ(button.Margin(), -1);
}

// The first SetDown is made on a plain, ungrouped button and is dropped; the same call works once
// the style is tasCheck.
TEST_F(GridButtonTest, DownCountsOnlyForGroupedOrToggleButtons) {
  TDazGridButton button(nullptr);
  button.SetDown(true);
  EXPECT_FALSE(button.Down());
  button.SetStyle(tasCheck);
  button.SetDown(true);
  EXPECT_TRUE(button.Down());
}

// Both buttons share group 1 and start up. The test follows them through four clicks: first,
// second, second again, and second once more after AllowAllUp is set.
TEST_F(GridButtonTest, TwoGroupedButtonsAreExclusiveAndTheDownOneStaysDown) {
  TDazGridButton* first = AddButton({10, 10, 60, 33});
  TDazGridButton* second = AddButton({70, 10, 120, 33});
  first->SetGroupIndex(1);
  second->SetGroupIndex(1);
  int32_t clicks = 0;
  // Counts clicks on the second button only, whether or not they change its state.
  second->OnClick = [&](TObject*) { ++clicks; };
  ShowForm();
  Driver.Click(At(first));
  Settle();
  EXPECT_TRUE(first->Down());
  // A button that is down reports state 3, and one that is released goes back to 0.
  EXPECT_EQ(first->State(), 3);
  Driver.Click(At(second));
  Settle();
  EXPECT_FALSE(first->Down()) << "pressing the second releases the first";
  EXPECT_EQ(first->State(), 0);
  EXPECT_TRUE(second->Down());
  Driver.Click(At(second));
  Settle();
  EXPECT_TRUE(second->Down()) << "without AllowAllUp the down button cannot be released";
  // The second click on a button that is already down still fires OnClick, though it leaves the
  // button down.
  EXPECT_EQ(clicks, 2);
  // Set on the first button but tested on the second, which can then be released by its own click.
  first->SetAllowAllUp(true);
  EXPECT_TRUE(second->AllowAllUp()) << "the group takes the sender's AllowAllUp";
  Driver.Click(At(second));
  Settle();
  EXPECT_FALSE(second->Down());
}

// The accelerator presses a button as a click inside it does: a toggle
// button flips, a grouped one goes down and releases the others, and the
// click handler sees the new state.
TEST_F(GridButtonTest, TheAcceleratorPressesAButtonAsAClickDoes) {
  // Each case lists the state expected after every press, and the length of that list is also the
  // number of presses.
  struct Case {
    const char* Name;
    TDazGridButtonStyle Style;
    int32_t Group;
    std::vector<bool> DownAfterEachPress;
  };
  // Two presses tell the three kinds apart: a toggle button goes down and up, a grouped one goes
  // down and stays, a plain one is never down.
  const Case cases[] = {{"toggle", tasCheck, 0, {true, false}},
                        {"grouped", tasButton, 1, {true, true}},
                        {"plain", tasButton, 0, {false, false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TDazGridButton* other = AddButton({130, 10, 180, 33});
    other->SetGroupIndex(c.Group);
    // The other button starts down, so the press has something to release. For group 0 this is
    // skipped.
    if (c.Group != 0) other->SetDown(true);
    TDazGridButton* button = AddButton({10, 10, 110, 33});
    // The ampersand marks H as the accelerator, which is why the driver sends Alt and H.
    button->SetCaption(u"&Highlight");
    button->SetStyle(c.Style);
    button->SetGroupIndex(c.Group);
    std::vector<bool> seen;
    // Recorded inside the handler, so a state changed only after the event would show up as a
    // wrong entry.
    button->OnClick = [&](TObject*) { seen.push_back(button->Down()); };
    ShowForm();
    for (size_t press = 0; press < c.DownAfterEachPress.size(); ++press) {
      Driver.PressKey('H', TShiftState{ssAlt});
      Settle();
      EXPECT_EQ(button->Down(), c.DownAfterEachPress[press]) << "press " << press;
    }
    EXPECT_EQ(seen, c.DownAfterEachPress) << "the click sees the state the press left";
    if (c.Group != 0) EXPECT_FALSE(other->Down()) << "the group's other button goes up";
    // Both buttons go before the next case; a leftover one with the same caption would also answer
    // to Alt and H.
    delete button;
    delete other;
  }
}

// A click or drop-down handler may free the button that fired it: plain,
// toggling, grouped, or with its drop-down part clicked.
TEST_F(GridButtonTest, AHandlerMayFreeItsButton) {
  // The last case clicks the drop-down part; the first three click the main part with each way of
  // handling the down state.
  const struct {
    TDazGridButtonStyle Style;
    int32_t Group;
    bool DropDownPart;
  } cases[] = {{tasButton, 0, false}, {tasCheck, 0, false}, {tasButton, 1, false}, {tasButton, 0, true}};
  // The form is shown before any button exists, so each case adds its button to a visible form and
  // has to settle before clicking.
  ShowForm();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << int(c.Style) << ", group " << c.Group << ", drop-down part "
                                    << c.DropDownPart);
    TDazGridButton* button = AddButton({10, 10, 60, 33});
    button->SetStyle(c.Style);
    button->SetGroupIndex(c.Group);
    button->SetDropDownButton(c.DropDownPart);
    int32_t clicks = 0;
    // The count is raised before the delete, because the button's copy of this handler goes away
    // with it and nothing captured may be used afterwards.
    const TNotifyEvent freeIt = [&](TObject*) {
      ++clicks;
      delete button;
    };
    (c.DropDownPart ? button->OnDropDown : button->OnClick) = freeIt;
    Settle();
    // The button is 50 wide: x = 45 is near its right edge, in the drop-down part, and x = 5 is in
    // the main part.
    Driver.Click(At(button, {c.DropDownPart ? 45 : 5, 5}));
    Settle();
    EXPECT_EQ(clicks, 1);
    // The freed button must also have left the form, which gives the next case an empty one.
    EXPECT_EQ(Form->ControlCount(), 0);
  }
}

// Yellow is up and lime is checked, so one pixel tells the state that was painted.
TEST_F(GridButtonTest, AToggleButtonFlipsOnEachClickAndShowsTheCheckedColourWhileDown) {
  TDazGridButton* button = AddButton({10, 10, 60, 33});
  button->SetStyle(tasCheck);
  button->SetColorChecked(clLime);
  button->SetColor(clYellow);
  ShowForm();
  const TPoint inside{30, 14};
  EXPECT_EQ(FormPixel(inside), COLORREF(0x00FFFF));
  Driver.Click(At(button));
  // With the mouse still over the button the face could show its hot colour, so the mouse is moved
  // away before the pixel is read.
  MouseAway();
  EXPECT_TRUE(button->Down());
  EXPECT_EQ(FormPixel(inside), COLORREF(0x00FF00)) << "a down toggle button shows ColorChecked";
  Driver.Click(At(button));
  MouseAway();
  EXPECT_FALSE(button->Down());
  EXPECT_EQ(FormPixel(inside), COLORREF(0x00FFFF));
}

// Checks both the flag and the painted pixel, on entering and on leaving, so a face that is not
// repainted is noticed too.
TEST_F(GridButtonTest, TheHoveredFaceTakesTheHotColour) {
  TDazGridButton* button = AddButton({10, 10, 60, 33});
  button->SetColor(clYellow);
  button->SetColorHot(clAqua);
  ShowForm();
  Driver.MouseMove(At(button));
  Settle();
  EXPECT_TRUE(button->MouseInControl());
  EXPECT_EQ(FormPixel({30, 14}), COLORREF(0xFFFF00));
  MouseAway();
  EXPECT_FALSE(button->MouseInControl());
  EXPECT_EQ(FormPixel({30, 14}), COLORREF(0x00FFFF));
}

// The last band reaches only 15/16 of the way, so the end colour 0xF0 is not seen in full: the
// lowest rows show 0xE1.
TEST_F(GridButtonTest, AGradientFaceRunsInSixteenBandsFromTopToBottom) {
  TDazGridButton* button = AddButton({10, 10, 42, 42});
  button->SetColor(TColor(0x000000));
  // Only red differs between the two colours, so each band is judged by a single byte.
  button->SetColorTo(TColor(0x0000F0));
  ShowForm();
  // The face is the client area less one pixel: 30 rows from y = 11.
  const int32_t x = 26;
  EXPECT_EQ(FormPixel({x, 11}), COLORREF(0x000000)) << "band 0 is the start colour";
  // Band i starts at 11 + i * 30 / 16; band 8 (y = 26) is half way: 0xF0 * 8 / 16.
  EXPECT_EQ(FormPixel({x, 26}), COLORREF(0x000078));
  // Band 15 (y = 39 and 40): 0xF0 * 15 / 16 = 0xE1.
  EXPECT_EQ(FormPixel({x, 40}), COLORREF(0x0000E1));
}

// The end value 0x18 puts every odd band exactly on a half. Band 3 is the telling one: rounding
// halves up would give 5, not 4. Bands 1 and 5 rule out cutting off the fraction, which would give
// 1 and 7.
TEST_F(GridButtonTest, AGradientBandsColourRoundsHalvesToTheEvenNeighbour) {
  TDazGridButton* button = AddButton({10, 10, 42, 42});
  button->SetColor(TColor(0x000000));
  button->SetColorTo(TColor(0x000018));
  ShowForm();
  // Band i is red i x 24 / 16 = 1.5 i, from y = 11 + i x 30 / 16.
  const int32_t x = 26;
  EXPECT_EQ(FormPixel({x, 12}), COLORREF(0x000002)) << "band 1: 1.5 gives 2";
  EXPECT_EQ(FormPixel({x, 16}), COLORREF(0x000004)) << "band 3: 4.5 gives 4";
  EXPECT_EQ(FormPixel({x, 20}), COLORREF(0x000008)) << "band 5: 7.5 gives 8";
}

// The button is 60 wide, so x = 55 falls in the drop-down part and x = 10 in the main part. Both
// handlers write to one list, which shows that neither click fires the other's event.
TEST_F(GridButtonTest, TheDropDownPartFiresOnlyOnDropDown) {
  TDazGridButton* button = AddButton({10, 10, 70, 33});
  button->SetDropDownButton(true);
  std::vector<std::string> events;
  button->OnClick = [&](TObject*) { events.push_back("click"); };
  button->OnDropDown = [&](TObject*) { events.push_back("drop-down"); };
  ShowForm();
  Driver.Click(At(button, {55, 10}));
  Settle();
  EXPECT_EQ(events, std::vector<std::string>{"drop-down"});
  Driver.Click(At(button, {10, 10}));
  Settle();
  EXPECT_EQ(events, (std::vector<std::string>{"drop-down", "click"}));
}

// Records where it was asked to pop up instead of showing.
class TRecordingMenu : public TPopupMenu {
 public:
  using TPopupMenu::TPopupMenu;
  // One entry for each call of Popup, in screen coordinates as the button passed them.
  std::vector<TPoint> Shown;
  void Popup(int32_t X, int32_t Y) override { Shown.push_back({X, Y}); }
};

// The form is moved to (300, 200) so that form and screen coordinates differ; at the origin a
// missing conversion could go unnoticed.
TEST_F(GridButtonTest, TheDropDownMenuOpensAtTheButtonsBottomLeftOnTheScreen) {
  Form->SetBounds(300, 200, 400, 300);
  TDazGridButton* button = AddButton({10, 20, 70, 43});
  button->SetDropDownButton(true);
  // The form is passed as the menu's owner, so the test does not delete it.
  auto* menu = new TRecordingMenu(Form);
  button->SetDropDownMenu(menu);
  ShowForm();
  Driver.Click(At(button, {55, 10}));
  Settle();
  // The button's left is 10 and its bottom 43, turned into screen coordinates by the form.
  const TPoint corner = Form->ClientToScreen({10, 43});
  // Stops the test if nothing was recorded, since the next lines read the first entry.
  ASSERT_EQ(menu->Shown.size(), 1u);
  EXPECT_EQ(menu->Shown[0].x, corner.x);
  EXPECT_EQ(menu->Shown[0].y, corner.y);
  EXPECT_GT(corner.x, 300) << "the form is away from the screen's origin";
}

// The glyph has one colour but for a red pixel at (1, 1), so both derived glyphs are checked for
// two different sources.
TEST_F(GridButtonTest, TheDisabledGlyphIsAGreyOfTheAverage) {
  TBitmap glyph(4, 4);
  glyph.Canvas()->Brush()->SetColor(TColor(0x102030));
  glyph.Canvas()->FillRect({0, 0, 4, 4});
  glyph.Canvas()->SetPixels(1, 1, TColor(0x0000FF));
  TDazGridButton button(nullptr);
  button.SetGlyph(&glyph);
  // (0x30 + 0x20 + 0x10) / 3 = 32; 32 / 2 + 96 = 112. Red: 255 / 3 = 85; 42 + 96 = 138.
  EXPECT_EQ(button.GlyphDisabled()->Canvas()->Pixels(0, 0), TColor(0x707070));
  // The halves are whole-number divisions: 85 / 2 gives 42, not 42.5, and 138 is 0x8A.
  EXPECT_EQ(button.GlyphDisabled()->Canvas()->Pixels(1, 1), TColor(0x8A8A8A));
  EXPECT_EQ(button.ShadeGlyph()->Canvas()->Pixels(1, 1), clGray);
  EXPECT_NE(button.ShadeGlyph()->Canvas()->Pixels(0, 0), clGray);
}

// Adding 1 before halving rounds an odd remainder up. With a caption 14 wide the margin is 71 / 2
// = 35 and the glyph starts at x = 47; its top is 12 + 12 / 2 = 18.
TEST_F(GridButtonTest, AGlyphBesideACaptionIsCentredWithItsSpacing) {
  TDazGridButton* button = AddGlyphButton();
  ShowForm();
  // The content area is 96 by 19 from (12, 12); margin = (96 - 8 - text - 4 + 1) / 2.
  const int32_t text = CaptionWidth(button);
  const int32_t glyphLeft = 12 + (96 - 8 - text - 4 + 1) / 2, glyphTop = 12 + (19 - 8 + 1) / 2;
  EXPECT_EQ(FormPixel({glyphLeft, glyphTop}), COLORREF(0x800000));
  // The pixel just left of the glyph must be background, which pins the glyph's edge and not
  // merely some point inside it.
  EXPECT_EQ(FormPixel({glyphLeft - 1, glyphTop}), COLORREF(0xFFFFFF));
}

TEST_F(GridButtonTest, ReadRightToLeftTheGlyphGoesRightOfTheCaption) {
  // Declared first so that it is in force while the button is created and painted, and until the
  // test ends.
  MiddleEastScope hebrew;
  TDazGridButton* button = AddGlyphButton(bdRightToLeft);
  ShowForm();
  // Laid out as glyph-right: the caption first, then the spacing and the glyph.
  const int32_t text = CaptionWidth(button);
  // Measured from the right with the same margin. For a caption 14 wide that is 108 - 35 = 73, so
  // the glyph covers x = 65 to 72, with navy from 65 to 71.
  const int32_t glyphRight = 12 + 96 - (96 - 8 - text - 4 + 1) / 2, glyphTop = 12 + (19 - 8 + 1) / 2;
  // The glyph's navy part is its seven left columns; the eighth is its key colour.
  EXPECT_EQ(FormPixel({glyphRight - 8, glyphTop}), COLORREF(0x800000));
  // The last navy column keeps its place to the right of the others, so the glyph is moved but not
  // mirrored.
  EXPECT_EQ(FormPixel({glyphRight - 2, glyphTop}), COLORREF(0x800000));
  EXPECT_EQ(FormPixel({glyphRight - 9, glyphTop}), COLORREF(0xFFFFFF));
  // This column lies inside the glyph but has its key colour, so the white face shows through.
  EXPECT_EQ(FormPixel({glyphRight - 1, glyphTop}), COLORREF(0xFFFFFF));
}

// Follows one caption through its link: taken from the action, changed through the link, then kept
// once the button has a caption of its own.
TEST_F(GridButtonTest, TheActionLinkTakesOnlyGridButtons) {
  TPanel panel(nullptr);
  // A panel is a control too, so the refusal concerns the kind of control and not a missing one.
  EXPECT_THROW(TDazGridButtonActionLink{&panel}, EInvalidCast);
  TDazGridButton button(nullptr);
  TAction action(nullptr);
  action.SetCaption(u"Find");
  button.SetAction(&action);
  EXPECT_EQ(button.Caption(), u"Find");
  TDazGridButtonActionLink* link = button.ActionLink();
  ASSERT_NE(link, nullptr);
  EXPECT_TRUE(link->IsCaptionLinked());
  link->SetCaption(u"Search");
  EXPECT_EQ(button.Caption(), u"Search");
  EXPECT_FALSE(link->IsCheckedLinked()) << "an ungrouped button has no checked link";
  // Setting the caption directly makes it differ from the action's, after which a change sent
  // through the link no longer reaches the button.
  button.SetCaption(u"Other");
  link->SetCaption(u"Again");
  EXPECT_EQ(button.Caption(), u"Other") << "an unlinked caption stays";
}

}  // namespace
