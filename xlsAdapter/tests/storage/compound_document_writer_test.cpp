#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/tests/support/needs_tool.h"
#include "platform/rtl/number_format.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/storage/compound_document_storages.h"
#include "xlsAdapter/tests/storage/compound_document_builder.h"
#include "platform/tests/support/message_of.h"
#include "xlsAdapter/xls_messages.h"

namespace {

const String kInvalidOperation = u"Invalid OLE Stream operation on stream: \"\"";

const std::vector<TestStream> kSourceStreams = {
    {u"\x05SummaryInformation", Pattern(300, 1)},
    {u"Workbook", Pattern(6000, 2)},
    {u"Other", Pattern(5000, 3)},
    {u"\x05" u"DocumentSummaryInformation", Pattern(200, 4)},
};

// Replaces "Workbook" in a document built from the streams with the bytes.
std::vector<uint8_t> Rewrite(const std::vector<uint8_t>& source, const std::vector<uint8_t>& workbook,
                             const std::vector<String>& dropStorages = {}) {
  TMemoryStream input, output;
  LoadStream(input, source);
  TOle2File file(input);
  file.PrepareForWrite(output, u"Workbook", dropStorages);
  file.WriteMem(workbook.data(), workbook.size());
  EXPECT_EQ(file.Position(), static_cast<int64_t>(workbook.size()));
  file.FinishWrite();
  return StreamBytes(output);
}

class WriterSectorSizes : public ::testing::TestWithParam<uint32_t> {};

TEST_P(WriterSectorSizes, ReplacesTheStreamAndKeepsTheOthers) {
  TestDocument doc = BuildCompoundDocument(kSourceStreams, GetParam());
  const auto workbook = Pattern(100, 9);
  std::vector<uint8_t> written = Rewrite(doc.Bytes, workbook);

  TMemoryStream stream;
  LoadStream(stream, written);
  TOle2File file(stream);
  std::vector<uint8_t> expected = workbook;
  expected.resize(4096, 0);  // padded to the mini-stream cut-off
  EXPECT_EQ(ReadAll(file, u"Workbook"), expected);
  for (const TestStream& s : kSourceStreams)
    if (s.Name != u"Workbook") {
      EXPECT_EQ(ReadAll(file, s.Name), s.Bytes);
    }

  // A written document is a source again.
  std::vector<uint8_t> again = Rewrite(written, Pattern(9000, 5));
  LoadStream(stream, again);
  TOle2File second(stream);
  EXPECT_EQ(ReadAll(second, u"Workbook"), Pattern(9000, 5));
  EXPECT_EQ(ReadAll(second, u"Other"), Pattern(5000, 3));
}

INSTANTIATE_TEST_SUITE_P(Version3And4, WriterSectorSizes, ::testing::Values(9u, 12u));

TEST(CompoundDocumentLayout, SectorCountsOfTheFinishedDocument) {
  struct Case {
    uint32_t sectorSize;
    int64_t F, size, S, d, f;
  } cases[] = {
      {512, 10, 8000, 16, 0, 1},
      {512, 0, 4096, 8, 0, 1},
      {512, 120, 4096, 8, 0, 2},      // 120 + 1 + 8 + f links need a second FAT sector
      {512, 0, 7340032, 14336, 1, 113},  // more than 109 FAT sectors: one DIFAT sector
      {512, 0, 60000000, 117188, 7, 923},
      {4096, 0, 7340032, 1792, 0, 2},
  };
  for (const Case& c : cases) {
    TOle2Layout layout = CalcOle2Layout(c.sectorSize, c.F, c.size);
    EXPECT_EQ(layout.S, c.S) << c.size;
    EXPECT_EQ(layout.d, c.d) << c.size;
    EXPECT_EQ(layout.f, c.f) << c.size;
    // The FAT holds every sector and its own sectors, and no spare FAT sector.
    const int64_t perSector = c.sectorSize / 4;
    const int64_t links = c.F + c.S + 1 + layout.d + layout.f;
    EXPECT_LE(links, layout.f * perSector);
    EXPECT_GT(links, (layout.f - 1) * perSector);
    EXPECT_LE(layout.f, 109 + layout.d * (perSector - 1));
  }
}

TEST(CompoundDocumentWriter, LaysOutStreamSpareDifatAndFat) {
  TestDocument doc = BuildCompoundDocument({{u"Workbook", Pattern(10, 1)}});
  TMemoryStream input, output;
  LoadStream(input, doc.Bytes);
  // Stale bytes in the output must not leak into the spare sector.
  std::vector<uint8_t> garbage(64 * 1024, 0xAA);
  LoadStream(output, garbage);
  TOle2File file(input);
  file.PrepareForWrite(output, u"Workbook", {});
  const auto data = Pattern(8000, 7);
  file.WriteMem(data.data(), data.size());
  file.FinishWrite();
  std::vector<uint8_t> bytes = StreamBytes(output);
  TestDocument out;
  out.Bytes = bytes;

  // Copied before the stream: the root's mini stream, the directory and the MiniFAT.
  const uint32_t F = 3, S = 16;
  EXPECT_EQ(out.Get32(44), 1u);           // csectFat
  EXPECT_EQ(out.Get32(72), 0u);           // csectDif
  EXPECT_EQ(out.Get32(68), 0xFFFFFFFEu);  // sectDifStart
  EXPECT_EQ(out.Get32(76), F + S + 1);    // the FAT sector
  EXPECT_EQ(out.Get32(80), 0xFFFFFFFFu);
  for (uint32_t s = F; s + 1 < F + S; ++s) EXPECT_EQ(out.FatLink(s), s + 1);
  EXPECT_EQ(out.FatLink(F + S - 1), 0xFFFFFFFEu);
  EXPECT_EQ(out.FatLink(F + S), 0xFFFFFFFFu);  // the spare sector is free
  EXPECT_EQ(out.FatLink(F + S + 1), 0xFFFFFFFDu);
  EXPECT_EQ(out.FatLink(F + S + 2), 0xFFFFFFFFu);
  const size_t spare = out.SectorOffset(F + S);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + spare, bytes.begin() + spare + 512), std::vector<uint8_t>(512, 0));
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + out.SectorOffset(F) + 8000, bytes.begin() + spare),
            std::vector<uint8_t>(S * 512 - 8000, 0));
  // The output is not truncated: the document ends where the FAT ends.
  EXPECT_EQ(bytes.size(), garbage.size());
  EXPECT_EQ(out.SectorOffset(F + S + 2), 512u + (F + S + 2) * 512u);

  TMemoryStream check;
  LoadStream(check, bytes);
  TOle2File reader(check);
  EXPECT_EQ(ReadAll(reader, u"Workbook"), data);
}

TEST(CompoundDocumentWriter, LargeStreamGetsDifatSectors) {
  TestDocument doc = BuildCompoundDocument({{u"Workbook", Pattern(10, 1)}});
  const auto data = Pattern(7500000, 3);
  std::vector<uint8_t> bytes = Rewrite(doc.Bytes, data);
  TestDocument out;
  out.Bytes = bytes;
  const uint32_t d = out.Get32(72), f = out.Get32(44);
  ASSERT_EQ(d, 1u);
  EXPECT_GT(f, 109u);
  const uint32_t difat = out.Get32(68);
  // The DIFAT sector lists the FAT sectors after the first 109 and ends with the free mark.
  EXPECT_EQ(out.Get32(out.SectorOffset(difat)), out.Get32(76 + 4 * 108) + 1);
  EXPECT_EQ(out.Get32(out.SectorOffset(difat) + 4 * (f - 109)), 0xFFFFFFFFu);
  EXPECT_EQ(out.Get32(out.SectorOffset(difat) + 508), 0xFFFFFFFFu);
  TMemoryStream check;
  LoadStream(check, bytes);
  TOle2File reader(check);
  EXPECT_EQ(ReadAll(reader, u"Workbook"), data);
}

// Streams that end exactly on a sector, on the mini-stream cut-off, or fill
// the header's 109 table slots exactly (one more sector needs a DIFAT sector)
// read back as written, and the small streams travel unchanged.
TEST(CompoundDocumentWriter, RoundTripsAtSectorCutOffAndTableBoundaries) {
  TestDocument doc = BuildCompoundDocument(kSourceStreams);
  // The sectors copied in front of the new stream.
  int64_t F = 0;
  {
    TMemoryStream input, output;
    LoadStream(input, doc.Bytes);
    TOle2File file(input);
    file.PrepareForWrite(output, u"Workbook", {});
    F = output.Position() / 512 - 1;
  }
  // 109 FAT sectors of 128 links hold F + S + 1 (spare) + 109 links.
  const int64_t fullTable = (109 * 128 - F - 1 - 109) * 512;
  struct Case {
    int64_t size;
    uint32_t csectFat, csectDif;
  } cases[] = {
      {0, 1, 0},   {1, 1, 0},    {4095, 1, 0}, {4096, 1, 0},        {4097, 1, 0},
      {512, 1, 0}, {5120, 1, 0}, {5121, 1, 0}, {fullTable, 109, 0}, {fullTable + 1, 110, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    const auto data = Pattern(static_cast<size_t>(c.size), 6);
    std::vector<uint8_t> written = Rewrite(doc.Bytes, data);
    TestDocument out;
    out.Bytes = written;
    EXPECT_EQ(out.Get32(44), c.csectFat);
    EXPECT_EQ(out.Get32(72), c.csectDif);
    // The file ends with the last FAT sector.
    EXPECT_EQ(written.size() % 512, 0u);

    TMemoryStream stream;
    LoadStream(stream, written);
    TOle2File file(stream);
    std::vector<uint8_t> expected = data;
    expected.resize(std::max<size_t>(data.size(), 4096), 0);
    EXPECT_EQ(ReadAll(file, u"Workbook"), expected);
    for (const TestStream& s : kSourceStreams)
      if (s.Name != u"Workbook") {
        EXPECT_EQ(ReadAll(file, s.Name), s.Bytes);
      }

    // The written document is a source again; the old stream's sectors and
    // the table's index sectors are not carried over.
    std::vector<uint8_t> again = Rewrite(written, Pattern(5000, 7));
    EXPECT_EQ(again.size(), Rewrite(doc.Bytes, Pattern(5000, 7)).size());
    LoadStream(stream, again);
    TOle2File second(stream);
    EXPECT_EQ(ReadAll(second, u"Workbook"), Pattern(5000, 7));
    EXPECT_EQ(ReadAll(second, u"Other"), Pattern(5000, 3));
  }
}

// A document without small streams has no MiniFAT: the header counts none,
// and its start names no sector (end of chain, or free in some files). Such a
// document reads, so it must be written as well.
TEST(CompoundDocumentWriter, DocumentWithoutMiniFatIsRewritten) {
  for (uint32_t start : {0xFFFFFFFEu, 0xFFFFFFFFu}) {
    SCOPED_TRACE(start);
    TestDocument doc = BuildCompoundDocument({{u"Workbook", Pattern(5000, 1)}, {u"Other", Pattern(4200, 2)}});
    ASSERT_EQ(doc.Get32(64), 0u);
    doc.Set32(60, start);
    std::vector<uint8_t> written = Rewrite(doc.Bytes, Pattern(300, 3));
    TMemoryStream stream;
    LoadStream(stream, written);
    TOle2File file(stream);
    EXPECT_EQ(ReadAll(file, u"Other"), Pattern(4200, 2));
    std::vector<uint8_t> expected = Pattern(300, 3);
    expected.resize(4096, 0);
    EXPECT_EQ(ReadAll(file, u"Workbook"), expected);
  }
}

// The reader takes the first directory entry as the root whatever its type
// byte says, and finds the mini stream in its chain: the writer copies that
// chain too, so the small streams read the same after a save.
TEST(CompoundDocumentWriter, TheFirstEntryCarriesTheMiniStreamWhateverItsType) {
  for (uint8_t type : {uint8_t{0}, uint8_t{1}, uint8_t{2}, uint8_t{0x66}}) {
    SCOPED_TRACE(type);
    TestDocument doc = BuildCompoundDocument(kSourceStreams);
    doc.Bytes[doc.SectorOffset(doc.DirSector()) + 66] = type;
    TMemoryStream source;
    LoadStream(source, doc.Bytes);
    TOle2File original(source);
    ASSERT_EQ(ReadAll(original, u"\x05SummaryInformation"), Pattern(300, 1));

    TMemoryStream stream;
    LoadStream(stream, Rewrite(doc.Bytes, Pattern(100, 9)));
    TOle2File file(stream);
    for (const TestStream& s : kSourceStreams)
      if (s.Name != u"Workbook") {
        EXPECT_EQ(ReadAll(file, s.Name), s.Bytes) << StringToUtf8(s.Name);
      }
  }
}

// The replaced entry may lie in a later directory sector than the first, and
// the document may start anywhere in the output: the finished entry and the
// header land where they belong, and the kept streams on both sides of the
// cut-off are copied unchanged.
TEST_P(WriterSectorSizes, EntryInALaterDirectorySectorAndOutputAtAnOffset) {
  std::vector<TestStream> streams;
  for (int i = 0; i < 40; ++i) streams.push_back({u"S" + IntToStr(i), Pattern(100 + 150 * i, uint8_t(i))});
  // Either side of the mini-stream cut-off.
  streams.push_back({u"Below", Pattern(4095, 41)});
  streams.push_back({u"At", Pattern(4096, 42)});
  streams.push_back({u"Workbook", Pattern(5000, 1)});
  TestDocument doc = BuildCompoundDocument(streams, GetParam());
  TMemoryStream input, output;
  LoadStream(input, doc.Bytes);
  const std::vector<uint8_t> before(100, 0xEE);
  output.WriteBuffer(before.data(), before.size());
  TOle2File file(input);
  file.PrepareForWrite(output, u"Workbook", {});
  const auto data = Pattern(9000, 2);
  file.WriteMem(data.data(), data.size());
  file.FinishWrite();

  std::vector<uint8_t> bytes = StreamBytes(output);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 100), before);
  output.SetPosition(100);
  TOle2File reader(output);
  EXPECT_EQ(ReadAll(reader, u"Workbook"), data);
  for (const TestStream& s : streams)
    if (s.Name != u"Workbook") {
      EXPECT_EQ(ReadAll(reader, s.Name), s.Bytes);
    }
}

TEST(CompoundDocumentWriter, RefusesWrongOperations) {
  TestDocument doc = BuildCompoundDocument(kSourceStreams);
  TMemoryStream input, output, second;
  LoadStream(input, doc.Bytes);
  TOle2File file(input);
  uint8_t byte = 1;
  EXPECT_EQ(MessageOf([&] { file.WriteMem(&byte, 1); }), kInvalidOperation);
  EXPECT_EQ(MessageOf([&] { file.PrepareForWrite(output, u"Missing", {}); }), kInvalidOperation);
  EXPECT_GT(output.Size(), 512);  // the copied part stays in the output
  file.PrepareForWrite(second, u"workbook", {});
  EXPECT_EQ(MessageOf([&] { file.PrepareForWrite(second, u"Workbook", {}); }), kInvalidOperation);
  EXPECT_EQ(MessageOf([&] { file.SelectStream(u"Other"); }), u"Invalid OLE Stream operation on stream: \"Other\"");
  EXPECT_EQ(MessageOf([&] { file.ReadMem(&byte, 1); }), kInvalidOperation);
  EXPECT_EQ(MessageOf([&] { file.Eof(); }), kInvalidOperation);
}

// A kept stream whose chain runs back into itself is damage, as it is on
// reading: copying it would repeat its sectors up to its declared size.
TEST(CompoundDocumentWriter, RefusesToCopyAChainThatLoopsBack) {
  TestDocument doc = BuildCompoundDocument(kSourceStreams);
  const uint32_t first = doc.Get32(doc.SectorOffset(doc.DirSector()) + 3 * 128 + 116);  // "Other"
  uint32_t fifth = first;
  for (int step = 0; step < 4; ++step) fifth = doc.FatLink(fifth);
  doc.SetFatLink(fifth, first);  // 5 sectors of a 5,000-byte stream, then round again
  TMemoryStream input, output;
  LoadStream(input, doc.Bytes);
  TOle2File file(input);
  EXPECT_EQ(MessageOf([&] { file.PrepareForWrite(output, u"Workbook", {}); }), String(XlsMessages::ErrExcelInvalid));
}

// A writer of the "Workbook" stream of a document of the source streams.
class WorkbookStreamWriter : public ::testing::Test {
 protected:
  WorkbookStreamWriter() { file.PrepareForWrite(output, u"Workbook", {}); }
  // The stream as the finished document holds it.
  std::vector<uint8_t> WrittenStream() {
    output.SetPosition(0);
    TOle2File reader(output);
    return ReadAll(reader, u"Workbook");
  }
  static TMemoryStream& Loaded(TMemoryStream& stream) {
    LoadStream(stream, BuildCompoundDocument(kSourceStreams).Bytes);
    return stream;
  }

  TMemoryStream input, output;
  TOle2File file{Loaded(input)};
};

// Writes are gathered in blocks before they reach the output: short ones that
// fill a block and run past it, and ones larger than a block between them,
// all land in order, and nothing is taken once the document is finished.
TEST_F(WorkbookStreamWriter, WritesOfEverySizeLandInOrder) {
  std::vector<uint8_t> expected;
  const auto writeMem = [&](const std::vector<uint8_t>& bytes) {
    file.WriteMem(bytes.data(), static_cast<int64_t>(bytes.size()));
    expected.insert(expected.end(), bytes.begin(), bytes.end());
  };
  for (uint32_t i = 0; i < 40000; ++i) {  // 160,000 bytes: past two blocks of 64 KiB
    file.WriteHeader(static_cast<uint16_t>(i), static_cast<uint16_t>(i >> 16));
    expected.insert(expected.end(), {uint8_t(i), uint8_t(i >> 8), uint8_t(i >> 16), 0});
    if (i == 20000) writeMem(Pattern(70000, 6));  // larger than a block, with a block half full
    if (i == 30000) writeMem(Pattern(65535, 8));
  }
  file.Write16(0xBEEF);
  file.Write32(0x0A0B0C0D);
  expected.insert(expected.end(), {0xEF, 0xBE, 0x0D, 0x0C, 0x0B, 0x0A});
  EXPECT_EQ(file.Position(), static_cast<int64_t>(expected.size()));
  file.FinishWrite();
  const int64_t finished = output.Size();
  uint8_t byte = 1;
  EXPECT_EQ(MessageOf([&] { file.WriteMem(&byte, 1); }), kInvalidOperation);
  EXPECT_EQ(MessageOf([&] { file.Write16(1); }), kInvalidOperation);
  EXPECT_EQ(output.Size(), finished);

  EXPECT_EQ(WrittenStream(), expected);
}

// A field filled in after what follows it was written: the bytes may already
// be in the output, still in the pending block, or split between the two.
TEST_F(WorkbookStreamWriter, OverwritesWrittenBytesWhereverTheyAreHeld) {
  std::vector<uint8_t> expected = Pattern(30000, 5);
  const std::vector<uint8_t> more = Pattern(50000, 7);  // does not fit the block: the first part goes out
  file.WriteMem(expected.data(), static_cast<int64_t>(expected.size()));
  file.WriteMem(more.data(), static_cast<int64_t>(more.size()));
  expected.insert(expected.end(), more.begin(), more.end());
  const auto overwrite32 = [&](int64_t position, uint32_t value) {
    file.Overwrite32(position, value);
    for (int i = 0; i < 4; ++i) expected[static_cast<size_t>(position) + i] = uint8_t(value >> (8 * i));
  };
  overwrite32(10, 0x11223344);                            // in the output
  overwrite32(29998, 0x55667788);                         // two bytes out, two pending
  overwrite32(int64_t(expected.size()) - 4, 0x99AABBCC);  // the last bytes, pending
  file.Overwrite16(0, 0xDDEE);
  expected[0] = 0xEE;
  expected[1] = 0xDD;
  EXPECT_EQ(MessageOf([&] { file.Overwrite32(int64_t(expected.size()) - 2, 1); }), kInvalidOperation);
  EXPECT_EQ(MessageOf([&] { file.Overwrite16(-1, 1); }), kInvalidOperation);
  EXPECT_EQ(file.Position(), static_cast<int64_t>(expected.size()));
  file.Write16(0x0102);  // writing goes on at the end
  expected.insert(expected.end(), {0x02, 0x01});
  file.FinishWrite();
  EXPECT_EQ(MessageOf([&] { file.Overwrite16(0, 1); }), kInvalidOperation);

  EXPECT_EQ(WrittenStream(), expected);
}

TEST(CompoundDocumentWriter, DestructionFinishesAPreparedWrite) {
  TestDocument doc = BuildCompoundDocument(kSourceStreams);
  TMemoryStream input, output;
  LoadStream(input, doc.Bytes);
  {
    TOle2File file(input);
    file.PrepareForWrite(output, u"Workbook", {});
    file.Write32(0x04030201);
  }
  output.SetPosition(0);
  TOle2File reader(output);
  std::vector<uint8_t> bytes = ReadAll(reader, u"Workbook");
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4), (std::vector<uint8_t>{1, 2, 3, 4}));
}

// A storage nested `depth` deep below the root (one storage per level), each
// level holding streams of every size around the mini-stream cut-off and a
// large one, with the stream "Workbook" below the root listed before or after
// them; `replacedEntry` is that stream's directory entry.
std::vector<TestStream> NestedStorages(int depth, bool replacedFirst, uint32_t& replacedEntry) {
  constexpr size_t kSizes[] = {1, 64, 4095, 4096, 4097, 70000};
  std::vector<TestStream> streams;
  const auto addReplaced = [&] {
    streams.push_back({u"Workbook", Pattern(3000, 1)});
    replacedEntry = static_cast<uint32_t>(streams.size());
  };
  if (replacedFirst) addReplaced();
  int parent = 0;
  uint8_t seed = 2;
  for (int level = 1; level <= depth; ++level) {
    streams.push_back({u"Storage" + IntToStr(level), {}, 1, parent});
    parent = static_cast<int>(streams.size());
    for (size_t size : kSizes)
      streams.push_back({u"Stream" + IntToStr(static_cast<int32_t>(size)), Pattern(size, seed++), 2, parent});
  }
  if (!replacedFirst) addReplaced();
  streams.push_back({u"\x05SummaryInformation", Pattern(300, seed)});
  return streams;
}

// Opening copies the document with an empty workbook stream, saving copies
// that again with the workbook written: only the stream below the root is
// replaced. Streams in storages nested two and three deep, on either side of
// the mini-stream cut-off, some of them with the replaced stream's name,
// keep their entries and bytes.
TEST(CompoundDocumentWriter, StreamsInNestedStoragesKeepTheirBytesThroughOpenAndSave) {
  struct Case {
    std::string what;
    uint32_t sectorShift;
    // Parents count the streams from 1; 0 is the root.
    std::vector<TestStream> streams;
    uint32_t replacedEntry;
  };
  const std::vector<TestStream> deepAfter = {
      {u"Workbook", Pattern(6000, 1)},        // entry 1, replaced
      {u"A", {}, 1},                          // 2
      {u"Workbook", Pattern(100, 2), 2, 2},   // 3: small, one storage down
      {u"B", {}, 1, 2},                       // 4
      {u"Workbook", Pattern(4095, 3), 2, 4},  // 5: two storages down
      {u"Data", Pattern(4096, 4), 2, 4},      // 6
      {u"C", {}, 1, 4},                       // 7
      {u"Workbook", Pattern(5000, 5), 2, 7},  // 8: three storages down
      {u"Small", Pattern(1, 6), 2, 7},        // 9
      {u"\x05SummaryInformation", Pattern(300, 7)},
  };
  const std::vector<TestStream> deepBefore = {
      {u"A", {}, 1},                          // 1
      {u"B", {}, 1, 1},                       // 2
      {u"Workbook", Pattern(200, 1), 2, 2},   // 3
      {u"C", {}, 1, 2},                       // 4
      {u"Workbook", Pattern(4097, 2), 2, 4},  // 5
      {u"Tiny", Pattern(64, 3), 2, 4},        // 6
      {u"Workbook", Pattern(100, 4)},         // entry 7, replaced
      {u"Other", Pattern(4096, 5)},
  };
  std::vector<Case> cases = {
      {"embedded streams after the replaced one", 9, deepAfter, 1},
      {"embedded streams before the replaced one", 9, deepBefore, 7},
      {"embedded streams after the replaced one, 4096-byte sectors", 12, deepAfter, 1},
      {"embedded streams before the replaced one, 4096-byte sectors", 12, deepBefore, 7},
  };
  for (uint32_t sectorShift : {9u, 12u})
    for (int depth : {2, 3})
      for (bool replacedFirst : {true, false}) {
        Case generated;
        generated.what = "storages " + std::to_string(depth) + " deep, the replaced stream " +
                         (replacedFirst ? "first" : "last") + ", sectors of " + std::to_string(1u << sectorShift);
        generated.sectorShift = sectorShift;
        generated.streams = NestedStorages(depth, replacedFirst, generated.replacedEntry);
        cases.push_back(std::move(generated));
      }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<uint8_t> source = BuildCompoundDocument(c.streams, c.sectorShift).Bytes;
    const std::vector<uint8_t> workbook = Pattern(9000, 9);
    const std::vector<uint8_t> saved = Rewrite(Rewrite(source, {}), workbook);
    const std::vector<DocumentEntry> before = ReadDocumentEntries(source), after = ReadDocumentEntries(saved);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
      if (i == c.replacedEntry) {
        EXPECT_EQ(after[i].Bytes, workbook);
        continue;
      }
      EXPECT_EQ(after[i].Bytes, before[i].Bytes) << "entry " << i;
      // A chain of its own may start elsewhere; a small stream's place in the
      // mini stream does not move.
      const bool ownChain = before[i].Entry[66] == 5 || before[i].Bytes.size() >= 4096;
      for (size_t b = 0; b < 128; ++b)
        if (!ownChain || b < 116 || b >= 120) EXPECT_EQ(after[i].Entry[b], before[i].Entry[b]) << "entry " << i;
    }
  }
}

TEST(CompoundDocumentStorages, DroppedStorageVanishesWithItsStreams) {
  std::vector<TestStream> streams = {
      {u"Workbook", Pattern(5000, 1)},
      {u"_VBA_PROJECT_CUR", {}, 1},
      {u"VBA", Pattern(6000, 2), 2, 2},
      {u"Other", Pattern(4500, 3)},
  };
  TestDocument doc = BuildCompoundDocument(streams);
  std::vector<uint8_t> kept = Rewrite(doc.Bytes, Pattern(100, 4));
  std::vector<uint8_t> dropped = Rewrite(doc.Bytes, Pattern(100, 4), {u"_VBA_PROJECT_CUR"});
  EXPECT_LT(dropped.size(), kept.size());  // the storage's sectors are gone

  TMemoryStream stream;
  LoadStream(stream, dropped);
  TOle2File file(stream);
  EXPECT_EQ(ReadAll(file, u"Other"), Pattern(4500, 3));
  EXPECT_EQ(MessageOf([&] { file.SelectStream(u"VBA"); }), u"The file \"\" is invalid");
  // Entries 2 and 3 are cleared; the root's children skip them.
  TestDocument out;
  out.Bytes = dropped;
  size_t dir = out.SectorOffset(out.DirSector());
  EXPECT_EQ(out.Bytes[dir + 2 * 128], 0);
  EXPECT_EQ(out.Get32(dir + 2 * 128 + 68), 0xFFFFFFFFu);
  EXPECT_EQ(out.Get32(dir + 1 * 128 + 72), 4u);  // Workbook's right sibling is now Other
}

TEST(CompoundDocumentStorages, RelinksAroundADeletedEntryWithBothSiblings) {
  // root -> D; D has left A and right E; E has left C and right F; D's child G.
  const char16_t* names[] = {u"Root Entry", u"A", u"D", u"C", u"E", u"F", u"G"};
  const uint32_t none = 0xFFFFFFFF;
  uint32_t links[][3] = {{none, none, 2}, {none, none, none}, {1, 4, 6}, {none, none, none},
                         {3, 5, none},    {none, none, none}, {none, none, none}};
  std::vector<TOle2Directory> entries(7);
  for (int i = 0; i < 7; ++i) {
    entries[i].SetName(names[i]);
    entries[i].SetLeftSib(links[i][0]);
    entries[i].SetRightSib(links[i][1]);
    entries[i].SetChild(links[i][2]);
    entries[i].SetColor(i == 2 ? DECOLOR_RED : DECOLOR_BLACK);
  }
  TDirectoryRelinking r = DeleteStorages(entries, {u"D"});
  EXPECT_EQ(r.Deleted, (std::vector<bool>{false, false, true, false, false, false, true}));
  EXPECT_EQ(r.Child[0], 3u);  // C, the leftmost entry of D's right subtree
  EXPECT_EQ(r.Left[3], 1u);
  EXPECT_EQ(r.Right[3], 4u);
  EXPECT_EQ(r.Left[4], none);
  EXPECT_EQ(r.Right[4], 5u);
  EXPECT_FALSE(r.ResetColors);
}

// A damaged directory whose sibling and child links run in circles still
// ends: the dropped storage and what hangs below it go, the rest stays.
TEST(CompoundDocumentStorages, DirectoryLinksInCirclesEnd) {
  const uint32_t none = 0xFFFFFFFF;
  // root -> A; A left B, B right A (a circle); A right S, the storage, whose
  // child T names itself as its own left sibling and S as its child.
  const char16_t* names[] = {u"Root Entry", u"A", u"B", u"S", u"T"};
  uint32_t links[][3] = {{none, none, 1}, {2, 3, none}, {none, 1, none}, {none, none, 4}, {4, none, 3}};
  std::vector<TOle2Directory> entries(5);
  for (int i = 0; i < 5; ++i) {
    entries[i].SetName(names[i]);
    entries[i].SetLeftSib(links[i][0]);
    entries[i].SetRightSib(links[i][1]);
    entries[i].SetChild(links[i][2]);
    entries[i].SetColor(DECOLOR_RED);
  }
  TDirectoryRelinking r = DeleteStorages(entries, {u"S"});
  EXPECT_EQ(r.Deleted, (std::vector<bool>{false, false, false, true, true}));
  EXPECT_EQ(r.Child[0], 1u);
  EXPECT_EQ(r.Right[1], none);  // S had no siblings of its own
  for (uint32_t i : {0u, 1u, 2u})
    for (uint32_t link : {r.Left[i], r.Right[i], r.Child[i]}) EXPECT_TRUE(link == none || !r.Deleted[link]);
}

// An independent reader lists the streams of a written document.
TEST(CompoundDocumentWriter, IndependentReaderAcceptsTheOutput) {
  VLM_NEEDS_TOOL(PythonHas("olefile"), "python3-olefile is not installed");
  struct Case {
    uint32_t sectorShift;
    size_t size;
  } cases[] = {{9, 100}, {9, 7500000}, {12, 100}, {12, 9000}};
  for (const Case& c : cases) {
    TestDocument doc = BuildCompoundDocument(kSourceStreams, c.sectorShift);
    const size_t size = c.size;
    const auto data = Pattern(size, 5);
    std::string path = TempPath("olefile.xls");
    WriteFile(path, Rewrite(doc.Bytes, data));
    std::string listing = RunCommand(
        "/usr/bin/python3 -c 'import olefile,sys\n"
        "o=olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)\n"
        "for e in sorted(o.listdir()):\n"
        "  b=o.openstream(e).read(); print(\"/\".join(e).encode(\"unicode_escape\").decode(), len(b), sum(b))'"
        " " + path + " 2>&1");
    std::filesystem::remove(path);
    std::vector<uint8_t> padded = data;
    padded.resize(std::max<size_t>(size, 4096), 0);
    auto sum = [](const std::vector<uint8_t>& b) {
      uint64_t s = 0;
      for (uint8_t x : b) s += x;
      return s;
    };
    std::ostringstream expected;
    expected << "\\x05DocumentSummaryInformation 200 " << sum(Pattern(200, 4)) << "\n"
             << "\\x05SummaryInformation 300 " << sum(Pattern(300, 1)) << "\n"
             << "Other 5000 " << sum(Pattern(5000, 3)) << "\n"
             << "Workbook " << padded.size() << " " << sum(padded) << "\n";
    EXPECT_EQ(listing, expected.str());
  }
}

}  // namespace
