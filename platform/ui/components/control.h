#pragma once
// `TControl`: the class library's base of every visual control. A control has
// bounds in its parent's client area, alignment and anchors, visibility,
// enabled state, colour, cursor, hint and popup menu, and receives messages
// through `WindowProc` (replaceable), which calls `WndProc`, which calls
// `Dispatch`. A class handles a message by overriding Dispatch, switching on
// the message id and handing every other message to its base class's
// Dispatch; the chain ends in `DefaultHandler`. Calling the base class's
// Dispatch from a handler is the "inherited" handling of that message.
#include <functional>
#include <memory>

#include "platform/graphics/colors.h"
#include "platform/graphics/font.h"
#include "platform/rtl/component.h"
#include "platform/rtl/set.h"
#include "platform/system/geometry.h"
#include "platform/ui/components/control_messages.h"
#include "platform/ui/windowing/win_types.h"

class TWinControl;
class TCustomForm;
class TPopupMenu;
class TDragObject;
class TDragImageList;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind, 4>;

enum TControlStyleItem {
  csAcceptsControls, csCaptureMouse, csDesignInteractive, csClickEvents, csFramed, csSetCaption,
  csOpaque, csDoubleClicks, csFixedWidth, csFixedHeight, csNoDesignVisible, csReplicatable,
  csNoStdEvents, csDisplayDragImage, csReflector, csActionClient, csMenuEvents,
  csNeedsBorderPaint, csParentBackground, csPannable, csAlignWithMargins, csGestures
};
using TControlStyle = TSet<TControlStyleItem, 32>;

enum TControlStateItem {
  csLButtonDown, csClicked, csPalette, csReadingState, csAlignmentNeeded, csFocusing, csCreating,
  csPaintCopy, csCustomPaint, csDestroyingHandle, csDocking, csDesignerHide, csPanning,
  csRecreating, csAligning
};
using TControlState = TSet<TControlStateItem, 32>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Cursor ids: the standard ones are negative; applications register their
// own positive ids in Screen->Cursors.
using TCursor = int16_t;
inline constexpr TCursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4,
                         crSizeNESW = -6, crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9,
                         crUpArrow = -10, crHourGlass = -11, crDrag = -12, crNoDrop = -13,
                         crHSplit = -14, crVSplit = -15, crMultiDrag = -16, crSQLWait = -17,
                         crNo = -18, crAppStart = -19, crHelp = -20, crHandPoint = -21,
                         crSizeAll = -22, crSize = -22;

using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y)>;
using TMouseWheelEvent =
    std::function<void(TObject* Sender, TShiftState Shift, int32_t WheelDelta, TPoint MousePos, bool& Handled)>;
using TMouseWheelUpDownEvent = std::function<void(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled)>;
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char16_t& Key)>;
using TContextPopupEvent = std::function<void(TObject* Sender, TPoint MousePos, bool& Handled)>;
using TWndMethod = std::function<void(TMessage& Message)>;
using TConstrainedResizeEvent = std::function<void(TObject* Sender, int32_t& MinWidth, int32_t& MinHeight,
                                                   int32_t& MaxWidth, int32_t& MaxHeight)>;
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
using TDragOverEvent =
    std::function<void(TObject* Sender, TObject* Source, int32_t X, int32_t Y, TDragState State, bool& Accept)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int32_t X, int32_t Y)>;
enum TDragMode { dmManual, dmAutomatic };
enum TDragKind { dkDrag, dkDock };

using TStartDragEvent = std::function<void(TObject* Sender, TDragObject*& DragObject)>;
using TEndDragEvent = std::function<void(TObject* Sender, TObject* Target, int32_t X, int32_t Y)>;

// Size limits a control keeps when its bounds are set; 0 means no limit.
// OnChange follows every change of a limit (a control's own limits size the
// control again at once).
class TSizeConstraints : public TPersistent {
 public:
  int32_t MinWidth() const { return FMinWidth; }
  void SetMinWidth(int32_t value) { SetLimit(FMinWidth, value); }
  int32_t MinHeight() const { return FMinHeight; }
  void SetMinHeight(int32_t value) { SetLimit(FMinHeight, value); }
  int32_t MaxWidth() const { return FMaxWidth; }
  void SetMaxWidth(int32_t value) { SetLimit(FMaxWidth, value); }
  int32_t MaxHeight() const { return FMaxHeight; }
  void SetMaxHeight(int32_t value) { SetLimit(FMaxHeight, value); }
  void Assign(TPersistent* source) override;
  // The width and height brought inside the limits.
  void Apply(int32_t& width, int32_t& height) const;
  // MinWidth, MinHeight, MaxWidth and MaxHeight, each 0 by default.
  const TPropertyTable& PublishedProperties() const override;
  TNotifyEvent OnChange;

 private:
  void SetLimit(int32_t& limit, int32_t value);
  void Change();

  int32_t FMinWidth = 0, FMinHeight = 0, FMaxWidth = 0, FMaxHeight = 0;
};

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  // Messages.
  TWndMethod WindowProc;
  LRESULT Perform(UINT Msg, WPARAM WParam = 0, LPARAM LParam = 0);
  virtual void Dispatch(TMessage& Message);
  virtual void DefaultHandler(TMessage& Message);

  // Tree.
  TWinControl* Parent() const { return FParent; }
  virtual void SetParent(TWinControl* AParent);
  // Streaming writes a control under its parent window only (one without a
  // parent is not written) and reads it into the window it was written under.
  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;

  // Geometry, in the parent's client coordinates (screen ones for a form).
  int32_t Left() const { return FLeft; }
  int32_t Top() const { return FTop; }
  int32_t Width() const { return FWidth; }
  int32_t Height() const { return FHeight; }
  void SetLeft(int32_t value) { SetBounds(value, FTop, FWidth, FHeight); }
  void SetTop(int32_t value) { SetBounds(FLeft, value, FWidth, FHeight); }
  void SetWidth(int32_t value) { SetBounds(FLeft, FTop, value, FHeight); }
  void SetHeight(int32_t value) { SetBounds(FLeft, FTop, FWidth, value); }
  virtual void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight);
  TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
  void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
  // Scales the size and, unless it follows its parent's, the font by M/D, as a
  // form does when it is shown at another text size; a windowed control
  // scales its children's positions, sizes and fonts with it. Nothing
  // happens for M = D or a factor that is not positive.
  void ScaleBy(int32_t M, int32_t D);
  virtual TRect ClientRect();
  int32_t ClientWidth() { return ClientRect().Width(); }
  int32_t ClientHeight() { return ClientRect().Height(); }
  void SetClientWidth(int32_t value);
  void SetClientHeight(int32_t value);
  // The screen point of the client area's top left corner.
  virtual TPoint ClientOrigin();
  TPoint ClientToScreen(TPoint point);
  TPoint ScreenToClient(TPoint point);
  // Limits every new size; OnConstrainedResize may change them each time. A
  // changed limit holds at once, against the alignment too.
  TSizeConstraints* Constraints() { return &FConstraints; }
  // The limits of the constraints as OnConstrainedResize leaves them.
  void GetSizeLimits(TSizeConstraints& Limits);
  // With AutoSize on, the control takes the size CanAutoSize asks for.
  bool AutoSize() const { return FAutoSize; }
  virtual void SetAutoSize(bool value);

  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign value);
  TAnchors Anchors() const { return FAnchors; }
  void SetAnchors(TAnchors value);

  // State.
  bool Visible() const { return FVisible; }
  // Reading order and layout. A control follows its parent's mode while
  // ParentBiDiMode is set; setting a mode of its own clears it. The modes only
  // take effect on a Middle-East system (MiddleEastLocale): content is then
  // laid out from the right edge with bdRightToLeft, text reads right to left
  // with every mode but bdLeftToRight, and the vertical scroll bar stands on
  // the left with bdRightToLeft and bdRightToLeftNoAlign.
  TBiDiMode BiDiMode() const { return FBiDiMode; }
  void SetBiDiMode(TBiDiMode value);
  bool ParentBiDiMode() const { return FParentBiDiMode; }
  void SetParentBiDiMode(bool value);
  bool UseRightToLeftAlignment() const;
  bool UseRightToLeftReading() const;
  bool UseRightToLeftScrollBar() const;
  // DrawText flags for this control's mode: with right-to-left alignment
  // DT_RIGHT is turned off when set and on otherwise (unless DT_CENTER); with
  // right-to-left reading DT_RTLREADING is added.
  uint32_t DrawTextBiDiModeFlags(uint32_t Flags) const;
  virtual void SetVisible(bool value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  virtual bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value);
  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool value);
  TFont* Font() const { return FFont.get(); }
  void SetFont(TFont* value) { FFont->Assign(value); }
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool value);
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor value);
  const String& Hint() const { return FHint; }
  void SetHint(const String& value) { FHint = value; }
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool value);
  bool ParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool value);
  TPopupMenu* PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TPopupMenu* value);
  String Text();
  void SetText(const String& value);
  String Caption() { return Text(); }
  void SetCaption(const String& value) { SetText(value); }
  const TControlStyle& ControlStyle() const { return FControlStyle; }
  void SetControlStyle(const TControlStyle& value) { FControlStyle = value; }
  const TControlState& ControlState() const { return FControlState; }
  void SetControlState(const TControlState& value) { FControlState = value; }
  bool MouseCapture();
  void SetMouseCapture(bool value);
  // True while the mouse is over the control (between CM_MOUSEENTER and CM_MOUSELEAVE).
  bool MouseInClient() const { return FMouseInClient; }

  // Painting.
  virtual void Invalidate();
  virtual void Update();
  virtual void Repaint();
  void Refresh() { Repaint(); }
  void BringToFront() { SetZOrder(true); }
  void SendToBack() { SetZOrder(false); }
  virtual void SetZOrder(bool TopMost);

  // Mouse dispatch methods; each fires its event.
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
  virtual void MouseMove(TShiftState Shift, int32_t X, int32_t Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
  virtual void Click();
  virtual void DblClick();
  virtual bool DoMouseWheel(TShiftState Shift, int32_t WheelDelta, TPoint MousePos);
  virtual bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos);
  virtual bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos);
  // Hands a wheel message to the form's focused control (CM_MOUSEWHEEL).
  virtual void MouseWheelHandler(TMessage& Message);

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnResize;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TMouseWheelEvent OnMouseWheel;
  TMouseWheelUpDownEvent OnMouseWheelDown;
  TMouseWheelUpDownEvent OnMouseWheelUp;
  TContextPopupEvent OnContextPopup;
  TConstrainedResizeEvent OnConstrainedResize;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;

  // Drag and drop: whether a dragged Source may be dropped here, and the drop.
  virtual void DragOver(TObject* Source, int32_t X, int32_t Y, TDragState State, bool& Accept);
  virtual void DragDrop(TObject* Source, int32_t X, int32_t Y);
  // Dragging this control (control_drag.h): automatic drags start with a left
  // press; BeginDrag starts one at once or after the mouse moved Threshold
  // pixels (-1: the system's threshold).
  TDragMode DragMode() const { return FDragMode; }
  void SetDragMode(TDragMode value) { FDragMode = value; }
  TCursor DragCursor() const { return FDragCursor; }
  void SetDragCursor(TCursor value) { FDragCursor = value; }
  // Whether a drag moves data or docks the control. Nothing here docks: the
  // kind is kept for form descriptions, and a drag of either kind drags.
  TDragKind DragKind() const { return FDragKind; }
  void SetDragKind(TDragKind value) { FDragKind = value; }
  void BeginDrag(bool Immediate, int32_t Threshold = -1);
  bool Dragging() const;
  // Ends this control's drag: dropping where the cursor is, or cancelling.
  void EndDrag(bool Drop);
  // The images shown under the cursor while this control is dragged; none by default.
  virtual TDragImageList* GetDragImages() { return nullptr; }
  virtual void DoStartDrag(TDragObject*& DragObject);
  virtual void DoEndDrag(TObject* Target, int32_t X, int32_t Y);
  TStartDragEvent OnStartDrag;
  TEndDragEvent OnEndDrag;

 protected:
  virtual void WndProc(TMessage& Message);
  // Expires when the control is freed: an event handler may free the control
  // that fired it, and the code after the handler looks here first.
  std::weak_ptr<const bool> LifeToken() const { return FLife; }
  // Called after the bounds changed, before the parent realigns.
  virtual void BoundsChanged() {}
  // The scaling step of ScaleBy: position, size and own font by M/D;
  // descendants scale their further sizes and fonts after this one.
  virtual void ChangeScale(int32_t M, int32_t D);
  virtual void Resize();
  virtual void ConstrainedResize(int32_t& MinWidth, int32_t& MinHeight, int32_t& MaxWidth, int32_t& MaxHeight);
  // The size wanted with AutoSize on; false keeps the size asked for.
  virtual bool CanAutoSize(int32_t& NewWidth, int32_t& NewHeight);
  // A new size after AutoSize and the constraints.
  void CheckNewSize(int32_t& NewWidth, int32_t& NewHeight);
  // Sizes the control again when AutoSize is on.
  virtual void AdjustSize();
  // Brings the present size inside the constraints (not while loading).
  void ApplyConstraints();
  // Raises when the visibility may not change now.
  virtual void VisibleChanging() {}
  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  // A windowed control becomes the parent; anything else is ignored.
  void SetParentComponent(TComponent* AParent) override;
  // Asks the parent to realign its children after this one changed.
  void RequestAlign();
  // Remembers the distances the anchors keep.
  void UpdateAnchorRules();
  // Bounds set by the parent's alignment; anchors stay as they were.
  void SetAlignedBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight);
  // Screen position of the parent's client area (0,0 without parent).
  TPoint ParentClientOrigin();
  // Invalidates the control's rectangle in its parent (where a graphic control is drawn).
  void InvalidateControl();

  TWinControl* FParent = nullptr;
  int32_t FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  TAlign FAlign = alNone;
  TAnchors FAnchors{akLeft, akTop};
  TPoint FAnchorRules;
  TPoint FOriginalParentSize;
  bool FAnchorMove = false;
  bool FVisible = true;
  TBiDiMode FBiDiMode = bdLeftToRight;
  bool FParentBiDiMode = true;
  bool FEnabled = true;
  TColor FColor = clWindow;
  bool FParentColor = true;
  std::unique_ptr<TFont> FFont;
  bool FParentFont = true;
  TCursor FCursor = crDefault;
  String FHint;
  bool FShowHint = false;
  bool FParentShowHint = true;
  TPopupMenu* FPopupMenu = nullptr;
  String FText;
  TControlStyle FControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  TControlState FControlState;
  TSizeConstraints FConstraints;
  bool FAutoSize = false;
  bool FMouseInClient = false;
  TDragMode FDragMode = dmManual;
  TDragKind FDragKind = dkDrag;
  TCursor FDragCursor = crDrag;
  int32_t FWheelAccumulator = 0;

  friend class TWinControl;

 private:
  std::shared_ptr<const bool> FLife = std::make_shared<const bool>(true);
  void HandleMouseMessage(TMessage& Message);
  void WMMouseButton(TMessage& Message, TMouseButton Button, bool down, bool dbl);
  void WMMouseMove(TMessage& Message);
  void WMContextMenu(TMessage& Message);
  void CMMouseWheel(TMessage& Message);
  void CMParentColorChanged(TMessage& Message);
  void CMParentFontChanged(TMessage& Message);
  void CMParentShowHintChanged(TMessage& Message);
  void CMParentBiDiModeChanged(TMessage& Message);
  void CMMouseEnterLeave(TMessage& Message, bool enter);
};

// The form a control sits on (the control itself for a form), or nil.
TCustomForm* GetParentForm(TControl* Control);
// The control whose mouse messages are being captured, or nil.
TControl* GetCaptureControl();
void SetCaptureControl(TControl* Control);
// The control the mouse is over, as CM_MOUSEENTER/CM_MOUSELEAVE told it.
TControl* MouseControl();
// The mouse is over Control now: CM_MOUSELEAVE to the old one, CM_MOUSEENTER
// to the new one.
void SetMouseControl(TControl* Control);
// Tells the control book-keeping that a control is going away.
void ForgetControl(TControl* Control);
// The control under a screen point: the control of the window there, or its
// graphic child at the point.
TControl* FindDragTarget(TPoint Pos, bool AllowDisabled);
