/*
 * Checks how the workbook's drawing group is read from a chain of records and written back. The
 * helpers build a tree of Escher records as bytes, and the tests cut it into MSODRAWINGGROUP and
 * CONTINUE records. Load passes these through a compound document in memory into a TDrawingGroup;
 * Save and Payload bring the bytes back for comparison with the tree. The cuts fall at many
 * places, since a loaded tree must not depend on where its records ended. The remaining tests
 * cover damaged or duplicated input and the records that EnsureDwgGroup adds.
 */
#include <gtest/gtest.h>

#include "platform/rtl/memory_stream.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/drawing/drawing_group.h"
#include "xlsAdapter/drawing/escher_group_records.h"
#include "xlsAdapter/drawing/escher_opt_record.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/tests/storage/compound_document_builder.h"
#include "xlsAdapter/tests/drawing/escher_test_support.h"

namespace {

constexpr uint16_t kGroup = 0x00EB;

// Writes four 32-bit values, 16 bytes, and then 8 bytes for each cluster. The second value is the
// number of clusters plus one: a single pair {1, 2} stores 2 there and gives 24 bytes of data.
Bytes Dgg(const std::vector<std::pair<uint32_t, uint32_t>>& clusters) {
  Bytes data = Concat({Le32(3000), Le32(uint32_t(clusters.size() + 1)), Le32(5), Le32(1)});
  for (auto [dg, used] : clusters) data = Concat({data, Le32(dg), Le32(used)});
  return EscherAtom(0xF006, 0, 0, data);
}

// Nests a picture atom behind a 36-byte header. The 16 bytes from offset 2 count up from the seed,
// so entries made with seeds 1 and 9 differ both there and in their picture bytes.
Bytes Bse(uint8_t seed, size_t bodySize) {
  Bytes header(36, 0);
  header[0] = 5;
  header[1] = 4;
  for (int i = 0; i < 16; ++i) header[2 + i] = uint8_t(seed + i);
  header[24] = 1;
  return EscherAtom(0xF007, 2, 5, Concat({header, EscherAtom(0xF01D, 0, 0x46A, Filled(bodySize, seed))}));
}

// A drawing group of about 20 kB: it needs CONTINUE records.
Bytes SampleGroup() {
  // The offsets used by the tests follow from this layout: the container header takes bytes 0 to
  // 7, the Dgg record 8 to 39, the store's header 40 to 47, and the data of the first picture
  // entry starts at 56. The tree has 21298 bytes, which makes three records of at most 8224.
  return EscherContainer(0xF000, 0,
                         {Dgg({{1, 2}}), EscherContainer(0xF001, 2, {Bse(1, 100), Bse(9, 12000)}),
                          EscherAtom(0xF00B, 3, 1, Concat({Bytes{0xBF, 0x00}, Le32(0x00080008)})),
                          EscherAtom(0xF0FF, 0, 0, Filled(9000, 3)), EscherAtom(0xF11E, 0, 4, Filled(16, 4))});
}

const Bytes kEof = {};

// Loads a group from stream records (the first must be MSODRAWINGGROUP);
// returns the id of the record after the group.
uint16_t Load(TDrawingGroup& group, const std::vector<BiffRecord>& records) {
  std::vector<BiffRecord> all = records;
  // The closing record gives the loader a header to meet after the group. It is also what a
  // truncated group runs into when it looks for more data.
  all.push_back({0x000A, kEof});
  TestDocument doc = BuildCompoundDocument({{u"Workbook", BiffStream(all)}});
  TMemoryStream input;
  LoadStream(input, doc.Bytes);
  TOle2File file(input);
  file.SelectStream(u"Workbook");
  // The header variable runs through all three calls: it starts as the group's own header and ends
  // as that of the first record the group did not take.
  TRecordHeader next = ReadRecordHeader(file);
  std::unique_ptr<TBaseRecord> first = LoadRecord(file, next);
  // The document, stream and file are locals of this function, so a later Save has to work from
  // what the group itself holds.
  group.LoadFromStream(file, next, std::move(first));
  return next.Id;
}

Bytes Save(TDrawingGroup& group) {
  RecordSink sink;
  group.SaveToStream(sink.File());
  return sink.Finish();
}

// The drawing bytes of records, checking that they are one group record and CONTINUE records.
Bytes Payload(const std::vector<BiffRecord>& records) {
  Bytes all;
  for (size_t i = 0; i < records.size(); ++i) {
    // Holds even for groups loaded from several group records: saving joins them into one group
    // record with CONTINUE records.
    EXPECT_EQ(records[i].Id, i == 0 ? kGroup : xlr_CONTINUE);
    EXPECT_LE(records[i].Body.size(), 8224u);
    all = Concat({all, records[i].Body});
  }
  return all;
}

TEST(DrawingGroup, RewritesRecordsCutAsTheEngineCutsThemByteForByte) {
  const Bytes tree = SampleGroup();
  const std::vector<BiffRecord> records = CutAsEngine(kGroup, tree);
  ASSERT_EQ(records.size(), 3u);
  TDrawingGroup group;
  EXPECT_EQ(Load(group, records), 0x000A);
  const Bytes written = Save(group);
  // The comparison covers the record headers as well, so both the cuts and the lengths must match.
  // TotalSize counts those headers too.
  EXPECT_EQ(written, BiffStream(records));
  EXPECT_EQ(group.TotalSize(), int64_t(written.size()));
}

TEST(DrawingGroup, LoadsTreesCutAnywhereAndWritesThemInFullRecords) {
  const Bytes tree = SampleGroup();
  // Cuts inside record headers, inside data, and a record that holds one byte.
  const std::vector<std::vector<size_t>> cutSets = {
      {1}, {3, 4}, {7, 8, 9, 20}, {15, 100, 101, 5000}, {8, 16, 24, 32, 40, 10000, 15000, 20000}};
  for (const auto& cuts : cutSets) {
    std::vector<BiffRecord> records;
    size_t start = 0;
    // One more piece than there are cuts, the last running to the end of the tree. The cuts {3, 4}
    // give bytes 0 to 2, the single byte 3, and the rest.
    for (size_t i = 0; i <= cuts.size(); ++i) {
      const size_t end = i < cuts.size() ? cuts[i] : tree.size();
      records.push_back({i == 0 ? kGroup : xlr_CONTINUE, Bytes(tree.begin() + start, tree.begin() + end)});
      start = end;
    }
    TDrawingGroup group;
    Load(group, records);
    // The input pieces may be far longer than 8224 bytes, but Payload requires the written ones to
    // keep to that limit.
    EXPECT_EQ(Payload(ParseBiff(Save(group))), tree) << cuts.size();
  }
}

TEST(DrawingGroup, ContinuesIntoFurtherGroupRecords) {
  const Bytes tree = SampleGroup();
  TDrawingGroup group;
  // The cut falls between two records: a record header must lie in one chain.
  Load(group, {{kGroup, Bytes(tree.begin(), tree.begin() + 40)}, {kGroup, Bytes(tree.begin() + 40, tree.end())}});
  EXPECT_EQ(Payload(ParseBiff(Save(group))), tree);
}

// An empty CONTINUE record ends a chain with nothing left in it: the group
// goes on in the next group record instead of waiting on the empty one.
TEST(DrawingGroup, EmptyContinueRecordsAtTheEndOfAChainAreStepped) {
  const Bytes tree = SampleGroup();
  // Offset 40 lies between the Dgg record and the store. Offset 60 lies 4 bytes into the data of
  // the first picture entry, so here an atom's data goes on in the next group record.
  for (size_t cut : {size_t{40}, size_t{60}}) {
    TDrawingGroup group;
    EXPECT_EQ(Load(group, {{kGroup, Bytes(tree.begin(), tree.begin() + cut)},
                           {xlr_CONTINUE, {}},
                           {kGroup, Bytes(tree.begin() + cut, tree.end())}}),
              0x000A)
        << cut;
    EXPECT_EQ(Payload(ParseBiff(Save(group))), tree) << cut;
  }
}

TEST(DrawingGroup, RecordSizesAtTheLimit) {
  for (size_t drawingBytes : {size_t{8224}, size_t{8225}}) {
    // The 16 bytes taken off are the two 8-byte headers, container and atom, so the whole tree has
    // exactly drawingBytes bytes. One byte over 8224 must give a second record with a body of 1.
    const Bytes tree = EscherContainer(0xF000, 0, {EscherAtom(0xF0FF, 0, 0, Filled(drawingBytes - 16, 1))});
    TDrawingGroup group;
    Load(group, CutAsEngine(kGroup, tree));
    const auto records = ParseBiff(Save(group));
    ASSERT_EQ(records.size(), drawingBytes == 8224 ? 1u : 2u);
    EXPECT_EQ(records[0].Body.size(), 8224u);
    if (records.size() == 2) {
      EXPECT_EQ(records[1].Body.size(), 1u);
    }
    EXPECT_EQ(Payload(records), tree);
  }
}

TEST(DrawingGroup, DamagedSequencesRaiseTheEngineError) {
  const Bytes tree = SampleGroup();
  struct Case {
    std::vector<BiffRecord> records;
    String message;
  };
  // A cut at 100 stops inside the first picture entry, so more data is due. A cut at 16 stops
  // right after the Dgg header, 8 + 8 bytes in, before any of its data.
  const std::vector<Case> cases = {
      // Another record where the group must go on.
      {{{kGroup, Bytes(tree.begin(), tree.begin() + 100)}, {0x0031, Bytes(4, 0)}},
       u"Error reading Excel records. File invalid"},
      // The stream ends first.
      {{{kGroup, Bytes(tree.begin(), tree.begin() + 100)}}, u"Error reading Excel records. File invalid"},
      // An atom header ends a chain whose data lies in the next group record.
      {{{kGroup, Bytes(tree.begin(), tree.begin() + 16)}, {kGroup, Bytes(tree.begin() + 16, tree.end())}},
       u"Error loading Escher record"},
  };
  for (const Case& c : cases) {
    TDrawingGroup group;
    EXPECT_EQ(MessageOf([&] { Load(group, c.records); }), c.message);
  }
  Bytes oversized = EscherContainer(0xF000, 0, {EscherAtom(0xF0FF, 0, 0, Filled(30, 1))});
  // Byte 4 is the lowest byte of the header's 32-bit length. The true length of 38 fits in it, so
  // changing this one byte is enough.
  oversized[4] = 10;  // the container announces 10 bytes, its child takes 38
  TDrawingGroup group;
  EXPECT_EQ(MessageOf([&] { Load(group, {{kGroup, oversized}}); }), u"ZeviDuv: Logical Error");
}

TEST(DrawingGroup, SecondSequenceIsRefused) {
  TDrawingGroup group;
  Load(group, CutAsEngine(kGroup, SampleGroup()));
  // The first load succeeded, so the error comes from the group already being filled, not from the
  // records, which are the same both times.
  EXPECT_EQ(MessageOf([&] { Load(group, CutAsEngine(kGroup, SampleGroup())); }),
            u"Error reading Excel records. File invalid");
}

TEST(DrawingGroup, EmptyGroupWritesNothing) {
  TDrawingGroup group;
  EXPECT_EQ(group.TotalSize(), 0);
  EXPECT_TRUE(Save(group).empty());
}

TEST(DrawingGroup, NewGroupGetsItsRecordsInOrder) {
  TDrawingGroup group;
  group.EnsureDwgGroup();
  // The second call must find the records of the first and add none; the exact comparison below
  // would show a repeated one.
  group.EnsureDwgGroup();  // nothing twice
  // With no clusters the count in the Dgg record is 0 + 1 = 1. The property record holds three
  // entries of 6 bytes, a 16-bit id and a 32-bit value each, matching the 3 in its header.
  const Bytes expected = EscherContainer(
      0xF000, 0,
      {EscherAtom(0xF006, 0, 0, Concat({Le32(2), Le32(1), Le32(0), Le32(0)})), EscherContainer(0xF001, 2, {}),
       EscherAtom(0xF00B, 3, 3,
                  Concat({Bytes{0xBF, 0x00}, Le32(0x00080008), Bytes{0x81, 0x01}, Le32(0x08000009), Bytes{0xC0, 0x01},
                          Le32(0x08000040)})),
       EscherAtom(0xF11E, 0, 4, Concat({Le32(0x0800000D), Le32(0x0800000C), Le32(0x08000017), Le32(0x100000F7)}))});
  EXPECT_EQ(Save(group), BiffStream(CutAsEngine(kGroup, expected)));
  ASSERT_NE(group.RecordCache()->Dgg, nullptr);
  ASSERT_NE(group.RecordCache()->BStore, nullptr);
}

TEST(DrawingGroup, GroupWithoutStoreGetsOneWhenEnsured) {
  const Bytes tree = EscherContainer(0xF000, 0, {Dgg({{1, 2}})});
  TDrawingGroup group;
  Load(group, {{kGroup, tree}});
  EXPECT_EQ(group.RecordCache()->BStore, nullptr);
  group.EnsureDwgGroup();
  ASSERT_NE(group.RecordCache()->BStore, nullptr);
  // The loaded Dgg record is kept as the first child, and the store, the properties and the 0xF11E
  // record are added to it, which makes 4.
  EXPECT_EQ(group.DggContainer()->ContainedRecords.Count(), 4);
  EXPECT_EQ(group.DggContainer()->ContainedRecords[0], group.RecordCache()->Dgg);
}

TEST(DrawingGroup, DuplicatedRecordsAreRefused) {
  struct Case {
    Bytes tree;
    String message;
  };
  // Each tree is small enough for one record, so the errors come from its content and not from a
  // cut. The Dgg record of 12 bytes is refused because it is shorter than the 16 that precede the
  // clusters.
  const std::vector<Case> cases = {
      {EscherContainer(0xF000, 0, {Dgg({}), Dgg({})}), u"Error loading Escher record. Duplicated Dgg"},
      {EscherContainer(0xF000, 0, {EscherContainer(0xF001, 0, {}), EscherContainer(0xF001, 0, {})}),
       u"Error loading Escher record. Duplicated BStore"},
      {EscherContainer(0xF000, 0, {EscherAtom(0xF013, 0, 0, Filled(12, 0))}),
       u"This file has a not implemented kind of record: Align Rule"},
      {EscherContainer(0xF000, 0, {EscherAtom(0xF006, 0, 0, Filled(12, 0))}), u"Error loading Escher record"},
      {EscherContainer(0xF000, 0, {EscherAtom(0xF00A, 2, 0, Filled(8, 0))}),
       u"Error reading Excel records. File invalid"},
  };
  for (const Case& c : cases) {
    // A group that is already loaded refuses another sequence, so each case needs a new one to
    // reach its own error.
    TDrawingGroup group;
    EXPECT_EQ(MessageOf([&] { Load(group, {{kGroup, c.tree}}); }), c.message);
  }
}

}  // namespace
