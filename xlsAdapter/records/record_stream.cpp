#include "xlsAdapter/records/record_stream.h"

#include "xlsAdapter/records/cell_value_records.h"
#include "xlsAdapter/records/chart_records.h"
#include "xlsAdapter/records/column_info_record.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/records/conditional_format_records.h"
#include "xlsAdapter/drawing/drawing_records.h"
#include "xlsAdapter/formulas/external_reference_records.h"
#include "xlsAdapter/formatting/format_records.h"
#include "xlsAdapter/formulas/formula_records.h"
#include "xlsAdapter/records/hyperlink_records.h"
#include "xlsAdapter/records/merged_cell_records.h"
#include "xlsAdapter/formulas/name_record.h"
#include "xlsAdapter/drawing/note_record.h"
#include "xlsAdapter/records/other_records.h"
#include "xlsAdapter/records/page_break_records.h"
#include "xlsAdapter/records/palette_record.h"
#include "xlsAdapter/records/sheet_records.h"
#include "xlsAdapter/strings/string_records.h"
#include "xlsAdapter/xls_messages.h"

namespace {

template <class Record>
std::unique_ptr<TBaseRecord> Make(uint16_t aId, TRecordData& aData) {
  return std::make_unique<Record>(aId, std::move(aData));
}

template <class Record>
std::unique_ptr<Record> As(std::unique_ptr<TBaseRecord> record) {
  return std::unique_ptr<Record>(static_cast<Record*>(record.release()));
}

[[noreturn]] void RaiseInvalid() { throw Exception(XlsMessages::ErrExcelInvalid); }

void ReadNextHeader(TOle2File& DataStream, TRecordHeader& RecordHeader) {
  if (DataStream.NextEof(3)) {
    RecordHeader = {xlr_EOF, 0};
    return;
  }
  RecordHeader = ReadRecordHeader(DataStream);
}

TRecordData ReadBody(TOle2File& DataStream, uint16_t size) {
  TRecordData data(size);
  DataStream.Read(data, size);
  return data;
}

}  // namespace

std::unique_ptr<TBaseRecord> CreateRecord(uint16_t aId, TRecordData aData) {
  switch (aId) {
    case 0x0006: return Make<TFormulaRecord>(aId, aData);
    case 0x000A: return Make<TEOFRecord>(aId, aData);
    case 0x000E: return Make<TPrecisionRecord>(aId, aData);
    case 0x000F: return Make<TRefModeRecord>(aId, aData);
    case 0x0014: return Make<TPageHeaderRecord>(aId, aData);
    case 0x0015: return Make<TPageFooterRecord>(aId, aData);
    case 0x0017: return Make<TExternSheetRecord>(aId, aData);
    case 0x0018: return Make<TNameRecord>(aId, aData);
    case 0x001A: return Make<TVPageBreakRecord>(aId, aData);
    case 0x001B: return Make<THPageBreakRecord>(aId, aData);
    case 0x001C: return Make<TNoteRecord>(aId, aData);
    case 0x0022: return Make<T1904Record>(aId, aData);
    case 0x0023:
    case 0x0223: return Make<TExternNameRecord>(aId, aData);
    case 0x0026:
    case 0x0027:
    case 0x0028:
    case 0x0029: return Make<TMarginRecord>(aId, aData);
    case 0x002B: return Make<TPrintGridLinesRecord>(aId, aData);
    case 0x002F: throw Exception(XlsMessages::ErrFileIsPasswordProtected);
    case 0x0031: return Make<TFontRecord>(aId, aData);
    case 0x003C: return Make<TContinueRecord>(aId, aData);
    case 0x003D: return Make<TWindow1Record>(aId, aData);
    case 0x0041: return Make<TPaneRecord>(aId, aData);
    case 0x004D: return Make<TPlsRecord>(aId, aData);
    case 0x0055: return Make<TDefColWidthRecord>(aId, aData);
    case 0x005D: return Make<TObjRecord>(aId, aData);
    case 0x0060: return Make<TTemplateRecord>(aId, aData);
    case 0x007D: return Make<TColInfoRecord>(aId, aData);
    case 0x0080: return Make<TGutsRecord>(aId, aData);
    case 0x0081: return Make<TWsBoolRecord>(aId, aData);
    case 0x0083:
    case 0x0084: return Make<TPrintCenteredRecord>(aId, aData);
    case 0x0085: return Make<TBoundSheetRecord>(aId, aData);
    case 0x0092: return Make<TPaletteRecord>(aId, aData);
    case 0x0099: return Make<TStandardWidthRecord>(aId, aData);
    case 0x009D: return Make<TAutoFilterInfoRecord>(aId, aData);
    case 0x00A0: return Make<TSCLRecord>(aId, aData);
    case 0x00A1: return Make<TSetupRecord>(aId, aData);
    case 0x00BD: return Make<TMulRKRecord>(aId, aData);
    case 0x00BE: return Make<TMulBlankRecord>(aId, aData);
    case 0x00D3: return Make<TObProjRecord>(aId, aData);
    case 0x00D6: return Make<TRStringRecord>(aId, aData);
    case 0x00DA: return Make<TBookBoolRecord>(aId, aData);
    case 0x00E0: return Make<TXFRecord>(aId, aData);
    case 0x00E5: return Make<TCellMergingRecord>(aId, aData);
    case 0x00EB: return Make<TDrawingGroupRecord>(aId, aData);
    case 0x00EC: return Make<TDrawingRecord>(aId, aData);
    case 0x00FC: return Make<TSSTRecord>(aId, aData);
    case 0x00FD: return Make<TLabelSSTRecord>(aId, aData);
    case 0x01AE: return Make<TSupBookRecord>(aId, aData);
    case 0x01B0: return Make<TCondFmtRecord>(aId, aData);
    case 0x01B1: return Make<TCFRecord>(aId, aData);
    case 0x01B2: return Make<TDValRecord>(aId, aData);
    case 0x01B6: return Make<TTXORecord>(aId, aData);
    case 0x01B8: return Make<THLinkRecord>(aId, aData);
    case 0x01BA: return Make<TCodeNameRecord>(aId, aData);
    case 0x0200: return Make<TDimensionsRecord>(aId, aData);
    case 0x0201: return Make<TBlankRecord>(aId, aData);
    case 0x0203: return Make<TNumberRecord>(aId, aData);
    case 0x0204: return Make<TLabelRecord>(aId, aData);
    case 0x0205: return Make<TBoolErrRecord>(aId, aData);
    case 0x0207: return Make<TStringRecord>(aId, aData);
    case 0x0208: return Make<TRowRecord>(aId, aData);
    case 0x0221: return Make<TArrayRecord>(aId, aData);
    case 0x0225: return Make<TDefRowHeightRecord>(aId, aData);
    case 0x0236: return Make<TTableRecord>(aId, aData);
    case 0x023E: return Make<TWindow2Record>(aId, aData);
    case 0x027E: return Make<TRKRecord>(aId, aData);
    case 0x0293: return Make<TStyleRecord>(aId, aData);
    case 0x041E: return Make<TFormatRecord>(aId, aData);
    case 0x04BC: return Make<TShrFmlaRecord>(aId, aData);
    case 0x0800: return Make<TScreenTipRecord>(aId, aData);
    case 0x0809: return Make<TBOFRecord>(aId, aData);
    case 0x1033: return Make<TBeginRecord>(aId, aData);
    case 0x1034: return Make<TEndRecord>(aId, aData);
    case 0x1051: return Make<TChartAIRecord>(aId, aData);
    case 0x0059:  // XCT
    case 0x005A:  // CRN
    case 0x00D7:  // DBCELL
    case 0x00ED:  // MSODRAWINGSELECTION
    case 0x00FF:  // EXTSST
    case 0x013D:  // TABID
    case 0x01C1:  // RECALCID
    case 0x020B:  // INDEX
    case 0x1060:  // chart font basis
      return Make<TIgnoreRecord>(aId, aData);
    default: return Make<TBaseRecord>(aId, aData);
  }
}

TRecordHeader ReadRecordHeader(TOle2File& DataStream) {
  uint8_t bytes[4];
  DataStream.ReadMem(bytes, 4);
  return {GetWord(bytes, 0), GetWord(bytes, 2)};
}

std::unique_ptr<TBaseRecord> LoadRecord(TOle2File& DataStream, TRecordHeader& RecordHeader) {
  std::unique_ptr<TBaseRecord> record = CreateRecord(RecordHeader.Id, ReadBody(DataStream, RecordHeader.Size));
  ReadNextHeader(DataStream, RecordHeader);
  switch (RecordHeader.Id) {
    case xlr_CONTINUE:
      LoadContinues(DataStream, *record, RecordHeader);
      break;
    case 0x0236:  // TABLE
      if (auto* formula = dynamic_cast<TFormulaRecord*>(record.get()))
        formula->SetTableRecord(As<TTableRecord>(LoadRecord(DataStream, RecordHeader)));
      else
        RaiseInvalid();
      break;
    case 0x0221:  // ARRAY
      if (auto* formula = dynamic_cast<TFormulaRecord*>(record.get()))
        formula->SetArrayRecord(As<TArrayRecord>(LoadRecord(DataStream, RecordHeader)));
      else
        RaiseInvalid();
      break;
    case 0x0800:  // screen tip
      if (auto* link = dynamic_cast<THLinkRecord*>(record.get()))
        link->AddHint(As<TScreenTipRecord>(LoadRecord(DataStream, RecordHeader)));
      else
        RaiseInvalid();
      break;
    case 0x0207:  // STRING: the cached text of a formula, read by the next call
      if (!dynamic_cast<TFormulaRecord*>(record.get()) && !dynamic_cast<TShrFmlaRecord*>(record.get()) &&
          !dynamic_cast<TArrayRecord*>(record.get()) && !dynamic_cast<TTableRecord*>(record.get()))
        RaiseInvalid();
      break;
  }
  return record;
}

uint16_t LoadContinues(TOle2File& DataStream, TBaseRecord& aRecord, TRecordHeader& RecordHeader) {
  TBaseRecord* tail = &aRecord;
  while (RecordHeader.Id == xlr_CONTINUE) {
    tail->AddContinue(std::make_unique<TContinueRecord>(xlr_CONTINUE, ReadBody(DataStream, RecordHeader.Size)));
    tail = tail->Continue.get();
    ReadNextHeader(DataStream, RecordHeader);
  }
  return RecordHeader.Id;
}

void ReadRecordMem(const TBaseRecord*& aRecord, size_t& aPos, int64_t count, void* destination) {
  uint8_t* out = static_cast<uint8_t*>(destination);
  while (count > 0) {
    if (aPos > aRecord->Data.size()) throw Exception(XlsMessages::ErrReadingRecord);
    if (aPos == aRecord->Data.size()) {
      if (!aRecord->Continue) throw Exception(XlsMessages::ErrReadingRecord);
      aRecord = aRecord->Continue.get();
      aPos = 0;
      continue;
    }
    int64_t n = std::min<int64_t>(count, aRecord->Data.size() - aPos);
    if (out) {
      std::copy_n(aRecord->Data.begin() + aPos, n, out);
      out += n;
    }
    aPos += n;
    count -= n;
  }
}

void ReadRecordStr(const TBaseRecord*& aRecord, size_t& aPos, AnsiString& ShortData, String& WideData,
                   uint8_t& OptionFlags, uint8_t& ActualOptionFlags, int64_t& DestPos, int64_t StrLen) {
  while (DestPos < StrLen) {
    if (aPos > aRecord->Data.size()) throw Exception(XlsMessages::ErrReadingRecord);
    if (aPos == aRecord->Data.size()) {
      if (!aRecord->Continue || aRecord->Continue->Data.empty()) throw Exception(XlsMessages::ErrReadingRecord);
      aRecord = aRecord->Continue.get();
      ActualOptionFlags = aRecord->Data[0];
      aPos = 1;
      if ((ActualOptionFlags & 1) && !(OptionFlags & 1)) {
        WideData = ByteToWideString(ShortData.substr(0, DestPos));
        OptionFlags |= 1;
      }
      continue;
    }
    const bool widePiece = ActualOptionFlags & 1;
    const size_t charSize = widePiece ? 2 : 1;
    const int64_t n = std::min<int64_t>(StrLen - DestPos, (aRecord->Data.size() - aPos) / charSize);
    if (n == 0) throw Exception(XlsMessages::ErrReadingRecord);  // half a character left
    const uint8_t* bytes = aRecord->Data.data() + aPos;
    for (int64_t i = 0; i < n; ++i) {
      if (widePiece)
        WideData.push_back(static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)));
      else if (OptionFlags & 1)
        WideData.push_back(bytes[i]);
      else
        ShortData.push_back(static_cast<char>(bytes[i]));
    }
    DestPos += n;
    aPos += n * charSize;
  }
}
