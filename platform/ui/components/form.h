#pragma once
// `TCustomForm` / `TForm`: a top-level window holding controls. It keeps the
// active control and the focus chain (CM_ENTER/CM_EXIT), is shown plainly or
// modally (`ShowModal` ends with `ModalResult`), closes through OnCloseQuery
// and OnClose with a close action, previews keys (`KeyPreview`), moves the
// focus with Tab and arrow keys, and can be an MDI parent or child.
//
// Forms are built in C++ (no form descriptions): a form class creates its
// controls in its constructor. `MakeForm` (or Application->CreateForm) runs
// OnCreate after the constructor, as the class library does.
#include <functional>
#include <utility>

#include "platform/ui/components/win_control.h"

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
// The border of a control: bsNone or bsSingle.
using TBorderStyle = TFormBorderStyle;
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TPosition {
  poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
  poMainFormCenter, poOwnerFormCenter
};
enum TCloseAction { caNone, caHide, caFree, caMinimize };
// Who owns the form's window: the main form (pmNone), the active form when
// the form is shown (pmAuto), or `PopupParent` (pmExplicit).
enum TPopupMode { pmNone, pmAuto, pmExplicit };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon, 4>;
enum TFormStateItem { fsCreating, fsVisible, fsShowing, fsModal, fsCreatedMDIChild, fsActivated };
using TFormState = TSet<TFormStateItem, 8>;

using TModalResult = int32_t;
inline constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
                              mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10, mrClose = 11;

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

// What a form asks of the action lists among its components: to take a
// shortcut key and to bring their actions up to date when the program idles.
class TFormActions {
 public:
  virtual ~TFormActions() = default;
  virtual bool IsShortCut(WORD Key, TShiftState Shift) = 0;
  virtual void UpdateActions() = 0;
};

class TMainMenu;

using TShortCutEvent = std::function<void(WORD Key, TShiftState Shift, bool& Handled)>;

class TCustomForm : public TWinControl {
 public:
  // The class library's CreateNew: an empty form.
  explicit TCustomForm(TComponent* AOwner);
  ~TCustomForm() override;
  // Runs OnCreate; called once after the most derived constructor.
  void AfterConstruction();

  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle value);
  TBorderIcons BorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons value);
  TFormStyle FormStyle() const { return FFormStyle; }
  void SetFormStyle(TFormStyle value);
  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition value) { FPosition = value; }
  TWindowState WindowState() const { return FWindowState; }
  void SetWindowState(TWindowState value);
  const TFormState& FormState() const { return FFormState; }
  // The menu bar; nil for none.
  TMainMenu* Menu() const { return FMenu; }
  void SetMenu(TMainMenu* value);
  // A shortcut key: OnShortCut, the menu's items, then the form's action lists; true when taken.
  virtual bool IsShortCut(WORD Key, TShiftState Shift);
  // Updates the actions of the form's action lists.
  void UpdateActions();
  TShortCutEvent OnShortCut;
  bool KeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool value) { FKeyPreview = value; }
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult value) { FModalResult = value; }
  bool Active() const { return FActive; }

  TPopupMode PopupMode() const { return FPopupMode; }
  void SetPopupMode(TPopupMode value);
  TCustomForm* PopupParent() const { return FPopupParent; }
  // A parent given while the mode is pmNone switches the mode to pmExplicit.
  void SetPopupParent(TCustomForm* value);
  // The window owning the form's window by the popup mode; nullptr for none.
  // Forms with an owner of their own choosing override it.
  virtual HWND PopupOwnerWindow();

  // Layered-window attributes: constant alpha and a colour key.
  bool AlphaBlend() const { return FAlphaBlend; }
  void SetAlphaBlend(bool value);
  uint8_t AlphaBlendValue() const { return FAlphaBlendValue; }
  void SetAlphaBlendValue(uint8_t value);
  bool TransparentColor() const { return FTransparentColor; }
  void SetTransparentColor(bool value);
  TColor TransparentColorValue() const { return FTransparentColorValue; }
  void SetTransparentColorValue(TColor value);

  TWinControl* ActiveControl() const { return FActiveControl; }
  // Raises EInvalidOperation when the control cannot take the focus.
  void SetActiveControl(TWinControl* Control);
  void FocusControl(TWinControl* Control);
  // The focus arrived at Control: CM_EXIT up from the old focused control,
  // CM_ENTER down to the new one. False when a handler moved the focus away.
  bool SetFocusedControl(TWinControl* Control);
  // Control (or, when Removing, a parent of the focus) goes away.
  void DefocusControl(TWinControl* Control, bool Removing);
  void SetFocus() override;
  void SendCancelMode(TControl* Sender);
  void MouseWheelHandler(TMessage& Message) override;

  void Show();
  TModalResult ShowModal();
  void Close();
  virtual bool CloseQuery();
  // Frees the form once the messages waiting for it are handled.
  void Release();

  // MDI parent: the client window and the children in z-order, the active one first.
  HWND ClientHandle() const { return FClientHandle; }
  int32_t MDIChildCount();
  TCustomForm* MDIChildren(int32_t Index);
  TCustomForm* ActiveMDIChild();
  void Cascade();
  void Tile();
  void ArrangeIcons();
  void Next();
  void Previous();

  // Resize subscribers hear of every resize of the form after OnResize, in
  // the order they subscribed; each subscription is independent of OnResize
  // and of the others, so subscribers may come and go in any order. An
  // exception raised by a subscriber propagates. Answers the subscription's
  // id (never 0).
  int32_t SubscribeResize(TNotifyEvent Handler);
  void UnsubscribeResize(int32_t Subscription);

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

  void Dispatch(TMessage& Message) override;

  // Streaming: the child controls, then, when the form is the root, the
  // components it owns that stand in no window (actions, dialogs).
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  void AlignControls(TControl* AControl, TRect& Rect) override;
  void VisibleChanging() override;
  void Resize() override;
  virtual void DoCreate();
  virtual void DoDestroy();
  virtual void DoShow();
  virtual void DoHide();
  virtual void DoClose(TCloseAction& Action);
  virtual void Activate();
  virtual void Deactivate();
  void UpdateShowing() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  void UpdatePopupOwner();
  void UpdateLayeredAttributes();
  void SetActive(bool value);
  void SetWindowFocus();
  // A minimized MDI child that had the keyboard hands it to the front child
  // still shown whole, or else to its frame's own controls.
  void PassKeyboardOnFromMinimizedChild();
  void CloseModal();
  void ApplyPosition();
  void CMShowingChanged(TMessage& Message);
  void CMDialogKey(TMessage& Message);
  std::vector<TCustomForm*> MDIChildList();

  TFormBorderStyle FBorderStyle = bsSizeable;
  TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
  TFormStyle FFormStyle = fsNormal;
  TPosition FPosition = poDesigned;
  TWindowState FWindowState = wsNormal;
  TRect FRestoreBounds;
  // Minimized while maximized: the system menu's Restore maximizes again.
  bool FRestoresMaximized = false;
  TFormState FFormState;
  bool FKeyPreview = false;
  TModalResult FModalResult = mrNone;
  bool FActive = false;
  bool FCreated = false;
  bool FDestroyed = false;
  bool FPositioned = false;
  TPopupMode FPopupMode = pmNone;
  TCustomForm* FPopupParent = nullptr;
  bool FAlphaBlend = false;
  uint8_t FAlphaBlendValue = 255;
  bool FTransparentColor = false;
  TColor FTransparentColorValue = clBlack;
  TWinControl* FActiveControl = nullptr;
  TWinControl* FFocusedControl = nullptr;
  HWND FClientHandle = nullptr;
  TMainMenu* FMenu = nullptr;
  std::vector<std::pair<int32_t, TNotifyEvent>> FResizeSubscribers;
  int32_t FLastResizeSubscription = 0;
};

class TForm : public TCustomForm {
 public:
  using TCustomForm::TCustomForm;

  const TPropertyTable& PublishedProperties() const override;
};

// Makes a form and runs OnCreate after its constructor.
template <class TFormClass, class... Args>
TFormClass* MakeForm(Args&&... args) {
  auto* form = new TFormClass(std::forward<Args>(args)...);
  form->AfterConstruction();
  return form;
}
