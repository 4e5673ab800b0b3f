// Every operation of the file interface that takes a row, column, sheet,
// count or list index, called with values outside its domain (below zero, zero
// where counting starts at 1, past the last, huge): it either raises the
// engine's error or answers without raising, and in both cases the workbook
// saves to the same bytes as before the call.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "xlsAdapter/interface/xls_file.h"
#include "xlsAdapter/tests/interface/xls_file_test_support.h"

namespace {

ByteArray SavedBytes(TXLSFile& File) {
  TMemoryStream stream;
  File.Save(false, u"", nullptr, nullptr, &stream);
  const uint8_t* data = static_cast<const uint8_t*>(stream.Memory());
  return ByteArray(data, data + stream.Size());
}

ByteArray APicture() {
  ByteArray bytes = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  for (int i = 0; i < 64; ++i) bytes.push_back(static_cast<uint8_t>(i * 13));
  return bytes;
}

TImageProperties ABox() {
  TImageProperties box;
  box.Row1 = 3;
  box.Col1 = 2;
  box.Row2 = 5;
  box.Col2 = 3;
  return box;
}

// Three sheets, the second active: cells, a formula across sheets, a merged
// range, a named range, a picture, a note and a hyperlink, so that a call that
// shifts or drops anything shows in the saved bytes.
ByteArray AWorkbook() {
  TXLSFile file;
  file.Connect();
  file.NewFile(3);
  for (int32_t sheet = 1; sheet <= 3; ++sheet) {
    file.SetActiveSheet(sheet);
    file.SetActiveSheetName(String(u"Sheet") + IntToStr(sheet));
    file.SetCellValue(1, 1, Variant(String(u"sheet ") + IntToStr(sheet)));
    file.SetCellValue(2, 2, Variant(sheet * 1.5));
  }
  file.SetActiveSheet(2);
  file.SetCellFormula(3, 1, u"=Sheet3!B2+Sheet1!B2");
  file.MergeCells(4, 1, 5, 2);
  TXlsNamedRange range{u"Counts", u"=Sheet2!$A$1:$B$2"};
  file.AddRange(range);
  file.AddImage(APicture(), xli_Png, ABox(), at_MoveAndResize);
  file.SetCellComment(2, 2, u"a note", ABox());
  file.AddHyperLink(TXlsCellRange{1, 1, 1, 1}, THyperLink{});
  file.BeginSheet();
  return SavedBytes(file);
}

// Values outside each kind of argument's domain.
using Outside = std::vector<int32_t>;
const Outside kRows = {-1, 0, 65537, INT32_MAX, -70000};
const Outside kCols = {-1, 0, 257, INT32_MAX, -70000};
const Outside kSheets = {-1, 0, 4, INT32_MAX, -70000};
// The sheet to copy: below 1 asks for a blank sheet, so only numbers past the
// last sheet are outside.
const Outside kSources = {4, 1000, INT32_MAX};
// Where sheets go: before sheet 1 to 4, the last place after the third sheet.
const Outside kPlaces = {-1, 0, 5, INT32_MAX, -70000};
// Positions in a list counted from 0 (pictures, notes, fonts, formats, merged
// ranges); each list of the workbook holds fewer than 1000 entries.
const Outside kPositions = {-1, 1000, INT32_MAX, -70000};
// Numbers in a list counted from 1 (named ranges, hyperlinks).
const Outside kNumbers = {-1, 0, 1000, INT32_MAX, -70000};
const Outside kCounts = {-1, -70000, INT32_MAX};
// Page breaks are kept by the first row or column after them, counted from 0.
const Outside kBreakRows = {-1, 65536, INT32_MAX, -70000};
const Outside kBreakCols = {-1, 256, INT32_MAX, -70000};
// The first unfrozen row and column: at or below 1 nothing is frozen.
const Outside kFirstUnfrozenRows = {65537, INT32_MAX};
const Outside kFirstUnfrozenCols = {257, INT32_MAX};
// Outline levels have no outside: a level is stored as its low three bits.
// Column offsets from the column bounds, which start at column 1.
const Outside kOffsets = {-1, 256, INT32_MAX, -70000};

struct Refusal {
  std::string name;
  const Outside& outside;
  std::function<void(TXLSFile&, int32_t)> call;
};

std::vector<Refusal> Operations() {
  const Variant one(1);
  return {
      {"GetCellValue row", kRows, [](TXLSFile& f, int32_t v) { f.GetCellValue(v, 1); }},
      {"GetCellValue col", kCols, [](TXLSFile& f, int32_t v) { f.GetCellValue(1, v); }},
      {"SetCellValue row", kRows, [=](TXLSFile& f, int32_t v) { f.SetCellValue(v, 1, one); }},
      {"SetCellValue col", kCols, [=](TXLSFile& f, int32_t v) { f.SetCellValue(1, v, one); }},
      {"SetCellFormula row", kRows, [](TXLSFile& f, int32_t v) { f.SetCellFormula(v, 1, u"=1+2"); }},
      {"SetCellString col", kCols, [](TXLSFile& f, int32_t v) { f.SetCellString(1, v, u"12", u"", u""); }},
      {"GetCommentsCount", kRows, [](TXLSFile& f, int32_t v) { f.GetCommentsCount(v); }},
      {"GetCommentText row", kRows, [](TXLSFile& f, int32_t v) { f.GetCommentText(v, 0); }},
      {"GetCommentText pos", kPositions, [](TXLSFile& f, int32_t v) { f.GetCommentText(2, v); }},
      {"GetCommentColumn pos", kPositions, [](TXLSFile& f, int32_t v) { f.GetCommentColumn(2, v); }},
      {"AssignComment pos", kPositions, [](TXLSFile& f, int32_t v) { f.AssignComment(2, v, u"x"); }},
      {"GetCellComment row", kRows, [](TXLSFile& f, int32_t v) { f.GetCellComment(v, 2); }},
      {"SetCellComment col", kCols, [](TXLSFile& f, int32_t v) { f.SetCellComment(2, v, u"", ABox()); }},
      {"GetPictureName pos", kPositions, [](TXLSFile& f, int32_t v) { f.GetPictureName(-1, v); }},
      {"GetPictureName row pos", kPositions, [](TXLSFile& f, int32_t v) { f.GetPictureName(3, v); }},
      {"GetPicturesCount", kRows, [](TXLSFile& f, int32_t v) { f.GetPicturesCount(v); }},
      {"GetPicture pos", kPositions,
       [](TXLSFile& f, int32_t v) {
         TMemoryStream pic;
         TXlsImgTypes type{};
         TClientAnchor anchor{};
         f.GetPicture(-1, v, pic, type, anchor);
       }},
      {"AssignPicture pos", kPositions, [](TXLSFile& f, int32_t v) { f.AssignPicture(-1, v, APicture(), xli_Png); }},
      {"AssignPictureProperties pos", kPositions,
       [](TXLSFile& f, int32_t v) { f.AssignPictureProperties(-1, v, ABox(), at_MoveAndResize); }},
      {"DeleteImage", kPositions, [](TXLSFile& f, int32_t v) { f.DeleteImage(v); }},
      {"ClearImage", kPositions, [](TXLSFile& f, int32_t v) { f.ClearImage(v); }},
      {"GetRangeName", kNumbers, [](TXLSFile& f, int32_t v) { f.GetRangeName(v); }},
      {"GetRangeR1", kNumbers, [](TXLSFile& f, int32_t v) { f.GetRangeR1(v); }},
      {"SetRangeR1 index", kNumbers, [](TXLSFile& f, int32_t v) { f.SetRangeR1(v, 1); }},
      {"SetRangeC2 index", kNumbers, [](TXLSFile& f, int32_t v) { f.SetRangeC2(v, 1); }},
      {"GetRangeSheet", kNumbers, [](TXLSFile& f, int32_t v) { f.GetRangeSheet(v); }},
      {"SetBounds", kNumbers, [](TXLSFile& f, int32_t v) { f.SetBounds(v); }},
      {"GetColumnWidth", kCols, [](TXLSFile& f, int32_t v) { f.GetColumnWidth(v); }},
      {"GetRowHeight", kRows, [](TXLSFile& f, int32_t v) { f.GetRowHeight(v); }},
      {"SetColumnWidth col", kCols, [](TXLSFile& f, int32_t v) { f.SetColumnWidth(v, 3000); }},
      {"SetRowHeight row", kRows, [](TXLSFile& f, int32_t v) { f.SetRowHeight(v, 300); }},
      {"GetRowHidden", kRows, [](TXLSFile& f, int32_t v) { f.GetRowHidden(v); }},
      {"SetRowHidden", kRows, [](TXLSFile& f, int32_t v) { f.SetRowHidden(v, true); }},
      {"SetColumnHidden", kCols, [](TXLSFile& f, int32_t v) { f.SetColumnHidden(v, true); }},
      {"GetAutoRowHeight", kRows, [](TXLSFile& f, int32_t v) { f.GetAutoRowHeight(v); }},
      {"SetAutoRowHeight", kRows, [](TXLSFile& f, int32_t v) { f.SetAutoRowHeight(v, false); }},
      {"GetColumnFormat", kCols, [](TXLSFile& f, int32_t v) { f.GetColumnFormat(v); }},
      {"SetColumnFormat col", kCols, [](TXLSFile& f, int32_t v) { f.SetColumnFormat(v, 15); }},
      {"SetRowFormat row", kRows, [](TXLSFile& f, int32_t v) { f.SetRowFormat(v, 15); }},
      {"SetCellFormat col", kCols, [](TXLSFile& f, int32_t v) { f.SetCellFormat(1, v, 15); }},
      {"GetFontList", kPositions, [](TXLSFile& f, int32_t v) { f.GetFontList(v); }},
      {"GetFormatList", kPositions, [](TXLSFile& f, int32_t v) { f.GetFormatList(v); }},
      {"GetCellMergedBounds row", kRows, [](TXLSFile& f, int32_t v) { f.GetCellMergedBounds(v, 1); }},
      {"GetCellMergedList", kPositions, [](TXLSFile& f, int32_t v) { f.GetCellMergedList(v); }},
      {"MergeCells first row", kRows, [](TXLSFile& f, int32_t v) { f.MergeCells(v, 1, 2, 2); }},
      {"MergeCells last col", kCols, [](TXLSFile& f, int32_t v) { f.MergeCells(7, 1, 8, v); }},
      {"UnMergeCells row", kRows, [](TXLSFile& f, int32_t v) { f.UnMergeCells(v, 1, 5, 2); }},
      {"SetActiveSheet then read", kSheets,
       [](TXLSFile& f, int32_t v) {
         f.SetActiveSheet(v);
         f.GetCellValue(1, 1);
       }},
      {"SelectSheet", kSheets, [](TXLSFile& f, int32_t v) { f.SelectSheet(v); }},
      {"IsWorksheet", kSheets, [](TXLSFile& f, int32_t v) { f.IsWorksheet(v); }},
      {"DeleteSheet count", kCounts, [](TXLSFile& f, int32_t v) { f.DeleteSheet(v); }},
      {"InsertAndCopySheets from", kSources, [](TXLSFile& f, int32_t v) { f.InsertAndCopySheets(v, 1, 1); }},
      {"InsertAndCopySheets before", kPlaces, [](TXLSFile& f, int32_t v) { f.InsertAndCopySheets(1, v, 1); }},
      {"InsertAndCopySheets count", kCounts, [](TXLSFile& f, int32_t v) { f.InsertAndCopySheets(1, 1, v); }},
      {"InsertAndCopyRows first", kRows, [](TXLSFile& f, int32_t v) { f.InsertAndCopyRows(v, 2, 3, 1, false); }},
      {"InsertAndCopyRows dest", kRows, [](TXLSFile& f, int32_t v) { f.InsertAndCopyRows(1, 2, v, 1, false); }},
      {"InsertAndCopyRows count", kCounts, [](TXLSFile& f, int32_t v) { f.InsertAndCopyRows(1, 2, 3, v, false); }},
      {"InsertAndCopyCols first", kCols, [](TXLSFile& f, int32_t v) { f.InsertAndCopyCols(v, 2, 3, 1, false); }},
      {"InsertAndCopyCols dest", kCols, [](TXLSFile& f, int32_t v) { f.InsertAndCopyCols(1, 2, v, 1, false); }},
      {"InsertAndCopyCols count", kCounts, [](TXLSFile& f, int32_t v) { f.InsertAndCopyCols(1, 2, 3, v, false); }},
      {"DeleteRows row", kRows, [](TXLSFile& f, int32_t v) { f.DeleteRows(v, 1); }},
      {"DeleteRows count", kCounts, [](TXLSFile& f, int32_t v) { f.DeleteRows(2, v); }},
      {"DeleteCols col", kCols, [](TXLSFile& f, int32_t v) { f.DeleteCols(v, 1); }},
      {"DeleteCols count", kCounts, [](TXLSFile& f, int32_t v) { f.DeleteCols(2, v); }},
      {"InsertHPageBreak", kBreakRows, [](TXLSFile& f, int32_t v) { f.InsertHPageBreak(v); }},
      {"InsertVPageBreak", kBreakCols, [](TXLSFile& f, int32_t v) { f.InsertVPageBreak(v); }},
      {"DeleteHPageBreak", kBreakRows, [](TXLSFile& f, int32_t v) { f.DeleteHPageBreak(v); }},
      {"HasVPageBreak", kBreakCols, [](TXLSFile& f, int32_t v) { f.HasVPageBreak(v); }},
      {"CellCount", kRows, [](TXLSFile& f, int32_t v) { f.CellCount(v); }},
      {"GetCellData offset", kOffsets, [](TXLSFile& f, int32_t v) { f.GetCellData(1, v); }},
      {"AssignCellData offset", kOffsets, [=](TXLSFile& f, int32_t v) { f.AssignCellData(1, v, one); }},
      {"AssignBlockData col", kOffsets, [=](TXLSFile& f, int32_t v) { f.AssignBlockData(1, v, one); }},
      {"IsEmptyRow", kRows, [](TXLSFile& f, int32_t v) { f.IsEmptyRow(v); }},
      {"ColByIndex", kPositions, [](TXLSFile& f, int32_t v) { f.ColByIndex(2, v); }},
      {"ColIndexCount", kRows, [](TXLSFile& f, int32_t v) { f.ColIndexCount(v); }},
      {"ColIndex", kCols, [](TXLSFile& f, int32_t v) { f.ColIndex(2, v); }},
      {"GetHyperLink", kNumbers, [](TXLSFile& f, int32_t v) { f.GetHyperLink(v); }},
      {"SetHyperLink", kNumbers, [](TXLSFile& f, int32_t v) { f.SetHyperLink(v, THyperLink{}); }},
      {"GetHyperLinkCellRange", kNumbers, [](TXLSFile& f, int32_t v) { f.GetHyperLinkCellRange(v); }},
      {"DeleteHyperLink", kNumbers, [](TXLSFile& f, int32_t v) { f.DeleteHyperLink(v); }},
      {"GetRowOutlineLevel", kRows, [](TXLSFile& f, int32_t v) { f.GetRowOutlineLevel(v); }},
      {"SetRowOutlineLevel row", kRows, [](TXLSFile& f, int32_t v) { f.SetRowOutlineLevel(v, 3, 1); }},
      {"SetColOutlineLevel col", kCols, [](TXLSFile& f, int32_t v) { f.SetColOutlineLevel(1, v, 1); }},
      {"FreezePanes col", kFirstUnfrozenCols, [](TXLSFile& f, int32_t v) { f.FreezePanes(1, v); }},
      {"FreezePanes row", kFirstUnfrozenRows, [](TXLSFile& f, int32_t v) { f.FreezePanes(v, 1); }},
      {"AutofitRow", kRows, [](TXLSFile& f, int32_t v) { f.AutofitRow(v, 2, true, true, 1); }},
      {"AutofitCol", kCols, [](TXLSFile& f, int32_t v) { f.AutofitCol(1, v, false, 1); }},
      {"SetAutoFilter row", kRows, [](TXLSFile& f, int32_t v) { f.SetAutoFilter(v, 1, 2); }},
      {"SetAutoFilter col", kCols, [](TXLSFile& f, int32_t v) { f.SetAutoFilter(1, 1, v); }},
      {"HasAutoFilter cell", kCols, [](TXLSFile& f, int32_t v) { f.HasAutoFilter(v, v); }},
      {"PasteFromClipboard row", kRows, [](TXLSFile& f, int32_t v) { f.PasteFromClipboard(v, 1); }},
      {"CopyToClipboard range", kCols,
       [](TXLSFile& f, int32_t v) {
         f.CopyToClipboard(TXlsCellRange{v, 1, 2, v});
       }},
  };
}

TEST(RefusedArgumentsTest, AnOperationCalledOutsideItsDomainLeavesTheWorkbookAsItWas) {
  const ByteArray workbook = AWorkbook();
  const auto open = [&](TXLSFile& file) {
    TMemoryStream stream;
    stream.Write(workbook.data(), static_cast<int64_t>(workbook.size()));
    stream.SetPosition(0);
    file.Connect();
    file.LoadFromStream(stream);
    file.SetActiveSheet(2);
    file.BeginSheet();
    // Reading any cell format puts the number formats in the order of their
    // ids, the order the file then saves them in (cells name formats by id,
    // so the order means nothing): read one before every call.
    file.GetFormatList(0);
  };
  ByteArray unchanged;
  {
    TXLSFile file;
    open(file);
    unchanged = SavedBytes(file);
  }
  for (const Refusal& operation : Operations()) {
    for (const int32_t value : operation.outside) {
      SCOPED_TRACE(operation.name + " with " + std::to_string(value));
      TXLSFile file;
      open(file);
      try {
        operation.call(file, value);
      } catch (const Exception&) {
        // The engine's own error: the call was refused.
      }
      file.SetActiveSheet(2);
      EXPECT_EQ(SavedBytes(file), unchanged);
    }
  }
}

}  // namespace
