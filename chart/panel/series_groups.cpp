/*
 * Keeps named groups of a chart's series and switches each group on or off as a whole. A group
 * holds plain pointers it does not own, so Add and SetSeries ask the chart for a notice when a
 * series is freed, and RemoveSeries then drops the pointers. In a form a group is stored as series
 * positions. Reading only parks them in FTempSeries; ResolveStoredSeries must run once the chart's
 * list is filled to turn them into pointers.
 */
#include "chart/panel/series_groups.h"

#include <algorithm>

#include "chart/panel/custom_axis_panel.h"
#include "chart/series/custom_chart_series.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/streaming/filer.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/rtl/streaming/reader.h"
#include "platform/rtl/streaming/writer.h"
#include "platform/rtl/string_utils.h"

TSeriesGroup::TSeriesGroup(TCollection* Collection)
    : TCollectionItem(Collection), FSeries(Collection ? static_cast<TSeriesGroups*>(Collection)->Chart : nullptr) {
  // Without a collection the name is "Group1".
  Name = u"Group" + IntToStr(Collection ? Collection->Count() : 1);
}

void TSeriesGroup::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TSeriesGroup*>(Source);
  if (!source) {
    TCollectionItem::Assign(Source);
    return;
  }
  Name = source->Name;
  SetSeries(source->FSeries);
}

void TSeriesGroup::Add(TCustomChartSeries* Series) {
  WatchSeries(Series);
  FSeries.push_back(Series);
}

void TSeriesGroup::SetSeries(const TCustomSeriesList& Value) {
  for (TCustomChartSeries* series : Value) WatchSeries(series);
  // Only the entries are copied; the list keeps its own owner, which WatchSeries relies on.
  FSeries.assign(Value.begin(), Value.end());
}

void TSeriesGroup::WatchSeries(TCustomChartSeries* Series) {
  // A group made without a collection has no owner chart, so nothing is watched for it.
  if (TCustomAxisPanel* chart = FSeries.Owner()) chart->FreeNotification(Series);
}

const TPropertyTable& TSeriesGroup::PublishedProperties() const {
  using P = TPropertyOf<TSeriesGroup>;
  // Written even when empty: a group is created with a name after its place,
  // so an emptied name would otherwise read back as that one.
  static const TPropertyTable table(TCollectionItem::PublishedProperties(),
                                    {P::Text(u"Name", &TSeriesGroup::GetName, &TSeriesGroup::SetName,
                                             {.Stored = [](TSeriesGroup&) { return true; }})});
  return table;
}

TSeriesGroupActive TSeriesGroup::Active() const {
  const auto active =
      std::count_if(FSeries.begin(), FSeries.end(), [](const TCustomChartSeries* series) { return series->Active(); });
  // This test comes first so that an empty group (0 of 0) gives gaYes. With two of three series
  // active neither test holds, and the result is gaSome.
  if (active == static_cast<std::ptrdiff_t>(FSeries.size())) return gaYes;
  return active == 0 ? gaNo : gaSome;
}

void TSeriesGroup::SetActive(TSeriesGroupActive Value) {
  // A group in the gaSome state never equals gaYes or gaNo, so a mixed group always goes on to the
  // loop.
  if (Value == gaSome || Value == Active()) return;
  for (TCustomChartSeries* series : FSeries) series->SetActive(Value == gaYes);
}

void TSeriesGroup::DefineProperties(TFiler& Filer) {
  TCollectionItem::DefineProperties(Filer);
  Filer.DefineProperty(
      u"Series",
      [this](TReader& reader) {
        // A fresh list replaces positions left from an earlier read; FSeries stays as it is until
        // they are resolved.
        FTempSeries = std::make_unique<std::vector<String>>();
        reader.ReadListBegin();
        while (!reader.EndOfList()) FTempSeries->push_back(reader.ReadString());
        reader.ReadListEnd();
      },
      [this](TWriter& writer) {
        writer.WriteListBegin();
        // The position is written as text, "2" for the third series, and the reader above expects
        // strings.
        for (const TCustomChartSeries* series : FSeries) writer.WriteString(IntToStr(series->SeriesIndex()));
        writer.WriteListEnd();
      },
      !FSeries.empty());
}

void TSeriesGroup::ResolveStoredSeries(const TCustomSeriesList& All) {
  // Moving the positions out empties FTempSeries, so a second call changes nothing and cannot undo
  // later edits to the group.
  const std::unique_ptr<std::vector<String>> positions = std::move(FTempSeries);
  if (!positions || positions->empty()) return;
  FSeries.clear();
  for (const String& text : *positions) {
    int32_t index = -1;
    // With three series in All, the positions "0", "7" and "x" leave only the first series in the
    // group.
    if (TryStrToInt(text, index) && index >= 0 && index < All.Count()) FSeries.push_back(All.Items(index));
  }
}

TSeriesGroups::TSeriesGroups(TCustomAxisPanel* AChart)
    : TCollection(&CreateCollectionItem<TSeriesGroup>), Chart(AChart) {}

TPersistent* TSeriesGroups::GetOwner() { return Chart; }

int32_t TSeriesGroups::Contains(const TCustomChartSeries* Series) const {
  for (int32_t i = 0; i < Count(); ++i) {
    const TCustomSeriesList& series = Items(i)->Series();
    if (std::find(series.begin(), series.end(), Series) != series.end()) return i;
  }
  return -1;
}

TSeriesGroup* TSeriesGroups::FindByName(const String& Name, bool CaseSensitive) const {
  for (int32_t i = 0; i < Count(); ++i) {
    TSeriesGroup* group = Items(i);
    if (CaseSensitive ? group->Name == Name : SameText(group->Name, Name)) return group;
  }
  return nullptr;
}

void TSeriesGroups::ResolveStoredSeries(const TCustomSeriesList& All) {
  for (int32_t i = 0; i < Count(); ++i) Items(i)->ResolveStoredSeries(All);
}

void TSeriesGroups::RemoveSeries(const TComponent* Series) {
  // Only pointers are compared, so Series may be partly destroyed already. Repeated entries go
  // too, as Add does not check for duplicates.
  for (int32_t i = 0; i < Count(); ++i) std::erase(Items(i)->Series(), Series);
}
