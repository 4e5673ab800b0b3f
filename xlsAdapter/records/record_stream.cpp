/*
 * Turns the workbook stream into record objects, one record per LoadRecord call. The caller keeps
 * one RecordHeader between calls: it goes in naming the record to read and comes out naming the
 * one after, so the stream stands at the start of a body when a call begins. CreateRecord picks
 * the class by id; LoadRecord then adds the CONTINUE records and, by calling itself, the table,
 * array or screen tip record that belongs to the record just read. ReadRecordMem and ReadRecordStr
 * walk that CONTINUE chain as one run of data, moving the caller's record pointer and position
 * along.
 */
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

// Moves the body out of aData although it is passed by plain reference, so the caller's data must
// not be used afterwards.
template <class Record>
std::unique_ptr<TBaseRecord> Make(uint16_t aId, TRecordData& aData) {
  return std::make_unique<Record>(aId, std::move(aData));
}

// Passes ownership on under the derived type without a check. The caller must already know the
// class, as LoadRecord does from the id that CreateRecord switches on.
template <class Record>
std::unique_ptr<Record> As(std::unique_ptr<TBaseRecord> record) {
  return std::unique_ptr<Record>(static_cast<Record*>(record.release()));
}

[[noreturn]] void RaiseInvalid() { throw Exception(XlsMessages::ErrExcelInvalid); }

// At the end of the stream the made-up EOF header stands in for a real one, so loops that test the
// id, such as the one in LoadContinues, stop without a separate end test.
void ReadNextHeader(TOle2File& DataStream, TRecordHeader& RecordHeader) {
  if (DataStream.NextEof(3)) {
    RecordHeader = {xlr_EOF, 0};
    return;
  }
  RecordHeader = ReadRecordHeader(DataStream);
}

// The size comes from a 16-bit header field, so a body has at most 65535 bytes; longer data
// arrives in CONTINUE records.
TRecordData ReadBody(TOle2File& DataStream, uint16_t size) {
  TRecordData data = TRecordData::ForOverwrite(size);
  DataStream.Read(data, size);
  return data;
}

}  // namespace

// Takes the body by value, and the chosen case moves it into the new object. LoadRecord casts on
// the strength of this switch: the classes for TABLE, ARRAY and HLINKTOOLTIP must stay in line
// with its As calls.
std::unique_ptr<TBaseRecord> CreateRecord(uint16_t aId, TRecordData aData) {
  switch (aId) {
    case xlr_FORMULA: return Make<TFormulaRecord>(aId, aData);
    case xlr_EOF: return Make<TEOFRecord>(aId, aData);
    case xlr_PRECISION: return Make<TPrecisionRecord>(aId, aData);
    case xlr_REFMODE: return Make<TRefModeRecord>(aId, aData);
    case xlr_HEADER: return Make<TPageHeaderRecord>(aId, aData);
    case xlr_FOOTER: return Make<TPageFooterRecord>(aId, aData);
    case xlr_EXTERNSHEET: return Make<TExternSheetRecord>(aId, aData);
    case xlr_NAME: return Make<TNameRecord>(aId, aData);
    case xlr_VERTICALPAGEBREAKS: return Make<TVPageBreakRecord>(aId, aData);
    case xlr_HORIZONTALPAGEBREAKS: return Make<THPageBreakRecord>(aId, aData);
    case xlr_NOTE: return Make<TNoteRecord>(aId, aData);
    case xlr_1904: return Make<T1904Record>(aId, aData);
    case xlr_EXTERNNAME:
    case xlr_EXTERNNAME_OLD: return Make<TExternNameRecord>(aId, aData);
    // Where several ids share a class, the class alone no longer tells them apart, so the id is
    // handed to the object as well.
    case xlr_LEFTMARGIN:
    case xlr_RIGHTMARGIN:
    case xlr_TOPMARGIN:
    case xlr_BOTTOMMARGIN: return Make<TMarginRecord>(aId, aData);
    case xlr_PRINTGRIDLINES: return Make<TPrintGridLinesRecord>(aId, aData);
    case xlr_FILEPASS: throw Exception(XlsMessages::ErrFileIsPasswordProtected);
    case xlr_FONT: return Make<TFontRecord>(aId, aData);
    case xlr_CONTINUE: return Make<TContinueRecord>(aId, aData);
    case xlr_WINDOW1: return Make<TWindow1Record>(aId, aData);
    case xlr_PANE: return Make<TPaneRecord>(aId, aData);
    case xlr_PLS: return Make<TPlsRecord>(aId, aData);
    case xlr_DEFCOLWIDTH: return Make<TDefColWidthRecord>(aId, aData);
    case xlr_OBJ: return Make<TObjRecord>(aId, aData);
    case xlr_TEMPLATE: return Make<TTemplateRecord>(aId, aData);
    case xlr_COLINFO: return Make<TColInfoRecord>(aId, aData);
    case xlr_GUTS: return Make<TGutsRecord>(aId, aData);
    case xlr_WSBOOL: return Make<TWsBoolRecord>(aId, aData);
    case xlr_HCENTER:
    case xlr_VCENTER: return Make<TPrintCenteredRecord>(aId, aData);
    case xlr_BOUNDSHEET: return Make<TBoundSheetRecord>(aId, aData);
    case xlr_PALETTE: return Make<TPaletteRecord>(aId, aData);
    case xlr_STANDARDWIDTH: return Make<TStandardWidthRecord>(aId, aData);
    case xlr_AUTOFILTERINFO: return Make<TAutoFilterInfoRecord>(aId, aData);
    case xlr_SCL: return Make<TSCLRecord>(aId, aData);
    case xlr_SETUP: return Make<TSetupRecord>(aId, aData);
    case xlr_MULRK: return Make<TMulRKRecord>(aId, aData);
    case xlr_MULBLANK: return Make<TMulBlankRecord>(aId, aData);
    case xlr_OBPROJ: return Make<TObProjRecord>(aId, aData);
    case xlr_RSTRING: return Make<TRStringRecord>(aId, aData);
    case xlr_BOOKBOOL: return Make<TBookBoolRecord>(aId, aData);
    case xlr_XF: return Make<TXFRecord>(aId, aData);
    case xlr_MERGEDCELLS: return Make<TCellMergingRecord>(aId, aData);
    case xlr_MSODRAWINGGROUP: return Make<TDrawingGroupRecord>(aId, aData);
    case xlr_MSODRAWING: return Make<TDrawingRecord>(aId, aData);
    case xlr_SST: return Make<TSSTRecord>(aId, aData);
    case xlr_LABELSST: return Make<TLabelSSTRecord>(aId, aData);
    case xlr_SUPBOOK: return Make<TSupBookRecord>(aId, aData);
    case xlr_CONDFMT: return Make<TCondFmtRecord>(aId, aData);
    case xlr_CF: return Make<TCFRecord>(aId, aData);
    case xlr_DVAL: return Make<TDValRecord>(aId, aData);
    case xlr_TXO: return Make<TTXORecord>(aId, aData);
    case xlr_HLINK: return Make<THLinkRecord>(aId, aData);
    case xlr_CODENAME: return Make<TCodeNameRecord>(aId, aData);
    case xlr_DIMENSIONS: return Make<TDimensionsRecord>(aId, aData);
    case xlr_BLANK: return Make<TBlankRecord>(aId, aData);
    case xlr_NUMBER: return Make<TNumberRecord>(aId, aData);
    case xlr_LABEL: return Make<TLabelRecord>(aId, aData);
    case xlr_BOOLERR: return Make<TBoolErrRecord>(aId, aData);
    case xlr_STRING: return Make<TStringRecord>(aId, aData);
    case xlr_ROW: return Make<TRowRecord>(aId, aData);
    case xlr_ARRAY: return Make<TArrayRecord>(aId, aData);
    case xlr_DEFAULT_ROW_HEIGHT: return Make<TDefRowHeightRecord>(aId, aData);
    case xlr_TABLE: return Make<TTableRecord>(aId, aData);
    case xlr_WINDOW2: return Make<TWindow2Record>(aId, aData);
    case xlr_RK: return Make<TRKRecord>(aId, aData);
    case xlr_STYLE: return Make<TStyleRecord>(aId, aData);
    case xlr_FORMAT: return Make<TFormatRecord>(aId, aData);
    case xlr_SHRFMLA: return Make<TShrFmlaRecord>(aId, aData);
    case xlr_HLINKTOOLTIP: return Make<TScreenTipRecord>(aId, aData);
    case xlr_BOF: return Make<TBOFRecord>(aId, aData);
    case xlr_CHARTBEGIN: return Make<TBeginRecord>(aId, aData);
    case xlr_CHARTEND: return Make<TEndRecord>(aId, aData);
    case xlr_CHARTAI: return Make<TChartAIRecord>(aId, aData);
    case xlr_XCT:
    case xlr_CRN:
    case xlr_DBCELL:
    case xlr_MSODRAWINGSELECTION:
    case xlr_EXTSST:
    case xlr_TABID:
    case xlr_RECALCID:
    case xlr_INDEX:
    case xlr_CHARTFBI: return Make<TIgnoreRecord>(aId, aData);
    // An id without a case is no error: its body is kept in a plain record and loading goes on.
    default: return Make<TBaseRecord>(aId, aData);
  }
}

// The format stores both words low byte first: the bytes 09 08 10 00 give id 0x0809 and a body
// size of 16.
TRecordHeader ReadRecordHeader(TOle2File& DataStream) {
  uint8_t bytes[4];
  DataStream.ReadMem(bytes, 4);
  return {GetWord(bytes, 0), GetWord(bytes, 2)};
}

std::unique_ptr<TBaseRecord> LoadRecord(TOle2File& DataStream, TRecordHeader& RecordHeader) {
  // The body has to be read before the next header: it comes first in the stream, and
  // ReadNextHeader overwrites the size it is read with.
  std::unique_ptr<TBaseRecord> record = CreateRecord(RecordHeader.Id, ReadBody(DataStream, RecordHeader.Size));
  ReadNextHeader(DataStream, RecordHeader);
  // A link's screen tip follows the whole link, its CONTINUE records included.
  if (RecordHeader.Id == xlr_CONTINUE && LoadContinues(DataStream, *record, RecordHeader) != xlr_HLINKTOOLTIP)
    return record;
  // RecordHeader now names the record after this one. If that record belongs to this one, the
  // nested LoadRecord reads it and moves RecordHeader past it. For FORMULA, ARRAY, STRING the
  // nested call reads the ARRAY and accepts the STRING after it, the formula takes the array
  // record, and the caller gets the formula back with RecordHeader at STRING.
  switch (RecordHeader.Id) {
    // A TABLE record is accepted directly after a formula, which becomes its owner; after another
    // kind of record the file is invalid.
    case xlr_TABLE:
      if (auto* formula = RecordAs<TFormulaRecord>(record.get()))
        formula->SetTableRecord(As<TTableRecord>(LoadRecord(DataStream, RecordHeader)));
      else
        RaiseInvalid();
      break;
    case xlr_ARRAY:
      if (auto* formula = RecordAs<TFormulaRecord>(record.get()))
        formula->SetArrayRecord(As<TArrayRecord>(LoadRecord(DataStream, RecordHeader)));
      else
        RaiseInvalid();
      break;
    case xlr_HLINKTOOLTIP:
      if (auto* link = RecordAs<THLinkRecord>(record.get()))
        link->AddHint(As<TScreenTipRecord>(LoadRecord(DataStream, RecordHeader)));
      else
        RaiseInvalid();
      break;
    // The STRING record is checked here but not consumed, so RecordHeader still names it on
    // return.
    case xlr_STRING:  // the cached text of a formula, read by the next call
      if (!RecordAs<TFormulaRecord>(record.get()) && !RecordAs<TShrFmlaRecord>(record.get()) &&
          !RecordAs<TArrayRecord>(record.get()) && !RecordAs<TTableRecord>(record.get()))
        RaiseInvalid();
      break;
  }
  return record;
}

// Builds a linked chain, not a list of children: three CONTINUE records end up as aRecord, first,
// second, third, each owned by the one before it. The readers below depend on that order.
uint16_t LoadContinues(TOle2File& DataStream, TBaseRecord& aRecord, TRecordHeader& RecordHeader) {
  TBaseRecord* tail = &aRecord;
  while (RecordHeader.Id == xlr_CONTINUE) {
    tail->AddContinue(std::make_unique<TContinueRecord>(xlr_CONTINUE, ReadBody(DataStream, RecordHeader.Size)));
    // The new record now belongs to the old tail, so the next tail is fetched from there.
    tail = tail->Continue.get();
    ReadNextHeader(DataStream, RecordHeader);
  }
  return RecordHeader.Id;
}

// Treats the chain as one run of bytes. With 2 bytes left in a body and count 5, it copies 2,
// moves to the CONTINUE record and copies 3, leaving aPos at 3. If the chain ends early it raises,
// with the bytes copied so far already in the destination.
void ReadRecordMem(const TBaseRecord*& aRecord, size_t& aPos, int64_t count, void* destination) {
  uint8_t* out = static_cast<uint8_t*>(destination);
  // A position past the body is damage, also when nothing is to be read.
  if (aPos > aRecord->Data.size()) throw Exception(XlsMessages::ErrReadingRecord);
  while (count > 0) {
    // The step to the next record is taken when more bytes are needed, not when a body is used up,
    // so a read that ends exactly at a body's end leaves aPos there. Going round the loop again
    // also passes over an empty CONTINUE body.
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

// OptionFlags describes the text gathered so far, ActualOptionFlags the piece being read; they
// differ when an 8-bit piece follows a 16-bit one. On entry both must describe the first piece,
// and DestPos must equal the number of characters already gathered, since it decides how many are
// still to come.
void ReadRecordStr(const TBaseRecord*& aRecord, size_t& aPos, AnsiString& ShortData, String& WideData,
                   uint8_t& OptionFlags, uint8_t& ActualOptionFlags, int64_t& DestPos, int64_t StrLen) {
  if (aPos > aRecord->Data.size()) throw Exception(XlsMessages::ErrReadingRecord);
  while (DestPos < StrLen) {
    if (aPos == aRecord->Data.size()) {
      // The next record must hold at least its option byte, which is read just below.
      if (!aRecord->Continue || aRecord->Continue->Data.empty()) throw Exception(XlsMessages::ErrReadingRecord);
      aRecord = aRecord->Continue.get();
      ActualOptionFlags = aRecord->Data[0];
      // Characters start after the option byte.
      aPos = 1;
      // The first 16-bit piece after 8-bit text: the characters read so far are widened once and
      // the rest is appended to WideData. With 4 of 6 characters read, WideData starts with those
      // 4 and takes 2 more from 4 bytes. The bit is never cleared here, so later 8-bit pieces go
      // to WideData too.
      if ((ActualOptionFlags & 1) && !(OptionFlags & 1)) {
        WideData = ByteToWideString(ShortData.substr(0, DestPos));
        OptionFlags |= 1;
      }
      continue;
    }
    const bool widePiece = ActualOptionFlags & 1;
    const size_t charSize = widePiece ? 2 : 1;
    // Counts whole characters only. A 16-bit piece with 7 bytes left gives 3; if more are needed,
    // the odd byte makes the next round yield 0, which raises instead of looping forever.
    const int64_t n = std::min<int64_t>(StrLen - DestPos, (aRecord->Data.size() - aPos) / charSize);
    if (n == 0) throw Exception(XlsMessages::ErrReadingRecord);  // half a character left
    const uint8_t* bytes = aRecord->Data.data() + aPos;
    for (int64_t i = 0; i < n; ++i) {
      // Wide characters are stored low byte first. An 8-bit one in a wide string is extended with
      // a zero high byte, so 0xE9 becomes U+00E9.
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
