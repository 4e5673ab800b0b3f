#pragma once
// `TDazCalculatorDropdown`: a number edited with a pocket calculator in the
// popup. The key pad and the keyboard enter digits and apply the four basic
// operations strictly left to right, percent, square root, reciprocal, sign
// change and a memory; "Error" stands for a division by zero, a root of a
// negative number and the reciprocal of 0, and reads as 0. A text that does
// not read as a number counts as 0 as well.
#include <memory>

#include "controls/dropdown/calculator/button_panel.h"
#include "controls/dropdown/calculator/key_look.h"
#include "controls/dropdown/edit/daz_custom_drop_down.h"

class TDazCalculatorDropdown : public TDazCustomDropDown {
 public:
  explicit TDazCalculatorDropdown(TComponent* AOwner);
  const TPropertyTable& PublishedProperties() const override;
  ~TDazCalculatorDropdown() override;

  // With thousands separators the edit shows money (etMoney), else floats.
  bool ShowThousandSeparator() const { return FShowThousandSeparator; }
  void SetShowThousandSeparator(bool value);
  // The keys' look, copied into the key pad before each drop-down.
  TButtonAppearance* CalcButtonAppearance() const { return FCalcButtonAppearance.get(); }
  void SetCalcButtonAppearance(TButtonAppearance* value) { FCalcButtonAppearance->Assign(value); }
  // The shown number (an empty text becomes "0" first); 0 for a text that
  // is no number. Writing shows the value's "%g" text, or "Error" for a value
  // the edit cannot hold.
  long double Value();
  void SetValue(long double value);
  TCustomButtonPanel* ButtonPanel() const { return FDazButtonPanel; }

  // Completes the pending operation as the "=" key does.
  void CalcResult() { DoEquals(); }
  // The calculator's step of typed characters, after the edit type's filter:
  // operators and "C" act while the pad is not showing; digits replace the
  // shown number when a new one starts; other characters go to the edit.
  void HandleKeyPress(char16_t& Key);

  // The base's preset, then the key look from the drop-down button's colours.
  void SetComponentStyle(TZUVStyle AStyle) override;
  void Dispatch(TMessage& Message) override;

  // The calculator's state.
  long double PreviousValue() const { return FPrevval; }
  // -1 none, 0 add, 1 multiply, 2 subtract, 3 divide.
  int32_t PendingOperator() const { return FPrevop; }
  long double Memory() const { return FMVal; }

 protected:
  void CreateDropDownForm() override;
  void BeforeDropDown() override;
  // A cancelled popup puts back the text shown before it dropped down: every
  // key wrote its result through Text in between.
  void CloseDropDownForm(bool CancelChanges) override;
  void DropDownFormKeyPress(char16_t& Key) override;
  void DropDownFormKeyDown(WORD& Key, TShiftState Shift) override;
  void KeyPress(char16_t& Key) override { HandleKeyPress(Key); }
  // Called first by every key pad press and every key typed in the popup.
  virtual void BeforeCalcAction() {}

  // A key pad key by its tag.
  void CalcButtonClick(TObject* Sender, int32_t Index);
  void ApplyPendingOperation();
  void DoPlus();
  void DoMultiply();
  void DoMinus();
  void DoDivide();
  void DoEquals();
  void DoPercent();

 private:
  // What the calculator shows for a result it cannot show; it stands for 0.
  static constexpr char16_t ErrorText[] = u"Error";
  bool ShowsError() { return Text() == ErrorText; }
  void CreateButtonPanel();
  bool PadShowing() const;
  // The text as a number, thousands separators ignored; 0 when it is no number.
  long double ShownNumber();
  // An empty or unreadable text, and "Error", become "0".
  void ZeroUnreadableText();
  // Whether the edit can show the value: it holds a double.
  static bool FitsTheEdit(long double value);
  // The value through the edit type's formatting, or "Error" when it is
  // beyond what the edit can show.
  void Show(long double value);
  void DigitKey(int32_t digit);
  void ToggleSignKey();
  void DecimalPointKey();
  void BackKey();
  void ClearAll();
  // The caret right after the first character of the value.
  void CaretAfterFirstChar();
  bool AtMaxLength();

  std::unique_ptr<TButtonAppearance> FCalcButtonAppearance;
  TCustomButtonPanel* FDazButtonPanel = nullptr;
  long double FPrevval = 0;
  int32_t FPrevop = -1;
  bool FNewval = false;
  int32_t FDecim = 0;
  long double FMVal = 0;
  bool FCalcClosed = true;
  bool FShowThousandSeparator = false;
  String FTextBeforeDropDown;
};
