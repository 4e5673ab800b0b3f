/*
 * Keeps the workbook's supporting books and the extern-sheet entries that formulas reach by index,
 * and turns such an index into a sheet number, a name or the sheet prefix of formula text. An
 * entry names its book by position in the book list, and FLocalSupBook holds the position of the
 * book that stands for this workbook, or -1 while there is none. External names go to the book
 * added last, so books and names must arrive in file order. New entries are appended at the end,
 * which keeps the indexes already stored in formulas valid.
 */
#include "xlsAdapter/formulas/external_references.h"

#include "xlsAdapter/formulas/formula_names.h"
#include "xlsAdapter/xls_messages.h"

namespace {

// Formula tokens store an entry's index as a 16-bit word, so with 65535 entries the highest index,
// 65534, still fits.
constexpr int32_t MaxExternSheets = 0xFFFF;

// Lets the text stand between apostrophes: It's becomes It''s.
String DoubledApostrophes(const String& text) {
  String result;
  for (char16_t c : text) {
    if (c == u'\'') result += c;
    result += c;
  }
  return result;
}

}  // namespace

void TReferences::Clear() {
  FSupBooks.clear();
  FExternRefs.Clear();
  FLocalSupBook = -1;
}

void TReferences::AddSupBook(std::unique_ptr<TSupBookRecord> record) {
  // Taken before the push, when the count equals the position the record is about to get.
  if (record->IsLocal()) FLocalSupBook = SupBookCount();
  FSupBooks.push_back(std::move(record));
}

void TReferences::AddExternRef(const TExternSheetRecord& record) { FExternRefs.Load(record); }

void TReferences::AddExternName(std::unique_ptr<TExternNameRecord> record) {
  if (FSupBooks.empty()) throw Exception(XlsMessages::ErrExcelInvalid);
  FSupBooks.back()->AddExternName(std::move(record));
}

// rangeEnd only fills the upper bound shown in the message; the test itself uses the entry count.
void TReferences::CheckExternSheet(int32_t externSheet, int32_t rangeEnd) const {
  if (externSheet < 0 || externSheet >= ExternRefCount())
    throw Exception(XlsMessages::ErrIndexOutOfRange, {externSheet, u"Sheet Reference", 0, rangeEnd});
}

int32_t TReferences::GetSheet(int32_t externSheet) const {
  CheckExternSheet(externSheet, ExternRefCount());
  // Without a local book FLocalSupBook is -1, which a 16-bit book number can't equal, so the
  // result is then -1.
  const TExternRef& entry = FExternRefs[externSheet];
  // A deleted sheet (0xFFFF) is no sheet of the workbook.
  if (entry.SupBookRecord == FLocalSupBook && entry.FirstSheet == entry.LastSheet && entry.FirstSheet != DeletedSheet)
    return entry.FirstSheet;
  return -1;
}

// Searching before appending lets repeated references to the same sheets share one entry. The
// local book must exist by now, because the cast would turn -1 into book 65535; SetSheet raises in
// that case and AddSheet creates the book.
int32_t TReferences::FindOrAddLocal(int32_t firstSheet, int32_t lastSheet) {
  for (int32_t i = 0; i < ExternRefCount(); ++i) {
    const TExternRef& entry = FExternRefs[i];
    if (entry.SupBookRecord == FLocalSupBook && entry.FirstSheet == firstSheet && entry.LastSheet == lastSheet)
      return i;
  }
  if (ExternRefCount() >= MaxExternSheets)
    throw Exception(XlsMessages::ErrTooManyEntries, {ExternRefCount() + 1, MaxExternSheets});
  FExternRefs.Add({static_cast<uint16_t>(FLocalSupBook), static_cast<uint16_t>(firstSheet),
                   static_cast<uint16_t>(lastSheet)});
  return ExternRefCount() - 1;
}

int32_t TReferences::SetSheet(int32_t sheet) {
  if (FLocalSupBook < 0) throw Exception(XlsMessages::ErrExcelInvalid);
  return FindOrAddLocal(sheet, sheet);
}

int32_t TReferences::AddSheet(int32_t sheetCount, int32_t firstSheet, int32_t lastSheet) {
  if (FLocalSupBook < 0) AddSupBook(TSupBookRecord::CreateEmpty(static_cast<uint16_t>(sheetCount)));
  return FindOrAddLocal(firstSheet, lastSheet);
}

String TReferences::GetName(int32_t externSheet, int32_t nameIndex, const TFormulaWorkbook& globals) const {
  // A negative index stands for this workbook's own names, also in a
  // workbook that has no SUPBOOK.
  int32_t book = FLocalSupBook;
  if (externSheet >= 0) {
    CheckExternSheet(externSheet, ExternRefCount() - 1);
    book = FExternRefs[externSheet].SupBookRecord;
  }
  if (externSheet < 0 || book == FLocalSupBook) {
    const TFormulaNameList* names = globals.Names();
    // Without a name list the count is 0, so every index raises the range error.
    const int32_t count = names ? names->NameCount() : 0;
    if (nameIndex < 0 || nameIndex >= count)
      throw Exception(XlsMessages::ErrIndexOutOfRange, {nameIndex, u"Name Index", 0, count - 1});
    return names->NameText(nameIndex);
  }
  // The book number comes from the entry, and the list is indexed below without a bounds check of
  // its own.
  if (book < 0 || book >= SupBookCount())
    throw Exception(XlsMessages::ErrIndexOutOfRange, {book, u"idx", 0, SupBookCount() - 1});
  const TSupBookRecord& supBook = *FSupBooks[book];
  if (nameIndex < 0 || nameIndex >= supBook.ExternNameCount())
    throw Exception(XlsMessages::ErrIndexOutOfRange, {nameIndex, u"Name Index", 0, supBook.ExternNameCount() - 1});
  return supBook.ExternName(nameIndex).Name();
}

String TReferences::GetSheetName(int32_t externSheet, const TFormulaWorkbook& globals) const {
  CheckExternSheet(externSheet, ExternRefCount());
  const TExternRef& entry = FExternRefs[externSheet];
  if (entry.SupBookRecord >= SupBookCount())
    throw Exception(XlsMessages::ErrIndexOutOfRange, {int32_t{entry.SupBookRecord}, u"idx", 0, SupBookCount() - 1});
  // A sheet of this workbook that was deleted: a bare cell text would read as
  // a cell of the formula's own sheet.
  if (entry.SupBookRecord == FLocalSupBook && (entry.FirstSheet == DeletedSheet || entry.LastSheet == DeletedSheet))
    return u"#REF!";
  const TSupBookRecord& book = *FSupBooks[entry.SupBookRecord];
  String sheetText = book.SheetName(entry.FirstSheet, globals);
  if (entry.FirstSheet != entry.LastSheet) sheetText += u":" + book.SheetName(entry.LastSheet, globals);
  String bookText;
  if (entry.SupBookRecord != FLocalSupBook) {
    bookText = book.BookName();
    if (!sheetText.empty()) {
      // The bracket opens after the last backslash or colon: in C:\dir\Book.xls the cut is at 6,
      // so "[" goes in at 7 and gives C:\dir\[Book.xls].
      const size_t cut = bookText.find_last_of(u"\\:");
      bookText.insert(cut == String::npos ? 0 : cut + 1, u"[");
      bookText += u"]";
    }
  }
  if (bookText.empty() && sheetText.empty()) return String();
  // Path and sheet share one pair of apostrophes, so doubling runs over the joined text.
  return u"'" + DoubledApostrophes(bookText + sheetText) + u"'!";
}

void TReferences::InsertSheets(int32_t before, int32_t count) {
  FExternRefs.InsertSheets(before, count, FLocalSupBook);
  // With no local book there is no sheet count to keep in step with the entries.
  if (FLocalSupBook < 0) return;
  TSupBookRecord& local = *FSupBooks[FLocalSupBook];
  if (!local.IsLocal()) throw Exception(XlsMessages::ErrExcelInvalid);
  local.InsertSheets(count);
}

TReferencesState TReferences::State() const { return {SupBookCount(), ExternRefCount(), FLocalSupBook}; }

// Cutting the tails is enough because both lists grow only at the end. The state must come from
// this table and not be older than a Clear, since a larger count would fill the book list with
// null pointers.
void TReferences::Restore(const TReferencesState& state) {
  FSupBooks.resize(static_cast<size_t>(state.SupBooks));
  FExternRefs.Truncate(state.ExternRefs);
  FLocalSupBook = state.LocalSupBook;
}

void TReferences::SaveToStream(TOle2File& Workbook) {
  // Books come first, since the entries refer to them by position.
  for (const auto& book : FSupBooks) book->SaveToStream(Workbook);
  FExternRefs.SaveToStream(Workbook);
}

int64_t TReferences::TotalSize() {
  int64_t size = FExternRefs.TotalSize();
  for (const auto& book : FSupBooks) size += book->TotalSize();
  return size;
}
