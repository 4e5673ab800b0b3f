// The embedded empty workbook that new files start from: a compound document
// of three 4096-byte streams whose workbook stream holds one empty sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "platform/tests/support/needs_tool.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/resource_stream.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/tests/storage/compound_document_builder.h"

namespace {

// Keeps a record's start in the stream, so offsets stored inside other records can be compared
// with it. The four header bytes are not part of the body.
struct RawRecord {
  uint16_t id;
  size_t offset;  // of the header in the workbook stream
  std::vector<uint8_t> body;
};

std::vector<uint8_t> StreamOf(TStream& document, const String& name) {
  document.SetPosition(0);
  TOle2File file(document);
  file.SelectStream(name);
  std::vector<uint8_t> bytes(file.Length());
  file.ReadMem(bytes.data(), bytes.size());
  return bytes;
}

// The records up to the end of the data; the zeros after the last EOF are
// returned in padding.
std::vector<RawRecord> Records(const std::vector<uint8_t>& stream, size_t& padding) {
  std::vector<RawRecord> records;
  size_t at = 0;
  // An id of zero ends the walk, since the data is followed by zeros; fewer than four bytes left
  // cannot hold a header and end it too.
  while (at + 4 <= stream.size() && (stream[at] | stream[at + 1]) != 0) {
    const uint16_t id = GetWord(stream, at), size = GetWord(stream, at + 2);
    EXPECT_LE(at + 4 + size, stream.size());
    records.push_back({id, at, std::vector<uint8_t>(stream.begin() + at + 4, stream.begin() + at + 4 + size)});
    at += 4 + size;
  }
  padding = 0;
  // Only zero bytes are counted, so the total equals the distance to the end only when nothing but
  // zeros follows the last record.
  for (size_t i = at; i < stream.size(); ++i) padding += stream[i] == 0;
  EXPECT_EQ(padding, stream.size() - at);
  return records;
}

class EmptyWorkbook : public ::testing::Test {
 protected:
  TResourceStream Resource{u"ZUVEMPTYSHEET"};
};

TEST_F(EmptyWorkbook, IsACompoundDocumentOfThreeFullStreams) {
  // 27 sectors of 512 bytes: the header, 3 * 8 sectors of stream data, and one each for the sector
  // table and the directory.
  EXPECT_EQ(Resource.Size(), 13824);
  TOle2File file(Resource);
  EXPECT_EQ(file.Header().SectorSize, 512u);
  EXPECT_EQ(file.Header().ulMiniSectorCutoff, 4096u);
  EXPECT_EQ(file.Header().csectFat(), 1u);
  // The third name is split into two literals because D is a hex digit: written in one piece, the
  // escape would read as \x05D.
  for (const String name : {u"Workbook", u"\x05SummaryInformation", u"\x05" u"DocumentSummaryInformation"}) {
    file.SelectStream(name);
    // A stream shorter than the cutoff lives in the mini stream. At exactly 4096 bytes each of
    // these occupies normal sectors.
    EXPECT_EQ(file.Length(), 4096) << StringToUtf8(name);
  }
}

TEST_F(EmptyWorkbook, WorkbookStreamHoldsGlobalsAndOneSheet) {
  size_t padding = 0;
  const std::vector<RawRecord> records = Records(StreamOf(Resource, u"Workbook"), padding);
  EXPECT_GT(padding, 0u);
  std::vector<uint16_t> ids;
  for (const RawRecord& r : records) ids.push_back(r.id);
  // The order counts as well as the ids. Runs of the same record are appended as counts, and the
  // EOF 0x000A that closes the globals is followed at once by the sheet's own BOF 0x0809.
  std::vector<uint16_t> expected = {0x0809, 0x00E1, 0x00C1, 0x00E2, 0x005C, 0x0042, 0x0161, 0x01C0, 0x013D,
                                    0x009C, 0x0019, 0x0012, 0x0013, 0x01AF, 0x01BC, 0x003D, 0x0040, 0x008D,
                                    0x0022, 0x000E, 0x01B7, 0x00DA};
  expected.insert(expected.end(), 4, 0x0031);
  expected.insert(expected.end(), 8, 0x041E);
  expected.insert(expected.end(), 21, 0x00E0);
  expected.insert(expected.end(), 6, 0x0293);
  expected.insert(expected.end(), {0x0160, 0x0085, 0x008C, 0x01C1, 0x00FC, 0x00FF, 0x0863, 0x000A,
                                   0x0809, 0x020B, 0x000D, 0x000C, 0x000F, 0x0011, 0x0010, 0x005F, 0x002A,
                                   0x002B, 0x0082, 0x0080, 0x0225, 0x0081, 0x0014, 0x0015, 0x0083, 0x0084,
                                   0x00A1, 0x0055, 0x0200, 0x023E, 0x001D, 0x00EF, 0x000A});
  // Stops the test on a mismatch, because looking up an absent id in the maps below would insert a
  // null pointer that is then dereferenced.
  ASSERT_EQ(ids, expected);

  std::map<uint16_t, const RawRecord*> first, last;
  // emplace ignores an id already present while the assignment overwrites it, so for BOF, which
  // occurs twice, first gives the globals' record and last the sheet's.
  for (const RawRecord& r : records) first.emplace(r.id, &r), last[r.id] = &r;
  // BIFF8 globals: version 0x0600, type 5.
  EXPECT_EQ(GetWord(first[0x0809]->body, 0), 0x0600);
  EXPECT_EQ(GetWord(first[0x0809]->body, 2), 5);
  // The sheet's BOF lies where BOUNDSHEET says, and is a worksheet's.
  const RawRecord& sheetBof = *last[0x0809];
  EXPECT_EQ(GetLongWord(first[0x0085]->body, 0), sheetBof.offset);
  EXPECT_EQ(GetWord(sheetBof.body, 2), 0x10);
  // The name starts at byte 8, after the offset (4 bytes), the flags (2), the length and the
  // character option (1 each).
  EXPECT_EQ(std::string(first[0x0085]->body.begin() + 8, first[0x0085]->body.end()), "Sheet1");
  // The user name, padded with blanks to 112 bytes.
  const std::vector<uint8_t>& access = first[0x005C]->body;
  ASSERT_EQ(access.size(), 112u);
  EXPECT_EQ(std::string(access.begin() + 3, access.begin() + 10), "Velmora");
  EXPECT_EQ(std::count(access.begin() + 10, access.end(), ' '), 102);
  // The index record points at DEFCOLWIDTH.
  EXPECT_EQ(GetLongWord(first[0x020B]->body, 12), first[0x0055]->offset);
}

// An independent reader sees the workbook the way it is described.
TEST_F(EmptyWorkbook, IndependentReadersAcceptIt) {
  VLM_NEEDS_TOOL(PythonHas("olefile, xlrd"), "python3-xlrd or python3-olefile is not installed");
  const std::string path = TempPath("empty_workbook.xls");
  WriteFile(path, std::vector<uint8_t>(Resource.Memory(), Resource.Memory() + Resource.Size()));
  // The script sits in shell single quotes, so it must contain none itself. Standard error is
  // joined to the report, which makes a Python failure visible in the comparison.
  const std::string report = RunCommand(
      "/usr/bin/python3 -c 'import olefile, xlrd, sys\n"
      "o = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)\n"
      "print(o.get_metadata().creating_application.decode())\n"
      "b = xlrd.open_workbook(sys.argv[1], formatting_info=True)\n"
      "s = b.sheet_by_index(0)\n"
      "print(b.sheet_names(), b.user_name, b.datemode, s.nrows, s.ncols)\n"
      "print([(f.name, f.height, f.weight) for f in b.font_list])\n"
      "print(len(b.xf_list), b.format_map[5].format_str, b.format_map[43].format_str)\n"
      "print(sorted(b.style_name_map.items()))'"
      " " + path + " 2>&1");
  std::filesystem::remove(path);
  EXPECT_EQ(report,
            "Velmora\n"
            "['Sheet1'] Velmora 0 0 0\n"
            "[('Arial', 200, 400), ('Arial', 200, 400), ('Arial', 200, 400), ('Arial', 200, 400)]\n"
            "21 \"$U\"\\ #,##0;\"$U\"\\ \\-#,##0 _ * #,##0.00_ ;_ * \\-#,##0.00_ ;_ * \"-\"??_ ;_ @_ \n"
            "[('Comma', (1, 16)), ('Comma [0]', (1, 17)), ('Currency', (1, 18)), ('Currency [0]', (1, 19)), "
            "('Normal', (1, 0)), ('Percent', (1, 20))]\n");
}

}  // namespace
