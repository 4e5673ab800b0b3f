// The result display: the age-class bars of one year in total and per river
// section, the summary list of that year, and the adults, subadults and
// floods per year.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "app/windows/ChartWindow.h"
#include "app/model/Section.h"
#include "chart/control/chart_control.h"
#include "chart/series/bars/bar_series.h"
#include "chart/series/lines/line_series.h"
#include "chart/series/lines/point_series.h"
#include "platform/graphics/colors.h"
#include "platform/rtl/number_format.h"
#include "platform/ui/controls/lists/value_list_editor.h"

namespace {

// The flood markers stand at the largest yearly count divided by these.
constexpr long double kEggFloodMarkerDivisor = 50;
constexpr long double kLarvaFloodMarkerDivisor = 20;

// Larvae red, subadults (classes 1 and 2) blue, adults green.
TColor AgeClassColor(int32_t k) { return k == 0 ? clRed : k <= 2 ? clBlue : clGreen; }

// The first species of a river section with its record of one year; null
// when the section has no species or the species no such year.
struct TSpeciesYear {
  const TSpecies* Species = nullptr;
  const TResults* Results = nullptr;
};

TSpeciesYear SpeciesYearOf(const TSection& section, int32_t aYear) {
  const auto& species = section.Specieslist()->Species();
  if (species.empty() || aYear < 0) return {};
  const auto& years = species.front()->ResultList();
  if (static_cast<size_t>(aYear) >= years.size()) return {};
  return {species.front().get(), years[static_cast<size_t>(aYear)]->CycleResults()};
}

// The river sections in list order; weirs have no fish.
std::vector<const TSection*> RiverSectionsOf(const TSectionlist& list) {
  std::vector<const TSection*> sections;
  for (int32_t i = 0; i < list.GetSectionsCount(); ++i) {
    const TSection* section = list.GetSectionByIndex(i);
    if (section->Section_Type() == section->Section_Type_Section()) sections.push_back(section);
  }
  return sections;
}

// Counts per age class summed over sections; the list grows to the largest
// number of classes added.
class TAgeClassSums {
 public:
  void Add(const TSpeciesYear& year) {
    if (!year.Results) return;
    const int32_t classes = std::max(year.Species->Species_MaxAge(), 0);
    if (FCounts.size() < static_cast<size_t>(classes)) FCounts.resize(static_cast<size_t>(classes), 0);
    for (int32_t k = 0; k < classes; ++k)
      FCounts[static_cast<size_t>(k)] += year.Results->GetResult_SpeciesCountPerAge(k);
  }
  // Keeps the classes, every count 0.
  void Reset() { std::fill(FCounts.begin(), FCounts.end(), 0); }
  // One bar per class at x = class + 1 in the class's colour.
  void ShowAsBars(TBarSeries& series) const {
    for (size_t k = 0; k < FCounts.size(); ++k) {
      const auto age = static_cast<int32_t>(k);
      series.AddXY(age + 1, static_cast<double>(FCounts[k]), u"", AgeClassColor(age));
    }
  }

 private:
  std::vector<int64_t> FCounts;
};

// The totals of one year that the summary list shows.
struct TYearSummary {
  int64_t Adults = 0;
  int64_t Subadults = 0;
  double Biomass = 0;
  bool FloodEgg = false;
  bool FloodLarve = false;

  void Add(const TResults& results) {
    Adults += results.CountAdult();
    Subadults += results.CountSubadult();
    Biomass += results.SumOfWeight();
    FloodEgg = FloodEgg || results.IsImpactFloodEgg();
    FloodLarve = FloodLarve || results.IsImpactFloodLarve();
  }
};

void ShowSummary(TValueListEditor& list, int32_t aYear, const TYearSummary& summary) {
  TStrings& titles = *list.TitleCaptions();
  const String caption = u"Total - Year " + IntToStr(aYear);
  if (titles.Count() == 0)
    titles.Add(caption);
  else
    titles.SetStrings(0, caption);
  TStrings& rows = *list.Strings();
  rows.BeginUpdate();
  rows.Clear();
  rows.Add(u"No. Adults [Ind]=" + IntToStr(summary.Adults));
  rows.Add(u"No. Subdults [Ind]=" + IntToStr(summary.Subadults));
  rows.Add(u"Biomass [kg]=" + FloatToStrF(summary.Biomass, ffNumber, 8, 0));
  if (summary.FloodEgg) rows.Add(u"ImpactFloodEgg=Yes");
  if (summary.FloodLarve) rows.Add(u"ImpactFloodLarve=Yes");
  rows.EndUpdate();
}

}  // namespace

void TSectionlist::ClearAgeClassDistributionAllSectionsFromYear() {
  if (FSeries_AgeClassDistribution) FSeries_AgeClassDistribution->Clear();
  if (FSummaryValueList) FSummaryValueList->Strings()->Clear();
}

void TSectionlist::ShowAgeClassDistributionAllSectionsFromYear(int32_t aYear) {
  ClearAgeClassDistributionAllSectionsFromYear();
  if (!FSeries_AgeClassDistribution) return;
  TAgeClassSums totals;
  for (const TSection* section : RiverSectionsOf(*this)) totals.Add(SpeciesYearOf(*section, aYear));
  totals.ShowAsBars(*FSeries_AgeClassDistribution);
}

void TSectionlist::ShowAgeClassDistributionEachSectionsFromYear(int32_t aYear) {
  const size_t chartCount = FSectionSeries_AgeClassDistribution ? FSectionSeries_AgeClassDistribution->size() : 0;
  TAgeClassSums counts;
  TYearSummary summary;
  size_t chart = 0;
  for (const TSection* section : RiverSectionsOf(*this)) {
    const TSpeciesYear year = SpeciesYearOf(*section, aYear);
    if (year.Results) summary.Add(*year.Results);
    // The summary takes in every river section, the charts only the first ones.
    if (chart >= chartCount) continue;
    const TSectionChart& entry = (*FSectionSeries_AgeClassDistribution)[chart++];
    counts.Reset();
    counts.Add(year);
    if (!entry.BarSerie) continue;
    entry.BarSerie->Clear();
    counts.ShowAsBars(*entry.BarSerie);
    // A detached window of the section chart follows it.
    if (entry.ExtForm) entry.ExtForm->Series_AgeClassDistribution->Assign(entry.BarSerie);
  }
  if (FSummaryValueList) ShowSummary(*FSummaryValueList, aYear, summary);
}

void TSectionlist::ClearSummarychartAllSectionsPerYear() {
  for (TChartSeries* series : std::initializer_list<TChartSeries*>{
           FSeries_CountAdultsPerYear, FSeries_CountSubadultsPerYear, FSeries_ImpactFloodEgg, FSeries_ImpactFloodLarve})
    if (series) series->Clear();
}

void TSectionlist::ShowSummarychartAllSectionsPerYear() {
  ClearSummarychartAllSectionsPerYear();
  const std::vector<const TSection*> sections = RiverSectionsOf(*this);
  std::vector<TYearSummary> years;
  double top = 0;
  for (int32_t y = 1; y <= FYearsOfSimulation; ++y) {
    TYearSummary& year = years.emplace_back();
    for (const TSection* section : sections)
      if (const TResults* results = SpeciesYearOf(*section, y).Results) year.Add(*results);
    top = std::max({top, static_cast<double>(year.Adults), static_cast<double>(year.Subadults)});
    if (FSeries_CountAdultsPerYear) FSeries_CountAdultsPerYear->AddXY(y, static_cast<double>(year.Adults), u"", clRed);
    if (FSeries_CountSubadultsPerYear)
      FSeries_CountSubadultsPerYear->AddXY(y, static_cast<double>(year.Subadults), u"", clBlue);
  }
  for (int32_t y = 1; y <= FYearsOfSimulation; ++y) {
    const TYearSummary& year = years[static_cast<size_t>(y - 1)];
    if (year.FloodEgg && FSeries_ImpactFloodEgg)
      FSeries_ImpactFloodEgg->AddXY(y, static_cast<double>(top / kEggFloodMarkerDivisor), u"", clYellow);
    if (year.FloodLarve && FSeries_ImpactFloodLarve)
      FSeries_ImpactFloodLarve->AddXY(y, static_cast<double>(top / kLarvaFloodMarkerDivisor), u"", clRed);
  }
}
