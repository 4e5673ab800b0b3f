/*
 * Tests the table that turns the sheet index stored in a formula into a book, a first sheet and a
 * last sheet. The helpers build SUPBOOK and EXTERNSHEET bodies byte by byte; the tests hand them
 * to a TReferences and read the result back as tuples, formula prefixes, names or saved bytes.
 * Order matters: an EXTERNSHEET entry names its book by position in the SUPBOOK list, so the
 * expected values depend on the order in which the books were added.
 */
#include <gtest/gtest.h>

#include "platform/rtl/memory_stream.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/formulas/external_references.h"
#include "xlsAdapter/tests/storage/compound_document_builder.h"
#include "xlsAdapter/tests/formulas/formula_test_support.h"

namespace {

constexpr uint16_t Local = 0;  // position of the local SUPBOOK in these tests

// Flattens the table into tuples of book, first sheet and last sheet, so that one comparison
// covers both the contents and the order of the entries.
std::vector<std::tuple<uint16_t, uint16_t, uint16_t>> Entries(const TReferences& references) {
  std::vector<std::tuple<uint16_t, uint16_t, uint16_t>> entries;
  for (int32_t i = 0; i < references.ExternRefCount(); ++i) {
    const TExternRef& e = references.ExternRef(i);
    entries.emplace_back(e.SupBookRecord, e.FirstSheet, e.LastSheet);
  }
  return entries;
}

// The body is a 16-bit entry count followed by 6 bytes per entry, so entry i starts at 2 + 6 * i.
// Entry 1, for example, has its book at byte 8, its first sheet at 10 and its last sheet at 12.
std::unique_ptr<TExternSheetRecord> ExternSheet(const std::vector<std::tuple<uint16_t, uint16_t, uint16_t>>& entries) {
  TRecordData body(2 + 6 * entries.size());
  SetWord(body, 0, static_cast<uint32_t>(entries.size()));
  for (size_t i = 0; i < entries.size(); ++i) {
    SetWord(body, 2 + 6 * i, std::get<0>(entries[i]));
    SetWord(body, 4 + 6 * i, std::get<1>(entries[i]));
    SetWord(body, 6 + 6 * i, std::get<2>(entries[i]));
  }
  return std::make_unique<TExternSheetRecord>(xlr_EXTERNSHEET, body);
}

// A SUPBOOK of another workbook: sheet count, encoded file name, sheet names.
std::unique_ptr<TSupBookRecord> ExternalBook(const String& fileName, const std::vector<String>& sheets) {
  TRecordData body(2);
  SetWord(body, 0, static_cast<uint32_t>(sheets.size()));
  for (const String& text : std::vector<String>{fileName}) {
    // A text is a 16-bit character count, an option byte of 0 and one byte per character. Only the
    // low byte of the count and of each character is written, so test texts must stay below 256
    // characters and within 8-bit codes.
    body.insert(body.end(), {static_cast<uint8_t>(text.size()), 0, 0});
    for (char16_t c : text) body.push_back(static_cast<uint8_t>(c));
  }
  for (const String& text : sheets) {
    body.insert(body.end(), {static_cast<uint8_t>(text.size()), 0, 0});
    for (char16_t c : text) body.push_back(static_cast<uint8_t>(c));
  }
  return std::make_unique<TSupBookRecord>(xlr_SUPBOOK, body);
}

TEST(References, InsertAndDeleteSheets) {
  TReferences references;
  references.AddSupBook(TSupBookRecord::CreateEmpty(5));
  // The literal is split because a hex escape takes in every hex digit after it: "\x01Cdir" in one
  // piece would also swallow the C and the d, and "\x03Book" the B.
  references.AddSupBook(ExternalBook(u"\x01\x01" u"Cdir\x03" u"Book.xls", {u"Data"}));
  references.AddExternRef(*ExternSheet({{Local, 1, 1}, {Local, 2, 3}, {Local, 0, 2}, {Local, 1, 3}, {1, 1, 1},
                                        {Local, 0xFFFE, 0xFFFE}}));
  // A negative count deletes: sheet 1 goes. {1,1} loses its only sheet and becomes 0xFFFF at both
  // ends, {2,3} moves down to {1,2}, {0,2} shrinks to {0,1}, and {1,3} loses its first sheet but
  // keeps its last, now 2. The entry of the other book and the 0xFFFE entry do not move.
  references.InsertSheets(1, -1);
  EXPECT_EQ(Entries(references),
            (std::vector<std::tuple<uint16_t, uint16_t, uint16_t>>{
                {Local, 0xFFFF, 0xFFFF}, {Local, 1, 2}, {Local, 0, 1}, {Local, 0xFFFF, 2}, {1, 1, 1}, {Local, 0xFFFE, 0xFFFE}}));
  EXPECT_EQ(references.SupBook(Local).SheetCount(), 4);
  // Two sheets inserted at the front shift every live local index up by 2, while the 0xFFFF marks
  // of deleted sheets must stay as they are.
  references.InsertSheets(0, 2);
  EXPECT_EQ(Entries(references),
            (std::vector<std::tuple<uint16_t, uint16_t, uint16_t>>{
                {Local, 0xFFFF, 0xFFFF}, {Local, 3, 4}, {Local, 2, 3}, {Local, 0xFFFF, 4}, {1, 1, 1}, {Local, 0xFFFE, 0xFFFE}}));
  EXPECT_EQ(references.SupBook(Local).SheetCount(), 6);
  EXPECT_EQ(MessageOf([&] { references.InsertSheets(0, 65000); }),
            u"Too many entries for this kind of record (65003 out of a maximum of 65000)");
}

TEST(References, SheetLookupAndRegistration) {
  TReferences references;
  // The first registration in an empty table also creates the local SUPBOOK, here for 5 sheets.
  // Asking again for a range already in the table returns its old index instead of adding an
  // entry.
  EXPECT_EQ(references.AddSheet(5, 1, 1), 0);
  ASSERT_EQ(references.SupBookCount(), 1);
  EXPECT_TRUE(references.SupBook(0).IsLocal());
  EXPECT_EQ(references.SupBook(0).Data, (TRecordData{5, 0, 0x01, 0x04}));
  EXPECT_EQ(references.AddSheet(5, 0, 2), 1);
  EXPECT_EQ(references.AddSheet(5, 1, 1), 0);
  EXPECT_EQ(references.SetSheet(3), 2);
  EXPECT_EQ(references.SetSheet(3), 2);
  EXPECT_EQ(references.GetSheet(0), 1);
  EXPECT_EQ(references.GetSheet(1), -1);  // two sheets
  EXPECT_EQ(MessageOf([&] { references.GetSheet(3); }),
            u"The index \"3\" of the property \"Sheet Reference\" is not in the range 0-3");
  references.AddSupBook(ExternalBook(u"\x01" u"Cdir\x03" u"Book.xls", {u"Data"}));
  references.AddExternRef(*ExternSheet({{1, 0, 0}}));
  EXPECT_EQ(references.GetSheet(3), -1);  // another book
  references.InsertSheets(1, -1);
  // Entry 0 was {1,1}, so deleting sheet 1 leaves it without a sheet, yet the entry keeps its
  // place because formulas refer to entries by index.
  EXPECT_EQ(references.GetSheet(0), -1);  // its sheet was deleted

  const TReferencesState state = references.State();
  references.AddSheet(5, 4, 4);
  // Restoring drops the fifth entry, added after the state was taken, and leaves the four before
  // it.
  references.Restore(state);
  EXPECT_EQ(references.ExternRefCount(), 4);
  TReferences empty;
  const TReferencesState none = empty.State();
  empty.AddSheet(5, 0, 0);
  // The SUPBOOK that AddSheet created has to go as well, and the remembered local position must
  // return to -1 with it.
  empty.Restore(none);
  EXPECT_EQ(empty.SupBookCount(), 0);
  EXPECT_EQ(empty.LocalSupBook(), -1);
}

TEST(References, SheetPrefixesAndNames) {
  TTestFormulaCells cells;
  cells.DefinedNames = {{u"Total"}};
  TReferences& references = cells.References;
  references.AddSupBook(TSupBookRecord::CreateEmpty(5));
  references.AddSupBook(ExternalBook(u"\x01\x01" u"Cdir\x03" u"Book.xls", {u"Data", u"Other"}));
  auto name = std::make_unique<TExternNameRecord>(xlr_EXTERNNAME, TRecordData{0, 0, 0, 0, 0, 0, 3, 0, 'A', 'b', 'c'});
  // The name has no book of its own in the call; it joins the SUPBOOK added last, position 1 here,
  // so it must be added before the next book.
  references.AddExternName(std::move(name));
  references.AddSupBook(ExternalBook(u"\x01" u"Cdir\x03" u"Book.xls", {u"Data"}));
  references.AddSupBook(ExternalBook(u"\x01\x01@server\x03share\x03\x04up.xls", {u"S"}));
  references.AddSupBook(std::make_unique<TSupBookRecord>(xlr_SUPBOOK, TRecordData{1, 0, 0x01, 0x3A}));
  // Entries 0 to 7 line up with the prefixes below. In file names, 0x01 0x01 before a letter gives
  // a drive, before @ a server, 0x03 gives a backslash and 0x04 a step up to "..". An entry whose
  // sheet is 0xFFFF becomes #REF! in the local book but keeps the file name in another book.
  references.AddExternRef(*ExternSheet({{0, 4, 4}, {0, 0, 2}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0xFFFE, 0xFFFE},
                                        {0, 0xFFFF, 0xFFFF}, {1, 0xFFFF, 0xFFFF}}));
  const String prefixes[] = {u"'Bob''s list'!",
                             u"'Sheet1:Sheet3'!",
                             u"'C:\\dir\\[Book.xls]Data'!",
                             u"'Cdir\\[Book.xls]Data'!",
                             u"'\\\\server\\share\\..\\[up.xls]S'!",
                             u"",
                             u"#REF!",
                             u"'C:\\dir\\Book.xls'!"};
  for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(cells.GetSheetName(i), prefixes[i]) << i;
  // Index -1 means a name of this workbook without a sheet reference; entry 0 reaches the same
  // names through the local SUPBOOK, and entry 2 leads to book 1 and its "Abc".
  EXPECT_EQ(references.GetName(-1, 0, cells), u"Total");
  EXPECT_EQ(references.GetName(0, 0, cells), u"Total");
  EXPECT_EQ(references.GetName(2, 0, cells), u"Abc");
  EXPECT_EQ(MessageOf([&] { references.GetName(5, 0, cells); }),  // the add-in has no names
            u"The index \"0\" of the property \"Name Index\" is not in the range 0--1");
  EXPECT_EQ(MessageOf([&] { references.GetName(2, 1, cells); }),
            u"The index \"1\" of the property \"Name Index\" is not in the range 0-0");
  EXPECT_EQ(MessageOf([&] { references.GetName(8, 0, cells); }),
            u"The index \"8\" of the property \"Sheet Reference\" is not in the range 0-7");
  EXPECT_EQ(MessageOf([&] { references.GetSheetName(8, cells); }),
            u"The index \"8\" of the property \"Sheet Reference\" is not in the range 0-8");
}

TEST(References, OwnNamesWithoutAnySupBook) {
  TTestFormulaCells cells;
  cells.DefinedNames = {{u"Total"}};
  EXPECT_EQ(cells.References.GetName(-1, 0, cells), u"Total");
}

TEST(References, LoadingFailures) {
  TReferences references;
  EXPECT_EQ(MessageOf([&] { references.AddExternName(std::make_unique<TExternNameRecord>(xlr_EXTERNNAME, TRecordData(8))); }),
            u"Error reading Excel records. File invalid");
  // The count promises 2 entries but the data holds one. Nothing may be kept, not even the
  // complete first entry.
  TExternSheetRecord truncated(xlr_EXTERNSHEET, {2, 0, 0, 0, 1, 0, 1, 0});
  EXPECT_EQ(MessageOf([&] { references.AddExternRef(truncated); }), u"Error reading record");
  EXPECT_EQ(references.ExternRefCount(), 0);
  // Entries continue in CONTINUE records, even inside an entry.
  auto split = std::make_unique<TExternSheetRecord>(xlr_EXTERNSHEET, TRecordData{2, 0, 0, 0, 1, 0, 1, 0, 0});
  // The cut falls inside the book number of the second entry: its low byte ends the first record
  // and its high byte opens this one.
  split->AddContinue(std::make_unique<TContinueRecord>(0x003C, TRecordData{0, 2, 0, 3, 0}));
  references.AddExternRef(*split);
  EXPECT_EQ(Entries(references), (std::vector<std::tuple<uint16_t, uint16_t, uint16_t>>{{0, 1, 1}, {0, 2, 3}}));
}

TEST(References, WritingTheExternSheetTable) {
  TReferences references;
  for (int32_t i = 0; i < 1371; ++i) references.AddSheet(2000, i, i);
  // 8222 data bytes hold the count and 1370 whole entries, 2 + 6 * 1370. The last entry is not
  // split but moves to a CONTINUE of 6 bytes with its own 4-byte header.
  const int64_t expected = 8 + 4 + 6 * 1371 + 2 + 4;  // SUPBOOK, EXTERNSHEET with one CONTINUE
  EXPECT_EQ(references.TotalSize(), expected);
  RecordSink sink;
  references.SaveToStream(sink.File());
  const std::vector<uint8_t> bytes = sink.Finish();
  ASSERT_EQ(static_cast<int64_t>(bytes.size()), expected);
  EXPECT_EQ(GetWord(bytes, 8), 0x0017);
  EXPECT_EQ(GetWord(bytes, 10), 8222);
  EXPECT_EQ(GetWord(bytes, 12), 1371);
  const size_t continueAt = 12 + 8222;
  EXPECT_EQ(GetWord(bytes, continueAt), 0x003C);
  EXPECT_EQ(GetWord(bytes, continueAt + 2), 6);
  EXPECT_EQ(GetWord(bytes, continueAt + 6), 1370);  // the last entry: sheet 1370
  TReferences none;
  EXPECT_EQ(none.TotalSize(), 0);
}

}  // namespace
