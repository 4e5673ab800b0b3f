// fuzz-deps: vlm_xls vlm_platform
// Reads the input as a workbook stream, record by record, reads every record's
// data across its CONTINUE chain, and writes the records back.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rtl/memory_stream.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/records/record_stream.h"
#include "fuzz/workbook_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4 || size > 1024 * 1024) return 0;
  std::vector<uint8_t> doc = WrapAsWorkbook(data, size);
  TMemoryStream input, output;  // outlive the file, which finishes writing when freed
  input.WriteBuffer(doc.data(), doc.size());
  input.SetPosition(0);
  try {
    TOle2File file(input);
    file.SelectStream(u"Workbook");
    TRecordHeader next = ReadRecordHeader(file);
    std::vector<std::unique_ptr<TBaseRecord>> records;
    for (;;) {
      try {
        records.push_back(LoadRecord(file, next));
      } catch (const Exception&) {
        break;
      }
      TBaseRecord& record = *records.back();
      try {
        const TBaseRecord* current = &record;
        size_t position = 0;
        AnsiString narrow;
        String wide;
        uint8_t options = record.Data.empty() ? 0 : record.Data[0] & 1, pieceOptions = options;
        int64_t read = 0;
        ReadRecordStr(current, position, narrow, wide, options, pieceOptions, read, record.TotalSizeNoHeaders());
      } catch (const Exception&) {
      }
      if (record.Id == 0x000A && file.NextEof(3)) break;
    }
    file.PrepareForWrite(output, u"Workbook", {});
    for (auto& record : records) {
      std::unique_ptr<TBaseRecord> copy = TBaseRecord::CopyTo(record.get());
      copy->SaveToStream(file);
    }
    file.FinishWrite();
  } catch (const Exception&) {
  }
  return 0;
}
