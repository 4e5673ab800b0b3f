/*
 * Drives a sheet drawing through its public calls and checks the outcome in its anchors, its
 * record cache and the BIFF records it writes. Pictures, comments and filter buttons become shapes
 * below one top group, and each picture holds a reference into the picture store of the shared
 * drawing group. Round trips go through Save, which writes the group before the drawing, and Load,
 * which reads the bytes into a new drawing of that same group. Two numberings are in use: picture
 * indexes start at 0 and skip other shapes, while TopShape counts all shapes below the top group
 * from 1.
 */
#include "xlsAdapter/drawing/drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/rtl/memory_stream.h"
#include "xlsAdapter/drawing/client_object.h"
#include "xlsAdapter/drawing/drawing_shapes.h"
#include "xlsAdapter/drawing/escher_group_records.h"
#include "xlsAdapter/drawing/escher_opt_record.h"
#include "xlsAdapter/tests/drawing/drawing_test_support.h"
#include "xlsAdapter/tests/drawing/fake_sheet_metrics.h"
#include "xlsAdapter/tests/records/same_sheet.h"

namespace {

// Filler, not a real PNG: the type passed beside the bytes decides how they are stored. Adding it
// repeatedly gives shapes that share one store entry.
const Bytes kPng = Filled(200, 0x33);

// Record 0 of the top group is the group's own shape, so added shapes start at 1, in the order
// they were added. The cast is unchecked: the record at i must be a shape container, not a nested
// group.
TEscherSpContainerRecord& TopShape(TDrawing& d, int32_t i) {
  return static_cast<TEscherSpContainerRecord&>(*d.RecordCache()->Patriarch->ContainedRecords[i]);
}

// With no shape added the drawing measures 0 and writes no record at all. Removing buttons,
// deleting rows and looking up an object must pass quietly, while a picture index has nothing to
// refer to and throws, even 0.
TEST_F(DrawingTest, SheetWithoutDrawing) {
  EXPECT_EQ(drawing.DrawingCount(), 0);
  EXPECT_EQ(drawing.TotalSize(), 0);
  EXPECT_TRUE(Save(drawing).empty());
  drawing.RemoveAutoFilter();
  drawing.DeleteRows(0, 3, SameSheet(), nullptr);
  EXPECT_EQ(drawing.FindObjId(1), nullptr);
  for (int32_t index : {-1, 0})
    EXPECT_THROW(drawing.DrawingRow(index), EAssertionFailed) << index;
}

TEST_F(DrawingTest, PictureIndexesAreCheckedAtBothEnds) {
  drawing.AddImage(kPng, xli_Png, Box(1, 1, 2, 2), at_MoveAndResize, nullptr);
  // One picture makes 0 the only valid index, so -1 and 1 are the nearest wrong ones on either
  // side.
  for (int32_t index : {-1, 1, 1000}) {
    EXPECT_EQ(MessageOf([&] { drawing.GetAnchor(index); }), u"Index out of range");
    EXPECT_EQ(MessageOf([&] { drawing.SetAnchor(index, TClientAnchor(), nullptr); }), u"Index out of range");
    EXPECT_EQ(MessageOf([&] { drawing.DrawingName(index); }), u"Index out of range");
    EXPECT_EQ(MessageOf([&] { drawing.DrawingRow(index); }), u"Index out of range");
    EXPECT_EQ(MessageOf([&] { drawing.DeleteImage(index); }), u"Index out of range");
    EXPECT_EQ(MessageOf([&] { drawing.ClearImage(index); }), u"Index out of range");
    TMemoryStream out;
    TXlsImgTypes type;
    EXPECT_EQ(MessageOf([&] { drawing.GetDrawingFromStream(index, out, type); }), u"Index out of range");
  }
  EXPECT_EQ(drawing.DrawingRow(0), 1);
}

TEST_F(DrawingTest, AddedPictureShape) {
  FakeSheetMetrics sheet;
  drawing.AddImage(kPng, xli_Png, Box(1, 2, 3, 4), at_MoveAndDontResize, &sheet);
  ASSERT_EQ(drawing.DrawingCount(), 1);
  // Shape 1 here is picture 0 in the calls that take a picture index.
  TEscherSpContainerRecord& shape = TopShape(drawing, 1);
  EXPECT_EQ(shape.SP->Instance(), 75);
  EXPECT_EQ(shape.SP->Flags(), 0x0A00u);
  // An empty file name still has its name property: 24 + 2 bytes.
  EXPECT_EQ(shape.Opt->Data.size(), 26u);
  // Entries of the property table take six bytes, a two byte id and a four byte value. Offset 8 is
  // therefore the value of the second entry: the byte length of the name, here just its two byte
  // closing zero.
  EXPECT_EQ(GetLongWord(shape.Opt->Data, 8), 2u);
  TClientAnchor expected;
  // Flag 2 is how at_MoveAndDontResize is kept in the anchor; the row deletion test shows 3 for
  // at_DontMoveAndDontResize.
  expected.Flag = 2;
  expected.Col1 = 1, expected.Row1 = 2, expected.Col2 = 3, expected.Row2 = 4;
  EXPECT_EQ(drawing.GetAnchor(0), expected);
  // The saved rectangle is measured in sheet units rather than cells: four rows of 255 lie above
  // row 4. It can be worked out here because AddImage was given the sheet's sizes.
  EXPECT_EQ(shape.ClientAnchor->SaveRect.y2, 4 * 255);
  EXPECT_EQ(drawing.DrawingName(0), u"");
  // Object ids start at 1 on a sheet, so the first shape added answers to 1.
  auto* object = dynamic_cast<ZUvObj*>(drawing.FindObjId(1)->ClientData.get());
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->ObjRecord()->CmoId, 8);

  TMemoryStream out;
  TXlsImgTypes type;
  drawing.GetDrawingFromStream(0, out, type);
  EXPECT_EQ(type, xli_Png);
  EXPECT_EQ(out.Size(), int64_t(kPng.size()));

  // A named picture keeps the name in its complex part.
  drawing.AddImage(kPng, xli_Png, Box(0, 0, 1, 1, u"ab"), at_MoveAndResize, nullptr);
  // Three UTF-16 units of two bytes each, 'a', 'b' and the closing zero, make the 6 extra bytes.
  EXPECT_EQ(TopShape(drawing, 2).Opt->Data.size(), 24u + 6);
}

// Empty bytes are accepted both when a picture is added and when one is replaced. The placeholder
// brings its own type, so PNG and JPEG as passed in both read back as a bitmap.
TEST_F(DrawingTest, PicturesWithoutBytesGetThePlaceholder) {
  drawing.AddImage({}, xli_Png, Box(0, 0, 1, 1), at_MoveAndResize, nullptr);
  drawing.AddImage(kPng, xli_Png, Box(0, 0, 1, 1), at_MoveAndResize, nullptr);
  drawing.AssignDrawing(1, {}, xli_Jpeg);
  for (int32_t i : {0, 1}) {
    TMemoryStream out;
    TXlsImgTypes type;
    drawing.GetDrawingFromStream(i, out, type);
    EXPECT_EQ(type, xli_Bmp);
    // The placeholder is stored as 54 bytes without a file header; reading it back puts the 14
    // byte bitmap file header in front.
    EXPECT_EQ(out.Size(), 14 + 54);
  }
  // Both share one store entry.
  EXPECT_EQ(TopShape(drawing, 1).Opt->BlipPtr[0], TopShape(drawing, 2).Opt->BlipPtr[0]);
  EXPECT_EQ(EmptyPictureData().size(), 54u);
}

TEST_F(DrawingTest, AutoFilterButtonsComeAndGoAlone) {
  drawing.AddImage(kPng, xli_Png, Box(0, 5, 1, 6), at_MoveAndResize, nullptr);
  drawing.AddNewComment(Box(3, 3, 5, 6), nullptr);
  drawing.AddAutoFilter(0, 2, 4, nullptr);
  drawing.AddAutoFilter(0, 4, 2, nullptr);  // none: last before first
  // One picture, one comment and three buttons: the column range 2 to 4 includes both ends, and
  // the reversed range added nothing.
  ASSERT_EQ(ShapeCount(drawing), 5);
  for (int32_t i = 0; i < 3; ++i) {
    TEscherSpContainerRecord& button = TopShape(drawing, 3 + i);
    EXPECT_EQ(button.SP->Instance(), 201);
    EXPECT_EQ(button.Opt->Data.size(), 24u);
    const TClientAnchor a = button.ClientAnchor->GetAnchor();
    // A button covers exactly one cell, so its far corner is the next column and the next row.
    EXPECT_EQ(a.Flag, 1);
    EXPECT_EQ(a.Col1, 2 + i);
    EXPECT_EQ(a.Row1, 0);
    EXPECT_EQ(a.Col2, 3 + i);
    EXPECT_EQ(a.Row2, 1);
  }
  drawing.RemoveAutoFilter();
  // Removal picks out the buttons by what they are, not by position: the picture and the comment,
  // which came first, keep places 1 and 2.
  ASSERT_EQ(ShapeCount(drawing), 2);
  EXPECT_EQ(TopShape(drawing, 1).SP->Instance(), 75);
  EXPECT_EQ(TopShape(drawing, 2).SP->Instance(), 202);

  // At the sheet's last row and column the button stays on the sheet.
  drawing.AddAutoFilter(65535, 255, nullptr);
  // The usual far corner, one row and one column on, would be row 65536 and column 256, which the
  // sheet does not have. Both far edges are held at the last row and column instead.
  const TClientAnchor last = TopShape(drawing, 3).ClientAnchor->GetAnchor();
  EXPECT_EQ(last.Row1, 65535);
  EXPECT_EQ(last.Row2, 65535);
  EXPECT_EQ(last.Col2, 255);
}

TEST_F(DrawingTest, DeletedRowsTakeOnlyWhollyCoveredMovingPictures) {
  drawing.AddImage(kPng, xli_Png, Box(0, 6, 1, 8), at_MoveAndResize, nullptr);          // deleted
  drawing.AddImage(kPng, xli_Png, Box(0, 4, 1, 6), at_MoveAndResize, nullptr);          // shrinks
  drawing.AddImage(kPng, xli_Png, Box(0, 6, 1, 8), at_MoveAndDontResize, nullptr);      // kept
  drawing.AddImage(kPng, xli_Png, Box(0, 6, 1, 8), at_DontMoveAndDontResize, nullptr);  // kept
  drawing.AddImage(kPng, xli_Png, Box(0, 20, 1, 22), at_MoveAndResize, nullptr);        // moves up
  // Takes out rows 5 to 9: the first argument is the first row, the second the number of rows. A
  // picture goes only if its anchor lies wholly inside them and its mode lets it both move and
  // resize.
  drawing.DeleteRows(5, 5, SameSheet(), nullptr);
  ASSERT_EQ(drawing.DrawingCount(), 4);
  // The first picture is gone, so the indexes below are one less than the order of adding. This
  // one spanned rows 4 to 6; its lower edge lay in the deleted rows and is drawn back to row 5,
  // where the cut was made.
  EXPECT_EQ(drawing.GetAnchor(0).Row1, 4);
  EXPECT_EQ(drawing.GetAnchor(0).Row2, 5);
  EXPECT_EQ(drawing.GetAnchor(1).Flag, 2);
  // A picture that keeps its size is not deleted with its rows: it started at row 6 and is moved
  // to the cut at row 5.
  EXPECT_EQ(drawing.GetAnchor(1).Row1, 5);
  EXPECT_EQ(drawing.GetAnchor(2).Flag, 3);
  // Wholly below the cut, both edges move up by the five deleted rows: 20 to 15 and 22 to 17.
  EXPECT_EQ(drawing.GetAnchor(3).Row1, 15);
  EXPECT_EQ(drawing.GetAnchor(3).Row2, 17);

  // Columns likewise; an anchor in the sheet's last column follows it.
  drawing.AddImage(kPng, xli_Png, Box(255, 0, 255, 1), at_MoveAndResize, nullptr);
  drawing.DeleteCols(250, 3, SameSheet(), nullptr);
  // Columns 250 to 252 went, so 255 becomes 252. The next call deletes 252 to 255, which now
  // covers the picture completely and removes it.
  EXPECT_EQ(drawing.GetAnchor(4).Col1, 252);
  drawing.DeleteCols(252, 4, SameSheet(), nullptr);
  EXPECT_EQ(drawing.DrawingCount(), 4);
}

TEST_F(DrawingTest, InsertedRowsAndColumnsMovePictures) {
  drawing.AddImage(kPng, xli_Png, Box(2, 10, 3, 12), at_MoveAndResize, nullptr);
  // Three rows go in before row 10 and two columns before column 1. The picture starts at row 10
  // itself, so an insertion at its own first row pushes it down too: 10 to 13, and column 2 to 4.
  drawing.ArrangeInsertRowsAndCols(10, 3, 1, 2, SameSheet(), nullptr);
  const TClientAnchor a = drawing.GetAnchor(0);
  EXPECT_EQ(a.Row1, 13);
  EXPECT_EQ(a.Row2, 15);
  EXPECT_EQ(a.Col1, 4);
  EXPECT_EQ(a.Col2, 5);
}

TEST_F(DrawingTest, CopiedRowsCopyTheirPictures) {
  drawing.AddImage(kPng, xli_Png, Box(0, 1, 1, 2), at_MoveAndResize, nullptr);
  drawing.AddImage(kPng, xli_Png, Box(0, 1, 1, 2), at_DontMoveAndDontResize, nullptr);  // not copied
  TEscherBSERecord* entry = TopShape(drawing, 1).Opt->BlipPtr[0];
  const uint32_t references = entry->References();
  // Copies rows 1 to 2 twice, starting at row 10. The column range 0 to -1 is empty, which means
  // that no columns are copied.
  drawing.InsertAndCopyRowsAndCols(1, 2, 10, 2, 0, -1, 0, 0, SameSheet(), nullptr);
  ASSERT_EQ(drawing.DrawingCount(), 4);
  // A copy refers to the same store entry and adds one reference for itself; the picture bytes are
  // not stored again.
  EXPECT_EQ(entry->References(), references + 2);
  std::vector<int32_t> rows;
  std::set<uint32_t> shapeIds;
  std::set<uint16_t> objectIds;
  for (int32_t i = 1; i <= ShapeCount(drawing); ++i) {
    rows.push_back(TopShape(drawing, i).Row());
    // A copied shape container does not link its shape atom: read it directly.
    shapeIds.insert(static_cast<TEscherSPRecord&>(*TopShape(drawing, i).ContainedRecords[0]).ShapeId());
  }
  for (int32_t i = 0; i < drawing.RecordCache()->Obj->Count(); ++i)
    objectIds.insert((*drawing.RecordCache()->Obj)[i]->ObjId());
  // The two originals stay at row 1. Each copied block is two rows high, so the second copy starts
  // at 10 + 2 = 12. The picture that does not move with cells has no copies.
  EXPECT_EQ(rows, (std::vector<int32_t>{1, 1, 10, 12}));
  // Shape ids and object ids must both stay distinct within a sheet, so each copy has to be given
  // new ones: four shapes, four different ids of each kind.
  EXPECT_EQ(shapeIds.size(), 4u);
  EXPECT_EQ(objectIds.size(), 4u);
  EXPECT_EQ(drawing.GetAnchor(3).Row2, 13);
}

TEST_F(DrawingTest, WrittenAndLoadedAgainByteForByte) {
  drawing.AddImage(kPng, xli_Png, Box(1, 1, 2, 3, u"pic"), at_MoveAndResize, nullptr);
  TEscherClientDataRecord* comment = drawing.AddNewComment(Box(4, 1, 6, 5), nullptr);
  // Place 4 in a comment's shape holds its text box. The cast is unchecked, so a change in the
  // order of a comment's records would break this line.
  static_cast<TEscherClientTextBoxRecord*>(TopShape(drawing, 2).ContainedRecords[4])->SetValue(u"note text");
  drawing.AddAutoFilter(0, 0, 1, nullptr);
  const uint16_t commentId = comment->ObjId();
  const Bytes written = Save(drawing);
  const auto records = ParseBiff(written);
  std::vector<uint16_t> ids;
  for (const auto& r : records) ids.push_back(r.Id);
  // Drawing bytes, then each object's records where its atom ends.
  EXPECT_EQ(ids, (std::vector<uint16_t>{0xEC, 0x5D, 0xEC, 0x5D, 0xEC, 0x1B6, 0x3C, 0x3C, 0xEC, 0x5D, 0xEC, 0x5D}));

  uint16_t next = 0;
  std::unique_ptr<TDrawing> loaded = Load(written, &next);
  // Loading stops at the first record that does not belong to the drawing and hands its header
  // back to the caller: here the EOF that Load appends.
  EXPECT_EQ(next, 0x000A);
  EXPECT_EQ(loaded->DrawingCount(), 1);
  EXPECT_EQ(loaded->DrawingRow(0), 1);
  // The highest id is found again from the loaded objects: one picture, one comment and two filter
  // buttons.
  EXPECT_EQ(loaded->RecordCache()->MaxObjId, 4);
  TEscherClientDataRecord* found = loaded->FindObjId(commentId);
  ASSERT_NE(found, nullptr);
  // The search by id returns the client data atom; FindRoot climbs from there to the shape that
  // holds it.
  auto& shape = static_cast<TEscherSpContainerRecord&>(*found->FindRoot());
  EXPECT_EQ(shape.SP->Instance(), 202);
  EXPECT_EQ(shape.FindRec<TEscherClientTextBoxRecord>()->Value(), u"note text");
  EXPECT_EQ(Save(*loaded), written);
  // The buttons are still known as filter buttons after loading, so of four shapes the picture and
  // the comment remain.
  loaded->RemoveAutoFilter();
  EXPECT_EQ(ShapeCount(*loaded), 2);
}

TEST_F(DrawingTest, AClientAtomWithoutObjectInsideARecordIsWrittenInsideItAgain) {
  drawing.AddNewComment(Box(4, 1, 6, 5), nullptr);
  auto records = ParseBiff(Save(drawing));
  // The comment's anchor becomes a second client data atom: read in the middle
  // of its record, it awaits no object and gets none.
  Bytes& body = records[0].Body;
  const Bytes anchorHeader = {0x00, 0x00, 0x10, 0xF0, 0x12, 0x00, 0x00, 0x00};  // version 0, id F010, 18 bytes
  const auto at = std::search(body.begin(), body.end(), anchorHeader.begin(), anchorHeader.end());
  ASSERT_NE(at, body.end());
  // Byte 2 is the low byte of the little-endian id, so F010 becomes F011, the id of a client data
  // atom. The length stays 18, and the sizes of the containers around it still hold.
  at[2] = 0x11;
  const Bytes input = BiffStream(records);
  std::unique_ptr<TDrawing> loaded = Load(input);
  const Bytes written = Save(*loaded);
  EXPECT_EQ(written, input);
  EXPECT_NO_THROW(Load(written));
}

TEST_F(DrawingTest, CopiedDrawingKeepsObjectIdsAndTakesANewDrawingId) {
  drawing.AddImage(kPng, xli_Png, Box(1, 1, 2, 3), at_MoveAndResize, nullptr);
  drawing.AddNewComment(Box(4, 1, 6, 5), nullptr);
  TDrawing copy(&group);
  copy.CopyFrom(drawing, nullptr);
  // Two drawings of one group may not share a drawing id, so the copy takes a new one, and new
  // shape ids with it. Object ids count per sheet and can stay as they are.
  EXPECT_NE(copy.RecordCache()->Dg->Instance(), drawing.RecordCache()->Dg->Instance());
  ASSERT_EQ(copy.RecordCache()->Obj->Count(), drawing.RecordCache()->Obj->Count());
  EXPECT_NE(copy.FindObjId(1), nullptr);
  EXPECT_NE(copy.FindObjId(2), nullptr);
  EXPECT_EQ(copy.RecordCache()->MaxObjId, 2);
  EXPECT_EQ(copy.DrawingCount(), 1);
  EXPECT_NE(static_cast<TEscherSPRecord&>(*TopShape(copy, 1).ContainedRecords[0]).ShapeId(),
            TopShape(drawing, 1).SP->ShapeId());
  // The ids differ between source and copy, so the written bytes cannot be equal; their length
  // must be.
  EXPECT_EQ(Save(copy).size(), Save(drawing).size());
  // An empty source leaves an empty copy.
  TDrawing empty(&group);
  // The copy already holds shapes here, and copying from an empty drawing has to clear them.
  copy.CopyFrom(empty, nullptr);
  EXPECT_EQ(copy.TotalSize(), 0);
}

// The drawing group counts the sheet drawings it gave ids to: one for each
// drawing made or copied, one less for each freed.
TEST_F(DrawingTest, TheDrawingCountCountsEachDrawingOnce) {
  const TEscherDggRecord& dgg = *group.RecordCache()->Dgg;
  // The fixture's drawing exists but has no shapes yet. It is counted with its first shape, not
  // when it is constructed.
  EXPECT_EQ(dgg.DwgSaved(), 0u);
  drawing.AddImage(kPng, xli_Png, Box(1, 1, 2, 3), at_MoveAndResize, nullptr);
  EXPECT_EQ(dgg.DwgSaved(), 1u);
  {
    TDrawing copy(&group);
    copy.CopyFrom(drawing, nullptr);
    EXPECT_EQ(dgg.DwgSaved(), 2u);
    copy.CopyFrom(drawing, nullptr);  // the copy's own drawing goes first
    EXPECT_EQ(dgg.DwgSaved(), 2u);
    TDrawing second(&group);
    second.AddNewComment(Box(4, 1, 6, 5), nullptr);
    EXPECT_EQ(dgg.DwgSaved(), 3u);
  }
  // Both inner drawings took themselves out of the count when they were destroyed. They do this
  // through the group, so the group has to outlive its drawings.
  EXPECT_EQ(dgg.DwgSaved(), 1u);
}

TEST_F(DrawingTest, LoadedDrawingWithoutPatriarchRefusesNewShapes) {
  // A drawing container with nothing but its F008 atom, which holds the shape count 0 and the last
  // shape id 1024. The F003 group that new shapes would go into is absent.
  const Bytes tree = EscherContainer(0xF002, 0, {EscherAtom(0xF008, 0, 1, Concat({Le32(0), Le32(1024)}))});
  std::unique_ptr<TDrawing> loaded = Load(BiffStream({{0x00EC, tree}}));
  const int64_t size = loaded->TotalSize();
  EXPECT_EQ(MessageOf([&] { loaded->AddNewComment(Box(0, 0, 1, 1), nullptr); }), u"Error loading Escher record");
  EXPECT_EQ(MessageOf([&] { loaded->AddAutoFilter(0, 1, nullptr); }), u"Error loading Escher record");
  EXPECT_EQ(MessageOf([&] { loaded->AddImage(kPng, xli_Png, Box(0, 0, 1, 1), at_MoveAndResize, nullptr); }),
            u"Error loading Escher record");
  // The refusal comes before anything is attached: the tree measures the same as before the three
  // attempts.
  EXPECT_EQ(loaded->TotalSize(), size);
}

TEST_F(DrawingTest, DamagedRecordSequencesAreRefused) {
  drawing.AddImage(kPng, xli_Png, Box(1, 1, 2, 3), at_MoveAndResize, nullptr);
  drawing.AddNewComment(Box(4, 1, 6, 5), nullptr);
  auto records = ParseBiff(Save(drawing));
  // The damage below is done by position, so the test stops here if the picture's OBJ is not the
  // second record.
  ASSERT_EQ(records[1].Id, 0x5D);

  auto changed = records;
  changed[1].Id = 0x01B6;  // a TXO where an OBJ belongs
  EXPECT_EQ(MessageOf([&] { Load(BiffStream(changed)); }), u"The file has an usupported drawing record");
  changed = records;
  changed[2].Id = 0x0203;  // drawing bytes in a record of another kind
  EXPECT_EQ(MessageOf([&] { Load(BiffStream(changed)); }), u"Error reading Excel records. File invalid");
  changed = records;
  // The comment's shape is still to come, so the tree is unfinished when the stray byte turns up.
  // With no shape after the picture the same byte gives another message, as
  // DrawingBytesLeftWhereAnObjectMustFollowAreRefused checks.
  changed[0].Body.push_back(0);  // a byte after the atom that awaits its OBJ
  EXPECT_EQ(MessageOf([&] { Load(BiffStream(changed)); }), u"Error reading record");
  changed = records;
  changed[0].Body.resize(20);  // the stream ends inside the tree
  // With the later records dropped, the EOF appended by Load comes next, and no drawing bytes are
  // left to complete the tree.
  changed.resize(1);
  EXPECT_EQ(MessageOf([&] { Load(BiffStream(changed)); }), u"Error reading Excel records. File invalid");

  // A drawing can be constructed without a group; it fails only when the first shape needs ids
  // from one.
  TDrawing orphan(nullptr);
  EXPECT_EQ(MessageOf([&] { orphan.AddNewComment(Box(0, 0, 1, 1), nullptr); }), u"DrawingGroup can't be nil");
}

TEST_F(DrawingTest, SizeKeepingPicturesFollowTheSheetsSizes) {
  FakeSheetMetrics sheet;
  drawing.AddImage(kPng, xli_Png, Box(0, 3, 1, 6), at_MoveAndDontResize, &sheet);
  // The picture covers rows 3 to 5, 3 × 255 = 765 high. With row 4 at 510, rows 3 and 4 alone make
  // 255 + 510 = 765, so the lower edge comes to rest at the very top of row 5.
  sheet.RowHeights[4] = 510;  // a row under the picture grows
  drawing.RestoreObjectCoords(&sheet);
  EXPECT_EQ(drawing.GetAnchor(0).Row2, 5);
  EXPECT_EQ(drawing.GetAnchor(0).Dy2, 0);
  // Without sheet sizes there is nothing to measure with, and the anchor keeps its last value.
  drawing.RestoreObjectCoords(nullptr);
  EXPECT_EQ(drawing.GetAnchor(0).Row2, 5);
}

// DrawingName answers with the name of the shape, not with the file name given along with the
// picture, and saving and loading does not turn one into the other.
TEST_F(DrawingTest, APictureMadeHereHasNoShapeNameEvenWithAFileName) {
  drawing.AddImage(kPng, xli_Png, Box(0, 0, 1, 1, u"ab"), at_MoveAndResize, nullptr);
  EXPECT_EQ(drawing.DrawingName(0), u"");
  EXPECT_EQ(Load(Save(drawing))->DrawingName(0), u"");
}

TEST_F(DrawingTest, APictureInsideAGroupIsPlacedAndDeletedByItsGroup) {
  // The picture has to be in the store before loading, because the property table below refers to
  // store position 1, counted from 1.
  TEscherOPTRecord::AddImageToStore(kPng, xli_Png, group.RecordCache(), nullptr);
  const auto shape = [](uint32_t id, uint16_t type, uint32_t flags) {
    return EscherAtom(0xF00A, 2, type, Concat({Le32(id), Le32(flags)}));
  };
  const Bytes groupAtom = EscherAtom(0xF009, 1, 0, Bytes(16, 0));
  const Bytes groupShape = EscherContainer(
      0xF003, 0,
      {EscherContainer(0xF004, 0, {groupAtom, shape(1026, 0, 0x0201), EscherAtom(0xF010, 0, 0, Filled(18, 3))}),
       EscherContainer(0xF004, 0,
                       {shape(1027, 75, 0x0A02), EscherAtom(0xF00B, 3, 1, Concat({Bytes{0x04, 0x41}, Le32(1)})),
                        EscherAtom(0xF00F, 0, 0, Filled(16, 5))})});
  // The F008 atom announces three shapes and the last id 1027, matching the shapes 1025 to 1027 in
  // the tree. No shape has a client data atom, so the stream needs no OBJ records.
  const Bytes tree = EscherContainer(
      0xF002, 0,
      {EscherAtom(0xF008, 0, 1, Concat({Le32(3), Le32(1027)})),
       EscherContainer(0xF003, 0, {EscherContainer(0xF004, 0, {groupAtom, shape(1025, 0, 0x0005)}), groupShape})});
  std::unique_ptr<TDrawing> loaded = Load(BiffStream({{0x00EC, tree}}));
  // A picture is counted however deep it lies in groups.
  ASSERT_EQ(loaded->DrawingCount(), 1);
  // The top-level shape is the group, which has no anchor of its own.
  EXPECT_EQ(loaded->GetAnchor(0), TClientAnchor());
  EXPECT_EQ(loaded->DrawingRow(0), 0);
  // Deleting removes the whole top-level shape that holds the picture, so the group around it goes
  // too.
  loaded->DeleteImage(0);
  EXPECT_EQ(ShapeCount(*loaded), 0);
  EXPECT_EQ(loaded->DrawingCount(), 0);
}

TEST_F(DrawingTest, ASecondDrawingOnOneSheetIsRefusedAndTheFirstKept) {
  drawing.AddImage(kPng, xli_Png, Box(1, 1, 2, 3), at_MoveAndResize, nullptr);
  const Bytes written = Save(drawing);
  TMemoryStream bytes;
  LoadStream(bytes, BuildCompoundDocument({{u"Workbook", Concat({written, written, Bytes{0x0A, 0, 0, 0}})}}).Bytes);
  // Load makes a new drawing on each call, so the file is opened by hand here to load twice into
  // the same one.
  TOle2File file(bytes);
  file.SelectStream(u"Workbook");
  TRecordHeader next = ReadRecordHeader(file);
  TDrawing target(&group);
  // Reads the first drawing and leaves next at the header of the second, which is where the
  // refused call starts.
  target.LoadFromStream(file, next, nullptr, LoadRecord(file, next));
  EXPECT_EQ(MessageOf([&] { target.LoadFromStream(file, next, nullptr, LoadRecord(file, next)); }),
            u"Error reading Excel records. File invalid");
  EXPECT_EQ(target.DrawingCount(), 1);
  // The refused load must not have touched the first drawing: it still writes the same bytes.
  EXPECT_EQ(Save(target), written);
}

TEST_F(DrawingTest, DrawingBytesLeftWhereAnObjectMustFollowAreRefused) {
  drawing.AddImage(kPng, xli_Png, Box(1, 1, 2, 3), at_MoveAndResize, nullptr);
  auto records = ParseBiff(Save(drawing));
  records[0].Body.push_back(0);  // the tree is whole, its last atom awaits the OBJ
  EXPECT_EQ(MessageOf([&] { Load(BiffStream(records)); }), u"Error reading Excel records. File invalid");
}

TEST_F(DrawingTest, CopiedColumnsAndCopiesAboveTheirSourceTakeTheirPictures) {
  drawing.AddImage(kPng, xli_Png, Box(1, 0, 2, 1), at_MoveAndResize, nullptr);
  // The row range 0 to -1 is empty, so only columns 1 to 2 are copied, twice from column 10. Each
  // block is two columns wide, which puts the second at 12.
  drawing.InsertAndCopyRowsAndCols(0, -1, 0, 0, 1, 2, 10, 2, SameSheet(), nullptr);
  ASSERT_EQ(drawing.DrawingCount(), 3);
  EXPECT_EQ(drawing.GetAnchor(1).Col1, 10);
  EXPECT_EQ(drawing.GetAnchor(1).Col2, 11);
  EXPECT_EQ(drawing.GetAnchor(2).Col1, 12);
  EXPECT_EQ(drawing.GetAnchor(2).Col2, 13);

  // Copied above itself, the source first moves down by the rows made.
  TDrawing below(&group);
  below.AddImage(kPng, xli_Png, Box(0, 5, 1, 6), at_MoveAndResize, nullptr);
  // Rows 5 to 6 are copied once to row 2. The two rows made there push the source from 5 to 7, and
  // the copy takes rows 2 to 3 as the next index.
  below.InsertAndCopyRowsAndCols(5, 6, 2, 1, 0, -1, 0, 0, SameSheet(), nullptr);
  ASSERT_EQ(below.DrawingCount(), 2);
  EXPECT_EQ(below.GetAnchor(0).Row1, 7);
  EXPECT_EQ(below.GetAnchor(1).Row1, 2);
  EXPECT_EQ(below.GetAnchor(1).Row2, 3);
}

TEST_F(DrawingTest, ShapeCountFollowsAddingDeletingCopyingAndLoading) {
  drawing.AddImage(kPng, xli_Png, Box(1, 0, 2, 1), at_MoveAndResize, nullptr);
  drawing.AddImage(kPng, xli_Png, Box(1, 0, 2, 1), at_MoveAndResize, nullptr);
  // The count kept in the drawing's own record includes the group's shape, unlike the ShapeCount
  // helper, which leaves it out.
  EXPECT_EQ(drawing.RecordCache()->Dg->ShapeCount(), 3u);  // the group's own shape and two pictures
  drawing.DeleteImage(0);
  EXPECT_EQ(drawing.RecordCache()->Dg->ShapeCount(), 2u);
  TDrawing copy(&group);
  copy.CopyFrom(drawing, nullptr);
  EXPECT_EQ(copy.RecordCache()->Dg->ShapeCount(), 2u);
  EXPECT_EQ(Load(Save(drawing))->RecordCache()->Dg->ShapeCount(), 2u);
}

TEST_F(DrawingTest, DrawingBytesPastARecordsLimitGoOnInContinueRecords) {
  // 5000 characters and the closing zero take 10002 bytes, more than the 8224 a record may hold
  // but less than two records. Each picture therefore needs one drawing record and one continue
  // record before its OBJ.
  drawing.AddImage(kPng, xli_Png, Box(1, 0, 2, 1, String(5000, u'x')), at_MoveAndResize, nullptr);
  drawing.AddImage(kPng, xli_Png, Box(1, 0, 2, 1, String(5000, u'y')), at_MoveAndResize, nullptr);
  const Bytes written = Save(drawing);
  std::vector<uint16_t> ids;
  for (const auto& r : ParseBiff(written)) {
    ids.push_back(r.Id);
    EXPECT_LE(r.Body.size(), 8224u);
  }
  EXPECT_EQ(ids, (std::vector<uint16_t>{0xEC, 0x3C, 0x5D, 0xEC, 0x3C, 0x5D}));
  std::unique_ptr<TDrawing> loaded = Load(written);
  EXPECT_EQ(loaded->DrawingCount(), 2);
  EXPECT_EQ(Save(*loaded), written);
}

// The first picture's client data atom starts 164 + 2 × name length bytes into
// the drawing: names of 4026 to 4030 characters move the record limit from
// right after the atom, through its header, to right before it.
TEST_F(DrawingTest, ARecordLimitInsideTheAtomBeforeAnObjectSplitsItsHeader) {
  // At 4026 characters the atom starts at 164 + 8052 = 8216, and its eight byte header ends
  // exactly at 8224, so no continue record is needed. One more character pushes the last two bytes
  // over the limit.
  const std::vector<uint16_t> whole = {0xEC, 0x5D, 0xEC, 0x5D}, split = {0xEC, 0x3C, 0x5D, 0xEC, 0x5D};
  for (size_t length = 4026; length <= 4030; ++length) {
    TDrawing d(&group);
    d.AddImage(kPng, xli_Png, Box(1, 0, 2, 1, String(length, u'n')), at_MoveAndResize, nullptr);
    d.AddImage(kPng, xli_Png, Box(3, 0, 4, 1), at_MoveAndResize, nullptr);
    const Bytes written = Save(d);
    const auto records = ParseBiff(written);
    std::vector<uint16_t> ids;
    for (const auto& r : records) ids.push_back(r.Id);
    EXPECT_EQ(ids, length == 4026 ? whole : split) << length;
    EXPECT_EQ(records[0].Body.size(), 8224u) << length;
    // The continue record holds what is left of the atom: 2 bytes at 4027 characters, and at 4030
    // all 8 bytes of the header.
    if (length > 4026) EXPECT_EQ(records[1].Body.size(), 2 * length - 8052) << length;
    std::unique_ptr<TDrawing> loaded = Load(written);
    EXPECT_EQ(loaded->DrawingCount(), 2) << length;
    // The loader has to join a header cut at any of these places and then write the same split
    // again.
    EXPECT_EQ(Save(*loaded), written) << length;
  }
}

TEST_F(DrawingTest, ACommentTextSetOnALoadedDrawingIsWrittenAndReadBack) {
  drawing.AddNewComment(Box(4, 1, 6, 5), nullptr);
  drawing.AddImage(kPng, xli_Png, Box(1, 1, 2, 3), at_MoveAndResize, nullptr);
  std::unique_ptr<TDrawing> loaded = Load(Save(drawing));
  // The comment was added first and has object id 1; the way to its text box leads from its client
  // data atom up to the shape.
  auto textBox = [](TDrawing& d) {
    return static_cast<TEscherSpContainerRecord&>(*d.FindObjId(1)->FindRoot()).FindRec<TEscherClientTextBoxRecord>();
  };
  String text;
  // 9000 letters exceed the 8224 bytes of one record even at one byte each, so the text must be
  // split. The running alphabet lets a lost or misplaced piece show up in the comparison.
  for (int i = 0; i < 9000; ++i) text.push_back(char16_t(u'a' + i % 26));
  textBox(*loaded)->SetValue(text);
  std::unique_ptr<TDrawing> again = Load(Save(*loaded));
  EXPECT_EQ(textBox(*again)->Value(), text);
  // The picture comes after the comment in the stream, so finding it shows that reading went on at
  // the right place behind the long text.
  EXPECT_EQ(again->DrawingCount(), 1);
}

TEST_F(DrawingTest, TextBoxesAnswerNoObjectId) {
  drawing.AddNewComment(Box(4, 1, 6, 5), nullptr);
  // The text box record has no object id of its own, and a search for 0 must not return it as a
  // match.
  EXPECT_EQ(drawing.FindObjId(0), nullptr);
  EXPECT_NE(drawing.FindObjId(1), nullptr);
}

}  // namespace
