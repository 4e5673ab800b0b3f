// The hidden-row store: items own their texts, and the sorted index answers
// exactly what walking the items answers.
#include <gtest/gtest.h>

#include <random>

#include "grid/companions/grid_item.h"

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

}  // namespace
