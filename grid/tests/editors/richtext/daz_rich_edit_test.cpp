// The grid's rich edit: sub- and superscript offsets of the selection, the
// measuring aid's requested size, and the in-place editor growing its row.
#include "grid/editors/richtext/daz_rich_edit.h"
#include "grid/settings/size_while_typing.h"
#include "grid/tests/editors/cell_editor_fixture.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/controls/edits/edit_messages.h"

namespace {

// Tests the rich edit in its two roles: as the in-place editor of a cell and as a second, separate
// control the grid uses for measuring. OpenRich opens the in-place one on a text; the tests then
// format or extend that text, end the edit through the grid and look at the stored cell, the row
// height or the current row. An edited cell comes back as rich text markup, not as the plain text
// that was put in.
class DazRichEditTest : public CellEditorTest {
 protected:
  TDazRichEdit* OpenRich(const String& text) {
    OpenEditor(edRichEdit, text);
    TDazRichEdit* editor = grid->InplaceRichEdit();
    EXPECT_TRUE(editor->Visible());
    return editor;
  }
};

// The selection is the single character 2 of H2O. The three states exclude one another, and the
// order of the cases shows that subscript replaces superscript and that normal clears it again.
TEST_F(DazRichEditTest, SubAndSuperscriptRoundTrip) {
  TDazRichEdit* editor = OpenRich(u"H2O");
  editor->SetSelStart(1);
  editor->SetSelLength(1);
  struct Case {
    void (TDazRichEdit::*set)();
    bool normal, sub, super;
  };
  for (const Case& c :
       {Case{&TDazRichEdit::SelSuperscript, false, false, true}, Case{&TDazRichEdit::SelSubscript, false, true, false},
        Case{&TDazRichEdit::SelNormal, true, false, false}}) {
    (editor->*c.set)();
    EXPECT_EQ(editor->IsSelNormal(), c.normal);
    EXPECT_EQ(editor->IsSelSubscript(), c.sub);
    EXPECT_EQ(editor->IsSelSuperscript(), c.super);
  }
}

// The editor fills the cell and its formatting rectangle is two pixels smaller on the four sides:
// in a cell 64 by 22 the text area runs from (2, 2) to (62, 20).
TEST_F(DazRichEditTest, TheTextKeepsTwoPixelsOffTheCellEdges) {
  TDazRichEdit* editor = OpenRich(u"text");
  TRect format;
  SendMessage(editor->Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  const TRect cell = grid->CellRect(1, 1);
  EXPECT_EQ(format.Left, 2);
  EXPECT_EQ(format.Top, 2);
  EXPECT_EQ(format.Right, cell.Width() - 2);
  EXPECT_EQ(format.Bottom, cell.Height() - 2);
}

TEST_F(DazRichEditTest, TheEditedRichTextIsWrittenBackAsRichTextFormat) {
  TDazRichEdit* editor = OpenRich(u"H2O");
  editor->SetSelStart(1);
  editor->SetSelLength(1);
  editor->SelSubscript();
  grid->HideInplaceEdit();
  const String stored = grid->Cells(1, 1);
  // Searching backwards from position 0 can match only there, so this tests that the text begins
  // with the markup header.
  EXPECT_EQ(stored.rfind(u"{\\rtf", 0), 0u);
  // The control word \dn lowers the text that follows it, which is how the subscript is stored.
  EXPECT_NE(stored.find(u"\\dn"), String::npos);
  // Opening it again shows the text with its format.
  editor = OpenRich(stored);
  EXPECT_EQ(editor->Text(), u"H2O");
  editor->SetSelStart(1);
  editor->SetSelLength(1);
  EXPECT_TRUE(editor->IsSelSubscript());
}

TEST_F(DazRichEditTest, TypingFurtherLinesGrowsTheRowButNotWhileLocked) {
  grid->SizeWhileTyping()->SetHeight(true);
  const int32_t startHeight = grid->RowHeights(1);
  struct Case {
    bool locked;
    bool grows;
  };
  // The locked case comes first because it leaves the row at its start height. After the growing
  // case the row would already be taller and the comparison with startHeight would mean nothing.
  for (const Case& c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.locked);
    TDazRichEdit* editor = OpenRich(u"one");
    if (c.locked) editor->Lock();
    editor->Lines()->Add(u"two");
    editor->Lines()->Add(u"three");
    Driver.RunUntilIdle();
    EXPECT_EQ(grid->RowHeights(1) > startHeight, c.grows);
    editor->Unlock();
    grid->HideInplaceEdit();
  }
}

TEST_F(DazRichEditTest, WithoutSizeWhileTypingTheRowKeepsItsHeight) {
  const int32_t startHeight = grid->RowHeights(1);
  TDazRichEdit* editor = OpenRich(u"one");
  editor->Lines()->Add(u"two");
  editor->Lines()->Add(u"three");
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->RowHeights(1), startHeight);
}

TEST_F(DazRichEditTest, TheMeasuringAidRecordsTheSizeItsContentAsksFor) {
  TDazRichEdit* aid = grid->RichEdit();
  EXPECT_NE(aid, grid->InplaceRichEdit());
  // The aid is not opened as an editor, so its window has to be created before it can be sent
  // messages.
  aid->HandleNeeded();
  // Without wrapping, the requested height depends on the line breaks alone and not on the width
  // of the control.
  aid->SetWordWrap(false);
  aid->SetText(u"a line of text");
  // Makes the control report the size its content needs; ReqWidth and ReqHeight then hold that
  // report. It has to be sent again after the text changes.
  SendMessage(aid->Handle(), EM_REQUESTRESIZE, 0, 0);
  const int32_t oneLine = aid->ReqHeight();
  EXPECT_GT(aid->ReqWidth(), 0);
  EXPECT_GT(oneLine, 0);
  aid->Lines()->Add(u"another line");
  SendMessage(aid->Handle(), EM_REQUESTRESIZE, 0, 0);
  EXPECT_GT(aid->ReqHeight(), oneLine);
}

// Down leaves the editor for row 2 only when neither word wrap nor multi-line cells are on; with
// either of them the key belongs to the text and the row stays 1.
TEST_F(DazRichEditTest, UpAndDownMoveTheGridUnlessItsCellsHoldSeveralLines) {
  struct Case {
    bool wordWrap, multiline;
    int32_t rowAfterDown;
  };
  for (const Case& c : {Case{false, false, 2}, Case{true, false, 1}, Case{false, true, 1}}) {
    SCOPED_TRACE(testing::Message() << c.wordWrap << c.multiline);
    grid->SetWordWrap(c.wordWrap);
    grid->SetMultilinecells(c.multiline);
    // The first case ends in row 2, so the next one has to be put back.
    grid->SetRow(1);
    OpenRich(u"text");
    Press(VK_DOWN);
    EXPECT_EQ(grid->Row(), c.rowAfterDown);
    grid->HideInplaceEdit();
  }
}

TEST_F(DazRichEditTest, TheFocusGoingToTheGridEndsTheEditButGoingElsewhereDoesNot) {
  TDazRichEdit* editor = OpenRich(u"text");
  // Focus on a control other than the grid leaves the edit open, so the editor can take the focus
  // back below and go on with the same edit.
  other->SetFocus();
  Driver.RunUntilIdle();
  EXPECT_TRUE(grid->EditMode());
  editor->SetFocus();
  Driver.RunUntilIdle();
  editor->SetText(u"typed");
  // Focus on the grid itself commits: the typed text is stored as rich text and the editor is
  // hidden.
  grid->SetFocus();
  Driver.RunUntilIdle();
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(1, 1).rfind(u"{\\rtf", 0), 0u);
  EXPECT_NE(grid->Cells(1, 1).find(u"typed"), String::npos);
  EXPECT_FALSE(editor->Visible());
}

}  // namespace
