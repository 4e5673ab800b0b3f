// fuzz-deps: vlm_chart vlm_platform
// The data sources of four series of one chart, set through the checked
// roads and read from form data: each input byte is one step on series t
// (bits 2-3) with series s (bits 0-1) by its kind (bits 6-7): DataSource := s,
// DataSources.Add(s), a stored "DataSources" list of the names of the next
// byte's four 2-bit fields (s + 1 of them) read into t, or a point added to t
// (s = 0: its sources cleared). No series may come to feed itself or hold a
// source twice, and adding a point to each series must end.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "chart/control/chart_control.h"
#include "chart/messages/chart_exceptions.h"
#include "chart/series/chart_series.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/streaming/writer.h"

namespace {

constexpr size_t kSeries = 4;

String NameOf(size_t index) { return u"Fish" + IntToStr(static_cast<int32_t>(index)); }

// Reads a form record of target holding only the stored source names.
void ReadStoredSources(TChartSeries& target, const std::vector<size_t>& sources) {
  TMemoryStream stream;
  {
    TWriter writer(stream);
    writer.WriteSignature();
    writer.WriteStr(u"TChartSeries");
    writer.WriteStr(target.Name());
    writer.WriteStr(u"DataSources");
    writer.WriteListBegin();
    for (size_t source : sources) writer.WriteString(NameOf(source));
    writer.WriteListEnd();
  }
  const uint8_t ends[] = {0, 0};
  stream.Write(ends, sizeof ends);
  stream.SetPosition(0);
  stream.ReadComponent(&target);
}

// Whether a chain of series sources leads from series back to itself.
bool FeedsItself(TChartSeries* series) {
  std::vector<TChartSeries*> pending{series}, seen;
  while (!pending.empty()) {
    TChartSeries* current = pending.back();
    pending.pop_back();
    if (!current->HasDataSources()) continue;
    for (TComponent* entry : current->DataSources()->Items()) {
      if (entry == series) return true;
      auto* feeding = dynamic_cast<TChartSeries*>(entry);
      if (feeding && std::find(seen.begin(), seen.end(), feeding) == seen.end()) {
        seen.push_back(feeding);
        pending.push_back(feeding);
      }
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64) return 0;
  TChart chart(nullptr);
  TComponent owner(nullptr);
  std::array<TChartSeries*, kSeries> series{};
  for (size_t i = 0; i < kSeries; ++i) {
    series[i] = new TChartSeries(&owner);
    series[i]->SetName(NameOf(i));
    series[i]->SetParentChart(&chart);
  }
  for (size_t at = 0; at < size; ++at) {
    const uint8_t step = data[at];
    TChartSeries& target = *series[(step >> 2) & 3];
    const size_t source = step & 3;
    try {
      switch (step >> 6) {
        case 0: target.SetDataSource(series[source]); break;
        case 1: target.DataSources()->Add(series[source]); break;
        case 2: {
          const uint8_t names = at + 1 < size ? data[++at] : 0;
          std::vector<size_t> sources;
          for (size_t k = 0; k <= source; ++k) sources.push_back((names >> (2 * k)) & 3);
          ReadStoredSources(target, sources);
          break;
        }
        default:
          if (source == 0)
            target.DataSources()->Clear();
          else
            target.AddXY(static_cast<double>(at), static_cast<double>(step));
      }
    } catch (const ChartException&) {
    }
  }
  for (TChartSeries* one : series) {
    if (FeedsItself(one)) std::abort();
    if (!one->HasDataSources()) continue;
    std::vector<TComponent*> sources = one->DataSources()->Items();
    std::sort(sources.begin(), sources.end());
    if (std::adjacent_find(sources.begin(), sources.end()) != sources.end()) std::abort();
  }
  for (TChartSeries* one : series) one->AddXY(1, 1);
  return 0;
}
