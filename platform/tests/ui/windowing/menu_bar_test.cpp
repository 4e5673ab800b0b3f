/*
 * Exercises a form's menu bar: its place in the frame, opening and choosing by mouse and keyboard,
 * and how changes to the items reach it. Steps to be taken while a menu is open are queued with
 * WhenIdle before the input that opens it, and they run in turn as the driver goes idle. The
 * fixture builds one menu and collects the captions of clicked items in Clicked and the hints in
 * Hints. Tests attach the menu themselves, since some compare the form without it.
 */
#include <gtest/gtest.h>

#include "platform/system/platform_profile.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/components/main_menu.h"
#include "platform/ui/windowing/menu_bar.h"
#include "platform/ui/windowing/menus.h"
#include "platform/ui/windowing/window.h"

namespace {

// PopupItemPoint works out item positions from these, so they must match the layout of the popup.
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
    // This item makes Edit an entry with a menu of its own. Help gets none and therefore acts as a
    // command.
    Item(Edit, u"&Undo");
    Edit->SetEnabled(false);
    Help = Item(Menu->Items(), u"&Help");
    // The receiver captures the fixture, so TearDown removes it before the base class takes the
    // form down.
    Application()->AddHintReceiver(Form, [this](const String& hint) { Hints.push_back(hint); });
  }
  void TearDown() override {
    Application()->RemoveHintReceiver(Form);
    ControlTest::TearDown();
  }
  TMenuItem* Item(TMenuItem* parent, const String& caption) {
    auto* item = new TMenuItem(Form);
    item->SetCaption(caption);
    // Records the caption as it is at the time of the click, ampersand included; a test that
    // renames an item has to expect the new text.
    item->OnClick = [this](TObject* sender) { Clicked.push_back(static_cast<TMenuItem*>(sender)->Caption()); };
    parent->Add(item);
    return item;
  }
  // The screen point in the middle of a bar entry.
  TPoint EntryPoint(int32_t entry) {
    // The entry rectangles are relative to the window's frame, not to the client area, so the
    // frame's corner is added to reach the screen. The index must be below the number of visible
    // entries.
    TRect frame, r = MenuBarItemRects(Form->Handle())[size_t(entry)];
    GetWindowRect(Form->Handle(), &frame);
    return {frame.Left + (r.Left + r.Right) / 2, frame.Top + (r.Top + r.Bottom) / 2};
  }
  static TPoint PopupItemPoint(int32_t item) {
    TRect r;
    GetWindowRect(PopupMenuWindow(0), &r);
    // For item 1 this is 3 + 19 + 9 = 31 pixels below the top of the popup, the middle of the
    // second line. It holds only while the items above are plain lines of equal height.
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
  // The bar is taken out of the client area, so a form of unchanged size loses exactly one menu
  // line.
  EXPECT_EQ(Form->ClientHeight(), before - GetSystemMetrics(SM_CYMENU));
  std::vector<TRect> entries = MenuBarItemRects(Form->Handle());
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].Right, entries[1].Left);
  // Entry 1 is disabled, yet its place still counts as part of the menu.
  EXPECT_EQ(SendMessage(Form->Handle(), WM_NCHITTEST, 0, PointToLParam(EntryPoint(1))), LRESULT(HTMENU));
  Driver.RunUntilIdle();
  // The bar is drawn in the menu colour with the entry's text on it.
  TRect frame;
  GetWindowRect(Form->Handle(), &frame);
  TPoint gap = EntryPoint(2);
  // Keeps the height of the entries but moves to the right end of the bar, past the last caption,
  // where only the background is drawn.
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
  // Runs once the click below has opened the menu. It notes the corner of the popup and highlights
  // New, the item that has a hint; the next step then clicks Open.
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
  // The menu opens by letter with nothing highlighted, so the first Down lands on New.
  Driver.WhenIdle([&] {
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
  // No menu is opened here; the shortcut works from the form as soon as the menu is attached.
  Driver.PressKey('N', {ssCtrl});
  Driver.RunUntilIdle();
  EXPECT_EQ(Clicked, (std::vector<String>{u"&New"})) << "the item's shortcut";
  Driver.Click(EntryPoint(1));
  Driver.RunUntilIdle();
  EXPECT_EQ(PopupMenuWindow(), nullptr) << "a disabled entry opens nothing";
  Driver.Click(EntryPoint(2));
  Driver.RunUntilIdle();
  EXPECT_EQ(Clicked, (std::vector<String>{u"&New", u"&Help"})) << "an entry without items is a command";
}

TEST_F(MenuBar, TheBarFollowsItemChangesWhenOpened) {
  Form->SetMenu(Menu);
  ShowForm();
  Help->SetVisible(false);
  Menu->UpdateItems();
  EXPECT_EQ(MenuBarItemRects(Form->Handle()).size(), 2u);
  // Deleting the menu has to detach it from both the form and the window, or each would keep a
  // reference to something that is gone.
  delete Menu;
  EXPECT_EQ(Form->Menu(), nullptr);
  EXPECT_EQ(GetMenu(Form->Handle()), HMENU(0));
}

namespace {

// A key of a scripted sequence: a virtual key with the shift state held.
struct Stroke {
  UINT Key;
  TShiftState Shift;
};

// EditEnabled decides whether the middle entry is passed over or can be opened. Clicked is the
// complete list of expected commands in order; empty means that the keys must choose nothing.
struct KeyboardCase {
  const char* Name;
  bool EditEnabled;
  std::vector<Stroke> Strokes;
  std::vector<String> Clicked;
};

class MenuBarKeys : public MenuBar, public ::testing::WithParamInterface<KeyboardCase> {};

// The last stroke often serves as a probe. Ctrl+N after Escape or a second Alt clicks New only if
// keys reach the form again, and Return after Alt+N or Shift+F10 would open File if the bar had
// been selected by mistake.
const KeyboardCase kKeyboardCases[] = {
    {"F10 selects the bar; Right passes the disabled entry to a command, Enter sends it",
     false,
     {{VK_F10, {}}, {VK_RIGHT, {}}, {VK_RETURN, {}}},
     {u"&Help"}},
    {"Alt alone selects the bar; Down opens the first entry",
     false,
     {{VK_MENU, {}}, {VK_DOWN, {}}, {VK_DOWN, {}}, {VK_RETURN, {}}},
     {u"&New"}},
    {"Enter on a selected entry opens it",
     true,
     {{VK_F10, {}}, {VK_RIGHT, {}}, {VK_RETURN, {}}, {VK_DOWN, {}}, {VK_RETURN, {}}},
     {u"&Undo"}},
    {"Left comes round from the first entry to the last",
     false,
     {{VK_F10, {}}, {VK_LEFT, {}}, {VK_RETURN, {}}},
     {u"&Help"}},
    {"an entry's letter opens it while the bar is selected",
     true,
     {{VK_F10, {}}, {'E', {}}, {VK_DOWN, {}}, {VK_RETURN, {}}},
     {u"&Undo"}},
    {"Right in an open menu opens the next menu",
     true,
     {{'F', {ssAlt}}, {VK_RIGHT, {}}, {VK_DOWN, {}}, {VK_RETURN, {}}},
     {u"&Undo"}},
    {"Left in an open menu goes round to a command entry, which Enter sends",
     false,
     {{'F', {ssAlt}}, {VK_LEFT, {}}, {VK_RETURN, {}}},
     {u"&Help"}},
    {"Escape leaves the bar and keys reach the form again",
     false,
     {{VK_F10, {}}, {VK_ESCAPE, {}}, {'N', {ssCtrl}}},
     {u"&New"}},
    {"Alt pressed again leaves the bar", false, {{VK_MENU, {}}, {VK_MENU, {}}, {'N', {ssCtrl}}}, {u"&New"}},
    {"Alt with another key between does not select the bar", false, {{'N', {ssAlt}}, {VK_RETURN, {}}}, {}},
    {"Shift+F10 does not select the bar", false, {{VK_F10, {ssShift}}, {VK_RETURN, {}}}, {}},
};

}  // namespace

TEST_P(MenuBarKeys, KeysAlongTheBar) {
  const KeyboardCase& c = GetParam();
  Edit->SetEnabled(c.EditEnabled);
  Form->SetMenu(Menu);
  ShowForm();
  // All strokes are queued before any is handled, so the later ones are read by the bar or menu
  // that the earlier ones brought up.
  for (const Stroke& stroke : c.Strokes) Driver.PressKey(stroke.Key, stroke.Shift);
  Driver.RunUntilIdle();
  EXPECT_EQ(Clicked, c.Clicked) << c.Name;
  // Also catches a menu that was opened without a choice, which the list of clicks alone would not
  // show.
  EXPECT_EQ(PopupMenuWindow(), nullptr) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(MenuBar, MenuBarKeys, ::testing::ValuesIn(kKeyboardCases));

TEST_F(MenuBar, TheSelectedEntryIsHighlightedUntilTheBarIsLeft) {
  Form->SetMenu(Menu);
  ShowForm();
  TRect frame, entry = MenuBarItemRects(Form->Handle())[0];
  GetWindowRect(Form->Handle(), &frame);
  // Two pixels in from the entry's corner, clear of the caption, so the sample shows the
  // background colour.
  TPoint padding{frame.Left + entry.Left + 2, frame.Top + entry.Top + 2};
  // Starts as an impossible colour, so the check fails if the step below never runs.
  COLORREF selected = CLR_INVALID;
  Driver.WhenIdle([&] {
    // The highlight exists only while the bar is selected, so it has to be sampled here, before
    // Escape leaves the bar.
    selected = Driver.ScreenPixel(padding);
    Driver.PressKey(VK_ESCAPE);
  });
  Driver.PressKey(VK_F10);
  Driver.RunUntilIdle();
  EXPECT_EQ(selected, GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(Driver.ScreenPixel(padding), GetSysColor(COLOR_MENU));
}

TEST_F(MenuBar, TheMouseMovingAlongTheBarSwitchesMenus) {
  // The fixture disables Edit, and a disabled entry opens nothing.
  Edit->SetEnabled(true);
  Form->SetMenu(Menu);
  ShowForm();
  TPoint popupAt;
  // File is open: the mouse moves over Edit, whose menu drops instead.
  Driver.WhenIdle([&] { Driver.MouseMove(EntryPoint(1)); });
  Driver.WhenIdle([&] {
    TRect r;
    GetWindowRect(PopupMenuWindow(0), &r);
    popupAt = {r.Left, r.Top};
    // On to the command entry (its menu closes), back to File (it drops again).
    Driver.MouseMove(EntryPoint(2));
  });
  Driver.WhenIdle([&] {
    EXPECT_EQ(PopupMenuWindow(), nullptr) << "a command entry has no menu";
    Driver.MouseMove(EntryPoint(0));
  });
  // Clicking the second item gives Open only if File's menu has dropped again, so this also proves
  // the way back.
  Driver.WhenIdle([&] { Driver.Click(PopupItemPoint(1)); });
  Driver.Click(EntryPoint(0));
  Driver.RunUntilIdle();
  TRect frame, edit = MenuBarItemRects(Form->Handle())[1];
  GetWindowRect(Form->Handle(), &frame);
  EXPECT_EQ(popupAt, (TPoint{frame.Left + edit.Left, frame.Top + edit.Bottom}));
  EXPECT_EQ(Clicked, (std::vector<String>{u"&Open"}));
}

TEST_F(MenuBar, ItemChangesShowOnTheBarAtOnce) {
  Form->SetMenu(Menu);
  ShowForm();
  // Kept to compare at the end: a change rebuilds the bar under a new handle. A handle held across
  // a change is out of date, which is why each check asks for it again.
  HMENU bar = GetMenu(Form->Handle());
  int32_t fileWidth = MenuBarItemRects(Form->Handle())[0].Width();
  File->SetCaption(u"&File and more");
  EXPECT_EQ(GetMenuString(GetMenu(Form->Handle()), 0, MF_BYPOSITION), u"&File and more");
  EXPECT_GT(MenuBarItemRects(Form->Handle())[0].Width(), fileWidth);
  Edit->SetEnabled(true);
  // Entry 1 is Edit, disabled by the fixture, so the grey state has to disappear without a call to
  // UpdateItems.
  EXPECT_EQ(GetMenuState(GetMenu(Form->Handle()), 1, MF_BYPOSITION) & MF_GRAYED, 0u);
  Help->SetVisible(false);
  EXPECT_EQ(MenuBarItemRects(Form->Handle()).size(), 2u);
  EXPECT_NE(GetMenu(Form->Handle()), bar);
}

TEST_F(MenuBar, AChangeWhileAMenuIsOpenShowsWhenItCloses) {
  Form->SetMenu(Menu);
  ShowForm();
  HWND openMenu = nullptr;
  // Changes both the bar's caption and an item of the menu that is showing, then moves the mouse
  // over the popup to go on using it.
  Driver.WhenIdle([&] {
    File->SetCaption(u"&Document");
    Open->SetEnabled(false);
    Driver.MouseMove(PopupItemPoint(0));
  });
  Driver.WhenIdle([&] {
    // Runs one step after the change, so a window found here proves that the open menu was not
    // torn down. Escape then closes it and lets the change through.
    openMenu = PopupMenuWindow();
    Driver.PressKey(VK_ESCAPE);
  });
  Driver.Click(EntryPoint(0));
  Driver.RunUntilIdle();
  EXPECT_NE(openMenu, nullptr) << "the menu stayed open through the change";
  EXPECT_EQ(GetMenuString(GetMenu(Form->Handle()), 0, MF_BYPOSITION), u"&Document");
  // Open is item 1 of the first submenu; its grey state shows that the change reached the items
  // below the bar too.
  EXPECT_NE(GetMenuState(GetSubMenu(GetMenu(Form->Handle()), 0), 1, MF_BYPOSITION) & MF_GRAYED, 0u);
}
