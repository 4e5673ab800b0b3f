// Families of in-place editor kinds and the date editor's opening value.
#include "grid/control/editing/grid_editor_kinds.h"

// Sorts editor kinds into families by plain tests on the enumerator, with no shared state, so that
// callers can choose a control by family instead of listing kinds. EditorTakesStartChar builds on
// the family tests and adds single kinds to them; DateEditorStartValue stands apart and picks the
// date a picker opens at.
bool IsTextEditorKind(TEditorType Kind) {
  switch (Kind) {
    case edNormal:
    case edNumeric:
    case edPositiveNumeric:
    case edFloat:
    case edCapital:
    case edMixedCase:
    case edPassword:
    case edLowerCase:
    case edUpperCase:
    case edValidChars:
    case edPositiveFloat: return true;
    default: return false;
  }
}

bool IsSpinEditorKind(TEditorType Kind) {
  return Kind == edSpinEdit || Kind == edFloatSpinEdit || Kind == edTimeSpinEdit || Kind == edDateSpinEdit;
}

bool IsEditButtonKind(TEditorType Kind) {
  return Kind == edEditBtn || Kind == edNumericEditBtn || Kind == edFloatEditBtn;
}

bool IsUnitEditorKind(TEditorType Kind) {
  return Kind == edUnitEditBtn || Kind == edNumericUnitEditBtn || Kind == edFloatUnitEditBtn;
}

// A range test: it holds only while the drop-down kinds stand together in TEditorType, from
// edTrackbarDropDown to edDazGridDropDown.
bool IsDropDownEditorKind(TEditorType Kind) { return Kind >= edTrackbarDropDown && Kind <= edDazGridDropDown; }

bool IsDatePickerKind(TEditorType Kind) {
  return Kind == edDateEdit || Kind == edDateEditUpDown || Kind == edTimeEdit || Kind == edDateTimeEdit;
}

bool EditorTakesStartChar(TEditorType Kind) {
  if (IsTextEditorKind(Kind) || IsSpinEditorKind(Kind) || IsEditButtonKind(Kind) || IsUnitEditorKind(Kind) ||
      IsDropDownEditorKind(Kind))
    return true;
  switch (Kind) {
    case edComboEdit:
    case edComboList:
    case edDateEdit:
    case edDateEditUpDown:
    case edCustom:
    case edRichEdit: return true;
    default: return false;
  }
}

TDateTime DateEditorStartValue(bool ParseOk, TDateTime Parsed, TDateTime Now, TDateTime MinDate, TDateTime MaxDate) {
  if (!ParseOk) return Now;
  // The upper limit is tested first: Parsed 120 with MaxDate 100 gives 100, and 50 with MinDate 80
  // gives 80.
  if (MaxDate != 0 && Parsed > MaxDate) return MaxDate;
  if (MinDate != 0 && Parsed < MinDate) return MinDate;
  return Parsed;
}
