#pragma once
// A spreadsheet file connected and loaded from fuzz input: a compound
// document as it is, other input taken as the bytes of its workbook stream.
// Saving it again is the round trip's matter (workbook_round_trip.h).
#include <cstdint>
#include <vector>

#include "fuzz/workbook_document.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "xlsAdapter/interface/xls_file.h"

// False when the input is no workbook the file reads.
inline bool LoadWorkbookFile(TXLSFile& file, const uint8_t* data, size_t size) {
  const std::vector<uint8_t> document = WorkbookFileBytes(data, size);
  TMemoryStream input;
  input.WriteBuffer(document.data(), static_cast<int64_t>(document.size()));
  input.SetPosition(0);
  file.Connect();
  try {
    file.LoadFromStream(input);
  } catch (const Exception&) {
    return false;
  }
  return true;
}
