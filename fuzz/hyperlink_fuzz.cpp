// fuzz-deps: vlm_xls vlm_platform
// The input's first two bytes give the size of an HLINK body, the bytes after
// the body form its screen tip. The link's properties are read; what was read
// is written into a new link and must read back the same. The link is then
// shifted, copied and deleted in a list, and every size measured before
// writing must equal the bytes written.
#include <cstdint>
#include <memory>
#include <vector>

#include "fuzz/workbook_document.h"
#include "platform/rtl/memory_stream.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/records/hyperlink_records.h"

namespace {

void CheckWritten(THLinkList& list, TOle2File& file, const TXlsCellRange& range) {
  int64_t start = file.Position();
  const int64_t total = list.TotalSize();
  list.SaveToStream(file);
  if (file.Position() - start != total) __builtin_trap();
  start = file.Position();
  const int64_t part = list.TotalRangeSize(range);
  list.SaveRangeToStream(file, range);
  if (file.Position() - start != part) __builtin_trap();
}

TXlsCellRange RangeFrom(const uint8_t* data) {
  const int32_t top = data[0] | ((data[1] & 0x0F) << 8), left = data[2];
  return {left, top, left + (data[3] & 0x0F), top + (data[1] >> 4)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2 || size > 0x20000) return 0;
  const size_t bodySize = std::min<size_t>(data[0] | (data[1] << 8), size - 2);
  const TRecordData body(data + 2, data + 2 + bodySize);
  const TRecordData tip(data + 2 + bodySize, data + size);

  std::unique_ptr<THLinkRecord> link;
  try {
    link = std::make_unique<THLinkRecord>(xlr_HLINK, body);
    if (!tip.empty() && tip.size() <= 0xFFFF) link->AddHint(std::make_unique<TScreenTipRecord>(xlr_HLINKTOOLTIP, tip));
  } catch (const Exception&) {
    return 0;
  }

  try {
    const THyperLink props = link->GetProperties();
    auto rebuilt = THLinkRecord::CreateNew(link->GetCellRange(), props);
    if (!(rebuilt->GetProperties() == props)) __builtin_trap();
  } catch (const Exception&) {
  }

  TSheetInfo info;
  info.InsSheet = info.FormulaSheet = 0;
  const TXlsCellRange range = RangeFrom(body.data());
  const int32_t rows = data[0] % 4, cols = data[1] % 3;
  THLinkList list;
  try {
    list.Add(std::unique_ptr<THLinkRecord>(static_cast<THLinkRecord*>(link->DoCopyTo().release())));
    list.Add(std::move(link));
    list.Items(0)->Offset(rows, cols);
  } catch (const Exception&) {
  }
  try {
    list.InsertAndCopyRange(range, range.Bottom + rows, range.Right, rows, cols, info);
  } catch (const Exception&) {
  }
  try {
    list.DeleteRange(range, rows, cols, info);
  } catch (const Exception&) {
  }

  const std::vector<uint8_t> doc = WrapAsWorkbook(data, 1);
  TMemoryStream input, output;
  input.WriteBuffer(doc.data(), static_cast<int64_t>(doc.size()));
  input.SetPosition(0);
  try {
    TOle2File file(input);
    file.PrepareForWrite(output, u"Workbook", {});
    CheckWritten(list, file, range);
    file.FinishWrite();
  } catch (const Exception&) {
  }
  return 0;
}
