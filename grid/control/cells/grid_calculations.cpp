// Numbers over a column's rows or a row's columns (sum, average, extremes,
// deviation, distinct texts, custom calculations) and running numbers.
//
// Only the rows that count take part: merged members never, node and summary
// rows not while the grid is grouped. Averages and deviations divide by the
// cells that took part, and the extremes start from the first of them, so a
// skipped row changes no result. A column range that ends past the last
// displayed row is one of real rows: hidden rows then take part too.
#include <algorithm>
#include <cmath>

#include "grid/control/cells/cell_number_text.h"
#include "grid/control/cells/grid_cell_ranges.h"
#include "grid/control/core/grid_error.h"
#include "grid/options/sort_settings.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/string_list.h"
#include "grid/control/core/grid_control_p.h"

namespace {

// Adds the readable values of a range; a cell that holds no number is left out.
struct ValueSum {
  double Sum = 0;
  int32_t Count = 0;
  template <typename Read>
  void Add(Read read) {
    try {
      Sum += read();
      ++Count;
    } catch (const EDazGridError&) {
    }
  }
  // The mean of the values that took part; 0 when none did.
  double Average() const { return Count == 0 ? 0 : Sum / Count; }
};

// The base cells of columns FromCol to ToCol of a row.
template <typename Visit>
void ForEachRowCell(TRevUvarorEvur& grid, int32_t FromCol, int32_t ToCol, int32_t ARow, Visit visit) {
  for (int32_t c = FromCol; c <= ToCol; ++c)
    if (grid.IsBaseCell(c, ARow)) visit(c);
}

// One cell of a column calculation: by displayed row, or by real row when
// the calculation runs over real rows (with the row's hidden-row item, if
// any, and its displayed row).
struct TCalcCell {
  TRevUvarorEvur& Grid;
  int32_t Col, Row;
  bool Real;
  int32_t HiddenPlace;  // -1 for a shown row
  int32_t DisplRow;
  double Value() const { return Real ? ReadCellFloat(Text()) : Grid.Floats(Col, Row); }
  String Text() const {
    return Real ? TRevUvarorEvurSteps(Grid).RealRowCell(Col, Row, HiddenPlace, DisplRow) : Grid.Cells(Col, Row);
  }
};

// Column calculations: whether a row takes part, and the walk over a row
// range (-1 for the normal rows) that tells the export hook each row. A
// range that reaches past the last displayed row runs over real rows,
// hidden rows included.
bool CountsInColumnCalc(TRevUvarorEvur& Grid, const TRevUvarorEvurPrivate& P, int32_t ACol, int32_t ARow) {
  if (P.FGroupColumn != -1) {
    const TCellType kind = Grid.GetCellType(0, ARow);
    if (kind == ctNode || kind == ctSummary) return false;
  }
  return Grid.IsBaseCell(ACol, ARow);
}

// The last displayed row is RowCount - 1 whether or not a floating footer
// shows: a range ending at RowCount already lies past it. Counting that
// range over displayed rows would read a row that does not exist and leave
// the hidden rows out.
bool ReachesRealRows(const TRevUvarorEvur& Grid, const TRevUvarorEvurPrivate& P, int32_t ToRow) {
  return P.FCalcRealRows || ToRow > Grid.RowCount() - 1;
}

template <typename Visit>
void ForEachCalcRow(TRevUvarorEvur& Grid, TRevUvarorEvurPrivate& P, int32_t ACol, int32_t FromRow, int32_t ToRow,
                    bool CountedOnly, Visit visit) {
  if (FromRow == -1 || ToRow == -1) {
    const TGridRect normal = NormalCellRange(Grid);
    FromRow = normal.Top;
    ToRow = normal.Bottom;
  }
  const bool real = ReachesRealRows(Grid, P, ToRow);
  // Rows past the last one have no cells to read.
  ToRow = std::min(ToRow, (real ? Grid.TotalRowCount() : Grid.RowCount()) - 1);
  FromRow = std::max(FromRow, 0);
  Grid.ExportNotification(esExportStart, FromRow);
  if (!real) {
    for (int32_t r = FromRow; r <= ToRow; ++r) {
      if (CountedOnly && !CountsInColumnCalc(Grid, P, ACol, r)) continue;
      Grid.ExportNotification(esExportNextRow, r);
      visit(TCalcCell{Grid, ACol, r, false, -1, r});
    }
  } else {
    // Real rows in order beside the hidden rows' sorted indices: each row
    // learns whether it is hidden and its displayed row without a search.
    const TGridItems& hidden = *P.FRowItems;
    int32_t below = hidden.CountBelow(FromRow);
    for (int32_t r = FromRow; r <= ToRow; ++r) {
      while (below < hidden.Rows() && hidden.IdxAt(below) < r) ++below;
      const int32_t place = below < hidden.Rows() && hidden.IdxAt(below) == r ? below : -1;
      const int32_t displ = r - below;
      // A hidden row is neither a node nor a summary row nor part of a shown merge: it counts.
      if (CountedOnly && place < 0 && !CountsInColumnCalc(Grid, P, ACol, displ)) continue;
      Grid.ExportNotification(esExportNextRow, r);
      visit(TCalcCell{Grid, ACol, r, true, place, displ});
    }
  }
  Grid.ExportNotification(esExportDone, -1);
}

template <typename Better>
double ColumnExtreme(TRevUvarorEvur& Grid, TRevUvarorEvurPrivate& P, int32_t ACol, int32_t FromRow, int32_t ToRow,
                     Better better) {
  bool started = false;
  double extreme = 0;
  ForEachCalcRow(Grid, P, ACol, FromRow, ToRow, true, [&](const TCalcCell& cell) {
    if (!started) {
      // The first value is read unprotected: a range that starts with no
      // number has no answer.
      extreme = cell.Value();
      started = true;
      return;
    }
    try {
      const double value = cell.Value();
      if (better(value, extreme)) extreme = value;
    } catch (const EDazGridError&) {
    }
  });
  return extreme;
}

}  // namespace

double TRevUvarorEvur::ColumnSum(int32_t ACol, int32_t FromRow, int32_t ToRow) {
  ValueSum values;
  ForEachCalcRow(*this, *Priv, ACol, FromRow, ToRow, true,
                 [&](const TCalcCell& cell) { values.Add([&] { return cell.Value(); }); });
  return values.Sum;
}

double TRevUvarorEvur::ColumnAvg(int32_t ACol, int32_t FromRow, int32_t ToRow) {
  ValueSum values;
  ForEachCalcRow(*this, *Priv, ACol, FromRow, ToRow, true,
                 [&](const TCalcCell& cell) { values.Add([&] { return cell.Value(); }); });
  return values.Average();
}

double TRevUvarorEvur::ColumnMin(int32_t ACol, int32_t FromRow, int32_t ToRow) {
  return ColumnExtreme(*this, *Priv, ACol, FromRow, ToRow, [](double value, double least) { return value < least; });
}

double TRevUvarorEvur::ColumnMax(int32_t ACol, int32_t FromRow, int32_t ToRow) {
  return ColumnExtreme(*this, *Priv, ACol, FromRow, ToRow, [](double value, double most) { return value > most; });
}

double TRevUvarorEvur::ColumnStdDev(int32_t ACol, int32_t FromRow, int32_t ToRow) {
  std::vector<double> values;
  ForEachCalcRow(*this, *Priv, ACol, FromRow, ToRow, true,
                 [&](const TCalcCell& cell) { values.push_back(cell.Value()); });
  if (values.empty()) return 0;
  double sum = 0;
  for (double v : values) sum += v;
  const double avg = sum / static_cast<double>(values.size());
  double squares = 0;
  for (double v : values) squares += (v - avg) * (v - avg);
  return std::sqrt(squares / static_cast<double>(values.size()));
}

double TRevUvarorEvur::ColumnDistinct(int32_t ACol, int32_t FromRow, int32_t ToRow) {
  TStringList texts;
  texts.SetCaseSensitive(false);
  texts.SetSorted(true);
  texts.SetDuplicates(dupIgnore);
  ForEachCalcRow(*this, *Priv, ACol, FromRow, ToRow, false, [&](const TCalcCell& cell) { texts.Add(cell.Text()); });
  return texts.Count();
}

double TRevUvarorEvur::ColumnCustomCalc(int32_t ACol, int32_t FromRow, int32_t ToRow) {
  double result = 0;
  if (OnColumnCalc) OnColumnCalc(this, ACol, FromRow, ToRow, result);
  return result;
}

double TRevUvarorEvur::GroupRangeCustomCalc(int32_t ACol, int32_t FromRow, int32_t ToRow) {
  double result = 0;
  if (OnGroupCalc) OnGroupCalc(this, ACol, FromRow, ToRow, result);
  return result;
}

double TRevUvarorEvur::RowSum(int32_t ARow, int32_t FromCol, int32_t ToCol) {
  ValueSum values;
  ForEachRowCell(*this, FromCol, ToCol, ARow, [&](int32_t c) { values.Add([&] { return Floats(c, ARow); }); });
  return values.Sum;
}

double TRevUvarorEvur::RowAvg(int32_t ARow, int32_t FromCol, int32_t ToCol) {
  // Only an empty column range has no average, and raises as a division by
  // zero does; a range whose cells were all skipped averages to 0.
  if (FromCol > ToCol) throw EZeroDivide(Messages::SZeroDivide);
  ValueSum values;
  ForEachRowCell(*this, FromCol, ToCol, ARow, [&](int32_t c) { values.Add([&] { return Floats(c, ARow); }); });
  return values.Average();
}

namespace {

// Starts from the first base cell of the range: an empty range, or one of
// merge members only, has no cell to start from and gives 0.
template <typename Better>
double RowExtreme(TRevUvarorEvur& grid, int32_t ARow, int32_t FromCol, int32_t ToCol, Better better) {
  bool started = false;
  double extreme = 0;
  ForEachRowCell(grid, FromCol, ToCol, ARow, [&](int32_t c) {
    if (!started) {
      extreme = grid.Floats(c, ARow);
      started = true;
      return;
    }
    try {
      const double value = grid.Floats(c, ARow);
      if (better(value, extreme)) extreme = value;
    } catch (const EDazGridError&) {
    }
  });
  return extreme;
}

}  // namespace

double TRevUvarorEvur::RowMin(int32_t ARow, int32_t FromCol, int32_t ToCol) {
  return RowExtreme(*this, ARow, FromCol, ToCol, [](double value, double least) { return value < least; });
}

double TRevUvarorEvur::RowMax(int32_t ARow, int32_t FromCol, int32_t ToCol) {
  return RowExtreme(*this, ARow, FromCol, ToCol, [](double value, double most) { return value > most; });
}

namespace {

// The number of the Available normal rows (columns) numbering skips: a
// negative count skips none and a larger one all, so that no fixed cell or
// footer is ever overwritten.
int32_t AutoNumberSkip(int32_t Start, int32_t Available) { return std::clamp(Start, 0, std::max(Available, 0)); }

}  // namespace

void TRevUvarorEvur::AutoNumberCol(int32_t ACol) {
  if (RowCount() <= 0) return;
  const int32_t last = RowCount() - Priv->FFixedFooters - 1;
  const int32_t first = FixedRows() + AutoNumberSkip(Priv->FAutoNumberStart, last - FixedRows() + 1);
  for (int32_t i = first; i <= last; ++i) {
    const int32_t number = i - FixedRows() + 1 + Priv->FAutoNumberOffset;
    SetInts(ACol, Priv->FAutoNumberDirection == sdDescending ? last - i + FixedRows() : i, number);
  }
}

void TRevUvarorEvur::AutoNumberRow(int32_t ARow) {
  if (ColCount() <= 0) return;
  // The numbers run over the displayed columns; a hidden column gets none.
  const int32_t last = ColCount() - Priv->FFixedRightCols - 1;
  const int32_t first = FixedCols() + AutoNumberSkip(Priv->FAutoNumberStart, last - FixedCols() + 1);
  for (int32_t i = first; i <= last; ++i) {
    const int32_t number = i - FixedCols() + 1 + Priv->FAutoNumberOffset;
    const int32_t col =
        Priv->FAutoNumberDirection == sdDescending ? ColCount() + FixedCols() - Priv->FFixedRightCols - i - 1 : i;
    SetInts(DisplToRealCol(col), ARow, number);
  }
}
