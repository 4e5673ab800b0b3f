#pragma once
// `TButton`: the push button. `Default` makes Enter click it while no other
// button has the focus; `Cancel` makes Escape click it; a focused button is
// the one Enter clicks. The button that Enter would click wears the default
// face (BS_DEFPUSHBUTTON: a dark frame around the raised face). Clicking sets
// the form's ModalResult to the button's own when that is not mrNone.
#include "platform/ui/components/form.h"
#include "platform/ui/controls/buttons/button_control.h"

class TButton : public TButtonControl {
 public:
  explicit TButton(TComponent* AOwner);

  bool Default() const { return FDefault; }
  void SetDefault(bool value);
  bool Cancel() const { return FCancel; }
  void SetCancel(bool value) { FCancel = value; }
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult value) { FModalResult = value; }
  // Whether Enter clicks this button now (the default face shows).
  bool Active() const { return FActive; }

  void Click() override;
  void Dispatch(TMessage& Message) override;

  const TPropertyTable& PublishedProperties() const override;

 protected:
  void CreateParams(TCreateParams& Params) override;
  LRESULT DialogCode() override;
  void AcceleratorPressed() override;
  void Paint() override;

 private:
  void SetActive(bool value);

  bool FDefault = false;
  bool FCancel = false;
  bool FActive = false;
  TModalResult FModalResult = mrNone;
};
