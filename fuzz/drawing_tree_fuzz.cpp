// fuzz-deps: vlm_xls vlm_platform
// Loads the input as a sheet drawing (byte 0: the CONTINUE stride, 0 for one
// record), then deletes and copies shapes, measures and writes the tree back.
#include <cstdint>
#include <memory>
#include <vector>

#include "fuzz/workbook_document.h"
#include "platform/rtl/memory_stream.h"
#include "xlsAdapter/drawing/break_list.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/drawing/drawing_group.h"
#include "xlsAdapter/drawing/escher_group_records.h"
#include "xlsAdapter/drawing/escher_opt_record.h"
#include "xlsAdapter/drawing/escher_rule_records.h"
#include "xlsAdapter/drawing/escher_shape_records.h"
#include "xlsAdapter/records/record_stream.h"

namespace {

// Cuts the bytes into one MSODRAWING record and a chain of CONTINUE records, each hanging from the
// one before. With 10 bytes and a stride of 4 the pieces hold 4, 4 and 2 bytes.
std::unique_ptr<TBaseRecord> Chain(const uint8_t* data, size_t size, size_t stride) {
  // A stride of zero would keep the loop below from ever advancing; set to the full size, it
  // leaves a single record with no CONTINUE.
  if (stride == 0) stride = size;
  auto piece = [&](size_t at) { return TRecordData(data + at, data + std::min(size, at + stride)); };
  auto first = std::make_unique<TBaseRecord>(xlr_MSODRAWING, piece(0));
  TBaseRecord* tail = first.get();
  for (size_t at = stride; at < size; at += stride) {
    tail->AddContinue(std::make_unique<TContinueRecord>(xlr_CONTINUE, piece(at)));
    tail = tail->Continue.get();
  }
  return first;
}

// Saves the tree in two passes and returns how far the file position moved, record headers
// included, for comparison with Measure.
int64_t Write(TEscherContainerRecord& root, TOle2File& file) {
  TBreakList breakList(file.Position());
  int64_t nextPos = 0, realSize = 0;
  int32_t nextDwg = xlr_MSODRAWING;
  // This pass must come before SaveToStream, which takes its record breaks from the list filled
  // here.
  root.SplitRecords(nextPos, realSize, nextDwg, &breakList);
  breakList.Add(0, static_cast<int32_t>(nextPos));
  const int64_t start = file.Position();
  root.SaveToStream(file, breakList);
  return file.Position() - start;
}

// Runs the same split pass as Write but without a break list, so nothing is written and only the
// predicted size comes back.
int64_t Measure(TEscherContainerRecord& root) {
  int64_t nextPos = 0, realSize = 0;
  int32_t nextDwg = xlr_MSODRAWING;
  root.SplitRecords(nextPos, realSize, nextDwg, nullptr);
  return realSize;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 9 || size > 256 * 1024) return 0;
  TDrawingGroup group;
  group.EnsureDwgGroup();
  uint32_t id, first;
  group.RecordCache()->Dgg->GetNewDgIdAndCluster(id, first);
  TEscherOPTRecord::AddImageToStore(std::vector<uint8_t>(data, data + std::min<size_t>(size, 64)), xli_Png,
                                    group.RecordCache(), nullptr);
  // Declared ahead of the trees because the records are built with pointers to these caches; the
  // copy gets its own, so its shapes do not mix with those of the source.
  TEscherDwgCache cache, copyCache;
  cache.CreateLists();
  copyCache.CreateLists();
  std::unique_ptr<TEscherContainerRecord> root, copy;
  try {
    std::unique_ptr<TBaseRecord> chain = Chain(data + 1, size - 1, data[0]);
    const TBaseRecord* current = chain.get();
    size_t position = 0;
    uint8_t header[EscherHeaderSize];
    // The root's header is read on its own since the constructor needs it; Load then carries on
    // from the same record and position.
    ReadRecordMem(current, position, EscherHeaderSize, header);
    root = std::make_unique<TEscherContainerRecord>(TEscherRecordHeader::FromBytes(header), group.RecordCache(),
                                                    &cache, nullptr);
    root->Load(current, position);
    // Input that ends before the tree is complete leaves the root unloaded, and there is nothing
    // to edit or write.
    if (!root->Loaded()) return 0;
    cache.Shape->Sort();
    if (cache.Solver) cache.Solver->FixPointers();
    // More than two records are needed so that index 1 still exists after the deletion: of three,
    // the former third moves to index 1 and is the one copied.
    if (cache.Patriarch && cache.Patriarch->ContainedRecords.Count() > 2) {
      cache.Patriarch->ContainedRecords.Delete(1);
      root->ClearCopiedTo();
      cache.Patriarch->ContainedRecords[1]->CopyDwg(1, 1, nullptr);
      if (cache.Solver) cache.Solver->ArrangeCopyRowsAndCols(nullptr);
    }
    // Cleared again because the single-shape copy above may have left its marks, which the copy of
    // the whole tree must not meet.
    root->ClearCopiedTo();
    copy.reset(static_cast<TEscherContainerRecord*>(
        TEscherRecord::CopyTo(root.get(), &copyCache, 0, 0, nullptr).release()));

    const std::vector<uint8_t> doc = WrapAsWorkbook(data, 1);
    // Both streams come before the file so that they outlive it, as the file still uses them when
    // it is destroyed.
    TMemoryStream input, output;
    input.WriteBuffer(doc.data(), static_cast<int64_t>(doc.size()));
    input.SetPosition(0);
    TOle2File file(input);
    file.PrepareForWrite(output, u"Workbook", {});
    group.SaveToStream(file);
    // The measured size has to match the bytes really written, for the edited tree and for its
    // copy alike.
    if (Write(*root, file) != Measure(*root)) __builtin_trap();
    if (Write(*copy, file) != Measure(*copy)) __builtin_trap();
    file.FinishWrite();
  } catch (const Exception&) {
  }
  // Sheet drawings go before the group, each as a whole.
  copyCache.Destroying = cache.Destroying = true;
  copy.reset();
  root.reset();
  return 0;
}
