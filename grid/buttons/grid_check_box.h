#pragma once
// `TDazCheckBox`: the grid's owner-drawn check box (the find bar's match-case
// box). It can let its parent show through (Transparent, with the parent's
// background painted once and kept while TransparentChaching), keeps its
// state when ReadOnly, turns Return into Tab with ReturnIsTab, and raises its
// click itself after a toggle by mouse, Space or its accelerator. The box is
// themed where visual styles are active, a classic check-box frame elsewhere.
#include <memory>

#include "platform/graphics/bitmap.h"
#include "platform/ui/components/custom_control.h"
#include "platform/ui/controls/alignment.h"
#include "platform/ui/controls/buttons/check_box.h"

class TDazCheckBox : public TCustomControl {
 public:
  explicit TDazCheckBox(TComponent* AOwner);
  ~TDazCheckBox() override;

  const String& Caption() const { return FCaption; }
  void SetCaption(const String& value);
  bool Checked() const { return FState == cbChecked; }
  void SetChecked(bool value);
  TCheckBoxState State() const { return FState; }
  void SetState(TCheckBoxState value);
  // taLeftJustify: the box left of the text; taRightJustify: right of it.
  TLeftRight Alignment() const { return FAlignment; }
  void SetAlignment(TLeftRight value);
  TTextLayout ButtonVertAlign() const { return FButtonVertAlign; }
  void SetButtonVertAlign(TTextLayout value);
  bool Ellipsis() const { return FEllipsis; }
  void SetEllipsis(bool value);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value) { FReadOnly = value; }
  bool ReturnIsTab() const { return FReturnIsTab; }
  void SetReturnIsTab(bool value) { FReturnIsTab = value; }
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);
  bool TransparentChaching() const { return FTransparentChaching; }
  void SetTransparentChaching(bool value) { FTransparentChaching = value; }
  // Pressed by the mouse or Space and not yet released.
  bool Down() const { return FDown; }
  void SetDown(bool value) { FDown = value; }
  bool Hot() const { return FHot; }
  // Whether a painted background of the parent is kept.
  bool HasCachedBackground() const { return FBackgroundValid; }

  // Flips Checked unless ReadOnly.
  void Toggle();
  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;
  void Dispatch(TMessage& Message) override;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyUp(WORD& Key, TShiftState Shift) override;
  void DoEnter() override;
  void DoExit() override;

 private:
  void PaintParentBackground(HDC dc);
  TRect BoxRect(bool Themed);
  // The strip at the box's side that a change of state repaints.
  void InvalidateBox(int32_t Width, bool Erase);

  String FCaption;
  TCheckBoxState FState = cbUnchecked;
  TLeftRight FAlignment = taLeftJustify;
  TTextLayout FButtonVertAlign = tlTop;
  bool FEllipsis = false;
  bool FReadOnly = false;
  bool FReturnIsTab = false;
  bool FTransparent = false;
  bool FTransparentChaching = false;
  bool FDown = false;
  bool FHot = false;
  bool FFocused = false;
  bool FMouseDown = false;
  bool FClicksDisabled = false;
  bool FIsWinXP = false;
  std::unique_ptr<TBitmap> FBackground;
  bool FBackgroundValid = false;
};
