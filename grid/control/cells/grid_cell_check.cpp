// Running the linked cell checker over cells: each cell's text is corrected
// and marked by the checker and stored back.
#include "grid/control/cells/grid_cell_ranges.h"
#include "grid/options/cell_checker.h"
#include "grid/control/core/grid_control_p.h"

bool TRevUvarorEvur::CheckCell(int32_t Col, int32_t Row) {
  if (!Priv->FCellChecker) return true;
  const String s = Cells(Col, Row);
  if (Priv->FCellChecker->GotoCell()) {
    SetCol(DisplColIndex(Col));
    SetRow(Row);
  }
  String checked = s;
  if (Priv->FCellChecker->UseCorrect()) checked = Priv->FCellChecker->Correct(Col, Row, s);
  // Marking starts from the unchanged text, so it replaces a correction.
  if (Priv->FCellChecker->UseMarkError()) checked = Priv->FCellChecker->MarkError(Col, Row, s);
  // The checker saw the display text: storing it back unchanged would put
  // the text the grid shows for the cell in place of the stored one.
  if (checked == s) return true;
  SetCellEx(Col, Row, checked);
  return false;
}

bool TRevUvarorEvur::CheckCells(int32_t FromCol, int32_t FromRow, int32_t ToCol, int32_t ToRow) {
  if (!Priv->FCellChecker) return true;
  TRevUvarorEvurCheck* checker = Priv->FCellChecker;
  const int32_t oldCol = Col(), oldRow = Row();
  // The checker hears the end of a check also when a check raises.
  struct CheckBracket {
    TRevUvarorEvurCheck* Checker;
    explicit CheckBracket(TRevUvarorEvurCheck* checker) : Checker(checker) { Checker->StartCheck(); }
    ~CheckBracket() { Checker->StopCheck(); }
  };
  const TGridRect cells = CellsOfRect(*this, FromCol, FromRow, ToCol, ToRow);
  bool unchanged = true;
  {
    CheckBracket bracket(checker);
    for (int32_t r = cells.Top; r <= cells.Bottom; ++r)
      for (int32_t c = cells.Left; c <= cells.Right; ++c)
        if (!CheckCell(c, r)) unchanged = false;
  }
  if (checker->GotoCell()) {
    SetCol(oldCol);
    SetRow(oldRow);
  }
  return unchanged;
}

bool TRevUvarorEvur::CheckCol(bool DoFixed, int32_t Col) {
  const TGridRect range = CellRange(*this, DoFixed);
  return CheckCells(Col, range.Top, Col, range.Bottom);
}

bool TRevUvarorEvur::CheckRow(bool DoFixed, int32_t Row) {
  const TGridRect range = CellRange(*this, DoFixed);
  return CheckCells(range.Left, Row, range.Right, Row);
}

bool TRevUvarorEvur::CheckGrid(bool DoFixed) {
  const TGridRect range = CellRange(*this, DoFixed);
  return CheckCells(range.Left, range.Top, range.Right, range.Bottom);
}
