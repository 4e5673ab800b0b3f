/*
 * Follows the shared string table of a workbook from loading an SST record, through cells that
 * take and release references, to the written SST, CONTINUE and EXTSST bytes and their reading
 * back. SSTOf builds input records by hand, and Cells makes text cells bound to a table. Save
 * writes a table, Records cuts the bytes into records, and SSTChain links these so that a second
 * table can load them. An entry must be referenced before it is written, so the tests add
 * references themselves, use cells, or let FixRefs drop the unused entries first. The last test
 * reads cells that hold their own text.
 */
#include <gtest/gtest.h>

#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/strings/excel_string.h"
#include "xlsAdapter/strings/shared_string_table.h"
#include "xlsAdapter/strings/string_records.h"
#include "xlsAdapter/tests/storage/compound_document_builder.h"
#include "platform/tests/support/message_of.h"

namespace {

struct Rec {
  uint16_t id;
  std::vector<uint8_t> body;
  size_t start;  // offset of the header in the stream
};

std::vector<Rec> Records(const std::vector<uint8_t>& bytes) {
  std::vector<Rec> records;
  // Each step passes a 4-byte header (id, then body size, both little-endian words) and the body:
  // a body of 2 bytes moves p by 6. Fewer than 4 bytes left at the end are ignored.
  for (size_t p = 0; p + 4 <= bytes.size();) {
    const uint16_t size = GetWord(bytes, p + 2);
    records.push_back({GetWord(bytes, p), std::vector<uint8_t>(bytes.begin() + p + 4, bytes.begin() + p + 4 + size), p});
    p += 4 + size;
  }
  return records;
}

// The written SST record with its CONTINUE records as one record chain.
std::unique_ptr<TSSTRecord> SSTChain(const std::vector<Rec>& records) {
  auto sst = std::make_unique<TSSTRecord>(xlr_SST, records.at(0).body);
  TBaseRecord* tail = sst.get();
  // Each CONTINUE hangs on the one before it, hence the moving tail. The loop ends at the first
  // record with another id, which in a written table is the EXTSST.
  for (size_t i = 1; i < records.size() && records[i].id == xlr_CONTINUE; ++i) {
    tail->AddContinue(std::make_unique<TContinueRecord>(xlr_CONTINUE, records[i].body));
    tail = tail->Continue.get();
  }
  return sst;
}

std::vector<uint8_t> Save(TSST& table) {
  RecordSink sink;
  // The size is asked for before anything is written, and the bytes that come out must match it
  // exactly.
  const int64_t size = table.TotalSize();
  table.SaveToStream(sink.File());
  std::vector<uint8_t> bytes = sink.Finish();
  EXPECT_EQ(static_cast<int64_t>(bytes.size()), size);
  return bytes;
}

// An SST record body holding these pre-built strings.
std::unique_ptr<TSSTRecord> SSTOf(const std::vector<std::vector<uint8_t>>& strings) {
  // A zero reference total, then the number of strings, of which only the low byte is filled: at
  // most 255 strings can be given.
  std::vector<uint8_t> body{0, 0, 0, 0, uint8_t(strings.size()), 0, 0, 0};
  for (const auto& s : strings) body.insert(body.end(), s.begin(), s.end());
  return std::make_unique<TSSTRecord>(xlr_SST, body);
}

std::vector<std::unique_ptr<TLabelSSTRecord>> Cells(TSST& table, const std::vector<String>& texts) {
  std::vector<std::unique_ptr<TLabelSSTRecord>> cells;
  for (size_t i = 0; i < texts.size(); ++i) {
    cells.push_back(TLabelSSTRecord::CreateFromData(static_cast<uint16_t>(i), 0, 15, &table));
    cells.back()->SetAsString(texts[i]);
  }
  return cells;
}

// A text cell gives its reference back when it goes, unless the table is
// going away with its workbook.
TEST(SST, ReleaseCountsDownUntilTheTableIsGoingAway) {
  // Declared before the cells so that it is destroyed after them: a cell that goes calls back into
  // its table.
  TSST table;
  table.Load(*SSTOf({{1, 0, 0, 'a'}}));
  const int64_t entry = table.EntryOffset(0);
  std::vector<std::unique_ptr<TLabelSSTRecord>> cells = Cells(table, {u"a", u"a", u"a"});
  // Loading alone adds no reference. The 3 comes from the three cells, whose text found the loaded
  // entry instead of adding a new one.
  ASSERT_EQ(table.RefCount(entry), 3u);
  cells.pop_back();
  EXPECT_EQ(table.RefCount(entry), 2u);
  table.GoingAway();
  cells.pop_back();
  EXPECT_EQ(table.RefCount(entry), 2u);
}

TEST(SST, EmptyTableWritesHeaderAndEmptyIndex) {
  TSST table;
  // Id 0x00FC with an 8-byte body, both counts zero, then id 0x00FF with a 2-byte body: 8 strings
  // per bucket and no bucket following.
  EXPECT_EQ(Save(table), (std::vector<uint8_t>{0xFC, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0, 2, 0, 8, 0}));
}

TEST(SST, SixteenBitTextThatFitsEightBitsIsWrittenNarrowAndReadsBackEqual) {
  TSST table;
  table.Load(*SSTOf({{3, 0, 1, 'a', 0, 'b', 0, 0xE9, 0}}));
  table.AddRef(table.EntryOffset(0));
  std::vector<Rec> records = Records(Save(table));
  ASSERT_EQ(records.size(), 2u);
  // One reference, one string, length 3, option byte 0, then one byte per character. 0xE9 is
  // beyond ASCII but still fits in 8 bits.
  EXPECT_EQ(records[0].body, (std::vector<uint8_t>{1, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 'a', 'b', 0xE9}));
  TSST again;
  again.Load(*SSTChain(records));
  EXPECT_EQ(again.EntryText(again.EntryOffset(0)).Value, u"ab\u00E9");
}

TEST(SST, WideCharacterAfterLongNarrowRunStartsAContinueRecord) {
  TSST table;
  String text(8000, u'q');
  text += u'\u0416';
  // Length 8001 (0x1F41), then option byte 1 for 16-bit characters.
  std::vector<uint8_t> wide{0x41, 0x1F, 1};
  for (char16_t c : text) wide.insert(wide.end(), {uint8_t(c), uint8_t(c >> 8)});
  table.Load(*SSTOf({wide}));
  table.AddRef(table.EntryOffset(0));
  std::vector<Rec> records = Records(Save(table));
  ASSERT_EQ(records.size(), 3u);
  // These 8011 bytes leave room in a body of up to 8224, so the break comes from the change of
  // width, not from lack of space. A CONTINUE that carries on the characters begins with an option
  // byte of its own, here 1 for 16-bit.
  EXPECT_EQ(records[0].body.size(), 8u + 3u + 8000u);
  EXPECT_EQ(records[0].body[10], 0);  // option byte: 8-bit characters follow
  EXPECT_EQ(records[0].body[11], 'q');
  EXPECT_EQ(records[1].id, xlr_CONTINUE);
  EXPECT_EQ(records[1].body, (std::vector<uint8_t>{1, 0x16, 0x04}));
  EXPECT_EQ(records[2].id, xlr_EXTSST);
  TSST again;
  again.Load(*SSTChain(records));
  EXPECT_EQ(again.EntryText(again.EntryOffset(0)).Value, text);
}

TEST(SST, StringsNeverStartInTheLast31BytesAndRunsNeverBreak) {
  TSST table;
  std::vector<String> texts;
  // Odd i gives 8-bit text and even i 16-bit text from U+0400 on, with lengths from 40 to 76, so
  // that the record ends fall at varied places in the strings.
  for (int i = 0; i < 400; ++i) texts.push_back(String(40 + i % 37, static_cast<char16_t>(i % 2 ? u'a' + i % 26 : 0x400 + i)));
  auto cells = Cells(table, texts);
  const TRTFRunList runs{{0, 1}, {3, 5}, {7, 6}};
  for (int i = 0; i < 300; ++i) {
    cells.push_back(TLabelSSTRecord::CreateFromData(0, 1, 15, &table));
    cells.back()->SetAsRichString({String(50 + i, u'r'), runs});
  }
  table.FixRefs();
  std::vector<uint8_t> bytes = Save(table);
  std::vector<Rec> records = Records(bytes);
  ASSERT_GT(records.size(), 4u);
  for (int32_t i = 0; i < table.Count(); ++i) {
    const int64_t entry = table.EntryOffset(i);
    // The offset counts from the record's header, so a full record ends at 4 + 8224 = 8228. A
    // start at 8196 or less leaves at least 32 bytes for the string.
    EXPECT_LE(table.OffsetInRecord(entry), 8228 - 32);
    EXPECT_EQ(GetWord(bytes, table.StreamPosition(entry)), GetWord(table.GetEntry(entry), SSTEntryHeaderSize));
  }
  for (const Rec& r : records) EXPECT_LE(r.body.size(), 8224u);
  TSST again;
  again.Load(*SSTChain(records));
  ASSERT_EQ(again.Count(), table.Count());
  for (auto& cell : cells) {
    TRichString expected = cell->AsRichString();
    // SavedIndex gives the entry's place in the written table, which is also its index in the
    // table read back.
    TRichString read = again.EntryText(again.EntryOffset(table.SavedIndex(cell->pSSTEntry)));
    EXPECT_EQ(read.Value, expected.Value);
    EXPECT_EQ(read.RTFRuns, expected.RTFRuns);  // a run split inside would not read back
  }
}

TEST(SST, CellsShareEntriesAndUnusedStringsAreNotWritten) {
  TSST table;
  table.Load(*SSTOf({{3, 0, 0, 'o', 'n', 'e'}, {3, 0, 0, 't', 'w', 'o'}, {3, 0, 0, 'o', 'n', 'e'}}));
  // Bytes 6 to 9 hold the index in the file: a names the third string, b the first. Attaching
  // turns that index into an entry of the table.
  TLabelSSTRecord a(xlr_LABELSST, {0, 0, 0, 0, 15, 0, 2, 0, 0, 0});
  TLabelSSTRecord b(xlr_LABELSST, {1, 0, 0, 0, 15, 0, 0, 0, 0, 0});
  a.AttachToSST(&table);
  b.AttachToSST(&table);
  EXPECT_NE(a.pSSTEntry, b.pSSTEntry);  // duplicates of the file stay separate
  EXPECT_EQ(a.AsString(), u"one");
  // Index 3 is one past the end of a table of three strings.
  TLabelSSTRecord bad(xlr_LABELSST, {1, 0, 0, 0, 15, 0, 3, 0, 0, 0});
  EXPECT_EQ(MessageOf([&] { bad.AttachToSST(&table); }), u"Error reading Excel records. File invalid");
  // Sorting changes the indexes, not what an attached cell refers to: a still writes the index of
  // "one" at the end.
  table.Sort();

  b.SetAsString(u"shared");
  // The copy takes a reference of its own, so the entry of b goes to 2, and back to 1 once the
  // copy is given another text.
  auto copy = std::unique_ptr<TLabelSSTRecord>(static_cast<TLabelSSTRecord*>(b.DoCopyTo().release()));
  EXPECT_EQ(copy->AsString(), u"shared");
  EXPECT_EQ(table.RefCount(b.pSSTEntry), 2u);
  copy->SetAsString(u"own");
  EXPECT_EQ(table.RefCount(b.pSSTEntry), 1u);
  EXPECT_EQ(table.RefCount(copy->pSSTEntry), 1u);
  b.SetAsString(u"shared");  // the same text again keeps the count
  EXPECT_EQ(table.RefCount(b.pSSTEntry), 1u);

  // The "one" that b was attached to lost its only reference when b took the text "shared", so it
  // goes here together with "two".
  table.FixRefs();
  EXPECT_EQ(table.Count(), 3);  // "one" (a), "own", "shared"; "two" and the other "one" dropped
  std::vector<Rec> records = Records(Save(table));
  RecordSink sink;
  a.SaveToStream(sink.File());
  b.SaveToStream(sink.File());
  copy->SaveToStream(sink.File());
  std::vector<Rec> cells = Records(sink.Finish());
  TSST again;
  again.Load(*SSTChain(records));
  std::vector<String> read;
  // The index follows the row, column and format words, so it starts at byte 6 of the cell's body.
  for (const Rec& c : cells) read.push_back(again.EntryText(again.EntryOffset(GetLongWord(c.body, 6))).Value);
  EXPECT_EQ(read, (std::vector<String>{u"one", u"shared", u"own"}));

  copy.reset();
  // Only a and b still count. The entry "own" remains in the table with 0 references after its
  // cell is gone.
  EXPECT_EQ(table.RefCount(table.EntryOffset(1)) + table.RefCount(table.EntryOffset(0)) +
                table.RefCount(table.EntryOffset(2)),
            2u);
}

TEST(SST, LoadedTableKeepsFileOrderUntilItIsSearchedOrWritten) {
  const std::vector<std::vector<uint8_t>> strings{{3, 0, 0, 't', 'w', 'o'}, {1, 0, 0, 'z'}, {3, 0, 0, 'o', 'n', 'e'}};
  auto referenceAll = [](TSST& table) {
    for (int32_t i = 0; i < table.Count(); ++i) table.AddRef(table.EntryOffset(i));
  };
  TSST eager;
  eager.Load(*SSTOf(strings));
  referenceAll(eager);
  eager.Sort();
  const std::vector<uint8_t> sortedBytes = Save(eager);

  TSST lazy;
  lazy.Load(*SSTOf(strings));
  referenceAll(lazy);
  // An index means a place in the file only until the table is sorted, so cells must be attached
  // before a search or a write reorders it.
  EXPECT_FALSE(lazy.Sorted());
  EXPECT_EQ(lazy.EntryText(lazy.EntryOffset(0)).Value, u"two");  // cells read while loading name file indexes
  EXPECT_EQ(Save(lazy), sortedBytes);
  EXPECT_EQ(lazy.EntryText(lazy.EntryOffset(0)).Value, u"z");

  TSST searched;
  searched.Load(*SSTOf(strings));
  // The search sorts the table first, with the shorter z ahead, and returns the index in the new
  // order: "one" was 2 in the file and is now 1.
  EXPECT_EQ(searched.AddString(u"one", {}), 1);  // z, one, two
  EXPECT_TRUE(searched.Sorted());
}

TEST(SST, SameTextWithRunsOrInAnotherWidthIsAnotherEntry) {
  TSST table;
  EXPECT_EQ(table.AddString(u"x", {}), 0);
  table.AddString(u"x", {{0, 2}});
  table.AddString(u"x", {});
  EXPECT_EQ(table.Count(), 2);
  // Load adds to the entries already there without merging, so the 16-bit x becomes a third entry.
  // Find is given bytes, width included, and must reach the narrow x with its two references.
  table.Load(*SSTOf({{1, 0, 1, 'x', 0}}));
  EXPECT_EQ(table.Count(), 3);
  int32_t index;
  const std::vector<uint8_t> narrow{1, 0, 0, 'x'};
  ASSERT_TRUE(table.Find(narrow, index));
  EXPECT_EQ(table.RefCount(table.EntryOffset(index)), 2u);
}

TEST(SST, ExtendedIndexBuckets) {
  struct Case {
    int count;
    uint16_t perBucket;
    int buckets;
  };
  // Buckets are rounded up: 100 / 8 gives 13. For 10000 strings the bucket grows to 79, which
  // gives 127 buckets, where 78 would give 129.
  for (const Case& c : std::vector<Case>{{1, 8, 1}, {100, 8, 13}, {10000, 79, 127}}) {
    TSST table;
    for (int i = 0; i < c.count; ++i) table.AddString(Utf8ToString(std::to_string(i)), {});
    std::vector<Rec> records = Records(Save(table));
    const Rec& ext = records.back();
    ASSERT_EQ(ext.id, xlr_EXTSST);
    EXPECT_EQ(GetWord(ext.body, 0), c.perBucket);
    ASSERT_EQ(ext.body.size(), 2u + 8u * c.buckets);
    for (int b = 0; b < c.buckets; ++b) {
      const int64_t entry = table.EntryOffset(b * c.perBucket);
      // After the leading word, each bucket takes 8 bytes: a 32-bit stream position, then the
      // 16-bit offset in the record. Bucket 1 starts at byte 10 and has its offset at byte 14.
      EXPECT_EQ(GetLongWord(ext.body, 2 + 8 * b), table.StreamPosition(entry));
      EXPECT_EQ(GetWord(ext.body, 6 + 8 * b), table.OffsetInRecord(entry));
      // Searching from the back finds the last record that starts at or before the string, which
      // is the one holding it.
      const Rec& holder = *std::find_if(records.rbegin(), records.rend(),
                                        [&](const Rec& r) { return r.start <= table.StreamPosition(entry); });
      EXPECT_EQ(holder.start + table.OffsetInRecord(entry), table.StreamPosition(entry));
    }
  }
}

TEST(SST, MoreThan65536StringsAndReferencesKeepTheirIndexes) {
  TSST table;
  const int count = 70000;
  std::vector<std::unique_ptr<TLabelSSTRecord>> cells;
  for (int i = 0; i < count; ++i) {
    cells.push_back(TLabelSSTRecord::CreateFromData(0, 0, 0, &table));
    cells.back()->SetAsString(u"s" + Utf8ToString(std::to_string(i)));
  }
  // one text used by more cells than a 16-bit counter holds
  for (int i = 0; i < count; ++i) {
    cells.push_back(TLabelSSTRecord::CreateFromData(1, 0, 0, &table));
    cells.back()->SetAsString(u"common");
  }
  const int64_t common = cells.back()->pSSTEntry;
  EXPECT_EQ(table.RefCount(common), static_cast<uint32_t>(count));
  table.FixRefs();
  EXPECT_EQ(table.Count(), count + 1);
  std::vector<Rec> records = Records(Save(table));
  // 70000 texts used once each plus 70000 uses of "common" make 140000 references, though only
  // 70001 strings are stored.
  EXPECT_EQ(GetLongWord(records[0].body, 0), 2u * count);
  TSST again;
  again.Load(*SSTChain(records));
  ASSERT_EQ(again.Count(), count + 1);
  for (int i = 0; i < count; i += 997)
    EXPECT_EQ(again.EntryText(again.EntryOffset(table.SavedIndex(cells[i]->pSSTEntry))).Value,
              u"s" + Utf8ToString(std::to_string(i)));
  EXPECT_EQ(again.EntryText(again.EntryOffset(table.SavedIndex(common))).Value, u"common");
  // Shorter texts sort first and "common" comes before the s texts of its length, so "s69999" is
  // last, at index 70000, beyond what 16 bits hold.
  EXPECT_GT(table.SavedIndex(cells[count - 1]->pSSTEntry), 65535u);
}

TEST(SST, DamagedTablesRaiseTheReadError) {
  TSST table;
  // Count larger than the chain holds
  auto three = SSTOf({{1, 0, 0, 'a'}, {1, 0, 0, 'b'}});
  // Byte 4 is the low byte of the string count: three are announced and two are there.
  three->Data[4] = 3;
  EXPECT_EQ(MessageOf([&] { table.Load(*three); }), u"Error reading record");
  auto huge = SSTOf({});
  huge->Data[4] = huge->Data[5] = huge->Data[6] = huge->Data[7] = 0xFF;
  EXPECT_EQ(MessageOf([&] { table.Load(*huge); }), u"Error reading record");
  // Three bytes cannot even hold the two 32-bit counts.
  auto shortBody = std::make_unique<TSSTRecord>(xlr_SST, TRecordData{1, 0, 0});
  EXPECT_EQ(MessageOf([&] { table.Load(*shortBody); }), u"Error reading record");
}

// Strings that lie wholly in the record are taken as they stand; each entry
// must equal what reading the string piece by piece and writing it gives.
TEST(SST, LoadedEntriesEqualTheStringsAsReadAndWrittenAgain) {
  // In the option byte, 1 means 16-bit characters, 4 far-east data and 8 runs, so 13 has all
  // three. The run count (a word) and the far-east size (32 bits) precede the text; the runs of 4
  // bytes and then the far-east bytes follow it. 0x82 sets none of these bits and must be stored
  // as 0.
  const std::vector<std::vector<uint8_t>> strings = {
      {0, 0, 0},                                               // empty
      {2, 0, 0, 'a', 'b'},                                     // 8-bit
      {2, 0, 1, 'a', 0, 0x34, 0x12},                           // 16-bit
      {1, 0, 8, 1, 0, 'r', 0, 0, 1, 0},                        // runs
      {1, 0, 4, 3, 0, 0, 0, 'f', 7, 8, 9},                     // far-east data
      {1, 0, 13, 1, 0, 2, 0, 0, 0, 'x', 0, 0, 0, 1, 0, 5, 6},  // both
      {2, 0, 0x82, 'h', 'i'},                                  // bits reading drops
  };
  TSST table;
  table.Load(*SSTOf(strings));
  ASSERT_EQ(table.Count(), static_cast<int32_t>(strings.size()));
  for (size_t i = 0; i < strings.size(); ++i) {
    const TBaseRecord body(xlr_SST, strings[i]);
    const TBaseRecord* record = &body;
    size_t position = 0;
    const TRecordData expected = TExcelString(2, record, position).Bytes();
    // Index i matches strings[i] only because the table has not been sorted since loading. The
    // entry's own header comes before the string bytes and is skipped in the comparison.
    const std::span<const uint8_t> entry = table.GetEntry(table.EntryOffset(static_cast<int64_t>(i)));
    EXPECT_EQ(std::vector<uint8_t>(entry.begin() + SSTEntryHeaderSize, entry.end()),
              std::vector<uint8_t>(expected.begin(), expected.end()))
        << "string " << i;
  }
}

TEST(SST, UnreferencedEntryAtTheWriterIsAnAssertion) {
  TSST table;
  table.Load(*SSTOf({{1, 0, 0, 'a'}}));
  // Asking for the size is enough to raise it, as no cell refers to the entry and FixRefs was not
  // called to drop it.
  EXPECT_THROW(table.TotalSize(), EAssertionFailed);
}

TEST(TextCells, LabelAndRStringRecordsReadTheirTextAcrossContinueRecords) {
  // Length 3 with only one 8-bit character here. The CONTINUE starts with option byte 1, so the
  // other two are read as 16-bit: 0x043A and 'c'.
  std::unique_ptr<TBaseRecord> label = CreateRecord(0x0204, {0, 0, 1, 0, 15, 0, 3, 0, 0, 'a'});
  label->AddContinue(std::make_unique<TContinueRecord>(xlr_CONTINUE, TRecordData{1, 0x3A, 0x04, 'c', 0}));
  EXPECT_EQ(dynamic_cast<TCellRecord&>(*label).GetValue().AsString(), u"a\u043Ac");

  // After the text come the run count, 2, and the runs as pairs of words: first character, then
  // font.
  std::unique_ptr<TBaseRecord> rstring = CreateRecord(0x00D6, {0, 0, 1, 0, 15, 0, 2, 0, 0, 'h', 'i', 2, 0, 0, 0, 5, 0, 1, 0, 6, 0});
  auto& rich = dynamic_cast<TRStringRecord&>(*rstring);
  EXPECT_EQ(rich.GetValue().AsString(), u"hi");
  EXPECT_EQ(rich.AsRichString().RTFRuns, (TRTFRunList{{0, 5}, {1, 6}}));
  // Storing a value leaves the record's text as it was.
  rich.SetValue(Variant(u"ignored"));
  EXPECT_EQ(rich.GetValue().AsString(), u"hi");

  // Nine runs are announced but only two bytes follow. The record can still be created; the error
  // comes when its rich text is read.
  std::unique_ptr<TBaseRecord> cut = CreateRecord(0x00D6, {0, 0, 1, 0, 15, 0, 2, 0, 0, 'h', 'i', 9, 0, 0, 0});
  EXPECT_EQ(MessageOf([&] { dynamic_cast<TRStringRecord&>(*cut).AsRichString(); }), u"Error reading record");
}

}  // namespace
