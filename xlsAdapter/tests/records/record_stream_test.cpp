/*
 * Feeds small hand-built BIFF workbooks through the record reader and checks the record objects,
 * the bytes they write back and the exact error texts. In most tests RecordBytes turns id and body
 * pairs into a stream, and WorkbookStream holds the first record's header before anything is
 * loaded. Each Load then returns one record with whatever belongs to it and leaves Header on the
 * record that follows, so the order of Load calls and Header checks matters. Other tests skip the
 * stream and call CreateRecord, ReadRecordMem or ReadRecordStr on records chained by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

#include "xlsAdapter/records/cell_value_records.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/formulas/formula_records.h"
#include "xlsAdapter/records/hyperlink_records.h"
#include "xlsAdapter/records/other_records.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/records/sheet_records.h"
#include "xlsAdapter/tests/records/record_test_support.h"

namespace {

const std::vector<uint8_t> kNumber = Pattern(14, 1);
const std::vector<uint8_t> kFormula = Pattern(26, 2);

// The chain is a linked list: each 0x003C record hangs on the one before it, not all on the first.
// The empty one in the middle must keep its place, since the 5-byte one is reached only through
// it.
TEST(RecordStream, GathersContinueRecordsInOrder) {
  WorkbookStream s(RecordBytes({{0x00FC, Pattern(8, 1)},
                                {0x003C, Pattern(3, 2)},
                                {0x003C, Pattern(0, 3)},
                                {0x003C, Pattern(5, 4)},
                                {0x0203, kNumber}}));
  std::unique_ptr<TBaseRecord> sst = s.Load();
  ASSERT_NE(sst->Continue, nullptr);
  EXPECT_EQ(sst->Continue->Data, Pattern(3, 2));
  EXPECT_TRUE(sst->Continue->Continue->Data.empty());
  EXPECT_EQ(sst->Continue->Continue->Continue->Data, Pattern(5, 4));
  EXPECT_EQ(sst->Continue->Continue->Continue->Continue, nullptr);
  // Load has to read the following header to know that the chain is over, so the number record's
  // id and size are known before its body is loaded.
  EXPECT_EQ(s.Header.Id, 0x0203);
  EXPECT_EQ(s.Header.Size, 14);
  // Every record counts its 4-byte header too: 8+4, 3+4, 0+4 and 5+4 make 32. The number record
  // that ended the chain is not counted.
  EXPECT_EQ(sst->TotalSize(), 12 + 7 + 4 + 9);
}

TEST(RecordStream, EndHeaderWhenThreeBytesOrFewerRemain) {
  // A record header takes four bytes, so up to three leftover bytes can't hold one.
  for (size_t trailing : {0, 1, 2, 3}) {
    std::vector<uint8_t> workbook = RecordBytes({{0x0203, kNumber}});
    workbook.resize(workbook.size() + trailing, 0x55);
    WorkbookStream s(workbook);
    s.Load();
    // The header supplied at the end looks like an empty end-of-file record, so a loop that stops
    // at 0x000A also stops here.
    EXPECT_EQ(s.Header.Id, 0x000A);
    EXPECT_EQ(s.Header.Size, 0);
    // The leftover bytes stay unread: with three of them, the position is three short of the
    // length.
    EXPECT_EQ(s.File().Length() - s.File().Position(), static_cast<int64_t>(trailing));
  }
}

TEST(RecordStream, AttachesTableArrayAndScreenTip) {
  WorkbookStream s(RecordBytes({{0x0006, kFormula},
                                {0x0221, Pattern(14, 3)},
                                {0x0006, kFormula},
                                {0x0236, Pattern(16, 4)},
                                {0x003C, Pattern(2, 5)},
                                {0x01B8, Pattern(40, 6)},
                                {0x0800, Pattern(14, 7)},
                                {0x000A, {}}}));
  auto first = s.Load();
  auto* withArray = dynamic_cast<TFormulaRecord*>(first.get());
  ASSERT_NE(withArray, nullptr);
  ASSERT_NE(withArray->ArrayRecord(), nullptr);
  EXPECT_EQ(withArray->ArrayRecord()->Data, Pattern(14, 3));
  // The array record went with the first formula, so the next header is already the second
  // formula's.
  EXPECT_EQ(s.Header.Id, 0x0006);

  auto second = s.Load();
  auto* withTable = dynamic_cast<TFormulaRecord*>(second.get());
  ASSERT_NE(withTable->TableRecord(), nullptr);
  // The 0x003C record follows the table record and so continues the table, not the formula that
  // owns it.
  EXPECT_EQ(withTable->TableRecord()->Continue->Data, Pattern(2, 5));
  EXPECT_EQ(s.Header.Id, 0x01B8);

  auto link = s.Load();
  ASSERT_NE(dynamic_cast<THLinkRecord*>(link.get())->Hint(), nullptr);
  EXPECT_EQ(s.Header.Id, 0x000A);
}

TEST(RecordStream, RefusesRecordsOutOfPlace) {
  const String invalid = u"Error reading Excel records. File invalid";
  // Tables and arrays need a formula before them, one table at most, a screen tip needs a link,
  // and a string can't follow a number. A CONTINUE record in between does not change that.
  const std::vector<std::vector<Rec>> cases = {
      {{0x0203, kNumber}, {0x0236, Pattern(16, 1)}},
      {{0x0203, kNumber}, {0x0221, Pattern(14, 1)}},
      {{0x0006, kFormula}, {0x0236, Pattern(16, 1)}, {0x0236, Pattern(16, 1)}},
      {{0x0203, kNumber}, {0x0800, Pattern(14, 1)}},
      {{0x0203, kNumber}, {0x003C, Pattern(3, 1)}, {0x0800, Pattern(14, 1)}},
      {{0x0203, kNumber}, {0x0207, Pattern(5, 1)}},
  };
  for (const auto& records : cases) {
    WorkbookStream s(RecordBytes(records));
    // One Load is enough to fail, because the misplaced record is met while looking past the first
    // one.
    EXPECT_EQ(MessageOf([&] { s.Load(); }), invalid);
  }
  // After a formula the 0x0207 record is accepted, but it comes from a Load of its own instead of
  // being attached. Its body is a 16-bit length of 2, an options byte of 0 for one-byte
  // characters, then the text.
  WorkbookStream formula(RecordBytes({{0x0006, kFormula}, {0x0207, {2, 0, 0, 'o', 'k'}}}));
  formula.Load();
  std::unique_ptr<TBaseRecord> text = formula.Load();
  EXPECT_EQ(dynamic_cast<TStringRecord*>(text.get())->Value(), u"ok");
}

TEST(RecordStream, PasswordsAndTruncatedBodies) {
  WorkbookStream password(RecordBytes({{0x002F, Pattern(54, 1)}}));
  EXPECT_EQ(MessageOf([&] { password.Load(); }), u"File is password protected");
  std::vector<uint8_t> cut = RecordBytes({{0x0203, kNumber}});
  cut.resize(cut.size() - 4);
  WorkbookStream truncated(cut);
  // The message counts the missing bytes, not the size asked for: 10 of the 14 body bytes are
  // there, so 4 are left.
  EXPECT_EQ(MessageOf([&] { truncated.Load(); }), u"End of stream reached with 4 bytes left to read");
  std::vector<uint8_t> cutContinue = RecordBytes({{0x00FC, Pattern(8, 1)}, {0x003C, Pattern(30, 2)}});
  cutContinue.resize(cutContinue.size() - 1);
  WorkbookStream truncatedContinue(cutContinue);
  // A cut CONTINUE body already fails the Load of the record it belongs to; here 29 of its 30
  // bytes exist.
  EXPECT_EQ(MessageOf([&] { truncatedContinue.Load(); }), u"End of stream reached with 1 bytes left to read");
}

TEST(RecordFactory, ClassesByRecordId) {
  struct Case {
    uint16_t id;
    const std::type_info& type;
  } cases[] = {
      {0x0042, typeid(TBaseRecord)},       {0x0203, typeid(TNumberRecord)},  {0x0208, typeid(TRowRecord)},
      {0x0809, typeid(TBOFRecord)},        {0x000A, typeid(TEOFRecord)},     {0x003C, typeid(TContinueRecord)},
      {0x00FF, typeid(TIgnoreRecord)},     {0x1060, typeid(TIgnoreRecord)},  {0x0027, typeid(TMarginRecord)},
      {0x0084, typeid(TPrintCenteredRecord)}, {0x00BD, typeid(TMulRKRecord)}, {0x0015, typeid(TPageFooterRecord)},
  };
  for (const Case& c : cases) {
    TRecordData body = Pattern(20, 1);
    if (c.id == 0x0809) body[0] = 0x00, body[1] = 0x06;  // a BOF record must be BIFF8
    std::unique_ptr<TBaseRecord> record = CreateRecord(c.id, body);
    // The pointer's static type is TBaseRecord for every case; typeid on a reference to the object
    // gives the class really made. The match is exact, so a subclass would not pass for 0x0042.
    const TBaseRecord& made = *record;
    EXPECT_EQ(typeid(made), c.type) << std::hex << c.id;
    EXPECT_EQ(record->Id, c.id);
  }
}

TEST(RecordStream, UnknownRecordsAndChainsAreWrittenBackByteForByte) {
  const std::vector<uint8_t> workbook = RecordBytes({{0x0042, Pattern(9, 1)},
                                                     {0x0203, kNumber},
                                                     {0x00EB, Pattern(8224, 2)},
                                                     {0x003C, Pattern(8224, 3)},
                                                     {0x003C, Pattern(100, 4)},
                                                     {0x1234, {}},
                                                     {0x000A, {}}});
  WorkbookStream s(workbook);
  RecordSink sink;
  int64_t total = 0;
  for (;;) {
    // This must be read before Load, which moves Header on. Tested afterwards, the loop would stop
    // once 0x1234 was loaded and never write the end-of-file record.
    bool last = s.Header.Id == 0x000A;
    std::unique_ptr<TBaseRecord> record = s.Load();
    total += record->TotalSize();
    record->SaveToStream(sink.File());
    if (last) break;
  }
  EXPECT_EQ(total, static_cast<int64_t>(workbook.size()));
  EXPECT_EQ(sink.Finish(), workbook);
}

TEST(RecordStream, ReadsDataAcrossContinueRecords) {
  TBaseRecord record(0x00FC, Pattern(100, 1));
  record.AddContinue(std::make_unique<TContinueRecord>(0x003C, Pattern(20, 2)));
  const TBaseRecord* current = &record;
  size_t position = 95;
  uint8_t bytes[10];
  // Five bytes come from offsets 95 to 99 of the first body and five from the CONTINUE body, so
  // current moves to the second record and position restarts there at 5.
  ReadRecordMem(current, position, 10, bytes);
  EXPECT_EQ(current, record.Continue.get());
  EXPECT_EQ(position, 5u);
  auto head = Pattern(100, 1), tail = Pattern(20, 2);
  EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 5), std::vector<uint8_t>(head.begin() + 95, head.end()));
  EXPECT_EQ(std::vector<uint8_t>(bytes + 5, bytes + 10), std::vector<uint8_t>(tail.begin(), tail.begin() + 5));
  // A null destination skips bytes without copying them: 5 + 15 lands exactly on the end of the
  // 20-byte body.
  ReadRecordMem(current, position, 15, nullptr);
  EXPECT_EQ(position, 20u);
  EXPECT_EQ(MessageOf([&] { ReadRecordMem(current, position, 1, bytes); }), u"Error reading record");
  // One past the end is a separate case from at the end: position is unsigned, so 20 - 21 would
  // wrap to a huge remainder if it were not checked.
  position = 21;
  EXPECT_EQ(MessageOf([&] { ReadRecordMem(current, position, 1, bytes); }), u"Error reading record");
}

// A position past the body is damage whatever is asked for: reading no
// bytes or no characters from there fails as reading some does. At the
// body's very end there is nothing wrong with reading nothing.
TEST(RecordStream, ReadingNothingFromPastTheBodyIsAnError) {
  TBaseRecord record(0x00FC, Pattern(10, 1));
  record.AddContinue(std::make_unique<TContinueRecord>(0x003C, Pattern(5, 2)));
  // Offset 11 is one past the 10-byte body and is not carried over into the CONTINUE record; 40
  // lies beyond the whole chain of 15 bytes.
  for (size_t start : {size_t{11}, size_t{40}}) {
    const TBaseRecord* current = &record;
    size_t position = start;
    uint8_t byte = 0;
    EXPECT_EQ(MessageOf([&] { ReadRecordMem(current, position, 0, &byte); }), u"Error reading record") << start;
    AnsiString narrow;
    String wide;
    uint8_t options = 0, pieceOptions = 0;
    int64_t read = 0;
    EXPECT_EQ(MessageOf([&] { ReadRecordStr(current, position, narrow, wide, options, pieceOptions, read, 0); }),
              u"Error reading record")
        << start;
  }
  const TBaseRecord* current = &record;
  size_t position = 10;
  ReadRecordMem(current, position, 0, nullptr);
  // Reading nothing at the end also leaves current where it is instead of stepping into the
  // CONTINUE record.
  EXPECT_EQ(current, &record);
  EXPECT_EQ(position, 10u);
}

TEST(RecordStream, StringTurnsWideInAContinuePiece) {
  TBaseRecord record(0x00FC, TRecordData{'a', 'b', 'c'});
  record.AddContinue(std::make_unique<TContinueRecord>(0x003C, TRecordData{1, 0xA9, 0x03, 'd', 0}));
  record.Continue->AddContinue(std::make_unique<TContinueRecord>(0x003C, TRecordData{0, 'e'}));
  const TBaseRecord* current = &record;
  size_t position = 0;
  AnsiString narrow;
  String wide;
  // The first piece has no options byte of its own, so pieceOptions tells how to read it: 0 means
  // one byte per character.
  uint8_t options = 0, pieceOptions = 0;
  int64_t read = 0;
  // Each CONTINUE piece starts with an options byte, which is not counted as a character. The
  // pieces give abc narrow, then 0x03A9 and d as 16-bit characters, then e narrow again: 3 + 2 + 1
  // = 6. Once one piece is wide, the whole result is wide and bit 0 of options stays set.
  ReadRecordStr(current, position, narrow, wide, options, pieceOptions, read, 6);
  EXPECT_EQ(wide, u"abc\u03A9de");
  EXPECT_EQ(options & 1, 1);
  EXPECT_EQ(read, 6);

  // Half a 16-bit character at the end of a piece is damage, not a loop.
  TBaseRecord odd(0x00FC, TRecordData{'a', 'b', 'c'});
  // After the options byte only one byte is left, while two more characters are wanted.
  odd.AddContinue(std::make_unique<TContinueRecord>(0x003C, TRecordData{1, 0xA9}));
  current = &odd;
  position = 0;
  narrow.clear();
  wide.clear();
  // These are passed by reference and still hold the first string's state, so they are cleared
  // before the next one.
  options = pieceOptions = 0;
  read = 0;
  EXPECT_EQ(MessageOf([&] { ReadRecordStr(current, position, narrow, wide, options, pieceOptions, read, 5); }),
            u"Error reading record");
}

// Every class the factory makes keeps a CONTINUE chain of full 8224-byte
// records: it is counted, written back after its record byte for byte (the
// record's own fields as its class adjusts them), and copied along. A class
// that refuses the sample body is left out; records that are dropped on save
// write and count nothing, chain included.
TEST(RecordStream, EveryKindKeepsAFullContinueChain) {
  const uint16_t ids[] = {0x0006, 0x000A, 0x000E, 0x000F, 0x0014, 0x0015, 0x0017, 0x0018, 0x001A, 0x001B, 0x001C,
                          0x0022, 0x0023, 0x0223, 0x0026, 0x0029, 0x002B, 0x0031, 0x003D, 0x0041, 0x004D, 0x0055,
                          0x005D, 0x0060, 0x007D, 0x0080, 0x0081, 0x0083, 0x0085, 0x0092, 0x0099, 0x009D, 0x00A0,
                          0x00A1, 0x00BD, 0x00BE, 0x00D3, 0x00D6, 0x00DA, 0x00E0, 0x00E5, 0x00EB, 0x00EC, 0x00FC,
                          0x00FD, 0x01AE, 0x01B0, 0x01B1, 0x01B2, 0x01B6, 0x01B8, 0x01BA, 0x0200, 0x0201, 0x0203,
                          0x0204, 0x0205, 0x0207, 0x0208, 0x0221, 0x0225, 0x0236, 0x023E, 0x027E, 0x0293, 0x041E,
                          0x04BC, 0x0800, 0x0809, 0x1033, 0x1034, 0x1051, 0x0059, 0x00FF, 0x020B, 0x0042};
  for (uint16_t id : ids) {
    TRecordData body = Pattern(40, 7);
    if (id == 0x0809) body[0] = 0x00, body[1] = 0x06;  // BIFF8
    try {
      // A trial run: a class that rejects the sample body throws here, and its id is skipped
      // before any stream is built.
      CreateRecord(id, body);
    } catch (const Exception&) {
      continue;
    }
    const std::vector<uint8_t> chain = RecordBytes({{0x003C, Pattern(8224, 8)}, {0x003C, Pattern(8224, 9)}});
    std::vector<uint8_t> workbook = RecordBytes({{id, body}});
    workbook.insert(workbook.end(), chain.begin(), chain.end());
    // A plain record after the chain shows that Load stops at the right place; its bytes are left
    // out of the expected size.
    const std::vector<uint8_t> next = RecordBytes({{0x0042, Pattern(2, 1)}});
    workbook.insert(workbook.end(), next.begin(), next.end());

    WorkbookStream s(workbook);
    std::unique_ptr<TBaseRecord> record = s.Load();
    EXPECT_EQ(s.Header.Id, 0x0042) << std::hex << id;
    const int64_t size = record->TotalSize();
    // A kept record counts 44 bytes for itself and 2 * 8228 for the chain, 16500 in all; a dropped
    // one counts 0.
    EXPECT_TRUE(size == 0 || size == static_cast<int64_t>(workbook.size() - next.size())) << std::hex << id;
    std::unique_ptr<TBaseRecord> copy = TBaseRecord::CopyTo(record.get());
    for (TBaseRecord* written : {record.get(), copy.get()}) {
      const std::vector<uint8_t> bytes = Written([&](TOle2File& f) { written->SaveToStream(f); });
      // This has to stop the test on a mismatch, because the comparison below walks back over the
      // chain's length in the written bytes and does not check that they are long enough.
      ASSERT_EQ(static_cast<int64_t>(bytes.size()), size) << std::hex << id;
      // The record's own fields may be adjusted by its class; its chain is not.
      if (size > 0) EXPECT_TRUE(std::equal(chain.rbegin(), chain.rend(), bytes.rbegin())) << std::hex << id;
    }
  }
}

}  // namespace
