// Merged areas, names, pictures, comments and hyperlinks of one sheet
// together: they follow inserted and deleted rows and columns alike and come
// back unchanged from a saved file.
#include <gtest/gtest.h>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/support/message_of.h"
#include "xlsAdapter/interface/xls_file.h"
#include "xlsAdapter/tests/interface/xls_file_test_support.h"

namespace {

ByteArray BlockPicture() {
  ByteArray bytes = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  for (int i = 0; i < 64; ++i) bytes.push_back(static_cast<uint8_t>(i * 5));
  return bytes;
}

TImageProperties BlockBox(int32_t row1, int32_t col1, int32_t row2, int32_t col2) {
  return TImageProperties{col1, 128, row1, 64, col2, 512, row2, 32, u""};
}

const THyperLink BlockLink{hl_URL, u"", u"", u"", u"https://example.org/", u""};

class StructureTest : public ::testing::Test {
 protected:
  StructureTest() {
    File.Connect();
    File.NewFile(2);
    File.SetActiveSheet(1);
  }

  void Reopen(TXLSFile& Into) { SaveAndReopen(File, Into, 1); }

  // Everything placed in rows 5 to 8 and columns 3 to 4 (1-based).
  void PlaceBlock() {
    File.MergeCells(5, 3, 8, 4);
    TXlsNamedRange name{u"Block", u"=Sheet1!$C$5:$D$8", 0, 0};
    File.AddRange(name);
    File.AddImage(BlockPicture(), xli_Png, BlockBox(5, 3, 8, 4), at_MoveAndResize);
    File.SetCellComment(5, 3, u"note", BlockBox(4, 5, 7, 6));
    File.AddHyperLink({3, 5, 4, 8}, BlockLink);
  }

  struct TBlock {
    TXlsCellRange merged, name, link;
    TClientAnchor anchor;
    int32_t commentRow = 0, commentCol = 0;
  };

  static TBlock BlockOf(TXLSFile& file) {
    TBlock block;
    EXPECT_EQ(file.CellMergedListCount(), 1);
    block.merged = file.GetCellMergedList(0);
    EXPECT_EQ(file.RangeCount(), 1);
    block.name = {file.GetRangeC1(1), file.GetRangeR1(1), file.GetRangeC2(1), file.GetRangeR2(1)};
    EXPECT_EQ(file.HyperLinkCount(), 1);
    block.link = file.GetHyperLinkCellRange(1);
    TMemoryStream picture;
    TXlsImgTypes type = xli_Unknown;
    EXPECT_EQ(file.GetPicturesCount(-1), 1);
    file.GetPicture(-1, 0, picture, type, block.anchor);
    for (int32_t row = 1; row <= 20 && block.commentRow == 0; ++row)
      if (file.GetCommentsCount(row) > 0) {
        block.commentRow = row;
        block.commentCol = file.GetCommentColumn(row, 0);
      }
    return block;
  }

  TXLSFile File;
};

TEST_F(StructureTest, EverythingOnTheSheetSurvivesSaveAndOpen) {
  PlaceBlock();
  const TBlock before = BlockOf(File);
  TXLSFile reopened;
  Reopen(reopened);
  const TBlock after = BlockOf(reopened);
  EXPECT_EQ(after.merged, before.merged);
  EXPECT_EQ(after.merged, (TXlsCellRange{3, 5, 4, 8}));
  EXPECT_EQ(after.name, before.name);
  EXPECT_EQ(after.name, (TXlsCellRange{3, 5, 4, 8}));
  EXPECT_EQ(after.link, (TXlsCellRange{3, 5, 4, 8}));
  EXPECT_EQ(after.anchor, before.anchor);
  EXPECT_EQ(after.anchor, (TClientAnchor{0, 3, 128, 5, 64, 4, 512, 8, 32}));
  EXPECT_EQ(after.commentRow, 5);
  EXPECT_EQ(after.commentCol, 3);
  EXPECT_EQ(reopened.GetCellComment(5, 3), u"note");
}

TEST_F(StructureTest, RowsInsertedAboveMoveEverythingAlikeAndSurviveSaveAndOpen) {
  PlaceBlock();
  File.InsertAndCopyRows(2, 3, 2, 1, false);  // two rows copied in at row 2
  TXLSFile reopened;
  Reopen(reopened);
  for (TXLSFile* file : {&File, &reopened}) {
    const TBlock block = BlockOf(*file);
    EXPECT_EQ(block.merged, (TXlsCellRange{3, 7, 4, 10}));
    EXPECT_EQ(block.name, (TXlsCellRange{3, 7, 4, 10}));
    EXPECT_EQ(block.link, (TXlsCellRange{3, 7, 4, 10}));
    EXPECT_EQ(block.anchor, (TClientAnchor{0, 3, 128, 7, 64, 4, 512, 10, 32}));
    EXPECT_EQ(block.commentRow, 7);
    EXPECT_EQ(file->GetCellComment(7, 3), u"note");
  }
}

TEST_F(StructureTest, ColumnsDeletedInsideShrinkEverythingAlike) {
  PlaceBlock();
  File.InsertAndCopyCols(1, 1, 1, 1, false);  // everything moves one column right: 4..5
  File.DeleteCols(5, 1);                      // the last column of the block goes
  const TBlock block = BlockOf(File);
  EXPECT_EQ(block.merged, (TXlsCellRange{4, 5, 4, 8}));
  EXPECT_EQ(block.name, (TXlsCellRange{4, 5, 4, 8}));
  EXPECT_EQ(block.anchor.Col1, 4);
  EXPECT_EQ(block.anchor.Col2, 5);
  EXPECT_EQ(block.anchor.Dx2, 0);
}

// A picture or comment box must lie on the sheet: the anchor keeps 16-bit
// rows and columns, so row 0 would be stored as row 65536 and column 300 as
// column 44. Such a box is refused and the sheet stays as it was.
TEST_F(StructureTest, PictureAndCommentBoxesOffTheSheetAreRefused) {
  File.AddImage(BlockPicture(), xli_Png, BlockBox(5, 3, 8, 4), at_MoveAndResize);
  const ByteArray other = {0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3, 4};
  struct Case {
    TImageProperties box;
    String message;
  } cases[] = {
      {BlockBox(0, 3, 8, 4), u"The index \"0\" of the property \"Row\" is not in the range 1-65536"},
      {BlockBox(5, 3, 65537, 4), u"The index \"65537\" of the property \"Row\" is not in the range 1-65536"},
      {BlockBox(5, 0, 8, 4), u"The index \"0\" of the property \"Column\" is not in the range 1-256"},
      {BlockBox(5, 3, 8, 300), u"The index \"300\" of the property \"Column\" is not in the range 1-256"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MessageOf([&] { File.AssignPictureProperties(-1, 0, c.box, at_MoveAndResize); }), c.message);
    EXPECT_EQ(MessageOf([&] { File.AssignPicture(-1, 0, other, xli_Jpeg, c.box, at_MoveAndResize); }), c.message);
    EXPECT_EQ(MessageOf([&] { File.AddImage(BlockPicture(), xli_Png, c.box, at_MoveAndResize); }), c.message);
    EXPECT_EQ(MessageOf([&] { File.SetCellComment(2, 2, u"note", c.box); }), c.message);
  }
  ASSERT_EQ(File.GetPicturesCount(-1), 1);
  TMemoryStream picture;
  TXlsImgTypes type = xli_Unknown;
  TClientAnchor anchor;
  File.GetPicture(-1, 0, picture, type, anchor);
  EXPECT_EQ(anchor, (TClientAnchor{0, 3, 128, 5, 64, 4, 512, 8, 32}));
  EXPECT_EQ(type, xli_Png);
  EXPECT_EQ(File.GetCommentsCount(2), 0);
}

// A file cut short anywhere either fails with an error of its own and leaves
// the workbook held before as it was, or lost nothing but unused bytes (the
// free entries at the end of the allocation table) and reads whole.
TEST_F(StructureTest, AFileCutShortAnywhereKeepsTheWorkbookHeldBefore) {
  PlaceBlock();
  const TBlock placed = BlockOf(File);
  TMemoryStream saved;
  File.Save(false, u"", nullptr, nullptr, &saved);
  const uint8_t* bytes = static_cast<const uint8_t*>(saved.Memory());
  const int64_t size = saved.Size();
  int32_t refused = 0;
  for (int64_t cut = 0; cut < size; cut += 61) {
    TXLSFile held;
    held.Connect();
    held.NewFile(3);
    held.SetActiveSheet(2);
    held.SetCellValue(4, 4, Variant(String(u"kept")));
    TMemoryStream part;
    part.WriteBuffer(bytes, cut);
    part.SetPosition(0);
    if (MessageOf([&] { held.LoadFromStream(part); }) != u"(no exception)") {
      ++refused;
      EXPECT_EQ(held.SheetCount(), 3) << cut;
      EXPECT_EQ(held.ActiveSheet(), 2) << cut;
      EXPECT_EQ(VarToStr(held.GetCellValue(4, 4)), u"kept") << cut;
      continue;
    }
    held.SetActiveSheet(1);
    const TBlock read = BlockOf(held);
    EXPECT_EQ(read.merged, placed.merged) << cut;
    EXPECT_EQ(read.name, placed.name) << cut;
    EXPECT_EQ(read.link, placed.link) << cut;
    EXPECT_EQ(read.anchor, placed.anchor) << cut;
    EXPECT_EQ(held.GetCellComment(5, 3), u"note") << cut;
    EXPECT_GT(cut, size - 512) << "only the allocation table's free end may go";
  }
  EXPECT_GT(refused, size / 61 - 8);
}

// A picture that keeps its size over a hidden row: rows inserted above move
// it and its far corner stays where its recorded height ends, the hidden row
// counting as nothing; the sizes of the rows it covers are unchanged, so the
// cells are the same as before, moved.
TEST_F(StructureTest, ASizeKeepingPictureOverAHiddenRowMovesWhole) {
  for (int32_t row = 1; row <= 20; ++row) File.SetRowHeight(row, 300);
  File.SetRowHidden(7, true);
  File.AddImage(BlockPicture(), xli_Png, BlockBox(5, 3, 9, 4), at_MoveAndDontResize);
  File.InsertAndCopyRows(1, 2, 1, 1, false);
  TMemoryStream picture;
  TXlsImgTypes type = xli_Unknown;
  TClientAnchor anchor;
  File.GetPicture(-1, 0, picture, type, anchor);
  EXPECT_EQ(anchor, (TClientAnchor{2, 3, 128, 7, 64, 4, 512, 11, 32}));
  EXPECT_TRUE(File.GetRowHidden(9));
}

// The cell of a new comment is named as the caller counts, from 1, like every
// other row and column that a write names.
TEST_F(StructureTest, ACommentCellOffTheSheetIsNamedAsTheCallerCounts) {
  struct Case {
    int32_t row, col;
    String message;
  } cases[] = {
      {70000, 2, u"The index \"70000\" of the property \"Row\" is not in the range 1-65536"},
      {0, 2, u"The index \"0\" of the property \"Row\" is not in the range 1-65536"},
      {2, 0, u"The index \"0\" of the property \"Column\" is not in the range 1-256"},
      {2, 257, u"The index \"257\" of the property \"Column\" is not in the range 1-256"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MessageOf([&] { File.SetCellComment(c.row, c.col, u"note", BlockBox(4, 5, 7, 6)); }), c.message)
        << c.row << "," << c.col;
  File.SetCellComment(65536, 256, u"last", BlockBox(65530, 250, 65533, 252));
  EXPECT_EQ(File.GetCellComment(65536, 256), u"last");
}

// A sheet copied with everything on it: the copy has the same merged area,
// picture, comment and hyperlink, and a copy of the sheet's own name that is
// local to the copy and points at it; all of it survives save and open.
TEST_F(StructureTest, ACopiedSheetTakesEverythingAlongAndKeepsItThroughSaveAndOpen) {
  File.MergeCells(5, 3, 8, 4);
  TXlsNamedRange name{u"Block", u"=Sheet1!$C$5:$D$8", 0, 1};
  File.AddRange(name);
  File.AddImage(BlockPicture(), xli_Png, BlockBox(5, 3, 8, 4), at_MoveAndResize);
  File.SetCellComment(5, 3, u"note", BlockBox(4, 5, 7, 6));
  File.AddHyperLink({3, 5, 4, 8}, BlockLink);
  File.InsertAndCopySheets(1, 2, 1);
  TXLSFile reopened;
  Reopen(reopened);
  for (TXLSFile* file : {&File, &reopened}) {
    ASSERT_EQ(file->SheetCount(), 3);
    ASSERT_EQ(file->RangeCount(), 2);
    for (int32_t sheet : {1, 2}) {
      file->SetActiveSheet(sheet);
      EXPECT_EQ(file->CellMergedListCount(), 1) << sheet;
      EXPECT_EQ(file->GetCellMergedList(0), (TXlsCellRange{3, 5, 4, 8})) << sheet;
      EXPECT_EQ(file->GetPicturesCount(-1), 1) << sheet;
      EXPECT_EQ(file->GetCellComment(5, 3), u"note") << sheet;
      EXPECT_EQ(file->HyperLinkCount(), 1) << sheet;
      EXPECT_EQ(file->GetRangeSheet(sheet), sheet) << sheet;
      EXPECT_EQ(file->GetRangeName(sheet), u"Block") << sheet;
      EXPECT_EQ(file->GetRangeR1(sheet), 5) << sheet;
      EXPECT_EQ(file->GetRangeC2(sheet), 4) << sheet;
    }
  }
}

}  // namespace
