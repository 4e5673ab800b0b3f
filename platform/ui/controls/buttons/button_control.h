#pragma once
// `TButtonControl`: the base of push buttons, check boxes and radio buttons.
// It behaves as the system's button window does: a left press takes the focus
// and the capture and shows the face pushed while the mouse stays over it; the
// release over it clicks. Space pushes the face and its release clicks. A click
// goes to the parent window as WM_COMMAND with BN_CLICKED and comes back
// reflected as CN_COMMAND, where the control acts on it (ButtonClicked). The
// caption's accelerator (Alt+letter, or the letter alone when the focused
// control takes no characters) acts like a click.
#include "platform/ui/components/custom_control.h"
#include "platform/ui/controls/alignment.h"

class TButtonControl : public TCustomControl {
 public:
  explicit TButtonControl(TComponent* AOwner);
  // The face shows pushed (BM_GETSTATE's BST_PUSHED).
  bool Pushed() const { return FPushed; }
  void Dispatch(TMessage& Message) override;
  void DefaultHandler(TMessage& Message) override;

 protected:
  // The button was clicked by the user (BN_CLICKED came back).
  virtual void ButtonClicked() { Click(); }
  // What the control answers to WM_GETDLGCODE.
  virtual LRESULT DialogCode() { return DLGC_BUTTON; }
  // The accelerator of the caption was pressed.
  virtual void AcceleratorPressed();
  void SetPushed(bool value);
  // Sends BN_CLICKED to the parent window, which reflects it back.
  void NotifyClicked();
  // The face of a check box or radio button: the 13-pixel mark drawn by
  // DrawFrameControl with markState, the caption beside it on the side
  // alignment names (taRightJustify: right of the mark), the focus rectangle
  // around the caption.
  void PaintMarkAndCaption(uint32_t markState, TLeftRight alignment);

 private:
  bool FPushed = false;
  bool FSpacePressed = false;
};
