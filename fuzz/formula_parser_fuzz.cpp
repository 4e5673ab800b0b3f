// fuzz-deps: vlm_xls vlm_platform
// Parses the input (UTF-8 formula text) into a token array, decodes it again,
// shifts its references by inserted, deleted and copied rows and columns and
// decodes each result; the same bytes are also walked and decoded as a raw
// token array. Every failure must be an engine exception, never a crash.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/rtl/string_utils.h"
#include "xlsAdapter/engine_utilities.h"
#include "xlsAdapter/formulas/external_references.h"
#include "xlsAdapter/formulas/formula_names.h"
#include "xlsAdapter/formulas/formula_parser.h"
#include "xlsAdapter/formulas/token_array.h"

namespace {

class TFuzzCells : public TFormulaParseContext, public TFormulaWorkbook, public TFormulaNameList {
 public:
  int32_t SheetCount() const override { return 3; }
  String SheetName(int32_t sheet) const override { return u"Sheet" + String(1, static_cast<char16_t>(u'1' + sheet)); }
  const TFormulaNameList* Names() const override { return this; }
  int32_t NameCount() const override { return 2; }
  String NameText(int32_t index) const override { return index == 0 ? u"Total" : u"Rate"; }
  int32_t NameSheet(int32_t index) const override { return index - 1; }

  String GetName(int32_t externSheet, int32_t nameIndex) override {
    return References.GetName(externSheet, nameIndex, *this);
  }
  String GetSheetName(int32_t externSheet) override { return References.GetSheetName(externSheet, *this); }
  const TRecordData& ArrayFormulaData(int32_t, int32_t) override { return Master; }
  const TRecordData& TableFormulaData(int32_t, int32_t) override { return Master; }
  int32_t FindSheet(const String& name) override {
    for (int32_t i = 0; i < SheetCount(); ++i)
      if (UpperCaseUnicode(SheetName(i)) == UpperCaseUnicode(name)) return i;
    return -1;
  }
  int32_t AddSheetReference(int32_t firstSheet, int32_t lastSheet) override {
    return References.AddSheet(SheetCount(), firstSheet, lastSheet);
  }
  TReferencesState ReferencesState() override { return References.State(); }
  void RestoreReferences(const TReferencesState& state) override { References.Restore(state); }

  TReferences References;
  // An ARRAY / TABLE body: =SUM(A1:A3)
  TRecordData Master{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 13, 0, 0x25, 0, 0, 2, 0, 0, 0xC0, 0, 0xC0, 0x42, 1, 4, 0};
};

void DecodeQuietly(const TRecordData& data, TFuzzCells& cells) {
  try {
    FormulaToText(data, 2, &cells);
  } catch (const Exception&) {
  }
}

// Walks a copy of the token array with several shifts and decodes each result.
void ShiftAndDecode(const TRecordData& data, TFuzzCells& cells) {
  TSheetInfo info;
  info.InsSheet = 0;
  info.FormulaSheet = 0;
  info.GetSheet = [&](uint16_t index) { return cells.References.GetSheet(index); };
  info.SetSheet = [&](uint16_t sheet) { return cells.References.SetSheet(sheet); };
  info.Names = &cells;
  struct Shift {
    int32_t rowPos, rowCount, rowOffset, colPos, colCount, colOffset;
  } shifts[] = {{4, 2, 0, 0, 0, 0}, {0, -3, 0, 2, -2, 0}, {65530, -6, 0, 250, -6, 0}, {0, 0, 3, 0, 0, -1}};
  for (const Shift& s : shifts) {
    TRecordData copy = data;
    try {
      ArrangeTokensInsert(copy, 2, copy.size(), s.rowPos, s.rowCount, s.rowOffset, s.colPos, s.colCount, s.colOffset,
                          info, true);
      DecodeQuietly(copy, cells);
    } catch (const Exception&) {
    }
  }
  TRecordData copy = data;
  try {
    ArrangeTokensShared(copy, 2, copy.size(), 9, 2);
    info.InsSheet = 1;
    ArrangeTokensCopySheet(copy, 2, copy.size(), info);
    DecodeQuietly(copy, cells);
  } catch (const Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  const String text = Utf8ToString(std::string_view(reinterpret_cast<const char*>(data), size));
  for (bool force3d : {false, true}) {
    TFuzzCells cells;
    cells.References.AddSheet(3, 0, 0);
    TParseString parser(text, &cells, force3d, u"Sheet2", force3d ? fmRef : fmValue);
    try {
      parser.Parse();
    } catch (const Exception&) {
      continue;
    }
    TRecordData tokens(static_cast<size_t>(parser.TotalSize()));
    parser.CopyToPtr(tokens, 0);
    FormulaToText(tokens, 2, &cells);  // a parsed formula always decodes
    ShiftAndDecode(tokens, cells);
  }
  // The raw bytes as a stored token array with extra data after the counted tokens.
  TFuzzCells cells;
  cells.References.AddSheet(3, 0, 2);
  TRecordData raw(data, data + size);
  raw.insert(raw.begin(), {static_cast<uint8_t>(size / 2), static_cast<uint8_t>(size / 512)});
  DecodeQuietly(raw, cells);
  ShiftAndDecode(raw, cells);
  return 0;
}
