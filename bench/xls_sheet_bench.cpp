// Loading and saving a worksheet section of many rows: both must grow
// linearly with the number of rows (the cell store appends while loading and
// addresses rows directly).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "fuzz/workbook_document.h"
#include "platform/rtl/memory_stream.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/sheets/worksheet.h"

namespace {

void Record(std::vector<uint8_t>& out, uint16_t id, std::initializer_list<uint16_t> words, size_t extraZeros = 0) {
  const size_t size = words.size() * 2 + extraZeros;
  out.insert(out.end(), {uint8_t(id), uint8_t(id >> 8), uint8_t(size), uint8_t(size >> 8)});
  for (uint16_t w : words) out.insert(out.end(), {uint8_t(w), uint8_t(w >> 8)});
  out.insert(out.end(), extraZeros, 0);
}

// A worksheet section of `rows` rows, each with a ROW record, an RK number, a
// NUMBER, a blank and a Boolean, written by rows in blocks of 32 as files are.
std::vector<uint8_t> SheetSection(int32_t rows) {
  std::vector<uint8_t> out;
  Record(out, 0x0809, {0x0600, 0x0010, 0, 0, 0, 0, 0, 0});
  Record(out, 0x0055, {8});
  Record(out, 0x0200, {0, 0, uint16_t(rows), uint16_t(rows >> 16), 0, 4, 0});
  for (int32_t block = 0; block < rows; block += 32) {
    const int32_t last = std::min(block + 32, rows);
    for (int32_t r = block; r < last; ++r) Record(out, 0x0208, {uint16_t(r), 0, 4, 255, 0, 0, 0x0100, 15});
    for (int32_t r = block; r < last; ++r) {
      const uint32_t rk = (uint32_t(r) << 2) | 2;
      Record(out, 0x027E, {uint16_t(r), 0, 15, uint16_t(rk), uint16_t(rk >> 16)});
      Record(out, 0x0203, {uint16_t(r), 1, 15, 0x1234, 0x5678, 0x9ABC, 0x3FF1});
      Record(out, 0x0201, {uint16_t(r), 2, 20});
      Record(out, 0x0205, {uint16_t(r), 3, 15, 1});
    }
  }
  Record(out, 0x023E, {0x06B6, 0, 0, 0x40, 0, 0, 0, 0, 0});
  Record(out, 0x000A, {});
  return out;
}

// A worksheet read from a compound document holding the section.
class LoadedSection {
 public:
  explicit LoadedSection(const std::vector<uint8_t>& section) {
    const std::vector<uint8_t> document = WrapAsWorkbook(section.data(), section.size());
    FDocument.Write(document.data(), int64_t(document.size()));
    FDocument.SetPosition(0);
  }
  void LoadInto(TWorkSheet& sheet) {
    FDocument.SetPosition(0);
    TOle2File file(FDocument);
    file.SelectStream(u"Workbook");
    TRecordHeader next = ReadRecordHeader(file);
    std::unique_ptr<TBaseRecord> bof = LoadRecord(file, next);
    sheet.LoadFromStream(file, next, std::unique_ptr<TBOFRecord>(static_cast<TBOFRecord*>(bof.release())), nullptr);
  }
  // Writes the sheet as the document's workbook stream, into memory kept
  // from the last save so that growing it is not what is measured.
  int64_t Save(TWorkSheet& sheet) {
    FDocument.SetPosition(0);
    FOutput.SetSize(0);
    TOle2File file(FDocument);
    file.PrepareForWrite(FOutput, u"Workbook", {});
    sheet.SaveToStream(file);
    file.FinishWrite();
    return FOutput.Size();
  }

 private:
  TMemoryStream FDocument;
  TMemoryStream FOutput;
};

void BM_LoadSheet(benchmark::State& state) {
  const int32_t rows = int32_t(state.range(0));
  LoadedSection section(SheetSection(rows));
  for (auto _ : state) {
    TWorkSheet sheet(nullptr);
    section.LoadInto(sheet);
    benchmark::DoNotOptimize(sheet.Cells().CellList().Count());
  }
  state.SetItemsProcessed(state.iterations() * rows);
  state.SetComplexityN(rows);
}
BENCHMARK(BM_LoadSheet)->RangeMultiplier(4)->Range(1024, 65536)->Unit(benchmark::kMillisecond)->Complexity();

void BM_SaveSheet(benchmark::State& state) {
  const int32_t rows = int32_t(state.range(0));
  LoadedSection section(SheetSection(rows));
  TWorkSheet sheet(nullptr);
  section.LoadInto(sheet);
  for (auto _ : state) {
    benchmark::DoNotOptimize(section.Save(sheet));
  }
  state.SetItemsProcessed(state.iterations() * rows);
  state.SetComplexityN(rows);
}
BENCHMARK(BM_SaveSheet)->RangeMultiplier(4)->Range(1024, 65536)->Unit(benchmark::kMillisecond)->Complexity();

// Saving again and again keeps a small sheet in the processor's cache but not
// a large one, so BM_SaveSheet's growth shows where the sheet stops fitting as
// much as the saving itself. Here every save starts with nothing of the sheet
// in cache, as a save after other work does: its growth is the saving's own.
void BM_SaveSheetFromColdCache(benchmark::State& state) {
  const int32_t rows = int32_t(state.range(0));
  LoadedSection section(SheetSection(rows));
  TWorkSheet sheet(nullptr);
  section.LoadInto(sheet);
  // Larger than the last-level cache of any processor this runs on.
  std::vector<uint8_t> other(size_t{256} << 20, 1);
  for (auto _ : state) {
    state.PauseTiming();
    for (size_t i = 0; i < other.size(); i += 64) ++other[i];
    benchmark::ClobberMemory();
    state.ResumeTiming();
    benchmark::DoNotOptimize(section.Save(sheet));
  }
  state.SetItemsProcessed(state.iterations() * rows);
  state.SetComplexityN(rows);
}
BENCHMARK(BM_SaveSheetFromColdCache)
    ->RangeMultiplier(4)
    ->Range(4096, 65536)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_SetValuesRowByRow(benchmark::State& state) {
  const int32_t rows = int32_t(state.range(0));
  for (auto _ : state) {
    TWorkSheet sheet(nullptr);
    TCellList& cells = sheet.Cells().CellList();
    TXlsCellValue value;
    for (int32_t r = 0; r < rows; ++r) {
      value.Value = double(r) + 0.5;
      cells.SetValueX2(r, r % 8, value, {}, false);
    }
    benchmark::DoNotOptimize(cells.Count());
  }
  state.SetItemsProcessed(state.iterations() * rows);
  state.SetComplexityN(rows);
}
BENCHMARK(BM_SetValuesRowByRow)->RangeMultiplier(4)->Range(1024, 65536)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
