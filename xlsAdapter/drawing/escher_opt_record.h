#pragma once
// The property table of a shape: 6-byte entries (property id, picture-store
// flag, complex flag, 32-bit value) followed by the complex parts. In a sheet
// drawing it also knows the picture store entries it refers to.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rtl/stream.h"
#include "platform/rtl/strings.h"
#include "xlsAdapter/drawing/escher_records.h"
#include "xlsAdapter/interface/xls_image_types.h"

class TEscherBSERecord;

class TEscherOPTRecord : public TEscherRecordClass<TEscherOPTRecord, TEscherDataRecord> {
 public:
  TEscherOPTRecord(const TEscherRecordHeader& aHeader, TEscherDwgGroupCache* aDwgGroupCache,
                   TEscherDwgCache* aDwgCache, TEscherContainerRecord* aParent);
  ~TEscherOPTRecord() override;
  // A complete table built from its data (the instance is the entry count).
  static std::unique_ptr<TEscherOPTRecord> CreateFromData(uint16_t aPre, TRecordData aData,
                                                          TEscherDwgGroupCache* aDwgGroupCache,
                                                          TEscherDwgCache* aDwgCache,
                                                          TEscherContainerRecord* aParent);

  // The picture store entries referred to, in entry order, and for each the
  // data offset of the value that holds its 1-based store position.
  std::vector<TEscherBSERecord*> BlipPtr;
  std::vector<int32_t> BlipPos;
  String ShapeName;

  // First row of the anchor of the top-level shape holding the table.
  int32_t Row();

  void AfterCreate() override;
  std::unique_ptr<TEscherRecord> DoCopyTo(TEscherDwgCache* NewDwgCache, int32_t RowOfs, int32_t ColOfs,
                                          const TSheetMetrics* dSheet) override;
  // Writes the current store positions into the references first.
  void SaveToStream(TOle2File& DataStream, TBreakList& BreakList) override;

  // Stores the picture (or finds the same one) and refers to it instead.
  void ReplaceImg(const std::vector<uint8_t>& aData, TXlsImgTypes aDataType);
  void ChangeRef(TEscherBSERecord* aBSE);
  // Writes the one picture referred to.
  void GetImageFromStream(TStream& aData, TXlsImgTypes& aDataType) const;
  // Stores the picture once in the workbook's picture store, adds a
  // reference and returns its 0-based index.
  static int32_t AddImageToStore(const std::vector<uint8_t>& aData, TXlsImgTypes aDataType,
                                 TEscherDwgGroupCache* aDwgGroupCache, TEscherDwgCache* aDwgCache);

 private:
  void CheckOnePicture() const;
  // The store entry equal to a new one made from the bytes, or that new entry.
  static TEscherBSERecord* FindOrInsert(const std::vector<uint8_t>& aData, TXlsImgTypes aDataType,
                                        TEscherDwgGroupCache* aDwgGroupCache, TEscherDwgCache* aDwgCache,
                                        int32_t& aIndex);
};
