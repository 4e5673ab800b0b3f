// The hidden-row store: items own their texts, and the sorted index answers
// exactly what walking the items answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "grid/companions/grid_item.h"
#include "platform/rtl/number_format.h"
#include "platform/ui/grids/cell_store.h"

namespace {

// The answers by walking every item, as the store's definition reads.
int32_t CountBelowByWalking(const TGridItems& items, int32_t idx) {
  int32_t n = 0;
  for (int32_t i = 0; i < items.Count(); ++i) n += items.Item(i)->Idx() < idx ? 1 : 0;
  return n;
}

bool HeldByWalking(const TGridItems& items, int32_t idx) {
  for (int32_t i = 0; i < items.Count(); ++i)
    if (items.Item(i)->Idx() == idx) return true;
  return false;
}

int32_t NthFreeRowByWalking(const TGridItems& items, int32_t displ) {
  if (items.Count() == 0) return displ;
  if (displ < 0) return -1;
  for (int32_t row = 0, free = 0;; ++row)
    if (!HeldByWalking(items, row) && free++ == displ) return row;
}

TEST(GridItems, TheSortedIndexAnswersAsWalkingTheItemsDoes) {
  std::mt19937 random(42);
  TGridItems items;
  for (int32_t round = 0; round < 40; ++round) {
    // Items come, go and change their index between questions; an index may be held twice.
    const int32_t action = static_cast<int32_t>(random() % 3);
    if (action == 0 || items.Count() == 0)
      items.AddItem()->SetIdx(static_cast<int32_t>(random() % 60));
    else if (action == 1)
      items.Delete(static_cast<int32_t>(random() % static_cast<uint32_t>(items.Count())));
    else
      items.Item(static_cast<int32_t>(random() % static_cast<uint32_t>(items.Count())))
          ->SetIdx(static_cast<int32_t>(random() % 60));
    for (int32_t q = -2; q < 70; ++q) {
      ASSERT_EQ(items.CountBelow(q), CountBelowByWalking(items, q)) << round << " " << q;
      ASSERT_EQ(items.Holds(q), HeldByWalking(items, q)) << round << " " << q;
      ASSERT_EQ(items.NthFreeRow(q), NthFreeRowByWalking(items, q)) << round << " " << q;
      ASSERT_EQ(items.Find(q) != nullptr, HeldByWalking(items, q));
    }
  }
}

TEST(GridItems, AnItemOwnsTheListItIsGiven) {
  TGridItems items;
  TGridItem* item = items.AddItem();
  item->Items()->Add(u"perch");
  auto* list = new TStringList();
  list->Add(u"pike");
  item->SetItems(list);
  EXPECT_EQ(item->Items(), list);
  EXPECT_EQ(items.Find(0), item);
  item->SetHeight(31);
  item->SetLevel(2);
  EXPECT_EQ(item->Height(), 31);
  EXPECT_EQ(item->Level(), 2);
}

// Rows handed over by the grid are kept as records until a caller asks for
// items: the questions by index and by place answer the same in both forms,
// and every row keeps its index, level, height and parked cells.
TEST(GridItems, RecordsAnswerAsTheItemsMadeFromThemDo) {
  struct Held {
    int32_t Idx, Level, Height;
    String Text;
  };
  std::mt19937 random(7);
  TGridCellStore cells;
  TGridItems items(&cells);
  std::vector<Held> model;  // ascending Idx
  int32_t nextRow = 0;
  const auto check = [&](const std::string& what) {
    SCOPED_TRACE(what);
    ASSERT_EQ(items.Rows(), static_cast<int32_t>(model.size()));
    for (int32_t q = -2; q < 140; ++q) {
      int32_t below = 0, free = q;
      bool held = false;
      for (const Held& h : model) {
        below += h.Idx < q ? 1 : 0;
        held = held || h.Idx == q;
        if (q >= 0 && h.Idx <= free) ++free;
      }
      ASSERT_EQ(items.CountBelow(q), below) << q;
      ASSERT_EQ(items.Holds(q), held) << q;
      ASSERT_EQ(items.PlaceOf(q), held ? below : -1) << q;
      ASSERT_EQ(items.NthFreeRow(q), model.empty() ? q : (q < 0 ? -1 : free)) << q;
    }
    for (int32_t k = 0; k < items.Rows(); ++k) {
      const Held& h = model[static_cast<size_t>(k)];
      ASSERT_EQ(items.IdxAt(k), h.Idx) << k;
      ASSERT_EQ(items.LevelAt(k), h.Level) << k;
      ASSERT_EQ(items.HeightAt(k), h.Height) << k;
      ASSERT_EQ(items.TextAt(k, 0), h.Text) << k;
      ASSERT_EQ(items.TextAt(k, 1), u"") << k;
    }
  };
  for (int32_t round = 0; round < 80; ++round) {
    if (round == 60) {
      items.MakeItems();  // a caller asks for the collection
      ASSERT_EQ(items.Count(), static_cast<int32_t>(model.size()));
      for (int32_t i = 0; i < items.Count(); ++i) EXPECT_EQ(items.Item(i)->Text(0), model[static_cast<size_t>(i)].Text);
    }
    const uint32_t action = random() % 3;
    if (action == 0 || model.empty()) {
      // A few new rows, ascending, each with parked cells of its own.
      std::vector<THiddenRow> rows;
      for (int32_t idx = static_cast<int32_t>(random() % 8); idx < 120 && rows.size() < 5;
           idx += 1 + static_cast<int32_t>(random() % 9)) {
        if (std::any_of(model.begin(), model.end(), [idx](const Held& h) { return h.Idx == idx; })) continue;
        const Held h{idx, static_cast<int32_t>(random() % 3), 18 + static_cast<int32_t>(random() % 2),
                     u"row" + String(1, char16_t(u'a' + nextRow % 26)) + String(1, char16_t(u'a' + nextRow / 26 % 26))};
        cells.SetText(0, nextRow, h.Text);
        rows.push_back(THiddenRow{h.Idx, h.Level, h.Height, cells.ParkRow(nextRow++), 1});
        model.insert(
            std::upper_bound(model.begin(), model.end(), idx, [](int32_t v, const Held& x) { return v < x.Idx; }), h);
      }
      items.AddRows(rows, round % 2 == 0);
      check("added in round " + std::to_string(round));
    } else if (action == 1) {
      std::vector<int32_t> places;
      for (int32_t k = 0; k < items.Rows(); ++k)
        if (random() % 3 == 0) places.push_back(k);
      items.RemovePlaces(places);
      for (auto at = places.rbegin(); at != places.rend(); ++at) model.erase(model.begin() + *at);
      check("removed in round " + std::to_string(round));
    } else {
      // Rows from 60 on move three down: the order stays.
      std::vector<int32_t> shifted;
      for (Held& h : model) {
        if (h.Idx >= 60) h.Idx += 3;
        shifted.push_back(h.Idx);
      }
      items.SetIdxAll(shifted);
      check("shifted in round " + std::to_string(round));
    }
  }
}

// Records share entries for their level, height and column count; a store
// whose rows need more entries than a record can name keeps its rows as
// items, at the same places and with everything they held.
TEST(GridItems, RowsNeedingMoreSharedEntriesThanRecordsCanNameBecomeItems) {
  TGridCellStore cells;
  TGridItems items(&cells);
  constexpr int32_t kDistinct = 65536;  // as many entries as there are
  std::vector<THiddenRow> rows;
  for (int32_t r = 0; r < kDistinct; ++r) {
    cells.SetText(0, r, IntToStr(r));
    rows.push_back(THiddenRow{2 * r, 0, 10 + r, cells.ParkRow(r), 1});
  }
  items.AddRows(rows, false);
  ASSERT_EQ(items.Rows(), kDistinct);
  EXPECT_EQ(items.Count(), 0) << "every row is still a record";
  items.SetParkedColumnsAt(5, 3);  // a new entry: the rows become items
  ASSERT_EQ(items.Count(), kDistinct);
  EXPECT_EQ(items.ColumnsAt(5), 3);
  EXPECT_EQ(items.Item(5)->ColumnCount(), 3);
  cells.SetText(0, kDistinct, u"last");
  items.AddRows({THiddenRow{2 * kDistinct + 1, 4, 9, cells.ParkRow(kDistinct), 1}}, false);
  ASSERT_EQ(items.Count(), kDistinct + 1) << "rows that come later are items too";
  for (int32_t k : {0, 5, kDistinct - 1}) {
    EXPECT_EQ(items.IdxAt(k), 2 * k) << k;
    EXPECT_EQ(items.HeightAt(k), 10 + k) << k;
    EXPECT_EQ(items.TextAt(k, 0), IntToStr(k)) << k;
  }
  EXPECT_EQ(items.TextAt(kDistinct, 0), u"last");
  EXPECT_EQ(items.LevelAt(kDistinct), 4);
  EXPECT_EQ(items.NthFreeRow(3), 7);
}

// Rows gathered for the store one by one: when a row needs an entry the
// table has no room for, every row of the batch comes in as an item, the
// rows gathered before it with everything they held.
TEST(GridItems, ABatchThatOutgrowsTheSharedEntriesComesInAsItems) {
  TGridCellStore cells;
  TGridItems items(&cells);
  constexpr int32_t kRows = 65536 + 2;  // one entry more than there are, and a row after it
  TGridItems::TNewRows rows = items.NewRows(kRows);
  for (int32_t r = 0; r < kRows; ++r) {
    cells.SetText(0, r, IntToStr(r));
    rows.Add(THiddenRow{3 * r, 1, 10 + r, cells.ParkRow(r), 1});
  }
  items.AddRows(std::move(rows), false);
  ASSERT_EQ(items.Count(), kRows);
  for (int32_t k : {0, 1, 65535, 65536, kRows - 1}) {
    EXPECT_EQ(items.Item(k)->Idx(), 3 * k) << k;
    EXPECT_EQ(items.Item(k)->Level(), 1) << k;
    EXPECT_EQ(items.Item(k)->Height(), 10 + k) << k;
    EXPECT_EQ(items.Item(k)->Text(0), IntToStr(k)) << k;
    EXPECT_EQ(items.CountBelow(3 * k), k) << k;
  }
}

}  // namespace
