// One 50-year run of the bundled example river system (runs per second), to
// plan replicate runs from a measured figure.
//
// The sections and weirs come from Data/sections-source.txt, the plain-text
// source of Data/Sections.xls; the species from each section's Parameter.txt.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/model/Section.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/random.h"
#include "platform/rtl/string_list.h"

namespace {
const std::filesystem::path kDataFolder = std::filesystem::path(VLM_SOURCE_DIR) / "Data";

String DataPath(const std::string& name) { return Utf8ToString((kDataFolder / name).string()); }

// Builds the river system of the workbook source: "[sheet]" lines start the
// river sections (first sheet) and the weirs (second); each sheet's first row
// names the keys of columns B to O.
void LoadBundledRiverSystem(TSectionlist& list) {
  TStringList lines;
  lines.LoadFromFile(DataPath("sections-source.txt"));
  TStringList cells;
  cells.SetDelimiter(u'\t');
  cells.SetStrictDelimiter(true);
  TStringList keys;
  int32_t sheet = -1;
  for (int32_t i = 0; i < lines.Count(); ++i) {
    const String line = lines.Strings(i);
    if (line.empty() || line[0] == u'#') continue;
    if (line[0] == u'[') {
      ++sheet;
      keys.Clear();
      continue;
    }
    cells.SetDelimitedText(line);
    if (keys.Count() == 0) {
      keys.Assign(&cells);
      continue;
    }
    auto section = std::make_unique<TSection>(sheet);
    section->SetSection_Code(cells.Strings(0));
    for (int32_t c = 1; c < cells.Count() && c < keys.Count(); ++c)
      section->Datalist().push_back(
          std::make_unique<TSectionDataParameter>(keys.Strings(c), cells.Strings(c), keys.Strings(c)));
    if (sheet == 0) {
      section->Specieslist()->SetSpecieslist_Path(DataPath(StringToUtf8(section->Section_Code()) + "/"));
      section->Specieslist()->Load_Species();
    }
    list.AddSection(std::move(section));
  }
}

void BM_FiftyYearsOfTheBundledRiverSystem(benchmark::State& state) {
  GetLocaleFormatSettings(1033, FormatSettings);
  TSectionlist list;
  LoadBundledRiverSystem(list);
  list.SetYearsOfSimulation(50);
  RandSeed = 1;
  for (auto _ : state) {
    list.RunSimulation();
    benchmark::DoNotOptimize(list.GetSectionByIndex(0)->Specieslist()->Species()[0]->ResultList().back().get());
  }
  state.counters["runs"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FiftyYearsOfTheBundledRiverSystem)->Unit(benchmark::kMicrosecond);
}  // namespace
