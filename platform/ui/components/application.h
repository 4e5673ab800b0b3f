#pragma once
// `TApplication`: the message loop of the class library (`Run`,
// `ProcessMessages`, `HandleMessage`, `Terminate`), the main form, exception
// handling that shows the standard error box (under the offscreen backend the
// box is recorded and answered) while the loop keeps running, the idle event,
// and the hints shown over controls after `HintPause`.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/rtl/component.h"
#include "platform/rtl/exceptions.h"
#include "platform/ui/components/control.h"
#include "platform/ui/windowing/win_types.h"

class TCustomForm;
class THintWindow;

using TIdleEvent = std::function<void(TObject* Sender, bool& Done)>;
using TExceptionEvent = std::function<void(TObject* Sender, const Exception& E)>;
using TMessageEvent = std::function<void(MSG& Msg, bool& Handled)>;
using THintWindowFactory = std::function<THintWindow*(TComponent* owner)>;

class TApplication : public TComponent {
 public:
  explicit TApplication(TComponent* AOwner);
  ~TApplication() override;

  void Initialize() {}
  // Makes a form owned by the application and runs its OnCreate; the first
  // form made this way becomes the main form.
  template <class TFormClass>
  void CreateForm(TFormClass*& reference) {
    reference = new TFormClass(this);
    reference->AfterConstruction();
    if (!FMainForm) SetMainForm(reference);
  }
  TCustomForm* MainForm() const { return FMainForm; }
  void SetMainForm(TCustomForm* form);
  // Shows the main form and handles messages until the program ends.
  void Run();
  // Handles every waiting message, then returns.
  void ProcessMessages();
  // Handles one message, or idles (OnIdle, then wait) when none is waiting.
  void HandleMessage();
  // Handles one message taken from the queue; false when none was waiting.
  bool ProcessMessage(MSG& msg);
  // What happens to a message taken from the queue: OnMessage, hints, the
  // key pipeline's CN_ messages, then TranslateMessage and DispatchMessage.
  void DispatchQueuedMessage(MSG& msg);
  void Terminate();
  bool Terminated() const { return FTerminated; }

  // Called inside a catch block: shows the error box for the exception being
  // handled (EAbort stays silent), or hands it to OnException.
  void HandleException(TObject* Sender);
  void ShowException(const Exception& E);
  int32_t MessageBox(const String& text, const String& caption, UINT flags);
  // The caption of the error box: Title, else the program's name.
  String Title() const;
  void SetTitle(const String& value) { FTitle = value; }

  // Hints.
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool value);
  uint32_t HintPause() const { return FHintPause; }
  void SetHintPause(uint32_t value) { FHintPause = value; }
  uint32_t HintShortPause() const { return FHintShortPause; }
  void SetHintShortPause(uint32_t value) { FHintShortPause = value; }
  uint32_t HintHidePause() const { return FHintHidePause; }
  void SetHintHidePause(uint32_t value) { FHintHidePause = value; }
  TColor HintColor() const { return FHintColor; }
  void SetHintColor(TColor value) { FHintColor = value; }
  // The long part of the hint of the control under the mouse.
  const String& Hint() const { return FHint; }
  void SetHint(const String& value);
  // Without OnHint, each new hint goes to these receivers (status bars that
  // show hints); a receiver leaves before it is destroyed.
  void AddHintReceiver(TControl* Receiver, std::function<void(const String&)> Show);
  void RemoveHintReceiver(TControl* Receiver);
  void CancelHint();
  void ActivateHint(TPoint CursorPos);
  // The hint window shown now, or nil.
  THintWindow* HintWindow() const;
  // Makes the window hints are shown in (THintWindow by default).
  THintWindowFactory HintWindowClass;
  // Changes the class of later hint windows: the window made so far goes.
  void SetHintWindowClass(THintWindowFactory Factory);
  void HintMouseMessage(TControl* Control, TMessage& Message);

  // Whether a window of the program is the active one.
  bool Active() const { return FActive; }
  // WM_ACTIVATEAPP as a form hears it: OnActivate or OnDeactivate once per change.
  void ActivateApp(bool active);

  TIdleEvent OnIdle;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TExceptionEvent OnException;
  TMessageEvent OnMessage;
  TNotifyEvent OnHint;

  // Back to a fresh start (tests): not terminated, not active, no hint, no events.
  void Reset();

  // Book-keeping: a control or form is going away.
  void ControlDestroyed(TControl* Control);
  void FormDestroyed(TCustomForm* Form);

 private:
  void Idle();
  void StartHintTimer(uint32_t pause, bool show);
  void StopHintTimer();
  void HintTimerExpired();
  void HideHint();
  bool IsHintMsg(const MSG& msg);
  static void HintTimerProc(HWND, UINT, uintptr_t, DWORD);

  TCustomForm* FMainForm = nullptr;
  bool FTerminated = false;
  bool FActive = false;
  String FTitle;
  std::vector<std::pair<TControl*, std::function<void(const String&)>>> FHintReceivers;
  bool FShowHint = true;
  uint32_t FHintPause = 500, FHintShortPause = 50, FHintHidePause = 2500;
  TColor FHintColor = clInfoBk;
  String FHint;
  TControl* FHintControl = nullptr;
  bool FHintActive = false;
  bool FHintTimerShows = false;
  uintptr_t FHintTimer = 0;
  TRect FHintCursorRect;
  std::unique_ptr<THintWindow> FHintWindow;
  // The window shown is of the class a control asked for, not the application's.
  bool FHintWindowOwnClass = false;
};

// The one application object.
TApplication* Application();
// The long part of a hint ("short|long" gives "long"; no bar gives all).
String GetLongHint(const String& hint);
String GetShortHint(const String& hint);
// Makes the queue hand its messages to the application (dialog keys, hints).
void InstallControlMessageProcessing();
