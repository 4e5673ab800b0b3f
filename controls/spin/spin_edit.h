#pragma once
// `TZezSpinEdit`: a single-line edit with a `TZezSpinButton` at its right
// edge, editing an integer, a floating-point number, a date or a time
// (SpinType). Typing is filtered to keep the text plausible for the kind; the
// spin halves, Up, Down, Page Up and Page Down step the value by the
// configured increment through the same clamping writers callers use. Texts
// and values are converted with the program's locale settings.
#include "controls/spin/spin_button.h"
#include "platform/rtl/date_time_type.h"
#include "platform/ui/controls/edits/mask_edit.h"

enum TZezSpinType { sptNormal, sptFloat, sptDate, sptTime };
enum TEditAlign { eaLeft, eaRight, eaCenter };

class TZezSpinEdit : public TCustomMaskEdit {
 public:
  explicit TZezSpinEdit(TComponent* AOwner);
  ~TZezSpinEdit() override;

  TZezSpinButton* Button() const { return FButton; }
  const TPropertyTable& PublishedProperties() const override;

  // Value readers never raise: a text that does not convert gives MinValue,
  // MinFloatValue, MinDateValue or 0 (for TimeValue).
  int32_t Value();
  void SetValue(int32_t value);
  double FloatValue();
  void SetFloatValue(double value);
  TDateTime DateValue();
  void SetDateValue(TDateTime value);
  TDateTime TimeValue();
  void SetTimeValue(TDateTime value);

  int32_t MinValue() const { return FMinValue; }
  void SetMinValue(int32_t value) { FMinValue = value; }
  int32_t MaxValue() const { return FMaxValue; }
  void SetMaxValue(int32_t value) { FMaxValue = value; }
  double MinFloatValue() const { return FMinFloatValue; }
  void SetMinFloatValue(double value) { FMinFloatValue = value; }
  double MaxFloatValue() const { return FMaxFloatValue; }
  void SetMaxFloatValue(double value) { FMaxFloatValue = value; }
  TDateTime MinDateValue() const { return FMinDateValue; }
  void SetMinDateValue(TDateTime value) { FMinDateValue = value; }
  TDateTime MaxDateValue() const { return FMaxDateValue; }
  void SetMaxDateValue(TDateTime value) { FMaxDateValue = value; }
  int32_t Increment() const { return FIncrement; }
  void SetIncrement(int32_t value) { FIncrement = value; }
  double IncrementFloat() const { return FIncrementFloat; }
  void SetIncrementFloat(double value) { FIncrementFloat = value; }
  double IncrementFloatPage() const { return FIncrementFloatPage; }
  void SetIncrementFloatPage(double value) { FIncrementFloatPage = value; }
  int32_t IncrementHours() const { return FIncrementHours; }
  void SetIncrementHours(int32_t value) { FIncrementHours = value; }
  int32_t IncrementMinutes() const { return FIncrementMinutes; }
  void SetIncrementMinutes(int32_t value) { FIncrementMinutes = value; }
  int32_t IncrementSeconds() const { return FIncrementSeconds; }
  void SetIncrementSeconds(int32_t value) { FIncrementSeconds = value; }

  TZezSpinType SpinType() const { return FSpinType; }
  void SetSpinType(TZezSpinType value);
  int32_t Precision() const { return FPrecision; }
  void SetPrecision(int32_t value);
  bool EditorEnabled() const { return FEditorEnabled; }
  void SetEditorEnabled(bool value) { FEditorEnabled = value; }
  bool ReturnIsTab() const { return FReturnIsTab; }
  void SetReturnIsTab(bool value) { FReturnIsTab = value; }
  bool ExcelStyleDecimalSeparator() const { return FExcelStyleDecimalSeparator; }
  void SetExcelStyleDecimalSeparator(bool value) { FExcelStyleDecimalSeparator = value; }
  bool ShowSeconds() const { return FShowSeconds; }
  void SetShowSeconds(bool value) { FShowSeconds = value; }
  // Read by a host that takes the value back: an empty text then clears the
  // value. The editor itself does not consult it.
  bool AllowEmptyValue() const { return FAllowEmptyValue; }
  void SetAllowEmptyValue(bool value) { FAllowEmptyValue = value; }
  // Flat spin halves show their edge only under the mouse.
  bool SpinFlat() const { return FSpinFlat; }
  void SetSpinFlat(bool value);
  // Transparent flat halves let the spin button's background show.
  bool SpinTransparent() const { return FSpinTransparent; }
  void SetSpinTransparent(bool value);
  TSpinDirection Direction() const { return FButton->Direction(); }
  void SetDirection(TSpinDirection value);
  TEditAlign EditAlign() const { return FEditAlign; }
  void SetEditAlign(TEditAlign value);
  // The theme flag is kept by the spin button, which gives it to both halves;
  // nothing here reads it back.
  void IsWinXP(bool value) { FButton->SetIsWinXP(value); }

  virtual void StepUp(bool Page);
  virtual void StepDown(bool Page);
  virtual bool AcceptsChar(char16_t Key);
  virtual void UpButtonClick(TObject* /*Sender*/) { StepUp(false); }
  virtual void DownButtonClick(TObject* /*Sender*/) { StepDown(false); }

  void Dispatch(TMessage& Message) override;
  // A height below the smallest one that shows the font's text is raised to it.
  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;
  // The embedded spin button is never streamed.
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;

 protected:
  // Shows the date or time stored while loading, then re-shows the value of
  // the current kind.
  void Loaded() override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyPress(char16_t& Key) override;
  void DoEnter() override;
  void DoExit() override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;

 private:
  int32_t ClampInt(int32_t value) const;
  double ClampFloat(double value) const;
  TDateTime ClampDate(TDateTime value) const;
  // Shows text and puts the caret back where it was.
  void ShowKeepingCaret(const String& text);
  String TimeText(TDateTime value) const;
  // Widening by a pixel and back lays the button out again.
  void Relayout();
  void StepDate(int sign);
  void StepTime(int sign);
  // Formatting rectangle and button placement for the present size.
  void LayoutButton();
  int32_t MinHeight();

  TZezSpinButton* FButton = nullptr;
  int32_t FMinValue = 0, FMaxValue = 100;
  double FMinFloatValue = 0.0, FMaxFloatValue = 100.0;
  TDateTime FMinDateValue = 0, FMaxDateValue = 0;
  TDateTime FDateValue = 0, FTimeValue = 0;
  int32_t FIncrement = 1;
  double FIncrementFloat = 0.1, FIncrementFloatPage = 1.0;
  int32_t FIncrementHours = 1, FIncrementMinutes = 1, FIncrementSeconds = 1;
  bool FEditorEnabled = true;
  TZezSpinType FSpinType = sptNormal;
  int32_t FPrecision = 0;
  bool FReturnIsTab = false;
  bool FExcelStyleDecimalSeparator = false;
  bool FShowSeconds = true;
  TEditAlign FEditAlign = eaLeft;
  bool FAllowEmptyValue = false;
  bool FSpinFlat = false;
  bool FSpinTransparent = false;
  // Focus came with a left-button press on a text nothing can be typed into.
  bool FSelectAllOnRelease = false;
};
