// Workbooks written by another program (tests/fixtures/make_compound_fixtures.py)
// are opened, read record by record and rewritten.
#include <gtest/gtest.h>

#include "platform/rtl/file_stream.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/formulas/formula_records.h"
#include "xlsAdapter/records/other_records.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/tests/storage/compound_document_builder.h"

namespace {

const String kTwoSheetsFixture = Utf8ToString(VLM_TEST_FIXTURES "/xlwt_two_sheets.xls");

struct LoadedRecord {
  std::unique_ptr<TBaseRecord> record;
  std::vector<uint8_t> raw;  // header and body of the record and its followers, as read
};

std::vector<LoadedRecord> LoadAll(TOle2File& file) {
  file.SelectStream(u"Workbook");
  std::vector<uint8_t> stream(file.Length());
  file.ReadMem(stream.data(), stream.size());
  file.SelectStream(u"Workbook");
  TRecordHeader next = ReadRecordHeader(file);
  std::vector<LoadedRecord> records;
  for (size_t offset = 0; offset + 3 < stream.size();) {
    LoadedRecord loaded;
    loaded.record = LoadRecord(file, next);
    // Dropped records count no bytes; their size as read is the base record's.
    size_t size = loaded.record->TotalSize() > 0 ? loaded.record->TotalSize() : loaded.record->TBaseRecord::TotalSize();
    loaded.raw.assign(stream.begin() + offset, stream.begin() + offset + size);
    offset += size;
    records.push_back(std::move(loaded));
  }
  return records;
}

TEST(XlsFileFixture, ReadsTheWorkbookStreamAsTypedRecords) {
  TFileStream input(kTwoSheetsFixture, fmOpenRead | fmShareDenyNone);
  TOle2File file(input);
  std::vector<LoadedRecord> records = LoadAll(file);
  int bofs = 0, eofs = 0, formulas = 0, continued = 0;
  for (const LoadedRecord& r : records) {
    bofs += dynamic_cast<TBOFRecord*>(r.record.get()) != nullptr;
    eofs += dynamic_cast<TEOFRecord*>(r.record.get()) != nullptr;
    formulas += dynamic_cast<TFormulaRecord*>(r.record.get()) != nullptr;
    continued += r.record->Continue != nullptr;
  }
  EXPECT_EQ(bofs, 3);  // globals and two sheets
  EXPECT_EQ(eofs, 3);
  EXPECT_EQ(formulas, 1);
  EXPECT_GE(continued, 1);  // the long text's string table goes on in CONTINUE records
  EXPECT_EQ(GetWord(records.front().record->Data, 0), 0x0600);
}

TEST(XlsFileFixture, RewritesEveryKeptRecordByteForByte) {
  TFileStream input(kTwoSheetsFixture, fmOpenRead | fmShareDenyNone);
  TOle2File file(input);
  std::vector<LoadedRecord> records = LoadAll(file);
  std::vector<uint8_t> expected;
  int64_t total = 0;
  for (const LoadedRecord& r : records) {
    if (r.record->TotalSize() > 0) expected.insert(expected.end(), r.raw.begin(), r.raw.end());
    // A loaded formula is marked to be calculated when the file is opened.
    if (dynamic_cast<TFormulaRecord*>(r.record.get())) expected[expected.size() - r.raw.size() + 4 + 14] |= 0x02;
    total += r.record->TotalSize();
  }
  TMemoryStream output;
  file.PrepareForWrite(output, u"Workbook", {});
  for (LoadedRecord& r : records) r.record->SaveToStream(file);
  EXPECT_EQ(file.Position(), total);
  file.FinishWrite();

  output.SetPosition(0);
  TOle2File reader(output);
  reader.SelectStream(u"Workbook");
  std::vector<uint8_t> written(total);
  reader.ReadMem(written.data(), total);
  EXPECT_EQ(written, expected);
}

}  // namespace
