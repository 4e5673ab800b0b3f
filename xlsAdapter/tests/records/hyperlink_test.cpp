/*
 * Checks hyperlink records down to the byte, and lists of them. Props and Link encode a THyperLink
 * into a THLinkRecord, whose Data is compared with a body put together from Fixed, LinkString and
 * the raw byte helpers. ReadBack takes the written bytes through WorkbookStream, so that encoding,
 * saving, loading and decoding must agree. The tip is a second record, held by the link as its
 * Hint and written after it. The later tests follow the order, ranges and copies of links in a
 * THLinkList while rows and columns change.
 */
#include <gtest/gtest.h>

#include "xlsAdapter/records/hyperlink_records.h"
#include "xlsAdapter/records/record_lists.h"
#include "xlsAdapter/tests/records/record_test_support.h"
#include "xlsAdapter/xls_messages.h"

// The same name as the drawing tests' bytes, so that files compiled together agree.
using Bytes = std::vector<uint8_t>;

namespace {

// Puts the low byte of each number first, as the record format does: 0x1F becomes 1F 00 00 00.
Bytes Longs(std::initializer_list<uint32_t> values) {
  Bytes bytes;
  for (uint32_t v : values)
    for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(v >> (8 * i)));
  return bytes;
}

// UTF-16 text, low byte first, without length or closing null; callers add these, because the
// parts of a link measure their text differently.
Bytes Wide(const String& text) {
  Bytes bytes;
  for (char16_t c : text) bytes.insert(bytes.end(), {uint8_t(c), uint8_t(c >> 8)});
  return bytes;
}

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The fixed part of a link body over rows r1..r2 and columns c1..c2.
Bytes Fixed(uint16_t r1, uint16_t r2, uint16_t c1, uint16_t c2, uint16_t flags) {
  // Rows come before columns here, while TXlsCellRange starts with the column: a link over {1, 4,
  // 2, 5} matches Fixed(4, 5, 1, 2). Four words and six longs make 32 bytes.
  return Cat({Words({r1, r2, c1, c2}), Longs({0x79EAC9D0, 0x11CEBAF9, 0xAA00828C, 0x0BA94B00, 2, flags})});
}

// The count is in characters and includes the closing null, so "A1" is stored with the count 3 and
// takes 4 + 4 + 2 = 10 bytes.
Bytes LinkString(const String& text) { return Cat({Longs({uint32_t(text.size() + 1)}), Wide(text), Words({0})}); }

const Bytes kFileClassId = Longs({0x00000303, 0, 0xC0, 0x46000000});
const Bytes kFileMiddle = Cat({Words({0xFFFF, 0xDEAD}), Bytes(20, 0)});

std::unique_ptr<THLinkRecord> Link(const TXlsCellRange& range, const THyperLink& props) {
  return THLinkRecord::CreateNew(range, props);
}

THyperLink Props(THyperLinkType type, const String& text, const String& mark = u"", const String& hint = u"",
                 const String& description = u"", const String& frame = u"") {
  THyperLink link;
  link.LinkType = type;
  link.Text = text;
  link.TextMark = mark;
  link.Hint = hint;
  link.Description = description;
  link.TargetFrame = frame;
  return link;
}

// Writes the link and reads the bytes back through the record reader.
std::unique_ptr<THLinkRecord> ReadBack(THLinkRecord& link, Bytes& written) {
  written = Written([&](TOle2File& f) { link.SaveToStream(f); });
  // An empty record goes after the link, so that the reader has a next header to look at when it
  // searches for a tip. If that header is current after Load, the link and its tip were read
  // exactly to their end.
  written.insert(written.end(), {0x0A, 0, 0, 0});
  WorkbookStream stream(written);
  std::unique_ptr<TBaseRecord> record = stream.Load();
  written.resize(written.size() - 4);
  EXPECT_EQ(stream.Header.Id, 0x000A);
  return std::unique_ptr<THLinkRecord>(dynamic_cast<THLinkRecord*>(record.release()));
}

TEST(HyperLink, URLWithDescriptionLocationAndTip) {
  const THyperLink props = Props(hl_URL, u"http://x.org/", u"top", u"Go", u"Site");
  auto link = Link({1, 4, 2, 5}, props);
  EXPECT_EQ(link->GetProperties(), props);
  // The flags 0x1F are 0x03 for the URL, 0x08 for the location and 0x14 for the description. The
  // URL's length is in bytes with its null, 2 * 13 + 2 = 28, whereas the two LinkStrings count
  // characters.
  EXPECT_EQ(link->Data, Cat({Fixed(4, 5, 1, 2, 0x1F), LinkString(u"Site"), Longs({0x79EAC9E0, 0x11CEBAF9, 0xAA00828C, 0x0BA94B00}),
                             Longs({2 * 13 + 2}), Wide(u"http://x.org/"), Words({0}), LinkString(u"top")}));
  Bytes written;
  auto back = ReadBack(*link, written);
  ASSERT_TRUE(back);
  // The tip repeats the link's range in a record of its own. TotalSize covers both records with
  // their headers: 4 + 106 for the link and 4 + 16 for the tip, 130 bytes.
  EXPECT_EQ(written, RecordBytes({{xlr_HLINK, link->Data}, {xlr_HLINKTOOLTIP, Cat({Words({0x0800, 4, 5, 1, 2}), Wide(u"Go"), Words({0})})}}));
  EXPECT_EQ(back->GetProperties(), props);
  EXPECT_EQ(link->TotalSize(), static_cast<int64_t>(written.size()));
}

TEST(HyperLink, EveryMonikerKindRoundTrips) {
  // The links into the current workbook have no Text here: it would not be stored, and the
  // comparison with props would fail.
  const THyperLink cases[] = {
      Props(hl_URL, u"mailto:a@b.c"),
      Props(hl_URL, u"https://example.org/\u0416", u"", u"tip \u00E9"),
      Props(hl_LocalFile, u"..\\..\\data\\a.xls"),
      Props(hl_LocalFile, u"C:\\Fische\\\u0416.xls", u"Sheet1!A1", u"wide path"),
      Props(hl_LocalFile, u"", u"", u"", u"", u"_blank"),
      Props(hl_UNC, u"\\\\server\\share\\b.xls", u"Data!B2"),
      Props(hl_UNC, u"\\\\s\\t", u"", u"UNC tip", u"d", u"f"),
      Props(hl_CurrentWorkbook, u"", u"Sheet2!C3"),
      Props(hl_CurrentWorkbook, u"", u"Sheet2!C3", u"local tip"),
  };
  for (const THyperLink& props : cases) {
    SCOPED_TRACE(std::string(props.Text.begin(), props.Text.end()));
    auto link = Link({0, 0, 0, 0}, props);
    EXPECT_EQ(link->GetProperties(), props);
    EXPECT_EQ(link->Hint() != nullptr, !props.Hint.empty());
    Bytes written;
    auto back = ReadBack(*link, written);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetProperties(), props);
    EXPECT_EQ(back->TotalSize(), static_cast<int64_t>(written.size()));
    EXPECT_EQ(Written([&](TOle2File& f) { back->SaveToStream(f); }), written);  // byte for byte
    // The expected bytes include the tip record, so a copy has to carry the tip along.
    auto copy = back->DoCopyTo();
    EXPECT_EQ(Written([&](TOle2File& f) { copy->SaveToStream(f); }), written);
  }
}

TEST(HyperLink, FileMonikerLayout) {
  auto relative = Link({0, 0, 0, 0}, Props(hl_LocalFile, u"..\\..\\data\\a.xls", u"S!A1"));
  // The two leading steps up are stored as the count 2, not as text. The rest has 10 characters,
  // 11 with the null. A path that narrow characters can express has a wide block of size 0.
  EXPECT_EQ(relative->Data, Cat({Fixed(0, 0, 0, 0, 0x09), kFileClassId, Words({2}), Longs({11}),
                                 Bytes{'d', 'a', 't', 'a', '\\', 'a', '.', 'x', 'l', 's', 0}, kFileMiddle, Longs({0}),
                                 LinkString(u"S!A1")}));
  auto wide = Link({0, 0, 0, 0}, Props(hl_LocalFile, u"\u0416.x"));
  // The narrow path holds '?' for the character it can't express, so the wide block has the true
  // name. Its size 12 counts the 4-byte length, a word and 3 * 2 = 6 path bytes without a closing
  // null.
  EXPECT_EQ(wide->Data, Cat({Fixed(0, 0, 0, 0, 0x01), kFileClassId, Words({0}), Longs({4}), Bytes{'?', '.', 'x', 0},
                             kFileMiddle, Longs({12, 6}), Words({3}), Wide(u"\u0416.x")}));
}

TEST(HyperLink, OptionBitsOfEachKind) {
  struct Case {
    THyperLink props;
    uint16_t flags;
  };
  // Each kind sets its own base bits and the filled parts add theirs. The last case has no
  // location, so 0x94 is 0x14 for the description and 0x80 for the target frame.
  for (const Case& c : {Case{Props(hl_CurrentWorkbook, u"ignored", u"A1"), 0x08}, Case{Props(hl_URL, u"u"), 0x03},
                        Case{Props(hl_UNC, u"u"), 0x103}, Case{Props(hl_LocalFile, u"u"), 0x01},
                        Case{Props(hl_CurrentWorkbook, u"", u"", u"", u"d", u"f"), 0x94}}) {
    auto link = Link({0, 0, 0, 0}, c.props);
    EXPECT_EQ(link->OptionFlags(), c.flags);
  }
  auto local = Link({0, 0, 0, 0}, Props(hl_CurrentWorkbook, u"x", u"A1"));
  EXPECT_EQ(local->Data, Cat({Fixed(0, 0, 0, 0, 0x08), LinkString(u"A1")}));
  EXPECT_EQ(local->GetProperties().Text, u"");
}

TEST(HyperLink, SettingPropertiesReplacesTheTip) {
  auto link = Link({0, 0, 0, 0}, Props(hl_URL, u"a", u"", u"first"));
  link->SetProperties(Props(hl_URL, u"a", u"", u"second"));
  EXPECT_EQ(link->Hint()->Text(), u"second");
  // An empty hint removes the tip record; if it stayed, the old tip would be saved with the new
  // link.
  link->SetProperties(Props(hl_URL, u"a"));
  EXPECT_EQ(link->Hint(), nullptr);
}

TEST(HyperLink, UnknownMonikerStopsReadingAndKeepsTheBytes) {
  // Moniker with a class id (bit 0x20) followed by what looks like a location.
  const Bytes body = Cat({Fixed(2, 2, 1, 1, 0x2B), Longs({0x11111111, 2, 3, 4}), Longs({50}), Bytes(6, 0x41)});
  auto link = std::make_unique<THLinkRecord>(xlr_HLINK, body);
  THyperLink props = link->GetProperties();
  EXPECT_EQ(props.LinkType, hl_CurrentWorkbook);
  EXPECT_EQ(props.Text, u"");
  EXPECT_EQ(props.TextMark, u"");
  // Saving writes the stored body and doesn't encode the properties anew, so a link that isn't
  // understood passes through unchanged.
  EXPECT_EQ(Written([&](TOle2File& f) { link->SaveToStream(f); }), RecordBytes({{xlr_HLINK, body}}));

  // An unknown class id in a moniker without extra bits: also unknown.
  auto other = std::make_unique<THLinkRecord>(xlr_HLINK, Cat({Fixed(0, 0, 0, 0, 0x0B), Longs({1, 2, 3, 4}), LinkString(u"A1")}));
  EXPECT_EQ(other->GetProperties().TextMark, u"");
}

TEST(HyperLink, DamagedBodiesRaiseTheReadError) {
  // Each body claims more than it holds. The first asks for 5 characters, 10 bytes, and has 4; the
  // fifth announces a block of 6 bytes and ends after 4. The huge count would overflow a signed
  // 32-bit number if it were doubled into bytes before being checked.
  const Bytes cases[] = {
      Cat({Fixed(0, 0, 0, 0, 0x14), Longs({5}), Wide(u"ab")}),                                 // description cut short
      Cat({Fixed(0, 0, 0, 0, 0x08), Longs({0x7FFFFFFF})}),                                     // huge count
      Cat({Fixed(0, 0, 0, 0, 0x103), Longs({3})}),                                             // UNC path missing
      Cat({Fixed(0, 0, 0, 0, 0x03), Longs({0x79EAC9E0, 0x11CEBAF9, 0xAA00828C, 0x0BA94B00}), Longs({40})}),  // URL cut
      Cat({Fixed(0, 0, 0, 0, 0x01), kFileClassId, Words({0}), Longs({1}), Bytes{0}, kFileMiddle, Longs({6}), Longs({2})}),
      Cat({Fixed(0, 0, 0, 0, 0x01), kFileClassId, Words({0}), Longs({1}), Bytes{0}, kFileMiddle, Longs({12, 40}), Words({3}),
           Bytes(6, 0)}),  // UTF-16 path longer than its block
      Cat({Fixed(0, 0, 0, 0, 0x01), kFileClassId, Words({0}), Longs({90})}),
  };
  for (const Bytes& body : cases) {
    // The constructor takes the body as it is; the damage shows when GetProperties decodes it.
    THLinkRecord link(xlr_HLINK, body);
    EXPECT_EQ(MessageOf([&] { link.GetProperties(); }), XlsMessages::ErrReadingRecord) << body.size();
  }
  EXPECT_EQ(MessageOf([] { CreateRecord(xlr_HLINK, Bytes(31, 0)); }), u"Record with ID 0x1B8 is invalid");
  // A tip of 4 bytes has no room for a range or text: it reads as empty, and setting a range
  // leaves it unchanged.
  TScreenTipRecord shortTip(xlr_HLINKTOOLTIP, Words({0x0800, 1}));
  EXPECT_EQ(shortTip.Text(), u"");
  shortTip.SetCellRange({1, 1, 1, 1});
  EXPECT_EQ(shortTip.Data, Words({0x0800, 1}));
}

// A record holds at most 8,224 bytes: a link or tip that would not fit is
// refused, and the link keeps what it had.
TEST(HyperLink, LinksAndTipsLongerThanOneRecordAreRefused) {
  const String fits(4096 - 32, u'u');  // URL body: 32 + 16 + 4 + 2 * 4064 + 2 = 8182 bytes
  auto link = Link({0, 0, 0, 0}, Props(hl_URL, fits, u"", String(4106, u't')));  // tip: 12 + 2 * 4106 = 8224
  EXPECT_EQ(link->Data.size(), 8182u);
  EXPECT_EQ(link->Hint()->Data.size(), 8224u);
  const TRecordData before = link->Data;
  const String tooLong(4200, u'u');
  EXPECT_EQ(MessageOf([&] { link->SetProperties(Props(hl_URL, tooLong)); }),
            u"Too many entries for this kind of record (8454 out of a maximum of 8224)");
  // The URL fits and just the tip is too long, at 12 + 2 * 4107 = 8226 bytes. Both have to be
  // measured before either is replaced, or the link would keep the new body with the old tip.
  EXPECT_EQ(MessageOf([&] { link->SetProperties(Props(hl_URL, u"u", u"", String(4107, u't'))); }),
            u"Too many entries for this kind of record (8226 out of a maximum of 8224)");
  // Creating a link has the same limit: 32 + 4 + 2 * 4200 + 2 = 8438 bytes.
  EXPECT_EQ(MessageOf([&] {
              Link({0, 0, 0, 0}, Props(hl_CurrentWorkbook, u"", tooLong));
            }),
            u"Too many entries for this kind of record (8438 out of a maximum of 8224)");
  EXPECT_EQ(link->Data, before);
  EXPECT_EQ(link->GetProperties().Hint.size(), 4106u);
}

// A link whose body goes on in a CONTINUE record keeps the tip read after
// that record; it is written after the whole link again, so the workbook
// written reads back.
TEST(HyperLink, ATipAfterAContinuedLinkBelongsToTheLink) {
  const Bytes body = Cat({Fixed(2, 2, 1, 1, 0x08), Longs({3})});
  const Bytes rest = Cat({Wide(u"A1"), Words({0})});
  const Bytes tip = Cat({Words({0x0800, 2, 2, 1, 1}), Wide(u"Go"), Words({0})});
  const Bytes stream = RecordBytes({{xlr_HLINK, body}, {xlr_CONTINUE, rest}, {xlr_HLINKTOOLTIP, tip}, {0x000A, {}}});
  WorkbookStream s(stream);
  std::unique_ptr<TBaseRecord> record = s.Load();
  EXPECT_EQ(s.Header.Id, 0x000A);
  auto* link = dynamic_cast<THLinkRecord*>(record.get());
  ASSERT_NE(link, nullptr);
  ASSERT_NE(link->Hint(), nullptr);
  EXPECT_EQ(link->Hint()->Text(), u"Go");
  const Bytes written = Written([&](TOle2File& f) { link->SaveToStream(f); });
  // Everything but the closing 4-byte header comes back in the same order: 40 bytes of link, 10 of
  // CONTINUE and 20 of tip, so TotalSize is 70.
  EXPECT_EQ(written, Bytes(stream.begin(), stream.end() - 4));
  EXPECT_EQ(link->TotalSize(), static_cast<int64_t>(written.size()));
}

// Setting the properties makes the whole body anew: what a CONTINUE record
// held of the old body is not written after it.
TEST(HyperLink, SettingPropertiesOfAContinuedLinkDropsTheOldContinuation) {
  WorkbookStream s(RecordBytes({{xlr_HLINK, Cat({Fixed(0, 0, 0, 0, 0x08), Longs({3})})},
                                {xlr_CONTINUE, Cat({Wide(u"A1"), Words({0})})},
                                {0x000A, {}}}));
  std::unique_ptr<TBaseRecord> record = s.Load();
  auto* link = dynamic_cast<THLinkRecord*>(record.get());
  ASSERT_NE(link, nullptr);
  link->SetProperties(Props(hl_URL, u"http://x.org/"));
  const Bytes written = Written([&](TOle2File& f) { link->SaveToStream(f); });
  // A CONTINUE record left behind the new body would be read as more of it.
  EXPECT_EQ(written, RecordBytes({{xlr_HLINK, link->Data}}));
  EXPECT_EQ(link->TotalSize(), static_cast<int64_t>(written.size()));
}

TEST(HyperLink, StringsAreCutAtTheFirstNull) {
  auto link = std::make_unique<THLinkRecord>(xlr_HLINK, Cat({Fixed(0, 0, 0, 0, 0x08), Longs({5}), Wide(u"ab"), Words({0, 'c', 0})}));
  EXPECT_EQ(link->GetProperties().TextMark, u"ab");
}

TEST(HyperLink, ShiftingMovesWithinTheRangeAndRefusesTheEdges) {
  TSheetInfo info;
  info.InsSheet = info.FormulaSheet = 1;
  auto link = Link({2, 10, 3, 12}, Props(hl_URL, u"u"));  // C11:D13
  // The counts multiply the size of the range: two rows once shift by 2, and so does one row twice
  // in the next step.
  link->ArrangeInsertRange({0, 5, 255, 6}, 1, 0, info);   // two rows at 5
  EXPECT_EQ(link->GetCellRange(), (TXlsCellRange{2, 12, 3, 14}));
  link->ArrangeInsertRange({0, 13, 255, 13}, 2, 0, info);  // inside the link: only the last row moves
  EXPECT_EQ(link->GetCellRange(), (TXlsCellRange{2, 12, 3, 16}));
  link->ArrangeInsertRange({0, 0, 2, 65535}, 0, 1, info);  // three columns at A
  EXPECT_EQ(link->GetCellRange(), (TXlsCellRange{5, 12, 6, 16}));
  // To move the link's rows an insertion must span its columns, and 6 to 255 leaves out column 5.
  link->ArrangeInsertRange({6, 0, 255, 3}, 5, 0, info);  // columns not inside the range: nothing
  EXPECT_EQ(link->GetCellRange(), (TXlsCellRange{5, 12, 6, 16}));
  TSheetInfo other;
  other.InsSheet = 1;
  other.FormulaSheet = 2;
  link->ArrangeInsertRange({0, 0, 255, 0}, 1, 0, other);
  EXPECT_EQ(link->GetCellRange(), (TXlsCellRange{5, 12, 6, 16}));
  // The last row would be 16 + 65520 = 65536. A refused shift leaves the range as it was, as the
  // check after the three errors shows.
  EXPECT_EQ(MessageOf([&] { link->ArrangeInsertRange({0, 0, 255, 0}, 65520, 0, info); }),
            u"Too many entries for this kind of record (65536 out of a maximum of 65535)");
  EXPECT_EQ(MessageOf([&] { link->Offset(0, 250); }), u"Too many entries for this kind of record (256 out of a maximum of 255)");
  EXPECT_EQ(MessageOf([&] { link->Offset(-13, 0); }), u"Too many entries for this kind of record (-1 out of a maximum of 65535)");
  EXPECT_EQ(link->GetCellRange(), (TXlsCellRange{5, 12, 6, 16}));
  EXPECT_EQ(link->Offset(1, -5).GetCellRange(), (TXlsCellRange{0, 13, 1, 17}));
}

// Links as (first row, first column) in list order.
std::vector<std::pair<int, int>> Positions(const THLinkList& list) {
  std::vector<std::pair<int, int>> positions;
  for (int32_t i = 0; i < list.Count(); ++i) positions.emplace_back(list.Items(i)->FirstRow(), list.Items(i)->FirstCol());
  return positions;
}

TEST(HyperLinkList, WrittenSortedAndByRange) {
  THLinkList list;
  list.Add(Link({1, 4, 1, 4}, Props(hl_URL, u"B5", u"", u"tip")));
  list.Add(Link({0, 4, 0, 4}, Props(hl_URL, u"A5")));
  list.Add(Link({0, 1, 0, 1}, Props(hl_URL, u"A2")));
  // Saving sorts the list itself, by row and then by column, so indexes from before the save no
  // longer hold.
  const Bytes bytes = Written([&](TOle2File& f) { list.SaveToStream(f); });
  EXPECT_EQ(Positions(list), (std::vector<std::pair<int, int>>{{1, 0}, {4, 0}, {4, 1}}));
  EXPECT_EQ(list.TotalSize(), static_cast<int64_t>(bytes.size()));
  const TXlsCellRange range{1, 3, 5, 9};
  const Bytes part = Written([&](TOle2File& f) { list.SaveRangeToStream(f, range); });
  EXPECT_EQ(list.TotalRangeSize(range), static_cast<int64_t>(part.size()));
  EXPECT_EQ(part, Written([&](TOle2File& f) { list.Items(2)->SaveToStream(f); }));
  EXPECT_EQ(list.TotalRangeSize({200, 0, 255, 65535}), 0);
}

TEST(HyperLinkList, DeletingRowsRemovesAndMovesLinks) {
  TSheetInfo info;
  info.InsSheet = info.FormulaSheet = 0;
  THLinkList list;
  list.Add(Link({0, 6, 0, 6}, Props(hl_URL, u"row 7")));
  list.Add(Link({0, 7, 0, 7}, Props(hl_URL, u"row 8")));
  list.Add(Link({0, 2, 0, 2}, Props(hl_URL, u"row 3")));
  list.Add(Link({0, 4, 0, 6}, Props(hl_URL, u"rows 5-7")));
  list.Add(Link({0, 5, 0, 5}, Props(hl_URL, u"row 6")));
  // Links lying within rows 5 and 6 go, row 7 moves up to 5, and the link on rows 4 to 6 keeps row
  // 4. The links that remain keep their list order.
  list.DeleteRange({0, 5, 255, 6}, 1, 0, info);  // rows 5 and 6 (0-based)
  EXPECT_EQ(Positions(list), (std::vector<std::pair<int, int>>{{5, 0}, {2, 0}, {4, 0}}));
  EXPECT_EQ(list.Items(2)->LastRow(), 4);
  EXPECT_EQ(list.Items(0)->GetProperties().Text, u"row 8");
}

// A link reaching into the deleted rows from below keeps the rows that stay:
// its first row stops at the deleted block's top.
TEST(HyperLinkList, ALinkStartingInsideDeletedRowsKeepsOnlyItsRemainingRows) {
  TSheetInfo info;
  info.InsSheet = info.FormulaSheet = 0;
  THLinkList list;
  list.Add(Link({0, 6, 0, 9}, Props(hl_URL, u"rows 7-10")));
  list.Add(Link({1, 2, 1, 9}, Props(hl_URL, u"rows 3-10")));
  list.DeleteRange({0, 5, 255, 6}, 1, 0, info);  // rows 5 and 6 (0-based)
  EXPECT_EQ(list.Items(0)->GetCellRange(), (TXlsCellRange{0, 5, 0, 7}));
  EXPECT_EQ(list.Items(1)->GetCellRange(), (TXlsCellRange{1, 2, 1, 7}));
  // The second link, now on rows 2 to 7, loses rows 2 and 3, and its rows 4 to 7 become 0 to 3.
  list.DeleteRange({0, 0, 255, 3}, 1, 0, info);  // rows 0 to 3
  EXPECT_EQ(list.Items(0)->GetCellRange(), (TXlsCellRange{0, 1, 0, 3}));
  EXPECT_EQ(list.Items(1)->GetCellRange(), (TXlsCellRange{1, 0, 1, 3}));
  list.DeleteRange({0, 0, 0, 65535}, 0, 1, info);  // column A
  ASSERT_EQ(list.Count(), 1);
  list.DeleteRange({0, 0, 0, 65535}, 0, 1, info);
  EXPECT_EQ(list.Count(), 0);
}

TEST(HyperLinkList, InsertingCopiedRowsMovesAndCopiesLinks) {
  TSheetInfo info;
  info.InsSheet = info.FormulaSheet = 0;
  THLinkList list;
  list.Add(Link({0, 2, 0, 3}, Props(hl_URL, u"rows 3-4")));
  list.Add(Link({1, 3, 1, 3}, Props(hl_URL, u"B4", u"", u"tip")));
  list.Add(Link({0, 10, 0, 10}, Props(hl_URL, u"row 11")));
  list.Add(Link({0, 1, 0, 2}, Props(hl_URL, u"rows 2-3")));
  // Links wholly inside the block are copied and appended to the list: rows 2 to 3 go to 10, and
  // B4 goes to row 11 with its tip. Rows 1 to 2 reach out of the block and get no copy. Row 10 is
  // pushed to 12.
  list.InsertAndCopyRange({0, 2, 255, 3}, 10, 0, 1, 0, info);  // rows 2..3 copied to row 10
  EXPECT_EQ(Positions(list), (std::vector<std::pair<int, int>>{{2, 0}, {3, 1}, {12, 0}, {1, 0}, {10, 0}, {11, 1}}));
  EXPECT_EQ(list.Items(5)->GetProperties().Hint, u"tip");

  THLinkList before;
  before.Add(Link({0, 4, 0, 4}, Props(hl_URL, u"row 5")));
  before.InsertAndCopyRange({0, 4, 255, 4}, 1, 0, 2, 0, info);  // row 4 twice before it
  EXPECT_EQ(Positions(before), (std::vector<std::pair<int, int>>{{6, 0}, {1, 0}, {2, 0}}));

  THLinkList copies;
  // The last two numbers are added to rows and columns, so first rows 2 and 1 become 102 and 101
  // in column 2. The link on B4 is outside the range, and a null source copies nothing.
  copies.CopyObjectsFrom(&list, {0, 0, 0, 3}, 100, 2);
  copies.CopyObjectsFrom(nullptr, WholeSheetRange, 0, 0);
  EXPECT_EQ(Positions(copies), (std::vector<std::pair<int, int>>{{102, 2}, {101, 2}}));
  THLinkList all;
  all.CopyFrom(&list);
  EXPECT_EQ(all.TotalSize(), list.TotalSize());
}

}  // namespace
