/*
 * Reads, edits and writes the tables through which formulas reach sheets: book records with their
 * sheet strings and external names, and a list of references, each naming a book and a first and
 * last sheet. References are loaded from their record into one flat list, shifted there when
 * sheets come or go, and split into records again on saving. The size methods repeat the layout of
 * the save methods, so both must change together.
 */
#include "xlsAdapter/formulas/external_reference_records.h"

#include <algorithm>

#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/strings/excel_string.h"
#include "xlsAdapter/formulas/formula_names.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/xls_messages.h"

namespace {

constexpr uint16_t LocalMarker = 0x0401;
constexpr uint16_t AddInMarker = 0x3A01;
constexpr int32_t EntriesPerRecord = 1370;
constexpr int32_t EntrySize = 6;

// The strings after the sheet count: the file name, then one per sheet.
String SupBookString(const TSupBookRecord& record, int32_t position) {
  const TBaseRecord* chain = &record;
  size_t offset = 2;
  // Strings vary in length, so the earlier ones are read just to move chain and offset past them.
  // Position 0 is the file name and position 1 the first sheet.
  for (int32_t i = 0; i < position; ++i) TExcelString(2, chain, offset);
  return TExcelString(2, chain, offset).Value();
}

void ShiftSheet(uint16_t& sheet, int32_t before, int32_t count) {
  // With before 2 and count -2, sheets 2 and 3 become DeletedSheet and sheet 4 becomes 2. The next
  // test keeps the special values from AddInSheet up out of the shift.
  if (count < 0 && sheet >= before && sheet < before - count) sheet = DeletedSheet;
  if (sheet < AddInSheet && sheet >= before) IncWordRef(sheet, count, MaxSheetNumber);
}

}  // namespace

String TExternNameRecord::Name() const {
  String text;
  ReadStr(false, Data, 6, false, 0, text);
  return text;
}

uint8_t TExternNameRecord::NameLength() const {
  // The length byte sits at offset 6, so a body needs at least seven bytes.
  if (Data.size() < 7) throw Exception(XlsMessages::ErrReadingRecord);
  return Data[6];
}

std::unique_ptr<TSupBookRecord> TSupBookRecord::CreateEmpty(uint16_t sheetCount) {
  TRecordData body(4);
  SetWord(body, 0, sheetCount);
  SetWord(body, 2, LocalMarker);
  return std::make_unique<TSupBookRecord>(xlr_SUPBOOK, std::move(body));
}

// The size is tested first: it makes the read at offset 2 valid, and in a longer body those bytes
// begin the file name and could equal the marker by chance.
bool TSupBookRecord::IsLocal() const { return Data.size() == 4 && GetWord(Data, 2) == LocalMarker; }

bool TSupBookRecord::IsAddIn() const { return Data.size() == 4 && GetWord(Data, 2) == AddInMarker; }

String TSupBookRecord::BookName() const {
  if (IsLocal() || IsAddIn()) return String();
  const String name = SupBookString(*this, 0);
  // The first character tells the kind of name: 0x00 and 0x02 yield no name, 0x01 announces an
  // encoded path, and anything else is taken as it stands.
  if (name.empty() || name[0] == 0x00 || name[0] == 0x02) return String();
  if (name[0] == 0x01) return DecodeBookPath(name.substr(1));
  return name;
}

String TSupBookRecord::SheetName(int32_t sheet, const TFormulaWorkbook& globals) const {
  if (sheet < 0 || sheet >= SheetCount()) return String();
  if (IsLocal()) return sheet < globals.SheetCount() ? globals.SheetName(sheet) : String();
  if (IsAddIn()) return String();
  return SupBookString(*this, sheet + 1);
}

// Changes the count word alone, which suffices for a local book because it stores no sheet names.
void TSupBookRecord::InsertSheets(int32_t count) { IncWord(Data, 0, count, MaxSheetNumber); }

void TSupBookRecord::AddExternName(std::unique_ptr<TExternNameRecord> name) {
  FExternNameList.push_back(std::move(name));
}

std::unique_ptr<TBaseRecord> TSupBookRecord::DoCopyTo() const {
  std::unique_ptr<TBaseRecord> copy = TRecordClass::DoCopyTo();
  auto* book = static_cast<TSupBookRecord*>(copy.get());
  // The names are owned by their book, so the copy gets its own, in the same order.
  for (const auto& name : FExternNameList)
    book->FExternNameList.emplace_back(static_cast<TExternNameRecord*>(name->DoCopyTo().release()));
  return copy;
}

void TSupBookRecord::SaveToStream(TOle2File& Workbook) {
  TRecordClass::SaveToStream(Workbook);
  for (const auto& name : FExternNameList) name->SaveToStream(Workbook);
}

int64_t TSupBookRecord::TotalSize() {
  int64_t size = TRecordClass::TotalSize();
  for (const auto& name : FExternNameList) size += name->TotalSize();
  return size;
}

int64_t TSupBookRecord::TotalSizeNoHeaders() {
  int64_t size = TRecordClass::TotalSizeNoHeaders();
  for (const auto& name : FExternNameList) size += name->TotalSizeNoHeaders();
  return size;
}

// Control characters stand for path parts: 0x01 "C" "dir" 0x03 "a.xls" gives "C:\dir\a.xls", and
// 0x01 "@" starts a network path with two backslashes. A 0x01 at the very end has no drive letter
// after it and is kept as a character.
String DecodeBookPath(const String& encoded) {
  String path;
  for (size_t i = 0; i < encoded.size(); ++i) {
    const char16_t c = encoded[i];
    if (c == 0x01 && i + 1 < encoded.size()) {
      const char16_t next = encoded[++i];
      path += next == u'@' ? String(u"\\\\") : String(1, next) + u":\\";
    } else if (c == 0x02 || c == 0x03) {
      path += u'\\';
    } else if (c == 0x04) {
      path += u"..\\";
    } else {
      path += c;
    }
  }
  return path;
}

void TExternRef::SaveToStream(TOle2File& Workbook) const {
  Workbook.Write16(SupBookRecord);
  Workbook.Write16(FirstSheet);
  Workbook.Write16(LastSheet);
}

std::vector<TExternRef> TExternSheetRecord::Entries() const {
  const TBaseRecord* chain = this;
  size_t offset = 0;
  uint8_t raw[EntrySize] = {};
  ReadRecordMem(chain, offset, 2, raw);
  const int32_t count = raw[0] | (raw[1] << 8);
  // A count that promises more than the chain holds is refused before memory is reserved or an
  // entry read.
  if (int64_t{count} * EntrySize > ChainBytesLeft(chain, offset)) throw Exception(XlsMessages::ErrReadingRecord);
  std::vector<TExternRef> entries;
  entries.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    ReadRecordMem(chain, offset, EntrySize, raw);
    entries.push_back({static_cast<uint16_t>(raw[0] | (raw[1] << 8)), static_cast<uint16_t>(raw[2] | (raw[3] << 8)),
                       static_cast<uint16_t>(raw[4] | (raw[5] << 8))});
  }
  return entries;
}

void TExternRefList::Load(const TExternSheetRecord& record) {
  for (const TExternRef& entry : record.Entries()) FItems.push_back(entry);
}

void TExternRefList::InsertSheets(int32_t before, int32_t count, int32_t localSupBook) {
  for (TExternRef& entry : FItems) {
    // References into other books number the sheets of those books, which an insertion here
    // doesn't move.
    if (entry.SupBookRecord != localSupBook) continue;
    ShiftSheet(entry.FirstSheet, before, count);
    ShiftSheet(entry.LastSheet, before, count);
  }
}

void TExternRefList::SaveToStream(TOle2File& Workbook) const {
  const int32_t n = Count();
  // 3000 entries go out as 1370, 1370 and 260. The first record alone carries the total count, and
  // an empty list writes nothing.
  for (int32_t first = 0; first < n; first += EntriesPerRecord) {
    const int32_t k = std::min(EntriesPerRecord, n - first);
    if (first == 0) {
      Workbook.WriteHeader(xlr_EXTERNSHEET, static_cast<uint16_t>(2 + EntrySize * k));
      Workbook.Write16(static_cast<uint16_t>(n));
    } else {
      Workbook.WriteHeader(xlr_CONTINUE, static_cast<uint16_t>(EntrySize * k));
    }
    for (int32_t i = first; i < first + k; ++i) FItems[i].SaveToStream(Workbook);
  }
}

int64_t TExternRefList::TotalSize() const {
  const int64_t n = Count();
  if (n == 0) return 0;
  // The 6 is the first header plus the count word, and each continuation adds a 4-byte header.
  // Subtracting 1 keeps a full record from counting one too many: 1370 entries need no
  // continuation, while 1371 need one and take 8226 + 6 + 4 = 8236 bytes.
  return EntrySize * n + 6 + 4 * ((EntrySize * n - 1) / (EntrySize * EntriesPerRecord));
}
