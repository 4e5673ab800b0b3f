/*
 * Takes messages off the queue, passes them on and keeps the program running through exceptions.
 * Run calls HandleMessage until FTerminated is set. A message passes OnMessage, the hint check and
 * the key handling before DispatchMessage; an empty queue leads to Idle. Mouse moves come in from
 * the controls through HintMouseMessage and drive a single timer, which first waits to show a hint
 * and then waits to hide it. FHintControl, FHintActive and FHintCursorRect carry the hint's state
 * between those calls, so a control that goes away has to be reported through ControlDestroyed.
 */
#include "platform/ui/components/application.h"

#include <unistd.h>

#include <climits>
#include <utility>

#include "platform/backend/backend.h"
#include "platform/rtl/scope_exit.h"
#include "platform/ui/components/custom_control.h"
#include "platform/ui/components/form.h"
#include "platform/ui/components/hint_window.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/message_box.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/timers.h"

namespace {

void ProcessApplicationMessage(MSG& msg) { Application()->DispatchQueuedMessage(msg); }

// Takes the last part of the path and cuts its last extension: /opt/app/edit.bin gives edit. A dot
// in first place is kept, so .tool stays whole. When the link can't be read the name is empty.
String ProgramName() {
  char path[PATH_MAX];
  // readlink writes no terminating zero, so the returned length bounds the string.
  ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
  if (n <= 0) return String();
  String name = Utf8ToString(std::string(path, static_cast<size_t>(n)));
  size_t slash = name.rfind(u'/');
  if (slash != String::npos) name.erase(0, slash + 1);
  size_t dot = name.rfind(u'.');
  if (dot != String::npos && dot > 0) name.erase(dot);
  return name;
}

// Ctrl+F4 in a frame window closes its active child window, as the system's
// own keys of child windows do; Alt+F4 goes on to close the frame.
bool IsMDIMsg(const MSG& msg) {
  // GetKeyState is negative while a key is held: Ctrl must be down and Alt must not.
  if (msg.message != WM_KEYDOWN || msg.wParam != VK_F4 || GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_MENU) < 0)
    return false;
  TCustomForm* frame = Application()->MainForm();
  if (!frame || frame->FormStyle() != fsMDIForm || GetActiveWindow() != frame->Handle()) return false;
  TCustomForm* child = frame->ActiveMDIChild();
  if (!child) return false;
  // Posted, not sent, so the child closes from a later message and not while this one is being
  // handled. The true result keeps the key from being translated and dispatched.
  PostMessage(child->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  return true;
}

// The hint of a control, or of the nearest parent that has one.
String GetHint(TControl* control) {
  for (; control; control = control->Parent())
    if (!control->Hint().empty()) return control->Hint();
  return String();
}

// Looks only at ShowHint, while GetHint looks only at the text, so the control that shows a hint
// may take its words from a parent further up.
TControl* GetHintControl(TControl* control) {
  while (control && !control->ShowHint()) control = control->Parent();
  return control;
}

// Mouse moves and button releases are left out, so a shown hint survives the pointer moving about
// inside its control.
bool IsInputMessage(UINT msg) {
  switch (msg) {
    case WM_KEYDOWN: case WM_SYSKEYDOWN: case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN: case WM_NCRBUTTONDOWN: case WM_NCMBUTTONDOWN: case WM_ACTIVATE:
    case WM_MOUSEWHEEL: case WM_CANCELMODE:
      return true;
    default:
      return false;
  }
}

}  // namespace

void InstallControlMessageProcessing() { SetQueuedMessageProcessor(ProcessApplicationMessage); }

// "Save|Saves the file" gives "Save". A hint that starts with the bar has an empty short part, and
// ActivateHint then shows no window.
String GetShortHint(const String& hint) {
  size_t bar = hint.find(u'|');
  return bar == String::npos ? hint : hint.substr(0, bar);
}

// Only the first bar divides: "a|b|c" gives "b|c".
String GetLongHint(const String& hint) {
  size_t bar = hint.find(u'|');
  return bar == String::npos ? hint : hint.substr(bar + 1);
}

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {
  HintWindowClass = [](TComponent* owner) { return new THintWindow(owner); };
}

// A timer left running would still call HintTimerProc after the object is gone.
TApplication::~TApplication() { StopHintTimer(); }

void TApplication::SetMainForm(TCustomForm* form) { FMainForm = form; }

void TApplication::Run() {
  InstallControlMessageProcessing();
  if (!FMainForm) return;
  FMainForm->SetVisible(true);
  // The test comes last, so one message is handled even if FTerminated was set before.
  // EOffscreenWait has to leave the loop; other exceptions go to HandleException, and the loop
  // carries on if that returns.
  do {
    try {
      HandleMessage();
    } catch (const EOffscreenWait&) {
      throw;
    } catch (...) {
      HandleException(this);
    }
  } while (!FTerminated);
}

bool TApplication::ProcessMessage(MSG& msg) {
  if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
  // WM_QUIT is not dispatched, but it counts as a message, so ProcessMessages goes on until the
  // queue is empty.
  if (msg.message == WM_QUIT) {
    FTerminated = true;
    return true;
  }
  DispatchQueuedMessage(msg);
  return true;
}

void TApplication::DispatchQueuedMessage(MSG& msg) {
  // Runs when the function is left, also by an early return or an exception, so device contexts
  // don't pile up from message to message.
  const TScopeExit drawn([] { FreeDeviceContexts(); });
  bool handled = false;
  if (OnMessage) OnMessage(msg, handled);
  // Hints are looked after even when OnMessage has handled the message. The message is passed by
  // reference, so a change made by OnMessage is seen by the steps below.
  IsHintMsg(msg);
  if (handled || IsMDIMsg(msg) || IsKeyMsg(msg)) return;
  TranslateMessage(&msg);
  DispatchMessage(&msg);
}

void TApplication::ProcessMessages() {
  MSG msg;
  while (ProcessMessage(msg)) {
  }
}

void TApplication::HandleMessage() {
  MSG msg;
  if (!ProcessMessage(msg)) Idle();
}

void TApplication::Idle() {
  // OnIdle sets this to false to be called again without waiting. Left true, the thread sleeps in
  // WaitMessage until something arrives.
  bool done = true;
  try {
    // The count is read anew on each pass, since UpdateActions may run code that opens or closes
    // forms.
    for (int32_t i = 0; i < Screen()->FormCount(); ++i)
      if (Screen()->Forms(i)->Visible()) Screen()->Forms(i)->UpdateActions();
    if (OnIdle) OnIdle(this, done);
  } catch (const EOffscreenWait&) {
    throw;
  } catch (...) {
    HandleException(this);
  }
  if (done) WaitMessage();
}

void TApplication::ActivateApp(bool active) {
  if (FActive == active) return;
  FActive = active;
  if (active && OnActivate) OnActivate(this);
  if (!active && OnDeactivate) OnDeactivate(this);
}

void TApplication::Terminate() {
  // The flag ends Run after the current message; the quit message wakes a waiting queue and
  // reaches other loops that read it.
  FTerminated = true;
  PostQuitMessage(0);
}

void TApplication::HandleException(TObject* Sender) {
  // A control that still holds the mouse would keep the input from the error box, so its capture
  // is cancelled first.
  if (HWND capture = GetCapture()) SendMessage(capture, WM_CANCELMODE, 0, 0);
  try {
    // Rethrows the exception being handled to sort it by type, which is why this must be called
    // from a catch block: with no current exception, a bare throw ends the program.
    throw;
  } catch (const EOffscreenWait&) {
    throw;
  } catch (const EAbort&) {
  } catch (const Exception& e) {
    if (OnException)
      OnException(Sender, e);
    else
      ShowException(e);
  } catch (const std::exception& e) {
    // Wrapped so that OnException and ShowException get the library's own type for standard
    // exceptions too.
    Exception wrapped(Utf8ToString(e.what()));
    if (OnException)
      OnException(Sender, wrapped);
    else
      ShowException(wrapped);
  }
}

void TApplication::ShowException(const Exception& E) {
  String text = E.Message();
  // Adds a full stop when the last character sorts after it, as letters do: "File not found" gets
  // one, while a text ending in "!" or "." stays as it is.
  if (!text.empty() && text.back() > u'.') text += u'.';
  MessageBox(text, Title(), MB_OK | MB_ICONSTOP);
}

int32_t TApplication::MessageBox(const String& text, const String& caption, UINT flags) {
  HWND owner = GetActiveWindow();
  return ::MessageBox(owner, text, caption, flags);
}

String TApplication::Title() const { return FTitle.empty() ? ProgramName() : FTitle; }

void TApplication::SetShowHint(bool value) {
  if (FShowHint == value) return;
  FShowHint = value;
  if (!value) CancelHint();
}

void TApplication::SetHint(const String& value) {
  if (FHint == value) return;
  FHint = value;
  if (OnHint) {
    OnHint(this);
    return;
  }
  // A copy is walked, because a receiver may add or remove receivers while it is being called.
  auto receivers = FHintReceivers;
  for (auto& [receiver, show] : receivers) show(value);
}

void TApplication::AddHintReceiver(TControl* Receiver, std::function<void(const String&)> Show) {
  // Keeps one entry for each control: adding it again replaces its function.
  RemoveHintReceiver(Receiver);
  FHintReceivers.emplace_back(Receiver, std::move(Show));
}

void TApplication::RemoveHintReceiver(TControl* Receiver) {
  std::erase_if(FHintReceivers, [&](const auto& entry) { return entry.first == Receiver; });
}

THintWindow* TApplication::HintWindow() const {
  return FHintWindow && FHintWindow->HandleAllocated() && IsWindowVisible(FHintWindow->Handle()) ? FHintWindow.get()
                                                                                                    : nullptr;
}

// Works from the control under the pointer and not from Control, which may only hold the capture.
// The hint line is updated even when ShowHint is off. The pause then starts, unless the pointer is
// still inside the rectangle already dealt with for the same control.
void TApplication::HintMouseMessage(TControl* Control, TMessage& Message) {
  TPoint cursor = Control->ClientToScreen(TWMMouse(Message).Pos());
  TControl* target = FindDragTarget(cursor, true);
  SetHint(GetLongHint(GetHint(target)));
  if (!FShowHint) return;
  TControl* hintControl = GetHintControl(target);
  if (!hintControl || !hintControl->ShowHint()) {
    CancelHint();
    return;
  }
  if (hintControl == FHintControl && PtInRect(FHintCursorRect, cursor)) return;
  // CancelHint clears FHintActive, so the old value is kept and put back. It picks the pause too:
  // moving on from a shown hint takes the short one, 50 by default instead of 500.
  bool wasActive = FHintActive;
  int32_t pause = static_cast<int32_t>(wasActive ? FHintShortPause : FHintPause);
  // The control may change the pause through the pointer; a negative answer counts as 0 below.
  hintControl->Perform(CM_HINTSHOWPAUSE, wasActive ? 1 : 0, reinterpret_cast<LPARAM>(&pause));
  CancelHint();
  FHintActive = wasActive;
  FHintControl = hintControl;
  StartHintTimer(static_cast<uint32_t>(std::max(pause, 0)), true);
}

void TApplication::StartHintTimer(uint32_t pause, bool show) {
  StopHintTimer();
  // The one timer has two uses; this tells HintTimerExpired whether to show or to hide.
  FHintTimerShows = show;
  FHintTimer = SetTimer(nullptr, 0, pause, HintTimerProc);
}

void TApplication::StopHintTimer() {
  if (!FHintTimer) return;
  KillTimer(nullptr, FHintTimer);
  FHintTimer = 0;
}

void TApplication::HintTimerProc(HWND, UINT, uintptr_t, DWORD) { Application()->HintTimerExpired(); }

void TApplication::HintTimerExpired() {
  // A system timer repeats until it is killed, and each pause should end only once.
  StopHintTimer();
  if (!FHintTimerShows) {
    // FHintControl and the rectangle stay set, so a hint that timed out does not come back while
    // the pointer stays in place.
    HideHint();
    return;
  }
  // The pointer may have left the control while the pause ran.
  const TPoint cursor = GetCursorPosition();
  if (GetHintControl(FindDragTarget(cursor, true)) == FHintControl)
    ActivateHint(cursor);
  else
    CancelHint();
}

// Fills in the defaults, lets the control change or refuse them through CM_HINTSHOW, then shows
// the window. The control may set the text, position, colours, rectangle and window class; a
// result other than 0 refuses the hint.
void TApplication::ActivateHint(TPoint CursorPos) {
  StopHintTimer();
  if (!FHintControl || !FShowHint) return;
  THintInfo info;
  info.HintControl = FHintControl;
  info.HintPos = {CursorPos.x, CursorPos.y + 20};
  info.HintMaxWidth = Screen()->Width();
  info.HintColor = FHintColor;
  info.CursorRect = FHintControl->ClientRect();
  info.CursorPos = FHintControl->ScreenToClient(CursorPos);
  info.HideTimeout = static_cast<int32_t>(FHintHidePause);
  info.HintStr = GetShortHint(GetHint(FHintControl));
  bool canShow = FHintControl->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info)) == 0;
  FHintActive = canShow;
  // Also without a hint: the pointer is asked about again once it leaves this rectangle.
  TPoint topLeft = FHintControl->ClientToScreen({info.CursorRect.Left, info.CursorRect.Top});
  // The control answers in its own client coordinates, but HintMouseMessage compares with a screen
  // position.
  FHintCursorRect = Bounds(topLeft.x, topLeft.y, info.CursorRect.Width(), info.CursorRect.Height());
  if (!canShow || info.HintStr.empty()) {
    HideHint();
    return;
  }
  // The window is kept for the next hint unless this control wants its own class or the last one
  // did.
  if (info.HintWindowClass || FHintWindowOwnClass || !FHintWindow) {
    HideHint();
    // Made without an owner, since the unique_ptr alone must delete it.
    FHintWindow.reset(info.HintWindowClass ? info.HintWindowClass(nullptr) : HintWindowClass(nullptr));
    FHintWindowOwnClass = static_cast<bool>(info.HintWindowClass);
  }
  FHintWindow->SetColor(info.HintColor);
  TRect r = FHintWindow->CalcHintRect(info.HintMaxWidth, info.HintStr, info.HintData);
  OffsetRect(r, info.HintPos.x, info.HintPos.y);
  FHintWindow->ActivateHint(r, info.HintStr);
  // A timeout of 0 or less leaves the hint up until something cancels it.
  if (info.HideTimeout > 0) StartHintTimer(static_cast<uint32_t>(info.HideTimeout), false);
}

void TApplication::SetHintWindowClass(THintWindowFactory Factory) {
  HintWindowClass = std::move(Factory);
  CancelHint();
  // CancelHint returns at once when there is no hint control, so the window is hidden separately.
  HideHint();
  FHintWindow.reset();
  FHintWindowOwnClass = false;
}

void TApplication::HideHint() {
  // Only the handle goes; the object stays for the next hint.
  if (FHintWindow && FHintWindow->HandleAllocated()) FHintWindow->ReleaseHandle();
}

void TApplication::CancelHint() {
  if (!FHintControl) return;
  HideHint();
  FHintControl = nullptr;
  FHintActive = false;
  StopHintTimer();
}

// Watches messages without using them up: the result is false in every case.
bool TApplication::IsHintMsg(const MSG& msg) {
  if (FHintActive && IsInputMessage(msg.message)) CancelHint();
  if (msg.message == WM_MOUSELEAVE) {
    TControl* under = FindDragTarget(GetCursorPosition(), true);
    // A hint, shown or waiting, goes with the pointer leaving its control.
    if (FHintControl && GetHintControl(under) != FHintControl) CancelHint();
    // Outside the program's windows no control is pointed at: the hint line empties.
    if (!under) SetHint(String());
  }
  return false;
}

void TApplication::Reset() {
  CancelHint();
  StopHintTimer();
  FHintWindow.reset();
  FHintWindowOwnClass = false;
  FTerminated = false;
  FActive = false;
  FMainForm = nullptr;
  FTitle.clear();
  FHint.clear();
  FShowHint = true;
  FHintPause = 500, FHintShortPause = 50, FHintHidePause = 2500;
  OnIdle = nullptr;
  OnActivate = nullptr;
  OnDeactivate = nullptr;
  OnException = nullptr;
  OnMessage = nullptr;
  OnHint = nullptr;
}

void TApplication::ControlDestroyed(TControl* Control) {
  // FHintControl is a plain pointer, and the hint timer would otherwise use it after the control
  // is gone.
  if (FHintControl == Control) CancelHint();
  Screen()->ControlDestroyed(Control);
}

void TApplication::FormDestroyed(TCustomForm* Form) {
  if (FMainForm == Form) FMainForm = nullptr;
}

TApplication* Application() {
  // Lives as long as the process: controls still ask for it while statics go.
  static TApplication* application = new TApplication(nullptr);
  return application;
}
