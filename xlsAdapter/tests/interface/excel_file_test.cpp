// The abstract spreadsheet-file interface: every operation of the base fails
// with the abstract-call error; the indexed properties read through them.
#include <gtest/gtest.h>

#include <functional>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/messages.h"
#include "xlsAdapter/interface/excel_file.h"

namespace {

TEST(ExcelFile, EveryBaseOperationRaisesTheAbstractError) {
  TExcelFile file;
  TMemoryStream stream;
  TXlsImgTypes type;
  TClientAnchor anchor;
  // These only receive the out arguments of GetFrozenPanes.
  int32_t a = 0, b = 0;
  // Each operation sits in a lambda of its own, so an exception ends that call alone and the loop
  // can go on to the next.
  const std::function<void()> calls[] = {
      [&] { file.GetCellValue(1, 1); },
      [&] { file.SetCellValue(1, 1, Variant(1)); },
      [&] { file.RangeCount(); },
      [&] { file.ActiveSheet(); },
      [&] { file.SetActiveSheet(1); },
      [&] { file.GetFormatList(0); },
      [&] { file.Margins(); },
      [&] { file.InvalidateFormulas(); },
      [&] { file.Connect(); },
      [&] { file.Disconnect(); },
      [&] { file.OpenFile(u"x.xls"); },
      [&] { file.NewFile(1); },
      [&] { file.LoadFromStream(stream); },
      [&] { file.CloseFile(); },
      [&] { file.Save(false, u"x.xls", nullptr, nullptr, nullptr); },
      [&] { file.AssignPicture(1, 0, {}, xli_Png); },
      [&] { file.AssignPicture(1, 0, {}, xli_Png, {}, at_MoveAndResize); },
      [&] { file.GetPicture(1, 0, stream, type, anchor); },
      [&] { file.SetCellString(1, 1, u"1", u"", u""); },
      [&] { file.SetCellString(1, 1, u"1", TRazFormat{}, u"", u""); },
      [&] { file.CopyToClipboard(); },
      [&] { file.CopyToClipboard(TXlsCellRange{}); },
      [&] { file.GetFrozenPanes(a, b); },
      [&] { file.HasAutoFilter(); },
      [&] { file.HasAutoFilter(1, 1); },
      [&] { file.GetAutoFilterRange(); },
  };
  // The lambdas have no names, so a failure is reported by its position in the list, counted from
  // 0.
  for (size_t i = 0; i < std::size(calls); ++i) {
    try {
      calls[i]();
      // Reached only when the operation did not raise. The failure is recorded and the loop
      // carries on.
      ADD_FAILURE() << "call " << i << " returned";
    } catch (const EAbstractError& e) {
      EXPECT_EQ(e.Message(), Messages::SAbstractError) << "call " << i;
    }
  }
}

// A file that answers a few reads with their arguments.
class EchoFile : public TExcelFile {
 public:
  // Row and column stay apart in the result: (3, 4) gives 3004, while swapped arguments would give
  // 4003.
  Variant GetCellValue(int32_t aRow, int32_t aCol) override { return Variant(aRow * 1000 + aCol); }
  int32_t GetRangeC2(int32_t index) override { return index + 7; }
  // The fields run left, top, right, bottom, so row 5 and column 6 give {6, 5, 7, 7}.
  TXlsCellRange GetCellMergedBounds(int32_t aRow, int32_t aCol) override { return {aCol, aRow, aCol + 1, aRow + 2}; }
};

TEST(ExcelFile, IndexedPropertiesReadThroughTheirOperations) {
  EchoFile file;
  EXPECT_EQ(file.CellValue(3, 4).AsInteger(), 3004);
  EXPECT_EQ(file.RangeC2(2), 9);
  EXPECT_EQ(file.CellMergedBounds(5, 6), (TXlsCellRange{6, 5, 7, 7}));
  // EchoFile does not override the formula read, so the property reaches the base operation and
  // its error comes through.
  EXPECT_THROW(file.CellFormula(1, 1), EAbstractError);
}

}  // namespace
