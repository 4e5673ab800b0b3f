#pragma once
// The grid's date cell editors, made on first use:
// `TGridDatePicker` (edDateEdit, edDateEditUpDown, edTimeEdit) on the themed
// date picker: Enter and Tab validate and hand the key back, Escape resets it
// from the cell, and a typed digit that completes a part moves the caret to
// the next part. `TGridDateTimePicker` (edDateTimeEdit) on the date-and-time
// picker: Escape puts back the value the edit started with. Both belong to
// their grid, the date picker's owner must be one.
#include "controls/datepicker/daz_date_time_picker.h"
#include "controls/datepicker/zez_date_time_picker.h"

class TRevUvarorEvur;

class TGridDatePicker : public TZezDateTimePicker {
 public:
  // Raises EInvalidCast unless AOwner is a grid.
  explicit TGridDatePicker(TComponent* AOwner);
  const TPropertyTable& PublishedProperties() const override;
  TRevUvarorEvur* Grid() const { return FGrid; }

  void ReCreate() { RecreateWnd(); }
  void Dispatch(TMessage& Message) override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyPress(char16_t& Key) override;
  // Posts Right to itself when the last digit completed a part other than
  // the last one of the format.
  void ShiftToNextPart();
  // Sets the date (the time for the time kind) from a text in the global
  // format; a text that does not convert gives the current date and time.
  void ShowCellText(const String& Value);

  // The month calendar's looks when it drops down.
  bool Weeknumbers = false;
  bool ShowToday = true;
  bool ShowTodayCircle = true;
  // The parts before the last typed digit.
  uint16_t Fy = 0, Fm = 0, Fd = 0, Fth = 0, Ftm = 0, Fts = 0, Ftms = 0;
  // The calendar is dropped down.
  bool FOldDropped = false;

 protected:
  void DoExit() override;

 private:
  // Enter and Tab validate; false when refused (the key is used up).
  bool Commit(WORD& Key);
  // Two one-pixel frames in the window colour over the whole window: the
  // editor sits flush in its cell.
  void PaintCellFrame();

  TRevUvarorEvur* FGrid;
};

class TGridDateTimePicker : public TDazDateTimePicker {
 public:
  // Any owner; the grid the editor serves is its owner when that is a grid.
  explicit TGridDateTimePicker(TComponent* AOwner);
  TRevUvarorEvur* Grid() const { return FGrid; }

  void KeyDown(WORD& Key, TShiftState Shift) override;

 private:
  TRevUvarorEvur* FGrid;
};
