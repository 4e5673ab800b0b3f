#pragma once
// Cell comments: the NOTE record (cell, options, the object id of the
// comment's shape, author) tied to its comment box in the sheet's drawing,
// the notes of one row and the notes of a sheet.
//
// A note removes its comment box from the drawing when it is freed, so the
// notes of a sheet are freed before its drawing.
#include <cstdint>
#include <memory>
#include <set>

#include "platform/rtl/strings.h"
#include "xlsAdapter/records/base_records.h"
#include "xlsAdapter/records/record_lists.h"
#include "xlsAdapter/records/row_col_list.h"
#include "xlsAdapter/interface/xls_image_types.h"
#include "xlsAdapter/records/record_ids.h"

class TDrawing;
class TEscherClientDataRecord;
class TSheetMetrics;

class TNoteRecord : public TRecordClass<TNoteRecord, TBaseRowColRecord, TRecordKind::Note> {
 public:
  using TRecordClass::TRecordClass;
  ~TNoteRecord() override;
  // A note without author, not shown permanently, with a new comment box in
  // the drawing holding the text. A row outside 0..65535 or a column outside
  // 0..255 raises "The index ... is not in the range ..." and makes nothing.
  static std::unique_ptr<TNoteRecord> CreateFromData(int32_t aRow, int32_t aCol, const String& aText,
                                                     TDrawing& aDrawing, const TImageProperties& Properties,
                                                     const TSheetMetrics* sSheet);

  // The client data atom of the comment's shape; not owned, or nil.
  TEscherClientDataRecord* Dwg = nullptr;

  // The object id of the comment's shape; 0 in a body too short for it.
  uint16_t ObjId() const;
  // The text of the shape's text box; empty without shape or text box.
  String Text() const;
  // Nothing without shape or text box.
  void SetText(const String& Value);
  // The comment boxes that notes hold; a box belongs to one note only.
  using TTakenShapes = std::set<const TEscherClientDataRecord*>;
  // Ties the note to the drawing's comment box with its object id; a shape of
  // another kind, or a box in Taken, leaves the note without shape. The box
  // taken is added to Taken.
  void FixDwgIds(const TDrawing& Drawing, TTakenShapes* Taken = nullptr);

  // The copy shares the shape until it is moved with ArrangeCopyRowsAndCols.
  std::unique_ptr<TBaseRecord> DoCopyTo() const override;
  // The shape's anchor moves as a size-keeping one.
  void ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                const TSheetInfo& SheetInfo) override;
  // The note takes a copy of the shape moved by the offsets, with its own id.
  void ArrangeCopyRowsAndCols(int32_t RowOffset, int32_t ColOffset) override;

 private:
  // The shape is this note's own (not one it shares as an unmoved copy), so
  // freeing the note removes it.
  bool FOwnsDwg = false;
};

// The notes of one row, ordered by column.
class TNoteRecordList : public TBaseRowColRecordList {
 public:
  TNoteRecord* Items(int32_t Index) const { return static_cast<TNoteRecord*>(TBaseRecordList::Items(Index)); }
  void FixDwgIds(const TDrawing& Drawing, TNoteRecord::TTakenShapes& Taken);
};

// The notes of a worksheet by row.
class TNoteList : public TBaseRowColList {
 public:
  TNoteList();

  TNoteRecordList* Items(int32_t Index) const { return static_cast<TNoteRecordList*>(TBaseRowColList::Items(Index)); }
  // Ties every note to its comment box again; also after shapes of the
  // drawing were freed, so that no note keeps one of them.
  void FixDwgIds(const TDrawing& Drawing);
  // A new note under its row.
  void AddNewComment(int32_t aRow, int32_t aCol, const String& aText, TDrawing& aDrawing,
                     const TImageProperties& Properties, const TSheetMetrics* sSheet);
};
