// The chart type registries and their entry routines.
#include "chart/gallery/series_types.h"

#include <algorithm>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"

namespace {

// The index is tested while still signed, so -1 is refused instead of becoming a huge size_t in
// the cast. With three items 0 to 2 pass, while -1 and 3 throw; an empty list refuses every index.
template <typename T>
const T& CheckedItem(const std::vector<T>& Items, int32_t Index) {
  if (Index < 0 || Index >= static_cast<int32_t>(Items.size())) throw EListError(Messages::SListIndexError, {Index});
  return Items[static_cast<size_t>(Index)];
}

// A function's static is built at the first call, so a unit that registers its types during static
// initialisation finds the holder ready whatever the order of units. The holder itself is
// returned, not the registry, so that FreeChartTypeRegistries can empty it.
std::unique_ptr<TZadSeriesTypes>& SeriesTypesHolder() {
  static std::unique_ptr<TZadSeriesTypes> registry;
  return registry;
}
std::unique_ptr<TZadToolTypes>& ToolTypesHolder() {
  static std::unique_ptr<TZadToolTypes> registry;
  return registry;
}
std::unique_ptr<TZadToolTypes>& AnimationTypesHolder() {
  static std::unique_ptr<TZadToolTypes> registry;
  return registry;
}

// A call after FreeChartTypeRegistries makes a new, empty registry. References obtained before
// that are dangling, so fetch the registry again instead of keeping one.
template <typename T>
T& MadeOnFirstUse(std::unique_ptr<T>& Holder) {
  if (!Holder) Holder = std::make_unique<T>();
  return *Holder;
}

}  // namespace

TZadSeriesType* TZadSeriesTypes::Get(int32_t Index) const { return CheckedItem(FItems, Index).get(); }

TZadSeriesType* TZadSeriesTypes::Find(TPersistentClass ASeriesClass) const {
  for (const auto& entry : FItems)
    if (entry->SeriesClass == ASeriesClass && !entry->FunctionClass) return entry.get();
  return nullptr;
}

// Entry is copied into an allocation of its own, so the returned pointer survives growth of the
// vector; it ends when the entry is removed or the list is cleared or freed.
TZadSeriesType* TZadSeriesTypes::Add(const TZadSeriesType& Entry) {
  FItems.push_back(std::make_unique<TZadSeriesType>(Entry));
  return FItems.back().get();
}

// Only the chosen side of the pair is compared: a series class also takes its entries with a
// function class along. A null AClass matches entries lacking that side, so (true, nullptr) would
// drop all function types.
void TZadSeriesTypes::RemoveEntries(bool IsSeries, TPersistentClass AClass) {
  std::erase_if(FItems, [&](const std::unique_ptr<TZadSeriesType>& entry) {
    return (IsSeries ? entry->SeriesClass : entry->FunctionClass) == AClass;
  });
}

TPersistentClass TZadToolTypes::Get(int32_t Index) const { return CheckedItem(FItems, Index); }

// Add does not look for duplicates, so every occurrence of the class goes here.
void TZadToolTypes::Remove(TPersistentClass AClass) { std::erase(FItems, AClass); }

TZadSeriesTypes& SeriesTypeRegistry() { return MadeOnFirstUse(SeriesTypesHolder()); }
TZadToolTypes& ToolTypeRegistry() { return MadeOnFirstUse(ToolTypesHolder()); }
TZadToolTypes& AnimationTypeRegistry() { return MadeOnFirstUse(AnimationTypesHolder()); }

// Works on the holders, because going through the registry functions would create a missing
// registry just to free it.
void FreeChartTypeRegistries() {
  SeriesTypesHolder().reset();
  ToolTypesHolder().reset();
  AnimationTypesHolder().reset();
}

void AddSeriesTypeEntry(TPersistentClass SeriesClass, TPersistentClass FunctionClass, TChartMessage Description,
                        int32_t SubIndex, int32_t NumGallerySeries, TChartMessage GalleryPage) {
  // A class registered here goes to the default group, which every look-up
  // searches whatever group is active, so no group is made active first.
  if (SeriesClass) RegisterClass(SeriesClass);
  if (FunctionClass) RegisterClass(FunctionClass);
  TZadSeriesTypes& registry = SeriesTypeRegistry();
  // Variants with another SubIndex are appended without this search. The search ignores the
  // SubIndex of the entries it meets, so a main type has to be registered before its variants, or
  // it is taken as present.
  if (SubIndex == 0)
    for (int32_t i = 0; i < registry.Count(); ++i)
      if (registry.Get(i)->SeriesClass == SeriesClass && registry.Get(i)->FunctionClass == FunctionClass) return;
  // The values follow the field order of TZadSeriesType, which differs from the parameter order.
  // NumGallerySeries and SubIndex are both int32_t, so swapping them would still compile.
  registry.Add({SeriesClass, FunctionClass, Description, GalleryPage, NumGallerySeries, SubIndex});
}

void AddFunctionTypeEntry(TPersistentClass FunctionClass, TChartMessage Description, TChartMessage GalleryPage,
                          int32_t NumGallerySeries) {
  AddSeriesTypeEntry(nullptr, FunctionClass, Description, 0, NumGallerySeries, GalleryPage);
}

void RemoveTypeEntries(bool IsSeries, TPersistentClass AClass) { SeriesTypeRegistry().RemoveEntries(IsSeries, AClass); }

void RemoveFunctionTypes(std::initializer_list<TPersistentClass> FunctionClasses) {
  for (TPersistentClass aClass : FunctionClasses) RemoveTypeEntries(false, aClass);
}
