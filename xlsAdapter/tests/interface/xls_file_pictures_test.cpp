// Pictures, comments and hyperlinks through TXLSFile, and the pixel
// conversions of picture boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/tests/support/needs_tool.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/support/message_of.h"
#include "xlsAdapter/sheets/chart_sheet.h"
#include "xlsAdapter/interface/image_placement.h"
#include "xlsAdapter/tests/storage/compound_document_builder.h"
#include "xlsAdapter/sheets/workbook.h"
#include "xlsAdapter/interface/xls_file.h"
#include "xlsAdapter/tests/interface/xls_file_test_support.h"

namespace {

// Adds pictures, comments and hyperlinks to a sheet, then reads them back either directly or from
// a saved and reopened copy. Pictures are addressed by a zero-based index, counted within one row
// through a row index or over the whole sheet when the row is -1. Many cases check that this row
// index follows deletions, insertions and clearing. The probe publishes GetTWorkbook so that a
// chart sheet can be put into the model. The placement cases convert between pixel sizes and cell
// anchors on columns and rows of known size.
class PicturesProbe : public TXLSFile {
 public:
  using TXLSFile::GetTWorkbook;
};

// Builds 128 bytes: the eight-byte PNG signature and a pattern of seed + i * 7 modulo 256.
// Different seeds below 256 differ in every pattern byte, so a mixed-up picture is noticed. The
// result is no decodable image, and tests also store it as xli_Jpeg, so the type read back is the
// one the caller gave.
ByteArray PictureBytes(uint8_t seed) {
  ByteArray bytes = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  for (int i = 0; i < 120; ++i) bytes.push_back(static_cast<uint8_t>(seed + i * 7));
  return bytes;
}

// Rows and columns are one-based. The four offsets are fixed and all different, so swapped fields
// show up in an anchor comparison.
TImageProperties Box(int32_t row1, int32_t col1, int32_t row2, int32_t col2) {
  TImageProperties box;
  box.Row1 = row1;
  box.Col1 = col1;
  box.Row2 = row2;
  box.Col2 = col2;
  box.dx1 = 100;
  box.dy1 = 50;
  box.dx2 = 900;
  box.dy2 = 200;
  return box;
}

// Copies the whole buffer from its start, whatever the stream's current position is.
ByteArray Read(TMemoryStream& stream) {
  const uint8_t* data = static_cast<const uint8_t*>(stream.Memory());
  return ByteArray(data, data + stream.Size());
}

// Works on the second of two sheets and leaves the first empty, so anything stored on the wrong
// sheet can be noticed.
class PicturesTest : public ::testing::Test {
 protected:
  PicturesTest() {
    File.Connect();
    File.NewFile(2);
    File.SetActiveSheet(2);
  }

  // Passes on the active sheet number, so tests can query the reopened file without selecting a
  // sheet themselves.
  void Reopen(PicturesProbe& Into) { SaveAndReopen(File, Into, File.ActiveSheet()); }

  // Row -1 makes the index count over the whole sheet, independent of the row index. The bytes and
  // the type are handed out only when the caller passes a pointer for them.
  TClientAnchor AnchorOf(TXLSFile& file, int32_t index, ByteArray* bytes = nullptr,
                         TXlsImgTypes* type = nullptr) {
    TMemoryStream picture;
    TXlsImgTypes picType = xli_Unknown;
    TClientAnchor anchor;
    file.GetPicture(-1, index, picture, picType, anchor);
    if (bytes) *bytes = Read(picture);
    if (type) *type = picType;
    return anchor;
  }

  PicturesProbe File;
};

TEST_F(PicturesTest, PicturesAreCountedPerRowFromTheIndexBuiltAtBeginSheet) {
  File.AddImage(PictureBytes(1), xli_Png, Box(5, 1, 7, 2), at_MoveAndResize);
  File.AddImage(PictureBytes(2), xli_Jpeg, Box(2, 3, 4, 4), at_MoveAndDontResize);
  File.AddImage(PictureBytes(3), xli_Png, Box(5, 6, 9, 8), at_DontMoveAndDontResize);
  File.BeginSheet();
  // A picture counts only for the row its top edge is in: the one spanning rows 2 to 4 is found in
  // row 2 but not in row 3. Row 0 and row -1 both give the sheet's total.
  EXPECT_EQ(File.GetPicturesCount(5), 2);
  EXPECT_EQ(File.GetPicturesCount(2), 1);
  EXPECT_EQ(File.GetPicturesCount(3), 0);
  EXPECT_EQ(File.GetPicturesCount(0), 3);
  EXPECT_EQ(File.GetPicturesCount(-1), 3);
  TMemoryStream picture;
  TXlsImgTypes type = xli_Unknown;
  TClientAnchor anchor;
  // Index 1 within row 5 is the third picture of the sheet, because the second one starts in row
  // 2.
  File.GetPicture(5, 1, picture, type, anchor);
  EXPECT_EQ(Read(picture), PictureBytes(3));
  EXPECT_EQ(anchor.Col1, 6);

  // Once built, the row index does not pick up an added picture until BeginSheet runs again. The
  // sheet total comes from elsewhere and rises to 4 at once.
  File.AddImage(PictureBytes(4), xli_Png, Box(3, 1, 4, 1), at_MoveAndResize);
  EXPECT_EQ(File.GetPicturesCount(3), 0);
  EXPECT_EQ(File.GetPicturesCount(-1), 4);
  File.BeginSheet();
  EXPECT_EQ(File.GetPicturesCount(3), 1);
}

TEST_F(PicturesTest, TheRowIndexIsBuiltOnFirstUseWithoutBeginSheet) {
  File.AddImage(PictureBytes(1), xli_Png, Box(4, 1, 6, 2), at_MoveAndResize);
  EXPECT_EQ(File.GetPicturesCount(4), 1);
  // A sheet without pictures still answers the count with 0, but asking for a picture's name in
  // such a row throws.
  PicturesProbe other;
  other.Connect();
  other.NewFile(1);
  other.SetActiveSheet(1);
  EXPECT_EQ(other.GetPicturesCount(4), 0);
  EXPECT_THROW(other.GetPictureName(4, 0), EListError);
}

TEST_F(PicturesTest, PicturesSurviveSaveAndOpenWithOneBasedAnchors) {
  File.AddImage(PictureBytes(1), xli_Png, Box(5, 2, 8, 4), at_MoveAndDontResize);
  File.AddImage(PictureBytes(9), xli_Jpeg, Box(1, 1, 2, 2), at_MoveAndResize);
  PicturesProbe reopened;
  Reopen(reopened);
  ASSERT_EQ(reopened.GetPicturesCount(-1), 2);
  ByteArray bytes;
  TXlsImgTypes type = xli_Unknown;
  const TClientAnchor first = AnchorOf(reopened, 0, &bytes, &type);
  EXPECT_EQ(bytes, PictureBytes(1));
  EXPECT_EQ(type, xli_Png);
  // The fields are the anchor flag, then column, dx, row and dy of the first corner, then the same
  // for the second. Box(5, 2, 8, 4) therefore gives 2, 100, 5, 50 and 4, 900, 8, 200. The leading
  // 2 stands for at_MoveAndDontResize; at_MoveAndResize gives 0 and at_DontMoveAndDontResize gives
  // 3.
  EXPECT_EQ(first, (TClientAnchor{2, 2, 100, 5, 50, 4, 900, 8, 200}));
  const TClientAnchor second = AnchorOf(reopened, 1, &bytes, &type);
  EXPECT_EQ(bytes, PictureBytes(9));
  EXPECT_EQ(type, xli_Jpeg);
  EXPECT_EQ(second, (TClientAnchor{0, 1, 100, 1, 50, 2, 900, 2, 200}));
  reopened.SetActiveSheet(1);
  EXPECT_EQ(reopened.GetPicturesCount(-1), 0);
}

TEST_F(PicturesTest, PicturePropertiesAndDataAreReplaced) {
  File.AddImage(PictureBytes(1), xli_Png, Box(5, 2, 8, 4), at_MoveAndResize);
  File.AssignPicture(-1, 0, PictureBytes(5), xli_Jpeg, Box(10, 3, 12, 6), at_DontMoveAndDontResize);
  ByteArray bytes;
  TXlsImgTypes type = xli_Unknown;
  EXPECT_EQ(AnchorOf(File, 0, &bytes, &type), (TClientAnchor{3, 3, 100, 10, 50, 6, 900, 12, 200}));
  EXPECT_EQ(bytes, PictureBytes(5));
  EXPECT_EQ(type, xli_Jpeg);
  // This call takes no picture data and replaces only the box and the anchor flag, here from 3 to
  // 2.
  File.AssignPictureProperties(-1, 0, Box(1, 1, 3, 3), at_MoveAndDontResize);
  EXPECT_EQ(AnchorOf(File, 0), (TClientAnchor{2, 1, 100, 1, 50, 3, 900, 3, 200}));
}

TEST_F(PicturesTest, AnAnchorOnTheLastRowIsRefusedRatherThanReadAsRowZero) {
  // Adding the picture succeeds; reading it fails, because the one-based row 65536 exceeds the
  // 16-bit maximum of 65535 and would wrap to 0.
  File.AddImage(PictureBytes(1), xli_Png, Box(65530, 1, 65536, 2), at_MoveAndResize);
  TMemoryStream picture;
  TXlsImgTypes type = xli_Unknown;
  // Filled with ones so that the comparison below proves the failed call wrote nothing to the
  // anchor. The stream must stay empty too.
  TClientAnchor anchor{1, 1, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(MessageOf([&] { File.GetPicture(-1, 0, picture, type, anchor); }),
            u"Too many entries for this kind of record (65536 out of a maximum of 65535)");
  EXPECT_EQ(anchor, (TClientAnchor{1, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(picture.Size(), 0);
}

TEST_F(PicturesTest, DeletingOrClearingAPictureOutsideTheSheetFails) {
  File.AddImage(PictureBytes(1), xli_Png, Box(1, 1, 2, 2), at_MoveAndResize);
  File.AddImage(PictureBytes(2), xli_Png, Box(3, 1, 4, 2), at_MoveAndResize);
  // With two pictures the valid indexes are 0 and 1, so these values lie just outside either end.
  for (int32_t index : {-1, 2}) {
    const String expected =
        u"The index \"" + IntToStr(index) + u"\" of the property \"ImageIndex\" is not in the range 0-1";
    EXPECT_EQ(MessageOf([&] { File.DeleteImage(index); }), expected);
    EXPECT_EQ(MessageOf([&] { File.ClearImage(index); }), expected);
  }
  // Looking up a name reports the plain list error, not the message naming ImageIndex that
  // deleting and clearing give.
  for (int32_t index : {-1, 2}) EXPECT_EQ(MessageOf([&] { File.GetPictureName(-1, index); }), u"Index out of range");
  File.DeleteImage(0);
  ASSERT_EQ(File.GetPicturesCount(-1), 1);
  ByteArray bytes;
  AnchorOf(File, 0, &bytes);
  EXPECT_EQ(bytes, PictureBytes(2));
}

TEST_F(PicturesTest, DeletingAPictureRenumbersTheRowIndex) {
  File.AddImage(PictureBytes(1), xli_Png, Box(2, 1, 3, 2), at_MoveAndResize);
  File.AddImage(PictureBytes(2), xli_Png, Box(5, 1, 6, 2), at_MoveAndResize);
  File.AddImage(PictureBytes(3), xli_Png, Box(5, 3, 6, 4), at_MoveAndResize);
  File.BeginSheet();
  ASSERT_EQ(File.GetPicturesCount(5), 2);
  // Before this call row 5 refers to sheet indexes 1 and 2. Both must drop to 0 and 1, or the
  // lookup below would read past the list. No BeginSheet is needed in between.
  File.DeleteImage(0);
  EXPECT_EQ(File.GetPicturesCount(2), 0);
  ASSERT_EQ(File.GetPicturesCount(5), 2);
  TMemoryStream picture;
  TXlsImgTypes type = xli_Unknown;
  TClientAnchor anchor;
  File.GetPicture(5, 1, picture, type, anchor);
  EXPECT_EQ(Read(picture), PictureBytes(3));
  // DeleteImage takes the index within the sheet, so this removes the picture with seed 3 and
  // leaves one entry in row 5, which is the sheet's picture 0.
  File.DeleteImage(1);
  EXPECT_EQ(File.GetPicturesCount(5), 1);
  EXPECT_EQ(File.GetPictureName(5, 0), File.GetPictureName(-1, 0));
  EXPECT_THROW(File.GetPictureName(5, 1), EListError);
}

TEST_F(PicturesTest, DeletingRowsOrClearingTheSheetRenumbersTheRowIndex) {
  // The box begins and ends in row 2, so deleting that single row covers the picture completely.
  File.AddImage(PictureBytes(1), xli_Png, Box(2, 1, 2, 2), at_MoveAndResize);
  File.AddImage(PictureBytes(2), xli_Png, Box(5, 1, 6, 2), at_MoveAndResize);
  File.BeginSheet();
  File.DeleteRows(2, 1);  // takes the first picture along, the second moves up
  ASSERT_EQ(File.GetPicturesCount(-1), 1);
  EXPECT_EQ(File.GetPicturesCount(5), 0);
  ASSERT_EQ(File.GetPicturesCount(4), 1);
  TMemoryStream picture;
  TXlsImgTypes type = xli_Unknown;
  TClientAnchor anchor;
  File.GetPicture(4, 0, picture, type, anchor);
  EXPECT_EQ(Read(picture), PictureBytes(2));
  File.ClearSheet();
  EXPECT_EQ(File.GetPicturesCount(4), 0);
}

TEST_F(PicturesTest, InsertingRowsAbovePicturesMovesThemInTheRowIndex) {
  File.AddImage(PictureBytes(1), xli_Png, Box(2, 1, 3, 2), at_MoveAndResize);
  File.AddImage(PictureBytes(2), xli_Png, Box(5, 1, 6, 2), at_MoveAndResize);
  File.BeginSheet();
  ASSERT_EQ(File.GetPicturesCount(5), 1);
  // Row 20 is empty and is copied twice to row 4, which pushes the second picture from row 5 to
  // row 7. The first one starts in row 2, above the insertion, and stays there.
  File.InsertAndCopyRows(20, 20, 4, 2, false);  // two empty rows above the second picture
  EXPECT_EQ(File.GetPicturesCount(5), 0);
  ASSERT_EQ(File.GetPicturesCount(7), 1);
  TMemoryStream picture;
  TXlsImgTypes type = xli_Unknown;
  TClientAnchor anchor;
  File.GetPicture(7, 0, picture, type, anchor);
  EXPECT_EQ(Read(picture), PictureBytes(2));
  EXPECT_EQ(anchor.Row1, 7);
  ASSERT_EQ(File.GetPicturesCount(2), 1) << "a picture above the rows stays";
  File.GetPicture(2, 0, picture, type, anchor);
  EXPECT_EQ(anchor.Row1, 2);
}

// A picture whose OBJ record carries a picture formula is an embedded OLE
// object, which cannot be copied: copying its sheet, or rows or columns
// holding it, is refused whole.
TEST_F(PicturesTest, AnEmbeddedObjectIsNotCopiedAndTheWorkbookStaysWhole) {
  File.AddImage(PictureBytes(1), xli_Png, Box(2, 1, 3, 2), at_MoveAndResize);
  File.SetCellValue(2, 1, Variant(String(u"a2")));
  TMemoryStream stream;
  // The workbook is saved first because the picture formula is made by changing one byte of the
  // finished file.
  File.Save(false, u"", nullptr, nullptr, &stream);
  ByteArray bytes = Read(stream);
  const ByteArray pictureObj = {0x5D, 0x00, 0x26, 0x00, 0x15, 0x00, 0x12, 0x00, 0x08, 0x00};
  auto at = std::search(bytes.begin(), bytes.end(), pictureObj.begin(), pictureObj.end());
  ASSERT_NE(at, bytes.end());
  // The 4 skips the record header and 28 is the offset in its body. The value is checked before it
  // is changed, so a different record layout stops the test here instead of corrupting some other
  // byte.
  ASSERT_EQ(at[4 + 28], 0x08);
  at[4 + 28] = 0x09;  // the picture options sub-record becomes a picture formula
  TMemoryStream patched;
  patched.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  patched.SetPosition(0);
  PicturesProbe ole;
  ole.Connect();
  ole.LoadFromStream(patched);
  ole.SetActiveSheet(2);
  EXPECT_EQ(MessageOf([&] { ole.InsertAndCopySheets(2, 1, 2); }), u"Can't copy OLE objects embedded on a sheet");
  // The copy must be refused before a sheet is inserted, so the count is still 2.
  EXPECT_EQ(ole.SheetCount(), 2);
  EXPECT_EQ(MessageOf([&] { ole.InsertAndCopyRows(2, 3, 1, 1, false); }),
            u"Can't copy OLE objects embedded on a sheet");
  EXPECT_EQ(MessageOf([&] { ole.InsertAndCopyCols(1, 2, 1, 1, false); }),
            u"Can't copy OLE objects embedded on a sheet");
  // Had a refused row or column copy already made room, this text would no longer be in row 2,
  // column 1.
  EXPECT_EQ(VarToStr(ole.GetCellValue(2, 1)), u"a2");
  // Two rows are inserted at the top, which moves the text from row 2 to row 4. Moving the object
  // along is allowed; only copying it is refused.
  ole.InsertAndCopyRows(5, 6, 1, 1, false);  // rows without the object copy as usual
  EXPECT_EQ(VarToStr(ole.GetCellValue(4, 1)), u"a2");
  TMemoryStream saved;
  ole.Save(false, u"", nullptr, nullptr, &saved);
  EXPECT_GT(saved.Size(), 0);
}

TEST_F(PicturesTest, AChartSheetHasNoPicturesCommentsOrHyperlinks) {
  TWorkbook& model = File.GetTWorkbook();
  model.Sheets().Add(std::make_unique<TRazChart>(&model.Globals()));
  File.SetActiveSheet(model.Sheets().Count());
  EXPECT_EQ(File.GetPicturesCount(-1), 0);
  EXPECT_EQ(File.GetPictureName(-1, 0), u"");
  TMemoryStream picture;
  // The type and the anchor start with non-default values, which shows that the call resets the
  // anchor but leaves the type as it was.
  TXlsImgTypes type = xli_Emf;
  TClientAnchor anchor{1, 1, 1, 1, 1, 1, 1, 1, 1};
  File.GetPicture(-1, 0, picture, type, anchor);
  EXPECT_EQ(anchor, TClientAnchor());
  EXPECT_EQ(type, xli_Emf);
  // On a chart sheet the changing calls do nothing and raise no error, even for picture index 5.
  // Reading a hyperlink is different: it throws EInvalidCast.
  File.AddImage(PictureBytes(1), xli_Png, Box(1, 1, 2, 2), at_MoveAndResize);
  File.DeleteImage(5);
  EXPECT_EQ(File.GetCommentsCount(1), 0);
  EXPECT_EQ(File.GetCommentColumn(1, 0), 1);
  EXPECT_EQ(File.GetCellComment(1, 1), u"");
  File.SetCellComment(1, 1, u"note", Box(1, 2, 3, 4));
  File.AssignComment(1, 0, u"note");
  EXPECT_EQ(File.HyperLinkCount(), 0);
  EXPECT_THROW(File.GetHyperLink(1), EInvalidCast);
}

TEST_F(PicturesTest, CommentsAreAddedReplacedAndDeletedPerCell) {
  // An empty text on a cell without a comment creates none. GetCommentColumn then falls back to 1,
  // so its result means something only when GetCommentsCount is above 0.
  File.SetCellComment(3, 4, u"", Box(3, 5, 6, 7));
  EXPECT_EQ(File.GetCommentsCount(3), 0);
  EXPECT_EQ(File.GetCommentColumn(3, 0), 1);
  // Column 4 is added before column 2, yet the reopened file lists them by column, which makes
  // index 0 the comment in column 2.
  File.SetCellComment(3, 4, u"second", Box(3, 5, 6, 7));
  File.SetCellComment(3, 2, u"first", Box(3, 3, 6, 5));
  File.SetCellComment(7, 1, u"other row", Box(7, 2, 9, 4));
  PicturesProbe reopened;
  Reopen(reopened);
  ASSERT_EQ(reopened.GetCommentsCount(3), 2);
  EXPECT_EQ(reopened.GetCommentText(3, 0), u"first");
  EXPECT_EQ(reopened.GetCommentColumn(3, 0), 2);
  EXPECT_EQ(reopened.GetCommentText(3, 1), u"second");
  EXPECT_EQ(reopened.GetCommentColumn(3, 1), 4);
  EXPECT_EQ(reopened.GetCellComment(7, 1), u"other row");
  EXPECT_EQ(reopened.GetCellComment(7, 2), u"");
  EXPECT_EQ(reopened.GetCommentsCount(4), 0);
  // A row without comments gives an empty text for index 0, while an index past the end in a row
  // that has comments throws.
  EXPECT_EQ(reopened.GetCommentsCount(60000), 0);
  EXPECT_EQ(reopened.GetCommentText(60000, 0), u"");
  EXPECT_THROW(reopened.GetCommentText(3, 2), EListError);

  reopened.SetCellComment(3, 4, u"changed", Box(1, 1, 2, 2));
  // Assigning an empty text deletes the comment. Index 0 is the one in column 2, so the changed
  // comment in column 4 remains.
  reopened.AssignComment(3, 0, u"");
  reopened.AssignComment(7, 0, u"renamed");
  EXPECT_EQ(reopened.GetCommentsCount(3), 1);
  EXPECT_EQ(reopened.GetCellComment(3, 4), u"changed");
  EXPECT_EQ(reopened.GetCellComment(3, 2), u"");
  EXPECT_EQ(reopened.GetCellComment(7, 1), u"renamed");
  reopened.SetCellComment(3, 4, u"", Box(1, 1, 2, 2));
  EXPECT_EQ(reopened.GetCommentsCount(3), 0);

  // A second round trip shows that deletions reach the saved file. Reopen cannot be used for it,
  // because it saves File and not the reopened workbook.
  PicturesProbe again;
  TMemoryStream stream;
  reopened.Save(false, u"", nullptr, nullptr, &stream);
  stream.SetPosition(0);
  again.Connect();
  again.LoadFromStream(stream);
  again.SetActiveSheet(2);
  EXPECT_EQ(again.GetCommentsCount(3), 0);
  EXPECT_EQ(again.GetCellComment(7, 1), u"renamed");
}

TEST_F(PicturesTest, HyperlinksAreAddedChangedAndDeletedWithOneBasedRanges) {
  THyperLink web;
  web.LinkType = hl_URL;
  web.Text = u"http://example.org/fish";
  web.Description = u"Fish";
  THyperLink local;
  local.LinkType = hl_CurrentWorkbook;
  local.TextMark = u"Sheet1!A1";
  local.Description = u"Back";
  // The range is given as left, top, right, bottom, so this is B3:D5. Until the workbook is saved,
  // links keep the order in which they were added.
  File.AddHyperLink({2, 3, 4, 5}, web);
  File.AddHyperLink({1, 1, 1, 1}, local);
  ASSERT_EQ(File.HyperLinkCount(), 2);
  EXPECT_EQ(File.GetHyperLinkCellRange(1), (TXlsCellRange{2, 3, 4, 5}));
  // Saving writes the links in cell order.
  PicturesProbe reopened;
  Reopen(reopened);
  ASSERT_EQ(reopened.HyperLinkCount(), 2);
  EXPECT_EQ(reopened.GetHyperLinkCellRange(1), (TXlsCellRange{1, 1, 1, 1}));
  EXPECT_EQ(reopened.GetHyperLink(1).LinkType, hl_CurrentWorkbook);
  EXPECT_EQ(reopened.GetHyperLink(1).TextMark, u"Sheet1!A1");
  EXPECT_EQ(reopened.GetHyperLink(1).Description, u"Back");
  EXPECT_EQ(reopened.GetHyperLinkCellRange(2), (TXlsCellRange{2, 3, 4, 5}));
  EXPECT_EQ(reopened.GetHyperLink(2).Text, u"http://example.org/fish");
  EXPECT_EQ(reopened.GetHyperLink(2).Description, u"Fish");

  // Moving a link to G8:G9 does not sort the list again, so the web link is still number 2 in the
  // next call.
  reopened.SetHyperLinkCellRange(1, {7, 8, 7, 9});
  EXPECT_EQ(reopened.GetHyperLinkCellRange(1), (TXlsCellRange{7, 8, 7, 9}));
  web.Description = u"More fish";
  reopened.SetHyperLink(2, web);
  EXPECT_EQ(reopened.GetHyperLink(2).Description, u"More fish");
  for (int32_t index : {0, 3})
    EXPECT_EQ(MessageOf([&] { reopened.GetHyperLink(index); }),
              u"The index \"" + IntToStr(index) + u"\" of the property \"HyperLinkIndex\" is not in the range 1-2");
  // The remaining link moves up to number 1, which makes 2 an invalid index for the last call.
  reopened.DeleteHyperLink(1);
  ASSERT_EQ(reopened.HyperLinkCount(), 1);
  EXPECT_EQ(reopened.GetHyperLink(1).Description, u"More fish");
  EXPECT_THROW(reopened.DeleteHyperLink(2), Exception);
}

// An independent reader checks the written records, so an error made alike in writing and reading
// here cannot go unnoticed.
TEST_F(PicturesTest, CommentsAndHyperlinksWrittenHereReadTheSameInXlrd) {
  VLM_NEEDS_TOOL(PythonHas("xlrd"), "python3-xlrd is not installed");
  File.SetCellValue(2, 2, Variant(u"spawning ground"));
  File.SetCellComment(2, 2, u"checked in May", Box(2, 3, 5, 5));
  THyperLink web;
  web.Text = u"http://example.org/weir";
  web.Description = u"Weir";
  // Column 1, row 4 is A4, which xlrd reports with zero-based numbers as row 3, column 0. In the
  // same way the comment in row 2, column 2 appears as (1, 1).
  File.AddHyperLink({1, 4, 1, 4}, web);
  const std::string path = TempPath("pictures.xls");
  File.Save(false, Utf8ToString(path), nullptr, nullptr, nullptr);
  // The sheet index is zero-based in xlrd, so 1 is the second sheet, the one the fixture writes
  // to. The notes are sorted to make the printed order predictable.
  const std::string script =
      "import xlrd\n"
      "s = xlrd.open_workbook('" + path + "', formatting_info=True).sheet_by_index(1)\n"
      "print(sorted((k, n.text) for k, n in s.cell_note_map.items()))\n"
      "print([(h.frowx, h.fcolx, h.url_or_path, h.desc) for h in s.hyperlink_list])\n";
  // Error output is merged into the result, so a Python failure shows its message in the failed
  // comparison.
  const std::string out = RunCommand("/usr/bin/python3 -c \"" + script + "\" 2>&1");
  std::filesystem::remove(path);
  EXPECT_EQ(out,
            "[((1, 1), 'checked in May')]\n"
            "[(3, 0, 'http://example.org/weir', 'Weir')]\n");
}

// Columns of 70 pixels (2560 units) and rows of 20 pixels (300 twips).
class PlacementTest : public PicturesTest {
 protected:
  // The base constructor has already created the file and selected sheet 2, so these sizes apply
  // to that sheet only.
  PlacementTest() {
    for (int32_t col = 1; col <= 4; ++col) File.SetColumnWidth(col, 2560);
    for (int32_t row = 1; row <= 4; ++row) File.SetRowHeight(row, 300);
  }
};

TEST_F(PlacementTest, ABoxIsPlacedOnCellsWithOffsetsRoundedHalfToEven) {
  TImageProperties props;
  // The last two numbers are height, then width. The width of 100 fills column 1 with 70 pixels
  // and leaves 30 in column 2; the height of 30 fills row 1 with 20 and leaves 10 in row 2.
  CalcImageProperties(&File, 1, 1, 0, 0, 30, 100, props);
  EXPECT_EQ(props.Row1, 1);
  EXPECT_EQ(props.Col1, 1);
  EXPECT_EQ(props.dx1, 0);
  EXPECT_EQ(props.dy1, 0);
  EXPECT_EQ(props.Col2, 2);
  // Horizontal offsets are 1024ths of the column: 30 / 70 * 1024 is 438.86, rounded to 439.
  // Vertical ones are 255ths of the row, so 10 / 20 * 255 gives the 127.5 below.
  EXPECT_EQ(props.dx2, 439);  // 30 of 70 pixels
  EXPECT_EQ(props.Row2, 2);
  EXPECT_EQ(props.dy2, 128);  // 127.5 rounds to the even neighbour
  const TClientAnchor anchor{0, 1, 0, 1, 0, 2, 439, 2, 128};
  int32_t width = 0, height = 0;
  // The way back undoes the rounding: 439 / 1024 of 70 pixels is 30.01 and 128 / 255 of 20 pixels
  // is 10.04, so the original 100 by 30 returns.
  CalcImageSizeInPixels(&File, anchor, width, height);
  EXPECT_EQ(width, 100);
  EXPECT_EQ(height, 30);
}

TEST_F(PlacementTest, AnOffsetEqualToTheFirstColumnStaysInThatColumn) {
  TImageProperties props;
  // The vertical offset of 30 uses up row 2 with 20 pixels and ends 10 pixels into row 3. The
  // horizontal offset of 70 exactly fills column 1 and is kept there as 1024, not turned into 0 in
  // column 2.
  CalcImageProperties(&File, 2, 1, 30, 70, 10, 10, props);
  EXPECT_EQ(props.Col1, 1);
  EXPECT_EQ(props.dx1, 1024);
  EXPECT_EQ(props.Row1, 3);
  EXPECT_EQ(props.dy1, 128);
  // One pixel more moves on to column 2: 1 / 70 * 1024 is 14.63, rounded to 15.
  CalcImageProperties(&File, 1, 1, 0, 71, 10, 10, props);
  EXPECT_EQ(props.Col1, 2);
  EXPECT_EQ(props.dx1, 15);
}

TEST_F(PlacementTest, ABoxRunningPastTheSheetIsMovedBackInside) {
  TImageProperties props;
  // The box starts in the last cell, which is too small for it. The end is held at row 65536 and
  // column 256, and the start moves up and left to keep room for the size.
  CalcImageProperties(&File, 65536, 256, 0, 0, 40, 200, props);
  EXPECT_EQ(props.Row2, 65536);
  EXPECT_EQ(props.Col2, 256);
  EXPECT_LT(props.Row1, 65536);
  EXPECT_LT(props.Col1, 256);
  EXPECT_GE(props.Row1, 1);
}

TEST_F(PlacementTest, HiddenColumnsAndRowsCannotStallThePlacement) {
  File.SetActiveSheet(1);
  // A hidden column takes up no pixels, so walking to the right never uses up the width. The
  // search has to end at column 256 instead.
  for (int32_t col = 1; col <= 256; ++col) File.SetColumnHidden(col, true);
  TImageProperties props;
  CalcImageProperties(&File, 1, 1, 0, 10, 10, 10, props);
  EXPECT_EQ(props.Col2, 256);
}

// A null file must give a readable message in both directions of the conversion, before anything
// is read through the pointer.
TEST(Placement, NeedsAnOpenFileWithAWorksheetActive) {
  TImageProperties props;
  EXPECT_EQ(MessageOf([&] { CalcImageProperties(nullptr, 1, 1, 0, 0, 10, 10, props); }), u"There is no open file");
  int32_t width = 0, height = 0;
  EXPECT_EQ(MessageOf([&] { CalcImageSizeInPixels(nullptr, TClientAnchor(), width, height); }),
            u"There is no open file");
}

}  // namespace
