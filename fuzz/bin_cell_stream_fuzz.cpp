// fuzz-deps: vlm_grid
// The binary cell stream as it arrives from files, the clipboard and dropped
// data: the first two bytes choose the column and row to load at, the rest is
// the stream, read into a small grid. Reading ends normally or in the
// streaming, conversion, list-index or image-data errors, never otherwise
// (sizes the grid cannot hold are refused before it is resized). What was
// read writes back as a stream the reader reads again into the same sizes.
#include <cstdint>
#include <cstdlib>

#include "grid/control/core/grid_control.h"
#include "platform/graphics/image_data.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"

namespace {

bool LoadOrRefuse(TRevUvarorEvur& grid, TStream& stream, TPoint at) {
  try {
    grid.LoadAtPointFromBinStream(at, &stream);
    return true;
  } catch (const EFilerError&) {
  } catch (const EConvertError&) {
  } catch (const EListError&) {
  } catch (const EStringListError&) {
  } catch (const EInvalidGraphic&) {
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2 || size > 64 * 1024) return 0;
  const TPoint at{data[0] % 8, data[1] % 8};
  TMemoryStream input;
  input.WriteBuffer(data + 2, static_cast<int64_t>(size - 2));
  input.SetPosition(0);

  TRevUvarorEvur grid(nullptr);
  grid.SetColCount(6);
  grid.SetRowCount(6);
  LoadOrRefuse(grid, input, at);

  TMemoryStream output;
  grid.SaveToBinStream(&output);
  output.SetPosition(0);
  TRevUvarorEvur copy(nullptr);
  if (!LoadOrRefuse(copy, output, {0, 0})) abort();
  if (copy.RowCount() != grid.RowCount() || copy.ColCount() != grid.ColCount()) abort();
  return 0;
}
