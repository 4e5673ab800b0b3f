// Highlighting ("hi") and marking ("e") of texts inside cells: every
// occurrence of a text is wrapped in the tag pair the cell painter shows.
// The grid remembers the exact stored text of each cell it rewrites, by the
// records of the cell's column and row so that it follows the cell wherever
// rows and columns go, and puts it back when the cell's last tag goes, so neither a display-text handler's
// answer nor the escaping of "<" and ">" outlives the highlight; a cell
// changed meanwhile only loses the tag pairs.
#include "grid/control/cells/grid_cell_ranges.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "rendering/markup/markup_text.h"

namespace {

const String kHighlightTag = u"hi";
const String kMarkTag = u"e";

TGridRect TagColumnRows(const TRevUvarorEvur& Grid, bool DoFixed) {
  if (DoFixed) return {0, 0, 0, Grid.RowCount() - 1};
  return {0, Grid.FixedRows(), 0, Grid.RowCount() - Grid.FixedFooters() - 1};
}

// Highlighting and finding.
TGridRect TagRowColumns(const TRevUvarorEvur& Grid, bool DoFixed, bool WithHidden) {
  const int32_t hidden = WithHidden ? Grid.NumHiddenColumns() : 0;
  if (DoFixed) return {0, 0, Grid.ColCount() + hidden - 1, 0};
  return {Grid.FixedCols(), 0, Grid.ColCount() + hidden - Grid.FixedRightCols() - 1, 0};
}

}  // namespace

String TRevUvarorEvur::HilightText(bool DoCase, const String& S, const String& Text) {
  return WrapMatchesInTag(S, Text, kHighlightTag, DoCase);
}

String TRevUvarorEvur::UnHilightText(const String& S) { return RemoveTagPairs(S, kHighlightTag); }

String TRevUvarorEvur::MarkText(bool DoCase, const String& S, const String& Text) {
  return WrapMatchesInTag(S, Text, kMarkTag, DoCase);
}

String TRevUvarorEvur::UnMarkText(const String& S) { return RemoveTagPairs(S, kMarkTag); }

void TRevUvarorEvur::TagTextInRect(const String& HiText, const String& Tag, int32_t FromCol, int32_t FromRow,
                                   int32_t ToCol, int32_t ToRow, bool DoCase) {
  const TGridRect cells = CellsOfRect(*this, FromCol, FromRow, ToCol, ToRow);
  for (int32_t r = cells.Top; r <= cells.Bottom; ++r) {
    for (int32_t c = cells.Left; c <= cells.Right; ++c) {
      if (!IsBaseCell(c, r)) continue;
      const String stored = GridCells(c, r);
      const String source = OnGetDisplText ? GetCellEx(c, r) : stored;
      const String tagged = WrapMatchesInTag(source, HiText, Tag, DoCase);
      // A cell without a match keeps its text as it is.
      if (tagged == source) continue;
      Priv->FTaggedTexts.Tagged(ColumnRecord(c), RowRecord(r), stored, Tag, tagged);
      SetCellEx(c, r, tagged);
    }
  }
}

void TRevUvarorEvur::UntagTextInRect(const String& Tag, int32_t FromCol, int32_t FromRow, int32_t ToCol,
                                     int32_t ToRow) {
  const TGridRect cells = CellsOfRect(*this, FromCol, FromRow, ToCol, ToRow);
  for (int32_t r = cells.Top; r <= cells.Bottom; ++r) {
    for (int32_t c = cells.Left; c <= cells.Right; ++c) {
      if (!IsBaseCell(c, r)) continue;
      const String stored = GridCells(c, r);
      const String untagged = StripTagPairs(stored, Tag);
      String original;
      if (Priv->FTaggedTexts.Untagged(HeldColumnRecord(c), HeldRowRecord(r), stored, Tag, untagged, original)) {
        if (original != stored) SetCellEx(c, r, original);
      } else if (untagged != stored) {
        SetCellEx(c, r, untagged);
      }
    }
  }
}

// The cell, column, row and grid forms. DoFixed covers all cells, else the
// normal cells; the removing forms of rows and the grid also reach the
// columns kept hidden beyond ColCount.

void TRevUvarorEvur::HilightInCell(bool DoCase, int32_t Col, int32_t Row, const String& HiText) {
  TagTextInRect(HiText, kHighlightTag, Col, Row, Col, Row, DoCase);
}

void TRevUvarorEvur::MarkInCell(bool DoCase, int32_t Col, int32_t Row, const String& HiText) {
  TagTextInRect(HiText, kMarkTag, Col, Row, Col, Row, DoCase);
}

void TRevUvarorEvur::UnHilightInCell(int32_t Col, int32_t Row) { UntagTextInRect(kHighlightTag, Col, Row, Col, Row); }

void TRevUvarorEvur::UnMarkInCell(int32_t Col, int32_t Row) { UntagTextInRect(kMarkTag, Col, Row, Col, Row); }

void TRevUvarorEvur::HilightInCol(bool DoFixed, bool DoCase, int32_t Col, const String& HiText) {
  const TGridRect rows = TagColumnRows(*this, DoFixed);
  TagTextInRect(HiText, kHighlightTag, Col, rows.Top, Col, rows.Bottom, DoCase);
}

void TRevUvarorEvur::MarkInCol(bool DoFixed, bool DoCase, int32_t Col, const String& HiText) {
  const TGridRect rows = TagColumnRows(*this, DoFixed);
  TagTextInRect(HiText, kMarkTag, Col, rows.Top, Col, rows.Bottom, DoCase);
}

void TRevUvarorEvur::UnHilightInCol(bool DoFixed, int32_t Col) {
  const TGridRect rows = TagColumnRows(*this, DoFixed);
  UntagTextInRect(kHighlightTag, Col, rows.Top, Col, rows.Bottom);
}

void TRevUvarorEvur::UnMarkInCol(bool DoFixed, int32_t Col) {
  const TGridRect rows = TagColumnRows(*this, DoFixed);
  UntagTextInRect(kMarkTag, Col, rows.Top, Col, rows.Bottom);
}

void TRevUvarorEvur::HilightInRow(bool DoFixed, bool DoCase, int32_t Row, const String& HiText) {
  const TGridRect cols = TagRowColumns(*this, DoFixed, false);
  TagTextInRect(HiText, kHighlightTag, cols.Left, Row, cols.Right, Row, DoCase);
}

void TRevUvarorEvur::MarkInRow(bool DoFixed, bool DoCase, int32_t Row, const String& HiText) {
  const TGridRect cols = TagRowColumns(*this, DoFixed, false);
  TagTextInRect(HiText, kMarkTag, cols.Left, Row, cols.Right, Row, DoCase);
}

void TRevUvarorEvur::UnHilightInRow(bool DoFixed, int32_t Row) {
  const TGridRect cols = TagRowColumns(*this, DoFixed, true);
  UntagTextInRect(kHighlightTag, cols.Left, Row, cols.Right, Row);
}

void TRevUvarorEvur::UnMarkInRow(bool DoFixed, int32_t Row) {
  const TGridRect cols = TagRowColumns(*this, DoFixed, true);
  UntagTextInRect(kMarkTag, cols.Left, Row, cols.Right, Row);
}

void TRevUvarorEvur::HilightInGrid(bool DoFixed, bool DoCase, const String& HiText) {
  // All cells: the shown columns; the normal cells: hidden columns too.
  const TGridRect cols = TagRowColumns(*this, DoFixed, !DoFixed);
  const TGridRect rows = TagColumnRows(*this, DoFixed);
  TagTextInRect(HiText, kHighlightTag, cols.Left, rows.Top, cols.Right, rows.Bottom, DoCase);
}

void TRevUvarorEvur::MarkInGrid(bool DoFixed, bool DoCase, const String& HiText) {
  const TGridRect cols = TagRowColumns(*this, DoFixed, false);
  const TGridRect rows = TagColumnRows(*this, DoFixed);
  TagTextInRect(HiText, kMarkTag, cols.Left, rows.Top, cols.Right, rows.Bottom, DoCase);
}

void TRevUvarorEvur::UnHilightInGrid(bool DoFixed) {
  const TGridRect cols = TagRowColumns(*this, DoFixed, true);
  const TGridRect rows = TagColumnRows(*this, DoFixed);
  UntagTextInRect(kHighlightTag, cols.Left, rows.Top, cols.Right, rows.Bottom);
}

void TRevUvarorEvur::UnMarkInGrid(bool DoFixed) {
  const TGridRect cols = TagRowColumns(*this, DoFixed, true);
  const TGridRect rows = TagColumnRows(*this, DoFixed);
  UntagTextInRect(kMarkTag, cols.Left, rows.Top, cols.Right, rows.Bottom);
}
