/*
 * Drives cascading popup menus with simulated mouse, keys and clock steps, and checks which levels
 * open, where they are placed and which command is chosen. Tracking a menu does not return until
 * the menu closes, so each test queues its input with Driver.WhenIdle first and then starts
 * tracking, and the queued steps run in turn from inside it. The last test takes the same path
 * through the component classes instead of raw menu handles.
 */
#include <gtest/gtest.h>

#include "platform/rtl/clock.h"
#include "platform/system/platform_profile.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/components/popup_menu.h"
#include "platform/ui/windowing/menus.h"

namespace {

constexpr int32_t kItemHeight = 19, kMenuBorder = 3;

// File > (Open, Recent > (One, Two), Close), Quit, with commands 10.. and 20..
class Submenus : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    ShowForm();
    Recent = CreatePopupMenu();
    AppendMenu(Recent, MF_STRING, 21, u"&One");
    AppendMenu(Recent, MF_STRING, 22, u"&Two");
    File = CreatePopupMenu();
    AppendMenu(File, MF_STRING, 11, u"&Open");
    AppendMenu(File, MF_POPUP, static_cast<uintptr_t>(Recent), u"&Recent");
    AppendMenu(File, MF_STRING, 13, u"&Close");
    Menu = CreatePopupMenu();
    AppendMenu(Menu, MF_POPUP, static_cast<uintptr_t>(File), u"&File");
    AppendMenu(Menu, MF_STRING, 2, u"&Quit");
  }
  // Destroying the root is enough, as File and Recent hang below it and go with it.
  void TearDown() override {
    DestroyMenu(Menu);
    ControlTest::TearDown();
  }
  // The screen point in the middle of an item of an open level.
  static TPoint ItemPoint(int32_t level, int32_t item) {
    // The level must already be open, since its window supplies the origin. Item 1 is aimed at Top
    // + 3 + 19 + 9, which is 31 pixels down.
    TRect r;
    GetWindowRect(PopupMenuWindow(level), &r);
    return {r.Left + 20, r.Top + kMenuBorder + item * kItemHeight + kItemHeight / 2};
  }
  // With TPM_RETURNCMD the result is the chosen command id, or 0 when the menu is dismissed.
  UINT Track() { return static_cast<UINT>(TrackPopupMenu(Menu, TPM_RETURNCMD, 200, 200, 0, Form->Handle(), nullptr)); }

  HMENU Menu = 0, File = 0, Recent = 0;
};

}  // namespace

TEST_F(Submenus, HoveringOpensAfterTheShowDelayAndClosesOnAnotherItem) {
  PlatformProfile().MenuShowDelay = 300;
  std::vector<int32_t> openLevels;
  auto levels = [] {
    // Levels open from the root down without gaps, so the first missing window gives the count.
    int32_t n = 0;
    while (PopupMenuWindow(n)) ++n;
    return n;
  };
  Driver.WhenIdle([&] { Driver.MouseMove(ItemPoint(0, 0)); });
  Driver.WhenIdle([&] {
    ::AdvanceClock(299);
    openLevels.push_back(levels());
  });
  // Completes the 300 ms. The count is taken in the next step, so that the menu loop has a turn to
  // act on the delay.
  Driver.WhenIdle([&] { ::AdvanceClock(1); });
  Driver.WhenIdle([&] {
    openLevels.push_back(levels());
    TRect file, parent;
    GetWindowRect(PopupMenuWindow(1), &file);
    GetWindowRect(PopupMenuWindow(0), &parent);
    // The two frames overlap by one border. File is the root's first item, so the tops of both
    // windows coincide.
    EXPECT_EQ(file.Left, parent.Right - kMenuBorder) << "beside its parent";
    EXPECT_EQ(file.Top, parent.Top) << "level with the item that opened it";
    Driver.MouseMove(ItemPoint(1, 1));
  });
  Driver.WhenIdle([&] { ::AdvanceClock(300); });
  Driver.WhenIdle([&] {
    openLevels.push_back(levels());
    Driver.MouseMove(ItemPoint(0, 1));  // back to the root menu, on Quit
  });
  Driver.WhenIdle([&] { ::AdvanceClock(300); });
  Driver.WhenIdle([&] {
    openLevels.push_back(levels());
    Driver.PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(Track(), 0u);
  // The root alone at 299 ms, File at 300, Recent after another delay, then the root alone once
  // Quit has been hovered long enough.
  EXPECT_EQ(openLevels, (std::vector<int32_t>{1, 2, 3, 1}));
}

TEST_F(Submenus, ItemsOfSubmenusAreChosenByMouseAndKeys) {
  // Mouse: click File (opens at once), hover Recent, click Two.
  Driver.WhenIdle([&] { Driver.Click(ItemPoint(0, 0)); });
  Driver.WhenIdle([&] { Driver.Click(ItemPoint(1, 1)); });
  Driver.WhenIdle([&] { Driver.Click(ItemPoint(2, 1)); });
  EXPECT_EQ(Track(), 22u);

  struct KeyCase {
    const char* Name;
    std::vector<UINT> Keys;
    UINT Expected;
  };
  // Left and Escape close File but leave it hot in the root, which is why the next Down reaches
  // Quit and Return gives 2.
  const KeyCase cases[] = {
      {"right opens with the first item hot", {VK_DOWN, VK_RIGHT, VK_RETURN}, 11},
      {"enter opens, down moves inside", {VK_DOWN, VK_RETURN, VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN}, 22},
      {"left closes the submenu only", {VK_DOWN, VK_RIGHT, VK_LEFT, VK_DOWN, VK_RETURN}, 2},
      {"escape closes one level", {VK_DOWN, VK_RIGHT, VK_ESCAPE, VK_DOWN, VK_RETURN}, 2},
      {"letters open and choose", {'F', 'R', 'T'}, 22},
      {"escape at the root dismisses", {VK_ESCAPE}, 0},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Capturing c by reference works because Track runs this step before the iteration ends.
    Driver.WhenIdle([&] {
      for (UINT key : c.Keys) Driver.PressKey(key);
    });
    EXPECT_EQ(Track(), c.Expected);
    EXPECT_EQ(PopupMenuWindow(0), nullptr);
    EXPECT_EQ(PopupMenuWindow(1), nullptr) << "every level closes with the menu";
  }
}

TEST_F(Submenus, SubmenusOpenToTheLeftAtTheEdgeAndAreDestroyedWithTheirMenu) {
  Driver.WhenIdle([&] {
    Driver.PressKey(VK_DOWN);
    Driver.PressKey(VK_RIGHT);
  });
  Driver.WhenIdle([&] {
    TRect file, parent;
    GetWindowRect(PopupMenuWindow(1), &file);
    GetWindowRect(PopupMenuWindow(0), &parent);
    EXPECT_EQ(file.Right, parent.Left + kMenuBorder) << "no room on the right";
    // One Escape for each open level: the first closes File, the second the root, so tracking
    // answers 0.
    Driver.PressKey(VK_ESCAPE);
    Driver.PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(TrackPopupMenu(Menu, TPM_RETURNCMD, 1900, 200, 0, Form->Handle(), nullptr), 0);
  EXPECT_EQ(GetSubMenu(Menu, 0), File);
  EXPECT_EQ(GetSubMenu(Menu, 1), HMENU(0));
  EXPECT_EQ(GetSubMenu(File, 1), Recent);
  DestroyMenu(Menu);
  // A count of -1 marks a handle that no longer names a menu.
  EXPECT_EQ(GetMenuItemCount(File), -1) << "submenus go with their menu";
  EXPECT_EQ(GetMenuItemCount(Recent), -1);
  // TearDown destroys Menu once more, so it is given a live handle in place of the dead one.
  Menu = CreatePopupMenu();
}

TEST_F(ControlTest, PopupMenuItemsWithSubItemsCascade) {
  auto* menu = new TPopupMenu(Form);
  auto* format = new TMenuItem(menu);
  format->SetCaption(u"&Format");
  menu->Items()->Add(format);
  String clicked;
  for (const char16_t* caption : {u"&Bold", u"&Italic"}) {
    auto* item = new TMenuItem(menu);
    item->SetCaption(caption);
    // The pointer is copied into the handler because the local variable is gone by the time the
    // click arrives.
    item->OnClick = [&clicked, item](TObject*) { clicked = item->Caption(); };
    format->Add(item);
  }
  ShowForm();
  // F opens Format with Bold hot, Down moves to Italic and Return chooses it.
  Driver.WhenIdle([&] {
    Driver.PressKey('F');
    Driver.PressKey(VK_DOWN);
    Driver.PressKey(VK_RETURN);
  });
  menu->Popup(300, 300);
  Driver.RunUntilIdle();
  EXPECT_EQ(clicked, u"&Italic");
}
