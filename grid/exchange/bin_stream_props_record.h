#pragma once
// The properties record of the binary cell stream in one step, as the cell
// record (bin_stream_cell_record.h). The writer builds the very bytes the
// component writer makes for a TGridCellPropIO carrying a cell's properties
// (every entry in the record's order, the same value forms and colour
// names) from the cell's properties themselves, with the entries' names
// made once. The reader takes a record in exactly that form straight from
// the block of a memory stream; every other record (entries in another
// order, case or form, entries left out or unknown, a record of an older
// writer, damaged bytes, streams of other kinds) is left to the component
// reader from the record's start, so both read the same and fail alike.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/graphics/font.h"
#include "platform/rtl/strings.h"
#include "platform/system/geometry.h"

class TBaseGrid;
class TCellProperties;
class TGridCellPropIO;
class TStream;

class TPropsRecordWriter {
 public:
  // Writes Record with Props, a cell's own properties, in its CellProperties
  // (as CopyStreamedCellProperties copies them). A named record and
  // properties naming an in-cell control are written by the component
  // writer.
  void Write(TStream& Stream, TGridCellPropIO& Record, TCellProperties& Props);

 private:
  std::string FBytes;
};

// The number of entries a properties record of the writer's form has.
inline constexpr size_t kPropsRecordEntries = 21;

// The entries of a properties record read in one step.
struct TPropsRecordValues {
  bool IsBaseCell = false;
  int32_t CellSpanX = 0, CellSpanY = 0;
  int32_t Alignment = 0;
  int32_t BorderColor = 0, BorderWidth = 0;
  int32_t BrushColor = 0, BrushColorTo = 0, BrushStyle = 0;
  int32_t FontColor = 0;
  std::optional<String> FontName;  // absent: the target keeps its own
  int32_t FontSize = 0;
  TFontStyles FontStyle;
  int32_t Editor = 0, GradientDirection = 0;
  bool ReadOnly = false;
  int32_t VAlignment = 0;
  bool WordWrap = false;
  int32_t NodeLevel = 0;
  bool HasGraphic = false;
};

// Reads properties records one after the other. The names of a record's
// values mostly repeat those of the record before, so each is compared first
// with the name the record before had for the same entry.
class TPropsRecordReader {
 public:
  // The properties record at the stream's position when it has the form the
  // writer gives it, the stream moved past it; else nothing, the stream where
  // it was.
  std::optional<TPropsRecordValues> ReadCanonical(TStream& Stream);

  // Reads the properties record at the stream's position: HasGraphic into
  // Record, the cell properties into those of Grid's cell Target (made when
  // the cell has none) as reading them into Record over a copy of the
  // target's and copying them back would leave them; without a target the
  // properties are read and passed over. A record of another form is read
  // that way. A node level or span no stream carries raises the read error;
  // a merged cell that reaches past Grid ends at its edge.
  void Read(TStream& Stream, TGridCellPropIO& Record, TBaseGrid& Grid, std::optional<TPoint> Target);

 private:
  // Where the names of the last record's values were found, by entry.
  std::array<size_t, kPropsRecordEntries> FPlaces{};
};
