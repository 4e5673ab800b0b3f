#pragma once
// External references: supporting books (SUPBOOK) with their external names
// (EXTERNNAME), and the extern-sheet table (EXTERNSHEET) whose entries name a
// book and a range of its sheets.
#include <cstdint>
#include <memory>
#include <vector>

#include "xlsAdapter/records/base_records.h"
#include "xlsAdapter/records/record_ids.h"

class TFormulaWorkbook;

// Sheet numbers of an entry that are never shifted: 0xFFFF marks a deleted
// sheet, 0xFFFE an add-in's entry.
inline constexpr uint16_t DeletedSheet = 0xFFFF;
inline constexpr uint16_t AddInSheet = 0xFFFE;
inline constexpr int32_t MaxSheetNumber = 65000;

class TExternNameRecord : public TRecordClass<TExternNameRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
  String Name() const;
  uint8_t NameLength() const;
};

class TSupBookRecord : public TRecordClass<TSupBookRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
  // The SUPBOOK of this workbook itself: sheet count and the local marker.
  static std::unique_ptr<TSupBookRecord> CreateEmpty(uint16_t sheetCount);

  bool IsLocal() const;
  bool IsAddIn() const;
  uint16_t SheetCount() const { return GetWord(Data, 0); }
  // The external book's file name with its encoded path decoded; "" for
  // this workbook and for add-ins.
  String BookName() const;
  // Name of sheet `sheet`; "" outside 0..SheetCount - 1.
  String SheetName(int32_t sheet, const TFormulaWorkbook& globals) const;
  // Adds count to the sheet count, within 0..65000 ("Too many entries ...").
  void InsertSheets(int32_t count);

  void AddExternName(std::unique_ptr<TExternNameRecord> name);
  int32_t ExternNameCount() const { return static_cast<int32_t>(FExternNameList.size()); }
  const TExternNameRecord& ExternName(int32_t index) const { return *FExternNameList.at(index); }

  std::unique_ptr<TBaseRecord> DoCopyTo() const override;
  void SaveToStream(TOle2File& Workbook) override;
  int64_t TotalSize() override;
  int64_t TotalSizeNoHeaders() override;

 private:
  std::vector<std::unique_ptr<TExternNameRecord>> FExternNameList;
};

// "\x01" + drive letter gives "C:\", "\x01@" a network path, "\x02" and "\x03" a
// backslash, "\x04" "..\"; other characters stand for themselves.
String DecodeBookPath(const String& encoded);

struct TExternRef {
  uint16_t SupBookRecord = 0;  // position in the SUPBOOK list
  uint16_t FirstSheet = 0;
  uint16_t LastSheet = 0;

  void SaveToStream(TOle2File& Workbook) const;
};

class TExternSheetRecord : public TRecordClass<TExternSheetRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
  // The entries, read through the CONTINUE chain ("Error reading record" when
  // the chain holds fewer than its count says).
  std::vector<TExternRef> Entries() const;
};

class TExternRefList {
 public:
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  TExternRef& operator[](int32_t index) { return FItems.at(index); }
  const TExternRef& operator[](int32_t index) const { return FItems.at(index); }
  void Add(const TExternRef& entry) { FItems.push_back(entry); }
  void Load(const TExternSheetRecord& record);
  void Clear() { FItems.clear(); }
  void Truncate(int32_t count) { FItems.resize(static_cast<size_t>(count)); }

  // Entries of book localSupBook follow inserted (count > 0) or deleted
  // (count < 0) sheets from `before` on.
  void InsertSheets(int32_t before, int32_t count, int32_t localSupBook);
  // One EXTERNSHEET record and CONTINUE records, 1370 entries each; nothing
  // when the list is empty.
  void SaveToStream(TOle2File& Workbook) const;
  int64_t TotalSize() const;

 private:
  std::vector<TExternRef> FItems;
};
