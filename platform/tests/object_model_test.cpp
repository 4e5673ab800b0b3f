/*
 * Exercises the ownership, notification and assignment rules of persistent objects, components and
 * collections, and the lookup of classes by name. TLogged components write their notifications and
 * their own destruction into a log shared by reference, so a test can compare whole sequences of
 * events; TFishCollection keeps its update calls in the same spirit. Owners and collections free
 * what they hold, so many objects made with new are not deleted by the test itself. The log has to
 * be declared before the components, whose destructors still write to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/rtl/class_registry.h"
#include "platform/rtl/collection.h"
#include "platform/rtl/component.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_list.h"

namespace {

class TPenSettings : public TPersistent {
 public:
  int Width = 1;
  // A source of another class, or a null one, makes the dynamic_cast yield null and falls through
  // to the base, which raises the EConvertError.
  void Assign(TPersistent* source) override {
    if (auto* pen = dynamic_cast<TPenSettings*>(source)) {
      Width = pen->Width;
      return;
    }
    TPersistent::Assign(source);
  }
};

// Has no Assign of its own; it serves as a source that TPenSettings does not recognise.
class TBrushSettings : public TPersistent {};

// Records what it hears and frees in a shared log.
class TLogged : public TComponent {
 public:
  // The base constructor announces the component to its owner before FId and FLog are set. Virtual
  // calls made at that point do not reach this class, so a component does not log its own
  // insertion.
  TLogged(TComponent* owner, std::string id, std::vector<std::string>& log)
      : TComponent(owner), FId(std::move(id)), FLog(log) {}
  // Runs before the base destructor frees the owned components, so a parent is logged ahead of its
  // children.
  ~TLogged() override { FLog.push_back("free " + FId); }
  // A plain reference without ownership; Notification has to clear it before the target is gone.
  TComponent* Partner = nullptr;
  int LoadedCalls = 0;

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    // Called before logging, so components that the base forwards to write their entries ahead of
    // this one.
    TComponent::Notification(component, operation);
    // Only the address is compared. The component may already be partly destroyed, so do not call
    // into it here.
    if (operation == opRemove && component == Partner) {
      Partner = nullptr;
      FLog.push_back(FId + " forgets partner");
    }
    if (operation == opInsert) FLog.push_back(FId + " sees insert");
  }
  void Loaded() override {
    TComponent::Loaded();
    ++LoadedCalls;
  }

 private:
  std::string FId;
  // Held by reference: the vector must outlive every component that uses it.
  std::vector<std::string>& FLog;
};

class TFishItem : public TCollectionItem {
 public:
  using TCollectionItem::TCollectionItem;
  String Species;
  void Assign(TPersistent* source) override {
    if (auto* item = dynamic_cast<TFishItem*>(source)) {
      Species = item->Species;
      // Reports this one item to its collection. The new Species is stored first, so a handler
      // that reads the item sees it.
      Changed(false);
      return;
    }
    TCollectionItem::Assign(source);
  }
};

class TFishCollection : public TCollection {
 public:
  // The factory passed here creates the items for Add and Insert, which is what makes the
  // static_cast to TFishItem in the tests valid.
  TFishCollection() : TCollection(&CreateCollectionItem<TFishItem>) {}
  // A null entry stands for a change to the whole collection, a pointer for a change to that item
  // alone.
  std::vector<TCollectionItem*> Updates;

 protected:
  void Update(TCollectionItem* item) override { Updates.push_back(item); }
};

}  // namespace

TEST(Persistent, ClassNamesStayRightWhenAskedAgainAndFromAnotherThread) {
  TPenSettings pen;
  TStringList list;
  // Asking repeatedly and alternating between two classes would expose a remembered name being
  // handed out for the wrong class.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(pen.ClassName(), u"TPenSettings");
    EXPECT_EQ(static_cast<TObject&>(list).ClassName(), u"TStringList");
  }
  String fromThread;
  // join completes before the comparison, so fromThread is not read while the thread writes it.
  std::thread([&] { fromThread = static_cast<TObject&>(list).ClassName(); }).join();
  EXPECT_EQ(fromThread, u"TStringList");
}

TEST(Persistent, ClassNamesAndAssignErrors) {
  TPenSettings pen, other;
  other.Width = 5;
  pen.Assign(&other);
  EXPECT_EQ(pen.Width, 5);
  EXPECT_EQ(pen.ClassName(), u"TPenSettings");
  TStringList list;
  EXPECT_EQ(static_cast<TObject&>(list).ClassName(), u"TStringList");

  TBrushSettings brush;
  try {
    pen.Assign(&brush);
    ADD_FAILURE();
  } catch (const EConvertError& e) {
    // The message names the source class first and the target second; a null source appears as
    // nil.
    EXPECT_EQ(e.Message(), u"TBrushSettings kann nicht zu TPenSettings zugewiesen werden");
  }
  try {
    list.Assign(nullptr);
    ADD_FAILURE();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), u"nil kann nicht zu TStringList zugewiesen werden");
  }
}

TEST(Component, OwnerFreesItsComponentsLastFirst) {
  std::vector<std::string> log;
  auto* owner = new TLogged(nullptr, "owner", log);
  new TLogged(owner, "a", log);
  auto* b = new TLogged(owner, "b", log);
  // Belongs to b, not to owner, so owner still counts three components.
  new TLogged(b, "b1", log);
  new TLogged(owner, "c", log);
  EXPECT_EQ(owner->ComponentCount(), 3);
  EXPECT_EQ(b->ComponentIndex(), 1);
  EXPECT_EQ(b->Owner(), owner);
  // Drops the insert entries from the construction above.
  log.clear();
  // Children go in reverse order of insertion, and b takes its own b1 along, so b1 is freed
  // between b and a.
  delete owner;
  // Each destructor body runs before the owned components go.
  EXPECT_EQ(log, (std::vector<std::string>{"free owner", "free c", "free b", "free b1", "free a"}));
}

TEST(Component, SetComponentIndexMovesWithinTheOwnersList) {
  std::vector<std::string> log;
  TLogged owner(nullptr, "owner", log);
  auto* a = new TLogged(&owner, "a", log);
  auto* b = new TLogged(&owner, "b", log);
  auto* c = new TLogged(&owner, "c", log);
  auto order = [&] {
    std::vector<TComponent*> components;
    for (int32_t i = 0; i < owner.ComponentCount(); ++i) components.push_back(owner.Components(i));
    return components;
  };
  // The index is the position after the move: taking a out leaves b, c, and putting it at 2 gives
  // b, c, a.
  a->SetComponentIndex(2);
  EXPECT_EQ(order(), (std::vector<TComponent*>{b, c, a}));
  a->SetComponentIndex(0);
  EXPECT_EQ(order(), (std::vector<TComponent*>{a, b, c}));
  c->SetComponentIndex(-5);  // kept inside the list
  EXPECT_EQ(order(), (std::vector<TComponent*>{c, a, b}));
  c->SetComponentIndex(99);
  EXPECT_EQ(order(), (std::vector<TComponent*>{a, b, c}));
  b->SetComponentIndex(1);
  EXPECT_EQ(order(), (std::vector<TComponent*>{a, b, c}));
  TLogged loose(nullptr, "loose", log);
  // Without an owner there is no list to move in: the call does nothing and the index stays -1.
  loose.SetComponentIndex(3);
  EXPECT_EQ(loose.ComponentIndex(), -1);
}

TEST(Component, FreeingAnOwnedComponentLeavesItsOwner) {
  std::vector<std::string> log;
  TLogged owner(nullptr, "owner", log);
  auto* a = new TLogged(&owner, "a", log);
  auto* b = new TLogged(&owner, "b", log);
  // The component must take itself off the owner's list, or the owner would free it a second time
  // at the end of the test. b then moves up to index 0.
  delete a;
  EXPECT_EQ(owner.ComponentCount(), 1);
  EXPECT_EQ(owner.Components(0), b);
  EXPECT_THROW(owner.Components(1), EListError);
}

TEST(Component, FreeNotificationClearsReferencesBothWays) {
  std::vector<std::string> log;
  TLogged grid(nullptr, "grid", log);
  auto* images = new TLogged(nullptr, "images", log);
  grid.Partner = images;
  // The two share no owner, so this registration is what lets grid hear that images is being
  // freed.
  images->FreeNotification(&grid);
  EXPECT_TRUE(images->ComponentState().Contains(csFreeNotification));
  delete images;
  EXPECT_EQ(grid.Partner, nullptr);
  EXPECT_NE(std::find(log.begin(), log.end(), "grid forgets partner"), log.end());

  // A partner that goes first is forgotten, so nothing dangles.
  auto* late = new TLogged(nullptr, "late", log);
  {
    // The inner scope ends early's life while late still points to it, the reverse of the case
    // above.
    TLogged early(nullptr, "early", log);
    early.FreeNotification(late);
    late->Partner = &early;
  }
  EXPECT_EQ(late->Partner, nullptr);
  // late must not reach back to early, which no longer exists.
  delete late;

  TLogged x(nullptr, "x", log), y(nullptr, "y", log);
  x.FreeNotification(&y);
  // With its last registration gone, the component also drops the state flag.
  x.RemoveFreeNotification(&y);
  EXPECT_FALSE(x.ComponentState().Contains(csFreeNotification));
}

TEST(Component, OwnerForwardsNotificationsToItsComponents) {
  std::vector<std::string> log;
  TLogged form(nullptr, "form", log);
  auto* chart = new TLogged(&form, "chart", log);
  log.clear();
  auto* series = new TLogged(&form, "series", log);
  // form passes the notification on before logging its own entry, so chart comes first.
  EXPECT_EQ(log, (std::vector<std::string>{"chart sees insert", "form sees insert"}));
  chart->Partner = series;
  // No FreeNotification was requested; having the same owner is enough for chart to be told.
  delete series;  // removal from the owner reaches the siblings
  EXPECT_EQ(chart->Partner, nullptr);
}

TEST(Component, NamesAreUniqueWithinTheOwner) {
  std::vector<std::string> log;
  TLogged owner(nullptr, "owner", log);
  auto* a = new TLogged(&owner, "a", log);
  auto* b = new TLogged(&owner, "b", log);
  a->SetName(u"gridform");
  EXPECT_EQ(owner.FindComponent(u"GRIDFORM"), a);
  try {
    // Names are compared without regard to case, so this collides with gridform, and the refused
    // name leaves b unnamed.
    b->SetName(u"GridForm");
    ADD_FAILURE();
  } catch (const EComponentError& e) {
    EXPECT_EQ(e.Message(), u"Eine Komponente mit der Bezeichnung GridForm existiert bereits");
  }
  EXPECT_EQ(b->Name(), u"");
  // Setting a component's own name again is not a clash with itself.
  a->SetName(u"gridform");
  TLogged other(nullptr, "other", log);
  // Inserting moves ownership: b leaves its former owner's list, and other will free it.
  other.InsertComponent(b);
  EXPECT_EQ(b->Owner(), &other);
  EXPECT_EQ(owner.ComponentCount(), 1);
  b->SetName(u"gridform");  // fine in the other owner
  // The name check has to come before b is detached, because a refused insertion must leave it
  // with its present owner.
  EXPECT_THROW(owner.InsertComponent(b), EComponentError);
  EXPECT_EQ(b->Owner(), &other);
}

TEST(Component, LoadingDesigningAndDestroyingStates) {
  std::vector<std::string> log;
  TLogged owner(nullptr, "owner", log);
  auto* child = new TLogged(&owner, "child", log);
  owner.BeginLoading();
  EXPECT_TRUE(owner.ComponentState() == (TComponentState{csLoading, csReading}));
  // Clears both loading flags and calls Loaded once.
  owner.EndLoading();
  EXPECT_TRUE(owner.ComponentState().Empty());
  EXPECT_EQ(owner.LoadedCalls, 1);
  owner.SetDesigning(true);
  EXPECT_TRUE(child->ComponentState().Contains(csDesigning));
  // Added after SetDesigning, so it has to take the state from its owner on insertion.
  auto* late = new TLogged(&owner, "late", log);
  EXPECT_TRUE(late->ComponentState().Contains(csDesigning));
  owner.SetDesigning(false);
  // Only marks the components; they are still alive and can be inspected until the owner is
  // destroyed.
  owner.Destroying();
  EXPECT_TRUE(child->ComponentState().Contains(csDestroying));
}

TEST(Collection, ItemsIndexesAndUpdates) {
  TFishCollection fish;
  auto* trout = static_cast<TFishItem*>(fish.Add());
  trout->Species = u"Trout";
  auto* eel = static_cast<TFishItem*>(fish.Add());
  auto* pike = static_cast<TFishItem*>(fish.Insert(0));
  EXPECT_EQ(pike->Index(), 0);
  EXPECT_EQ(trout->Index(), 1);
  // IDs count up from 0 in order of creation and ignore the position: trout has 0, eel 1 and pike
  // 2, although pike stands first.
  EXPECT_EQ(eel->ID(), 1);
  EXPECT_EQ(fish.FindItemID(2), pike);
  EXPECT_EQ(pike->Collection(), &fish);
  EXPECT_EQ(pike->GetOwner(), &fish);

  eel->SetIndex(0);
  EXPECT_EQ(fish.Items(0), eel);
  // Three items allow the indexes 0 to 2; a value outside raises an error and is not clamped as
  // SetComponentIndex does.
  EXPECT_THROW(eel->SetIndex(3), EListError);
  EXPECT_THROW(fish.Items(3), EListError);
  EXPECT_THROW(fish.Insert(4), EListError);

  fish.Updates.clear();
  // Changes made until EndUpdate are merged, so the deletion and the addition yield a single
  // Update call with null. Deleting index 0 frees eel, whose pointer must not be used afterwards.
  fish.BeginUpdate();
  fish.Delete(0);
  fish.Add();
  EXPECT_TRUE(fish.Updates.empty());
  fish.EndUpdate();
  EXPECT_EQ(fish.Updates, std::vector<TCollectionItem*>{nullptr});

  fish.Updates.clear();
  TFishItem source(nullptr);
  source.Species = u"Eel";
  // Copies into the existing item and does not replace it, so one update arrives that names this
  // item.
  fish.SetItems(0, &source);  // assignment through Items
  EXPECT_EQ(static_cast<TFishItem*>(fish.Items(0))->Species, u"Eel");
  EXPECT_EQ(fish.Updates, std::vector<TCollectionItem*>{fish.Items(0)});

  delete fish.Items(1);  // an item freed directly leaves its collection
  EXPECT_EQ(fish.Count(), 2);
  fish.Clear();
  EXPECT_EQ(fish.Count(), 0);
}

TEST(Collection, DeleteWhereFreesTheChosenItemsAndKeepsTheOrderOfTheRest) {
  TFishCollection fish;
  for (const char16_t* name : {u"Barbel", u"Nase", u"Eel", u"Chub"})
    static_cast<TFishItem*>(fish.Add())->Species = name;
  fish.Updates.clear();
  // Barbel and Eel contain an l and go, while Nase and Chub stay in that order. Two removals cause
  // one update for the whole collection.
  fish.DeleteWhere(
      [](TCollectionItem* item) { return static_cast<TFishItem*>(item)->Species.find(u'l') != String::npos; });
  ASSERT_EQ(fish.Count(), 2);
  EXPECT_EQ(static_cast<TFishItem*>(fish.Items(0))->Species, u"Nase");
  EXPECT_EQ(static_cast<TFishItem*>(fish.Items(1))->Species, u"Chub");
  EXPECT_EQ(fish.Updates, std::vector<TCollectionItem*>{nullptr});
  fish.Updates.clear();
  // When nothing matches there is no update at all.
  fish.DeleteWhere([](TCollectionItem*) { return false; });
  EXPECT_TRUE(fish.Updates.empty());
}

TEST(Collection, AssignCopiesItemByItem) {
  TFishCollection source, target;
  for (const char16_t* name : {u"Barbel", u"Nase"}) static_cast<TFishItem*>(source.Add())->Species = name;
  // An item already present shows that Assign replaces the contents: two items are expected
  // afterwards, not three.
  target.Add();
  target.Assign(&source);
  ASSERT_EQ(target.Count(), 2);
  EXPECT_EQ(static_cast<TFishItem*>(target.Items(1))->Species, u"Nase");
  EXPECT_NE(target.Items(0), source.Items(0));
  // Clearing the target before reading the source would lose the items when both are the same
  // object.
  target.Assign(&target);
  EXPECT_EQ(target.Count(), 2);
  TStringList list;
  EXPECT_THROW(target.Assign(&list), EConvertError);
  TOwnedCollection owned(&list, &CreateCollectionItem<TFishItem>);
  EXPECT_EQ(owned.GetOwner(), &list);
}

TEST(ClassRegistry, FindsRegisteredClassesByName) {
  RegisterClasses({ClassOf<TStringList>(), ClassOf<TLogged>()});
  RegisterClass(ClassOf<TStringList>());  // again: nothing happens
  // The lookup ignores case. GetClass returns null for an unknown name, whereas FindClass raises
  // EClassNotFound.
  EXPECT_EQ(GetClass(u"tstringlist"), ClassOf<TStringList>());
  EXPECT_EQ(FindClass(u"TStringList")->Name, u"TStringList");
  EXPECT_FALSE(ClassOf<TLogged>()->Create);  // no constructor the registry can call

  // Created without an owner, so the caller has to delete the object.
  TPersistent* created = FindClass(u"TStringList")->Create(nullptr);
  EXPECT_TRUE(ClassOf<TStrings>()->IsInstance(created));
  EXPECT_FALSE(ClassOf<TCollection>()->IsInstance(created));
  delete created;

  TComponent owner(nullptr);
  RegisterClass(ClassOf<TComponent>());
  // Passing an owner hands over the component, which is therefore not deleted here.
  TPersistent* component = FindClass(u"TComponent")->Create(&owner);
  EXPECT_EQ(owner.ComponentCount(), 1);
  EXPECT_EQ(owner.Components(0), component);

  try {
    FindClass(u"TNoSuchClass");
    ADD_FAILURE();
  } catch (const EClassNotFound& e) {
    EXPECT_EQ(e.Message(), u"Klasse TNoSuchClass nicht gefunden");
  }
  // The registry is shared by the whole program, so the test takes its entries out again.
  UnRegisterClasses({ClassOf<TStringList>(), ClassOf<TLogged>(), ClassOf<TComponent>()});
  EXPECT_EQ(GetClass(u"TStringList"), nullptr);
}

TEST(AbortTest, AbortRaisesTheSilentExceptionWithItsText) {
  try {
    Abort();
    FAIL() << "no exception";
  } catch (const EAbort& e) {
    EXPECT_EQ(e.Message(), u"Operation abgebrochen");
  }
}
