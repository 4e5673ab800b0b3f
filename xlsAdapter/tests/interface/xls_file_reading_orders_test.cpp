// Workbooks read, edited and closed in the orders a program meets them: two
// open at once and closed in either order, a read that fails half way, edits
// between reads, a workbook closed by another thread while one is read, and a
// sheet whose arrays of rows reach their largest size and shrink again. Each
// reads back what it reads alone, and saves the same bytes.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "platform/rtl/memory_stream.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/support/message_of.h"
#include "xlsAdapter/interface/xls_file.h"
#include "xlsAdapter/tests/storage/compound_document_builder.h"

namespace {

// A workbook of two sheets: on the first, rows of numbers, shared texts,
// Booleans and formulas with given results; seed tells workbooks apart.
std::vector<uint8_t> MakeWorkbook(int32_t rows, int32_t seed) {
  TXLSFile file;
  file.Connect();
  file.NewFile(2);
  file.SetActiveSheet(1);
  for (int32_t row = 1; row <= rows; ++row) {
    file.SetCellValue(row, 1, Variant(row * seed + 0.25));
    file.SetCellValue(row, 2, Variant(u"text " + IntToStr(row % 40 + seed)));
    file.SetCellValue(row, 3, Variant(row % 3 == 0));
    file.SetCellFormulaX(row, 4, u"=A" + IntToStr(row) + u"*2", Variant(2 * (row * seed + 0.25)));
  }
  file.SetActiveSheet(2);
  file.SetCellValue(2, 2, Variant(u"second " + IntToStr(seed)));
  TMemoryStream stream;
  file.Save(false, u"", nullptr, nullptr, &stream);
  file.Disconnect();
  return StreamBytes(stream);
}

void Open(TXLSFile& file, const std::vector<uint8_t>& bytes) {
  TMemoryStream stream;
  LoadStream(stream, bytes);
  file.LoadFromStream(stream);
}

// Everything a reader sees of an open workbook: each cell's value and formula
// on every sheet, then the bytes it saves.
struct TReading {
  std::vector<String> Cells;
  std::vector<uint8_t> Saved;
  bool operator==(const TReading&) const = default;
};

TReading Read(TXLSFile& file) {
  TReading reading;
  for (int32_t sheet = 1; sheet <= file.SheetCount(); ++sheet) {
    file.SetActiveSheet(sheet);
    const int32_t rows = file.MaxRow(), cols = file.MaxCol();
    for (int32_t row = 1; row <= rows; ++row)
      for (int32_t col = 1; col <= cols; ++col)
        reading.Cells.push_back(VarToStr(file.GetCellValue(row, col)) + u"|" + file.GetCellFormula(row, col));
  }
  file.SetActiveSheet(1);
  TMemoryStream stream;
  file.Save(false, u"", nullptr, nullptr, &stream);
  reading.Saved = StreamBytes(stream);
  return reading;
}

TReading ReadAlone(const std::vector<uint8_t>& bytes) {
  TXLSFile file;
  file.Connect();
  Open(file, bytes);
  TReading reading = Read(file);
  file.Disconnect();
  return reading;
}

class ReadingOrders : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    First = new std::vector<uint8_t>(MakeWorkbook(3000, 3));
    Second = new std::vector<uint8_t>(MakeWorkbook(2000, 7));
    FirstAlone = new TReading(ReadAlone(*First));
    SecondAlone = new TReading(ReadAlone(*Second));
  }
  static void TearDownTestSuite() {
    delete First;
    delete Second;
    delete FirstAlone;
    delete SecondAlone;
  }
  static inline std::vector<uint8_t>* First = nullptr;
  static inline std::vector<uint8_t>* Second = nullptr;
  static inline TReading* FirstAlone = nullptr;
  static inline TReading* SecondAlone = nullptr;
};

TEST_F(ReadingOrders, TwoWorkbooksOpenAtOnceClosedInEitherOrder) {
  for (const bool firstClosesFirst : {true, false}) {
    TXLSFile first, second;
    first.Connect();
    second.Connect();
    Open(first, *First);
    Open(second, *Second);
    (firstClosesFirst ? first : second).Disconnect();
    TXLSFile& open = firstClosesFirst ? second : first;
    EXPECT_TRUE(Read(open) == (firstClosesFirst ? *SecondAlone : *FirstAlone)) << firstClosesFirst;
    // A third read while one is still open lands among the freed records.
    TXLSFile third;
    third.Connect();
    Open(third, firstClosesFirst ? *First : *Second);
    EXPECT_TRUE(Read(third) == (firstClosesFirst ? *FirstAlone : *SecondAlone)) << firstClosesFirst;
    EXPECT_TRUE(Read(open) == (firstClosesFirst ? *SecondAlone : *FirstAlone)) << firstClosesFirst;
    open.Disconnect();
    third.Disconnect();
  }
}

// The workbook with a text cell in the middle of its first sheet moved past
// the last column: the read fails there, with records of the sheet made.
std::vector<uint8_t> DamagedFirst(const std::vector<uint8_t>& bytes) {
  TMemoryStream source;
  LoadStream(source, bytes);
  TOle2File document(source);
  std::vector<uint8_t> workbook = ReadAll(document, u"Workbook");
  std::vector<size_t> cells;  // offsets of the text cells
  for (size_t at = 0; at + 4 <= workbook.size(); at += 4 + (workbook[at + 2] | workbook[at + 3] << 8))
    if (workbook[at] == 0xFD && workbook[at + 1] == 0x00) cells.push_back(at);
  const size_t middle = cells.at(cells.size() / 2);
  workbook[middle + 6] = 0x2C;  // column 300
  workbook[middle + 7] = 0x01;
  return BuildCompoundDocument({{u"Workbook", workbook}}).Bytes;
}

TEST_F(ReadingOrders, AReadThatFailsHalfWayLeavesTheOthersWhole) {
  const std::vector<uint8_t> damaged = DamagedFirst(*First);
  TXLSFile open, failing;
  open.Connect();
  Open(open, *Second);
  failing.Connect();
  EXPECT_EQ(MessageOf([&] { Open(failing, damaged); }), u"Invalid Column (300)");
  EXPECT_TRUE(Read(open) == *SecondAlone);
  Open(failing, *First);
  EXPECT_TRUE(Read(failing) == *FirstAlone);
  open.Disconnect();
  failing.Disconnect();
  // And with nothing else open.
  TXLSFile alone;
  alone.Connect();
  EXPECT_EQ(MessageOf([&] { Open(alone, damaged); }), u"Invalid Column (300)");
  Open(alone, *Second);
  EXPECT_TRUE(Read(alone) == *SecondAlone);
  alone.Disconnect();
}

// Cells made and removed through the interface, each record on its own, come
// and go between two reads and while a read's records are held.
TEST_F(ReadingOrders, EditsBetweenReadsKeepTheirOwnCells) {
  TXLSFile edited;
  edited.Connect();
  edited.NewFile(1);
  edited.SetActiveSheet(1);
  for (int32_t row = 1; row <= 2000; ++row) edited.SetCellValue(row, 2, Variant(u"edit " + IntToStr(row)));
  TXLSFile read;
  read.Connect();
  Open(read, *First);
  for (int32_t row = 1; row <= 2000; row += 2) edited.SetCellValue(row, 2, Variant());
  edited.DeleteRows(1, 500);
  for (int32_t row = 1; row <= 3000; ++row) edited.SetCellValue(row, 5, Variant(row * 1.5));
  read.Disconnect();
  read.Connect();
  Open(read, *Second);
  EXPECT_TRUE(Read(read) == *SecondAlone);
  read.Disconnect();
  for (int32_t row = 1; row <= 1500; ++row) {
    const int32_t before = row + 500;
    ASSERT_EQ(VarToStr(edited.GetCellValue(row, 2)), before % 2 == 0 ? u"edit " + IntToStr(before) : String()) << row;
  }
  for (int32_t row = 1; row <= 3000; ++row) ASSERT_EQ(edited.GetCellValue(row, 5).AsDouble(), row * 1.5) << row;
  edited.Disconnect();
}

// Records made by this thread go back from another thread, which holds the
// pool for the close, while this one reads.
TEST_F(ReadingOrders, AWorkbookClosedByAnotherThreadWhileOneIsRead) {
  for (int round = 0; round < 3; ++round) {
    auto closing = std::make_unique<TXLSFile>();
    closing->Connect();
    Open(*closing, *First);
    std::thread closer([&] { closing.reset(); });
    TXLSFile read;
    read.Connect();
    Open(read, *Second);
    closer.join();
    EXPECT_TRUE(Read(read) == *SecondAlone) << round;
    read.Disconnect();
  }
}

// A cell on every row of the sheet: the sheet's arrays of rows reach their
// largest size, lose most of their rows and grow again, while another
// workbook is read and closed.
TEST_F(ReadingOrders, ASheetOfEveryRowLosesAndRegainsItsRows) {
  TXLSFile full;
  full.Connect();
  full.NewFile(1);
  full.SetActiveSheet(1);
  constexpr int32_t rows = 65536, kept = rows - 60000;
  for (int32_t row = 1; row <= rows; ++row) full.SetCellValue(row, 1, Variant(double(row)));
  TXLSFile read;
  read.Connect();
  Open(read, *First);
  full.DeleteRows(kept + 1, rows - kept);
  EXPECT_EQ(full.MaxRow(), kept);
  full.InsertAndCopyRows(1, 1000, kept + 1, 59, false);  // a copy may not reach the last row
  for (int32_t row = kept + 59001; row <= rows; ++row) full.SetCellValue(row, 1, Variant(double(row)));
  read.Disconnect();
  EXPECT_EQ(full.MaxRow(), rows);
  for (int32_t row = 1; row <= rows; ++row) {
    const double expected = row <= kept || row > kept + 59000 ? row : (row - kept - 1) % 1000 + 1;
    ASSERT_EQ(full.GetCellValue(row, 1).AsDouble(), expected) << row;
  }
  TReading whole = Read(full);
  full.Disconnect();
  TXLSFile again;
  again.Connect();
  Open(again, whole.Saved);
  EXPECT_TRUE(Read(again) == whole);
  again.Disconnect();
}

}  // namespace
