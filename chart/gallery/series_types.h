#pragma once
// The process-wide lists of chart types that galleries and design tools read:
// the series and function types (an entry pairs a series class with a data
// function class, either may be missing), the tool classes and the animation
// classes. Units that bring a type register it when the program starts.
#include <cstdint>
#include <memory>
#include <vector>

#include "chart/messages/chart_messages.h"
#include "platform/rtl/class_registry.h"

// One gallery type. The texts are message ids, read when shown, so that a
// change of the message table's language shows through.
struct TZadSeriesType {
  TPersistentClass SeriesClass = nullptr;
  TPersistentClass FunctionClass = nullptr;
  TChartMessage Description = cmUnused;
  TChartMessage GalleryPage = cmUnused;
  int32_t NumGallerySeries = 1;
  int32_t SubIndex = 0;
};

// The registered series and function types, in order of registration; the
// list owns its entries.
class TZadSeriesTypes {
 public:
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  // Entry Index; EListError for an index outside the list.
  TZadSeriesType* Get(int32_t Index) const;
  // The first plain series entry of ASeriesClass (one without a function
  // class); nullptr when there is none.
  TZadSeriesType* Find(TPersistentClass ASeriesClass) const;
  TZadSeriesType* Add(const TZadSeriesType& Entry);
  // Frees the entries whose series class (IsSeries) or function class is AClass.
  void RemoveEntries(bool IsSeries, TPersistentClass AClass);
  void Clear() { FItems.clear(); }

 private:
  std::vector<std::unique_ptr<TZadSeriesType>> FItems;
};

// A list of classes it does not own: the tool types and the animation types.
class TZadToolTypes {
 public:
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  // Entry Index; EListError for an index outside the list.
  TPersistentClass Get(int32_t Index) const;
  void Add(TPersistentClass AClass) { FItems.push_back(AClass); }
  void Remove(TPersistentClass AClass);
  void Clear() { FItems.clear(); }

 private:
  std::vector<TPersistentClass> FItems;
};

// Each registry is made on first use and lives until FreeChartTypeRegistries.
TZadSeriesTypes& SeriesTypeRegistry();
TZadToolTypes& ToolTypeRegistry();
TZadToolTypes& AnimationTypeRegistry();
// Frees the series-type registry with its entries, then the tool-type and
// the animation-type registry.
void FreeChartTypeRegistries();

// Registers the classes for form data and appends an entry; a main type
// (SubIndex 0) whose pair of classes is already there is not added again.
void AddSeriesTypeEntry(TPersistentClass SeriesClass, TPersistentClass FunctionClass, TChartMessage Description,
                        int32_t SubIndex, int32_t NumGallerySeries, TChartMessage GalleryPage);
// A function type: an entry without series class and with SubIndex 0.
void AddFunctionTypeEntry(TPersistentClass FunctionClass, TChartMessage Description, TChartMessage GalleryPage,
                          int32_t NumGallerySeries);
// Frees every entry whose series class (IsSeries) or function class is AClass.
void RemoveTypeEntries(bool IsSeries, TPersistentClass AClass);
void RemoveFunctionTypes(std::initializer_list<TPersistentClass> FunctionClasses);
