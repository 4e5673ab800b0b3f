#pragma once
// Drawing record bytes for the tests: trees written as bytes, cut into BIFF
// records at chosen points, and read back from a workbook stream.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "xlsAdapter/records/base_records.h"
#include "platform/tests/support/message_of.h"

using Bytes = std::vector<uint8_t>;

// One drawing record: header and data (an atom) or children (a container).
Bytes EscherAtom(uint16_t id, uint16_t version, uint16_t instance, const Bytes& data);
Bytes EscherContainer(uint16_t id, uint16_t instance, const std::vector<Bytes>& children);
Bytes Filled(size_t size, uint8_t seed);
Bytes Concat(const std::vector<Bytes>& parts);
Bytes Le32(uint32_t value);

// A BIFF record with its CONTINUE chain holding the bytes, cut before each
// offset in cuts (ascending, inside the bytes).
std::unique_ptr<TBaseRecord> RecordChain(uint16_t id, const Bytes& bytes, const std::vector<size_t>& cuts);

// BIFF records as stream bytes: 4-byte header and body each.
struct BiffRecord {
  uint16_t Id;
  Bytes Body;
};
Bytes BiffStream(const std::vector<BiffRecord>& records);
// Splits stream bytes into records; refuses bytes that do not split exactly.
std::vector<BiffRecord> ParseBiff(const Bytes& stream);
// The bytes of records cut as the engine cuts them: 8224 drawing bytes each,
// the first with the given id, the others CONTINUE.
std::vector<BiffRecord> CutAsEngine(uint16_t id, const Bytes& bytes);

