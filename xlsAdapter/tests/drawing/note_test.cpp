/*
 * Follows a cell comment through its two halves: the note record, which holds row, column,
 * options, object id and author, and the comment box in the drawing, which holds the text and the
 * anchor. A note made by CreateFromData gets its box at once, while one read from bytes has none
 * until FixDwgIds finds its object id in a drawing and sets Dwg. The tests take that link through
 * moves, copies, saving and deletion. Freeing a bound note removes its box from the drawing, so
 * notes have to be cleared or unbound while their drawing still exists.
 */
#include "xlsAdapter/drawing/note_record.h"

#include <gtest/gtest.h>

#include "xlsAdapter/drawing/escher_shape_records.h"
#include "xlsAdapter/tests/drawing/drawing_test_support.h"
#include "xlsAdapter/tests/records/same_sheet.h"

namespace {

// The comment box's anchor of a note.
TClientAnchor AnchorOf(const TNoteRecord& note) {
  // Dwg is the client data atom inside the shape, so the way to the anchor goes up to the shape's
  // container first. The note must be bound: a null Dwg would be dereferenced here.
  auto* shape = static_cast<TEscherSpContainerRecord*>(note.Dwg->FindRoot());
  return shape->ClientAnchor->GetAnchor();
}

// The row is the position of a list in notes, which can differ from the note's own Row() once rows
// have been inserted; index counts within that list.
TNoteRecord& NoteAt(TNoteList& notes, int32_t row, int32_t index = 0) { return *notes.Items(row)->Items(index); }

class NoteTest : public DrawingTest {
 protected:
  // Members of a derived class are destroyed before those of its base, which is what gives this
  // order.
  TNoteList notes;  // freed before the drawing

  void TearDown() override { notes.Clear(); }
};

// The body is little-endian: row 3, column 2, options 0 and object id 1 take two bytes each, and
// the last four bytes hold an empty author. Neither text nor anchor is in it; both are read from
// the box through Dwg.
TEST_F(NoteTest, NewCommentBodyAndShape) {
  auto note = TNoteRecord::CreateFromData(3, 2, u"Hello", drawing, Box(3, 2, 5, 6), nullptr);
  ASSERT_NE(note->Dwg, nullptr);
  EXPECT_EQ(note->ObjId(), 1);
  EXPECT_EQ(note->Data, (Bytes{3, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(note->Text(), u"Hello");
  EXPECT_EQ(AnchorOf(*note).Flag, 3);
  note->SetText(u"changed");
  EXPECT_EQ(note->Text(), u"changed");
  // Freeing the note removes its comment box.
  EXPECT_EQ(ShapeCount(drawing), 1);
  note.reset();
  EXPECT_EQ(ShapeCount(drawing), 0);
}

// Indexes start at zero, so 256 and 65536 are the first values past the last column and row. The
// box is valid in each case, so the refusal comes from the cell alone.
TEST_F(NoteTest, CellOutsideTheSheetIsRefused) {
  struct Case {
    int32_t row, col;
    String message;
  } cases[] = {
      {0, 256, u"The index \"256\" of the property \"Column\" is not in the range 0-255"},
      {65536, 0, u"The index \"65536\" of the property \"Row\" is not in the range 0-65535"},
      {-1, 0, u"The index \"-1\" of the property \"Row\" is not in the range 0-65535"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MessageOf([&] { TNoteRecord::CreateFromData(c.row, c.col, u"x", drawing, Box(0, 0, 1, 1), nullptr); }),
              c.message);
  EXPECT_EQ(drawing.TotalSize(), 0);  // no shape was made
}

TEST_F(NoteTest, LoadedNoteKeepsAuthorAndOptions) {
  // The box is made without a note and, as the drawing's first object, gets id 1, the id the body
  // below names.
  TEscherClientDataRecord* atom = drawing.AddNewComment(Box(1, 1, 2, 2), nullptr);
  // Row 4, column 1, shown permanently (2), object id 1, author "Ann".
  const Bytes body = {4, 0, 1, 0, 2, 0, 1, 0, 3, 0, 0, 'A', 'n', 'n', 0};
  // Constructing from bytes doesn't look into a drawing, so the text stays empty until FixDwgIds.
  TNoteRecord note(xlr_NOTE, body);
  EXPECT_EQ(note.Text(), u"");
  note.FixDwgIds(drawing);
  ASSERT_EQ(note.Dwg, atom);
  note.SetText(u"read back");
  EXPECT_EQ(note.Text(), u"read back");
  // One row inserted at row 0 takes the note from row 4 to 5; options, id and author must come
  // through byte for byte.
  note.ArrangeInsertRowsAndCols(0, 1, 0, 0, SameSheet());
  EXPECT_EQ(note.Data, (Bytes{5, 0, 1, 0, 2, 0, 1, 0, 3, 0, 0, 'A', 'n', 'n', 0}));

  // An id that names no shape: no text, and setting it does nothing.
  TNoteRecord lost(xlr_NOTE, {0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0});
  lost.FixDwgIds(drawing);
  EXPECT_EQ(lost.Dwg, nullptr);
  lost.SetText(u"nowhere");
  EXPECT_EQ(lost.Text(), u"");
  // A body too short for an id has none.
  TNoteRecord cut(xlr_NOTE, {0, 0, 0, 0});
  // The id would sit in bytes 6 and 7, past the end of this four-byte body.
  cut.FixDwgIds(drawing);
  EXPECT_EQ(cut.Dwg, nullptr);
}

// Box takes column, row, column, row, so the box starts at columns 4 to 6 and rows 9 to 13. Two
// rows inserted at 5 and one column at 1 bring the cell from (10, 3) to (12, 4), and the box to
// columns 5 to 7 and rows 11 to 15.
TEST_F(NoteTest, CommentsMoveWithInsertedAndDeletedRowsAndColumns) {
  notes.AddNewComment(10, 3, u"moving", drawing, Box(4, 9, 6, 13), nullptr);
  notes.ArrangeInsertRowsAndCols(5, 2, 1, 1, SameSheet());
  TNoteRecord& note = NoteAt(notes, 10);  // the row lists themselves move only when rows are deleted
  EXPECT_EQ(note.Row(), 12);
  EXPECT_EQ(note.Column(), 4);
  TClientAnchor a = AnchorOf(note);
  EXPECT_EQ(a.Flag, 3);
  EXPECT_EQ(a.Row1, 11);
  EXPECT_EQ(a.Row2, 15);
  EXPECT_EQ(a.Col1, 5);
  EXPECT_EQ(a.Col2, 7);

  // Deleting rows and columns above and left of it.
  notes.DeleteRows(0, 2, SameSheet());
  notes.DeleteCols(0, 1, SameSheet());
  // The deletion moves the list from 10 to 8 and the note's Row() from 12 to 10, so the two still
  // differ by the two inserted rows.
  TNoteRecord& moved = NoteAt(notes, 8);
  EXPECT_EQ(moved.Row(), 10);
  EXPECT_EQ(moved.Column(), 3);
  a = AnchorOf(moved);
  EXPECT_EQ(a.Row1, 9);
  EXPECT_EQ(a.Row2, 13);
  EXPECT_EQ(a.Col1, 4);
  EXPECT_EQ(moved.Text(), u"moving");

  // Deleting the note's own row deletes the note and its comment box.
  notes.DeleteRows(8, 1, SameSheet());
  EXPECT_EQ(ShapeCount(drawing), 0);
}

TEST_F(NoteTest, CopiedRowsGiveEachNoteItsOwnShape) {
  notes.AddNewComment(1, 2, u"first", drawing, Box(3, 1, 5, 4), nullptr);
  // Row 1 is copied twice, to rows 10 and 11. Each copy's box moves as far as its row: the top row
  // 1 becomes 10 and 11.
  notes.InsertAndCopyRows(1, 1, 10, 2, SameSheet(), false);
  ASSERT_EQ(ShapeCount(drawing), 3);
  TNoteRecord& source = NoteAt(notes, 1);
  TNoteRecord& copy1 = NoteAt(notes, 10);
  TNoteRecord& copy2 = NoteAt(notes, 11);
  EXPECT_EQ(copy1.Row(), 10);
  EXPECT_EQ(copy2.Row(), 11);
  EXPECT_NE(copy1.Dwg, source.Dwg);
  EXPECT_NE(copy2.Dwg, copy1.Dwg);
  // The id in the record and the id in the new shape must agree, because a note read from bytes
  // finds its box by that id alone.
  EXPECT_EQ(copy1.ObjId(), copy1.Dwg->ObjId());
  EXPECT_NE(copy1.ObjId(), source.ObjId());
  EXPECT_NE(copy2.ObjId(), copy1.ObjId());
  EXPECT_EQ(AnchorOf(copy1).Row1, 10);
  EXPECT_EQ(AnchorOf(copy2).Row1, 11);
  EXPECT_EQ(copy2.Text(), u"first");
  copy2.SetText(u"second");
  EXPECT_EQ(source.Text(), u"first");

  // A copy that was never moved shares the shape and leaves it when freed.
  std::unique_ptr<TBaseRecord> unmoved = source.DoCopyTo();
  EXPECT_EQ(static_cast<TNoteRecord&>(*unmoved).Text(), u"first");
  unmoved.reset();
  EXPECT_EQ(ShapeCount(drawing), 3);
  EXPECT_EQ(source.Text(), u"first");
}

TEST_F(NoteTest, CopiedSheetNotesFindTheCopiedShapes) {
  notes.AddNewComment(2, 2, u"on the sheet", drawing, Box(3, 1, 5, 4), nullptr);
  TDrawing copiedDrawing(&group);
  copiedDrawing.CopyFrom(drawing, nullptr);
  {
    // The inner scope frees the copied notes before copiedDrawing, and lets the counts below show
    // that they remove the box of their own drawing only.
    TNoteList copiedNotes;
    copiedNotes.CopyFrom(notes);
    // Copied notes and copied shapes keep their object ids, so looking the ids up in the new
    // drawing leads each note to the copied box.
    copiedNotes.FixDwgIds(copiedDrawing);
    TNoteRecord& copy = NoteAt(copiedNotes, 2);
    EXPECT_EQ(copy.ObjId(), NoteAt(notes, 2).ObjId());
    EXPECT_NE(copy.Dwg, NoteAt(notes, 2).Dwg);
    EXPECT_EQ(copy.Text(), u"on the sheet");
  }
  EXPECT_EQ(ShapeCount(copiedDrawing), 0);
  EXPECT_EQ(ShapeCount(drawing), 1);
}

// A BIFF8 record body holds at most 8224 bytes, so 10000 characters can't fit in one record and
// the text has to be split on writing and joined on reading.
TEST_F(NoteTest, LongCommentIsWrittenAndReadBack) {
  String text;
  for (int32_t i = 0; i < 10000; ++i) text.push_back(char16_t(u'a' + i % 26));
  text[5000] = u'\u00E9';
  notes.AddNewComment(65535, 255, text, drawing, Box(254, 65533, 255, 65535), nullptr);
  const Bytes written = Save(drawing);
  for (const auto& record : ParseBiff(written)) EXPECT_LE(record.Body.size(), 8224u);
  std::unique_ptr<TDrawing> loaded = Load(written);
  // Built from the saved body only, this note can get its text from nowhere but the loaded
  // drawing. Declared after it, the note is also freed first.
  TNoteRecord note(xlr_NOTE, NoteAt(notes, 65535).Data);
  note.FixDwgIds(*loaded);
  EXPECT_EQ(note.Text(), text);
  EXPECT_EQ(note.Row(), 65535);
  EXPECT_EQ(note.Column(), 255);
}

// Deleting row 100 moves everything below up by one: the note from 65535 to 65534, and its box
// from rows 65533 to 65535 to rows 65532 to 65534. Column 255 stays.
TEST_F(NoteTest, CommentAtTheSheetsLastCellMovesUp) {
  notes.AddNewComment(65535, 255, u"edge", drawing, Box(254, 65533, 255, 65535), nullptr);
  notes.DeleteRows(100, 1, SameSheet());
  TNoteRecord& note = NoteAt(notes, 65534);
  EXPECT_EQ(note.Row(), 65534);
  const TClientAnchor a = AnchorOf(note);
  EXPECT_EQ(a.Row1, 65532);
  EXPECT_EQ(a.Row2, 65534);
  EXPECT_EQ(a.Col2, 255);
}

TEST_F(NoteTest, NotesBindOnlyToCommentBoxesAndEachBoxToOneNote) {
  drawing.AddAutoFilter(0, 1, nullptr);                                                   // object 1
  TEscherClientDataRecord* box = drawing.AddNewComment(Box(3, 3, 5, 6), nullptr);          // object 2
  drawing.AddImage(Bytes(64, 0x11), xli_Png, Box(0, 5, 1, 6), at_MoveAndResize, nullptr);  // object 3
  ASSERT_EQ(box->ObjId(), 2);
  const struct {
    uint8_t objId;
    TEscherClientDataRecord* bound;
  } cases[] = {{1, nullptr}, {2, box}, {3, nullptr}};
  // Ids 1 and 3 do exist in the drawing, but belong to a filter button and a picture, so finding
  // the id isn't enough to bind.
  for (const auto& c : cases) {
    TNoteRecord note(xlr_NOTE, {0, 0, 0, 0, 0, 0, c.objId, 0, 0, 0, 0, 0});
    note.FixDwgIds(drawing);
    EXPECT_EQ(note.Dwg, c.bound) << int(c.objId);
    note.Dwg = nullptr;  // the box stays for the notes below
  }
  // Two notes naming one box: the first takes it, the second stays without.
  for (uint8_t row : {4, 9})
    notes.AddRecord(std::make_unique<TNoteRecord>(xlr_NOTE, Bytes{row, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0}), row);
  // The list is walked from row 4 to row 9, which decides who gets box 2.
  notes.FixDwgIds(drawing);
  EXPECT_EQ(NoteAt(notes, 4).Dwg, box);
  EXPECT_EQ(NoteAt(notes, 9).Dwg, nullptr);
  notes.Clear();
  EXPECT_EQ(ShapeCount(drawing), 2) << "freeing the notes removed the box once";
}

TEST_F(NoteTest, ShapesTheDrawingFreesAreLetGoByTheNotes) {
  // Looking up the ids again after each removal clears Dwg in notes whose shape is gone; without
  // it they would keep pointers to freed shapes.
  drawing.OnShapesRemoved = [&] { notes.FixDwgIds(drawing); };
  notes.AddNewComment(20, 1, u"stays", drawing, Box(2, 19, 4, 22), nullptr);
  notes.AddNewComment(30, 1, u"boxed below", drawing, Box(2, 40, 4, 43), nullptr);
  drawing.AddAutoFilter(0, 0, 3, nullptr);
  drawing.AddImage(Bytes(64, 0x11), xli_Png, Box(0, 5, 1, 6), at_MoveAndResize, nullptr);

  // Removing the autofilter and the picture leaves both comments.
  drawing.RemoveAutoFilter();
  drawing.DeleteImage(0);
  EXPECT_EQ(ShapeCount(drawing), 2);
  EXPECT_EQ(NoteAt(notes, 20).Text(), u"stays");
  EXPECT_EQ(NoteAt(notes, 30).Text(), u"boxed below");

  // A box that moves and sizes with its cells goes with rows that wholly hold
  // it; its note, on another row, lets go of it and reads as without text.
  auto* shape = static_cast<TEscherSpContainerRecord*>(NoteAt(notes, 30).Dwg->FindRoot());
  TClientAnchor anchor = shape->ClientAnchor->GetAnchor();
  anchor.Flag = 0;
  shape->ClientAnchor->SetAnchor(anchor, nullptr);
  // Rows 35 to 44 hold the whole box, rows 40 to 43. Only the drawing is told, so the note at row
  // 30 learns of the loss through OnShapesRemoved.
  drawing.DeleteRows(35, 10, SameSheet(), nullptr);
  EXPECT_EQ(ShapeCount(drawing), 1);
  EXPECT_EQ(NoteAt(notes, 30).Dwg, nullptr);
  EXPECT_EQ(NoteAt(notes, 30).Text(), u"");
  EXPECT_EQ(NoteAt(notes, 20).Text(), u"stays");
  notes.Clear();
  EXPECT_EQ(ShapeCount(drawing), 0);
}

}  // namespace
