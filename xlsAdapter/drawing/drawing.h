#pragma once
// A worksheet's drawing: the drawing container of the sheet with its shapes,
// loaded from the MSODRAWING records and the OBJ and TXO records between
// them and written back the same way. Pictures are numbered in the order
// their property tables were loaded or added.
//
// The sheet arguments are the sheet whose column widths and row heights the
// anchors are measured against (nil: no measuring).
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "platform/rtl/object.h"
#include "platform/rtl/stream.h"
#include "platform/rtl/strings.h"
#include "xlsAdapter/drawing/escher_caches.h"
#include "xlsAdapter/interface/xls_image_types.h"
#include "xlsAdapter/interface_types.h"

class TOle2File;
class TSST;
class TBaseRecord;
class TDrawingGroup;
class TEscherContainerRecord;
class TEscherClientDataRecord;
class TEscherRecord;
class TSheetMetrics;
struct TRecordHeader;
struct TSheetInfo;

class TDrawing : public TObject {
 public:
  // The group must outlive the drawing.
  explicit TDrawing(TDrawingGroup* aDrawingGroup);
  ~TDrawing() override;

  void Clear();
  // Takes First (the first MSODRAWING record); RecordHeader then holds the
  // header after the drawing's last record.
  void LoadFromStream(TOle2File& DataStream, TRecordHeader& RecordHeader, TSST* SST, std::unique_ptr<TBaseRecord> First);
  void SaveToStream(TOle2File& DataStream);
  int64_t TotalSize();

  // Pictures, by index 0 .. DrawingCount - 1; any other index fails the
  // assertion "Index out of range".
  int32_t DrawingCount() const;
  // 18 zero bytes when the picture's top-level shape has no anchor.
  TClientAnchor GetAnchor(int32_t Index) const;
  void SetAnchor(int32_t Index, const TClientAnchor& aAnchor, const TSheetMetrics* sSheet);
  void GetDrawingFromStream(int32_t Index, TStream& Data, TXlsImgTypes& DataType) const;
  String DrawingName(int32_t Index) const;
  int32_t DrawingRow(int32_t Index) const;
  // Empty bytes clear the picture.
  void AssignDrawing(int32_t Index, const std::vector<uint8_t>& Data, TXlsImgTypes DataType);
  void ClearImage(int32_t Index);
  void DeleteImage(int32_t Index);

  // Adding shapes; a loaded drawing without patriarch refuses them with
  // "Error loading Escher record".
  void AddImage(const std::vector<uint8_t>& Data, TXlsImgTypes DataType, const TImageProperties& Properties,
                TRazAnchorType Anchor, const TSheetMetrics* sSheet);
  // The comment's client data atom (its OBJ id goes into the NOTE record).
  TEscherClientDataRecord* AddNewComment(const TImageProperties& Properties, const TSheetMetrics* sSheet);
  // One button per column; none when LastCol is before FirstCol.
  void AddAutoFilter(int32_t Row, int32_t FirstCol, int32_t LastCol, const TSheetMetrics* sSheet);
  void AddAutoFilter(int32_t Row, int32_t Col, const TSheetMetrics* sSheet);
  void RemoveAutoFilter();

  // The client data atom whose object has the id, or nil.
  TEscherClientDataRecord* FindObjId(uint16_t ObjId) const;
  // The client data atom of the comment box with the object id, or nil.
  TEscherClientDataRecord* FindComment(uint16_t ObjId) const;

  // Fired after shapes were removed and freed (pictures, autofilter buttons,
  // shapes inside deleted rows or columns), so that what refers to shapes of
  // this drawing, the sheet's notes, lets go of the freed ones.
  std::function<void()> OnShapesRemoved;

  // Every shape but the comment boxes, which their notes move.
  void ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                const TSheetInfo& SheetInfo, const TSheetMetrics* dSheet);
  // Raises what the formulas of embedded charts would raise in
  // ArrangeInsertRowsAndCols, and changes nothing; charts that a deletion of
  // the rows and columns of Removed (when given) takes away are left out.
  void CheckArrangeInsert(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                          const TSheetInfo& SheetInfo, const TXlsCellRange* Removed) const;
  void DeleteRows(int32_t aRow, int32_t aCount, const TSheetInfo& SheetInfo, const TSheetMetrics* dSheet);
  void DeleteCols(int32_t aCol, int32_t aCount, const TSheetInfo& SheetInfo, const TSheetMetrics* dSheet);
  void InsertAndCopyRowsAndCols(int32_t FirstRow, int32_t LastRow, int32_t DestRow, int32_t aRowCount,
                                int32_t FirstCol, int32_t LastCol, int32_t DestCol, int32_t aColCount,
                                const TSheetInfo& SheetInfo, const TSheetMetrics* dSheet);
  // "Can't copy OLE objects embedded on a sheet" when copying the rows (or
  // columns) of the block would copy an embedded OLE object; checked before
  // anything is inserted.
  void CheckCopyable(int32_t FirstRow, int32_t LastRow, int32_t FirstCol, int32_t LastCol) const;
  void ArrangeCopySheet(const TSheetInfo& SheetInfo);
  // Raises what ArrangeCopySheet would raise for an embedded chart; changes nothing.
  void CheckArrangeCopySheet(const TSheetInfo& SheetInfo) const;
  // Replaces this drawing by a copy of the source (new drawing and shape
  // ids, the same object ids).
  void CopyFrom(const TDrawing& Source, const TSheetMetrics* dSheet);

  void SaveObjectCoords(const TSheetMetrics* Sheet);
  void RestoreObjectCoords(const TSheetMetrics* Sheet);
  // Records where the comment boxes are now, once their notes have moved or
  // copied them, so that putting the shapes back keeps them there.
  void SaveCommentCoords(const TSheetMetrics* Sheet);

  TEscherDwgCache* RecordCache() { return &FRecordCache; }
  TEscherContainerRecord* DgContainer() const { return FDgContainer.get(); }

 private:
  // Whether deleting the rows and columns of Removed takes away the shape
  // that holds Atom (DeleteAnchored).
  bool IsDeletedWith(TEscherRecord& Atom, const TXlsCellRange& Removed) const;
  // The top-level shapes of the comment boxes, which their notes move and copy.
  std::set<const TEscherRecord*> CommentBoxes() const;
  void EnsureBasicDrawing();
  TEscherRecord* PictureRoot(int32_t Index) const;
  void CheckIndex(int32_t Index) const;
  // Removes and frees a top-level shape; "Error loading Escher record"
  // without a patriarch.
  void RemoveTopShape(TEscherRecord* Root);
  // Deletes the anchored shapes wholly inside the block.
  void DeleteAnchored(int32_t FirstRow, int32_t LastRow, int32_t FirstCol, int32_t LastCol);
  // Copies the shapes of the source block Count times, DestFirst on.
  void CopyAnchored(bool Rows, int32_t SourceFirst, int32_t SourceLast, int32_t DestFirst, int32_t Count,
                    const TSheetMetrics* dSheet);

  TEscherDwgCache FRecordCache;  // outlives the tree, whose records leave it
  std::unique_ptr<TEscherContainerRecord> FDgContainer;
  TDrawingGroup* FDrawingGroup;  // not owned
};
