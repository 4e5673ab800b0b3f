#pragma once
// `THeaderDragButton`: the floating header button shown while a column or row
// is dragged. For now it holds its grid, caption and flat switch.
#include "platform/ui/custom_control.h"

class TRevUvarorEvur;

class THeaderDragButton : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  TRevUvarorEvur* Grid = nullptr;
  const String& Caption() const { return FCaption; }
  void SetCaption(const String& value) { FCaption = value; }
  bool Flat() const { return FFlat; }
  void SetFlat(bool value) { FFlat = value; }

 private:
  String FCaption;
  bool FFlat = false;
};
