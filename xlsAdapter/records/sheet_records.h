#pragma once
// The ROW record and the sheet's dimension, window, zoom, size, page-setup and
// option records. Each reads and writes its fields in place in its body.
#include <cstdint>

#include "xlsAdapter/records/base_records.h"

class TRowRecord : public TRecordClass<TRowRecord, TBaseRowColRecord, TRecordKind::Row> {
 public:
  // From a read body: clears the reserved bytes 8-9.
  TRowRecord(uint16_t aId, TRecordData aData);
  // A new 16-byte ROW record with standard height and format.
  static std::unique_ptr<TRowRecord> CreateStandard(uint16_t Row);

  uint16_t MinCol() const { return GetWord(Data, 2); }
  void SetMinCol(uint16_t value) { SetWord(Data, 2, value); }
  uint16_t MaxCol() const { return GetWord(Data, 4); }
  void SetMaxCol(uint16_t value) { SetWord(Data, 4, value); }
  uint16_t Height() const { return GetWord(Data, 6); }
  void SetHeight(uint16_t value) { SetWord(Data, 6, value); }
  uint16_t Options() const { return GetWord(Data, 12); }
  void SetOptions(uint16_t value) { SetWord(Data, 12, value); }

  uint16_t XF() const;
  void SetXF(uint16_t value);
  void ManualHeight() { SetOptions(Options() | 0x40); }
  void AutoHeight() { SetOptions(Options() & ~0x40); }
  bool IsAutoHeight() const { return !(Options() & 0x40); }
  void Hide(bool value) { SetOptions(value ? (Options() | 0x20) : (Options() & ~0x20)); }
  bool IsHidden() const { return Options() & 0x20; }
  bool IsFormatted() const { return Options() & 0x80; }
  bool IsModified() const { return Options() != 0x0100; }
  void SetRowOutlineLevel(int32_t Level) { SetOptions((Options() & ~7) | (Level & 7)); }

  // Writes the record with MinCol and MaxCol narrowed to the columns
  // aMinCol..aMaxCol, then restores them.
  void SaveRangeToStream(TOle2File& DataStream, uint16_t aMinCol, uint16_t aMaxCol);
};

struct TDimensionsRec {
  uint32_t FirstRow;
  uint32_t LastRow;  // last used row + 1
  uint16_t FirstCol;
  uint16_t LastCol;  // last used column + 1
  uint16_t Extra;
};

class TDimensionsRecord : public TRecordClass<TDimensionsRecord, TBaseRecord, TRecordKind::Dimensions> {
 public:
  using TRecordClass::TRecordClass;
  TDimensionsRec Dim() const;
};

// The cached text result of the formula before it. It is written by its
// formula, so on its own it writes nothing.
class TStringRecord : public TRecordClass<TStringRecord, TBaseRecord, TRecordKind::String> {
 public:
  using TRecordClass::TRecordClass;
  String Value() const;
  void SaveToStream(TOle2File& Workbook) override;
  int64_t TotalSize() override { return 0; }
};

class TWindow1Record : public TRecordClass<TWindow1Record, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
  uint16_t ActiveSheet() const { return GetWord(Data, 10); }
  // Also shows the first tab and selects exactly one.
  void SetActiveSheet(uint16_t value);
  uint16_t FirstSheetVisible() const { return GetWord(Data, 12); }
  // A width or height of 0 is written as 1.
  void SaveToStream(TOle2File& Workbook) override;
};

class TWindow2Record : public TRecordClass<TWindow2Record, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
  uint16_t Options() const { return GetWord(Data, 0); }
  void SetOptions(uint16_t value) { SetWord(Data, 0, value); }
  bool ShowGridLines() const { return Options() & 0x02; }
  void SetShowGridLines(bool value) { SetFlag(0x02, value); }
  bool ShowGridHeaders() const { return Options() & 0x04; }
  void SetShowGridHeaders(bool value) { SetFlag(0x04, value); }
  bool IsFrozen() const { return Options() & 0x08; }
  void SetIsFrozen(bool value) { SetFlag(0x08, value); }
  bool IsFrozenButNoSplit() const { return Options() & 0x100; }
  void SetIsFrozenButNoSplit(bool value) { SetFlag(0x100, value); }
  bool Selected() const { return Options() & 0x200; }
  // Sets or clears the selected and the paged flag together.
  void SetSelected(bool value) { SetFlag(0x600, value); }
  uint16_t SheetZoom() const { return GetWord(Data, 12); }
  // Clamped to 10..400 percent.
  void SetSheetZoom(int32_t value);
  // A copy is never selected.
  std::unique_ptr<TBaseRecord> DoCopyTo() const override;

 private:
  void SetFlag(uint16_t mask, bool value) { SetOptions(value ? (Options() | mask) : (Options() & ~mask)); }
};

class TSCLRecord : public TRecordClass<TSCLRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
  static std::unique_ptr<TSCLRecord> CreateFromData(int32_t aZoom);
  // Numerator × 100 / denominator, halves to even; 100 for a zero denominator.
  int32_t Zoom() const;
  // Stored clamped to 10..400 over a denominator of 100.
  void SetZoom(int32_t value);
};

class TDefColWidthRecord : public TRecordClass<TDefColWidthRecord, TBaseRecord, TRecordKind::DefColWidth> {
 public:
  using TRecordClass::TRecordClass;
  uint16_t Width() const { return GetWord(Data, 0); }
  void SetWidth(uint16_t value) { SetWord(Data, 0, value); }
  // A width of 256 or more is written as 255.
  void SaveToStream(TOle2File& Workbook) override;
};

class TStandardWidthRecord : public TRecordClass<TStandardWidthRecord, TBaseRecord, TRecordKind::StandardWidth> {
 public:
  using TRecordClass::TRecordClass;
  uint16_t Width() const { return GetWord(Data, 0); }
  void SetWidth(uint16_t value) { SetWord(Data, 0, value); }
};

class TDefRowHeightRecord : public TRecordClass<TDefRowHeightRecord, TBaseRecord, TRecordKind::DefRowHeight> {
 public:
  using TRecordClass::TRecordClass;
  uint16_t Height() const { return GetWord(Data, 2); }
  void SetHeight(uint16_t value) { SetWord(Data, 2, value); }
};

// The whole body is one string with a 2-byte count.
class TPageHeaderFooterRecord : public TBaseRecord {
 public:
  using TBaseRecord::TBaseRecord;
  String Text() const;
  // Replaces the body; 8-bit characters when every character fits.
  void SetText(const String& value);
};

class TPageHeaderRecord : public TRecordClass<TPageHeaderRecord, TPageHeaderFooterRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TPageFooterRecord : public TRecordClass<TPageFooterRecord, TPageHeaderFooterRecord> {
 public:
  using TRecordClass::TRecordClass;
};

// A record whose body is one 16-bit flag word.
class TFlagRecord : public TBaseRecord {
 public:
  using TBaseRecord::TBaseRecord;

 protected:
  uint16_t Word() const { return GetWord(Data, 0); }
  void SetWord0(uint16_t value) { SetWord(Data, 0, value); }
};

class TPrintGridLinesRecord : public TRecordClass<TPrintGridLinesRecord, TFlagRecord> {
 public:
  using TRecordClass::TRecordClass;
  bool Value() const { return Word() == 1; }
  void SetValue(bool value) { SetWord0(value ? 1 : 0); }
};

class TPrintCenteredRecord : public TRecordClass<TPrintCenteredRecord, TFlagRecord> {
 public:
  using TRecordClass::TRecordClass;
  bool Centered() const { return Word() == 1; }
  void SetCentered(bool value) { SetWord0(value ? 1 : 0); }
};

class T1904Record : public TRecordClass<T1904Record, TFlagRecord> {
 public:
  using TRecordClass::TRecordClass;
  bool Is1904() const { return Word() == 1; }
  void SetIs1904(bool value) { SetWord0(value ? 1 : 0); }
};

class TRefModeRecord : public TRecordClass<TRefModeRecord, TFlagRecord> {
 public:
  using TRecordClass::TRecordClass;
  bool IsR1C1() const { return Word() != 1; }
  void SetIsR1C1(bool value) { SetWord0(value ? 0 : 1); }
};

class TPrecisionRecord : public TRecordClass<TPrecisionRecord, TFlagRecord> {
 public:
  using TRecordClass::TRecordClass;
  bool PrecisionAsDisplayed() const { return Word() == 0; }
  void SetPrecisionAsDisplayed(bool value) { SetWord0(value ? 0 : 1); }
};

class TBookBoolRecord : public TRecordClass<TBookBoolRecord, TFlagRecord> {
 public:
  using TRecordClass::TRecordClass;
  bool SaveExternalLinkValues() const { return Word() != 1; }
  void SetSaveExternalLinkValues(bool value) { SetWord0(value ? 0 : 1); }
};

class TAutoFilterInfoRecord : public TRecordClass<TAutoFilterInfoRecord, TFlagRecord> {
 public:
  using TRecordClass::TRecordClass;
  uint16_t DropDownCount() const { return Word(); }
  void SetDropDownCount(uint16_t value) { SetWord0(value); }
};

class TWsBoolRecord : public TRecordClass<TWsBoolRecord, TFlagRecord> {
 public:
  using TRecordClass::TRecordClass;
  uint16_t Value() const { return Word(); }
  void SetValue(uint16_t value) { SetWord0(value); }
  bool FitToPage() const { return Word() & 0x0100; }
  void SetFitToPage(bool value) { SetBit(0x0100, value); }
  bool OutlineSummaryColsRightOfDetail() const { return Word() & 0x80; }
  void SetOutlineSummaryColsRightOfDetail(bool value) { SetBit(0x80, value); }
  bool OutlineSummaryRowsBelowDetail() const { return Word() & 0x40; }
  void SetOutlineSummaryRowsBelowDetail(bool value) { SetBit(0x40, value); }
  bool OutlineAutomaticStyles() const { return Word() & 0x20; }
  void SetOutlineAutomaticStyles(bool value) { SetBit(0x20, value); }

 private:
  void SetBit(uint16_t mask, bool value) { SetWord0(value ? (Word() | mask) : (Word() & ~mask)); }
};

class TMarginRecord : public TRecordClass<TMarginRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
  double Value() const;
  void SetValue(double value);
};

struct TSetupRec {
  uint16_t PaperSize;
  uint16_t Scale;
  uint16_t PageStart;
  uint16_t FitWidth;
  uint16_t FitHeight;
  uint16_t GrBit;
  uint16_t Resolution;
  uint16_t VResolution;
  double HeaderMargin;
  double FooterMargin;
  uint16_t Copies;
};

class TSetupRecord : public TRecordClass<TSetupRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
  TSetupRec Value() const;
  void SetValue(const TSetupRec& value);

  // With "no printer data" (GrBit bit 2) the printer fields read as defaults;
  // writing one of them clears that bit first.
  uint16_t Scale() const;
  void SetScale(uint16_t value);
  uint16_t PrintPaperSize() const;
  void SetPrintPaperSize(uint16_t value);
  uint16_t PrintCopies() const;
  void SetPrintCopies(uint16_t value);
  uint16_t PrintXResolution() const;
  void SetPrintXResolution(uint16_t value);
  uint16_t PrintYResolution() const;
  void SetPrintYResolution(uint16_t value);
  uint16_t PrintOptions() const { return GetWord(Data, 10); }
  // Keeps only the low 8 bits.
  void SetPrintOptions(uint16_t value) { SetWord(Data, 10, value & 0xFF); }
  uint16_t FitWidth() const { return GetWord(Data, 6); }
  void SetFitWidth(uint16_t value) { SetWord(Data, 6, value); }
  uint16_t FitHeight() const { return GetWord(Data, 8); }
  void SetFitHeight(uint16_t value) { SetWord(Data, 8, value); }
  double HeaderMargin() const;
  void SetHeaderMargin(double value);
  double FooterMargin() const;
  void SetFooterMargin(double value);

 private:
  bool NoPrinterData() const { return PrintOptions() & 0x04; }
  void SetPrinterField(size_t position, uint16_t value);
};

// The printer driver block of a sheet, carried as it is.
struct TPrinterDriverSettings {
  uint16_t OperatingEnviroment = 0;
  std::vector<uint8_t> Data;
};

class TPlsRecord : public TRecordClass<TPlsRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
  static std::unique_ptr<TPlsRecord> CreateFromData(const TPrinterDriverSettings& aPrinterData);
  TPrinterDriverSettings PrinterData() const;
  // Replaces the body and its CONTINUE records: no record is longer than a
  // record can be.
  void SetPrinterData(const TPrinterDriverSettings& value);
};
