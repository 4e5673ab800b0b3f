/*
 * Ends an in-place edit through one routine shared by the edit and the combo: OnCellValidate may
 * change or refuse the text, then OnEditingDone fires, the text is stored and the editor hides.
 * Losing the focus starts it too, through DoExit.
 */
#include "grid/companions/trans_editors.h"

#include "grid/control/core/grid_control.h"
#include "platform/ui/components/control_properties.h"

namespace {

// The stop step both editors share.
bool StopFixedCellEdit(TWinControl& Editor, TRevUvarorEvur* Grid, int32_t Col, int32_t Row, const String& Text) {
  if (!Grid) {
    Editor.SetVisible(false);
    return true;
  }
  String value = Text;
  bool valid = true;
  if (Grid->OnCellValidate) Grid->OnCellValidate(Grid, Col, Row, value, valid);
  if (!valid) {
    // Only a cell outside the fixed area becomes the current one; with one fixed column, a refused
    // text in column 0 just refocuses the editor.
    if (Col >= Grid->FixedCols() && Row >= Grid->FixedRows()) Grid->FocusCell(Col, Row);
    if (Editor.CanFocus()) Editor.SetFocus();
    return false;
  }
  if (Grid->OnEditingDone) Grid->OnEditingDone(Grid);
  Grid->SetWideCells(Col, Row, value);
  Editor.SetVisible(false);
  return true;
}

}  // namespace

bool TGridTransEdit::StopEdit() { return StopFixedCellEdit(*this, Grid, Col, Row, Text()); }

void TGridTransEdit::KeyPress(char16_t& Key) {
  if (Key == u'\r') Key = 0;
  TCustomEdit::KeyPress(Key);
}

void TGridTransEdit::DoExit() {
  TCustomEdit::DoExit();
  // An editor already hidden has finished; without this test its text would be validated and
  // stored again.
  if (Visible()) StopEdit();
}

bool TGridTransCombo::StopEdit() { return StopFixedCellEdit(*this, Grid, Col, Row, Text()); }

void TGridTransCombo::KeyPress(char16_t& Key) {
  if (Key == u'\r') Key = 0;
  TCustomComboBox::KeyPress(Key);
}

void TGridTransCombo::DoExit() {
  TCustomComboBox::DoExit();
  if (Visible()) StopEdit();
}

// The class library publishes nothing of a custom edit or combo beyond the
// control's bounds.
const TPropertyTable& TGridTransEdit::PublishedProperties() const { return ControlProperties(*this); }

const TPropertyTable& TGridTransCombo::PublishedProperties() const { return ControlProperties(*this); }
