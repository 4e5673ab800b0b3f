#pragma once
// The record components of the binary cell stream. Each publishes the fields
// of one record as properties; the grid fills one object of each class,
// writes it as a component image, and reuses it for the next record. A
// record owns the object behind its object-valued property.
//
// The owned cell properties and cell graphic are the model's classes with a
// published face added here, so that the model itself stays free of
// streaming.
#include <cstdint>
#include <memory>
#include <vector>

#include "grid/model/cell_graphic.h"
#include "grid/model/cell_properties.h"
#include "grid/model/file_picture.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/icon.h"
#include "platform/graphics/picture.h"
#include "platform/rtl/component.h"
#include "platform/rtl/string_list.h"

// The cell properties as a record streams them. The user object reference is
// written as 0 and never read back: a number from another process or from
// the clipboard is no object of this one.
class TStreamedCellProperties : public TCellProperties {
 public:
  using TCellProperties::TCellProperties;
  const TPropertyTable& PublishedProperties() const override;

 private:
  int32_t StreamedObject() const { return 0; }
  void IgnoreObject(int32_t /*value*/) {}
  void IgnoreControl(TControl* /*value*/) {}
};

class TStreamedCellGraphic : public TCellGraphic {
 public:
  const TPropertyTable& PublishedProperties() const override;
};

// A file picture travels as its file name only; the reader loads the file
// into the target cell's own file picture.
class TStreamedFilePicture : public TPersistent {
 public:
  const TPropertyTable& PublishedProperties() const override;

  String Filename;
};

class TGridPropIO : public TComponent {
 public:
  using TComponent::TComponent;
  const TPropertyTable& PublishedProperties() const override;

  int32_t ColCount = 0;
  int32_t RowCount = 0;
  String ColWidths;
  String RowHeights;
  bool FullGrid = false;
  int32_t ID = 0;
  // The hidden columns among the written ones, by their real index in the
  // writing grid, joined by ","; empty, and then not written, when none is
  // hidden, so that a grid without hidden columns writes the same bytes as
  // before the entry existed.
  String HiddenCols;

  // HiddenCols as numbers, ascending; an entry that is no decimal integer
  // raises the conversion error.
  std::vector<int32_t> HiddenColumns() const;
  // The columns of the rectangle that the writing grid showed.
  int32_t ShownColCount() const;
};

// Col and Row travel as full integers: a column or row beyond 65535 keeps its
// index instead of wrapping, and indexes up to 65535 take the same bytes as
// the 16-bit fields they replace.
class TGridCellIO : public TComponent {
 public:
  using TComponent::TComponent;
  const TPropertyTable& PublishedProperties() const override;

  int32_t Col = 0;
  int32_t Row = 0;
  String Cell;
  bool HasProp = false;
};

class TGridCellPropIO : public TComponent {
 public:
  // The properties are made for grid with owner cell (0, 0).
  TGridCellPropIO(TComponent* AOwner, TBaseGrid* Grid);
  const TPropertyTable& PublishedProperties() const override;

  TStreamedCellProperties* CellProperties() const { return FCellProperties.get(); }
  bool HasGraphic = false;

 private:
  std::unique_ptr<TStreamedCellProperties> FCellProperties;
};

class TGridGraphicIO : public TComponent {
 public:
  using TComponent::TComponent;
  const TPropertyTable& PublishedProperties() const override;

  TStreamedCellGraphic* CellGraphic() const { return FCellGraphic.get(); }

 private:
  std::unique_ptr<TStreamedCellGraphic> FCellGraphic = std::make_unique<TStreamedCellGraphic>();
};

class TGridBMPIO : public TComponent {
 public:
  using TComponent::TComponent;
  const TPropertyTable& PublishedProperties() const override;

  TBitmap* Bitmap() const { return FBitmap.get(); }

 private:
  std::unique_ptr<TBitmap> FBitmap = std::make_unique<TBitmap>();
};

class TGridIconIO : public TComponent {
 public:
  using TComponent::TComponent;
  const TPropertyTable& PublishedProperties() const override;

  TIcon* Icon() const { return FIcon.get(); }

 private:
  std::unique_ptr<TIcon> FIcon = std::make_unique<TIcon>();
};

class TGridPicIO : public TComponent {
 public:
  using TComponent::TComponent;
  const TPropertyTable& PublishedProperties() const override;

  TPicture* Picture() const { return FPicture.get(); }

 private:
  std::unique_ptr<TPicture> FPicture = std::make_unique<TPicture>();
};

class TGridFilePicIO : public TComponent {
 public:
  using TComponent::TComponent;
  const TPropertyTable& PublishedProperties() const override;

  TStreamedFilePicture* Picture() const { return FPicture.get(); }

 private:
  std::unique_ptr<TStreamedFilePicture> FPicture = std::make_unique<TStreamedFilePicture>();
};

class TGridSLIO : public TComponent {
 public:
  using TComponent::TComponent;
  const TPropertyTable& PublishedProperties() const override;

  TStringList* Strings() const { return FStrings.get(); }

 private:
  std::unique_ptr<TStringList> FStrings = std::make_unique<TStringList>();
};

// One object of each record class, owned by the grid for one read or write.
struct TBinStreamRecords {
  explicit TBinStreamRecords(TBaseGrid* Grid);
  ~TBinStreamRecords();

  TGridPropIO* Sizes;
  TGridCellIO* Cell;
  TGridCellPropIO* Props;
  TGridGraphicIO* Graphic;
  TGridBMPIO* Bitmap;
  TGridIconIO* Icon;
  TGridPicIO* Picture;
  TGridFilePicIO* FilePicture;
  TGridSLIO* Strings;
};

// The most cells a stream may ask the grid to hold: a whole sheet of 65,536
// rows by 256 columns.
inline constexpr int64_t MaxBinStreamCells = int64_t(65536) * 256;

class TRevUvarorEvur;
// The grid's window handle as a number, written as the sizes record's ID; a
// grid that has no parent window to make its handle in writes 0.
int32_t BinStreamGridID(TRevUvarorEvur& grid);

// Writes record as one component image at the stream's position.
void WriteBinRecord(TStream& Stream, TComponent* Record);
// Reads one component image into record, whatever class it names, and leaves
// the stream on the byte behind it. Raises the streaming layer's read errors.
void ReadBinRecord(TStream& Stream, TComponent* Record);
