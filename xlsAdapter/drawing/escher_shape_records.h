#pragma once
// Shape records of a sheet drawing: the group of shapes (the first of a
// drawing is its patriarch), the shape container and the shape atom. The
// anchor atom and the client atoms have headers of their own.
#include <cstdint>
#include <memory>

#include "xlsAdapter/drawing/escher_anchor_record.h"
#include "xlsAdapter/drawing/escher_client_records.h"
#include "xlsAdapter/drawing/escher_records.h"

class TEscherSPRecord;
class TEscherOPTRecord;

class TEscherSpgrContainerRecord : public TEscherRecordClass<TEscherSpgrContainerRecord, TEscherContainerRecord> {
 public:
  TEscherSpgrContainerRecord(const TEscherRecordHeader& aHeader, TEscherDwgGroupCache* aDwgGroupCache,
                             TEscherDwgCache* aDwgCache, TEscherContainerRecord* aParent);
  ~TEscherSpgrContainerRecord() override;
};

// One shape: its shape atom, property table and anchor atom.
class TEscherSpContainerRecord : public TEscherRecordClass<TEscherSpContainerRecord, TEscherContainerRecord> {
 public:
  using TEscherRecordClass::TEscherRecordClass;
  // Children reach back into SP, Opt and ClientAnchor while they are freed.
  ~TEscherSpContainerRecord() override { ContainedRecords.Clear(); }

  TEscherSPRecord* SP = nullptr;
  TEscherOPTRecord* Opt = nullptr;
  TEscherClientAnchorRecord* ClientAnchor = nullptr;

  // The anchor's first row and column; 0 without anchor.
  int32_t Row() const;
  int32_t Col() const;
};

class TEscherSPRecord : public TEscherRecordClass<TEscherSPRecord, TEscherDataRecord> {
 public:
  TEscherSPRecord(const TEscherRecordHeader& aHeader, TEscherDwgGroupCache* aDwgGroupCache,
                  TEscherDwgCache* aDwgCache, TEscherContainerRecord* aParent);
  ~TEscherSPRecord() override;

  uint32_t ShapeId() const { return GetLongWord(Data, 0); }
  void SetShapeId(uint32_t value) { SetLongWord(Data, 0, value); }
  uint32_t Flags() const { return GetLongWord(Data, 4); }

  void AfterCreate() override;
  std::unique_ptr<TEscherRecord> DoCopyTo(TEscherDwgCache* NewDwgCache, int32_t RowOfs, int32_t ColOfs,
                                          const TSheetMetrics* dSheet) override;
};
