/*
 * Checks an edited value against the text saved by Remember, then stores it or re-opens the edit.
 * Run calls the host in a fixed order: judge, report a change, then store or re-open. The
 * validating flag is cleared only after the current cell is remembered, so a nested Run made from
 * those host calls returns true at once.
 */
#include "grid/control/editing/edit_validation.h"

#include "platform/rtl/scope_exit.h"

void TEditValidation::Remember(int32_t Col, int32_t Row, const String& Text, bool Modified) {
  FOldCol = Col;
  FOldRow = Row;
  FOldText = Text;
  FOldTextWide = Text;
  FOldModified = Modified;
}

bool TEditValidation::Run(THost& Host, const String& NewValue, bool Wide) {
  if (FValidating || !Host.TakeEditing()) return true;
  FValidating = true;
  const String& oldText = Wide ? FOldTextWide : FOldText;
  bool valid = true;
  const int32_t col = Host.RealCol(FOldCol), row = FOldRow;
  // Re-opening a refused edit remembers the cell anew; the flag it had
  // before the edit is what comes back.
  const bool modifiedBefore = FOldModified;
  FNewText = NewValue;
  const TScopeExit endValidation([this, &Host, &valid] {
    Host.RememberCurrentCell();
    FValidating = false;
    if (valid) Host.Accepted();
  });
  String value = NewValue;
  if (NewValue != oldText || FAlwaysValidate) {
    const bool changed = NewValue != oldText;
    const bool advanceOnEnter = Host.AdvanceOnEnter();
    Host.SetAdvanceOnEnter(false);
    const TScopeExit restoreAdvance([&Host, advanceOnEnter] { Host.SetAdvanceOnEnter(advanceOnEnter); });
    Host.Judge(col, row, oldText, value, valid);
    if (valid && changed) Host.Changed(col, row);
    FNewText = value;
  }
  if (valid) {
    Host.Store(col, row, value);
  } else {
    FLastValidation = false;
    // With old text 5 and a refused entry 7, the edit re-opens with 5; if Judge corrected 7 to 6,
    // it re-opens with 6.
    Host.Reopen(value != NewValue ? value : oldText);
    Host.SetModified(modifiedBefore);
    Host.AfterRefusal();
  }
  return valid;
}
