#pragma once
// How each in-place editor kind is hosted: the kinds edited in the grid's
// text editor, the families of special editor controls, which editors take
// the character typed to start an edit, and the value a date editor opens at.
#include "grid/model/cell_types.h"
#include "platform/rtl/date_time.h"

// The kinds edited in the grid's own text editor, which filters input by kind.
bool IsTextEditorKind(TEditorType Kind);
bool IsSpinEditorKind(TEditorType Kind);
bool IsEditButtonKind(TEditorType Kind);
bool IsUnitEditorKind(TEditorType Kind);
bool IsDropDownEditorKind(TEditorType Kind);
// The date, time and date-time pickers, available only with the system's
// date controls.
bool IsDatePickerKind(TEditorType Kind);
// Whether the character that started an edit is passed on to the editor:
// text kinds and every special editor with a text field, not the time and
// date-time pickers, the check box, the button or the kinds without editor.
bool EditorTakesStartChar(TEditorType Kind);
// The date a date editor opens at for a cell text: Parsed when the text
// converts (ParseOk), else Now; kept within [MinDate, MaxDate], where a limit
// of 0 is no limit.
TDateTime DateEditorStartValue(bool ParseOk, TDateTime Parsed, TDateTime Now, TDateTime MinDate, TDateTime MaxDate);
