#pragma once
// `THeaderDragButton`: the floating header button shown while a column or row
// is dragged. A bordered popup that paints the background of the grid's
// header cell (0, 0) and its caption over it: mark-up when the caption holds
// a closing tag, else one centred line cut with an ellipsis.
#include "platform/ui/components/custom_control.h"

class TRevUvarorEvur;

class THeaderDragButton : public TCustomControl {
 public:
  explicit THeaderDragButton(TComponent* AOwner);
  const TPropertyTable& PublishedProperties() const override;
  TRevUvarorEvur* Grid = nullptr;
  const String& Caption() const { return FCaption; }
  void SetCaption(const String& value) { FCaption = value; }
  bool Flat() const { return FFlat; }
  void SetFlat(bool value) { FFlat = value; }

 protected:
  void CreateParams(TCreateParams& Params) override;
  void Paint() override;

 private:
  String FCaption;
  bool FFlat = false;
};
