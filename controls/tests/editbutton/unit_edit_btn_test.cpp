#include "controls/tests/editbutton/edit_btn_fixture.h"
#include "platform/ui/windowing/menus.h"

namespace {

class UnitEditBtnTest : public EditBtnFixture<TZezUnitEditBtn> {
 protected:
  void SetUp() override {
    EditBtnFixture::SetUp();
    TStringList units;
    units.Add(u"m");
    units.Add(u"cm");
    units.Add(u"mm");
    Edit->SetUnits(&units);
    Edit->OnUnitChanged = [this](TObject* sender, const String& unit) {
      EXPECT_EQ(sender, Edit);
      Changes.push_back(unit);
    };
  }
  // Clicks the button and, in the menu it shows, chooses the item at index
  // (or dismisses the menu for -1); answers whether a menu showed.
  bool ChooseFromMenu(int32_t index) {
    bool shown = false;
    Driver.WhenIdle([&, index] {
      shown = PopupMenuWindow() != nullptr;
      if (!shown) return;
      if (index < 0) {
        Driver.PressKey(VK_ESCAPE);
        return;
      }
      for (int32_t i = 0; i <= index; ++i) Driver.PressKey(VK_DOWN);
      Driver.PressKey(VK_RETURN);
    });
    Driver.Click(ButtonCentre());
    Driver.RunUntilIdle();
    return shown;
  }

  std::vector<String> Changes;
};

TEST_F(UnitEditBtnTest, StartsRightAlignedWithTwentyPixelsForTheUnit) {
  TZezUnitEditBtn edit(nullptr);
  EXPECT_EQ(edit.UnitSpace(), 20);
  EXPECT_TRUE(edit.RightAlign());
  EXPECT_EQ(edit.Units()->Count(), 0);
  edit.SetUnits(nullptr);
  EXPECT_EQ(edit.Units()->Count(), 0) << "nil changes nothing";
}

TEST_F(UnitEditBtnTest, TheMenuChoosesAUnitAndOnlyANewOneIsAnnounced) {
  Edit->SetUnitID(u"cm");
  ChooseFromMenu(2);
  EXPECT_EQ(Edit->UnitID(), u"mm");
  EXPECT_EQ(Changes, std::vector<String>{u"mm"});
  ASSERT_EQ(ClickSenders.size(), 1u);
  EXPECT_EQ(ClickSenders[0], Edit) << "the unit edit raises OnClickBtn as itself";

  ChooseFromMenu(2);
  EXPECT_EQ(Edit->UnitID(), u"mm");
  EXPECT_EQ(Changes.size(), 1u) << "choosing the unit shown raises nothing";

  ChooseFromMenu(-1);
  EXPECT_EQ(Edit->UnitID(), u"mm") << "a dismissed menu changes nothing";
  EXPECT_EQ(ClickSenders.size(), 3u);
}

TEST_F(UnitEditBtnTest, CommandsFromElsewhereNeverChooseAUnit) {
  Edit->SetUnitID(u"cm");
  for (WPARAM id : {1, 2, 3}) SendMessage(Edit->Handle(), WM_COMMAND, id, 0);
  EXPECT_EQ(Edit->UnitID(), u"cm");
  EXPECT_TRUE(Changes.empty());
}

TEST_F(UnitEditBtnTest, AnEmptyUnitListStillClicks) {
  Edit->SetUnitID(u"cm");
  Edit->Units()->Clear();
  ChooseFromMenu(0);
  EXPECT_EQ(ClickSenders.size(), 1u);
  EXPECT_EQ(Edit->UnitID(), u"cm");
}

TEST_F(UnitEditBtnTest, TextAndUnitJoinsAndSplits) {
  Edit->SetText(u"15");
  Edit->SetUnitID(u"mm");
  EXPECT_EQ(Edit->TextAndUnit(), u"15mm");

  Edit->SetTextAndUnit(u"5cm");
  EXPECT_EQ(Edit->Text(), u"5");
  EXPECT_EQ(Edit->UnitID(), u"cm") << "the longest unit that ends the text";

  Edit->SetTextAndUnit(u"7kg");
  EXPECT_EQ(Edit->TextAndUnit(), u"5cm") << "a text without a listed unit changes nothing";
  EXPECT_TRUE(Changes.empty()) << "setting the unit by text is no choice";
}

TEST_F(UnitEditBtnTest, TheUnitIsDrawnBetweenTextAndButton) {
  Other->SetFocus();  // no caret in the edit
  Edit->SetText(u"");
  Edit->SetUnitID(u"mm");
  Driver.RunUntilIdle();
  // The unit box: from the button's left less 3 and UnitSpace, top 2.
  TRect client = Edit->ClientRect();
  int32_t right = client.Width() - (18 + 3);
  int32_t ink = 0;
  for (int32_t x = right - Edit->UnitSpace(); x < right; ++x)
    for (int32_t y = 2; y < client.Height(); ++y)
      if (TTestDriver::Pixel(Edit->Handle(), {x, y}) == 0) ++ink;
  EXPECT_GT(ink, 5) << "black text in the unit box";
  int32_t before = 0;
  for (int32_t x = 0; x < right - Edit->UnitSpace(); ++x)
    for (int32_t y = 2; y < client.Height(); ++y)
      if (TTestDriver::Pixel(Edit->Handle(), {x, y}) == 0) ++before;
  EXPECT_EQ(before, 0) << "nothing left of the unit box with an empty text";
}

}  // namespace

namespace {

// A new button width moves the right-aligned text and the unit on the
// screen at once: the picture equals the one the edit paints afresh.
TEST_F(UnitEditBtnTest, ANewButtonWidthRedrawsTextAndUnitInTheirNewPlaces) {
  Other->SetFocus();  // no caret in the edit
  Edit->SetText(u"42");
  Edit->SetUnitID(u"mm");
  Driver.RunUntilIdle();
  const auto picture = [this] {
    Driver.RunUntilIdle();
    std::vector<COLORREF> pixels;
    const TRect client = Edit->ClientRect();
    for (int32_t y = 0; y < client.Height(); ++y)
      for (int32_t x = 0; x < client.Width(); ++x) pixels.push_back(TTestDriver::Pixel(Edit->Handle(), {x, y}));
    return pixels;
  };
  const std::vector<COLORREF> before = picture();
  Edit->SetButtonWidth(40);
  const std::vector<COLORREF> changed = picture();
  EXPECT_NE(changed, before);
  Edit->Invalidate();
  EXPECT_EQ(changed, picture());
}

// A new button width moves the text's end and the unit: the edit drawn
// before shows them where an edit given the width first does.
TEST_F(UnitEditBtnTest, ANewButtonWidthRedrawsTheUnitInItsNewPlace) {
  Other->SetFocus();  // no caret in the edits
  auto* fresh = Add<TZezUnitEditBtn>({150, 10, 270, 34});
  for (TZezUnitEditBtn* edit : {Edit, fresh}) edit->SetUnitID(u"mm");
  Driver.RunUntilIdle();
  const auto differing = [&] {
    const TRect client = Edit->ClientRect();
    int32_t count = 0;
    for (int32_t x = 0; x < client.Width(); ++x)
      for (int32_t y = 0; y < client.Height(); ++y)
        if (TTestDriver::Pixel(Edit->Handle(), {x, y}) != TTestDriver::Pixel(fresh->Handle(), {x, y})) ++count;
    return count;
  };
  ASSERT_EQ(differing(), 0) << "two edits alike look alike";
  for (int32_t width : {-1, 30}) {
    Edit->SetButtonWidth(width);
    fresh->SetButtonWidth(width);
    fresh->Invalidate();
    Driver.RunUntilIdle();
    EXPECT_EQ(differing(), 0) << width;
  }
}

TEST_F(UnitEditBtnTest, TheTextEndsBeforeTheUnitSpaceAndAlignsRight) {
  EXPECT_TRUE(GetWindowLong(Edit->Handle(), GWL_STYLE) & ES_RIGHT);
  TRect client = Edit->ClientRect();
  for (int32_t space : {20, 35, 0}) {
    Edit->SetUnitSpace(space);
    TRect rect;
    SendMessage(Edit->Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
    EXPECT_EQ(rect.Right, client.Width() - (18 + space + 5) - (space > 0 ? 3 : 0)) << space;
  }
  Edit->SetRightAlign(false);
  EXPECT_FALSE(GetWindowLong(Edit->Handle(), GWL_STYLE) & ES_RIGHT) << "the window is made again";
  EXPECT_EQ(Edit->Text(), u"0") << "and keeps its text";
}

}  // namespace

namespace {

// F4 reaches the same action as a click on the button: OnClickBtn with the
// unit edit as Sender, then the menu of the units.
TEST_F(UnitEditBtnTest, F4ShowsTheUnitMenuLikeTheButton) {
  Edit->SetUnitID(u"m");
  FocusEdit();
  bool shown = false;
  Driver.WhenIdle([&] {
    shown = PopupMenuWindow() != nullptr;
    if (!shown) return;
    Driver.PressKey(VK_DOWN);
    Driver.PressKey(VK_DOWN);
    Driver.PressKey(VK_RETURN);
  });
  Driver.PressKey(VK_F4);
  Driver.RunUntilIdle();
  EXPECT_TRUE(shown);
  ASSERT_EQ(ClickSenders.size(), 1u);
  EXPECT_EQ(ClickSenders[0], Edit);
  EXPECT_EQ(Edit->UnitID(), u"cm");
  EXPECT_EQ(Changes, std::vector<String>{u"cm"});
}

// A new unit or unit space shows on the screen as an edit given it first does.
TEST_F(UnitEditBtnTest, ANewUnitOrUnitSpaceLooksLikeAFreshEdit) {
  Other->SetFocus();
  auto* fresh = Add<TZezUnitEditBtn>({150, 10, 270, 34});
  Edit->SetUnitID(u"mm");
  Driver.RunUntilIdle();
  const auto differing = [&] {
    Driver.RunUntilIdle();
    const TRect client = Edit->ClientRect();
    int32_t count = 0;
    for (int32_t x = 0; x < client.Width(); ++x)
      for (int32_t y = 0; y < client.Height(); ++y)
        if (TTestDriver::Pixel(Edit->Handle(), {x, y}) != TTestDriver::Pixel(fresh->Handle(), {x, y})) ++count;
    return count;
  };
  Edit->SetUnitID(u"m");
  fresh->SetUnitID(u"m");
  EXPECT_EQ(differing(), 0) << "unit";
  Edit->SetUnitSpace(40);
  fresh->SetUnitSpace(40);
  fresh->Invalidate();
  EXPECT_EQ(differing(), 0) << "unit space";
}

}  // namespace

namespace {

// The choice comes back as a command after the click is done: by then the
// button has handed the focus to the edit.
TEST_F(UnitEditBtnTest, TheNewUnitIsAnnouncedAfterTheClickHasFocusedTheEdit) {
  Other->SetFocus();
  Driver.RunUntilIdle();
  Edit->SetUnitID(u"m");
  std::vector<bool> focusedAtChange;
  Edit->OnUnitChanged = [&](TObject*, const String&) { focusedAtChange.push_back(Edit->Focused()); };
  ChooseFromMenu(1);
  EXPECT_EQ(Edit->UnitID(), u"cm");
  EXPECT_EQ(focusedAtChange, std::vector<bool>{true});
}

}  // namespace
