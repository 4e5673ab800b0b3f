// fuzz-deps: vlm_grid vlm_platform
// A data object built from the input (private cell block with any length
// field, text, rich text, a column and a file list) dropped on a grid: only
// the reading errors may come out, and the grid keeps its bounds.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "grid/control/core/grid_control.h"
#include "grid/dragdrop/drop_formats.h"
#include "grid/dragdrop/rtf_drop_switch.h"
#include "grid/options/drag_drop_settings.h"
#include "platform/rtl/exceptions.h"
#include "platform/ui/dragdrop/data_object.h"

namespace {
// Splits the input into chunks, each led by a one-byte selector and a
// two-byte length.
struct TDropFuzzInput {
  const uint8_t* Data;
  size_t Size;
  bool Next(uint8_t& kind, const uint8_t*& chunk, size_t& length) {
    if (Size < 3) return false;
    kind = Data[0];
    length = std::min<size_t>(size_t(Data[1]) | size_t(Data[2]) << 8, Size - 3);
    chunk = Data + 3;
    Data += 3 + length;
    Size -= 3 + length;
    return true;
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OleInitialize(nullptr);
  RegisterDropFormats();
  TComPtr<TGlobalDataObject> object(new TGlobalDataObject());
  TDropFuzzInput input{data, size};
  uint8_t kind = 0;
  const uint8_t* chunk = nullptr;
  size_t length = 0;
  bool richText = false;
  while (input.Next(kind, chunk, length)) {
    switch (kind % 7) {
      case 0: object->SetBytes(GridCellsClipFormat(), chunk, length); break;
      case 1: object->SetBytes(CF_UNICODETEXT, chunk, length); break;
      case 2: object->SetBytes(RichTextClipFormat(), chunk, length); break;
      case 3: object->SetBytes(GridColumnClipFormat(), chunk, length); break;
      case 4: object->SetBytes(CF_HDROP, chunk, length); break;
      case 5: object->SetBytes(URLClipFormat(), chunk, length); break;
      default: richText = length > 0 && (chunk[0] & 1); break;
    }
  }
  SetRTFDropEnabled(richText);
  TRevUvarorEvur grid(nullptr);
  grid.SetBounds(0, 0, 300, 200);
  grid.SetColCount(5);
  grid.SetRowCount(6);
  grid.DragDropSettings()->SetOleColumnReorder(true);
  grid.DragDropSettings()->SetOleInsertRows(true);
  IDropTarget* target = grid.DropTarget();
  try {
    for (TPoint at : {TPoint{100, 40}, TPoint{5, 5}, TPoint{290, 190}}) {
      DROPEFFECT effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
      target->DragEnter(object.Get(), 0x1, at, &effect);
      target->DragOver(0x1, at, &effect);
      effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
      target->Drop(object.Get(), 0, at, &effect);
    }
  } catch (const Exception&) {
    // The reading errors of the cell stream and of a dropped file.
  }
  if (grid.ColCount() < 1 || grid.RowCount() < 1) std::abort();
  SetRTFDropEnabled(false);
  OleUninitialize();
  return 0;
}
