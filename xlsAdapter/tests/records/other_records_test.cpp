/*
 * Builds records from literal byte bodies and compares the bytes, field values and error texts
 * that come back. Most tests work on a single record class: a body goes in through CreateRecord, a
 * constructor or a creation function, accessors read or change it in place, and a body too short
 * for the requested field must end in ErrReadingRecord. The last test instead reads a whole stream
 * of mixed records, copies them and demands identical bytes on writing.
 */
#include <gtest/gtest.h>

#include "xlsAdapter/records/other_records.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/tests/records/record_test_support.h"
#include "xlsAdapter/xls_messages.h"

namespace {

TEST(BOFRecord, OnlyBiff8IsAccepted) {
  auto bof = CreateRecord(xlr_BOF, Words({0x0600, 0x0010, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(static_cast<TBOFRecord&>(*bof).BOFType(), xlb_Worksheet);
  // The version word is judged before the rest counts: 0x0500 is refused as a version, while the
  // accepted 0x0600 followed by nothing fails as a read error because the type word is missing.
  EXPECT_EQ(MessageOf([] { CreateRecord(xlr_BOF, Words({0x0500, 0x0005})); }), XlsMessages::ErrInvalidVersion);
  EXPECT_EQ(MessageOf([] { CreateRecord(xlr_BOF, Words({0x0600})); }), XlsMessages::ErrReadingRecord);
}

// Loading from a stream must pass on the same version error as creating the record directly,
// although a complete end record (0x000A) follows.
TEST(BOFRecord, OldVersionStopsTheLoad) {
  WorkbookStream stream(RecordBytes({{xlr_BOF, Words({0x0500, 0x0005})}, {0x000A, {}}}));
  EXPECT_EQ(MessageOf([&] { stream.Load(); }), XlsMessages::ErrInvalidVersion);
}

TEST(TemplateRecord, WritesAnEmptyRecordWhenPresent) {
  // The size counts the four header bytes, a two-byte id and a two-byte length of zero, so a
  // present record with no body still takes 4 bytes.
  EXPECT_EQ(TTemplateRecord::GetSize(true), 4);
  EXPECT_EQ(TTemplateRecord::GetSize(false), 0);
  EXPECT_EQ(Written([](TOle2File& f) { TTemplateRecord::SaveNewRecord(f); }), (std::vector<uint8_t>{0x60, 0, 0, 0}));
}

TEST(GutsRecord, LevelsStoreWidthAndLevelWord) {
  struct Case {
    int32_t level;
    uint16_t width, word;
  };
  // The stored word is the level plus one, with levels above 7 treated as 7; the width is 17 + 12
  // * word. Level 3 gives word 4 and width 65, level 9 gives word 8 and width 113. Zero and
  // negative levels store 0 in both fields.
  for (Case c : {Case{3, 65, 4}, Case{9, 113, 8}, Case{7, 113, 8}, Case{1, 41, 2}, Case{0, 0, 0}, Case{-2, 0, 0}}) {
    // The 0xAA filling shows that setting the row level leaves the column fields, which share the
    // body, untouched.
    TGutsRecord guts(0x0080, TRecordData(8, 0xAA));
    guts.SetRowLevel(c.level);
    EXPECT_EQ(guts.Data, (TRecordData{uint8_t(c.width), uint8_t(c.width >> 8), 0xAA, 0xAA, uint8_t(c.word), 0, 0xAA,
                                      0xAA}))
        << c.level;
    EXPECT_EQ(guts.RowLevel(), c.word);
    guts.SetColLevel(c.level);
    EXPECT_EQ(guts.ColLevel(), c.word);
    EXPECT_EQ(GetWord(guts.Data, 2), c.width);
  }
}

TEST(GutsRecord, CopyTakesRecalcNeededAlong) {
  auto guts = CreateRecord(0x0080, TRecordData(8, 0));
  auto& original = static_cast<TGutsRecord&>(*guts);
  EXPECT_FALSE(original.RecalcNeeded);
  original.RecalcNeeded = true;
  // RecalcNeeded is a member outside the body bytes, so a copy made from Data alone would lose it.
  auto copy = original.DoCopyTo();
  ASSERT_NE(dynamic_cast<TGutsRecord*>(copy.get()), nullptr);
  EXPECT_TRUE(static_cast<TGutsRecord&>(*copy).RecalcNeeded);
  TGutsRecord shortGuts(0x0080, TRecordData(6, 0));
  // The width at offset 2 would still fit into six bytes. The body must nevertheless stay
  // unchanged, so the missing room has to be noticed before the first write.
  EXPECT_EQ(MessageOf([&] { shortGuts.SetColLevel(2); }), XlsMessages::ErrReadingRecord);
  EXPECT_EQ(shortGuts.Data, TRecordData(6, 0));
}

TEST(PaneRecord, ActivePaneFollowsTheSplits) {
  struct Case {
    uint16_t colSplit, rowSplit, active, expected;
  };
  // Panes are numbered 3 top left, 1 top right, 2 bottom left and 0 bottom right. Without a column
  // split the right panes fall back to the left ones (0 to 2, 1 to 3); without a row split the
  // bottom ones fall back to the top (0 to 1, 2 to 3). With neither, 0 ends at 3. The unknown
  // value 7 is kept.
  for (Case c : {Case{0, 5, 0, 2}, Case{0, 0, 0, 3}, Case{4, 0, 0, 1}, Case{4, 5, 0, 0}, Case{0, 5, 1, 3},
                 Case{4, 0, 1, 1}, Case{4, 0, 2, 3}, Case{0, 5, 2, 2}, Case{0, 0, 3, 3}, Case{0, 0, 7, 7}}) {
    TPaneRecord pane(0x0041, TRecordData(10, 0));
    pane.SetColSplit(c.colSplit);
    pane.SetRowSplit(c.rowSplit);
    pane.SetActivePane(c.active);
    pane.EnsureSelectedVisible();
    EXPECT_EQ(pane.ActivePane(), c.expected) << c.colSplit << "," << c.rowSplit << "," << c.active;
  }
}

TEST(ObjRecord, CommonObjectDataGivesTheObjectType) {
  auto chart = CreateRecord(0x005D, Words({21, 18, 5, 1}));
  EXPECT_EQ(static_cast<TObjRecord&>(*chart).ObjId, 21);
  EXPECT_EQ(static_cast<TObjRecord&>(*chart).CmoId, 5);
  // The third word counts as the object type only when the body opens with 21; another first word
  // gives 0 instead of an error.
  auto other = CreateRecord(0x005D, Words({13, 18, 5, 1}));
  EXPECT_EQ(static_cast<TObjRecord&>(*other).CmoId, 0);
  // The opening 21 promises an object type, so a body ending before that word is refused at
  // creation.
  EXPECT_EQ(MessageOf([] { CreateRecord(0x005D, Words({21, 18})); }), XlsMessages::ErrReadingRecord);
  auto copy = static_cast<TObjRecord&>(*chart).DoCopyTo();
  EXPECT_EQ(static_cast<TObjRecord&>(*copy).CmoId, 5);
}

TEST(TXORecord, NewTextBoxHeader) {
  auto txo = TTXORecord::CreateFromData();
  TRecordData expected(18, 0);
  // The option word 0x0212 is stored low byte first; the other 16 bytes of the header stay zero.
  expected[0] = 0x12, expected[1] = 0x02;
  EXPECT_EQ(txo->Data, expected);
  EXPECT_EQ(txo->Id, xlr_TXO);
}

TEST(CodeNameRecord, NameIsRebuiltInTheNarrowestWidth) {
  auto record = TCodeNameRecord::CreateNew(u"Sheet1");
  EXPECT_EQ(record->Data, (TRecordData{6, 0, 0, 'S', 'h', 'e', 'e', 't', '1'}));
  EXPECT_EQ(record->SheetName(), u"Sheet1");
  // One character above 0xFF switches the whole name to two bytes per character: six characters
  // take 12 bytes after the two-byte count and the option byte, whose value becomes 1.
  record->SetSheetName(u"Blatt\u0416");
  EXPECT_EQ(record->DataSize(), 3 + 12);
  EXPECT_EQ(record->Data[2], 1);
  EXPECT_EQ(record->SheetName(), u"Blatt\u0416");
  // Construction accepts a count of 9 with one character present; the mismatch surfaces when the
  // name is read.
  TCodeNameRecord damaged(xlr_CODENAME, TRecordData{9, 0, 0, 'a'});
  EXPECT_EQ(MessageOf([&] { damaged.SheetName(); }), XlsMessages::ErrReadingRecord);
}

TEST(BoundSheetRecord, FieldsNameAndVisibility) {
  auto sheet = TBoundSheetRecord::CreateNew(0x0100, u"Data");
  // The body is a four-byte offset, the two-byte flags (0x0100 as 0, 1), a one-byte character
  // count, the width option and the characters.
  EXPECT_EQ(sheet->Data, (TRecordData{0, 0, 0, 0, 0, 1, 4, 0, 'D', 'a', 't', 'a'}));
  sheet->SetOffsetBOF(0x01020304);
  EXPECT_EQ(sheet->OffsetBOF(), 0x01020304u);
  struct Case {
    uint16_t flags;
    TXlsSheetVisible visible;
  };
  // Visibility comes from the low two bits, and the undefined value 3 reads as visible. The 0x100
  // bit has no influence on it.
  for (Case c : {Case{0x100, sv_Visible}, Case{0x101, sv_Hidden}, Case{0x102, sv_VeryHidden}, Case{0x103, sv_Visible}}) {
    sheet->SetOptionFlags(c.flags);
    EXPECT_EQ(sheet->SheetVisible(), c.visible) << c.flags;
  }
  // Setting the visibility replaces the low bits and keeps the others: 0x103 becomes 0x102, then
  // 0x100.
  sheet->SetSheetVisible(sv_VeryHidden);
  EXPECT_EQ(sheet->OptionFlags(), 0x102);
  sheet->SetSheetVisible(sv_Visible);
  EXPECT_EQ(sheet->OptionFlags(), 0x100);
  // The new name is wider and changes the body's length, yet the offset in the first four bytes
  // must survive.
  sheet->SetSheetName(u"\u0416x");
  EXPECT_EQ(sheet->SheetName(), u"\u0416x");
  EXPECT_EQ(sheet->OffsetBOF(), 0x01020304u);
}

}  // namespace

namespace {

// Every record kind of this layer read from a stream and written back.
TEST(RecordRoundTrip, EveryKindIsWrittenBackByteForByte) {
  const std::vector<Rec> records = {
      {xlr_BOF, Words({0x0600, 0x0005, 0x1234, 0x07CD, 0x00C1, 0, 0x0106, 0})},
      {xlr_TEMPLATE, {}},
      {0x00D3, {}},  // macro project
      {xlr_BOUNDSHEET, {0x10, 0x20, 0, 0, 0x00, 0x01, 3, 1, 'A', 0, 0x16, 0x04, 'x', 0}},
      {xlr_CODENAME, {4, 0, 0, 'B', 'o', 'o', 'k'}},
      {0x005D, Words({21, 18, 8, 1, 0x6011, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
      {xlr_TXO, Words({0x0212, 0, 0, 0, 0, 5, 0, 0x10, 0})},
      {0x003C, {0, 'H', 'e', 'l', 'l', 'o'}},
      {0x0080, Words({41, 0, 2, 0})},
      {0x0041, Words({0, 3, 3, 0, 2})},
      {0x01B2, Words({4, 0, 0, 0, 0, 0, 0, 0, 0xFFFF, 0xFFFF, 0, 0})},
      {0x001B, Words({1, 4, 0, 255})},
      {0x001A, Words({1, 2, 0, 65535})},
      {0x1033, {}},
      {0x1051, Words({1, 0, 0, 0, 0})},
      {0x1034, {}},
      {0x000A, {}},
  };
  const std::vector<uint8_t> bytes = RecordBytes(records);
  WorkbookStream stream(bytes);
  std::vector<std::unique_ptr<TBaseRecord>> loaded;
  for (;;) {
    // The header describes the record that the next Load will return, so the end has to be
    // recognised before loading; afterwards the id is no longer that of the record just read.
    const bool last = stream.Header.Id == 0x000A;
    loaded.push_back(stream.Load());
    if (last) break;
  }
  ASSERT_EQ(loaded.size(), records.size() - 1);  // the CONTINUE record belongs to the TXO record
  int64_t total = 0;
  // The sizes include headers, and the text box record must also count its continuation with that
  // record's own header, or the sum would fall short of the stream.
  for (auto& record : loaded) total += record->TotalSize();
  EXPECT_EQ(total, static_cast<int64_t>(bytes.size()));
  // Saving copies instead of the loaded records also proves that copying loses nothing, including
  // the attached continuation.
  EXPECT_EQ(Written([&](TOle2File& f) {
              for (auto& record : loaded) TBaseRecord::CopyTo(record.get())->SaveToStream(f);
            }),
            bytes);
  EXPECT_EQ(static_cast<TBoundSheetRecord&>(*loaded[3]).SheetName(), u"A\u0416x");
  EXPECT_EQ(static_cast<TCodeNameRecord&>(*loaded[4]).SheetName(), u"Book");
}

}  // namespace
