/*
 * LABELSST cells hold an offset into the shared string table instead of text, and count as one
 * reference to that entry. On loading, AttachToSST turns the stored file index into the offset; on
 * saving, the offset is turned back into the index recorded by the table's own save, so the table
 * has to be written before its cells. LABEL and RSTRING carry their text inline and are only
 * decoded here.
 */
#include "xlsAdapter/strings/string_records.h"

#include "xlsAdapter/strings/excel_string.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/strings/shared_string_table.h"
#include "xlsAdapter/xls_messages.h"

namespace {

// The text at byte 6 of a LABEL or RSTRING, read across the record's chain;
// record and position end after it.
String CellText(const TBaseRecord*& record, size_t& position) {
  position = 6;
  return TExcelString(2, record, position).Value();
}

}  // namespace

// ---- LABELSST

TLabelSSTRecord::~TLabelSSTRecord() {
  if (SST && pSSTEntry >= 0) SST->Release(pSSTEntry);
}

std::unique_ptr<TLabelSSTRecord> TLabelSSTRecord::CreateFromData(uint16_t aRow, uint16_t aCol, uint16_t aXF,
                                                                 TSST* aSST) {
  auto record = TCellRecord::CreateFromData<TLabelSSTRecord>(xlr_LABELSST, 10, aRow, aCol, aXF);
  record->SST = aSST;
  return record;
}

void TLabelSSTRecord::AttachToSST(TSST* aSST) {
  // The stored index counts in file order, so cells must be attached before the table is first
  // sorted. Because the lookup comes first, an index that raises leaves the cell's old entry and
  // reference as they were.
  const int64_t entry = aSST->EntryOffset(GetLongWord(Data, 6));
  if (SST && pSSTEntry >= 0) SST->Release(pSSTEntry);
  SST = aSST;
  pSSTEntry = entry;
  SST->AddRef(pSSTEntry);
}

String TLabelSSTRecord::AsString() const {
  if (!SST || pSSTEntry < 0) return {};
  return SST->EntryPlainText(pSSTEntry);
}

void TLabelSSTRecord::SetAsString(const String& value) { SetAsRichString({value, {}}); }

TRichString TLabelSSTRecord::AsRichString() const {
  if (!SST || pSSTEntry < 0) return {};
  return SST->EntryText(pSSTEntry);
}

void TLabelSSTRecord::SetAsRichString(const TRichString& value) {
  if (!SST) throw EAssertionFailed(XlsMessages::AssertNoSST);
  const int64_t entry = SST->AddStringEntry(value.Value, value.RTFRuns);
  // AddStringEntry has already counted the new reference, so only the old one is given back;
  // setting the same text again leaves the count unchanged.
  if (pSSTEntry >= 0) SST->Release(pSSTEntry);
  pSSTEntry = entry;
}

Variant TLabelSSTRecord::GetValue() { return Variant(AsString()); }

void TLabelSSTRecord::SetValue(const Variant& value) { SetAsString(VarToStr(value)); }

std::unique_ptr<TBaseRecord> TLabelSSTRecord::DoCopyTo() const {
  std::unique_ptr<TBaseRecord> copy = TRecordClass::DoCopyTo();
  auto* label = static_cast<TLabelSSTRecord*>(copy.get());
  label->SST = SST;
  if (SST && pSSTEntry >= 0) {
    label->pSSTEntry = pSSTEntry;
    // The copy's destructor releases the entry, so without this the count would drop once too
    // often.
    SST->AddRef(pSSTEntry);
  }
  return copy;
}

void TLabelSSTRecord::SaveToStream(TOle2File& Workbook) {
  if (SST && pSSTEntry >= 0) SetLongWord(Data, 6, SST->SavedIndex(pSSTEntry));
  TRecordClass::SaveToStream(Workbook);
}

// ---- LABEL and RSTRING

Variant TLabelRecord::GetValue() {
  const TBaseRecord* record = this;
  size_t position;
  return Variant(CellText(record, position));
}

Variant TRStringRecord::GetValue() { return Variant(AsRichString().Value); }

TRichString TRStringRecord::AsRichString() const {
  const TBaseRecord* record = this;
  size_t position;
  TRichString result;
  result.Value = CellText(record, position);
  uint8_t bytes[4] = {};
  // The run count starts wherever the text ended, which may be in a later record of the chain.
  ReadRecordMem(record, position, 2, bytes);
  const uint16_t runs = GetWord(bytes, 0);
  for (uint16_t i = 0; i < runs; ++i) {
    ReadRecordMem(record, position, 4, bytes);
    result.RTFRuns.push_back({GetWord(bytes, 0), GetWord(bytes, 2)});
  }
  return result;
}
