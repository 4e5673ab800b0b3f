// The colour picker drop-down: its colour and texts, the four popup styles,
// choosing and cancelling, keys, typing and the painted edit.
#include <gtest/gtest.h>

#include "controls/dropdown/colorpicker/daz_color_picker_drop_down.h"
#include "controls/dropdown/popup/drop_down_form.h"
#include "platform/tests/streaming/sample_components.h"
#include "platform/system/platform_profile.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/containers/panel.h"
#include "platform/ui/windowing/window_messages.h"

namespace {

// Selects counts the OnSelect calls since the test began. Setting an index or a listed colour from
// code fires the event as well, so tests that prepare a selection set Selects back to 0 before the
// step they measure.
class ColorPickerTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Picker = Add<TDazColorPickerDropDown>(Bounds(20, 20, 140, 24));
    Picker->OnSelect = [this](TObject* Sender) {
      EXPECT_EQ(Sender, Picker);
      ++Selects;
    };
  }
  // One test replaces the work area in the platform profile. Without the reset it would stay in
  // force for the tests that follow; it comes after the base class has finished with the form.
  void TearDown() override {
    ControlTest::TearDown();
    ResetPlatformProfile();
  }
  void ShowFocused() {
    ShowForm();
    Picker->SetFocus();
    Driver.RunUntilIdle();
  }
  void Open() {
    ShowFocused();
    Picker->ShowDropDown();
    Driver.RunUntilIdle();
  }
  void Press(UINT key) {
    Driver.PressKey(key);
    Driver.RunUntilIdle();
  }
  // The character goes straight to the edit's window procedure, without a key press before it, so
  // no key-down handling takes part.
  void TypeChar(char16_t ch) {
    SendMessage(Picker->Handle(), WM_CHAR, ch, 0);
    Driver.RunUntilIdle();
  }
  void ClickOn(TControl* control, TPoint p) {
    Driver.Click(At(control, p));
    Driver.RunUntilIdle();
  }

  TDazColorPickerDropDown* Picker = nullptr;
  int Selects = 0;
};

TEST_F(ColorPickerTest, DefaultsHoldNoColourInTheListStyle) {
  EXPECT_EQ(Picker->ColorSelectionStyle(), csList);
  EXPECT_EQ(Picker->ColorValueText(), cvtNone);
  EXPECT_EQ(Picker->SelectedColor(), clNone);
  EXPECT_EQ(Picker->ItemIndex(), -1);
  EXPECT_EQ(Picker->Colors()->Count(), 0);
  EXPECT_EQ(Picker->ColorBoxWidth(), 14);
  EXPECT_EQ(Picker->ColorBoxHeight(), 14);
  EXPECT_EQ(Picker->DropDownHeight(), 200);
  EXPECT_FALSE(Picker->EditorEnabled());
  EXPECT_TRUE(Picker->ShowText());
  // The list panel exists from the start. The panels of the other three styles are null here and
  // are there once their style has been chosen and opened, so callers must check them or open the
  // popup first.
  ASSERT_NE(Picker->ItemSelector(), nullptr);
  EXPECT_EQ(Picker->ItemSelector()->SelectorType(), stColor);
  EXPECT_EQ(Picker->ColorSelector(), nullptr);
  EXPECT_EQ(Picker->ColorCubePanel(), nullptr);
  EXPECT_EQ(Picker->SpectrumPanel(), nullptr);
}

TEST_F(ColorPickerTest, DefaultColoursAreAppended) {
  Picker->Colors()->Add()->SetCaption(u"Own");
  Picker->AddDefaultColors();
  // The own colour keeps index 0 and the sixteen defaults follow, so Navy, index 4 in a list of
  // defaults alone, is at 5. A TColor is laid out as 0xBBGGRR, which makes 0x800000 a dark blue.
  ASSERT_EQ(Picker->Colors()->Count(), 17);
  EXPECT_EQ(Picker->Colors()->Items(5)->Caption(), u"Navy");
  EXPECT_EQ(Picker->Colors()->Items(5)->Color(), 0x800000);
  EXPECT_EQ(Picker->Colors()->Items(16)->Caption(), u"White");
}

TEST_F(ColorPickerTest, ChoosingNavyFromTheList) {
  Picker->AddDefaultColors();
  Open();
  ASSERT_TRUE(Picker->DroppedDown());
  TCustomItemSelector* panel = Picker->ItemSelector()->ItemSelectorPanel();
  // The rectangle is in the panel's own coordinates and is valid only once the popup has laid out
  // its rows, hence the Open before it.
  const TRect navy = panel->GetItemRect(4);
  ClickOn(panel, {navy.Left + 3, navy.Top + 3});
  EXPECT_EQ(Picker->SelectedColor(), 0x800000);
  EXPECT_EQ(Picker->ItemIndex(), 4);
  EXPECT_EQ(Selects, 1);
  EXPECT_FALSE(Picker->DroppedDown());
  EXPECT_EQ(Picker->SelectedColorText(), u"Navy");
}

TEST_F(ColorPickerTest, UnlistedColourIsNamedByColorValueText) {
  Picker->AddDefaultColors();
  Picker->SetItemIndex(2);
  // Selecting index 2 has fired OnSelect. The unlisted colour that follows clears the index but
  // must not fire, unlike a direct write of -1 to ItemIndex.
  Selects = 0;
  Picker->SetSelectedColor(0x563412);
  EXPECT_EQ(Picker->ItemIndex(), -1);
  EXPECT_EQ(Selects, 0);
  struct Case {
    TColorValueText Style;
    const char16_t* Text;
  };
  // 0x563412 holds blue 0x56, green 0x34 and red 0x12, so RGB gives 18, 52 and 86. The HTML text
  // puts red first, #123456, while cvtHex writes the value in its stored order.
  for (const Case& c : {Case{cvtRGB, u"Red:18,Green:52,Blue:86"}, Case{cvtHTML, u"#123456"}, Case{cvtHex, u"563412"},
                        Case{cvtNone, u""}}) {
    Picker->SetColorValueText(c.Style);
    EXPECT_EQ(Picker->SelectedColorText(), String(c.Text)) << c.Style;
  }
  Picker->SetColorValueText(cvtHex);
  // A system colour is named by its constant and not by the RGB value it currently stands for.
  Picker->SetSelectedColor(clBtnFace);
  EXPECT_EQ(Picker->SelectedColorText(), u"FF00000F");
}

TEST_F(ColorPickerTest, SelectedColorOfAListedColourSelectsIt) {
  Picker->AddDefaultColors();
  Picker->SetSelectedColor(0xFF0000);
  EXPECT_EQ(Picker->ItemIndex(), 12);
  EXPECT_EQ(Selects, 1);
  // Writing the same listed colour again is no change and stays silent. Writing the same ItemIndex
  // again does fire.
  Picker->SetSelectedColor(0xFF0000);
  EXPECT_EQ(Selects, 1);
}

TEST_F(ColorPickerTest, ItemIndexWrites) {
  Picker->AddDefaultColors();
  Picker->SetItemIndex(3);
  EXPECT_EQ(Picker->SelectedColor(), 0x008080);
  EXPECT_EQ(Selects, 1);
  Picker->SetItemIndex(3);  // unchanged: fires again
  EXPECT_EQ(Selects, 2);
  Picker->SetItemIndex(16);  // the count: ignored
  EXPECT_EQ(Picker->ItemIndex(), 3);
  EXPECT_EQ(Selects, 2);
  // -1 is a valid write that clears the selection: the colour stays and OnSelect fires, whereas an
  // index past the end is ignored without an event.
  Picker->SetItemIndex(-1);
  EXPECT_EQ(Picker->ItemIndex(), -1);
  EXPECT_EQ(Picker->SelectedColor(), 0x008080);
  EXPECT_EQ(Selects, 3);
}

TEST_F(ColorPickerTest, RemovingThePickedColourKeepsTheColourAndNamesIt) {
  Picker->AddDefaultColors();
  Picker->SetItemIndex(15);
  const TColor picked = Picker->SelectedColor();
  // The picked colour was the last one, so index 15 would now point past the end. The colour
  // itself is kept apart from the list and survives; only its caption is lost, and the text falls
  // back to the ColorValueText form.
  Picker->Colors()->Delete(15);
  EXPECT_EQ(Picker->ItemIndex(), -1);
  EXPECT_EQ(Picker->SelectedColor(), picked);
  EXPECT_EQ(Picker->SelectedColorText(), ::ColorValueText(picked, Picker->ColorValueText()));
}

TEST_F(ColorPickerTest, DownWithThePopupClosed) {
  Picker->AddDefaultColors();
  ShowFocused();
  Press(VK_DOWN);
  EXPECT_EQ(Picker->ItemIndex(), 0);
  EXPECT_EQ(Selects, 1);
  // Index 15 is the last of the sixteen. Down stops there instead of wrapping to 0, and a step
  // that moves nothing must not fire OnSelect.
  Picker->SetItemIndex(15);
  Selects = 0;
  Press(VK_DOWN);
  EXPECT_EQ(Picker->ItemIndex(), 15);
  EXPECT_EQ(Selects, 0);
}

TEST_F(ColorPickerTest, CancellingRestoresTheOpeningColour) {
  Picker->AddDefaultColors();
  Picker->SetItemIndex(2);
  Open();
  Press(VK_DOWN);
  Press(VK_DOWN);
  EXPECT_TRUE(Picker->DroppedDown());
  EXPECT_EQ(Picker->ItemIndex(), 4);
  // The two key presses have already changed the picker's colour while the popup was open. Passing
  // true cancels, which has to bring back both the index and the colour from the moment of
  // opening.
  Picker->CloseDropDownForm(true);
  EXPECT_EQ(Picker->ItemIndex(), 2);
  EXPECT_EQ(Picker->SelectedColor(), 0x008000);
}

TEST_F(ColorPickerTest, CubePickFiresOnceOrTwice) {
  Picker->AddDefaultColors();
  Picker->SetColorSelectionStyle(csColorCube);
  struct Case {
    TPoint Cell;
    TColor Color;
    int Selects;
  };
  // Cell 1 is no listed colour; cell 64 is "White".
  for (const Case& c : {Case{{55, 20}, 0x663300, 1}, Case{{91, 80}, 0xFFFFFF, 2}}) {
    SCOPED_TRACE(c.Color);
    Selects = 0;
    Open();
    ASSERT_NE(Picker->ColorCubePanel(), nullptr);
    EXPECT_EQ(Picker->DropDownControl(), Picker->ColorCubePanel());
    // The form is larger than its panel by one border on each side: the cube panel takes 182 by
    // 160, and the form adds twice the border width to both.
    const int32_t border = 2 * Picker->DropDownBorderWidth();
    EXPECT_EQ(Picker->DropDownForm()->Width(), 182 + border);
    EXPECT_EQ(Picker->DropDownForm()->Height(), 160 + border);
    EXPECT_FALSE(Picker->DropDownForm()->Sizeable());
    ClickOn(Picker->ColorCubePanel(), c.Cell);
    EXPECT_EQ(Picker->SelectedColor(), c.Color);
    EXPECT_EQ(Picker->ItemIndex(), -1);
    EXPECT_EQ(Selects, c.Selects);
    EXPECT_FALSE(Picker->DroppedDown());
  }
}

TEST_F(ColorPickerTest, DiscretePickClosesThePopup) {
  Picker->SetColorSelectionStyle(csDiscrete);
  Open();
  TCustomColorSelector* palette = Picker->ColorSelector();
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(palette->Items()->Count(), 60);
  // The click lands 5 pixels inside the fourth box, taken from its own rectangle, so the test
  // doesn't depend on the grid's spacing.
  ClickOn(palette, {palette->Items()->Items(3)->Rect().Left + 5, palette->Items()->Items(3)->Rect().Top + 5});
  EXPECT_EQ(Picker->SelectedColor(), 0x7D491F);
  EXPECT_EQ(Picker->ItemIndex(), -1);
  EXPECT_FALSE(Picker->DroppedDown());
  EXPECT_EQ(Selects, 1);
}

TEST_F(ColorPickerTest, StyleSwitchWithThePopupOpenHostsTheNewPanel) {
  Picker->AddDefaultColors();
  Open();
  // No reopening happens here: the open popup has to swap its hosted control, hide the list and
  // take the palette's size. Hidden panels are kept, so going back to csList shows the same list
  // again.
  Picker->SetColorSelectionStyle(csDiscrete);
  Driver.RunUntilIdle();
  ASSERT_NE(Picker->ColorSelector(), nullptr);
  EXPECT_EQ(Picker->DropDownControl(), Picker->ColorSelector());
  EXPECT_TRUE(Picker->ColorSelector()->Visible());
  EXPECT_FALSE(Picker->ItemSelector()->Visible());
  const int32_t border = 2 * Picker->DropDownBorderWidth();
  EXPECT_EQ(Picker->DropDownForm()->Width(), 165 + border);
  EXPECT_EQ(Picker->DropDownForm()->Height(), 84 + border);
  Picker->SetColorSelectionStyle(csList);
  EXPECT_EQ(Picker->DropDownControl(), Picker->ItemSelector());
  EXPECT_TRUE(Picker->ItemSelector()->Visible());
  EXPECT_FALSE(Picker->ColorSelector()->Visible());
}

TEST_F(ColorPickerTest, TypingFindsNavy) {
  Picker->AddDefaultColors();
  ShowFocused();
  TypeChar(u'n');
  // The second character extends the first to "na" instead of starting a new search, and the
  // prefix is matched against the captions regardless of case.
  TypeChar(u'a');
  EXPECT_EQ(Picker->ItemIndex(), 4);
  EXPECT_EQ(Picker->SelectedColorText(), u"Navy");
}

TEST_F(ColorPickerTest, DesignedPickerGetsTheDefaultColoursWithItsWindow) {
  // The form must be in design mode when the window is created, because that is when the default
  // colours are added. Picker gets its window only after the mode is off again and therefore stays
  // empty.
  Form->SetDesigning(true);
  auto* designed = Add<TDazColorPickerDropDown>(Bounds(20, 60, 140, 24));
  designed->HandleNeeded();
  EXPECT_EQ(designed->Colors()->Count(), 16);
  Form->SetDesigning(false);
  Picker->HandleNeeded();
  EXPECT_EQ(Picker->Colors()->Count(), 0);
}

TEST_F(ColorPickerTest, EditShowsTheColourBoxAndTextBackground) {
  Picker->SetSelectedColor(0x0000FF);
  Picker->SetColorValueText(cvtHTML);
  // A second control is needed to take the focus away, since the text background depends on
  // whether the picker has it.
  auto* other = Add<TDazColorPickerDropDown>(Bounds(20, 60, 140, 24));
  ShowForm();
  struct Case {
    bool Focused;
    TColor Background;
  };
  for (const Case& c : {Case{true, clHighlight}, Case{false, Picker->Color()}}) {
    SCOPED_TRACE(c.Focused);
    if (c.Focused)
      Picker->SetFocus();
    else
      other->SetFocus();
    Picker->Invalidate();
    Driver.RunUntilIdle();
    const HWND window = Picker->Handle();
    // The box is centred in the 24 pixel high edit: 1 + (24 - 14) / 2 = 6. The pixel at (5, 6)
    // lies on its black frame and the one at (10, 11) inside it, where the colour is red.
    const int32_t boxTop = 1 + (24 - 14) / 2;
    EXPECT_EQ(TTestDriver::Pixel(window, {5, boxTop}, true), 0x000000u);
    EXPECT_EQ(TTestDriver::Pixel(window, {10, boxTop + 5}, true), 0x0000FFu);
    // The text area ends 2 pixels before the button. The sample is taken close to that end and
    // near the top, to hit the background and not the text.
    const int32_t textRight = 140 - Picker->DropDownButtonWidth() - 2;
    EXPECT_EQ(TTestDriver::Pixel(window, {textRight - 2, 2}, true), static_cast<COLORREF>(ColorToRGB(c.Background)));
  }
}

TEST_F(ColorPickerTest, OwnerDrawsTheEditInstead) {
  Picker->SetSelectedColor(0x0000FF);
  TRect drawnIn{};
  Picker->OnDrawSelectedColor = [&](TObject* Sender, TCanvas* Canvas, TRect R) {
    EXPECT_EQ(Sender, Picker);
    // A failed assertion here leaves only the handler, not the test. drawnIn then stays empty and
    // the comparison below fails too.
    ASSERT_NE(Canvas, nullptr);
    drawnIn = R;
  };
  ShowForm();
  Picker->Invalidate();
  Driver.RunUntilIdle();
  EXPECT_EQ(drawnIn, (TRect{1, 1, 140 - Picker->DropDownButtonWidth() - 2, 22}));
  // This is the spot where the standard painting puts the red colour box, so any other colour
  // shows that the handler replaces that painting and doesn't come on top of it.
  EXPECT_NE(TTestDriver::Pixel(Picker->Handle(), {10, 11}, true), 0x0000FFu);
}

TEST_F(ColorPickerTest, TheWheelStepsThroughTheColoursOfTheClosedEdit) {
  Picker->AddDefaultColors();
  ShowFocused();
  // A notch of -1 goes forward like Down. From no selection it lands on the first colour, and the
  // popup stays closed throughout.
  Driver.Wheel(-1, At(Picker));
  Driver.RunUntilIdle();
  EXPECT_EQ(Picker->ItemIndex(), 0);
  Driver.Wheel(-1, At(Picker));
  Driver.RunUntilIdle();
  EXPECT_EQ(Picker->ItemIndex(), 1);
  EXPECT_EQ(Picker->SelectedColor(), 0x000080);
  Driver.Wheel(1, At(Picker));
  Driver.RunUntilIdle();
  EXPECT_EQ(Picker->ItemIndex(), 0);
  EXPECT_FALSE(Picker->DroppedDown());
}

TEST_F(ColorPickerTest, EnterOnTheHotPaletteBoxChoosesIt) {
  Picker->SetColorSelectionStyle(csDiscrete);
  Open();
  // The hot box is only marked: the colour doesn't change until Enter takes it, which also closes
  // the popup and fires once.
  Picker->ColorSelector()->SetItemHot(5);
  Press(VK_RETURN);
  EXPECT_EQ(Picker->SelectedColor(), 0x4D50C0);
  EXPECT_FALSE(Picker->DroppedDown());
  EXPECT_EQ(Selects, 1);
}

// Open tells whether the popup is still showing when the page keys are pressed; Name becomes part
// of the test's name.
struct PageKeyCase {
  const char* Name;
  bool Open;
};

class ColorPickerPageKeyTest : public ColorPickerTest, public testing::WithParamInterface<PageKeyCase> {};

TEST_P(ColorPickerPageKeyTest, PageKeysMoveByTheVisibleColoursWithinTheList) {
  Picker->AddDefaultColors();
  Picker->SetItemIndex(1);
  // The list learns its visible rows when it is first shown.
  Open();
  const int32_t page = Picker->ItemSelector()->GetVisibleItemCount();
  ASSERT_GT(page, 0);
  // With a page of at most 13 rows, one step down from index 1 reaches 14 at the furthest and one
  // step up from 15 reaches 2 at the lowest. Neither is cut off at an end, so both checks see the
  // full page size.
  ASSERT_LT(page, 14);
  if (!GetParam().Open) Picker->CloseDropDownForm(false);
  ASSERT_EQ(Picker->DroppedDown(), GetParam().Open);
  Selects = 0;
  Press(VK_NEXT);
  EXPECT_EQ(Picker->ItemIndex(), 1 + page);
  EXPECT_EQ(Picker->SelectedColor(), Picker->Colors()->Items(1 + page)->Color());
  EXPECT_EQ(Selects, 1);
  // This many presses cover more than 16 rows whatever the page size: with a page of 12 there are
  // 16 / 12 + 1 = 2 presses, or 24 rows. The end is reached from any index.
  for (int i = 0; i < 16 / page + 1; ++i) Press(VK_NEXT);
  EXPECT_EQ(Picker->ItemIndex(), 15) << "at most the last colour";
  Press(VK_PRIOR);
  EXPECT_EQ(Picker->ItemIndex(), 15 - page);
  for (int i = 0; i < 16 / page + 1; ++i) Press(VK_PRIOR);
  EXPECT_EQ(Picker->ItemIndex(), 0) << "at least the first colour";
  EXPECT_EQ(Picker->DroppedDown(), GetParam().Open) << "page keys never open or close the popup";
}

INSTANTIATE_TEST_SUITE_P(Popup, ColorPickerPageKeyTest,
                         testing::Values(PageKeyCase{"Open", true}, PageKeyCase{"Closed", false}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(ColorPickerTest, EnterOnTheHotListItemChoosesItOnce) {
  Picker->AddDefaultColors();
  Picker->SetItemIndex(2);
  Open();
  TDazCustomItemSelector* list = Picker->ItemSelector();
  // The bound of 16 steps ends the loop even if the hot item never becomes 6; the assertion after
  // it then stops the test.
  for (int i = 0; i < 16 && list->ItemHot() != 6; ++i) list->HotNext();
  ASSERT_EQ(list->ItemHot(), 6);
  Selects = 0;
  Press(VK_RETURN);
  EXPECT_EQ(Picker->ItemIndex(), 6);
  EXPECT_EQ(Picker->SelectedColor(), 0x808000);
  EXPECT_FALSE(Picker->DroppedDown());
  EXPECT_EQ(Selects, 1) << "the hot item's choice is the only OnSelect";
}

TEST_F(ColorPickerTest, EnterWithoutAHotListItemFiresOnSelectAndCloses) {
  Picker->AddDefaultColors();
  Picker->SetItemIndex(2);
  Open();
  // Opening with index 2 selected leaves no item hot. Enter then has nothing new to choose, yet it
  // still confirms the present colour with one OnSelect.
  ASSERT_EQ(Picker->ItemSelector()->ItemHot(), -1);
  Selects = 0;
  Press(VK_RETURN);
  EXPECT_EQ(Picker->ItemIndex(), 2);
  EXPECT_FALSE(Picker->DroppedDown());
  EXPECT_EQ(Selects, 1);
}

TEST_F(ColorPickerTest, TheSpectrumStyleTakesTheClickedColourAndCloses) {
  Picker->AddDefaultColors();
  Picker->SetItemIndex(4);
  Picker->SetColorSelectionStyle(csSpectrum);
  Open();
  TDazColorSpectrumPanel* spectrum = Picker->SpectrumPanel();
  ASSERT_NE(spectrum, nullptr);
  EXPECT_EQ(Picker->DropDownControl(), spectrum);
  EXPECT_TRUE(spectrum->Visible());
  EXPECT_FALSE(Picker->ItemSelector()->Visible());
  EXPECT_EQ(spectrum->SelectedColor(), 0x800000) << "the panel shows the picker's colour";
  const int32_t border = 2 * Picker->DropDownBorderWidth();
  EXPECT_EQ(Picker->DropDownForm()->Width(), spectrum->Width() + border);
  EXPECT_EQ(Picker->DropDownForm()->Height(), spectrum->Height() + border);
  EXPECT_FALSE(Picker->DropDownForm()->Sizeable());
  Selects = 0;
  // Pure red lies at the middle of the image's left edge.
  const TPoint red = At(spectrum->SpectrumImage(), {0, 64});
  Driver.MouseMove(red);
  Driver.Click(red);
  Driver.RunUntilIdle();
  EXPECT_EQ(Picker->SelectedColor(), 0x0000FF);
  EXPECT_EQ(Picker->ItemIndex(), -1);
  EXPECT_FALSE(Picker->DroppedDown());
  EXPECT_EQ(Selects, 2) << "red is a listed colour: once for it, once for the cleared index";
}

TEST_F(ColorPickerTest, ReferencesAreForgottenWhenThePopupGoes) {
  Picker->AddDefaultColors();
  // Each style is opened once so that all four panels exist inside the popup. csList comes last,
  // which leaves the list as the hosted control when the form is deleted.
  for (TColorSelectionStyle style : {csDiscrete, csColorCube, csSpectrum, csList}) {
    Picker->SetColorSelectionStyle(style);
    Open();
    Picker->CloseDropDownForm(false);
  }
  ASSERT_NE(Picker->ColorSelector(), nullptr);
  ASSERT_NE(Picker->ColorCubePanel(), nullptr);
  ASSERT_NE(Picker->SpectrumPanel(), nullptr);
  // The popup form takes its panels with it. The picker holds plain pointers to the form and to
  // each panel, and has to clear every one of them, or the calls below would use freed objects.
  delete Picker->DropDownForm();
  EXPECT_EQ(Picker->DropDownForm(), nullptr);
  EXPECT_EQ(Picker->DropDownControl(), nullptr);
  EXPECT_EQ(Picker->ItemSelector(), nullptr);
  EXPECT_EQ(Picker->ColorSelector(), nullptr);
  EXPECT_EQ(Picker->ColorCubePanel(), nullptr);
  EXPECT_EQ(Picker->SpectrumPanel(), nullptr);
  // The edit keeps working without its popup.
  Picker->ShowDropDown();
  Driver.RunUntilIdle();
  EXPECT_FALSE(Picker->DroppedDown());
  Selects = 0;
  // Keys, colour writes, style changes and the wheel each look at the popup or a panel in normal
  // use. With those gone they must work on the colour list alone, as the found index 4 shows.
  Press(VK_DOWN);
  Picker->SetSelectedColor(0x800000);
  EXPECT_EQ(Picker->ItemIndex(), 4);
  EXPECT_EQ(Picker->SelectedColorText(), u"Navy");
  for (TColorSelectionStyle style : {csDiscrete, csColorCube, csSpectrum, csList})
    Picker->SetColorSelectionStyle(style);
  Driver.Wheel(-1, At(Picker));
  Driver.RunUntilIdle();
  // Freeing the picker now must not reach the popup or its controls.
}

TEST_F(ColorPickerTest, SettingsAndColoursComeBackFromFormData) {
  TDazColorPickerDropDown& source = *Picker;
  source.AddDefaultColors();
  // The changed caption proves that the target's colours come from the stream: freshly added
  // defaults would bear the usual name at index 3.
  source.Colors()->Items(3)->SetCaption(u"Pike green");
  source.SetItemIndex(3);
  source.SetColorSelectionStyle(csDiscrete);
  source.SetColorValueText(cvtHTML);
  source.SetColumns(2);
  source.SetLayout(ilCaptionLeft);
  source.SetColorBoxWidth(20);
  source.SetColorBoxHeight(10);
  source.SetShowText(false);
  source.ItemAppearance()->SetColorHot(0x123456);

  TMemoryStream stream;
  LoadBytes(stream, WriteToBytes(&source));
  TDazColorPickerDropDown& target = *Add<TDazColorPickerDropDown>(Bounds(20, 60, 140, 24));
  stream.ReadComponent(&target);
  // The reader must have consumed everything written; bytes left over would mean that it stopped
  // early.
  EXPECT_EQ(stream.Position(), stream.Size());
  ASSERT_EQ(target.Colors()->Count(), 16);
  EXPECT_EQ(target.Colors()->Items(3)->Caption(), u"Pike green");
  // An index is ignored when the list has no such entry. Read before the colours, 3 would be
  // dropped and the selected colour lost with it.
  EXPECT_EQ(target.ItemIndex(), 3) << "the colours come before the index";
  EXPECT_EQ(target.SelectedColor(), 0x008080);
  EXPECT_EQ(target.ColorSelectionStyle(), csDiscrete);
  EXPECT_EQ(target.ColorValueText(), cvtHTML);
  EXPECT_EQ(target.Columns(), 2);
  EXPECT_EQ(target.Layout(), ilCaptionLeft);
  EXPECT_EQ(target.ColorBoxWidth(), 20);
  EXPECT_EQ(target.ColorBoxHeight(), 10);
  EXPECT_FALSE(target.ShowText());
  EXPECT_EQ(target.ItemAppearance()->ColorHot(), 0x123456u);
}

// A setting is written only if it differs from its declared default, so a start value that no
// longer matches its declaration would turn up in these bytes.
TEST_F(ColorPickerTest, AnUntouchedPickerWritesNoneOfItsOwnSettings) {
  const std::string bytes = WriteToBytes(Picker);
  for (const char* name : {"ItemIndex", "ColorSelectionStyle", "ColorValueText", "Columns", "Layout", "ColorBoxWidth",
                           "ColorBoxHeight", "ShowText"})
    EXPECT_EQ(bytes.find(Short(name)), std::string::npos) << name;
}

}  // namespace

namespace {

// Each style opens at its own panel's size, whatever style the popup showed the time before.
TEST_F(ColorPickerTest, EachStyleOpensAtItsPanelsSizeAfterAnother) {
  Picker->AddDefaultColors();
  const int32_t border = 2 * Picker->DropDownBorderWidth();
  // A width of 0 means that the width isn't checked. The list opens at the default DropDownHeight
  // of 200, the others at panel size plus border. The cube comes twice, the second time after the
  // taller spectrum, so a size kept from the style before would show.
  const struct {
    TColorSelectionStyle Style;
    int32_t Width, Height;
  } steps[] = {{csList, 0, 200},
               {csColorCube, 182 + border, 160 + border},
               {csDiscrete, 165 + border, 84 + border},
               {csSpectrum, 150 + border, 174 + border},
               {csColorCube, 182 + border, 160 + border}};
  ShowFocused();
  for (const auto& s : steps) {
    SCOPED_TRACE(s.Style);
    Picker->SetColorSelectionStyle(s.Style);
    Picker->ShowDropDown();
    Driver.RunUntilIdle();
    ASSERT_TRUE(Picker->DroppedDown());
    if (s.Width) EXPECT_EQ(Picker->DropDownForm()->Width(), s.Width);
    EXPECT_EQ(Picker->DropDownForm()->Height(), s.Height);
    Picker->CloseDropDownForm(false);
    Driver.RunUntilIdle();
  }
}

// With the popup closed, keys and the wheel step through the palette from
// the colour the edit shows, however it was set.
TEST_F(ColorPickerTest, ClosedPaletteStepsFromTheColourTheEditShows) {
  // A key, or wheel notches when Key is 0.
  const struct {
    const char* Name;
    UINT Key;
    int32_t Notches;
    TColor Expected;
  } cases[] = {
      {"Down", VK_DOWN, 0, 0xBD814F},
      {"Up", VK_UP, 0, 0xE1ECEE},
      {"wheel towards the user", 0, -1, 0xBD814F},
      {"wheel away from the user", 0, 1, 0xE1ECEE},
  };
  Picker->SetColorSelectionStyle(csDiscrete);
  ShowFocused();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // The colour is set without opening the popup, so the step has to find the box from the
    // colour. Setting it anew in each pass makes all four cases start from the same box: Down and
    // a notch of -1 go to the next one, Up and a notch of 1 to the one before.
    Picker->SetSelectedColor(0x7D491F);  // box 3, as the grid sets a cell's colour
    Selects = 0;
    if (c.Key)
      Press(c.Key);
    else
      Driver.Wheel(c.Notches, At(Picker));
    Driver.RunUntilIdle();
    EXPECT_EQ(Picker->SelectedColor(), c.Expected);
    EXPECT_EQ(Selects, 1);
    EXPECT_FALSE(Picker->DroppedDown());
  }
}

// A step of the closed palette stops at its first and its last box, by key
// and by wheel alike: nothing is chosen again and OnSelect stays silent.
TEST_F(ColorPickerTest, ClosedPaletteStepsStopAtTheEnds) {
  // A key, or wheel notches when Key is 0.
  const struct {
    const char* Name;
    UINT Key;
    int32_t Notches;
    TColor At;
  } cases[] = {
      {"Up on the first box", VK_UP, 0, 0xFFFFFF},
      {"wheel away on the first box", 0, 1, 0xFFFFFF},
      {"Down on the last box", VK_DOWN, 0, 0x064897},
      {"wheel towards the user on the last box", 0, -1, 0x064897},
  };
  Picker->SetColorSelectionStyle(csDiscrete);
  ShowFocused();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Picker->SetSelectedColor(c.At);
    Driver.RunUntilIdle();
    // Cleared after the colour is set, so that the count covers the step alone.
    Selects = 0;
    if (c.Key)
      Press(c.Key);
    else
      Driver.Wheel(c.Notches, At(Picker));
    Driver.RunUntilIdle();
    EXPECT_EQ(Picker->SelectedColor(), c.At);
    EXPECT_EQ(Selects, 0);
  }
}

// A new ColorValueText reaches the painted edit at once, as a full repaint would show it.
TEST_F(ColorPickerTest, ANewValueTextRepaintsTheEdit) {
  Picker->SetColorValueText(cvtHex);
  Picker->SetSelectedColor(0x563412);
  ShowForm();
  Driver.RunUntilIdle();
  auto textArea = [&] {
    std::vector<COLORREF> pixels;
    const int32_t right = 140 - Picker->DropDownButtonWidth() - 2;
    // The area starts at x = 24, to the right of the 14 pixel wide colour box, and stops before
    // the button, so only the text and its background are compared.
    for (int32_t y = 2; y < 22; ++y)
      for (int32_t x = 24; x < right; ++x) pixels.push_back(TTestDriver::Pixel(Picker->Handle(), {x, y}, true));
    return pixels;
  };
  const std::vector<COLORREF> hex = textArea();
  Picker->SetColorValueText(cvtHTML);
  Driver.RunUntilIdle();
  // Taken without an Invalidate by the test: the new style itself has to cause the repaint. The
  // later picture, after a forced repaint, is what this one must equal.
  const std::vector<COLORREF> shown = textArea();
  Picker->Invalidate();
  Driver.RunUntilIdle();
  // Without this check, two styles painting the same pixels would let the test pass even if
  // nothing had been repainted.
  EXPECT_NE(textArea(), hex) << "the two texts differ";
  EXPECT_EQ(shown, textArea());
}

// Escape after moving through the open popup with the keys puts back the
// colour it opened with, in the list and in the palette.
TEST_F(ColorPickerTest, EscapeAfterKeyMovesRestoresTheOpeningColour) {
  Picker->AddDefaultColors();
  for (TColorSelectionStyle style : {csList, csDiscrete}) {
    SCOPED_TRACE(style);
    Picker->SetColorSelectionStyle(style);
    Picker->SetSelectedColor(0x008080);  // "Olive", no palette colour
    Open();
    Press(VK_DOWN);
    // Right moves sideways in the palette, so the way back from there can't be a single step up.
    // Escape has to restore the remembered colour, not undo moves.
    Press(VK_RIGHT);
    EXPECT_NE(Picker->SelectedColor(), 0x008080);
    Press(VK_ESCAPE);
    EXPECT_FALSE(Picker->DroppedDown());
    EXPECT_EQ(Picker->SelectedColor(), 0x008080);
    EXPECT_EQ(Picker->ItemIndex(), 3);
    // The index is 3 in both styles, but the caption serves as the text only in the list style. In
    // the palette the text follows ColorValueText, which is cvtNone here and gives none.
    EXPECT_EQ(Picker->SelectedColorText(), style == csList ? u"Olive" : u"");
  }
}

// The popup of a picker on a panel of a form away from the screen's origin
// opens under the edit in screen coordinates, and at the work area's bottom
// edge over it, whatever the style.
TEST_F(ColorPickerTest, ThePopupOpensAtTheEditInScreenCoordinates) {
  // A fixed work area makes the bottom edge known, 1040, whatever screen the test runs on.
  // TearDown puts the profile back.
  PlatformProfile().WorkArea = {0, 0, 1920, 1040};
  auto* panel = Add<TPanel>(Bounds(30, 40, 300, 200));
  Picker->SetParent(panel);
  Picker->SetBounds(15, 25, 140, 24);
  ShowFocused();
  const struct {
    TColorSelectionStyle Style;
    TPoint FormAt;
    bool Above;
  } cases[] = {{csColorCube, {300, 200}, false}, {csDiscrete, {300, 200}, false}, {csColorCube, {300, 880}, true}};
  // With the form at 880 the edit's lower edge is at least at 880 + 40 + 25 + 24 = 969. The cube's
  // 160 would end at 1129, below the work area, so the popup goes above. With the form at 200
  // there is ample room underneath.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Style << (c.Above ? " above" : " below"));
    Form->SetBounds(c.FormAt.x, c.FormAt.y, Form->Width(), Form->Height());
    Driver.RunUntilIdle();
    Picker->SetColorSelectionStyle(c.Style);
    Picker->ShowDropDown();
    Driver.RunUntilIdle();
    ASSERT_TRUE(Picker->DroppedDown());
    TRect popup{}, edit{};
    GetWindowRect(Picker->DropDownForm()->Handle(), &popup);
    GetWindowRect(Picker->Handle(), &edit);
    EXPECT_EQ(popup.Left, edit.Left);
    if (c.Above)
      EXPECT_EQ(popup.Bottom, edit.Top);
    else
      EXPECT_EQ(popup.Top, edit.Bottom - 1);
    EXPECT_LE(popup.Bottom, 1040);
    Picker->CloseDropDownForm(false);
    Driver.RunUntilIdle();
  }
}

}  // namespace
