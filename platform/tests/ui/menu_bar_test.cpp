/*
 * Builds a small menu on a test form and drives its menu bar with simulated mouse and keyboard
 * input. The item handlers append captions to Clicked and a hint receiver appends to Hints, so a
 * test acts first and then compares those lists. The fixture only creates the menu; each test
 * attaches it with SetMenu. Steps to run while a menu is open are queued with WhenIdle before the
 * click or key that opens it.
 */
#include <gtest/gtest.h>

#include "platform/system/platform_profile.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/main_menu.h"
#include "platform/ui/menu_bar.h"
#include "platform/ui/menus.h"
#include "platform/ui/window.h"

namespace {

// PopupItemPoint relies on these matching the popup's real layout; otherwise its clicks land on
// another item.
constexpr int32_t kItemHeight = 19, kMenuBorder = 3;

// &File (&New Ctrl+N with a hint, &Open), &Edit (disabled), &Help as a plain command.
class MenuBar : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Menu = new TMainMenu(Form);
    File = Item(Menu->Items(), u"&File");
    New = Item(File, u"&New");
    New->SetShortCut(ShortCut('N', {ssCtrl}));
    New->SetHint(u"Creates a river system");
    Open = Item(File, u"&Open");
    Edit = Item(Menu->Items(), u"&Edit");
    Item(Edit, u"&Undo");
    // Edit has a child item, so when a click on it opens nothing, the disabled state is the reason
    // and not an empty entry.
    Edit->SetEnabled(false);
    Help = Item(Menu->Items(), u"&Help");
    Application()->AddHintReceiver(Form, [this](const String& hint) { Hints.push_back(hint); });
  }
  // The receiver captures this fixture, so it is removed while Form is still there to name it.
  void TearDown() override {
    Application()->RemoveHintReceiver(Form);
    ControlTest::TearDown();
  }
  TMenuItem* Item(TMenuItem* parent, const String& caption) {
    auto* item = new TMenuItem(Form);
    item->SetCaption(caption);
    // The caption is recorded with its ampersand, which is why the tests expect "&Open" and not
    // "Open".
    item->OnClick = [this](TObject* sender) { Clicked.push_back(static_cast<TMenuItem*>(sender)->Caption()); };
    parent->Add(item);
    return item;
  }
  // The screen point in the middle of a bar entry.
  TPoint EntryPoint(int32_t entry) {
    // The bar rectangles are relative to the window, not the client area, so the frame's corner
    // turns them into screen points.
    TRect frame, r = MenuBarItemRects(Form->Handle())[size_t(entry)];
    GetWindowRect(Form->Handle(), &frame);
    return {frame.Left + (r.Left + r.Right) / 2, frame.Top + (r.Top + r.Bottom) / 2};
  }
  // Works only while a popup is open. Item 1 is aimed at 3 + 19 + 9 = 31 pixels below the popup's
  // top.
  static TPoint PopupItemPoint(int32_t item) {
    TRect r;
    GetWindowRect(PopupMenuWindow(0), &r);
    return {r.Left + 20, r.Top + kMenuBorder + item * kItemHeight + kItemHeight / 2};
  }

  TMainMenu* Menu = nullptr;
  TMenuItem *File = nullptr, *New = nullptr, *Open = nullptr, *Edit = nullptr, *Help = nullptr;
  std::vector<String> Clicked, Hints;
};

}  // namespace

TEST_F(MenuBar, TheBarTakesALineUnderTheCaptionFromTheClientArea) {
  ShowForm();
  int32_t before = Form->ClientHeight();
  Form->SetMenu(Menu);
  EXPECT_EQ(Form->ClientHeight(), before - GetSystemMetrics(SM_CYMENU));
  std::vector<TRect> entries = MenuBarItemRects(Form->Handle());
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].Right, entries[1].Left);
  EXPECT_EQ(SendMessage(Form->Handle(), WM_NCHITTEST, 0, PointToLParam(EntryPoint(1))), LRESULT(HTMENU));
  Driver.RunUntilIdle();
  // The bar is drawn in the menu colour with the entry's text on it.
  TRect frame;
  GetWindowRect(Form->Handle(), &frame);
  TPoint gap = EntryPoint(2);
  // Keeps the entry's height but moves to 20 pixels from the right edge, past the last entry,
  // where only background shows.
  gap.x = frame.Right - 20;
  EXPECT_EQ(Driver.ScreenPixel(gap), GetSysColor(COLOR_MENU));
  Form->SetMenu(nullptr);
  EXPECT_EQ(Form->ClientHeight(), before);
}

TEST_F(MenuBar, ClickingAnEntryDropsItsMenuAndTheChoiceClicksTheItem) {
  Form->SetMenu(Menu);
  ShowForm();
  std::vector<std::pair<UINT, WPARAM>> selects;
  TPoint popupAt;
  // The popup's corner is noted here because the window is gone by the time the checks run.
  // Resting on New first produces its hint; the second queued step then picks Open.
  Driver.WhenIdle([&] {
    TRect r;
    GetWindowRect(PopupMenuWindow(0), &r);
    popupAt = {r.Left, r.Top};
    Driver.MouseMove(PopupItemPoint(0));
  });
  Driver.WhenIdle([&] { Driver.Click(PopupItemPoint(1)); });
  Driver.Click(EntryPoint(0));
  Driver.RunUntilIdle();
  EXPECT_EQ(Clicked, (std::vector<String>{u"&Open"}));
  TRect frame, entry = MenuBarItemRects(Form->Handle())[0];
  GetWindowRect(Form->Handle(), &frame);
  EXPECT_EQ(popupAt, (TPoint{frame.Left + entry.Left, frame.Top + entry.Bottom})) << "the menu drops under its entry";
  EXPECT_EQ(Hints, (std::vector<String>{u"Creates a river system", u""}))
      << "the highlighted item's hint, then none when the menu closes";
}

TEST_F(MenuBar, AltWithALetterOpensTheEntryAndKeysChoose) {
  Form->SetMenu(Menu);
  ShowForm();
  Driver.WhenIdle([&] {
    // One Down must reach New, the first item, so the menu is expected to open with nothing
    // highlighted.
    Driver.PressKey(VK_DOWN);
    Driver.PressKey(VK_RETURN);
  });
  Driver.PressKey('F', {ssAlt});
  Driver.RunUntilIdle();
  EXPECT_EQ(Clicked, (std::vector<String>{u"&New"}));
}

TEST_F(MenuBar, ShortcutsDisabledEntriesAndPlainCommands) {
  Form->SetMenu(Menu);
  ShowForm();
  Driver.PressKey('N', {ssCtrl});
  Driver.RunUntilIdle();
  EXPECT_EQ(Clicked, (std::vector<String>{u"&New"})) << "the item's shortcut";
  Driver.Click(EntryPoint(1));
  Driver.RunUntilIdle();
  EXPECT_EQ(PopupMenuWindow(), nullptr) << "a disabled entry opens nothing";
  Driver.Click(EntryPoint(2));
  Driver.RunUntilIdle();
  // Clicked still holds the shortcut's entry, so the list also shows that the disabled entry added
  // nothing.
  EXPECT_EQ(Clicked, (std::vector<String>{u"&New", u"&Help"})) << "an entry without items is a command";
}

TEST_F(MenuBar, TheBarFollowsItemChangesWhenOpened) {
  Form->SetMenu(Menu);
  ShowForm();
  Help->SetVisible(false);
  Menu->UpdateItems();
  EXPECT_EQ(MenuBarItemRects(Form->Handle()).size(), 2u);
  // Deletes the menu while the form still uses it: both the form's pointer and the window's menu
  // handle must be cleared. TearDown does not touch Menu afterwards.
  delete Menu;
  EXPECT_EQ(Form->Menu(), nullptr);
  EXPECT_EQ(GetMenu(Form->Handle()), HMENU(0));
}
