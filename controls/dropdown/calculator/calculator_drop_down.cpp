/*
 * Connects the drop-down edit to a calculator pad, with the edit's text as the number being worked
 * on. The pad is built once, along with the drop-down form, and its clicks go to CalcButtonClick.
 * BeforeDropDown hands the pad the current look, resets the typing state and saves the text, which
 * CloseDropDownForm restores on cancel. Numbers are read back from the text through ShownNumber.
 */
#include "controls/dropdown/calculator/calculator_drop_down.h"

#include "controls/dropdown/edit/number_text.h"
#include "controls/dropdown/popup/drop_down_form.h"
#include "platform/rtl/format.h"
#include "platform/rtl/number_parse.h"
#include "platform/ui/components/control_messages.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

constexpr int32_t kPadHeight = 150;
constexpr int32_t kPopupWidth = 230;
constexpr TColor kKeyGlowDown = 0xD5C244;

}  // namespace

TDazCalculatorDropdown::TDazCalculatorDropdown(TComponent* AOwner)
    : TDazCustomDropDown(AOwner), FCalcButtonAppearance(std::make_unique<TButtonAppearance>()) {
  // The base constructor applied its preset before this class existed: the
  // key look follows here.
  SetComponentStyle(GetComponentStyle());
  CompleteCreation();
  SetDropDownColor(clWhite);
  SetDropDownWidth(kPopupWidth);
  DropDownHeader()->SetVisible(false);
  DropDownFooter()->SetVisible(false);
  SetEditType(etFloat);
  SetPrecision(2);
}

TDazCalculatorDropdown::~TDazCalculatorDropdown() = default;

void TDazCalculatorDropdown::CreateDropDownForm() {
  // The inherited call comes first because the pad needs the form as its parent.
  TDazCustomDropDown::CreateDropDownForm();
  CreateButtonPanel();
}

void TDazCalculatorDropdown::CreateButtonPanel() {
  // Keeps the existing pad, so a repeated call neither adds a second one nor connects the click
  // handler again.
  if (FDazButtonPanel) return;
  FDazButtonPanel = new TCustomButtonPanel(this);
  // Set before the keys are created, so the pad counts as hosted and does not invalidate itself as
  // they are added.
  FDazButtonPanel->SetDazDropDown(this);
  FDazButtonPanel->SetParent(DropDownForm());
  FDazButtonPanel->SetBounds(0, 0, kPopupWidth, kPadHeight);
  FDazButtonPanel->CreateDefaultButtons();
  SetDropDownControl(FDazButtonPanel);
  FDazButtonPanel->OnButtonClick = [this](TObject* sender, int32_t index) { CalcButtonClick(sender, index); };
}

void TDazCalculatorDropdown::BeforeDropDown() {
  TDazCustomDropDown::BeforeDropDown();
  if (!FDazButtonPanel) return;
  DropDownForm()->SetCancelOnDeActivate(false);
  // Copies the look into the pad's own appearance object; later changes to FCalcButtonAppearance
  // reach the pad at the next BeforeDropDown.
  FDazButtonPanel->SetButtonAppearance(FCalcButtonAppearance.get());
  FDazButtonPanel->SetColor(DropDownColor());
  FDazButtonPanel->ArrangeButtons();
  // The first digit typed replaces the number already in the edit instead of extending it.
  FNewval = true;
  FDecim = 0;
  FCalcClosed = false;
  FTextBeforeDropDown = Text();
}

void TDazCalculatorDropdown::CloseDropDownForm(bool CancelChanges) {
  // Read before the inherited call closes the form. Without it, a cancel while nothing is open
  // would bring back the text of an earlier session.
  const bool shown = DropDownForm() && DropDownForm()->Visible();
  TDazCustomDropDown::CloseDropDownForm(CancelChanges);
  if (CancelChanges && shown) SetText(FTextBeforeDropDown);
}

// Derives the key colours from the drop-down button's after the inherited method has applied the
// style. The three Office 2010 styles use the hot colour for both glows; the others take
// ColorDownTo for the hovered key and a fixed colour for the pressed one.
void TDazCalculatorDropdown::SetComponentStyle(TZUVStyle AStyle) {
  TDazCustomDropDown::SetComponentStyle(AStyle);
  if (!FCalcButtonAppearance) return;
  const TDazButtonAppearance& button = *ButtonAppearance();
  TButtonAppearance& keys = *FCalcButtonAppearance;
  keys.SetBorderColor(button.BorderColor());
  keys.SetBorderColorHot(button.BorderColorHot());
  keys.SetBorderColorDown(button.BorderColorDown());
  keys.SetColor(button.Color());
  keys.SetColorTo(button.ColorTo());
  keys.SetColorDown(button.ColorDown());
  keys.SetColorDownTo(button.ColorDownTo());
  keys.SetColorHot(button.ColorHot());
  keys.SetColorHotTo(button.ColorHotTo());
  if (AStyle == tsOffice2010Blue || AStyle == tsOffice2010Silver || AStyle == tsOffice2010Black) {
    keys.SetGlowColorHot(button.ColorHot());
    keys.SetGlowColorDown(button.ColorHot());
  } else {
    keys.SetGlowColorHot(button.ColorDownTo());
    keys.SetGlowColorDown(kKeyGlowDown);
  }
}

void TDazCalculatorDropdown::SetShowThousandSeparator(bool value) {
  if (FShowThousandSeparator == value) return;
  FShowThousandSeparator = value;
  SetEditType(value ? etMoney : etFloat);
  // Writes the same number back so that the text is formatted for the new edit type.
  SetFloatValue(GetFloatValue());
}

long double TDazCalculatorDropdown::Value() {
  // Reading the value can change the edit: an empty text becomes "0".
  if (Text().empty()) SetText(u"0");
  return ShownNumber();
}

// A value the edit cannot hold shows "Error" as a result beyond it does; its
// text as a double ("INF", "NAN") would read as 0.
void TDazCalculatorDropdown::SetValue(long double value) {
  SetText(FitsTheEdit(value) ? Format(u"%g", {static_cast<double>(value)}) : String(ErrorText));
}

long double TDazCalculatorDropdown::ShownNumber() {
  long double value = 0;
  // Separators are removed before parsing, so with a comma as separator "1,234" reads as 1234. A
  // text that does not parse, such as the error text, counts as 0.
  return TryStrToFloat(StripThousandSeparators(Text()), value) ? value : 0;
}

bool TDazCalculatorDropdown::PadShowing() const { return !FCalcClosed && DropDownForm() && DropDownForm()->Visible(); }

void TDazCalculatorDropdown::Dispatch(TMessage& Message) {
  // GetKeyState is negative while a key is down, so the text is selected only when focus arrives
  // without the left mouse button held.
  if (Message.Msg == CM_ENTER && AutoSelect() && GetKeyState(VK_LBUTTON) >= 0) SelectAll();
  // Taken before the inherited Dispatch, which receives Message by reference and may alter it.
  const auto key = static_cast<WORD>(Message.WParam);
  TDazCustomDropDown::Dispatch(Message);
  // Checked after the inherited handling, when Delete has already acted on the text, so an emptied
  // edit shows "0".
  if (Message.Msg == WM_KEYDOWN && key == VK_DELETE && (Text().empty() || ShowsError())) SetText(u"0");
}
