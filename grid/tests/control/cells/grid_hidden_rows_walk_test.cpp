// Long walks of mixed edits over a grid with hidden rows (by hand, by lists,
// under collapsed nodes and groups). The grid that keeps its hidden rows as
// the store's records and the grid whose caller asked for them as items must
// stay the same after every step, in what they show, in what their hidden
// rows hold, in their row indexes and in the stream they write once every
// row is shown again. Edits made by real row and column
// edits leave a grid with hidden rows, however they were hidden, as they
// leave one where nothing is hidden.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "grid/model/cell_properties.h"
#include "grid/model/int_list.h"
#include "grid/options/filter.h"
#include "grid/tests/control/cells/grid_rows_fixture.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"

namespace {

// A small deterministic generator, so that a failing walk can be replayed.
class TWalkRandom {
 public:
  explicit TWalkRandom(uint32_t seed) : FState(seed) {}
  // A number in 0 .. bound - 1 (0 for a bound below 1).
  int32_t Below(int32_t bound) {
    FState = FState * 1664525u + 1013904223u;
    return bound < 1 ? 0 : static_cast<int32_t>((FState >> 8) % static_cast<uint32_t>(bound));
  }

 private:
  uint32_t FState;
};

// Everything a step may have changed, as lines to compare.
std::vector<std::string> Snapshot(TRevUvarorEvur& g) {
  std::vector<std::string> lines;
  const auto add = [&lines](const std::string& line) { lines.push_back(line); };
  const auto text = [](const String& s) { return std::string(s.begin(), s.end()); };
  add("rows " + std::to_string(g.RowCount()) + " cols " + std::to_string(g.ColCount()) + " total cols " +
      std::to_string(g.TotalColCount()) + " hidden rows " + std::to_string(g.NumHiddenRows()) + " levels " +
      std::to_string(g.FilterLevel()));
  for (int32_t d = 0; d < g.RowCount(); ++d) {
    std::string line = "displayed " + std::to_string(d) + " real " + std::to_string(g.RealRowIndex(d)) + ":";
    for (int32_t c = 0; c < g.ColCount(); ++c) line += " [" + text(g.Cells(c, d)) + "]";
    add(line);
  }
  for (int32_t r = 0; r < g.TotalRowCount(); ++r) {
    std::string line = "real " + std::to_string(r) + (g.IsHiddenRow(r) ? " hidden" : " shown") + " displayed " +
                       std::to_string(g.DisplRowIndex(r)) + ":";
    for (int32_t c = 0; c < g.TotalColCount(); ++c) {
      line += " [" + text(g.AllCells(c, r)) + "]";
      if (auto* props = dynamic_cast<TCellProperties*>(g.GetObjectOfRealRow(c, r)))
        line += "p" + std::to_string(props->ReadOnly()) + "/" + std::to_string(props->FontColor());
      bool state = false;
      if (g.GetCheckBoxState(c, r, state)) line += state ? "X" : "O";
    }
    add(line);
  }
  return lines;
}

// The bytes of the cell stream of the grid with every row and column shown.
std::string ShownStream(TRevUvarorEvur& g) {
  g.UnHideRowsAll();
  g.UnHideColumnsAll();
  TMemoryStream stream;
  g.SaveToBinStream(&stream);
  return std::string(reinterpret_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size()));
}

using TStep = std::function<void(TRevUvarorEvur&)>;

// A step's name with its arguments, for the walk's record.
std::string StepName(const char* what, std::initializer_list<int32_t> args) {
  std::string s = what;
  for (int32_t a : args) s += " " + std::to_string(a);
  return s;
}

// One edit chosen at random for the grids' present shape (both have it).
std::pair<std::string, TStep> RandomStep(TWalkRandom& random, const TRevUvarorEvur& g) {
  const int32_t rows = g.RowCount(), real = g.TotalRowCount(), cols = g.ColCount();
  const int32_t d = random.Below(rows), d2 = random.Below(rows), r = random.Below(real), r2 = random.Below(real);
  const int32_t c = random.Below(cols), c2 = random.Below(cols), n = 1 + random.Below(3);
  const String written = u"w" + IntToStr(random.Below(1000));
  const bool flag = random.Below(2) == 1;
  switch (random.Below(28)) {
    case 0: return {StepName("hide rows", {r, r2}), [=](auto& g) { g.HideRows(std::min(r, r2), std::max(r, r2)); }};
    case 1: return {StepName("hide row", {r}), [=](auto& g) { g.HideRow(r); }};
    case 2: return {StepName("show rows", {r, r2}), [=](auto& g) { g.UnHideRows(std::min(r, r2), std::max(r, r2)); }};
    case 3:
      return {StepName("hide list from", {d, n}), [=](auto& g) {
                TIntList list(0, 0);
                for (int32_t k = d; k < g.RowCount(); k += n + 1) list.Add(k);
                g.HideRowList(&list);
              }};
    case 4: return {"show list", [](auto& g) { g.UnHideRowList(); }};
    case 5: return {StepName("insert rows", {d, n}), [=](auto& g) { g.InsertRows(d, n); }};
    case 6: return {StepName("remove rows", {d, n}), [=](auto& g) { g.RemoveRows(d, std::min(n, g.RowCount() - d)); }};
    case 7: return {StepName("move row", {d, d2}), [=](auto& g) { g.MoveRow(d, d2); }};
    case 8: return {StepName("swap rows", {d, d2}), [=](auto& g) { g.SwapRows(d, d2); }};
    case 9: return {StepName("sort", {c, flag}), [=](auto& g) { g.Sort(c, flag ? sdAscending : sdDescending); }};
    case 10: return {StepName("write shown", {c, d}), [=](auto& g) { g.SetCells(c, d, written); }};
    case 11: return {StepName("write real", {c, r}), [=](auto& g) { g.SetAllCells(c, r, written); }};
    case 12:
      return {StepName("properties", {c, d, flag}), [=](auto& g) {
                TCellProperties* props = g.CellProperties(c, d);
                props->SetReadOnly(flag);
                props->SetFontColor(0x102030 + d);
              }};
    case 13: return {StepName("add box", {c, d, flag}), [=](auto& g) { g.AddCheckBox(c, d, flag, false); }};
    case 14: return {StepName("set box real", {c, r, flag}), [=](auto& g) { g.SetCheckBoxState(c, r, flag); }};
    case 15:
      return {StepName("clear", {c, d, c2, d2}),
              [=](auto& g) { g.ClearRect(std::min(c, c2), std::min(d, d2), std::max(c, c2), std::max(d, d2)); }};
    case 16: return {StepName("move column", {c, c2}), [=](auto& g) { g.MoveColumn(c, c2); }};
    case 17: return {StepName("insert column", {c}), [=](auto& g) { g.InsertCols(c, 1); }};
    case 18:
      return {StepName("remove column", {c}), [=](auto& g) {
                if (g.ColCount() > 2) g.RemoveCols(c, 1);
              }};
    case 19: return {"show all rows", [](auto& g) { g.UnHideRowsAll(); }};
    case 20:
      return {StepName("hide rows, counted out", {r, r2}),
              [=](auto& g) { g.HideRowsEx(std::min(r, r2), std::max(r, r2)); }};
    case 21: return {StepName("add data box", {c, d, flag}), [=](auto& g) { g.AddCheckBox(c, d, flag, true); }};
    case 22: return {StepName("add node", {d, n}), [=](auto& g) { g.AddNode(d, n + 1); }};
    case 23: return {StepName("contract node", {d}), [=](auto& g) { g.ContractNode(d); }};
    case 24: return {StepName("expand node", {d}), [=](auto& g) { g.ExpandNode(d); }};
    case 25: return {"contract all", [](auto& g) { g.ContractAll(); }};
    case 26: return {"expand all", [](auto& g) { g.ExpandAll(); }};
    default: return {StepName("group", {c}), [=](auto& g) { g.Group(c); }};
  }
}

void Build(TRevUvarorEvur& g) {
  g.SetColCount(4);
  g.SetRowCount(150);
  for (int32_t r = 0; r < g.RowCount(); ++r)
    for (int32_t c = 0; c < g.ColCount(); ++c) g.SetCells(c, r, CellName(c, (r * 37) % 150));
  for (int32_t r = 3; r < g.RowCount(); r += 7) g.CellProperties(2, r)->SetReadOnly(true);
  for (int32_t r = 1; r < g.RowCount(); r += 5) g.AddCheckBox(3, r, r % 2 == 0, false);
}

// A step that throws must throw in both grids, and leave them alike.
bool Take(const TStep& step, TRevUvarorEvur& g) {
  try {
    step(g);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

TEST(HiddenRowsWalk, RecordsAndItemsStayTheSameThroughMixedEdits) {
  for (const uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    TRevUvarorEvur records{nullptr}, items{nullptr};
    Build(records);
    Build(items);
    TWalkRandom random(seed);
    std::string walk;
    for (int32_t step = 0; step < 120; ++step) {
      const auto [what, take] = RandomStep(random, records);
      walk += "\n  " + what;
      ASSERT_EQ(Take(take, records), Take(take, items)) << "seed " << seed << walk;
      ASSERT_NE(items.HiddenRows(), nullptr);  // every hidden row of this grid an item
      ASSERT_EQ(Snapshot(records), Snapshot(items)) << "seed " << seed << walk;
    }
    EXPECT_EQ(ShownStream(records), ShownStream(items)) << "seed " << seed << walk;
  }
}

// The ways rows get hidden, each over rows at the edges that matter: the
// first and the last row, the rows around the cell table's blocks of 256
// rows and their words of 64, and every row (by hand the grid keeps a row
// of its own when every row goes, so there every row but the last).
struct THiding {
  const char* what;
  void (*hide)(TRevUvarorEvur&);
};

void HideListed(TRevUvarorEvur& g, std::initializer_list<int32_t> displayed) {
  TIntList list(0, 0);
  for (int32_t r : displayed) list.Add(r);
  g.HideRowList(&list);
}

const std::vector<THiding>& Hidings() {
  static const std::vector<THiding> hidings = {
      {"by hand at the edges",
       [](TRevUvarorEvur& g) {
         g.HideRow(0);
         g.HideRows(63, 64);
         g.HideRows(127, 128);
         g.HideRows(255, 257);
         g.HideRow(g.TotalRowCount() - 1);
       }},
      {"by lists over lists",
       [](TRevUvarorEvur& g) {
         HideListed(g, {0, 62, 63, 126, 127, 254, 255});
         HideListed(g, {0, 60, 61, 250, g.RowCount() - 1});
       }},
      {"by a filter",
       [](TRevUvarorEvur& g) {
         TFilterData* item = g.Filter()->Add();
         item->SetColumn(4);
         item->SetCondition(u"!h");
         g.ApplyFilter();
       }},
      {"by hand, by a list and by a filter",
       [](TRevUvarorEvur& g) {
         g.HideRows(120, 140);
         HideListed(g, {1, 2, 3, 200});
         TFilterData* item = g.Filter()->Add();
         item->SetColumn(4);
         item->SetCondition(u"!h");
         g.ApplyFilter();
       }},
      {"every row but the last by hand", [](TRevUvarorEvur& g) { g.HideRows(0, g.TotalRowCount() - 2); }},
      {"every row by a list",
       [](TRevUvarorEvur& g) {
         TIntList list(0, 0);
         for (int32_t r = 0; r < g.RowCount(); ++r) list.Add(r);
         g.HideRowList(&list);
       }},
      {"and a column too",
       [](TRevUvarorEvur& g) {
         g.HideColumn(1);
         g.HideRows(60, 70);
         HideListed(g, {0, 100, 200});
       }},
  };
  return hidings;
}

// Column 4 says which rows the filter hides: those whose real row is a
// multiple of 3 or lies around a block's or a word's edge.
void BuildForHiding(TRevUvarorEvur& g) {
  constexpr int32_t kRows = 300;
  g.SetColCount(5);
  g.SetRowCount(kRows);
  for (int32_t r = 0; r < kRows; ++r) {
    for (int32_t c = 0; c < 4; ++c) g.SetCells(c, r, CellName(c, r));
    const bool edge = r % 64 == 63 || r % 64 == 0 || r == kRows - 1;
    g.SetCells(4, r, r % 3 == 0 || edge ? u"h" : u"s");
  }
  for (int32_t r = 2; r < kRows; r += 9) g.CellProperties(2, r)->SetReadOnly(true);
  for (int32_t r = 0; r < kRows; r += 4) g.AddCheckBox(3, r, r % 8 == 0, false);
}

// An edit that means the same in both grids: by real row, or of columns.
// Properties and boxes are added to a cell only where the hidden grid shows
// it (it has no road to add them to a hidden row's cell).
struct TRealRowStep {
  std::string what;
  int32_t real;  // the real row the step names
  // Row is the step's row in the grid it is made on, -1 where the hidden grid hides it.
  std::function<void(TRevUvarorEvur&, int32_t row)> take;
};

TRealRowStep RealRowStep(TWalkRandom& random, const TRevUvarorEvur& hidden) {
  const int32_t r = random.Below(hidden.TotalRowCount()), c = random.Below(hidden.TotalColCount());
  const int32_t c2 = random.Below(hidden.TotalColCount());
  const bool flag = random.Below(2) == 1;
  const String written = u"w" + IntToStr(random.Below(1000));
  switch (random.Below(9)) {
    case 0: return {StepName("write", {c, r}), r, [=](auto& g, int32_t) { g.SetAllCells(c, r, written); }};
    case 1:
      // Only a box the real row holds: a real row's cell without properties
      // is looked for in the displayed row of that number.
      return {StepName("set box", {r, flag}), r, [=](auto& g, int32_t) {
                if (dynamic_cast<TCellProperties*>(g.GetObjectOfRealRow(3, r))) g.SetCheckBoxState(3, r, flag);
              }};
    case 2:
      return {StepName("properties", {c, r}), r, [=](auto& g, int32_t row) {
                if (row >= 0) g.CellProperties(c, row)->SetFontColor(0x405060 + r);
              }};
    case 3:
      return {StepName("add box", {c, r, flag}), r, [=](auto& g, int32_t row) {
                if (row >= 0) g.AddCheckBox(c, row, flag, false);
              }};
    case 4: return {StepName("insert column", {c}), r, [=](auto& g, int32_t) { g.InsertCols(c, 1); }};
    case 5:
      return {StepName("remove column", {c}), r, [=](auto& g, int32_t) {
                if (c != 4 && c != 3) g.RemoveCols(c, 1);
              }};
    case 6:
      return {StepName("move column", {c, c2}), r, [=](auto& g, int32_t) {
                if (c < 3 && c2 < 3) g.MoveColumn(c, c2);
              }};
    case 7:
      return {StepName("swap columns", {c, c2}), r, [=](auto& g, int32_t) {
                if (c < 3 && c2 < 3) g.SwapColumns(c, c2);
              }};
    default:
      return {StepName("remove box", {c, r}), r, [=](auto& g, int32_t row) {
                if (row >= 0) g.RemoveCheckBox(c, row);
              }};
  }
}

TEST(HiddenRowsWalk, EditsByRealRowLeaveTheGridAsWithNothingHidden) {
  for (const THiding& hiding : Hidings()) {
    TRevUvarorEvur hidden{nullptr}, plain{nullptr};
    BuildForHiding(hidden);
    BuildForHiding(plain);
    hiding.hide(hidden);
    ASSERT_GT(hidden.NumHiddenRows(), 0) << hiding.what;
    // A column the hidden grid hides is hidden in the plain one too.
    if (hidden.NumHiddenColumns() > 0) plain.HideColumn(1);
    TWalkRandom random(static_cast<uint32_t>(hidden.NumHiddenRows()));
    std::string walk = hiding.what;
    for (int32_t n = 0; n < 60; ++n) {
      const TRealRowStep step = RealRowStep(random, hidden);
      walk += "\n  " + step.what;
      const bool shown = !hidden.IsHiddenRow(step.real);
      step.take(hidden, shown ? hidden.DisplRowIndex(step.real) : -1);
      step.take(plain, shown ? step.real : -1);
      for (int32_t r = 0; r < plain.RowCount(); ++r) {
        const bool shown = !hidden.IsHiddenRow(r);
        ASSERT_EQ(hidden.RealRowIndex(hidden.DisplRowIndex(r)) == r, shown) << walk << "\nreal " << r;
        for (int32_t c = 0; c < plain.TotalColCount(); ++c) {
          ASSERT_EQ(hidden.AllCells(c, r), plain.AllCells(c, r)) << walk << "\nc" << c << " real " << r;
          // The boxes of cells with properties (as above).
          const bool held = dynamic_cast<TCellProperties*>(plain.GetObjectOfRealRow(c, r));
          ASSERT_EQ(dynamic_cast<TCellProperties*>(hidden.GetObjectOfRealRow(c, r)) != nullptr, held)
              << walk << "\nc" << c << " real " << r;
          bool a = false, b = false;
          if (held)
            ASSERT_EQ(hidden.GetCheckBoxState(c, r, a), plain.GetCheckBoxState(c, r, b))
                << walk << "\nc" << c << " real " << r;
          ASSERT_EQ(a, b) << walk << "\nc" << c << " real " << r;
        }
      }
    }
    hidden.UnHideRowsAll();
    ASSERT_EQ(Snapshot(hidden), Snapshot(plain)) << walk;
    EXPECT_EQ(ShownStream(hidden), ShownStream(plain)) << walk;
  }
}

}  // namespace
