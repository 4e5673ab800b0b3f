/*
 * Exercises the pointer list, the object list that owns its items, and the set type. The plain
 * list is filled with small numbers cast to pointers, so its order can be compared as numbers
 * after each edit. For the owning list, objects that count themselves show when an item is freed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/object_list.h"
#include "platform/rtl/set.h"

namespace {
// The result is only stored and compared, never dereferenced. P(0) is a null pointer, the value
// Pack removes.
void* P(intptr_t value) { return reinterpret_cast<void*>(value); }

std::vector<intptr_t> Values(const TList& list) {
  std::vector<intptr_t> out;
  for (int32_t i = 0; i < list.Count(); ++i) out.push_back(reinterpret_cast<intptr_t>(list.Items(i)));
  return out;
}

// Raises the caller's counter when constructed and lowers it when destroyed. It holds a reference,
// so the counter has to outlive the objects.
class Counted : public TObject {
 public:
  explicit Counted(int& alive) : FAlive(alive) { ++FAlive; }
  ~Counted() override { --FAlive; }

 private:
  int& FAlive;
};
}  // namespace

TEST(List, EditingOperations) {
  TList list;
  for (intptr_t v : {1, 2, 3, 4}) list.Add(P(v));
  list.Insert(0, P(9));
  // The list has five items by now, so index 5 equals the count and appends.
  list.Insert(5, P(8));
  EXPECT_EQ(Values(list), (std::vector<intptr_t>{9, 1, 2, 3, 4, 8}));
  list.Exchange(0, 5);
  // Exchange has made it 8, 1, 2, 3, 4, 9; moving the 8 to index 3 shifts 1, 2 and 3 down by one.
  list.Move(0, 3);
  EXPECT_EQ(Values(list), (std::vector<intptr_t>{1, 2, 3, 8, 4, 9}));
  EXPECT_EQ(list.Remove(P(3)), 2);
  EXPECT_EQ(list.Remove(P(77)), -1);
  list.Delete(0);
  EXPECT_EQ(list.First(), P(2));
  EXPECT_EQ(list.Last(), P(9));
  EXPECT_EQ(list.IndexOf(P(4)), 2);
  // Growing the count fills the new places with null pointers.
  list.SetCount(6);
  EXPECT_EQ(Values(list), (std::vector<intptr_t>{2, 8, 4, 9, 0, 0}));
  list.Pack();
  EXPECT_EQ(list.Count(), 4);
  list.Sort([](void* a, void* b) { return int(reinterpret_cast<intptr_t>(a) - reinterpret_cast<intptr_t>(b)); });
  EXPECT_EQ(Values(list), (std::vector<intptr_t>{2, 4, 8, 9}));
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 0);
}

TEST(List, BadIndexesRaiseTheListIndexError) {
  TList list;
  list.Add(P(1));
  const std::vector<std::pair<const char*, std::function<void()>>> calls = {
      {"Items(-1)", [&] { list.Items(-1); }},    {"Items(1)", [&] { list.Items(1); }},
      {"Delete(1)", [&] { list.Delete(1); }},    {"Insert(2)", [&] { list.Insert(2, P(5)); }},
      {"Exchange", [&] { list.Exchange(0, 3); }}, {"Move", [&] { list.Move(0, -1); }},
      {"SetItems", [&] { list.SetItems(1, P(2)); }},
  };
  for (const auto& [name, call] : calls) {
    try {
      call();
      ADD_FAILURE() << name << " did not raise";
    } catch (const EListError& e) {
      // Only the start of the message is compared, as the index at its end differs from call to
      // call.
      EXPECT_NE(e.Message().find(u"Listenindex überschreitet das Maximum"), String::npos) << name;
    }
  }
  TList empty;
  EXPECT_THROW(empty.First(), EListError);
  try {
    empty.Last();
  } catch (const EListError& e) {
    // The last item is looked up at count - 1, so an empty list reports index -1.
    EXPECT_EQ(e.Message(), u"Listenindex überschreitet das Maximum (-1)");
  }
  EXPECT_THROW(list.SetCount(-1), EListError);
  EXPECT_THROW(list.SetCapacity(0), EListError);  // below the count
  EXPECT_EQ(list.Count(), 1);
}

TEST(List, SortSurvivesAnInconsistentComparison) {
  TList list;
  for (intptr_t v = 0; v < 200; ++v) list.Add(P(v));
  int calls = 0;
  // Answers 0, 1, -1 in turn whatever the items are, so no order satisfies it. The sort must still
  // finish and keep the count.
  list.Sort([&calls](void*, void*) { return (++calls % 3) - 1; });
  EXPECT_EQ(list.Count(), 200);
}

TEST(ObjectList, FreesWhatItLosesWhileOwning) {
  int alive = 0;
  {
    TObjectList list;
    for (int i = 0; i < 4; ++i) list.Add(new Counted(alive));
    EXPECT_EQ(alive, 4);
    list.Delete(0);
    EXPECT_EQ(alive, 3);
    // Extract hands the object over without freeing it, so the caller deletes it.
    TObject* kept = list.Extract(list.Items(0));
    EXPECT_EQ(alive, 3);
    delete kept;
    list.SetItems(0, new Counted(alive));  // replaces and frees the old one
    EXPECT_EQ(alive, 2);
    list.SetOwnsObjects(false);
    TObject* survivor = list.Items(1);
    list.Remove(survivor);
    // While the list does not own its objects, Remove only drops the pointer.
    EXPECT_EQ(alive, 2);
    delete survivor;
    // With ownership back on, the one object left is freed by the list's destructor.
    list.SetOwnsObjects(true);
  }
  EXPECT_EQ(alive, 0);
}

TEST(Set, Operations) {
  enum Style { fsBold, fsItalic, fsUnderline, fsStrikeOut };
  using Styles = TSet<Style>;
  Styles a{fsBold, fsItalic};
  const Styles b{fsItalic, fsUnderline};
  EXPECT_TRUE((a + b) == (Styles{fsBold, fsItalic, fsUnderline}));
  EXPECT_TRUE((a - b) == Styles{fsBold});
  EXPECT_TRUE((a * b) == Styles{fsItalic});
  EXPECT_FALSE(a == b);
  // Both calls return the set itself and so can be chained; italic and strike-out remain.
  a.Include(fsStrikeOut).Exclude(fsBold);
  EXPECT_TRUE(a.Contains(fsStrikeOut));
  EXPECT_FALSE(a.Contains(fsBold));
  EXPECT_TRUE(Styles{fsItalic}.SubsetOf(a));
  EXPECT_TRUE(Styles().Empty());
  EXPECT_EQ(a.Count(), 2u);
}
