// The floor under reading the benchmark workbook (xls_interface_workload.h):
// a minimal walk over the same file's bytes that finds the workbook stream
// through the compound document's sector chain, decodes the shared-string
// table into one character buffer and decodes every cell's value (numbers,
// RK numbers, shared texts, formula results) into a checksum. It keeps no
// records, checks nothing it does not need and answers no question about a
// cell afterwards; BM_XlsInterfaceRead does the same reading through the
// engine, and scripts/compare_xls_speed.py sets the two side by side.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "bench/xls_interface_workload.h"

namespace {

uint16_t Word(const uint8_t* at) { return uint16_t(at[0] | at[1] << 8); }
uint32_t LongWord(const uint8_t* at) { return uint32_t(Word(at)) | uint32_t(Word(at + 2)) << 16; }
double Float(const uint8_t* at) {
  double value;
  std::memcpy(&value, at, sizeof value);
  return value;
}
double FromRK(uint32_t rk) {
  double value;
  if (rk & 2) {
    value = double(int32_t(rk) >> 2);
  } else {
    const uint64_t bits = uint64_t(rk & 0xFFFFFFFCu) << 32;
    std::memcpy(&value, &bits, sizeof value);
  }
  return rk & 1 ? value / 100 : value;
}

// The workbook stream of a compound document with 512-byte sectors whose
// allocation table is named in the header; empty when it has none.
std::vector<uint8_t> WorkbookStream(std::span<const uint8_t> file) {
  constexpr size_t kSector = 512;
  auto sector = [&](uint32_t index) { return file.data() + (size_t(index) + 1) * kSector; };
  auto inFile = [&](uint32_t index) { return (size_t(index) + 2) * kSector <= file.size(); };
  std::vector<uint32_t> fat;
  const uint32_t fatSectors = LongWord(file.data() + 0x2C);
  for (uint32_t i = 0; i < fatSectors && i < 109; ++i) {
    const uint32_t at = LongWord(file.data() + 0x4C + 4 * i);
    if (!inFile(at)) return {};
    for (size_t k = 0; k < kSector; k += 4) fat.push_back(LongWord(sector(at) + k));
  }
  auto chain = [&](uint32_t first, size_t bytes) {
    std::vector<uint8_t> out;
    out.reserve(bytes + kSector);
    for (uint32_t at = first; at < fat.size() && out.size() < bytes && inFile(at); at = fat[at])
      out.insert(out.end(), sector(at), sector(at) + kSector);
    out.resize(std::min(out.size(), bytes));
    return out;
  };
  const std::vector<uint8_t> directory = chain(LongWord(file.data() + 0x30), SIZE_MAX);
  static constexpr char16_t kName[] = u"Workbook";
  for (size_t entry = 0; entry + 128 <= directory.size(); entry += 128) {
    const uint8_t* e = directory.data() + entry;
    if (Word(e + 0x40) != sizeof kName) continue;
    bool same = true;
    for (size_t c = 0; c + 1 < std::size(kName); ++c) same = same && Word(e + 2 * c) == kName[c];
    if (same) return chain(LongWord(e + 0x74), LongWord(e + 0x78));
  }
  return {};
}

// The texts of a shared-string table: every text's characters one after
// another, and where each begins.
struct TSharedTexts {
  std::vector<char16_t> Chars;
  std::vector<uint32_t> Starts{0};
  size_t Length(uint32_t index) const { return index + 1 < Starts.size() ? Starts[index + 1] - Starts[index] : 0; }
};

// Parts are the bodies of the SST record and of its CONTINUE records.
TSharedTexts DecodeSharedTexts(const std::vector<std::span<const uint8_t>>& Parts) {
  TSharedTexts texts;
  size_t part = 0, at = 8;
  auto next = [&]() -> const uint8_t* {
    while (part < Parts.size() && at >= Parts[part].size()) {
      ++part;
      at = 0;
    }
    return part < Parts.size() ? Parts[part].data() + at : nullptr;
  };
  // Skips bytes that may run on into the next part (rich-text runs, extras).
  auto skip = [&](size_t count) {
    while (count > 0 && next()) {
      const size_t here = std::min(count, Parts[part].size() - at);
      at += here;
      count -= here;
    }
  };
  const uint32_t unique = Parts.empty() || Parts[0].size() < 8 ? 0 : LongWord(Parts[0].data() + 4);
  texts.Starts.reserve(unique + 1);
  for (uint32_t s = 0; s < unique && next(); ++s) {
    const uint8_t* header = next();
    if (Parts[part].size() - at < 3) break;
    size_t chars = Word(header);
    uint8_t flags = header[2];
    at += 3;
    const uint16_t runs = flags & 8 ? Word(header + 3) : 0;
    const uint32_t extra = flags & 4 ? LongWord(header + 3 + (flags & 8 ? 2 : 0)) : 0;
    at += (flags & 8 ? 2 : 0) + (flags & 4 ? 4 : 0);
    while (chars > 0 && next()) {
      const uint8_t* bytes = next();
      const size_t width = flags & 1 ? 2 : 1;
      const size_t here = std::min(chars, (Parts[part].size() - at) / width);
      for (size_t c = 0; c < here; ++c)
        texts.Chars.push_back(width == 2 ? char16_t(Word(bytes + 2 * c)) : char16_t(bytes[c]));
      at += here * width;
      chars -= here;
      // The characters go on in the next part after an option byte of their own.
      if (chars > 0 && at >= Parts[part].size() && part + 1 < Parts.size()) {
        ++part;
        flags = Parts[part][0];
        at = 1;
      }
    }
    skip(size_t(runs) * 4 + extra);
    texts.Starts.push_back(uint32_t(texts.Chars.size()));
  }
  return texts;
}

// Walks every record of the stream and decodes every cell; answers the
// number of cells that hold a value, and adds their values (texts by their
// length) to Checksum.
int64_t WalkCells(const std::vector<uint8_t>& stream, double& Checksum) {
  constexpr uint16_t kSST = 0x00FC, kContinue = 0x003C, kNumber = 0x0203, kRK = 0x027E, kMulRK = 0x00BD,
                     kLabelSST = 0x00FD, kFormula = 0x0006, kBoolErr = 0x0205;
  TSharedTexts texts;
  int64_t filled = 0;
  size_t at = 0;
  while (at + 4 <= stream.size()) {
    const uint16_t id = Word(&stream[at]);
    const size_t size = Word(&stream[at + 2]);
    const uint8_t* body = &stream[at + 4];
    at += 4 + size;
    if (at > stream.size()) break;
    switch (id) {
      case kSST: {
        std::vector<std::span<const uint8_t>> parts{{body, size}};
        while (at + 4 <= stream.size() && Word(&stream[at]) == kContinue) {
          const size_t more = Word(&stream[at + 2]);
          if (at + 4 + more > stream.size()) break;
          parts.emplace_back(&stream[at + 4], more);
          at += 4 + more;
        }
        texts = DecodeSharedTexts(parts);
        break;
      }
      case kNumber:
        if (size < 14) break;
        Checksum += Float(body + 6);
        ++filled;
        break;
      case kRK:
        if (size < 10) break;
        Checksum += FromRK(LongWord(body + 6));
        ++filled;
        break;
      case kMulRK:
        for (size_t cell = 4; cell + 6 + 2 <= size; cell += 6) {
          Checksum += FromRK(LongWord(body + cell + 2));
          ++filled;
        }
        break;
      case kLabelSST:
        if (size < 10) break;
        Checksum += double(texts.Length(LongWord(body + 6)));
        ++filled;
        break;
      case kFormula:
        if (size < 14) break;
        // A result marked 0xFFFF in its last word is a text, Boolean, error or nothing.
        Checksum += Word(body + 12) != 0xFFFF ? Float(body + 6) : body[6];
        ++filled;
        break;
      case kBoolErr:
        if (size < 8) break;
        Checksum += body[6];
        ++filled;
        break;
      default: break;
    }
  }
  return filled;
}

void BM_XlsMinimalRecordWalk(benchmark::State& state) {
  TMemoryStream data;
  xls_workload::WriteWorkbook(data);
  const std::span<const uint8_t> file(data.Memory(), static_cast<size_t>(data.Size()));
  for (auto _ : state) {
    double checksum = 0;
    const int64_t filled = WalkCells(WorkbookStream(file), checksum);
    if (filled != xls_workload::kCells) state.SkipWithError("the walk did not find every cell");
    benchmark::DoNotOptimize(checksum);
  }
  state.counters["cells/s"] =
      benchmark::Counter(double(xls_workload::kCells), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_XlsMinimalRecordWalk)->Unit(benchmark::kMillisecond);

}  // namespace
