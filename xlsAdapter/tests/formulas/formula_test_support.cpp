/*
 * Implements the small test workbook and the helpers that turn raw token bytes into formula text.
 * Name and sheet-name lookups go through the shared reference table, with the workbook passed
 * along as the source of names, while array and table bodies come from maps that a test fills
 * beforehand.
 */
#include "xlsAdapter/tests/formulas/formula_test_support.h"

#include "xlsAdapter/engine_utilities.h"

namespace {

const TRecordData& Body(std::map<std::pair<int32_t, int32_t>, TRecordData>& bodies, int32_t row, int32_t col,
                        uint8_t token) {
  auto found = bodies.find({row, col});
  // Keys are zero-based but the message is one-based: a missing body at {0, 0} is reported as row
  // 1, column 1.
  if (found == bodies.end())
    throw Exception(u"Formula at Row %d, column %d is not supported. Token Id: 0x%2x", {row + 1, col + 1, token});
  return found->second;
}

}  // namespace

String TTestFormulaCells::GetName(int32_t externSheet, int32_t nameIndex) {
  return References.GetName(externSheet, nameIndex, *this);
}

String TTestFormulaCells::GetSheetName(int32_t externSheet) { return References.GetSheetName(externSheet, *this); }

const TRecordData& TTestFormulaCells::ArrayFormulaData(int32_t row, int32_t col) {
  return Body(ArrayBodies, row, col, 0x01);
}

const TRecordData& TTestFormulaCells::TableFormulaData(int32_t row, int32_t col) {
  return Body(TableBodies, row, col, 0x02);
}

int32_t TTestFormulaCells::FindSheet(const String& name) {
  for (size_t i = 0; i < Sheets.size(); ++i)
    if (UpperCaseUnicode(Sheets[i]) == UpperCaseUnicode(name)) return static_cast<int32_t>(i);
  return -1;
}

int32_t TTestFormulaCells::AddSheetReference(int32_t firstSheet, int32_t lastSheet) {
  return References.AddSheet(SheetCount(), firstSheet, lastSheet);
}

TRecordData WithCount(const std::vector<uint8_t>& tokens) {
  // Low byte first: 300 tokens bytes give 0x2C, 0x01.
  TRecordData data{static_cast<uint8_t>(tokens.size()), static_cast<uint8_t>(tokens.size() >> 8)};
  data.insert(data.end(), tokens.begin(), tokens.end());
  return data;
}

String Decode(const std::vector<uint8_t>& tokens, TFormulaResolver* cells, const std::vector<uint8_t>& extra) {
  TRecordData data = WithCount(tokens);
  // The count was fixed before this append, so it covers the tokens alone and not the extra bytes.
  data.insert(data.end(), extra.begin(), extra.end());
  return FormulaToText(data, 2, cells);
}
