#pragma once
// A shown, focused, editable grid whose cells are edited in one editor kind,
// driven with real keys through the offscreen backend.
#include <gtest/gtest.h>

#include "grid/control/core/grid_control.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/window.h"

class CellEditorTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    grid = Add<TRevUvarorEvur>({0, 0, 380, 220});
    other = Add<TLoggingControl>({0, 230, 60, 20}, "other");
    grid->SetColCount(4);
    grid->SetRowCount(5);
    TGridOptions options = grid->Options();
    options.Include(goEditing);
    grid->SetOptions(options);
    ShowForm();
    grid->SetFocus();
    grid->SetCol(1);
    grid->SetRow(1);
    Driver.RunUntilIdle();
  }
  void UseKind(TEditorType kind) {
    grid->OnGetEditorType = [kind](TObject*, int32_t, int32_t, TEditorType& AEditor) { AEditor = kind; };
  }
  // Opens the editor of the kind on the current cell holding cellText.
  void OpenEditor(TEditorType kind, const String& cellText) {
    UseKind(kind);
    grid->SetCells(grid->Col(), grid->Row(), cellText);
    grid->ShowInplaceEdit();
    Driver.RunUntilIdle();
  }
  void Press(UINT key, TShiftState shift = {}) {
    Driver.PressKey(key, shift);
    Driver.RunUntilIdle();
  }
  void Type(const String& text) {
    Driver.TypeText(text);
    Driver.RunUntilIdle();
  }
  // Whether the special-key query of an editor claims the key.
  static bool Claims(TWinControl* editor, WORD key) { return editor->Perform(CM_WANTSPECIALKEY, key, 0) != 0; }
  // A validation that refuses one text and replaces it by another.
  void RefuseAndReplace(const String& refused, const String& replacement) {
    grid->OnCellValidate = [refused, replacement](TObject*, int32_t, int32_t, String& Value, bool& Valid) {
      if (Value == refused) {
        Value = replacement;
        Valid = false;
      }
    };
  }

  TRevUvarorEvur* grid = nullptr;
  TLoggingControl* other = nullptr;
};
