#pragma once
// `TSyncGrid`: another string grid that follows this one's scrolling,
// selection and moves.
#include "platform/rtl/persistent.h"
#include "platform/ui/grids/string_grid.h"

class TSyncGrid : public TPersistent {
 public:
  // AOwner is the grid the settings belong to.
  explicit TSyncGrid(TStringGrid* AOwner) : FOwner(AOwner) {}

  TPersistent* GetOwner() override { return FOwner; }
  // From another TSyncGrid: Grid through its setter, then the six switches.
  // Other sources are ignored.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  TStringGrid* Grid() const { return FGrid; }
  // The owner itself is ignored: a grid never follows itself.
  void SetGrid(TStringGrid* value);
  bool ScrollHorizontal() const { return FScrollHorizontal; }
  void SetScrollHorizontal(bool value) { FScrollHorizontal = value; }
  bool ScrollVertical() const { return FScrollVertical; }
  void SetScrollVertical(bool value) { FScrollVertical = value; }
  bool SelectionRow() const { return FSelectionRow; }
  void SetSelectionRow(bool value) { FSelectionRow = value; }
  bool SelectionColumn() const { return FSelectionColumn; }
  void SetSelectionColumn(bool value) { FSelectionColumn = value; }
  bool MoveRow() const { return FMoveRow; }
  void SetMoveRow(bool value) { FMoveRow = value; }
  bool MoveColumn() const { return FMoveColumn; }
  void SetMoveColumn(bool value) { FMoveColumn = value; }

 private:
  TStringGrid* FOwner;
  TStringGrid* FGrid = nullptr;
  bool FScrollHorizontal = false;
  bool FScrollVertical = false;
  bool FSelectionRow = false;
  bool FSelectionColumn = false;
  bool FMoveRow = false;
  bool FMoveColumn = false;
};
