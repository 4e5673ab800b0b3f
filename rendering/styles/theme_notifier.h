#pragma once
// The notifier that tells components when the user switches the office
// suite's colour scheme: a worker thread watches the suite's common key and
// sends `OfficeThemeChangeMessage` to a hidden window of the notifier, then
// to every registered window. Without an office suite there is no window and
// no thread, and registering does nothing.
#include <memory>
#include <mutex>

#include "platform/rtl/component.h"
#include "platform/rtl/registry.h"
#include "platform/rtl/registry_watch.h"
#include "platform/rtl/sync_event.h"
#include "platform/rtl/thread.h"
#include "platform/ui/components/win_control.h"
#include "rendering/styles/handle_list.h"

// wParam: the watched root key; lParam: the watched key path as a
// zero-terminated UTF-16 text, valid while the message is handled.
inline constexpr UINT OfficeThemeChangeMessage = 0x0BB1;

class TRegMonitorThread : public TThread {
 public:
  // Created suspended; Start it once its key and windows are set.
  TRegMonitorThread();
  ~TRegMonitorThread() override;

  // Asks the thread to end and wakes it.
  void Stop();
  // Change kinds watched; 0 means all (names, attributes, values, security).
  void SetFilter(uint32_t Value) { FFilter = Value; }
  uint32_t GetFilter() const { return FFilter == 0 ? 15u : FFilter; }
  void SetKey(const String& Value) { FKey = Value; }
  void SetRootKey(HKEY Value) { FRootKey = Value; }
  void SetWatchSub(bool Value) { FWatchSub = Value; }
  // The window that always gets the message first.
  void SetWnd(HWND Value) { FWnd = Value; }

  // The windows told after FWnd; safe while the thread runs.
  void AddWindow(HWND Value);
  void RemoveWindow(HWND Value);
  int32_t WindowCount();

  // Waits until the thread watches its key (or has ended failing to):
  // changes made after that are seen.
  void WaitUntilWatching();

 protected:
  void Execute() override;

 private:
  // Opens the key (raising "Unable to open registry key " and the key when
  // it cannot) and starts watching it.
  void BeginWatch();
  void Notify();

  std::unique_ptr<TRegistry> FReg;
  TEvent FEvent;
  TEvent FWatching;
  String FKey;
  HKEY FRootKey = HKEY_CURRENT_USER;
  bool FWatchSub = true;
  uint32_t FFilter = 0;
  HWND FWnd = nullptr;
  std::unique_ptr<THandleList> FWinList;
  std::mutex FWinListLock;
  std::unique_ptr<TRegistryWatch> FWatch;
};

// The notifier's hidden window: fires OnOfficeThemeChange on the message.
class TThemeNotifierWindow : public TWinControl {
 public:
  explicit TThemeNotifierWindow(TComponent* AOwner) : TWinControl(AOwner) {}
  TNotifyEvent OnOfficeThemeChange;

 protected:
  void WndProc(TMessage& Message) override;
};

class TThemeNotifier : public TComponent {
 public:
  // AOwner becomes the hidden window's parent and must be a window control
  // (EInvalidCast otherwise) when an office suite is there.
  explicit TThemeNotifier(TComponent* AOwner);
  ~TThemeNotifier() override;

  // Adds a window once; nothing without a watching thread.
  void RegisterWindow(HWND Hwnd);
  void UnRegisterWindow(HWND Hwnd);

  TRegMonitorThread* RegMonitorThread() const { return FRegMonitorThread.get(); }
  TThemeNotifierWindow* Notifier() const { return FNotifier; }
  TNotifyEvent OnOfficeThemeChange;

 private:
  std::unique_ptr<TRegMonitorThread> FRegMonitorThread;
  TThemeNotifierWindow* FNotifier = nullptr;
};

// The one notifier of the program, made on first request: owned by the main
// form when it has a window, else by AOwner. Destroying it clears the
// reference, so a later request makes a new one.
TThemeNotifier* SharedThemeNotifier(TComponent* AOwner);
