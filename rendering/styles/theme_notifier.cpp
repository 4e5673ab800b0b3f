/*
 * Watches the office suite's registry key on a worker thread and passes changes on to windows as
 * sent messages. The notifier's constructor makes the hidden window, configures the thread and
 * starts it; from then on the thread alternates between waiting for a change and notifying. The
 * window list is shared between threads and guarded by its mutex, while the key, filter and main
 * window are read without a lock and so must be set before the start.
 */
#include "rendering/styles/theme_notifier.h"

#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/scope_exit.h"
#include "platform/ui/components/application.h"
#include "platform/ui/components/form.h"
#include "platform/ui/windowing/sent_messages.h"
#include "platform/ui/windowing/window.h"
#include "rendering/styles/office_theme.h"

namespace {

TThemeNotifier* gSharedNotifier = nullptr;

}  // namespace

TRegMonitorThread::TRegMonitorThread()
    : TThread(true), FReg(std::make_unique<TRegistry>()), FEvent(true, false), FWatching(true, false),
      FWinList(std::make_unique<THandleList>()) {}

TRegMonitorThread::~TRegMonitorThread() = default;

void TRegMonitorThread::Stop() {
  // The flag is set before the event, so the thread woken by the event finds Terminated true and
  // leaves instead of waiting again.
  Terminate();
  FEvent.SetEvent();
}

void TRegMonitorThread::AddWindow(HWND Value) {
  std::lock_guard lock(FWinListLock);
  // A handle registered twice is kept once, so a single RemoveWindow undoes repeated calls.
  if (!FWinList->HasValue(Value)) FWinList->Add(Value);
}

void TRegMonitorThread::RemoveWindow(HWND Value) {
  std::lock_guard lock(FWinListLock);
  FWinList->DeleteValue(Value);
}

int32_t TRegMonitorThread::WindowCount() {
  std::lock_guard lock(FWinListLock);
  return FWinList->Count();
}

void TRegMonitorThread::BeginWatch() {
  FReg->SetRootKey(FRootKey);
  if (!FReg->OpenKeyReadOnly(FKey)) throw Exception(u"Unable to open registry key " + FKey);
  FWatch = std::make_unique<TRegistryWatch>(FRootKey, FKey, FWatchSub, GetFilter());
}

void TRegMonitorThread::Notify() {
  // The list is copied under its lock and the windows told outside it, so a
  // handler may register or unregister windows meanwhile.
  std::vector<HWND> windows;
  {
    std::lock_guard lock(FWinListLock);
    for (int32_t i = 0; i < FWinList->Count(); ++i) windows.push_back(FWinList->GetInteger(i));
  }
  const WPARAM root = WPARAM(FRootKey);
  // This points into FKey's own buffer. SendMessage returns only after the message is handled, so
  // the text outlives its use; with a posted message that would not be certain.
  const LPARAM key = LPARAM(FKey.c_str());
  if (FWnd) SendMessage(FWnd, OfficeThemeChangeMessage, root, key);
  for (HWND window : windows) SendMessage(window, OfficeThemeChangeMessage, root, key);
}

void TRegMonitorThread::WaitUntilWatching() { FWatching.WaitFor(TEvent::INFINITE); }

void TRegMonitorThread::Execute() {
  {
    // The scope exit sets the event on both paths. If BeginWatch throws, WaitUntilWatching still
    // returns; without this the notifier's constructor would wait forever.
    const TScopeExit watching([this] { FWatching.SetEvent(); });
    BeginWatch();
  }
  while (!Terminated()) {
    // Wakes on a change under the key, or when Stop sets the event.
    bool changed = FWatch->WaitForChange(FEvent);
    // Stop also ends the wait, so the flag is tested again before notifying, and a change that
    // coincides with the stop is not reported.
    if (Terminated()) return;
    if (changed) Notify();
  }
}

void TThemeNotifierWindow::WndProc(TMessage& Message) {
  if (Message.Msg == OfficeThemeChangeMessage && OnOfficeThemeChange) OnOfficeThemeChange(this);
  TWinControl::WndProc(Message);
}

TThemeNotifier::TThemeNotifier(TComponent* AOwner) : TComponent(AOwner) {
  // Both early returns leave FRegMonitorThread null, which the destructor and the register methods
  // test for.
  if (ComponentState().Contains(csDesigning)) return;
  const int32_t version = DetectOfficeVersion();
  if (version != 1 && version != 2) return;
  auto* parent = dynamic_cast<TWinControl*>(AOwner);
  if (!parent) throw EInvalidCast(Messages::SInvalidCast);

  FNotifier = new TThemeNotifierWindow(this);
  FNotifier->SetVisible(false);
  FNotifier->SetParent(parent);
  FNotifier->OnOfficeThemeChange = [this](TObject*) {
    if (OnOfficeThemeChange) OnOfficeThemeChange(this);
  };

  FRegMonitorThread = std::make_unique<TRegMonitorThread>();
  // The handle is taken after the parent is set and before the thread starts, so the worker finds
  // FWnd ready for its first notification.
  FRegMonitorThread->SetWnd(FNotifier->Handle());
  FRegMonitorThread->SetFilter(REG_NOTIFY_CHANGE_LAST_SET);
  FRegMonitorThread->SetKey(version == 2 ? u"Software\\Microsoft\\Office\\14.0\\Common"
                                         : u"Software\\Microsoft\\Office\\12.0\\Common");
  FRegMonitorThread->SetRootKey(HKEY_CURRENT_USER);
  FRegMonitorThread->SetWatchSub(true);
  FRegMonitorThread->Start();
  FRegMonitorThread->WaitUntilWatching();
}

TThemeNotifier::~TThemeNotifier() {
  if (FRegMonitorThread) {
    // The notifier owns its thread: it is stopped and waited for (while the
    // messages it may be sending are delivered), so it never outlives the
    // windows it tells.
    FRegMonitorThread->Stop();
    // A plain wait could deadlock: the worker may be inside SendMessage to a window of this
    // thread, and cannot finish until this thread takes the message.
    WaitDelivering([this] { return FRegMonitorThread->Finished(); });
    FRegMonitorThread.reset();
  }
  if (gSharedNotifier == this) gSharedNotifier = nullptr;
}

void TThemeNotifier::RegisterWindow(HWND Hwnd) {
  if (FRegMonitorThread) FRegMonitorThread->AddWindow(Hwnd);
}

void TThemeNotifier::UnRegisterWindow(HWND Hwnd) {
  if (FRegMonitorThread) FRegMonitorThread->RemoveWindow(Hwnd);
}

TThemeNotifier* SharedThemeNotifier(TComponent* AOwner) {
  if (gSharedNotifier) return gSharedNotifier;
  TComponent* owner = AOwner;
  TCustomForm* mainForm = Application() ? Application()->MainForm() : nullptr;
  if (mainForm && mainForm->HandleAllocated()) owner = mainForm;
  // The first successful call decides the owner, and later calls get the same notifier whatever
  // AOwner they pass. If the constructor throws, the pointer stays null and the next request tries
  // again.
  gSharedNotifier = new TThemeNotifier(owner);
  return gSharedNotifier;
}
