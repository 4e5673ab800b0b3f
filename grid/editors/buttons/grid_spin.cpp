/*
 * Runs a spin edit as a grid's cell editor for whole numbers, floats, dates and times. A key down
 * first steps the value, then either stays with the base edit or commits the text and ends the
 * edit; Escape restores the cell's cached text instead. Clicks on the two spin halves let the base
 * class step first and then fire the grid event that matches the spin type.
 */
#include "grid/editors/buttons/grid_spin.h"

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_owner.h"
#include "grid/editors/text/editor_navigation.h"
#include "grid/options/navigation.h"
#include "platform/rtl/format_settings.h"
#include "platform/ui/components/control_messages.h"

using namespace grid_editor;

namespace {

// The number a text starts with: an optional sign, then digits (with one
// decimal separator when Fraction); 0 when it starts with none.
double LeadingNumber(const String& Text, bool Fraction) {
  // With a comma as separator and Fraction set, "-12,5 kg" gives 1, then 12, then 12 + 5 * 0.1 =
  // 12.5, stops at the space and returns -12.5. Without Fraction it stops at the comma and returns
  // -12.
  size_t i = 0;
  bool negative = false;
  while (i < Text.size() && Text[i] == u' ') ++i;
  if (i < Text.size() && (Text[i] == u'-' || Text[i] == u'+')) negative = Text[i++] == u'-';
  double value = 0, scale = 0;
  for (; i < Text.size(); ++i) {
    const char16_t c = Text[i];
    if (c >= u'0' && c <= u'9') {
      // A scale of 0 means no separator has been seen yet; once it is set, a second separator ends
      // the number.
      if (scale == 0) {
        value = value * 10 + (c - u'0');
      } else {
        value += (c - u'0') * scale;
        scale /= 10;
      }
    } else if (Fraction && scale == 0 && c == FormatSettings.DecimalSeparator) {
      scale = 0.1;
    } else {
      break;
    }
  }
  return negative ? -value : value;
}

}  // namespace

TGridSpin::TGridSpin(TComponent* AOwner) : TZezSpinEdit(AOwner), FGrid(GridOfOwner(AOwner)) {
  // Starting range for a new editor: 0 to 100 in steps of 1.
  SetMaxValue(100);
  SetMinValue(0);
  SetIncrement(1);
}

void TGridSpin::KeyDown(WORD& Key, TShiftState Shift) {
  // Stepping comes first so that the event below reports the new value. Page Up and Home are
  // reported as up, Page Down and End as down.
  StepByKey(Key);
  if (FGrid->OnSpinClick && (Key == VK_PRIOR || Key == VK_HOME || Key == VK_NEXT || Key == VK_END))
    FGrid->OnSpinClick(FGrid, FGrid->Col(), FGrid->Row(), Value(), Key == VK_PRIOR || Key == VK_HOME);
  const bool handled = Key == VK_TAB || Key == VK_RETURN || Key == VK_ESCAPE || Key == VK_UP || Key == VK_DOWN;
  if (!handled) {
    TZezSpinEdit::KeyDown(Key, Shift);
    return;
  }
  if (Key == VK_ESCAPE) {
    RestoreOriginalValue();
  } else if (CommitText(FGrid, Text())) {
    // The cell holds the value as the validation left it; ending the edit
    // writes the editor's value back, so the editor takes that value.
    SetText(FGrid->CurrentCell());
  } else {
    // A refused value keeps the edit open, showing the text the validation left with the caret at
    // its end.
    SetText(FGrid->NewCellText());
    SetSelStart(static_cast<int32_t>(Text().size()));
    SetSelLength(0);
    Invalidate();
    Key = 0;
    return;
  }
  if (Key == VK_TAB && FGrid->Options().Contains(goTabs)) {
    TabFromEdit(FGrid);
    Key = 0;
    return;
  }
  if (Key == VK_RETURN && FGrid->Navigation()->AdvanceOnEnter()) {
    Key = 0;
    AdvanceFromEdit(FGrid);
    return;
  }
  const bool escape = Key == VK_ESCAPE;
  // Read before the edit ends, because it is needed afterwards to put the cell's text back.
  const String original = FGrid->CellCache();
  FGrid->DoneInplaceEdit(Key, Shift);
  // Ending the edit writes the value back as a typed number, which would
  // reformat the text or drop what follows the number ("2,5" -> "2,50",
  // "5 kg" -> "5"): Escape leaves the cell with the text it had.
  if (escape) FGrid->SetCurrentCell(original);
  // The base class still gets the call, but with the key already used up.
  Key = 0;
  TZezSpinEdit::KeyDown(Key, Shift);
}

void TGridSpin::StepByKey(WORD Key) {
  const bool floating = SpinType() == sptFloat;
  // Date and time editors are not stepped by these keys.
  if (SpinType() != sptNormal && !floating) return;
  switch (Key) {
    case VK_PRIOR:
      // A step that would pass the limit is dropped, not shortened: at 95 with a step of 10 and a
      // maximum of 100 the value stays 95.
      if (floating && FloatValue() + IncrementFloat() <= MaxFloatValue())
        SetFloatValue(FloatValue() + IncrementFloat());
      if (!floating && Value() + Increment() <= MaxValue()) SetValue(Value() + Increment());
      break;
    case VK_NEXT:
      if (floating && FloatValue() - IncrementFloat() >= MinFloatValue())
        SetFloatValue(FloatValue() - IncrementFloat());
      if (!floating && Value() - Increment() >= MinValue()) SetValue(Value() - Increment());
      break;
    // Home goes to the maximum and End to the minimum.
    case VK_HOME: floating ? SetFloatValue(MaxFloatValue()) : SetValue(MaxValue()); break;
    case VK_END: floating ? SetFloatValue(MinFloatValue()) : SetValue(MinValue()); break;
    default: break;
  }
}

void TGridSpin::RestoreOriginalValue() {
  const String original = FGrid->CellCache();
  SetText(original);
  // The cached text is parsed only as far as it is a number: "5 kg" sets 5, and text that starts
  // with no number sets 0.
  if (SpinType() == sptNormal) SetValue(static_cast<int32_t>(LeadingNumber(original, false)));
  if (SpinType() == sptFloat) SetFloatValue(LeadingNumber(original, true));
}

void TGridSpin::UpButtonClick(TObject* Sender) {
  // The base class steps before the event fires, so handlers receive the value after the click.
  TZezSpinEdit::UpButtonClick(Sender);
  FireSpinClick(true);
}

void TGridSpin::DownButtonClick(TObject* Sender) {
  TZezSpinEdit::DownButtonClick(Sender);
  FireSpinClick(false);
}

void TGridSpin::FireSpinClick(bool Up) {
  const int32_t col = FGrid->Col(), row = FGrid->Row();
  // Each spin type has its own event because the value's type differs; without a handler nothing
  // is reported.
  switch (SpinType()) {
    case sptNormal:
      if (FGrid->OnSpinClick) FGrid->OnSpinClick(FGrid, col, row, Value(), Up);
      break;
    case sptFloat:
      if (FGrid->OnFloatSpinClick) FGrid->OnFloatSpinClick(FGrid, col, row, FloatValue(), Up);
      break;
    case sptDate:
      if (FGrid->OnDateSpinClick) FGrid->OnDateSpinClick(FGrid, col, row, DateValue(), Up);
      break;
    case sptTime:
      if (FGrid->OnTimeSpinClick) FGrid->OnTimeSpinClick(FGrid, col, row, TimeValue(), Up);
      break;
  }
}

void TGridSpin::KeyPress(char16_t& Key) {
  // Escape and Enter act at key down, so their characters are kept from the edit: Escape is
  // blanked, Enter stops here.
  if (Key == 0x1B) Key = 0;
  if (Key == u'\r') return;
  TZezSpinEdit::KeyPress(Key);
}

void TGridSpin::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_CHAR:
      if (Message.WParam == u'\t' || Message.WParam == u'\r') {
        Message.Result = 0;
        return;
      }
      break;
    case CM_WANTSPECIALKEY:
      TZezSpinEdit::Dispatch(Message);
      // The base class answers first; the grid's rule can only add keys to those it wants.
      if (WantsSpecialKey(FGrid, static_cast<WORD>(Message.WParam), true)) Message.Result = 1;
      return;
    default: break;
  }
  TZezSpinEdit::Dispatch(Message);
}

void TGridSpin::DoExit() {
  // Hiding started by the grid also takes the focus away, and must not be started a second time
  // from here.
  if (!FGrid->HidingEditor()) FGrid->HideInplaceEdit();
  TZezSpinEdit::DoExit();
}

void TGridSpin::Change() {
  TZezSpinEdit::Change();
  // Text set while the editor is hidden raises no edit event.
  if (Visible() && FGrid->OnEditChange) FGrid->OnEditChange(FGrid, FGrid->Col(), FGrid->Row(), Text());
}
