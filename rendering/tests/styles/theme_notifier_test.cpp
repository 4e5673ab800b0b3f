/*
 * Tests the notifier that watches the Office registry key on a thread of its own and tells
 * registered windows when the theme changes. A change first reaches a hidden window, which fires
 * the notifier's event, and then the registered windows by message. Recording windows collect
 * these messages for comparison. Because the change arrives from another thread, the tests wait
 * for a condition before they look at the results.
 */
#include "rendering/styles/theme_notifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/tests/ui/recording_window.h"
#include "platform/ui/components/form.h"
#include "platform/ui/windowing/sent_messages.h"
#include "rendering/tests/styles/styles_test_support.h"

namespace {

class ThemeNotifierTest : public StylesTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, so that the private registry store is in place before a
    // notifier can read it.
    StylesTest::SetUp();
    RegisterRecordingClasses();
    Recorded().clear();
    Form = std::make_unique<TForm>(nullptr);
    // The form gets its window handle here, before a notifier is created with it as owner.
    Form->HandleNeeded();
  }
  void TearDown() override {
    Form.reset();
    for (HWND window : Windows) DestroyWindow(window);
    StylesTest::TearDown();
  }
  HWND NewWindow() {
    HWND window = CreateWindowEx(0, kRecordingClass, u"", WS_POPUP, 0, 0, 10, 10, nullptr, 0, nullptr);
    Windows.push_back(window);
    return window;
  }
  // The office messages recorded, by window.
  static std::vector<HWND> Told() {
    std::vector<HWND> told;
    for (const RecordedMessage& m : Recorded())
      if (m.Message == OfficeThemeChangeMessage) told.push_back(m.Window);
    return told;
  }
  std::unique_ptr<TForm> Form;
  std::vector<HWND> Windows;
};

TEST_F(ThemeNotifierTest, WithoutAnOfficeSuiteThereIsNoWindowAndNoThread) {
  // No General key exists, so no suite is detected. Registering windows must still be harmless
  // without a thread.
  TThemeNotifier notifier(Form.get());
  EXPECT_EQ(notifier.RegMonitorThread(), nullptr);
  EXPECT_EQ(notifier.Notifier(), nullptr);
  notifier.RegisterWindow(NewWindow());
  notifier.UnRegisterWindow(Windows.back());
}

TEST_F(ThemeNotifierTest, AWatchedChangeReachesTheHiddenWindowThenEachRegisteredWindowOnce) {
  WriteKey(kCommon2007, 1);
  WriteKey(kCommon2007 + u"\\General");
  std::vector<std::string> events;
  {
    TThemeNotifier notifier(Form.get());
    ASSERT_NE(notifier.RegMonitorThread(), nullptr);
    ASSERT_NE(notifier.Notifier(), nullptr);
    EXPECT_FALSE(notifier.Notifier()->Visible());
    notifier.OnOfficeThemeChange = [&](TObject* sender) {
      EXPECT_EQ(sender, &notifier);
      // Notes how many windows were told by then; 0 proves that the event comes before the window
      // messages.
      events.push_back("notifier, " + std::to_string(Told().size()) + " windows told before");
    };
    HWND first = NewWindow(), second = NewWindow(), unknown = NewWindow();
    notifier.RegisterWindow(first);
    notifier.RegisterWindow(second);
    notifier.RegisterWindow(first);
    notifier.UnRegisterWindow(unknown);
    // Registering a window twice counts once and removing an unknown one changes nothing, so three
    // registrations leave two windows.
    EXPECT_EQ(notifier.RegMonitorThread()->WindowCount(), 2);

    WriteKey(kCommon2007, 2);
    WaitDelivering([&] { return Told().size() >= 2; });
    // The windows are told in the order they were registered.
    EXPECT_EQ(Told(), (std::vector<HWND>{first, second}));
    EXPECT_EQ(events, std::vector<std::string>{"notifier, 0 windows told before"});
    for (const RecordedMessage& m : Recorded()) {
      if (m.Message != OfficeThemeChangeMessage) continue;
      EXPECT_EQ(m.WParam, WPARAM(HKEY_CURRENT_USER));
      // The message carries the root key in WParam and a pointer to the text of the watched key in
      // LParam.
      EXPECT_EQ(String(reinterpret_cast<const char16_t*>(m.LParam)), kCommon2007);
    }

    notifier.UnRegisterWindow(first);
    // The write goes to a subkey, which shows that changes below the watched key are reported too.
    // Only the second window is still registered, so the count rises from 2 to 3.
    WriteKey(kCommon2007 + u"\\General", 4);
    WaitDelivering([&] { return Told().size() >= 3; });
    EXPECT_EQ(Told().back(), second);
  }
  // Checked after the notifier is gone: two changes gave two events, and its destruction added
  // none.
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(ThemeNotifierTest, The2010SuiteIsWatchedWhenThere) {
  WriteKey(kCommon2007 + u"\\General");
  WriteKey(kCommon2010 + u"\\General");
  TThemeNotifier notifier(Form.get());
  HWND window = NewWindow();
  notifier.RegisterWindow(window);
  // Both keys change, but with both suites present the message must name the 2010 key.
  WriteKey(kCommon2007, 3);
  WriteKey(kCommon2010, 3);
  WaitDelivering([&] { return !Told().empty(); });
  EXPECT_EQ(String(reinterpret_cast<const char16_t*>(Recorded().back().LParam)), kCommon2010);
}

TEST_F(ThemeNotifierTest, AnOwnerThatIsNoWindowControlIsRefusedWithAnOfficeSuite) {
  TComponent owner(nullptr);
  // The owner is not cast while no suite is found; once the General key exists, the same owner
  // raises EInvalidCast.
  EXPECT_NO_THROW(TThemeNotifier{&owner});
  WriteKey(kCommon2007 + u"\\General");
  EXPECT_THROW(TThemeNotifier{&owner}, EInvalidCast);
}

TEST_F(ThemeNotifierTest, AKeyThatCannotBeOpenedEndsTheThreadAtItsStart) {
  TRegMonitorThread thread;
  thread.SetKey(u"Software\\Missing");
  thread.AddWindow(NewWindow());
  thread.Start();
  thread.WaitFor();
  // The error ends the thread and is kept as text for the caller to read after WaitFor, instead of
  // being raised in the test.
  EXPECT_EQ(thread.FatalException(), u"Unable to open registry key Software\\Missing");
  EXPECT_EQ(thread.WindowCount(), 1);
  EXPECT_EQ(thread.GetFilter(), 15u);
  thread.SetFilter(4);
  EXPECT_EQ(thread.GetFilter(), 4u);
}

TEST_F(ThemeNotifierTest, TheSharedNotifierIsMadeAgainAfterItWasDestroyed) {
  WriteKey(kCommon2007 + u"\\General");
  TThemeNotifier* first = SharedThemeNotifier(Form.get());
  ASSERT_NE(first, nullptr);
  // The owner is used only when the notifier is made, so null is accepted while one exists.
  EXPECT_EQ(SharedThemeNotifier(nullptr), first);
  EXPECT_EQ(first->Owner(), Form.get());
  first->OnOfficeThemeChange = [](TObject*) {};
  // Deleting must also clear the shared reference; otherwise the next call would return a
  // destroyed object.
  delete first;
  TThemeNotifier* second = SharedThemeNotifier(Form.get());
  ASSERT_NE(second, nullptr);
  // The handler set on the first notifier must not carry over to the new one.
  EXPECT_FALSE(second->OnOfficeThemeChange);
  EXPECT_NE(second->RegMonitorThread(), nullptr);
}

}  // namespace
