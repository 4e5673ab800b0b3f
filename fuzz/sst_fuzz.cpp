// fuzz-deps: vlm_xls vlm_platform
// Reads the input as an SST record and its CONTINUE records (each piece is a
// 16-bit length and that many bytes), loads the shared string table, attaches
// text cells, reads every entry, adds texts and sizes the table for writing;
// the same pieces are also read as single strings and as text cell records.
#include <cstdint>
#include <memory>
#include <vector>

#include "xlsAdapter/strings/excel_string.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/strings/shared_string_table.h"
#include "xlsAdapter/strings/string_records.h"

namespace {

template <class Record>
std::unique_ptr<Record> Chain(uint16_t id, const std::vector<TRecordData>& pieces) {
  auto record = std::make_unique<Record>(id, pieces[0]);
  TBaseRecord* tail = record.get();
  for (size_t i = 1; i < pieces.size(); ++i) {
    tail->AddContinue(std::make_unique<TContinueRecord>(xlr_CONTINUE, pieces[i]));
    tail = tail->Continue.get();
  }
  return record;
}

void ReadAsTable(const std::vector<TRecordData>& pieces) {
  TSST table;
  std::vector<std::unique_ptr<TLabelSSTRecord>> cells;
  try {
    auto sst = Chain<TSSTRecord>(xlr_SST, pieces);
    table.Load(*sst);
  } catch (const Exception&) {
  }
  for (int32_t i = 0; i < table.Count() && i < 64; ++i) {
    cells.push_back(std::make_unique<TLabelSSTRecord>(xlr_LABELSST, TRecordData{0, 0, 0, 0, 15, 0, uint8_t(i), 0, 0, 0}));
    cells.back()->AttachToSST(&table);
  }
  table.Sort();
  for (int32_t i = 0; i < table.Count(); ++i) table.EntryText(table.EntryOffset(i));
  try {
    for (size_t i = 0; i < cells.size(); i += 2) {
      TRichString text = cells[i]->AsRichString();
      cells[i]->SetAsRichString(text);
      cells[i]->SetAsString(text.Value + u"\u0416");
    }
  } catch (const Exception&) {  // a text of 65,535 characters has no room for one more
  }
  cells.resize(cells.size() / 2);
  table.FixRefs();
  table.TotalSize();
}

void ReadAsStrings(const std::vector<TRecordData>& pieces) {
  for (TStrLenLength width : {1, 2}) {
    try {
      auto record = Chain<TBaseRecord>(0x0204, pieces);
      const TBaseRecord* at = record.get();
      size_t offset = 0;
      TExcelString s(width, at, offset);
      s.Value();
      TExcelString(width, s.Value(), s.OptionFlags & 1).Bytes();
    } catch (const Exception&) {
    }
  }
  for (uint16_t id : {0x0204, 0x00D6}) {
    try {
      std::unique_ptr<TBaseRecord> record = CreateRecord(id, pieces[0]);
      TBaseRecord* tail = record.get();
      for (size_t i = 1; i < pieces.size(); ++i) {
        tail->AddContinue(std::make_unique<TContinueRecord>(xlr_CONTINUE, pieces[i]));
        tail = tail->Continue.get();
      }
      static_cast<TCellRecord&>(*record).GetValue();
      if (auto* rich = dynamic_cast<TRStringRecord*>(record.get())) rich->AsRichString();
    } catch (const Exception&) {
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 256 * 1024) return 0;
  std::vector<TRecordData> pieces;
  size_t p = 0;
  while (p + 2 <= size && pieces.size() < 64) {
    size_t length = std::min<size_t>(data[p] | (data[p + 1] << 8), std::min<size_t>(size - p - 2, 8224));
    pieces.emplace_back(data + p + 2, data + p + 2 + length);
    p += 2 + length;
  }
  if (pieces.empty()) return 0;
  ReadAsTable(pieces);
  ReadAsStrings(pieces);
  return 0;
}
