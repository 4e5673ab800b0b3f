#pragma once
// `TUpDown`: a pair of arrow buttons that step an integer Position between
// Min and Max by Increment (Wrap: past one end to the other; without it the
// position stops at the ends).
//
// With an Associate (an edit, usually), the up-down stands beside it (on the
// side AlignButton names), shows its position as the edit's text (with the
// locale's thousands separator when Thousands is on) and reads the position
// back from that text; with ArrowKeys the Up and Down keys in the edit step
// it. The associate is subclassed through its WindowProc for the keys.
// A step fires OnChanging (which may refuse it) and then OnClick with the
// button; the vertical up-down's upper button (the horizontal one's right
// button) is btNext and increases the position.
//
// With visual styles the buttons are the style's "spin" arrows (up and down,
// or right and left), hot under the mouse and pressed while held.
#include <optional>

#include "platform/ui/components/custom_control.h"

enum TUDBtnType { btNext, btPrev };
enum TUDAlignButton { udLeft, udRight };
enum TUDOrientation { udHorizontal, udVertical };

using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;
using TUDChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

class TUpDown : public TCustomControl {
 public:
  explicit TUpDown(TComponent* AOwner);
  ~TUpDown() override;

  const TPropertyTable& PublishedProperties() const override;

  int32_t Min() const { return FMin; }
  void SetMin(int32_t value);
  int32_t Max() const { return FMax; }
  void SetMax(int32_t value);
  // Read from the associate's text when there is one and it holds a number.
  int32_t Position();
  void SetPosition(int32_t value);
  int32_t Increment() const { return FIncrement; }
  void SetIncrement(int32_t value) { FIncrement = value; }
  bool Wrap() const { return FWrap; }
  void SetWrap(bool value) { FWrap = value; }
  bool ArrowKeys() const { return FArrowKeys; }
  void SetArrowKeys(bool value) { FArrowKeys = value; }
  bool Thousands() const { return FThousands; }
  void SetThousands(bool value);
  TUDOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TUDOrientation value);
  TUDAlignButton AlignButton() const { return FAlignButton; }
  void SetAlignButton(TUDAlignButton value);
  TWinControl* Associate() const { return FAssociate; }
  void SetAssociate(TWinControl* value);

  // The two buttons, in client coordinates.
  TRect ButtonRect(TUDBtnType button);
  // One step as a click on a button does it.
  void Step(TUDBtnType button);

  TUDClickEvent OnClick;
  TUDChangingEvent OnChanging;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos) override;
  bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void Dispatch(TMessage& Message) override;

 private:
  void PlaceBesideAssociate();
  void UpdateAssociateText();
  void Unhook();
  int32_t Clamp(int32_t value) const;
  void SetHotButton(std::optional<TUDBtnType> button);
  // The visual style's state of a button: disabled, pressed, hot or normal.
  int32_t ButtonState(TUDBtnType button);

  int32_t FMin = 0, FMax = 100, FPosition = 0, FIncrement = 1;
  bool FWrap = false, FArrowKeys = true, FThousands = true;
  TUDOrientation FOrientation = udVertical;
  TUDAlignButton FAlignButton = udRight;
  TWinControl* FAssociate = nullptr;
  TWndMethod FAssociateProc;
  // The button held down (repeating while held), if any.
  bool FPressed = false;
  TUDBtnType FPressedButton = btNext;
  // The button under the mouse, if any.
  std::optional<TUDBtnType> FHotButton;
};
