// Pasting into the selection and filling the rest of it: one value into
// every cell, a date, number or text series down a column or across a row,
// or a one-line (one-column) block repeated over the selection's rows
// (columns).
#include <cmath>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/navigation.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/scoped_value.h"
#include "rendering/text/date_text.h"

namespace {

// Sends the import's closing notification however the paste ends.
class TImportDone {
 public:
  explicit TImportDone(TRevUvarorEvur& grid) : FGrid(grid) {}
  ~TImportDone() { FGrid.ImportNotification(isImportDone, -1); }
  TImportDone(const TImportDone&) = delete;
  TImportDone& operator=(const TImportDone&) = delete;

 private:
  TRevUvarorEvur& FGrid;
};

bool HoldsDate(const String& text) {
  const size_t first = text.find(FormatSettings.DateSeparator, 1);
  return first != String::npos && text.find(FormatSettings.DateSeparator, first + 1) != String::npos;
}

bool HoldsTime(const String& text) { return text.find(FormatSettings.TimeSeparator) != String::npos; }

bool HoldsDecimal(const String& text) { return text.find(FormatSettings.DecimalSeparator) != String::npos; }

// The cells of a one-column or one-row selection, from its top-left.
int32_t SelectionLength(const TGridRect& sel, bool column) {
  return column ? sel.Bottom - sel.Top + 1 : sel.Right - sel.Left + 1;
}

// The step from one date to the next, split into years, months and days:
// whole years when only the years differ, whole months when only the months
// differ, else the plain difference (also for dates at different times).
struct TDateStep {
  int16_t Years = 0, Months = 0, Days = 0;
  double Plain = 0;

  static TDateStep Between(TDateTime a, TDateTime b) {
    TDateStep step;
    step.Plain = b - a;
    if (std::fabs((a - std::floor(a)) - (b - std::floor(b))) >= 1e-9) return step;
    uint16_t ya, ma, da, yb, mb, db;
    DecodeDate(a, ya, ma, da);
    DecodeDate(b, yb, mb, db);
    step.Years = static_cast<int16_t>(yb - ya);
    step.Months = static_cast<int16_t>(mb - ma);
    step.Days = static_cast<int16_t>(db - da);
    return step;
  }
  // EConvertError where the month stepped to lacks the day (31 September).
  TDateTime Next(TDateTime value) const { return StepDate(Years, Months, Days, value, Plain); }
};

}  // namespace

void TRevUvarorEvur::PasteSelectionFromClipboard() {
  ImportNotification(isImportStart, -1);
  TGridRect sel;
  bool announce = false;
  {
    // The import ends on every way out, before the change is announced.
    TImportDone done(*this);
    sel = TRevUvarorEvurSteps(*this).WidenOverMergedCorners(Selection());
    const int32_t col = Options().Contains(goRowSelect) ? FixedCols() : sel.Left;
    int32_t rows = 0, cols = 0;
    int32_t fields = 0;
    {
      TScopedValue pasting(Priv->FSelectionPaste, true);
      fields = PasteAtCell(col, sel.Top, rows, cols);
    }
    if (!Priv->FNavigation->AllowSmartClipboard()) return;
    const int64_t cellCount = int64_t(sel.Right - sel.Left + 1) * (sel.Bottom - sel.Top + 1);
    // A block that covers the selection leaves nothing to fill: a series
    // drawn from its first two cells would overwrite the rest of it. A paste
    // that found nothing to paste has no block to repeat.
    const bool covered = Priv->FLastPasteArea.Left <= sel.Left && Priv->FLastPasteArea.Top <= sel.Top &&
                         Priv->FLastPasteArea.Right >= sel.Right && Priv->FLastPasteArea.Bottom >= sel.Bottom;
    const bool nothingPasted = fields == 0 && rows == 0;
    if (fields == cellCount + 1 || nothingPasted || covered) return;
    announce = TRevUvarorEvurSteps(*this).FillSelectionAfterPaste(sel, fields);
  }
  if (!announce) return;
  DoCellsChanged({sel.Left, sel.Top, sel.Right, sel.Bottom});
  DoCellsModified();
}

bool TRevUvarorEvurSteps::FillSelectionAfterPaste(const TGridRect& Sel, int32_t Fields) {
  const bool oneCell = Sel.Left == Sel.Right && Sel.Top == Sel.Bottom;
  const bool line = Sel.Left == Sel.Right || Sel.Top == Sel.Bottom;
  if (Fields == 1 && !oneCell) {
    FillSelectionWithValue(Sel);
  } else if (Fields > 1 && line && !oneCell) {
    // The block's length along the selection: its lines down a column, its
    // fields across a row. Counted from the fields, it would come out one
    // short for a block without a final line break, and the repetition
    // would overwrite the block's own last cell.
    const bool column = Sel.Left == Sel.Right;
    const int32_t period = column ? Priv->FLastPasteArea.Bottom - Priv->FLastPasteArea.Top + 1
                                  : Priv->FLastPasteArea.Right - Priv->FLastPasteArea.Left + 1;
    if (FillSelectionWithSeries(Sel, period)) {
      G.DoCellsChanged({Sel.Left, Sel.Top, Sel.Right, Sel.Bottom});
      return false;
    }
  } else {
    RepeatPastedBlock(Sel);
  }
  return true;
}

void TRevUvarorEvurSteps::FillSelectionWithValue(const TGridRect& Sel) {
  G.ClipboardPasteStart();
  const int32_t left = G.RealColIndex(Sel.Left);
  String value = G.Cells(left, Sel.Top);
  bool checked = false;
  if (G.HasCheckBox(left, Sel.Top) && G.GetCheckBoxState(left, G.DisplToRealRow(Sel.Top), checked))
    value = checked ? Priv->FCheckTrue : Priv->FCheckFalse;
  for (int32_t r = Sel.Top; r <= Sel.Bottom; ++r) {
    for (int32_t c = Sel.Left; c <= Sel.Right; ++c) {
      if (!G.IsEditable(c, r)) continue;
      if (c == Sel.Left && r == Sel.Top)
        G.PasteCellText(c, r, value);
      else
        FirePastedCell(c, r, value);
      G.ClipboardPasteDone(Priv->FClipTopLeft, {c, r, c, r}, Priv->FClipLastOp);
    }
  }
  G.ClipboardPasteEnd();
}

bool TRevUvarorEvurSteps::FillSelectionWithSeries(const TGridRect& Sel, int32_t Period) {
  const bool column = Sel.Left == Sel.Right;
  const int32_t length = SelectionLength(Sel, column);
  const auto cellAt = [&](int32_t i) { return column ? TPoint{Sel.Left, Sel.Top + i} : TPoint{Sel.Left + i, Sel.Top}; };
  const auto textAt = [&](int32_t i) {
    const TPoint p = cellAt(i);
    return G.Cells(G.RealColIndex(p.x), p.y);
  };
  const String a = textAt(0), b = textAt(1);
  // Writes value(i) into each editable cell i from the top-left on.
  const auto fill = [&](const auto& valueAt) {
    for (int32_t i = 0; i < length; ++i) {
      const TPoint p = cellAt(i);
      if (!G.IsEditable(p.x, p.y)) continue;
      if (i == 0)
        G.PasteCellText(p.x, p.y, valueAt(i));
      else
        FirePastedCell(p.x, p.y, valueAt(i));
    }
  };

  if (HoldsDate(a) || HoldsDate(b) || HoldsTime(a) || HoldsTime(b)) {
    TDateTime first = 0, second = 0;
    if (!TryStrToDateTime(a, first) || !TryStrToDateTime(b, second)) return true;
    const TDateStep step = TDateStep::Between(first, second);
    const bool asDate = a.find(FormatSettings.DateSeparator) != String::npos;
    TDateTime value = first;
    int32_t next = 0;
    try {
      fill([&](int32_t i) {
        for (; next < i; ++next) value = step.Next(value);
        return asDate ? DateToStr(value) : TimeToStr(value);
      });
    } catch (const EConvertError&) {
      // A date the series cannot reach ends it; the cells before it keep
      // their dates.
    }
    return true;
  }
  if (HoldsDecimal(a) || HoldsDecimal(b)) {
    double first = 0, second = 0;
    if (!TryStrToFloat(a, first) || !TryStrToFloat(b, second)) return true;
    fill([&](int32_t i) { return Format(Priv->FFloatFormat, {first + i * (second - first)}); });
    return true;
  }
  int32_t first = 0, second = 0;
  if (TryStrToInt(a, first) && TryStrToInt(b, second)) {
    const int64_t stepValue = int64_t(second) - first;
    fill([&](int32_t i) { return Utf8ToString(std::to_string(first + stepValue * i)); });
    return true;
  }
  // A text series repeats the pasted block.
  if (Period < 1) return false;
  for (int32_t i = Period; i < length; ++i) {
    const TPoint p = cellAt(i);
    if (G.IsEditable(p.x, p.y)) FirePastedCell(p.x, p.y, textAt(i - Period));
  }
  const TPoint last = cellAt(length - 1), from = cellAt(std::min(Period, length - 1));
  G.ClipboardPasteDone(Priv->FClipTopLeft, {from.x, from.y, last.x, last.y}, Priv->FClipLastOp);
  return false;
}

void TRevUvarorEvurSteps::RepeatPastedBlock(const TGridRect& Sel) {
  const bool severalRows = Sel.Bottom > Sel.Top, severalCols = Sel.Right > Sel.Left;
  if (!severalRows || !severalCols) return;
  const bool oneLine = Priv->FLastPasteArea.Bottom == Priv->FLastPasteArea.Top;
  const bool oneColumn = Priv->FLastPasteArea.Right == Priv->FLastPasteArea.Left;
  int32_t rows = 0, cols = 0;
  {
    TScopedValue pasting(Priv->FSelectionPaste, true);
    // Each row (column) is made current before the block goes into it, so that
    // the paste's handlers see the row (column) it goes into as the current one.
    if (oneLine) {
      for (int32_t r = Sel.Top + 1; r <= Sel.Bottom; ++r) {
        if (r < G.RowCount()) G.SetRow(r);
        G.PasteAtCell(Sel.Left, r, rows, cols);
      }
    } else if (oneColumn) {
      for (int32_t c = Sel.Left + 1; c <= Sel.Right; ++c) {
        if (c < G.ColCount()) G.SetCol(c);
        G.PasteAtCell(c, Sel.Top, rows, cols);
      }
    }
  }
  G.SetSelection(Sel);
}
