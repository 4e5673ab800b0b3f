#pragma once
// `TGridTransEdit` and `TGridTransCombo`: the transparent edit and combo that
// edit a fixed cell in place. Each knows the fixed cell it edits and its
// grid. Enter neither beeps nor ends the edit; leaving it ends it.
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/controls/lists/combo_box.h"

class TRevUvarorEvur;

class TGridTransEdit : public TCustomEdit {
 public:
  using TCustomEdit::TCustomEdit;
  const TPropertyTable& PublishedProperties() const override;
  int32_t Col = -1;
  int32_t Row = -1;
  TRevUvarorEvur* Grid = nullptr;
  // Passes the text through the grid's cell validation: a valid text is
  // stored in the cell (Col, Row) and the editor hides (True); a refused one
  // keeps the editor open and focused on its cell (False).
  bool StopEdit();
  void KeyPress(char16_t& Key) override;

 protected:
  void DoExit() override;
};

class TGridTransCombo : public TCustomComboBox {
 public:
  using TCustomComboBox::TCustomComboBox;
  const TPropertyTable& PublishedProperties() const override;
  int32_t Col = -1;
  int32_t Row = -1;
  TRevUvarorEvur* Grid = nullptr;
  bool StopEdit();
  void KeyPress(char16_t& Key) override;

 protected:
  void DoExit() override;
};
