#pragma once
// `TDazButton`: a push button on a drop-down popup's header or footer. Its
// face takes the state colours of a shared `TDazButtonAppearance` (disabled,
// pressed, hot or focused, normal) over the strip's own look, which shows
// through around it; an image from an image list and a one-line caption sit
// on it. A click sets the popup's ModalResult and, for a footer button whose
// result closes, closes the popup through the drop-down (cancelling for
// Cancel, Abort, Ignore, No and NoToAll) before OnClick fires. Enter, Space
// and the caption's accelerator click it as well.
#include "controls/dropdown/appearance/button_appearance.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/components/custom_control.h"
#include "platform/ui/components/form.h"
#include "platform/ui/components/timer_component.h"

class TDazCustomDropDown;

class TDazButton : public TCustomControl {
 public:
  explicit TDazButton(TComponent* AOwner);
  ~TDazButton() override;

  // Not owned; nil paints nothing.
  TDazButtonAppearance* Appearance() const { return FAppearance; }
  void SetAppearance(TDazButtonAppearance* value);
  // Not owned; cleared when the list goes.
  TCustomImageList* Images() const { return FImages; }
  void SetImages(TCustomImageList* value);
  int32_t ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int32_t value);
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult value) { FModalResult = value; }
  // The drop-down a footer button closes; nil for header buttons.
  TDazCustomDropDown* DazDropDown() const { return FDazDropDown; }
  void SetDazDropDown(TDazCustomDropDown* value) { FDazDropDown = value; }
  // Sizes the button to its caption and image: 8 pixels wider and 4 higher.
  void SizeToContent();

  void Click() override;
  void Dispatch(TMessage& Message) override;
  // A message to the button is being handled: a click it runs may be on the
  // stack, and the button must live until the message is done.
  bool HandlingMessage() const { return FMessageDepth > 0; }

 protected:
  void Paint() override;
  virtual void PaintFace();
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;

 private:
  void MouseEntered();
  void MouseLeft();
  // Watches for the pointer leaving without a leave notification.
  void UnHotTimerTick();
  // Turns hot or not as the control under the cursor says.
  void CheckUnderCursor();
  bool PointerInside(int32_t X, int32_t Y);
  void RepaintWhenEnabled();
  void HandleMessage(TMessage& Message);

  TDazButtonAppearance* FAppearance = nullptr;
  TCustomImageList* FImages = nullptr;
  int32_t FImageIndex = -1;
  TModalResult FModalResult = mrNone;
  TDazCustomDropDown* FDazDropDown = nullptr;
  bool FMouseInControl = false;
  bool FMouseDownInControl = false;
  // A press on the button is held; FDragOver: the pointer is over it meanwhile.
  bool FDragging = false;
  bool FDragOver = false;
  TTimer* FUnHotTimer = nullptr;
  int32_t FMessageDepth = 0;
};
