#pragma once
// `TRevUvarorEvurCheck`: the base of cell checkers. A checker is a component
// linked to a grid; the grid asks it to correct and to mark errors in cell
// texts when an edit ends (AutoCorrect, AutoMarkError) and when the
// application checks a range of cells (UseCorrect, UseMarkError, GotoCell).
// The base class leaves every text as it is; checkers override the four
// operations.
#include <cstdint>

#include "platform/rtl/component.h"

class TRevUvarorEvurCheck : public TComponent {
 public:
  using TComponent::TComponent;

  const TPropertyTable& PublishedProperties() const override;

  // The text s of cell (ACol, ARow) with its errors marked.
  virtual String MarkError(int32_t ACol, int32_t ARow, const String& s);
  // The text s of cell (ACol, ARow) corrected.
  virtual String Correct(int32_t ACol, int32_t ARow, const String& s);
  // Before and after the grid checks a range of cells.
  virtual void StartCheck() {}
  virtual void StopCheck() {}

  bool GotoCell() const { return FGotoCell; }
  void SetGotoCell(bool value) { FGotoCell = value; }
  bool AutoCorrect() const { return FAutoCorrect; }
  void SetAutoCorrect(bool value) { FAutoCorrect = value; }
  bool AutoMarkError() const { return FAutoMarkError; }
  void SetAutoMarkError(bool value) { FAutoMarkError = value; }
  bool UseCorrect() const { return FUseCorrect; }
  void SetUseCorrect(bool value) { FUseCorrect = value; }
  bool UseMarkError() const { return FUseMarkError; }
  void SetUseMarkError(bool value) { FUseMarkError = value; }

 private:
  bool FGotoCell = false;
  bool FAutoCorrect = false;
  bool FAutoMarkError = false;
  bool FUseCorrect = false;
  bool FUseMarkError = false;
};
