// Reading a river section's "Parameter.txt": a tab-separated ANSI text file
// with one header line, then per age class its age, stocking, survival rate,
// fecundity and weight.
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "app/model/Allgemein.h"
#include "app/model/Species.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/text_file.h"

namespace {
constexpr int32_t kMaxAge = 16;
constexpr int32_t kMinAgeReproduction = 4;
// Ages above this are refused: they would only grow the stocking array.
constexpr int32_t kHighestAge = 1000;

std::unique_ptr<TSpecies> NewHuchen() {
  auto species = std::make_unique<TSpecies>();
  species->SetSpecies_Code(u"Huchen");
  species->SetSpecies_Name(u"Huchen");
  species->SetSpecies_MaxAge(kMaxAge);
  species->SetSpecies_MinAgeReproduction(kMinAgeReproduction);
  species->SetSpecies_MaxSurvivalEggs(0.1f);
  species->SetSpecies_MaxSurvivalLarve(0.5f);
  species->SetSpecies_HWSurvivalEggs(0);
  species->SetSpecies_HWSurvivalLarve(0);
  return species;
}

// Both "." and "," serve as decimal mark, whatever the user's locale.
String WithLocaleDecimalMarks(String line) {
  for (char16_t& c : line)
    if (c == u'.' || c == u',') c = FormatSettings.DecimalSeparator;
  return line;
}

int32_t IntegerField(const String& text) { return IsNumericText(text, 1) ? StrToInt(text) : 0; }

// A number within the single range; anything else leaves the field 0.
float SingleField(const String& text) {
  if (!IsNumericText(text, 2)) return 0;
  const long double value = StrToFloat(text);
  return std::fabs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : 0.0f;
}

// The row of a data line, or null when its age is no whole number from 1 to kHighestAge.
std::unique_ptr<TSpeciesParamPerAge> ReadRow(const TStringList& fields) {
  auto row = std::make_unique<TSpeciesParamPerAge>();
  row->SetAge(IntegerField(fields.Strings(0)));
  if (row->Age() < 1 || row->Age() > kHighestAge) return nullptr;
  row->SetNumberAdult(IntegerField(fields.Strings(1)));
  row->SetSurvivalRate(SingleField(fields.Strings(2)));
  row->SetReproduction(SingleField(fields.Strings(3)));
  // A line without the weight keeps it at 0.
  if (fields.Count() >= 5) row->SetWeight(SingleField(fields.Strings(4)));
  return row;
}

int64_t SumOfCounts(const TResults& results, int32_t first, int32_t last) {
  int64_t sum = 0;
  for (int32_t k = first; k <= last; ++k) sum += results.GetResult_SpeciesCountPerAge(k);
  return sum;
}
}  // namespace

void TSpecieslist::Load_Species() {
  FSpecies.clear();
  const String fileName = FSpecieslist_Path + u"Parameter.txt";
  if (!FileExists(fileName)) return;

  TTextFile file;
  file.AssignFile(fileName);
  try {
    file.Reset();
  } catch (const EInOutError&) {
    return;  // a file that cannot be opened counts as missing
  }

  auto species = NewHuchen();
  auto stocking = std::make_unique<TResults>();
  double biomass = 0;
  TStringList fields;
  fields.SetDelimiter(u'\t');
  fields.SetStrictDelimiter(true);
  try {
    for (int32_t lineNumber = 1; !file.Eof(); ++lineNumber) {
      fields.SetDelimitedText(WithLocaleDecimalMarks(file.ReadLn()));
      if (lineNumber == 1 || fields.Count() < 4) continue;
      std::unique_ptr<TSpeciesParamPerAge> row = ReadRow(fields);
      if (!row) continue;
      stocking->SetResult_SpeciesCountPerAge(row->Age() - 1, row->NumberAdult());
      biomass = static_cast<double>(biomass + static_cast<long double>(row->NumberAdult()) * row->Weight());
      species->YearList().push_back(std::move(row));
    }
  } catch (const Exception&) {
    // A read failure ends the reading; the rows read so far stay.
  }
  file.CloseFile();

  stocking->SetCountSubadult(SaturatedCount(SumOfCounts(*stocking, 1, 2)));
  stocking->SetCountAdult(SaturatedCount(SumOfCounts(*stocking, kMinAgeReproduction - 1, kMaxAge - 1)));
  stocking->SetSumOfWeight(biomass);
  species->ResultList().push_back(std::make_unique<TCycleresults>(u"Year", 0, std::move(stocking)));
  FSpecies.push_back(std::move(species));
}
