#pragma once
// `TGridCombo`: the grid's combo cell editor (edComboEdit, edComboList) on the
// styled combo box. It belongs to its grid, which must be its owner. It hands
// the navigation keys back to the grid after validating the typed value,
// completes typed text from its items or the grid's lookup list, reports
// changes of text and item, and ends the edit when it loses the focus.
#include "controls/combo/custom_combo.h"

class TRevUvarorEvur;

class TGridCombo : public TZezComboBox {
 public:
  // Raises EInvalidCast unless AOwner is a grid.
  explicit TGridCombo(TComponent* AOwner);
  TRevUvarorEvur* Grid() const { return FGrid; }

  // The drop-down list as wide as the widest item needs, measured with the
  // grid's canvas.
  void SizeDropDownWidth();

  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyUp(WORD& Key, TShiftState Shift) override;
  void KeyPress(char16_t& Key) override;
  void Dispatch(TMessage& Message) override;

  // Cleared at every key down.
  bool Forced = false;
  // Set at every key down but Backspace and Delete: completion follows typing.
  bool WorkMode = true;
  int32_t ItemIdx = -1;
  bool ItemChange = false;
  TNotifyEvent OnReturnKey;

 protected:
  void Change() override;
  void DoEnter() override;
  void DoExit() override;
  // Completes the typed prefix from the items or the grid's lookup list.
  void DoChange();

 private:
  bool ListStyle() const { return Style() == csDropDownList; }
  // The text, and for a list combo the item it names.
  void ShowCellText(const String& Value);
  // Down or Up in a closed combo whose grid does not leave them to combos:
  // the edit ends and the grid moves.
  void MoveGridByArrow(WORD& Key, TShiftState Shift);
  // Enter and the arrows validate; false when refused (the key is used up).
  bool CommitForArrowOrEnter(WORD& Key);
  // Tab validates when the grid keeps Tab; true when the key is used up.
  bool CommitForTab(WORD& Key);
  void FireItemChange(int32_t Index);
  // The grid's wheel message: down selects the next item, up the previous.
  void StepByWheel(int32_t Delta);

  TRevUvarorEvur* FGrid;
};
