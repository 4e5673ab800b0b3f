#pragma once
// A small workbook for formula tests: named sheets, defined names, the real
// sheet-reference table, and master cells with ARRAY and TABLE bodies.
#include <map>
#include <utility>
#include <vector>

#include "xlsAdapter/formulas/external_references.h"
#include "xlsAdapter/formulas/formula_names.h"
#include "xlsAdapter/formulas/formula_parser.h"
#include "xlsAdapter/tests/records/record_test_support.h"  // MessageOf

struct TTestName {
  String Text;
  int32_t Sheet = -1;
};

class TTestFormulaCells : public TFormulaParseContext, public TFormulaWorkbook, public TFormulaNameList {
 public:
  std::vector<String> Sheets{u"Sheet1", u"Sheet2", u"Sheet3", u"My Sheet", u"Bob's list"};
  std::vector<TTestName> DefinedNames;
  TReferences References;
  std::map<std::pair<int32_t, int32_t>, TRecordData> ArrayBodies;
  std::map<std::pair<int32_t, int32_t>, TRecordData> TableBodies;

  // TFormulaWorkbook and TFormulaNameList
  int32_t SheetCount() const override { return static_cast<int32_t>(Sheets.size()); }
  String SheetName(int32_t sheet) const override { return Sheets.at(sheet); }
  const TFormulaNameList* Names() const override { return this; }
  int32_t NameCount() const override { return static_cast<int32_t>(DefinedNames.size()); }
  String NameText(int32_t index) const override { return DefinedNames.at(index).Text; }
  int32_t NameSheet(int32_t index) const override { return DefinedNames.at(index).Sheet; }

  // TFormulaResolver
  String GetName(int32_t externSheet, int32_t nameIndex) override;
  String GetSheetName(int32_t externSheet) override;
  const TRecordData& ArrayFormulaData(int32_t row, int32_t col) override;
  const TRecordData& TableFormulaData(int32_t row, int32_t col) override;

  // TFormulaParseContext
  int32_t FindSheet(const String& name) override;
  int32_t AddSheetReference(int32_t firstSheet, int32_t lastSheet) override;
  TReferencesState ReferencesState() override { return References.State(); }
  void RestoreReferences(const TReferencesState& state) override { References.Restore(state); }
};


// Token bytes with their 16-bit count in front.
TRecordData WithCount(const std::vector<uint8_t>& tokens);
// Decodes tokens (count added in front), with extra data after them.
String Decode(const std::vector<uint8_t>& tokens, TFormulaResolver* cells = nullptr,
              const std::vector<uint8_t>& extra = {});
