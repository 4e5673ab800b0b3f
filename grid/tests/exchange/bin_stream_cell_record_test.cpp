// The cell record written and read in one step: the same bytes as the
// component writer, the same values, end positions and errors as the
// component reader, for canonical records and for every other form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/exchange/bin_stream_cell_record.h"
#include "grid/exchange/bin_stream_records.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"

namespace {

// Input for one record: two integers, a text and a flag. FillCellRecord copies it into a
// TGridCellIO, so one list feeds the writing, reading and cutting tests alike.
struct CellRecordCase {
  int32_t Col, Row;
  String Text;
  bool HasProp;
};

// The numbers sit on the edges of the integer widths: 127 fits one signed byte and 128 does not,
// 32767 fits two bytes and 32768 needs four, and likewise -129 and -32769 below zero. The texts of
// 255 and 256 characters lie on both sides of what a one-byte length can count. The others cover
// an empty text, letters beyond ASCII, a lone surrogate and an embedded zero character.
const std::vector<CellRecordCase>& CellRecordCases() {
  static const std::vector<CellRecordCase> cases = {
      {0, 0, u"", false},
      {1, 2, u"pike", true},
      {127, 128, u"-3.25", false},
      {-129, 32767, u"12/3/2019", true},
      {32768, -32769, String(255, u'a'), false},
      {INT32_MAX, INT32_MIN, String(256, u'b'), true},
      {70000, 3, u"\u00C4sche", false},
      {5, 65535, u"\u9C52\u9C52", false},
      {9, 9, String(1, char16_t(0xD800)) + u"ab", true},
      {4, 4, String(1, u'\0') + u"x\ny", false},
  };
  return cases;
}

std::string CellRecordBytes(TMemoryStream& stream) {
  // The size is passed explicitly because a record contains zero bytes; building the string from
  // the pointer alone would stop at the first of them.
  return std::string(reinterpret_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size()));
}

// Fills the caller's stream and returns the same object. The stream must come in empty, and the
// rewind is needed because writing leaves the position behind the last byte, where a reader would
// find nothing.
TMemoryStream& CellRecordStreamOf(TMemoryStream& stream, const std::string& bytes) {
  stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  stream.SetPosition(0);
  return stream;
}

// The cell record a case describes, filled in place (the record owns a component).
void FillCellRecord(TGridCellIO& record, const CellRecordCase& c) {
  record.Col = c.Col;
  record.Row = c.Row;
  record.Cell = c.Text;
  record.HasProp = c.HasProp;
}

// The reference image of a case, made by WriteBinRecord. The tests compare the one-step writer
// with it and also use it as input for both readers.
std::string GenericCellRecord(const CellRecordCase& c) {
  TGridCellIO record(nullptr);
  FillCellRecord(record, c);
  TMemoryStream stream;
  WriteBinRecord(stream, &record);
  return CellRecordBytes(stream);
}

// What a reader made of bytes: the fields, where it stopped, or its error.
struct CellRecordOutcome {
  // These starting values are put into the record before a read, so an entry that the bytes leave
  // out shows as -7 or "kept" instead of passing for a value that was read. End stays -1 when the
  // read throws.
  int32_t Col = -7, Row = -7;
  String Text = u"kept";
  bool HasProp = true;
  int64_t End = -1;
  std::optional<String> Error;

  // Compares the message and the fields together, so two readers that fail alike but leave
  // different values behind count as different.
  bool operator==(const CellRecordOutcome&) const = default;
};

// Runs either reader under the same conditions: a fresh stream, and a record seeded with the
// outcome's defaults. Only an Exception is turned into a result; anything else thrown leaves the
// function and fails the test.
template <class Read>
CellRecordOutcome ReadCellRecordBytes(const std::string& bytes, Read read) {
  TMemoryStream stream;
  CellRecordStreamOf(stream, bytes);
  TGridCellIO record(nullptr);
  CellRecordOutcome outcome;
  record.Col = outcome.Col;
  record.Row = outcome.Row;
  record.Cell = outcome.Text;
  record.HasProp = outcome.HasProp;
  try {
    read(stream, record);
    // Taken inside the try block, so a position is recorded only for a read that finished.
    outcome.End = stream.Position();
  } catch (const Exception& e) {
    outcome.Error = e.Message();
  }
  // Copied after the catch, so that what a failed read had already assigned is part of the
  // comparison.
  outcome.Col = record.Col;
  outcome.Row = record.Row;
  outcome.Text = record.Cell;
  outcome.HasProp = record.HasProp;
  return outcome;
}

CellRecordOutcome OneStepRead(const std::string& bytes) {
  return ReadCellRecordBytes(bytes, [](TStream& s, TGridCellIO& r) { ReadCellRecord(s, r); });
}

CellRecordOutcome ComponentRead(const std::string& bytes) {
  return ReadCellRecordBytes(bytes, [](TStream& s, TGridCellIO& r) { ReadBinRecord(s, &r); });
}

TEST(CellRecordOneStep, WritesTheComponentWritersBytes) {
  for (const CellRecordCase& c : CellRecordCases()) {
    TGridCellIO record(nullptr);
    FillCellRecord(record, c);
    TMemoryStream stream;
    TCellRecordWriter writer;
    writer.Write(stream, record);
    writer.Write(stream, record);  // the buffer is reused, not appended to
    // One writer object wrote the record twice, so the stream must hold exactly two images back to
    // back. Bytes left in the buffer from the first call would make the second image longer.
    const std::string once = GenericCellRecord(c);
    EXPECT_EQ(CellRecordBytes(stream), once + once) << c.Col << "," << c.Row;
  }
}

// Every record in the case list is unnamed, so this is the one test here that gives the writer a
// record with a name.
TEST(CellRecordOneStep, ANamedRecordIsWrittenByTheComponentWriter) {
  TGridCellIO record(nullptr);
  record.SetName(u"Named");
  record.Col = 3;
  TMemoryStream stream;
  TCellRecordWriter().Write(stream, record);
  TMemoryStream generic;
  WriteBinRecord(generic, &record);
  EXPECT_EQ(CellRecordBytes(stream), CellRecordBytes(generic));
}

TEST(CellRecordOneStep, ReadsCanonicalRecordsAsTheComponentReader) {
  for (const CellRecordCase& c : CellRecordCases()) {
    // The four extra bytes stand for whatever follows a record in a longer stream. The reader must
    // leave them unread, hence the expected end at the size minus 4.
    const std::string bytes = GenericCellRecord(c) + "tail";
    const CellRecordOutcome fast = OneStepRead(bytes);
    EXPECT_EQ(fast, ComponentRead(bytes)) << c.Col << "," << c.Row;
    // An empty text is not written as an entry, so the read leaves the seeded "kept" in place; a
    // text that is not empty must come back unchanged.
    EXPECT_EQ(fast.Text, c.Text.empty() ? String(u"kept") : c.Text);
    EXPECT_EQ(fast.End, static_cast<int64_t>(bytes.size()) - 4);
    EXPECT_FALSE(fast.Error);
  }
}

// Records the one-step reader leaves to the component reader.
TEST(CellRecordOneStep, OtherFormsReadAsTheComponentReader) {
  // The explicit lengths keep the zero bytes in these pieces. Here 4 signature bytes, 1 length
  // byte, 11 letters and 1 zero for the empty component name make 17.
  const std::string head = std::string("TPF0\x0BTGridCellIO\x00", 17);
  const std::string end(2, '\0');
  // The literal is split after the length byte because a hex escape takes in every hex digit that
  // follows: written together, the C of Col would become part of the number. The piece is 1 + 3 +
  // 1 + 1 = 6 bytes and gives Col the value 5.
  const std::string col = std::string(
      "\x03"
      "Col\x02\x05",
      6);
  const std::string row = std::string(
      "\x03"
      "Row\x02\x06",
      6);
  const std::string cell = std::string(
      "\x04"
      "Cell\x06\x02"
      "ab",
      9);
  // A Boolean is held by its type byte alone, so no value byte follows and the piece ends after 1
  // + 7 + 1 = 9 bytes.
  const std::string hasProp = std::string(
      "\x07"
      "HasProp\x09",
      9);
  const std::string forms[] = {
      head + col + row + cell + hasProp + end,  // canonical
      head + row + col + cell + hasProp + end,  // other order
      head +
          std::string("\x03"
                      "col\x02\x05",
                      6) +
          row + cell + hasProp + end,                                            // other case
      head + col + row + hasProp + end,                                          // no Cell: kept
      head + col + row + cell + end,                                             // no HasProp: kept
      head + col + row + end,                                                    // only Col and Row
      std::string("TPF0\x06TOther\x00", 12) + col + row + cell + hasProp + end,  // other class name
      std::string("TPF0\x0BTGridCellIO\x01N", 18) + col + row + hasProp + end,   // a name
      head +
          std::string("\x03"
                      "Col\x13\x01\x00\x00\x00\x00\x00\x00\x00",
                      13) +
          row + hasProp + end,  // 64-bit
      head + col + row +
          std::string("\x04"
                      "Cell\x06\x01\xC4",
                      8) +
          hasProp + end,  // ANSI beyond ASCII
      head + col + row +
          std::string("\x04"
                      "Cell\x14\x02\x00\x00\x00\xC3\x84",
                      12) +
          hasProp + end,  // UTF-8
      head + col + row +
          std::string("\x04"
                      "Cell\x0C\x01\x00\x00\x00z",
                      11) +
          hasProp + end,  // long ASCII
      head + col + row +
          std::string("\x04"
                      "Cell\x07\x02"
                      "ab",
                      9) +
          hasProp + end,  // an identifier
      head + col + row + cell +
          std::string("\x07"
                      "HasProp\x02\x01",
                      10) +
          end,                                                         // an integer for a Boolean
      head + col + row + cell + hasProp + std::string("\x00\x01", 2),  // a child list
      head + col + row +
          std::string("\x03"
                      "Tag\x02\x01",
                      6) +
          hasProp + end,  // an unknown entry
  };
  // No form has a literal expected result: the component reader decides whether it is accepted,
  // with which values, or refused with which message. A failure prints the size of the form, which
  // helps to find it in the list.
  for (const std::string& bytes : forms) EXPECT_EQ(OneStepRead(bytes), ComponentRead(bytes)) << bytes.size();
}

TEST(CellRecordOneStep, DamagedRecordsFailAsTheComponentReader) {
  for (const CellRecordCase& c : CellRecordCases()) {
    const std::string bytes = GenericCellRecord(c);
    // Runs from the empty input to one byte short of the whole record, so even a record that lacks
    // only its last closing zero is tried.
    for (size_t length = 0; length < bytes.size(); ++length) {
      const std::string cut = bytes.substr(0, length);
      const CellRecordOutcome fast = OneStepRead(cut);
      EXPECT_EQ(fast, ComponentRead(cut)) << c.Col << " cut at " << length;
      // Needed besides the comparison, which would also hold if both readers accepted the cut
      // record.
      EXPECT_TRUE(fast.Error) << c.Col << " cut at " << length;
    }
  }
  // Lengths that run past the end or are negative.
  const std::string head = std::string(
      "TPF0\x0BTGridCellIO\x00\x03"
      "Col\x02\x01\x03"
      "Row\x02\x01\x04"
      "Cell",
      34);
  // The first length is -1 as a signed number. The second asks for 16 bytes where 13 remain. The
  // last two fit, but swallow the start of the next entry: a length of 5 takes "ab", the byte 7
  // and "Ha", so the following "s" (115) is read as a name length with only 7 bytes left.
  for (const std::string& value : {std::string("\x0C\xFF\xFF\xFF\xFF", 5),
                                   std::string("\x14\x10\x00\x00\x00"
                                               "ab",
                                               7),
                                   std::string("\x12\x02\x00\x00\x00\x41\x00", 7),
                                   std::string("\x06\x05"
                                               "ab",
                                               4)}) {
    const std::string bytes = head + value +
                              std::string(
                                  "\x07"
                                  "HasProp\x08\x00\x00",
                                  11);
    EXPECT_EQ(OneStepRead(bytes), ComponentRead(bytes));
    EXPECT_TRUE(OneStepRead(bytes).Error);
  }
}

// A stream without a block of memory is read by the component reader.
class CellRecordPipe : public TStream {
 public:
  explicit CellRecordPipe(const std::string& bytes) : FBytes(bytes) {}
  int64_t Read(void* buffer, int64_t count) override {
    // The difference is zero at the end and negative after a seek beyond it. Both must return 0
    // before the count is cast to an unsigned size for the copy.
    const int64_t available = std::min<int64_t>(count, static_cast<int64_t>(FBytes.size()) - FPosition);
    if (available <= 0) return 0;
    std::memcpy(buffer, FBytes.data() + FPosition, static_cast<size_t>(available));
    FPosition += available;
    return available;
  }
  int64_t Write(const void*, int64_t) override { return 0; }
  // Moves to the chosen base plus the offset without clamping, so Seek(0, soCurrent) just reports
  // the position. Read copes with a position behind the end.
  int64_t Seek(int64_t offset, TSeekOrigin origin) override {
    FPosition = (origin == soBeginning ? 0
                 : origin == soCurrent ? FPosition
                                       : static_cast<int64_t>(FBytes.size())) +
                offset;
    return FPosition;
  }

 private:
  std::string FBytes;
  int64_t FPosition = 0;
};

TEST(CellRecordOneStep, OtherStreamsAreReadByTheComponentReader) {
  const CellRecordCase c{12, 34, u"\u00C4sche", true};
  CellRecordPipe pipe(GenericCellRecord(c));
  TGridCellIO record(nullptr);
  ReadCellRecord(pipe, record);
  EXPECT_EQ(record.Col, 12);
  EXPECT_EQ(record.Row, 34);
  EXPECT_EQ(record.Cell, c.Text);
  EXPECT_TRUE(record.HasProp);
  // The pipe holds one record and nothing else, so a complete read has to end at its size.
  EXPECT_EQ(pipe.Position(), static_cast<int64_t>(GenericCellRecord(c).size()));
}

}  // namespace
