// The per-row modified and enabled flags that sit beside the selection
// (1 = modified, 1 = disabled; rows past a list are unmodified and enabled),
// and how they and the disjunct row selection follow rows that change places.
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/int_list.h"
#include "grid/options/show_modified.h"

namespace {

// Where the flags of rows that change places go: from the index they are
// kept at for a row's old place to the index for its new one.
struct TRowFlagMoves {
  std::vector<int32_t> From, To;
};

template <typename Index>
TRowFlagMoves RowFlagMoves(int32_t First, const std::vector<int32_t>& Sources, Index IndexOf) {
  TRowFlagMoves moves;
  for (size_t i = 0; i < Sources.size(); ++i) {
    moves.From.push_back(IndexOf(Sources[i]));
    moves.To.push_back(IndexOf(First + static_cast<int32_t>(i)));
  }
  return moves;
}

// Flags holding 1 at a row's index.
void MoveIndexedFlags(TIntList& Flags, const TRowFlagMoves& Moves) {
  std::vector<char> moved;
  for (const int32_t from : Moves.From) moved.push_back(from < Flags.Count() && Flags.Items(from) == 1);
  for (size_t i = 0; i < Moves.To.size(); ++i) {
    const int32_t to = Moves.To[i];
    if (to < Flags.Count()) {
      Flags.SetItems(to, moved[i] ? 1 : 0);
    } else if (moved[i]) {
      while (Flags.Count() < to) Flags.Add(0);
      Flags.Add(1);
    }
  }
}

}  // namespace

void TRevUvarorEvurSteps::MoveRowFlagsWithRows(int32_t First, const std::vector<int32_t>& Sources, bool WithSelection) {
  const TRowFlagMoves real = RowFlagMoves(First, Sources, [this](int32_t ARow) { return G.DisplToRealRow(ARow); });
  if (Priv->FShowModified->Enabled()) MoveIndexedFlags(*Priv->FModifiedRows, real);
  // A disabled row stays disabled wherever its data goes.
  if (Priv->FUseEnabledRows) MoveIndexedFlags(*Priv->FEnabledRows, real);
  if (!WithSelection) return;
  const TRowFlagMoves selection = RowFlagMoves(First, Sources, [this](int32_t ARow) { return RowSelectIndex(ARow); });
  std::vector<bool>& flags = Priv->FRowSelect;
  std::vector<char> moved;
  for (const int32_t from : selection.From) moved.push_back(static_cast<size_t>(from) < flags.size() && flags[from]);
  std::unordered_map<int32_t, int32_t> target;
  for (size_t i = 0; i < selection.To.size(); ++i) {
    const auto to = static_cast<size_t>(selection.To[i]);
    if (to >= flags.size() && moved[i]) flags.resize(to + 1, false);
    if (to < flags.size()) flags[to] = moved[i];
    target[selection.From[i]] = selection.To[i];
  }
  // The selected rows keep the order they were selected in.
  TIntList& selected = *Priv->FSelectedRows;
  for (int32_t k = 0; k < selected.Count(); ++k)
    if (const auto found = target.find(selected.Items(k)); found != target.end()) selected.SetItems(k, found->second);
}

int32_t TRevUvarorEvur::ModifiedRowCount() const {
  int32_t count = 0;
  for (int32_t i = 0; i < Priv->FModifiedRows->Count(); ++i)
    if (Priv->FModifiedRows->Items(i) == 1) ++count;
  return count;
}

void TRevUvarorEvur::ClearModifiedRows() {
  Priv->FModifiedRows->Clear();
  Invalidate();
}

bool TRevUvarorEvur::RowEnabled(int32_t ARow) const {
  return ARow < 0 || ARow >= Priv->FEnabledRows->Count() || Priv->FEnabledRows->Items(ARow) == 0;
}

void TRevUvarorEvur::SetRowEnabled(int32_t ARow, bool Value) {
  // A row the grid does not have (hidden ones counted) has no flag to keep.
  if (ARow < 0 || ARow >= TotalRowCount()) return;
  // The flags are kept by real row (as the painter and the navigation read
  // them). The current row leaves a row whose flag is written, for the first
  // other enabled row (it stays when there is none).
  if (ARow == DisplToRealRow(Row())) {
    for (int32_t r = FixedRows(); r < RowCount(); ++r) {
      const int32_t real = DisplToRealRow(r);
      if (real == ARow || !RowEnabled(real)) continue;
      SetRow(r);
      break;
    }
  }
  Priv->FUseEnabledRows = true;
  while (Priv->FEnabledRows->Count() <= ARow) Priv->FEnabledRows->Add(0);
  Priv->FEnabledRows->SetItems(ARow, Value ? 0 : 1);
  TRevUvarorEvurSteps(*this).RepaintRealRow(ARow);
}
