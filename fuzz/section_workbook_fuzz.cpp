// fuzz-deps: vlm_app vlm_grid vlm_xls vlm_platform
// Builds a two-sheet workbook in memory from the input and loads it as the
// section workbook. The first byte picks the locale (bit 0: German, else
// English); the rest is text: lines are rows, tabs separate cells, a line
// starting with "[" moves to the second sheet. A cell that reads as a number
// ("." as decimal point) becomes a numeric cell, with "|<digit>" after it
// choosing its number format; any other cell is a text cell. The load ends in
// sections or the engine's error, and every section holds its 14 parameters,
// each a number under the locale or "0". The workbook built keeps its content
// through a save in memory before it is written.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/model/Allgemein.h"
#include "app/model/Section.h"
#include "app/files/SectionControls.h"
#include "fuzz/scratch_file.h"
#include "fuzz/workbook_round_trip.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format_settings.h"
#include "xlsAdapter/interface/xls_file.h"

namespace {

constexpr int32_t kMaxRows = 300;
constexpr int32_t kMaxCols = 30;
const char16_t* const kFormats[] = {u"General",   u"#,##0", u"#,##0.00",   u"0.00%",
                                    u"0.0 \"m\"", u"0.000", u"dd/mm/yyyy", u"@"};

// A number in "C" notation, all of the text.
bool ReadNumber(std::string_view text, double& value) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

void WriteCell(TXLSFile& file, int32_t row, int32_t col, std::string_view text) {
  const size_t bar = text.rfind('|');
  double number = 0;
  if (bar != std::string_view::npos && bar + 2 == text.size() && text[bar + 1] >= '0' && text[bar + 1] <= '9' &&
      ReadNumber(text.substr(0, bar), number)) {
    TRazFormat format = file.GetFormatList(0);
    format.Format = kFormats[(text[bar + 1] - '0') % std::size(kFormats)];
    file.SetCellValue(row, col, Variant(number));
    file.SetCellFormat(row, col, file.AddFormat(format));
  } else if (ReadNumber(text, number)) {
    file.SetCellValue(row, col, Variant(number));
  } else if (!text.empty()) {
    file.SetCellValue(row, col, Variant(Utf8ToString(text)));
  }
}

// The workbook of the input, saved as the section workbook; false when the
// engine refuses it.
bool WriteWorkbook(std::string_view text, const String& fileName) {
  TRoundTripFile file(nullptr, true);
  file.Connect();
  file.NewFile(2);
  file.SetActiveSheet(1);
  int32_t sheet = 1, row = 1;
  try {
    for (size_t start = 0; start <= text.size() && row <= kMaxRows;) {
      size_t end = std::min(text.find('\n', start), text.size());
      std::string_view line = text.substr(start, end - start);
      start = end + 1;
      if (line.starts_with("[")) {
        if (sheet == 1) file.SetActiveSheet(sheet = 2);
        row = 1;
        continue;
      }
      int32_t col = 1;
      for (size_t from = 0; from <= line.size() && col <= kMaxCols; ++col) {
        const size_t to = std::min(line.find('\t', from), line.size());
        WriteCell(file, row, col, line.substr(from, to - from));
        from = to + 1;
      }
      ++row;
    }
    AbortUnlessRoundTrip(file);
    file.Save(false, fileName, nullptr, nullptr, nullptr);
  } catch (const Exception&) {
    file.Disconnect();
    return false;
  }
  file.Disconnect();
  return true;
}

void CheckSections(const TSectionlist& list) {
  bool weirs = false;
  for (int32_t i = 0; i < list.GetSectionsCount(); ++i) {
    const TSection& section = *list.GetSectionByIndex(i);
    if (section.Section_Type() == 1) weirs = true;
    if (section.Section_Type() == 0 && weirs) std::abort();  // river sections come first
    if (section.Datalist().size() != 14) std::abort();
    for (const auto& parameter : section.Datalist())
      if (parameter->FValue != u"0" && !IsNumericText(parameter->FValue, 2)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 64 * 1024) return 0;
  GetLocaleFormatSettings((data[0] & 1) ? 1031 : 1033, FormatSettings);
  const String fileName = Utf8ToString((ScratchFolder() / "Sections.xls").string());
  if (!WriteWorkbook(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), fileName)) return 0;

  const TSectionControls controls;
  TSectionlist list;
  controls.HandTo(list);
  list.SetSections_Path(Utf8ToString(ScratchFolder().string() + "/"));
  list.SetSections_File(fileName);
  try {
    list.Load_Sections();
  } catch (const Exception&) {
    if (list.GetSectionsCount() != 0) std::abort();  // a failed load leaves no sections
    return 0;
  }
  list.Load_Species();
  CheckSections(list);
  return 0;
}
