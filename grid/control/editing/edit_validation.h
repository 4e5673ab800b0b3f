#pragma once
// `TEditValidation`: the validation of an edited value. It remembers the cell
// an edit started in (its text and whether the grid was modified then) and
// runs one validation at a time: a changed value (or any, with
// AlwaysValidate) is judged, a valid one is stored and a refused one re-opens
// the edit. What the grid does at each of those steps is its THost.
#include <cstdint>

#include "platform/rtl/strings.h"

class TEditValidation {
 public:
  // What one validation asks of its grid.
  class THost {
   public:
    virtual ~THost() = default;
    // Ends the running edit; false when no edit was running.
    virtual bool TakeEditing() = 0;
    virtual int32_t RealCol(int32_t DisplCol) = 0;
    // Switched off while the value is judged, and back afterwards.
    virtual bool AdvanceOnEnter() = 0;
    virtual void SetAdvanceOnEnter(bool Value) = 0;
    // The checks and events of a value; they may correct Value or refuse it.
    virtual void Judge(int32_t RealCol, int32_t Row, const String& OldText, String& Value, bool& Valid) = 0;
    // A valid changed value: the change is reported, then stored.
    virtual void Changed(int32_t RealCol, int32_t Row) = 0;
    virtual void Store(int32_t RealCol, int32_t Row, const String& Value) = 0;
    // A refused value: the edit re-opens on the edited cell holding Value,
    // the modified flag goes back to what it was when the edit started, and
    // the refusal is shown.
    virtual void Reopen(const String& Value) = 0;
    virtual void SetModified(bool Value) = 0;
    virtual void AfterRefusal() = 0;
    // Every validation ends with the current cell remembered anew; a valid
    // one also hides the focus window.
    virtual void RememberCurrentCell() = 0;
    virtual void Accepted() = 0;
  };

  // The cell an edit starts in (display column), its text and the grid's
  // modified flag.
  void Remember(int32_t Col, int32_t Row, const String& Text, bool Modified);
  // Validates NewValue against the text the edit started from (the wide
  // text's copy with Wide); answers whether it was valid. Without a running
  // edit, or while a validation runs, it answers true and does nothing.
  bool Run(THost& Host, const String& NewValue, bool Wide);

  bool Validating() const { return FValidating; }
  // A validation's re-opened edit is no longer inside it.
  void StopValidating() { FValidating = false; }
  bool LastValidation() const { return FLastValidation; }
  void SetLastValidation(bool Value) { FLastValidation = Value; }
  bool AlwaysValidate() const { return FAlwaysValidate; }
  void SetAlwaysValidate(bool Value) { FAlwaysValidate = Value; }
  int32_t OldCol() const { return FOldCol; }
  int32_t OldRow() const { return FOldRow; }
  const String& OldText() const { return FOldText; }
  void SetOldText(const String& Text) { FOldText = Text; }
  // The value of the last validation as judged (corrected or not).
  const String& NewText() const { return FNewText; }

 private:
  int32_t FOldCol = -1, FOldRow = -1;
  String FOldText, FOldTextWide;
  bool FOldModified = false;
  String FNewText;
  bool FValidating = false;
  bool FLastValidation = true;
  bool FAlwaysValidate = false;
};
