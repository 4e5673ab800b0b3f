#pragma once
// Windows metafiles built word by word for tests: records of a function and
// its parameters (16-bit words, in the order the file stores them), then the
// file with or without its placeable header.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/graphics/colors.h"

class WmfBuilder {
 public:
  // A record: its size in words, its function, its parameter words.
  WmfBuilder& Record(uint16_t function, std::initializer_list<uint16_t> params) {
    return Record(function, std::vector<uint16_t>(params));
  }
  WmfBuilder& Record(uint16_t function, const std::vector<uint16_t>& params) {
    Long(FRecords, uint32_t(3 + params.size()));
    FRecords.push_back(function);
    FRecords.insert(FRecords.end(), params.begin(), params.end());
    return *this;
  }
  // Bytes placed as they are, after the records so far (a damaged record).
  WmfBuilder& Raw(std::initializer_list<uint16_t> words) {
    FRecords.insert(FRecords.end(), words);
    return *this;
  }
  static uint16_t Low(COLORREF color) { return uint16_t(color & 0xFFFF); }
  static uint16_t High(COLORREF color) { return uint16_t(color >> 16); }
  // An ANSI text as words, padded with a zero byte to an even length.
  static std::vector<uint16_t> Text(const std::string& text) {
    std::vector<uint16_t> words;
    for (size_t i = 0; i < text.size(); i += 2)
      words.push_back(uint16_t(uint8_t(text[i]) | (i + 1 < text.size() ? uint8_t(text[i + 1]) << 8 : 0)));
    return words;
  }

  // The file: the placeable header with bounds (left, top, right, bottom)
  // and units per inch when inch is not zero, the metafile's header
  // declaring objects, the records and the end record.
  std::vector<uint8_t> Bytes(uint16_t objects, uint16_t inch = 0, std::initializer_list<int16_t> bounds = {}) const {
    std::vector<uint16_t> words;
    if (inch) {
      Long(words, 0x9AC6CDD7u);
      words.push_back(0);
      for (int16_t v : bounds) words.push_back(uint16_t(v));
      words.push_back(inch);
      Long(words, 0);
      uint16_t checksum = 0;
      for (uint16_t w : words) checksum ^= w;
      words.push_back(checksum);
    }
    const size_t total = 9 + FRecords.size() + 3;
    words.insert(words.end(), {1, 9, 0x300});
    Long(words, uint32_t(total));
    words.push_back(objects);
    Long(words, 0);
    words.push_back(0);
    words.insert(words.end(), FRecords.begin(), FRecords.end());
    words.insert(words.end(), {3, 0, 0});
    std::vector<uint8_t> bytes;
    for (uint16_t w : words) bytes.push_back(uint8_t(w)), bytes.push_back(uint8_t(w >> 8));
    return bytes;
  }

 private:
  static void Long(std::vector<uint16_t>& words, uint32_t v) {
    words.push_back(uint16_t(v));
    words.push_back(uint16_t(v >> 16));
  }
  std::vector<uint16_t> FRecords;
};
