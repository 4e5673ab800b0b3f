// Records are placed and read by their kind tag: for every record the factory
// makes, and for the cells the engine builds itself, the tag must name the
// same classes as the record's real class does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "xlsAdapter/drawing/drawing_records.h"
#include "xlsAdapter/drawing/note_record.h"
#include "xlsAdapter/formulas/formula_records.h"
#include "xlsAdapter/records/cell_value_records.h"
#include "xlsAdapter/records/column_info_record.h"
#include "xlsAdapter/records/conditional_format_records.h"
#include "xlsAdapter/records/hyperlink_records.h"
#include "xlsAdapter/records/merged_cell_records.h"
#include "xlsAdapter/records/other_records.h"
#include "xlsAdapter/records/page_break_records.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/records/sheet_records.h"
#include "xlsAdapter/strings/string_records.h"

namespace {

// Pairs two ways of asking whether a record belongs to one class: ByKind through the tag, ByClass
// through the real C++ type, which serves as the reference. Class is just the label shown when
// they disagree.
struct TKindCheck {
  const char* Class;
  std::function<bool(TBaseRecord*)> ByKind;
  std::function<bool(TBaseRecord*)> ByClass;
};

template <class Record>
TKindCheck Check(const char* name) {
  // The lambdas capture nothing, as the class is fixed by the template argument. The name is
  // stored as a bare pointer, so it must outlive the table; string literals do.
  return {name, [](TBaseRecord* r) { return RecordAs<Record>(r) != nullptr; },
          [](TBaseRecord* r) { return dynamic_cast<Record*>(r) != nullptr; }};
}

const std::vector<TKindCheck>& Checks() {
  // Built once on first use and shared by both tests. A class without an entry here is not
  // compared, so a new record class needs its own line to be covered.
  static const std::vector<TKindCheck> checks{
      Check<TBOFRecord>("BOF"),
      Check<TEOFRecord>("EOF"),
      Check<TIgnoreRecord>("Ignore"),
      Check<TDimensionsRecord>("Dimensions"),
      Check<TCodeNameRecord>("CodeName"),
      Check<TDefColWidthRecord>("DefColWidth"),
      Check<TStandardWidthRecord>("StandardWidth"),
      Check<TDefRowHeightRecord>("DefRowHeight"),
      Check<TDrawingRecord>("Drawing"),
      Check<TColInfoRecord>("ColInfo"),
      Check<TCondFmtRecord>("CondFmt"),
      Check<TCellMergingRecord>("CellMerging"),
      Check<THLinkRecord>("HLink"),
      Check<TShrFmlaRecord>("ShrFmla"),
      Check<THPageBreakRecord>("HPageBreak"),
      Check<TVPageBreakRecord>("VPageBreak"),
      Check<TStringRecord>("String"),
      Check<TArrayRecord>("Array"),
      Check<TTableRecord>("Table"),
      Check<TMultipleValueRecord>("MultipleValue"),
      Check<TMulBlankRecord>("MulBlank"),
      Check<TMulRKRecord>("MulRK"),
      Check<TBaseRowColRecord>("RowCol"),
      Check<TRowRecord>("Row"),
      Check<TNoteRecord>("Note"),
      Check<TCellRecord>("Cell"),
      Check<TBlankRecord>("Blank"),
      Check<TNumberRecord>("Number"),
      Check<TBoolErrRecord>("BoolErr"),
      Check<TRKRecord>("RK"),
      Check<TLabelSSTRecord>("LabelSST"),
      Check<TLabelRecord>("Label"),
      Check<TRStringRecord>("RString"),
      Check<TFormulaRecord>("Formula"),
  };
  return checks;
}

void ExpectKindMatchesClass(TBaseRecord* record, const std::string& what) {
  // The record is put to the whole table, not just to its own class: a tag that wrongly claims a
  // foreign class fails just as one that denies its own.
  for (const TKindCheck& check : Checks())
    EXPECT_EQ(check.ByKind(record), check.ByClass(record)) << what << " as " << check.Class;
}

TEST(RecordKind, EveryFactoryRecordAndItsCopyAnswerAsTheirClass) {
  int made = 0;
  // Walks all ids from 0 to 0x10FF with a body of 64 zero bytes, long enough for many classes to
  // accept without a tailored body.
  for (uint32_t id = 0; id <= 0x10FF; ++id) {
    std::unique_ptr<TBaseRecord> record;
    try {
      record = CreateRecord(static_cast<uint16_t>(id), TRecordData(64, 0));
    } catch (const Exception&) {
      continue;  // a body the class refuses, or a protected file
    }
    ++made;
    ExpectKindMatchesClass(record.get(), "record 0x" + std::to_string(id));
    // The copy is checked separately because it needs a correct tag of its own.
    std::unique_ptr<TBaseRecord> copy = TBaseRecord::CopyTo(record.get());
    ExpectKindMatchesClass(copy.get(), "copy of 0x" + std::to_string(id));
  }
  // Guards against a loop that skips nearly everything and still passes: 0x1100 = 4352 ids are
  // tried and more than 4096 must yield a record, so at most 255 may be refused.
  EXPECT_GT(made, 0x1000);
}

TEST(RecordKind, CellsBuiltByTheEngineAnswerAsTheirClass) {
  std::vector<std::unique_ptr<TBaseRecord>> cells;
  cells.push_back(TBlankRecord::CreateFromData(1, 2, 15));
  cells.push_back(TNumberRecord::CreateFromData(1, 2, 15));
  cells.push_back(TBoolErrRecord::CreateFromData(1, 2, 15));
  cells.push_back(TRKRecord::CreateFromData(1, 2, 15));
  cells.push_back(TRowRecord::CreateStandard(3));
  // These two are built straight from the general classes under ids of more specific records. The
  // id alone would suggest a blank cell or a note, but the tag has to follow the class actually
  // constructed.
  cells.push_back(std::make_unique<TCellRecord>(xlr_BLANK, TRecordData(6, 0)));
  cells.push_back(std::make_unique<TBaseRowColRecord>(xlr_NOTE, TRecordData(8, 0)));
  auto mulRK = std::make_unique<TMulRKRecord>(xlr_MULRK, TRecordData{0, 0, 0, 0, 15, 0, 2, 0, 0, 0, 1, 0});
  // What goes into the list is the single cell taken out of the multiple record, a further way for
  // cells to come into being without the factory.
  cells.push_back(mulRK->ExtractOneRecord());
  auto mulBlank = std::make_unique<TMulBlankRecord>(xlr_MULBLANK, TRecordData{0, 0, 0, 0, 15, 0, 15, 0, 1, 0});
  cells.push_back(mulBlank->ExtractOneRecord());
  for (const auto& cell : cells) {
    ExpectKindMatchesClass(cell.get(), "cell 0x" + std::to_string(cell->Id));
    // The temporary copy lives until the call returns, so passing its bare pointer is valid here.
    ExpectKindMatchesClass(TBaseRecord::CopyTo(cell.get()).get(), "copied cell 0x" + std::to_string(cell->Id));
  }
}

}  // namespace
