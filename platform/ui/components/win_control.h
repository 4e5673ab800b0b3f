#pragma once
// `TWinControl`: a control with a window. It owns its window handle (made on
// demand from `CreateParams`), holds child controls (graphic ones it paints
// itself, windowed ones with their own windows), aligns them, keeps the tab
// order, runs the keyboard pipeline (CN_ messages for dialog keys and
// characters, the form's key preview, KeyDown/KeyPress/KeyUp and their
// events), tracks focus entry and exit, reflects WM_COMMAND and WM_NOTIFY to
// the child they concern as CN_COMMAND and CN_NOTIFY, and paints with optional
// double buffering.
#include <vector>

#include "platform/graphics/graphics_objects.h"
#include "platform/ui/components/control.h"
#include "platform/ui/windowing/window.h"

struct TCreateParams {
  String Caption;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  int32_t X = 0, Y = 0, Width = 0, Height = 0;
  HWND WndParent = nullptr;
  void* Param = nullptr;
  WNDCLASS WindowClass;
  String WinClassName;
};

// A windowed control frees its child controls (graphic and windowed) with
// itself, as the class library does: create children with new.
class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  // The window; made when first asked for.
  HWND Handle();
  bool HandleAllocated() const { return FHandle != nullptr; }
  void HandleNeeded();
  // Destroys the window and makes it again with the current parameters.
  void RecreateWnd();

  // Children: graphic controls first, then windowed ones, each in z-order.
  int32_t ControlCount() const { return static_cast<int32_t>(FControls.size() + FWinControls.size()); }
  TControl* Controls(int32_t Index) const;
  bool ContainsControl(TControl* Control) const;
  // The visible child at a client point (graphic controls above windowed ones
  // only where allowed); nil when none.
  TControl* ControlAtPos(TPoint Pos, bool AllowDisabled, bool AllowWinControls = false);
  // Sends a message to every child until one answers non-zero.
  void Broadcast(TMessage& Message);
  // Sends a message to every child.
  void NotifyControls(UINT Msg);

  // Focus and tab order. The place in the parent's tab order; a place given
  // before the control has a parent is taken when it joins one (-1: last).
  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool value);
  int32_t TabOrder() const;
  void SetTabOrder(int32_t value);
  // Windowed descendants in tab order, depth first.
  void GetTabOrderList(std::vector<TWinControl*>& List);
  virtual bool CanFocus();
  virtual bool Focused();
  virtual void SetFocus();
  // The next control in tab order after CurControl (wrapping), or nil.
  TWinControl* FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop, bool CheckParent);
  void SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop);
  bool Showing() const { return FShowing; }

  // The 3-D look: bordered controls show a sunken edge instead of a flat
  // line. With ParentCtl3D the control takes its parent's setting and follows
  // it; setting Ctl3D stops that. A change reaches the children that follow.
  bool Ctl3D() const { return FCtl3D; }
  void SetCtl3D(bool value);
  bool ParentCtl3D() const { return FParentCtl3D; }
  void SetParentCtl3D(bool value);

  bool DoubleBuffered() const { return FDoubleBuffered; }
  void SetDoubleBuffered(bool value) { FDoubleBuffered = value; }
  // Children with csParentBackground draw this control's background behind themselves.
  bool ParentBackground() const { return FControlStyle.Contains(csParentBackground); }
  void SetParentBackground(bool value);
  int32_t BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int32_t value);
  TBrush* Brush() { return &FBrush; }

  TRect ClientRect() override;
  TPoint ClientOrigin() override;
  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;
  void SetParent(TWinControl* AParent) override;
  void Invalidate() override;
  void SetZOrder(bool TopMost) override;
  void Update() override;
  void Repaint() override;
  void DefaultHandler(TMessage& Message) override;
  void Dispatch(TMessage& Message) override;

  // Alignment: DisableAlign/EnableAlign bracket many changes.
  void DisableAlign() { ++FAlignLevel; }
  void EnableAlign();
  void Realign();
  // Paints this control's window and graphic children into a DC at (X, Y).
  void PaintTo(HDC DC, int32_t X, int32_t Y);

  // Keyboard dispatch methods; each fires its event.
  virtual void KeyDown(WORD& Key, TShiftState Shift);
  virtual void KeyUp(WORD& Key, TShiftState Shift);
  virtual void KeyPress(char16_t& Key);

  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

  // Streaming: the children that root owns, in the order of Controls.
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

 protected:
  void WndProc(TMessage& Message) override;
  virtual void CreateParams(TCreateParams& Params);
  // The styles of a single border: a sunken edge with Ctl3D, else a line.
  void AddSingleBorder(TCreateParams& Params) const;
  virtual void CreateWindowHandle(const TCreateParams& Params);
  virtual void CreateWnd();
  virtual void DestroyWnd();
  virtual void DestroyWindowHandle();
  // Makes the window, stacked among its siblings' in the order of their
  // controls, whichever was made first.
  void CreateHandle();
  void DestroyHandle();
  // The window of the first later sibling of Child that has one (Child's
  // window goes below it), or HWND_TOP.
  HWND WindowAbove(TWinControl* Child) const;
  // The client area children are aligned in; BorderWidth insets it.
  virtual void AdjustClientRect(TRect& Rect);
  virtual void AlignControls(TControl* AControl, TRect& Rect);
  // The size that holds the visible children (those not aligned to the
  // other axis), with the border width and the frame.
  bool CanAutoSize(int32_t& NewWidth, int32_t& NewHeight) override;
  // The children are scaled first, then the control itself.
  void ChangeScale(int32_t M, int32_t D) override;
  void AlignControl(TControl* AControl);
  virtual void PaintWindow(HDC DC);
  void PaintControls(HDC DC, TControl* First);
  void PaintHandler(TMessage& Message);
  // Draws the parent's background and graphic controls behind this control.
  void PaintParentBackground(HDC DC);
  virtual void DoEnter();
  virtual void DoExit();
  // The key pipeline's steps: the form's preview first, then the control's own
  // dispatch method; true when the key was used up.
  bool DoKeyDown(TMessage& Message);
  bool DoKeyUp(TMessage& Message);
  bool DoKeyPress(TMessage& Message);
  // Whether the window shows; reacts to Visible of this control and its parents.
  virtual void UpdateShowing();
  // Brings the window's visibility in line with Visible and the parent's showing.
  virtual void SetWindowShowing(bool show);
  void UpdateBounds();
  void InsertControl(TControl* AControl);
  void RemoveControl(TControl* AControl);
  // Shows or hides the window when this control and its parents show.
  void UpdateControlState();
  // The form forgets this control as its active or focused one.
  void RemoveFocus(bool Removing);
  void Loaded() override;

  HWND FHandle = nullptr;
  WNDPROC FDefWndProc = nullptr;
  std::vector<TControl*> FControls;        // graphic children
  std::vector<TWinControl*> FWinControls;  // windowed children
  std::vector<TWinControl*> FTabList;
  int32_t FTabOrder = -1;  // the place asked for while without a parent
  bool FTabStop = false;
  bool FShowing = false;
  bool FDoubleBuffered = false;
  bool FCtl3D = true;
  bool FParentCtl3D = true;
  int32_t FBorderWidth = 0;
  int32_t FAlignLevel = 0;
  TBrush FBrush;
  String FWindowClassName;

  friend class TControl;
  friend class TCustomForm;
  friend LRESULT ControlWndProc(HWND, UINT, WPARAM, LPARAM);

 private:
  void WMPaint(TMessage& Message);
  void WMEraseBkgnd(TMessage& Message);
  void WMSize(TMessage& Message);
  void WMWindowPosChanged(TMessage& Message);
  void WMWindowPosChanging(TMessage& Message);
  void WMGetMinMaxInfo(TMessage& Message);
  void WMSetFocus(TMessage& Message);
  void WMKillFocus(TMessage& Message);
  void WMKeyDown(TMessage& Message);
  void WMKeyUp(TMessage& Message);
  void WMChar(TMessage& Message);
  void WMMouseWheel(TMessage& Message);
  void WMSetCursor(TMessage& Message);
  void WMCommandOrNotify(TMessage& Message);
  void CNKeyDown(TMessage& Message);
  void CNChar(TMessage& Message);
  void CNSysChar(TMessage& Message);
  void CMDialogKeyOrChar(TMessage& Message);
  void CMEnabledChanged(TMessage& Message);
  void CMVisibleChanged(TMessage& Message);
  void CMColorChanged(TMessage& Message);
  void CMParentCtl3DChanged(TMessage& Message);
  void CMShowingChanged(TMessage& Message);
  void CMChildKey(TMessage& Message);
  bool IsControlMouseMsg(TMessage& Message);
  void ApplyAnchors(TControl* Control, TPoint parentSize);
};

// The window procedure of every control window: finds the control and calls
// its WindowProc; an exception ends in Application->HandleException.
LRESULT ControlWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The control behind a window handle, or nil.
TWinControl* FindControl(HWND window);
// Key messages go first to the control of their window (or the capture
// window) as CN_ messages: dialog keys and characters. Answers whether the
// control used the message up.
bool IsKeyMsg(MSG& msg);
