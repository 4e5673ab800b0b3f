#pragma once
// `TCustomDateTimePicker`: the date-time picker with the metro look (see
// metro_picker.h) and the automatic field advance. Without Ctl3D (the
// default here) a thin border in the parent's colour replaces the edge, and
// the own frame is black by default (BorderColor 0).
//
// A field takes typed digits once it is complete and the caret stays there.
// With AutoTab on, a digit typed into a picker of time kind saves the time
// of day before the key and posts "DTPShiftFocus" to the picker's own window;
// handled after the field has taken the digit, it moves the caret to the next
// field (a posted VK_RIGHT) when the hour, minute or second changed.
// Subclasses decide the move for other kinds in ShiftPartFocus.
#include "controls/datepicker/metro_picker.h"

class TCustomDateTimePicker : public TMetroDateTimePicker {
 public:
  explicit TCustomDateTimePicker(TComponent* AOwner);

  bool AutoTab() const { return FAutoTab; }
  virtual void SetAutoTab(bool value);
  // This picker never draws the metro look or its frame (it may sit inside
  // another picker).
  virtual bool SkipsOwnFrame() { return true; }
  void KeyPress(char16_t& Key) override;

  const TPropertyTable& PublishedProperties() const override;

 protected:
  // Moves the caret on after a typed digit changed the value.
  virtual void ShiftPartFocus();
  // Posts VK_RIGHT to the picker's window: the caret goes to the next field.
  void PostNextField();
  bool MetroLook() override { return MetroStyle() && !SkipsOwnFrame(); }
  void WndProc(TMessage& Message) override;

  // The time of day before the digit typed last.
  uint16_t Fh = 0, Fm = 0, Fs = 0, Fms = 0;

 private:
  bool FAutoTab = false;
};
