// The image picker drop-down: its pick, the selector it drops, and picking by
// mouse, keys, wheel and typed text.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "controls/dropdown/imagepicker/daz_image_picker_drop_down.h"
#include "controls/dropdown/popup/drop_down_form.h"
#include "controls/tests/dropdown/itemselector/item_selector_fixture.h"
#include "platform/ui/controls/edits/edit_messages.h"
#include "platform/ui/windowing/window_messages.h"

namespace {

// Runs a live picker on a test form, feeds it simulated input and reads back the pick, the popup
// state and the pixels drawn. SetUp builds a picker for each test and hooks its two events to the
// counters Changes and Selects, so a test can tell a moved pick from a pick merely announced
// again. A test adds its items first, then calls ShowFocused to work on the closed edit or Open to
// work on the popup. Input goes in through Driver, and RunUntilIdle lets the pending messages
// finish before anything is checked.
class ImagePickerTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Picker = Add<TDazImagePickerDropDown>(Bounds(20, 20, 120, 24));
    // Hooked after the picker is built, so both counters start at zero whatever its construction
    // does.
    Picker->OnChange = [this](TObject*) { ++Changes; };
    Picker->OnSelect = [this](TObject* Sender) {
      EXPECT_EQ(Sender, Picker);
      ++Selects;
    };
  }
  // Works on whatever Picker points to at the moment, so a test that replaces the picker can fill
  // the new one with the same call.
  void AddItems(std::initializer_list<const char16_t*> captions) {
    for (const char16_t* caption : captions) Picker->Items()->Add()->SetCaption(caption);
  }
  void ShowFocused() {
    ShowForm();
    Picker->SetFocus();
    Driver.RunUntilIdle();
  }
  // Focus comes before the drop, because the keys of Press are meant for the picker and not for
  // another control of the form.
  void Open() {
    ShowFocused();
    Picker->ShowDropDown();
    Driver.RunUntilIdle();
  }
  void Press(UINT key) {
    Driver.PressKey(key);
    Driver.RunUntilIdle();
  }
  // Sends the character itself with no key-down before it, which allows letters that have no key
  // of their own on every keyboard layout.
  void TypeChar(char16_t ch) {
    SendMessage(Picker->Handle(), WM_CHAR, ch, 0);
    Driver.RunUntilIdle();
  }
  // Item rectangles from GetItemRect are relative to this inner panel, so clicks on items are
  // placed with At(Panel(), ...) and not with the picker.
  TCustomItemSelector* Panel() { return Picker->ItemSelector()->ItemSelectorPanel(); }

  TDazImagePickerDropDown* Picker = nullptr;
  int Changes = 0;
  int Selects = 0;
};

TEST_F(ImagePickerTest, ANewPickerPicksNothingAndIsNotEditable) {
  EXPECT_EQ(Picker->ItemIndex(), -1);
  EXPECT_EQ(Picker->SelectedImageIndex(), -1);
  EXPECT_EQ(Picker->Columns(), 1);
  EXPECT_EQ(Picker->Layout(), ilCaptionRight);
  EXPECT_FALSE(Picker->EditorEnabled());
  EXPECT_TRUE(Picker->DropDownEnabled());
  EXPECT_FALSE(Picker->AutoSize());
  EXPECT_EQ(Picker->Cursor(), crArrow);
  ASSERT_NE(Picker->ItemSelector(), nullptr);
  EXPECT_EQ(Picker->ItemSelector()->SelectorType(), stImage);
  // The popup's control and ItemSelector are one object, so what the other tests read from
  // ItemSelector is what the popup holds.
  EXPECT_EQ(Picker->DropDownControl(), Picker->ItemSelector());
}

TEST_F(ImagePickerTest, SelectedImageIndexPicksTheFirstItemWithThatImage) {
  for (int32_t index : {3, 5, 5}) Picker->Items()->Add()->SetImageIndex(index);
  // Each step starts from the pick the step before left, and changes is a running total. Image 5
  // finds item 1, the first of two, and asking again announces nothing. Image 3 finds item 0, the
  // second change. Image 7 belongs to no item, so the pick goes to -1 as the third change, and
  // repeating it adds none.
  const struct { int32_t image, item, changes; } steps[] = {{5, 1, 1}, {5, 1, 1}, {3, 0, 2}, {7, -1, 3}, {7, -1, 3}};
  for (const auto& step : steps) {
    Picker->SetSelectedImageIndex(step.image);
    EXPECT_EQ(Picker->ItemIndex(), step.item) << step.image;
    EXPECT_EQ(Changes, step.changes) << step.image;
    EXPECT_EQ(Selects, step.changes) << step.image;
  }
  // Picking by image stops at item 1, so the second item with image 5 is reached by its index
  // only.
  Picker->SetItemIndex(2);
  EXPECT_EQ(Picker->SelectedImageIndex(), 5);
}

TEST_F(ImagePickerTest, AnIndexBeyondTheItemsChangesNothingAndMinusOneClearsThePick) {
  AddItems({u"a", u"b", u"c"});
  Picker->SetItemIndex(1);
  Picker->SetItemIndex(10);
  // With three items 3 is the first index out of range. Clamping would move the pick to 2; it has
  // to stay at 1 and raise no event.
  Picker->SetItemIndex(3);
  EXPECT_EQ(Picker->ItemIndex(), 1);
  EXPECT_EQ(Selects, 1);
  Picker->SetItemIndex(-1);
  EXPECT_EQ(Picker->ItemIndex(), -1);
  // One event for picking item 1 and one for clearing it; the two refused indexes add none.
  EXPECT_EQ(Selects, 2);
}

TEST_F(ImagePickerTest, RemovingThePickedItemLetsThePickGo) {
  for (int32_t index : {3, 5, 7}) Picker->Items()->Add()->SetImageIndex(index);
  Picker->SetItemIndex(2);
  // The pick was the last item, so index 2 now lies beyond the two items left and must not be
  // reported any more.
  Picker->Items()->Delete(2);
  EXPECT_EQ(Picker->ItemIndex(), -1);
  EXPECT_EQ(Picker->SelectedImageIndex(), -1);
  Picker->SelectNext();  // from no pick to the first item
  EXPECT_EQ(Picker->SelectedImageIndex(), 3);
  // A pick still inside the list stays.
  Picker->SetItemIndex(1);
  Picker->Items()->Add();
  EXPECT_EQ(Picker->SelectedImageIndex(), 5);
  // With the list emptied under a pick, painting, opening and Escape all have to cope with no
  // items and no pick.
  Picker->Items()->Clear();
  EXPECT_EQ(Picker->ItemIndex(), -1);
  ShowForm();
  Picker->Repaint();
  Picker->ShowDropDown();
  Driver.RunUntilIdle();
  Press(VK_ESCAPE);  // the pick of the opening, none, comes back
  EXPECT_EQ(Picker->ItemIndex(), -1);
}

TEST_F(ImagePickerTest, MovesWithoutThePopupStopAtTheEnds) {
  AddItems({u"a", u"b", u"c"});
  // From no pick a step back lands on the first item; it neither stays at -1 nor wraps round to
  // the last.
  Picker->SelectPrevious();
  EXPECT_EQ(Picker->ItemIndex(), 0);
  Picker->SelectPrevious();
  EXPECT_EQ(Picker->ItemIndex(), 0);
  Picker->SelectLast();
  Picker->SelectNext();
  EXPECT_EQ(Picker->ItemIndex(), 2);
  Picker->SelectFirst();
  EXPECT_EQ(Picker->ItemIndex(), 0);
}

TEST_F(ImagePickerTest, OpeningLoadsTheSelectorWithTheItemsAndSettings) {
  AddItems({u"Perch", u"Roach", u"Chub"});
  Picker->Items()->Items(1)->SetHint(u"a roach");
  Picker->SetColumns(2);
  Picker->SetLayout(ilCaptionTop);
  // Set on the picker's own appearance before the opening; the check on the selector below shows
  // that the value is carried over.
  Picker->ItemAppearance()->SetColorHot(0x123456);
  Picker->SetItemIndex(1);
  Open();
  ASSERT_TRUE(Picker->DroppedDown());
  TDazCustomItemSelector* selector = Picker->ItemSelector();
  EXPECT_EQ(selector->Columns(), 2);
  EXPECT_EQ(selector->ItemLayout(), ilCaptionTop);
  EXPECT_EQ(selector->ItemAppearance()->ColorHot(), 0x123456u);
  ASSERT_EQ(selector->Items()->Count(), 3);
  EXPECT_EQ(selector->Items()->Items(2)->Caption(), u"Chub");
  EXPECT_EQ(selector->Items()->Items(1)->Hint(), u"a roach");
  EXPECT_EQ(selector->ItemIndex(), 1);
  // The one event comes from SetItemIndex above. Handing the pick over to the selector at the
  // opening must not announce it a second time.
  EXPECT_EQ(Selects, 1);
  // The popup fits the panel.
  EXPECT_GE(Picker->DropDownForm()->ClientWidth(), selector->GetPanelSize().cx);
}

TEST_F(ImagePickerTest, DownThenEscapeRestoresThePickOfTheOpening) {
  AddItems({u"a", u"b", u"c"});
  Picker->SetItemIndex(0);
  Open();
  Press(VK_DOWN);
  EXPECT_TRUE(Picker->DroppedDown());
  // An arrow moves the real pick while the popup is still open, which is why Escape has something
  // to undo: 0 at the opening, 1 after Down, 0 again.
  EXPECT_EQ(Picker->ItemIndex(), 1);
  Press(VK_ESCAPE);
  EXPECT_FALSE(Picker->DroppedDown());
  EXPECT_EQ(Picker->ItemIndex(), 0);
}

// Escape with the popup closed has no opening to go back to: picks made by
// the keys with the popup closed stay.
TEST_F(ImagePickerTest, EscapeWithThePopupClosedKeepsThePick) {
  AddItems({u"a", u"b", u"c"});
  ShowFocused();
  Press(VK_DOWN);
  Press(VK_DOWN);
  ASSERT_EQ(Picker->ItemIndex(), 1);
  // The two Down presses raised events of their own; zeroing here leaves only what Escape would
  // raise.
  Changes = Selects = 0;
  Press(VK_ESCAPE);
  EXPECT_EQ(Picker->ItemIndex(), 1);
  EXPECT_EQ(Changes, 0);
  EXPECT_EQ(Selects, 0);
}

TEST_F(ImagePickerTest, AClickOnAnItemPicksItAndClosesThePopup) {
  AddItems({u"a", u"b", u"c"});
  Open();
  const TRect cell = Panel()->GetItemRect(2);
  // Three pixels in from the cell's corner, so the click is inside the item whatever size the cell
  // was measured to.
  Driver.Click(At(Panel(), {cell.Left + 3, cell.Top + 3}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Picker->ItemIndex(), 2);
  EXPECT_FALSE(Picker->DroppedDown());
}

// The popup sized to its list holds the list inside its border: a row of
// items wider than the smallest popup shows whole, without scroll bars, and
// a click on an item of it picks the item.
TEST_F(ImagePickerTest, AOneRowListShowsWholeInsideThePopupsBorder) {
  // Two widths, so that a popup size that allows for only one fixed border is noticed.
  for (const int32_t border : {1, 3}) {
    SCOPED_TRACE(border);
    // A picker of its own: a popup once closed opens again at its old size.
    Picker = Add<TDazImagePickerDropDown>(Bounds(20, 60, 120, 24));
    AddItems({u"weir 0", u"weir 1", u"weir 2"});
    Picker->SetColumns(3);
    Picker->SetDropDownBorderWidth(border);
    Open();
    TDazCustomItemSelector* selector = Picker->ItemSelector();
    // A list narrower than the popup's minimum would fit even if the border were left out of the
    // size, and the checks below would prove nothing.
    ASSERT_GT(selector->GetPanelSize().cx, 80) << "wider than the smallest popup";
    EXPECT_FALSE(selector->HorzScrollBar()->IsScrollBarVisible());
    EXPECT_FALSE(selector->VertScrollBar()->IsScrollBarVisible());
    // The client area is what remains inside the border; if it were smaller than the panel, part
    // of the row would be cut off or need scrolling.
    EXPECT_GE(selector->ClientWidth(), selector->GetPanelSize().cx);
    EXPECT_GE(selector->ClientHeight(), selector->GetPanelSize().cy);
    const TRect cell = Panel()->GetItemRect(1);
    Driver.Click(At(Panel(), {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2}));
    Driver.RunUntilIdle();
    EXPECT_EQ(Picker->ItemIndex(), 1);
    EXPECT_FALSE(Picker->DroppedDown());
  }
}

// The keys reach the pick a click reaches: each arrow move picks its item
// (the popup stays open) and Enter closes the popup and announces once more.
TEST_F(ImagePickerTest, ArrowsAndEnterPickWhatAClickPicks) {
  AddItems({u"a", u"b", u"c"});
  Open();
  const TRect cell = Panel()->GetItemRect(1);
  Driver.Click(At(Panel(), {cell.Left + 3, cell.Top + 3}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Picker->ItemIndex(), 1);
  EXPECT_FALSE(Picker->DroppedDown());
  EXPECT_EQ(Changes, 1);
  EXPECT_EQ(Selects, 1);

  Picker->SetItemIndex(-1);
  // Clearing the pick raises events too, so the counters are zeroed after it and before the keys.
  Changes = Selects = 0;
  Open();
  Press(VK_DOWN);  // none picked: the first item
  Press(VK_DOWN);
  EXPECT_TRUE(Picker->DroppedDown());
  Press(VK_RETURN);
  EXPECT_EQ(Picker->ItemIndex(), 1);
  EXPECT_FALSE(Picker->DroppedDown());
  // The first Down picks item 0 and the second item 1, giving two changes and two selects. Enter
  // finds item 1 already picked, so it adds a select but no change: 2 and 3.
  EXPECT_EQ(Changes, 2);
  EXPECT_EQ(Selects, 3);
}

// Enter in the open popup takes the item under the wheel (the hot one) and
// closes; the pick is announced once, not again for the Enter.
TEST_F(ImagePickerTest, EnterTakesTheHotItemAndAnnouncesItOnce) {
  AddItems({u"a", u"b", u"c"});
  Open();
  Driver.Wheel(-1, At(Picker));
  Driver.Wheel(-1, At(Picker));
  Driver.RunUntilIdle();
  ASSERT_EQ(Picker->ItemSelector()->ItemHot(), 1);
  // Over the open popup the wheel moves the hot item and leaves the pick alone, while over the
  // closed edit it moves the pick itself.
  EXPECT_EQ(Picker->ItemIndex(), -1);
  Press(VK_RETURN);
  EXPECT_EQ(Picker->ItemIndex(), 1);
  EXPECT_FALSE(Picker->DroppedDown());
  EXPECT_EQ(Changes, 1);
  EXPECT_EQ(Selects, 1);
}

TEST_F(ImagePickerTest, UpAndDownMoveByARowInTheOpenPopup) {
  AddItems({u"a", u"b", u"c", u"d", u"e", u"f"});
  Picker->SetColumns(3);
  Picker->SetItemIndex(1);
  Open();
  // Six items in three columns make the rows 0 to 2 and 3 to 5. Down from 1 adds a row, 4; the
  // next Down would be 7, which does not exist, so the pick stays. Up returns to 1 and then stays,
  // as no row lies above. Left and Right move by one item, End and Home go to 5 and 0.
  const struct {
    UINT key;
    int32_t item;
  } steps[] = {{VK_DOWN, 4},  {VK_DOWN, 4}, {VK_UP, 1},  {VK_UP, 1},
               {VK_RIGHT, 2}, {VK_LEFT, 1}, {VK_END, 5}, {VK_HOME, 0}};
  for (const auto& step : steps) {
    Press(step.key);
    EXPECT_EQ(Picker->ItemIndex(), step.item) << step.key;
  }
  EXPECT_TRUE(Picker->DroppedDown());
}

TEST_F(ImagePickerTest, KeysMoveThePickWithThePopupClosed) {
  AddItems({u"a", u"b", u"c"});
  ShowFocused();
  // The steps build on each other from no pick: the first Down gives item 0. Right leaves the pick
  // at 1 here, although in the open popup it moves it on.
  const struct {
    UINT key;
    int32_t item;
  } steps[] = {{VK_DOWN, 0}, {VK_DOWN, 1}, {VK_RIGHT, 1}, {VK_END, 2}, {VK_UP, 1}, {VK_HOME, 0}};
  for (const auto& step : steps) {
    Press(step.key);
    EXPECT_EQ(Picker->ItemIndex(), step.item) << step.key;
  }
  EXPECT_FALSE(Picker->DroppedDown());
  // Read after the moves, so the difference counts Enter alone, which announces the unchanged pick
  // once more.
  const int before = Selects;
  Press(VK_RETURN);
  EXPECT_EQ(Selects, before + 1);
}

TEST_F(ImagePickerTest, PageDownMovesByTheVisibleItems) {
  for (int i = 0; i < 12; ++i) Picker->Items()->Add()->SetCaption(u"item");
  // A low popup, so that fewer than the twelve items are visible; the check after Page Down needs
  // a page of 11 at the most.
  Picker->SetDropDownHeight(80);
  Picker->SetItemIndex(0);
  Open();
  // Asked of the selector because the number of items that fit depends on the measured cell
  // height.
  const int32_t page = Picker->ItemSelector()->GetVisibleItemCount();
  ASSERT_GT(page, 0);
  Press(VK_NEXT);
  EXPECT_EQ(Picker->ItemIndex(), page);
  Press(VK_PRIOR);
  EXPECT_EQ(Picker->ItemIndex(), 0);
  // Even a page of one item covers the eleven steps from 0 to 11 in twelve presses; the surplus
  // presses must stop at the last item.
  for (int i = 0; i < 12; ++i) Press(VK_NEXT);
  EXPECT_EQ(Picker->ItemIndex(), 11);
}

TEST_F(ImagePickerTest, TypeAheadSearchesOnWithinHalfASecondOfTheFirstKey) {
  AddItems({u"Bream", u"Asp", u"Abalone", u"Carp"});
  ShowFocused();
  Driver.TypeText(u"a");
  Driver.RunUntilIdle();
  // Asp is found because it comes first in list order, not in the alphabet.
  EXPECT_EQ(Picker->ItemIndex(), 1);
  Driver.AdvanceClock(300);
  Driver.TypeText(u"b");
  Driver.RunUntilIdle();
  // The search text is now "ab", which Asp no longer matches and Abalone does.
  EXPECT_EQ(Picker->ItemIndex(), 2);
  // The burst's timer runs from the "a": 500 ms after it the search is over.
  Driver.AdvanceClock(300);
  Driver.RunUntilIdle();
  Driver.TypeText(u"c");
  Driver.RunUntilIdle();
  // 600 ms have passed since the "a" but only 300 since the "b". Were the timer restarted by each
  // key, the search would be for "abc", find nothing and leave the pick at 2.
  EXPECT_EQ(Picker->ItemIndex(), 3);
  Driver.AdvanceClock(600);
  Driver.RunUntilIdle();
  Driver.TypeText(u"b");
  Driver.RunUntilIdle();
  EXPECT_EQ(Picker->ItemIndex(), 0);
}

TEST_F(ImagePickerTest, TypeAheadTakesTheTypedCharacter) {
  AddItems({u"A fish", u"1 fish", u"Éclair"});
  ShowFocused();
  // The key code of numpad 1 is 0x61, the same number as the letter "a". A search by key code
  // would pick "A fish" at 0, so the character it produces has to be used.
  Press(VK_NUMPAD1);
  EXPECT_EQ(Picker->ItemIndex(), 1);
  Driver.AdvanceClock(600);
  Driver.RunUntilIdle();
  // Lower case finds the capital in the caption, so the comparison has to ignore case beyond the
  // plain ASCII letters.
  TypeChar(u'é');
  EXPECT_EQ(Picker->ItemIndex(), 2);
}

TEST_F(ImagePickerTest, TheWheelStepsThroughTheItemsOfTheClosedEdit) {
  AddItems({u"a", u"b", u"c"});
  ShowFocused();
  Driver.Wheel(-1, At(Picker));
  Driver.RunUntilIdle();
  EXPECT_EQ(Picker->ItemIndex(), 0);
  Driver.Wheel(-1, At(Picker));
  Driver.RunUntilIdle();
  EXPECT_EQ(Picker->ItemIndex(), 1);
  Driver.Wheel(1, At(Picker));
  Driver.RunUntilIdle();
  EXPECT_EQ(Picker->ItemIndex(), 0);
  EXPECT_FALSE(Picker->DroppedDown());
  // A pick made in code is where the wheel goes on from.
  Picker->SetItemIndex(2);
  Driver.Wheel(1, At(Picker));
  Driver.RunUntilIdle();
  EXPECT_EQ(Picker->ItemIndex(), 1);
}

TEST_F(ImagePickerTest, ThePickedPictureIsDrawnCentredInTheEdit) {
  Picker->Items()->Add()->SetImage(OneColourPicture(8, 8, 0x0000FF).get());
  Picker->SetItemIndex(0);
  ShowForm();
  Picker->Invalidate();
  Driver.RunUntilIdle();
  TRect text{};
  // Asks the edit for its text rectangle, the area the picture is centred in, so borders and the
  // drop-down button need no guessing here.
  SendMessage(Picker->Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
  // Half of the space left over goes before the picture: a text area 100 wide puts its left edge
  // 46 pixels in.
  const TPoint corner{text.Left + (text.Width() - 8) / 2, text.Top + (text.Height() - 8) / 2};
  EXPECT_EQ(TTestDriver::Pixel(Picker->Handle(), corner), 0x0000FFu);
  EXPECT_EQ(TTestDriver::Pixel(Picker->Handle(), {corner.x + 7, corner.y + 7}), 0x0000FFu);
  // The pixels just outside the 8 x 8 square must differ, or a stretched or repeated picture would
  // pass as well.
  EXPECT_NE(TTestDriver::Pixel(Picker->Handle(), {corner.x - 1, corner.y}), 0x0000FFu);
  EXPECT_NE(TTestDriver::Pixel(Picker->Handle(), {corner.x + 8, corner.y + 8}), 0x0000FFu);
}

TEST_F(ImagePickerTest, AnItemWithoutPictureShowsItsImageOfTheList) {
  TCustomImageList images(Form);
  images.SetWidth(10);
  images.SetHeight(10);
  TBitmap red(10, 10);
  red.Canvas()->Brush()->SetColor(0x0000FF);
  red.Canvas()->FillRect({0, 0, 10, 10});
  images.Add(&red, nullptr);
  Picker->SetImages(&images);
  // This item has an image index and no picture of its own, so the red square can come from the
  // list alone.
  Picker->Items()->Add()->SetImageIndex(0);
  Picker->SetItemIndex(0);
  ShowForm();
  Picker->Invalidate();
  Driver.RunUntilIdle();
  TRect text{};
  SendMessage(Picker->Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
  const TPoint corner{text.Left + (text.Width() - 10) / 2, text.Top + (text.Height() - 10) / 2};
  EXPECT_EQ(TTestDriver::Pixel(Picker->Handle(), corner), 0x0000FFu);
  EXPECT_EQ(TTestDriver::Pixel(Picker->Handle(), {corner.x + 9, corner.y + 9}), 0x0000FFu);
  EXPECT_NE(TTestDriver::Pixel(Picker->Handle(), {corner.x + 10, corner.y + 10}), 0x0000FFu);
  // The list is a local of this test and ends before the picker does, so the picker is detached
  // from it first.
  Picker->SetImages(nullptr);
}

TEST_F(ImagePickerTest, AnOwnerDrawsThePickedImageInstead) {
  Picker->Items()->Add()->SetImage(OneColourPicture(8, 8, 0x0000FF).get());
  Picker->SetItemIndex(0);
  TRect drawnIn{};
  Picker->OnDrawSelectedImage = [&](TObject* Sender, TCanvas* Canvas, TRect R) {
    EXPECT_EQ(Sender, Picker);
    // A failed ASSERT leaves this handler only, not the test; drawnIn then stays empty and the
    // comparison below reports it too.
    ASSERT_NE(Canvas, nullptr);
    drawnIn = R;
  };
  ShowForm();
  Picker->Invalidate();
  Driver.RunUntilIdle();
  TRect text{};
  SendMessage(Picker->Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
  EXPECT_EQ(drawnIn, text);
  int32_t width = 0, height = 0;
  const std::vector<COLORREF> pixels = TTestDriver::Pixels(Picker->Handle(), width, height);
  // No red pixel may remain: with a handler set, the picker leaves the picture out instead of
  // drawing it underneath.
  EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0x0000FFu), 0);
}

TEST_F(ImagePickerTest, TheOwnerDrawsTheSelectorsItemsWithThePickerAsSender) {
  AddItems({u"a"});
  int drawn = 0;
  Picker->OnDrawItem = [&](TObject* Sender, TCanvas*, TRect, int32_t Index) {
    // The picker passes itself on as the sender, while a selector used by itself names its inner
    // panel.
    EXPECT_EQ(Sender, Picker);
    EXPECT_EQ(Index, 0);
    ++drawn;
  };
  Open();
  EXPECT_GT(drawn, 0);
}

TEST_F(ImagePickerTest, ItemsComeFromAFolderWithoutItsSubfolders) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test runs going on at the same time out of each other's
  // folder.
  const fs::path folder = fs::temp_directory_path() / ("vlm_image_picker_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  // A folder whose name fits the mask, so that matching by name alone would wrongly add an item
  // for it.
  fs::create_directories(folder / "b.bmp");
  TBitmap bitmap(4, 3);
  bitmap.SaveToFile(String((folder / "a.bmp").u16string()));
  // The unnamed stream is closed at the end of this statement, so the text is on disk before the
  // folder is read.
  std::ofstream(folder / "c.bmp") << "not a bitmap";
  Picker->Items()->Add()->SetCaption(u"kept");
  Picker->AddImagesFromFolder(String((folder / "*.bmp").u16string()), true);
  // The kept item, a.bmp and c.bmp. A file that cannot be loaded still adds an item, but one with
  // no caption and an empty picture.
  ASSERT_EQ(Picker->Items()->Count(), 3);
  EXPECT_EQ(Picker->Items()->Items(0)->Caption(), u"kept");
  EXPECT_EQ(Picker->Items()->Items(1)->Caption(), u"a.bmp");
  EXPECT_EQ(Picker->Items()->Items(1)->Image()->Width(), 4);
  EXPECT_EQ(Picker->Items()->Items(2)->Caption(), u"");
  EXPECT_TRUE(Picker->Items()->Items(2)->Image()->Empty());
  fs::remove_all(folder);
}

TEST_F(ImagePickerTest, ItemsComeFromTheImageList) {
  // Without an image list there is nothing to add, and the call has to leave the items empty.
  Picker->AddImagesFromImageList();
  EXPECT_EQ(Picker->Items()->Count(), 0);
  TCustomImageList images(Form);
  images.SetWidth(16);
  images.SetHeight(16);
  for (int i = 0; i < 3; ++i) {
    TBitmap image(16, 16);
    images.Add(&image, nullptr);
  }
  Picker->SetImages(&images);
  Picker->AddImagesFromImageList();
  ASSERT_EQ(Picker->Items()->Count(), 3);
  EXPECT_EQ(Picker->Items()->Items(2)->ImageIndex(), 2);
  EXPECT_EQ(Picker->Items()->Items(2)->Caption(), u"");
  Picker->SetImages(nullptr);
}

TEST_F(ImagePickerTest, StylePresetsReachTheItemAppearance) {
  const struct {
    TZUVStyle style;
    TColor hot, selected;
  } cases[] = {{tsWindowsVista, 0xFFFDF9, 0xFEF9F0},
               {tsOffice2003Classic, 0xD2BDB6, 0xB59285},
               {tsOffice2010Blue, 0xD9F9FD, 0x7BEEFF}};
  for (const auto& c : cases) {
    Picker->SetComponentStyle(c.style);
    EXPECT_EQ(Picker->ItemAppearance()->ColorHot(), c.hot) << c.style;
    EXPECT_EQ(Picker->ItemAppearance()->ColorSelected(), c.selected) << c.style;
  }
  // The custom style loads no colours, so those of the last row of the table stay.
  Picker->SetComponentStyle(tsCustom);
  EXPECT_EQ(Picker->ItemAppearance()->ColorHot(), 0xD9F9FDu);
}

TEST_F(ImagePickerTest, TheSelectionStyleReachesTheSelector) {
  Picker->SetSelectionColorStyle(scWindows7);
  EXPECT_EQ(Picker->ItemAppearance()->ColorStyle(), scWindows7);
  // The selector has the style before any opening; the second check, after Open, makes sure that
  // loading the selector does not undo it.
  EXPECT_EQ(Picker->ItemSelector()->ItemAppearance()->ColorStyle(), scWindows7);
  AddItems({u"a"});
  Open();
  EXPECT_EQ(Picker->ItemSelector()->ItemAppearance()->ColorStyle(), scWindows7);
}

}  // namespace
