#pragma once
// `TNoActiveForm`: a disabled, bordered popup form that never takes the
// activation, not even when clicked; it carries the drag image of cells.
#include "platform/ui/components/form.h"

class TNoActiveForm : public TForm {
 public:
  using TForm::TForm;
  void Dispatch(TMessage& Message) override;

 protected:
  void CreateParams(TCreateParams& Params) override;
};
