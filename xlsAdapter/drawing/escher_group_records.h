#pragma once
// Records of the drawing group and of the drawing ids: the drawing group atom
// (drawing ids and clusters of 1024 shape ids), a drawing's own drawing atom,
// the picture store and its entries, and the split menu colours.
#include <cstdint>
#include <memory>

#include "platform/rtl/stream.h"
#include "xlsAdapter/drawing/escher_records.h"
#include "xlsAdapter/interface/xls_image_types.h"

inline constexpr int32_t ShapeIdsPerCluster = 1024;

class TEscherDggRecord : public TEscherRecordClass<TEscherDggRecord, TEscherDataRecord> {
 public:
  TEscherDggRecord(const TEscherRecordHeader& aHeader, TEscherDwgGroupCache* aDwgGroupCache,
                   TEscherDwgCache* aDwgCache, TEscherContainerRecord* aParent);
  ~TEscherDggRecord() override;
  // A new atom: MaxShapeId 2, one cluster entry counted, nothing saved.
  static std::unique_ptr<TEscherDggRecord> CreateFromData(TEscherDwgGroupCache* aDwgGroupCache);

  uint32_t MaxShapeId() const { return GetLongWord(Data, 0); }
  uint32_t FIDclCount() const { return GetLongWord(Data, 4); }
  uint32_t ShapesSaved() const { return GetLongWord(Data, 8); }
  // The sheet drawings: one more when a drawing, made or copied, takes its
  // id, one less when it gives its clusters back.
  uint32_t DwgSaved() const { return GetLongWord(Data, 12); }
  int32_t ClusterCount() const { return Data.size() < 16 ? 0 : static_cast<int32_t>((Data.size() - 16) / 8); }
  uint32_t ClusterDgId(int32_t k) const { return GetLongWord(Data, 16 + 8 * size_t(k)); }
  uint32_t ClusterUsed(int32_t k) const { return GetLongWord(Data, 20 + 8 * size_t(k)); }

  void AfterCreate() override;
  void GetNewDgIdAndCluster(uint32_t& DgId, uint32_t& FirstShapeId);
  void AddNewCluster(uint32_t DgId, uint32_t ShapeCount, uint32_t& FirstShapeId);
  // The next shape id of a drawing whose last id was LastShapeId.
  int64_t AddImage(uint32_t DgId, uint32_t LastShapeId);
  void RemoveImage(uint32_t DgId);
  // Frees every cluster of the drawing for reuse.
  void DestroyClusters(uint32_t DgId);
  void AddDwg() { IncLongWord(Data, 12, 1); }
  bool IsEmpty() const { return DwgSaved() == 0; }

 private:
  int32_t AllocateCluster(uint32_t DgId);
  int32_t AppendCluster();
  void SetCluster(int32_t k, uint32_t DgId, uint32_t Used);
  static uint32_t FirstIdOf(int32_t k) { return static_cast<uint32_t>((int64_t{k} + 1) * ShapeIdsPerCluster); }
};

class TEscherDgRecord : public TEscherRecordClass<TEscherDgRecord, TEscherDataRecord> {
 public:
  TEscherDgRecord(const TEscherRecordHeader& aHeader, TEscherDwgGroupCache* aDwgGroupCache,
                  TEscherDwgCache* aDwgCache, TEscherContainerRecord* aParent);
  ~TEscherDgRecord() override;
  static std::unique_ptr<TEscherDgRecord> CreateFromData(uint32_t ShapeCount, uint32_t DgId, uint32_t FirstShapeId,
                                                         TEscherDwgGroupCache* aDwgGroupCache,
                                                         TEscherDwgCache* aDwgCache);

  uint32_t ShapeCount() const { return GetLongWord(Data, 0); }
  uint32_t MaxSpId() const { return GetLongWord(Data, 4); }

  void AfterCreate() override;
  // A new shape id for this drawing.
  uint32_t IncMaxShapeId();
  void DecShapeCount();
  // The copy takes a new drawing id and cluster and counts no shapes.
  std::unique_ptr<TEscherRecord> DoCopyTo(TEscherDwgCache* NewDwgCache, int32_t RowOfs, int32_t ColOfs,
                                          const TSheetMetrics* dSheet) override;

 private:
  TEscherDggRecord& Dgg() const;
};

class TEscherBSERecord;

// The picture store: one entry per distinct picture of the workbook.
class TEscherBStoreRecord : public TEscherRecordClass<TEscherBStoreRecord, TEscherContainerRecord> {
 public:
  TEscherBStoreRecord(const TEscherRecordHeader& aHeader, TEscherDwgGroupCache* aDwgGroupCache,
                      TEscherDwgCache* aDwgCache, TEscherContainerRecord* aParent);
  ~TEscherBStoreRecord() override;

  // The entry at a 1-based position, or nil when there is no entry there.
  TEscherBSERecord* Entry(int64_t position) const;
  // By 1-based position; "Error reading Excel records. File invalid" outside.
  void AddRef(int64_t position);
  void Release(int64_t position);
  // Drops one reference; an entry counted down to 0 that no property table
  // holds leaves the store and is freed.
  void ReleaseEntry(TEscherBSERecord* entry);
  // Numbers the entries 1, 2, ... then writes like any container.
  void SaveToStream(TOle2File& DataStream, TBreakList& BreakList) override;

 private:
  TEscherBSERecord& CheckedEntry(int64_t position) const;
};

// A picture store entry: 36 header bytes and the embedded picture record.
class TEscherBSERecord : public TEscherRecordClass<TEscherBSERecord, TEscherDataRecord> {
 public:
  static constexpr int32_t HeaderSize = 36;

  using TEscherRecordClass::TEscherRecordClass;

  // 1-based position in the store at the last save.
  int32_t BStorePos = 0;

  uint32_t References() const { return GetLongWord(Data, 24); }
  void AddRef() { IncLongWord(Data, 24, 1); }
  // Lowers the count (never below 0); true when it is 0.
  bool Release();
  // Property tables now holding the entry (not stored).
  int32_t Users() const { return FUsers; }
  void AddUser() { ++FUsers; }
  void RemoveUser() { --FUsers; }

  void AfterCreate() override;
  // By data size, then by the 16 identifier bytes.
  int32_t CompareRec(const TEscherRecord& other) const override;
  // Fills a new entry from its parts; the announced size must be 44 + body.
  void CopyFromData(const uint8_t EntryHeader[HeaderSize], const TEscherRecordHeader& BlipHeader,
                    TStream& BlipData);
  // Writes the stored picture as picture file bytes and reports its type.
  void SaveGraphicToStream(TStream& aData, TXlsImgTypes& aDataType) const;

 private:
  int32_t FUsers = 0;
};

class TEscherSplitMenuRecord : public TEscherRecordClass<TEscherSplitMenuRecord, TEscherDataRecord> {
 public:
  using TEscherRecordClass::TEscherRecordClass;
  // The default colours of a new drawing group.
  static std::unique_ptr<TEscherSplitMenuRecord> CreateFromData(TEscherDwgGroupCache* aDwgGroupCache);
};
