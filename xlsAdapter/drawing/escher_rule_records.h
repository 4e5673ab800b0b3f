#pragma once
// The rule container of a sheet drawing and its rules, which tie shapes
// together by shape id: connectors, arcs and callouts.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "xlsAdapter/drawing/escher_records.h"

class TEscherSPRecord;
class TRuleRecord;

class TEscherSolverContainerRecord
    : public TEscherRecordClass<TEscherSolverContainerRecord, TEscherContainerRecord> {
 public:
  TEscherSolverContainerRecord(const TEscherRecordHeader& aHeader, TEscherDwgGroupCache* aDwgGroupCache,
                               TEscherDwgCache* aDwgCache, TEscherContainerRecord* aParent);
  ~TEscherSolverContainerRecord() override;

  uint32_t MaxRuleId = 0;

  void CheckMax(uint32_t RuleId) { MaxRuleId = std::max(MaxRuleId, RuleId); }
  uint32_t IncMaxRuleId() { return MaxRuleId += 2; }
  // Each rule finds its shapes in the drawing's shape cache.
  void FixPointers();
  // A shape is freed: rules forget it, and those that lose their shape go.
  void DeleteRef(TEscherSPRecord* Shape);
  // Copies the rules whose shapes were copied in this pass.
  void ArrangeCopyRowsAndCols(const TSheetMetrics* dSheet);

  std::unique_ptr<TEscherRecord> DoCopyTo(TEscherDwgCache* NewDwgCache, int32_t RowOfs, int32_t ColOfs,
                                          const TSheetMetrics* dSheet) override;
  // The instance becomes the number of rules.
  void SaveToStream(TOle2File& DataStream, TBreakList& BreakList) override;

 private:
  TRuleRecord* Rule(int32_t index) const;
};

class TRuleRecord : public TEscherDataRecord {
 public:
  using TEscherDataRecord::TEscherDataRecord;

  uint32_t RuleId() const { return GetLongWord(Data, 0); }

  // True when the rule has lost the shape it cannot live without.
  virtual bool DeleteRef(TEscherSPRecord* Shape) = 0;
  virtual void FixPointers() = 0;
  virtual void ArrangeCopyRowsAndCols(const TSheetMetrics* dSheet) = 0;

 protected:
  TEscherSolverContainerRecord* Solver() const;
  TEscherSPRecord* FindShape(uint32_t ShapeId) const;
  // The shape a copy refers to: the copy made in this pass, else the same shape
  // when the copy stays in this drawing.
  TEscherSPRecord* CopiedShape(TEscherSPRecord* Shape, const TEscherDwgCache* NewDwgCache) const;
  // A copy of this rule appended to the same container with a new rule id.
  TRuleRecord& AddCopy();
};

class TEscherConnectorRuleRecord : public TEscherRecordClass<TEscherConnectorRuleRecord, TRuleRecord> {
 public:
  using TEscherRecordClass::TEscherRecordClass;

  // Two ends and the connector shape.
  std::array<TEscherSPRecord*, 3> Shapes{};
  uint32_t SpId(int32_t i) const { return GetLongWord(Data, 4 + 4 * i); }

  void AfterCreate() override;
  bool DeleteRef(TEscherSPRecord* Shape) override;
  void FixPointers() override;
  void ArrangeCopyRowsAndCols(const TSheetMetrics* dSheet) override;
  std::unique_ptr<TEscherRecord> DoCopyTo(TEscherDwgCache* NewDwgCache, int32_t RowOfs, int32_t ColOfs,
                                          const TSheetMetrics* dSheet) override;

 private:
  void PointAtCopies(TEscherConnectorRuleRecord& copy, const TEscherDwgCache* NewDwgCache) const;
};

// Arc and callout rules name one shape.
class TSingleShapeRuleRecord : public TRuleRecord {
 public:
  using TRuleRecord::TRuleRecord;

  TEscherSPRecord* Shape = nullptr;
  uint32_t SpId() const { return GetLongWord(Data, 4); }

  void AfterCreate() override;
  bool DeleteRef(TEscherSPRecord* aShape) override;
  void FixPointers() override;
  void ArrangeCopyRowsAndCols(const TSheetMetrics* dSheet) override;
  std::unique_ptr<TEscherRecord> DoCopyTo(TEscherDwgCache* NewDwgCache, int32_t RowOfs, int32_t ColOfs,
                                          const TSheetMetrics* dSheet) override;

 private:
  void PointAtCopy(TSingleShapeRuleRecord& copy, const TEscherDwgCache* NewDwgCache) const;
};

class TEscherArcRuleRecord : public TEscherRecordClass<TEscherArcRuleRecord, TSingleShapeRuleRecord> {
 public:
  using TEscherRecordClass::TEscherRecordClass;
};

class TEscherCalloutRuleRecord : public TEscherRecordClass<TEscherCalloutRuleRecord, TSingleShapeRuleRecord> {
 public:
  using TEscherRecordClass::TEscherRecordClass;
};

// Not supported: creating one refuses the file.
class TEscherAlignRuleRecord : public TEscherRecordClass<TEscherAlignRuleRecord, TEscherDataRecord> {
 public:
  TEscherAlignRuleRecord(const TEscherRecordHeader& aHeader, TEscherDwgGroupCache* aDwgGroupCache,
                         TEscherDwgCache* aDwgCache, TEscherContainerRecord* aParent);
};
