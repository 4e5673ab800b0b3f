#pragma once
// `TZezDateTimePicker`: the date-time picker with the optional metro look
// (see metro_picker.h); without it the picker looks as usual, apart from a
// thin border in BorderColor when Ctl3D is off. The metro look is off at
// design time. Dates, times, formats, the check box and the calendar are the
// picker's own. The grid's date editor derives from it and calls the three
// Handle... steps as its inherited handling.
#include "controls/datepicker/metro_picker.h"

class TZezDateTimePicker : public TMetroDateTimePicker {
 public:
  explicit TZezDateTimePicker(TComponent* AOwner);

  // The picker's own key-press handling only.
  void HandleKeyPress(char16_t& Key);
  void KeyPress(char16_t& Key) override;

  // "1.0.0.0"; writing it changes nothing.
  String Version() const;
  void SetVersion(const String&) {}

  const TPropertyTable& PublishedProperties() const override;

 protected:
  bool MetroLook() override { return MetroStyle() && !Designing(); }
};
