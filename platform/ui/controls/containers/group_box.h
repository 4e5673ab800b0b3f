#pragma once
// `TCustomGroupBox` / `TGroupBox`: an etched frame with its caption in the
// top edge, holding controls. The caption's accelerator focuses the first
// control of the group.
#include "platform/ui/components/custom_control.h"

class TCustomGroupBox : public TCustomControl {
 public:
  explicit TCustomGroupBox(TComponent* AOwner);
  void Dispatch(TMessage& Message) override;

 protected:
  void AdjustClientRect(TRect& Rect) override;
  void Paint() override;

 private:
  int32_t CaptionHeight();
};

class TGroupBox : public TCustomGroupBox {
 public:
  using TCustomGroupBox::TCustomGroupBox;
};
