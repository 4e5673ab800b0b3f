#pragma once
// Helpers for the tests of records, record lists and sections: records as
// header-and-body bytes, a workbook stream to read them from, and the bytes
// an object writes.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/rtl/memory_stream.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/tests/storage/compound_document_builder.h"
#include "platform/tests/support/message_of.h"

struct Rec {
  uint16_t id;
  TRecordData body;
};

// Header and body of each record, one after the other.
inline std::vector<uint8_t> RecordBytes(const std::vector<Rec>& records) {
  std::vector<uint8_t> bytes;
  for (const Rec& r : records) {
    bytes.insert(bytes.end(), {uint8_t(r.id), uint8_t(r.id >> 8), uint8_t(r.body.size()), uint8_t(r.body.size() >> 8)});
    bytes.insert(bytes.end(), r.body.begin(), r.body.end());
  }
  return bytes;
}

// Little-endian 16-bit words as bytes.
inline std::vector<uint8_t> Words(std::initializer_list<uint16_t> words) {
  std::vector<uint8_t> bytes;
  for (uint16_t w : words) bytes.insert(bytes.end(), {uint8_t(w), uint8_t(w >> 8)});
  return bytes;
}

// The parts one after the other.
inline std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> bytes;
  for (const auto& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
  return bytes;
}

// The characters of a text as single bytes.
inline std::vector<uint8_t> Latin1(const char* text) { return std::vector<uint8_t>(text, text + std::strlen(text)); }

// A workbook stream opened for reading, with the first header taken.
class WorkbookStream {
 public:
  explicit WorkbookStream(const std::vector<uint8_t>& workbook) {
    LoadStream(FBytes, BuildCompoundDocument({{u"Workbook", workbook}}).Bytes);
    FFile = std::make_unique<TOle2File>(FBytes);
    FFile->SelectStream(u"Workbook");
    Header = ReadRecordHeader(*FFile);
  }
  std::unique_ptr<TBaseRecord> Load() { return LoadRecord(*FFile, Header); }
  TOle2File& File() { return *FFile; }
  TRecordHeader Header;

 private:
  TMemoryStream FBytes;
  std::unique_ptr<TOle2File> FFile;
};

// The bytes that save writes into a workbook stream.
template <class Save>
std::vector<uint8_t> Written(Save&& save) {
  RecordSink sink;
  save(sink.File());
  return sink.Finish();
}
