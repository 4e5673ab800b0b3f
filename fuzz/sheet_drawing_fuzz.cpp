// fuzz-deps: vlm_xls vlm_platform
// Loads the input as the records of a sheet drawing (MSODRAWING, OBJ, TXO,
// CONTINUE ...) with a note on the first object, then reads the pictures and
// texts, moves, copies, adds and removes shapes, and checks that the measured
// size is what is written.
#include <cstdint>
#include <memory>
#include <vector>

#include "fuzz/workbook_document.h"
#include "platform/rtl/memory_stream.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/drawing/drawing.h"
#include "xlsAdapter/drawing/drawing_group.h"
#include "xlsAdapter/drawing/escher_shape_records.h"
#include "xlsAdapter/drawing/note_record.h"
#include "xlsAdapter/records/record_stream.h"

namespace {

int64_t Write(TDrawing& drawing, TOle2File& file) {
  const int64_t start = file.Position();
  drawing.SaveToStream(file);
  return file.Position() - start;
}

void Exercise(TDrawing& drawing, TNoteList& notes) {
  TSheetInfo info;
  info.InsSheet = info.FormulaSheet = 0;
  for (int32_t i = 0; i < drawing.DrawingCount(); ++i) {
    drawing.GetAnchor(i);
    drawing.DrawingName(i);
    drawing.DrawingRow(i);
  }
  for (int32_t r = 0; r < notes.Count(); ++r)
    for (int32_t i = 0; i < notes.Items(r)->Count(); ++i) notes.Items(r)->Items(i)->Text();
  drawing.ArrangeInsertRowsAndCols(1, 2, 1, 1, info, nullptr);
  notes.ArrangeInsertRowsAndCols(1, 2, 1, 1, info);
  drawing.InsertAndCopyRowsAndCols(0, 3, 8, 1, 0, -1, 0, 0, info, nullptr);
  drawing.DeleteRows(2, 3, info, nullptr);
  notes.AddNewComment(4, 4, u"fuzz", drawing, TImageProperties{}, nullptr);
  notes.InsertAndCopyRows(4, 4, 6, 1, info, false);
  drawing.RemoveAutoFilter();
  if (drawing.DrawingCount() > 0) drawing.DeleteImage(0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4 || size > 256 * 1024) return 0;
  TDrawingGroup group;
  group.EnsureDwgGroup();
  const std::vector<uint8_t> doc = WrapAsWorkbook(data, size);
  TMemoryStream input, output;
  input.WriteBuffer(doc.data(), static_cast<int64_t>(doc.size()));
  input.SetPosition(0);
  TDrawing drawing(&group);
  TNoteList notes;  // freed before the drawing
  // As a worksheet does: notes let go of shapes the drawing frees.
  drawing.OnShapesRemoved = [&] { notes.FixDwgIds(drawing); };
  try {
    TOle2File file(input);
    file.SelectStream(u"Workbook");
    TRecordHeader next = ReadRecordHeader(file);
    std::unique_ptr<TBaseRecord> first = LoadRecord(file, next);
    if (first->Id != 0x00EC) return 0;
    drawing.LoadFromStream(file, next, nullptr, std::move(first));
    auto note = std::make_unique<TNoteRecord>(xlr_NOTE, TRecordData{0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0});
    note->FixDwgIds(drawing);
    notes.AddRecord(std::move(note), 0);
    Exercise(drawing, notes);
  } catch (const Exception&) {
  }
  try {
    TOle2File out(input);
    out.PrepareForWrite(output, u"Workbook", {});
    group.SaveToStream(out);
    if (Write(drawing, out) != drawing.TotalSize()) __builtin_trap();
    out.FinishWrite();
  } catch (const Exception&) {
  }
  notes.Clear();
  return 0;
}
