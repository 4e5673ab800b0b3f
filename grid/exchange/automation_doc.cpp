// The grid's cells written as a table into a word-processor document through
// its automation server ("word.application").
#include "grid/control/core/grid_control.h"
#include "grid/exchange/automation_session.h"

namespace {

// These are the application's own numbers, passed as plain values because late binding offers no
// names. The two -1 values do not clash: one is a "what" argument, the other a "which".
constexpr int32_t kGotoBookmark = -1;
constexpr int32_t kGotoLine = 3;
constexpr int32_t kGotoLast = -1;
constexpr int32_t kParagraphCentre = 1;
constexpr int32_t kParagraphRight = 2;

// Adds a table of every row and column of the grid at `range` and fills it.
void WriteTable(TRevUvarorEvur& grid, const Variant& document, const Variant& range) {
  const Variant table = OleCall(OleGet(document, u"Tables"), u"Add", {range},
                                {{u"numRows", Variant(grid.RowCount())}, {u"numColumns", Variant(grid.ColCount())}});
  // The notifications count rows from 1, as the table does; the grid row being written is a - 1.
  grid.ExportNotification(esExportStart, 0);
  for (int32_t a = 1; a <= grid.RowCount(); ++a) {
    grid.ExportNotification(esExportNextRow, a);
    for (int32_t c = 1; c <= grid.ColCount(); ++c) {
      // Table columns follow the shown columns, while texts and alignments are asked for by stored
      // column. With one hidden column ahead of it, table column 3 is shown column 2 and stored
      // column 3.
      const int32_t realCol = grid.RealColIndex(c - 1);
      String text;
      grid.GetCellSaveText(realCol, a - 1, text);
      const Variant cell = OleCall(table, u"Cell", {}, {{u"Row", Variant(a)}, {u"Column", Variant(c)}});
      const Variant cellRange = OleGet(cell, u"Range");
      OleCall(cellRange, u"InsertAfter", {Variant(text)});
      TAlignment horizontal;
      TVAlignment vertical;
      grid.ResolveCellAlignment(realCol, a - 1, horizontal, vertical);
      // Left alignment sends no call and keeps the paragraph's default. The vertical result is not
      // used.
      if (horizontal == taRightJustify)
        OlePut(OleGet(cellRange, u"ParagraphFormat"), u"Alignment", Variant(kParagraphRight));
      else if (horizontal == taCenter)
        OlePut(OleGet(cellRange, u"ParagraphFormat"), u"Alignment", Variant(kParagraphCentre));
    }
  }
  grid.ExportNotification(esExportDone, -1);
}

// Types the grid's own text and a paragraph break at the selection.
void TypeCaption(TRevUvarorEvur& grid, const Variant& application, const Variant& document) {
  OlePut(document, u"ShowSpellingErrors", Variant(false));
  // The selection belongs to the application, so the text goes to whichever document is active.
  // Callers therefore pass the document they just added or opened, or the active one.
  const Variant selection = OleGet(application, u"Selection");
  OleCall(selection, u"TypeText", {Variant(grid.Text())});
  OleCall(selection, u"TypeParaGraph");
}

// A range at the document's end: a new last paragraph, the selection on the
// last line.
Variant EndRange(const Variant& application, const Variant& document) {
  // The paragraph is added before the selection moves, so that the last line is the new one and
  // the table does not land in existing text. Start and end are the same position, which makes the
  // range empty: nothing is replaced.
  OleCall(OleGet(document, u"Paragraphs"), u"Add");
  const Variant selection = OleGet(application, u"Selection");
  OleCall(selection, u"Goto", {}, {{u"what", Variant(kGotoLine)}, {u"which", Variant(kGotoLast)}});
  const Variant end = OleGet(selection, u"End");
  return OleCall(document, u"Range", {}, {{u"start", end}, {u"end", end}});
}

constexpr char16_t kWordServer[] = u"word.application";
constexpr char16_t kWordNotFound[] = u"Word OLE server not found";

}  // namespace

void TRevUvarorEvur::SaveToDOC(const String& FileName, bool CreateNewDocument) {
  TAutomationSession session(kWordServer, kWordNotFound, true);
  const Variant& application = session.Server();
  const Variant documents = OleGet(application, u"Documents");
  // The active document is asked for only when at least one is open; otherwise a new one is added
  // even if the caller did not want it.
  const Variant document = CreateNewDocument || OleGet(documents, u"Count").AsInteger() == 0
                               ? OleCall(documents, u"Add")
                               : OleGet(application, u"ActiveDocument");
  TypeCaption(*this, application, document);
  // The empty range at 0 is the start of the document, whatever it already holds.
  WriteTable(*this, document, OleCall(document, u"Range", {}, {{u"start", Variant(0)}, {u"end", Variant(0)}}));
  OleCall(document, u"SaveAs", {Variant(FileName)});
  // Ending here rather than in the destructor lets an error from quitting reach the caller.
  session.End();
}

void TRevUvarorEvur::AppendToDoc(const String& FileName, const String& Bookmark) {
  TAutomationSession session(kWordServer, kWordNotFound, true);
  const Variant& application = session.Server();
  const Variant document = OleCall(OleGet(application, u"Documents"), u"Open", {Variant(FileName)});
  TypeCaption(*this, application, document);
  // An empty name is never looked up, and a name the document lacks falls back to its end instead
  // of failing.
  const bool atBookmark =
      !Bookmark.empty() && OleCall(OleGet(document, u"Bookmarks"), u"Exists", {Variant(Bookmark)}).AsBoolean();
  // Found after the caption is typed, so that the end position already counts the caption's text.
  const Variant range =
      atBookmark ? OleCall(document, u"Goto", {}, {{u"what", Variant(kGotoBookmark)}, {u"name", Variant(Bookmark)}})
                 : EndRange(application, document);
  WriteTable(*this, document, range);
  OleCall(document, u"SaveAs", {Variant(FileName)});
  session.End();
}
