#include <gtest/gtest.h>

#include <algorithm>

#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/tests/storage/compound_document_builder.h"
#include "platform/tests/support/message_of.h"
#include "xlsAdapter/xls_messages.h"

namespace {

const String kInvalidFile = u"The file \"\" is invalid";

class SectorSizes : public ::testing::TestWithParam<uint32_t> {};

TEST_P(SectorSizes, ReadsBigAndSmallStreamsAcrossSectors) {
  const auto big = Pattern(9000, 1), small = Pattern(4095, 2), edge = Pattern(4096, 3), tiny = Pattern(5, 4);
  TestDocument doc = BuildCompoundDocument(
      {{u"Workbook", big}, {u"\x05SummaryInformation", small}, {u"Edge", edge}, {u"Tiny", tiny}}, GetParam());
  TMemoryStream stream;
  LoadStream(stream, doc.Bytes);
  TOle2File file(stream);
  EXPECT_EQ(ReadAll(file, u"wORKBOOK"), big);  // names compare without case
  EXPECT_EQ(ReadAll(file, u"\x05SummaryInformation"), small);
  EXPECT_EQ(ReadAll(file, u"Edge"), edge);
  EXPECT_EQ(ReadAll(file, u"Tiny"), tiny);
  EXPECT_EQ(file.FileName(), u"");
}

INSTANTIATE_TEST_SUITE_P(Version3And4, SectorSizes, ::testing::Values(9u, 12u));

TEST(CompoundDocumentReader, SequentialPiecesAndEndOfStream) {
  const auto data = Pattern(5000, 9);
  TestDocument doc = BuildCompoundDocument({{u"Workbook", data}});
  TMemoryStream stream;
  LoadStream(stream, doc.Bytes);
  TOle2File file(stream);
  file.SelectStream(u"Workbook");
  std::vector<uint8_t> got;
  uint8_t piece[333];
  while (!file.NextEof(sizeof piece)) {
    file.ReadMem(piece, sizeof piece);
    got.insert(got.end(), piece, piece + sizeof piece);
  }
  int64_t rest = file.Length() - file.Position();
  file.ReadMem(piece, rest);
  got.insert(got.end(), piece, piece + rest);
  EXPECT_EQ(got, data);
  EXPECT_TRUE(file.Eof());

  file.SelectStream(u"Workbook");
  file.SeekForward(4996);
  EXPECT_FALSE(file.NextEof(3));
  EXPECT_TRUE(file.NextEof(4));
  EXPECT_EQ(MessageOf([&] { file.ReadMem(piece, 10); }), u"End of stream reached with 6 bytes left to read");
  EXPECT_EQ(file.Position(), 4996);
  EXPECT_EQ(MessageOf([&] { file.SeekForward(10); }), u"ZeviDuv can't read the properties of this file.");
}

// Seeking to where reading already stands reads nothing, also at the end of
// a stream that fills its last (mini) sector exactly.
TEST(CompoundDocumentReader, SeekingToThePositionReadsNothing) {
  const std::vector<TestStream> streams = {{u"Big", Pattern(5120, 1)},
                                           {u"Cutoff", Pattern(4096, 2)},
                                           {u"Small", Pattern(128, 3)},
                                           {u"Odd", Pattern(4001, 4)}};
  TestDocument doc = BuildCompoundDocument(streams);
  TMemoryStream stream;
  LoadStream(stream, doc.Bytes);
  TOle2File file(stream);
  for (const TestStream& s : streams) {
    SCOPED_TRACE(s.Bytes.size());
    file.SelectStream(s.Name);
    // Half way, on a sector or mini-sector boundary where there is one.
    const int64_t half = file.Length() / 2 / 64 * 64;
    file.SeekForward(0);
    file.SeekForward(half);
    file.SeekForward(half);
    EXPECT_EQ(file.Position(), half);
    file.SeekForward(file.Length());
    EXPECT_NO_THROW(file.SeekForward(file.Length()));
    EXPECT_EQ(file.Position(), file.Length());
    EXPECT_TRUE(file.Eof());
  }
}

TEST(CompoundDocumentReader, RefusesBadHeaders) {
  TestDocument doc = BuildCompoundDocument({{u"Workbook", Pattern(100, 1)}});
  std::vector<uint8_t> badSignature = doc.Bytes;
  badSignature[0] = 0;
  std::vector<uint8_t> shortHeader(doc.Bytes.begin(), doc.Bytes.begin() + 75);
  std::vector<uint8_t> badShift = doc.Bytes;
  badShift[30] = 20;
  // Every compound document keeps streams under 4096 bytes in the mini
  // stream; a damaged cutoff would make saving pad the workbook stream to it
  // (256 MB here).
  std::vector<uint8_t> badCutoff = doc.Bytes;
  badCutoff[59] = 0x10;
  for (const auto& bytes : {badSignature, shortHeader, badShift, badCutoff}) {
    TMemoryStream stream;
    LoadStream(stream, bytes);
    EXPECT_EQ(MessageOf([&] { TOle2File file(stream); }), kInvalidFile);
    stream.SetPosition(0);
    TOle2File quiet(stream, true);
    EXPECT_TRUE(quiet.NotXls97());
    EXPECT_EQ(stream.Position(), 0);
  }
}

TEST(CompoundDocumentReader, ReadsAtAnOffsetInTheByteStream) {
  const auto data = Pattern(6000, 5);
  TestDocument doc = BuildCompoundDocument({{u"Workbook", data}});
  std::vector<uint8_t> shifted(100, 0xEE);
  shifted.insert(shifted.end(), doc.Bytes.begin(), doc.Bytes.end());
  TMemoryStream stream;
  LoadStream(stream, shifted);
  stream.SetPosition(100);
  TOle2File file(stream);
  EXPECT_EQ(ReadAll(file, u"Workbook"), data);
}

TEST(CompoundDocumentReader, MissingStreamNameIsRefused) {
  TestDocument doc = BuildCompoundDocument({{u"Book", Pattern(10, 1)}});
  TMemoryStream stream;
  LoadStream(stream, doc.Bytes);
  TOle2File file(stream);
  EXPECT_EQ(MessageOf([&] { file.SelectStream(u"Workbook"); }), kInvalidFile);
  EXPECT_EQ(file.Length(), 0);
}

// An embedded workbook's stream of the same name, inside a storage, is not
// the one read, even where it comes first in the directory.
TEST(CompoundDocumentReader, SelectsTheStreamBelowTheRoot) {
  TestDocument doc = BuildCompoundDocument({{u"Embedded", {}, 1},
                                            {u"Workbook", Pattern(300, 1), 2, 1},
                                            {u"Workbook", Pattern(5000, 2)},
                                            {u"Only inside", Pattern(10, 3), 2, 1}});
  TMemoryStream stream;
  LoadStream(stream, doc.Bytes);
  TOle2File file(stream);
  EXPECT_EQ(ReadAll(file, u"Workbook"), Pattern(5000, 2));
  EXPECT_EQ(MessageOf([&] { file.SelectStream(u"Only inside"); }), kInvalidFile);
}

TEST(CompoundDocumentReader, HeaderFreeSlotsPadTheTable) {
  TestDocument doc = BuildCompoundDocument({{u"Workbook", Pattern(5000, 1)}});
  // The builder lists one FAT sector and marks the other 108 slots free.
  ASSERT_EQ(doc.Get32(80), 0xFFFFFFFFu);
  TMemoryStream stream;
  LoadStream(stream, doc.Bytes);
  TOle2File file(stream);
  EXPECT_EQ(ReadAll(file, u"Workbook"), Pattern(5000, 1));
}

TEST(CompoundDocumentTable, FreeTailEntriesAreFreeAndEndEveryChain) {
  TOle2FAT table;
  table.Links = {1, ENDOFCHAIN, 200};
  table.FreeTail = 300;
  EXPECT_EQ(table.Count(), 303u);
  EXPECT_EQ(table.Next(2), 200u);
  EXPECT_EQ(table.Next(200), FREESECT);
  EXPECT_EQ(table.Chain(0), (std::vector<uint32_t>{0, 1}));
  EXPECT_NO_THROW(table.CheckChainLength(0, 2));
  // Every road into the free entries ends in the engine's error, as does one past them.
  const String invalid = XlsMessages::ErrExcelInvalid;
  EXPECT_EQ(MessageOf([&] { table.Chain(2); }), invalid);
  EXPECT_EQ(MessageOf([&] { table.Chain(302); }), invalid);
  EXPECT_EQ(MessageOf([&] { table.CheckChainLength(2, 3); }), invalid);
  EXPECT_EQ(MessageOf([&] { table.FindSector(2, 2); }), invalid);
  EXPECT_EQ(MessageOf([&] { table.Next(303); }), invalid);
  EXPECT_EQ(table.FindSector(2, 1), 200u);
}

// Damaged documents end in the engine's error, never in a hang or a bad read.
struct Damage {
  const char* what;
  void (*apply)(TestDocument&);
  bool failsOnOpen;
};

const Damage kDamages[] = {
    {"chain loops back", [](TestDocument& d) { d.SetFatLink(3, 0); }, false},
    {"link outside the table", [](TestDocument& d) { d.SetFatLink(2, 0x7FFFFFF0); }, false},
    {"chain ends early", [](TestDocument& d) { d.SetFatLink(4, 0xFFFFFFFE); }, false},
    {"sector past the end", [](TestDocument& d) { d.Bytes.resize(d.SectorOffset(3)); }, true},
    {"directory loops", [](TestDocument& d) { d.SetFatLink(d.DirSector(), d.DirSector()); }, true},
    {"difat count without sectors", [](TestDocument& d) { d.Set32(72, 3); }, true},
    {"minifat count too large", [](TestDocument& d) { d.Set32(64, 50000); }, true},
    {"stream size beyond its chain",
     [](TestDocument& d) { d.Set32(d.SectorOffset(d.DirSector()) + 128 + 120, 900000); }, false},
    {"small stream beyond the mini stream",
     [](TestDocument& d) { d.Set32(d.SectorOffset(d.DirSector()) + 2 * 128 + 116, 500); }, false},
    // The header's free slots stand for free entries of the table.
    {"link into the entries of a free slot", [](TestDocument& d) { d.SetFatLink(2, 5000); }, false},
    {"minifat count within the free slots' entries", [](TestDocument& d) { d.Set32(64, 5000); }, true},
    // Chains of the tables' own sectors that run back into themselves.
    {"minifat chain loops",
     [](TestDocument& d) {
       d.Set32(64, 2);
       d.SetFatLink(d.Get32(60), d.Get32(60));
     },
     true},
    {"difat chain loops",
     [](TestDocument& d) {
       // An extra sector at the end: a DIFAT sector that lists nothing and names itself as the next.
       const uint32_t difat = static_cast<uint32_t>(d.Bytes.size() / d.SectorSize) - 1;
       d.Bytes.resize(d.Bytes.size() + d.SectorSize, 0xFF);
       d.Set32(d.SectorOffset(difat), 0xFFFFFFFE);
       d.Set32(d.SectorOffset(difat) + d.SectorSize - 4, difat);
       d.Set32(68, difat);
       d.Set32(72, 2);
     },
     true},
    {"table sector listed after a free slot",
     [](TestDocument& d) {
       d.Set32(80, d.Get32(76));
       d.Set32(76, 0xFFFFFFFF);
     },
     true},
};

TEST(CompoundDocumentReader, DamagedDocumentsRaiseTheEngineError) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.what);
    TestDocument doc = BuildCompoundDocument({{u"Workbook", Pattern(5000, 1)}, {u"Small", Pattern(300, 2)}});
    damage.apply(doc);
    TMemoryStream stream;
    LoadStream(stream, doc.Bytes);
    String message = MessageOf([&] {
      TOle2File file(stream);
      file.SelectStream(u"Workbook");
      std::vector<uint8_t> bytes(file.Length());
      file.ReadMem(bytes.data(), bytes.size());
      file.SelectStream(u"Small");
      bytes.resize(file.Length());
      file.ReadMem(bytes.data(), bytes.size());
    });
    EXPECT_EQ(message, String(XlsMessages::ErrExcelInvalid));
    if (damage.failsOnOpen) {
      stream.SetPosition(0);
      EXPECT_EQ(MessageOf([&] { TOle2File file(stream); }), String(XlsMessages::ErrExcelInvalid));
    }
  }
}

TEST(CompoundDocumentReader, FinalSectorCutShortIsRead) {
  const auto data = Pattern(5000, 1);
  TestDocument doc = BuildCompoundDocument({{u"Workbook", data}});
  // The stream's last sector is moved to the end of the file and cut short.
  TestDocument tail = doc;
  uint32_t lastDataSector = 9;  // 5000 bytes: sectors 0..9
  ASSERT_EQ(tail.FatLink(lastDataSector), 0xFFFFFFFEu);
  // Append a copy of that sector at the end, cut short, and point the chain at it.
  uint32_t moved = (tail.Bytes.size() / 512) - 1;
  std::vector<uint8_t> cut(tail.Bytes.begin() + tail.SectorOffset(lastDataSector),
                           tail.Bytes.begin() + tail.SectorOffset(lastDataSector) + 5000 - 9 * 512);
  tail.Bytes.insert(tail.Bytes.end(), cut.begin(), cut.end());
  tail.SetFatLink(8, moved);
  tail.SetFatLink(moved, 0xFFFFFFFE);
  TMemoryStream stream;
  LoadStream(stream, tail.Bytes);
  TOle2File file(stream);
  EXPECT_EQ(ReadAll(file, u"Workbook"), data);
}

// Sectors are read ahead in blocks while a chain runs forward through the
// file; a chain that runs backwards is read sector by sector.
TEST(CompoundDocumentReader, LongForwardAndBackwardChainsAreRead) {
  const auto data = Pattern(150000, 7);
  TestDocument forward = BuildCompoundDocument({{u"Workbook", data}});
  TMemoryStream forwardStream;
  LoadStream(forwardStream, forward.Bytes);
  TOle2File forwardFile(forwardStream);
  EXPECT_EQ(ReadAll(forwardFile, u"Workbook"), data);

  // The stream fills sectors 0..n-1; put logical sector k into sector n-1-k.
  TestDocument backward = forward;
  const uint32_t sectors = (data.size() + 511) / 512;
  for (uint32_t k = 0; k < sectors; ++k) {
    std::copy_n(forward.Bytes.begin() + forward.SectorOffset(k), 512,
                backward.Bytes.begin() + backward.SectorOffset(sectors - 1 - k));
    backward.SetFatLink(k, k == 0 ? 0xFFFFFFFEu : k - 1);
  }
  const size_t workbookEntry = backward.SectorOffset(backward.DirSector()) + 128;
  ASSERT_EQ(backward.Get32(workbookEntry + 116), 0u);
  backward.Set32(workbookEntry + 116, sectors - 1);
  TMemoryStream backwardStream;
  LoadStream(backwardStream, backward.Bytes);
  TOle2File backwardFile(backwardStream);
  EXPECT_EQ(ReadAll(backwardFile, u"Workbook"), data);
}

TEST(CompoundDocumentEntry, NameAndNameSize) {
  TOle2Directory entry;
  entry.SetName(u"Workbook");
  EXPECT_EQ(entry.Name(), u"Workbook");
  EXPECT_EQ(entry.NameSize(), 18u);
  EXPECT_EQ(MessageOf([&] { entry.SetName(String(32, u'x')); }),
            u"Too many entries for this kind of record (64 out of a maximum of 62)");
  entry.Data[64] = 1;
  EXPECT_EQ(entry.Name(), u"");
  entry.Data[64] = 66;
  EXPECT_EQ(entry.Name(), u"");
}

}  // namespace
