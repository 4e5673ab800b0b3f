#pragma once
// Image files of the test fixtures and memory streams to load them from.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/memory_stream.h"

// The bytes of a file in the fixtures' images folder.
inline std::vector<uint8_t> Fixture(const char* name) {
  std::ifstream in(std::string(VLM_TEST_FIXTURES) + "/images/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A memory stream holding the bytes, positioned at the start.
inline std::unique_ptr<TMemoryStream> StreamOf(const std::vector<uint8_t>& bytes) {
  auto stream = std::make_unique<TMemoryStream>();
  if (!bytes.empty()) stream->WriteBuffer(bytes.data(), int64_t(bytes.size()));
  stream->SetPosition(0);
  return stream;
}
