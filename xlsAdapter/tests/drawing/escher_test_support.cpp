/*
 * Builds drawing records as little-endian bytes from the inside out, so each header can take its
 * size from a body that is already complete. The finished bytes then become an in-memory record
 * chain for loading, or BIFF stream bytes to compare with a save. ParseBiff reverses BiffStream.
 */
#include "xlsAdapter/tests/drawing/escher_test_support.h"

#include <stdexcept>

#include "xlsAdapter/records/record_stream.h"

namespace {

Bytes Header(uint16_t pre, uint16_t id, uint32_t size) {
  return {uint8_t(pre), uint8_t(pre >> 8), uint8_t(id), uint8_t(id >> 8), uint8_t(size), uint8_t(size >> 8),
          uint8_t(size >> 16), uint8_t(size >> 24)};
}

}  // namespace

Bytes Le32(uint32_t value) { return {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)}; }

Bytes Concat(const std::vector<Bytes>& parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

Bytes EscherAtom(uint16_t id, uint16_t version, uint16_t instance, const Bytes& data) {
  // The version fills the low 4 bits and the instance the 12 above: instance 75 with version 2
  // gives 0x04B2. A version over 15 would spill into the instance.
  return Concat({Header(uint16_t(instance << 4 | version), id, uint32_t(data.size())), data});
}

Bytes EscherContainer(uint16_t id, uint16_t instance, const std::vector<Bytes>& children) {
  Bytes body = Concat(children);
  return Concat({Header(uint16_t(instance << 4 | 0xF), id, uint32_t(body.size())), body});
}

Bytes Filled(size_t size, uint8_t seed) {
  Bytes bytes(size);
  // Steps of 7 repeat only after 256 bytes, so a shifted or lost byte shows up in a comparison.
  for (size_t i = 0; i < size; ++i) bytes[i] = uint8_t(seed + i * 7);
  return bytes;
}

std::unique_ptr<TBaseRecord> RecordChain(uint16_t id, const Bytes& bytes, const std::vector<size_t>& cuts) {
  std::vector<size_t> bounds = {0};
  bounds.insert(bounds.end(), cuts.begin(), cuts.end());
  bounds.push_back(bytes.size());
  // With 10 bytes and a cut at 3 the bounds are 0, 3, 10 and the pieces [0, 3) and [3, 10).
  auto piece = [&](size_t i) { return TRecordData(bytes.begin() + bounds[i], bytes.begin() + bounds[i + 1]); };
  auto first = std::make_unique<TBaseRecord>(id, piece(0));
  TBaseRecord* tail = first.get();
  for (size_t i = 1; i + 1 < bounds.size(); ++i) {
    tail->AddContinue(std::make_unique<TContinueRecord>(xlr_CONTINUE, piece(i)));
    // Moving the tail hangs each piece behind the previous one; the chain is owned through first.
    tail = tail->Continue.get();
  }
  return first;
}

Bytes BiffStream(const std::vector<BiffRecord>& records) {
  Bytes bytes;
  for (const BiffRecord& r : records) {
    bytes.insert(bytes.end(), {uint8_t(r.Id), uint8_t(r.Id >> 8), uint8_t(r.Body.size()), uint8_t(r.Body.size() >> 8)});
    bytes.insert(bytes.end(), r.Body.begin(), r.Body.end());
  }
  return bytes;
}

std::vector<BiffRecord> ParseBiff(const Bytes& stream) {
  std::vector<BiffRecord> records;
  size_t at = 0;
  while (at < stream.size()) {
    if (at + 4 > stream.size()) throw std::runtime_error("cut header");
    const uint16_t id = stream[at] | stream[at + 1] << 8;
    const size_t size = stream[at + 2] | stream[at + 3] << 8;
    if (at + 4 + size > stream.size()) throw std::runtime_error("cut body");
    records.push_back({id, Bytes(stream.begin() + at + 4, stream.begin() + at + 4 + size)});
    at += 4 + size;
  }
  return records;
}

std::vector<BiffRecord> CutAsEngine(uint16_t id, const Bytes& bytes) {
  std::vector<BiffRecord> records;
  // 10000 bytes give records of 8224 and 1776; empty input gives none.
  for (size_t at = 0; at < bytes.size(); at += 8224)
    records.push_back({records.empty() ? id : xlr_CONTINUE,
                       Bytes(bytes.begin() + at, bytes.begin() + std::min(bytes.size(), at + 8224))});
  return records;
}
