/*
 * Keeps a list of Name=Value lines and a two-column grid in step. Changes to the lines or captions
 * fire OnChange, which rebuilds the cells through RefreshGrid; text typed into a cell goes the
 * other way, through SetEditText into the lines. FRefreshing is shared by both directions and
 * stops one from setting off the other. Grid rows and line indexes differ by the title row, so
 * methods convert with LineOf and FirstDataRow.
 */
#include "platform/ui/controls/lists/value_list_editor.h"

#include <algorithm>

#include "platform/rtl/scoped_value.h"

TValueListEditor::TValueListEditor(TComponent* AOwner)
    : TStringGrid(AOwner), FStrings(std::make_unique<TStringList>()), FTitleCaptions(std::make_unique<TStringList>()) {
  FTitleCaptions->Add(u"Key");
  FTitleCaptions->Add(u"Value");
  SetColCount(2);
  SetFixedCols(0);
  TGridOptions options = Options();
  options.Include(goEditing);
  options.Include(goColSizing);
  options.Include(goThumbTracking);
  SetOptions(options);
  SetDefaultColWidth(150);
  FStrings->OnChange = [this](TObject*) { RefreshGrid(); };
  FTitleCaptions->OnChange = [this](TObject*) { RefreshGrid(); };
  // The captions were added before the handlers were set, so the first fill has to be asked for.
  RefreshGrid();
}

TValueListEditor::~TValueListEditor() {
  // The handlers capture this, so they are detached before the grid is torn down.
  FStrings->OnChange = nullptr;
  FTitleCaptions->OnChange = nullptr;
}

void TValueListEditor::SetDisplayOptions(TDisplayOptions value) {
  if (FDisplayOptions == value) return;
  FDisplayOptions = value;
  RefreshGrid();
}

void TValueListEditor::RefreshGrid() {
  // Also returns while SetEditText stores a cell, so the grid is not rebuilt in the middle of
  // typing.
  if (FRefreshing) return;
  FRefreshing = true;
  BeginUpdate();
  int32_t first = FirstDataRow();
  int32_t lines = FStrings->Count();
  // With titles and no lines this gives 1 + 1 = 2 rows: the title and one blank row to type into.
  SetRowCount(first + std::max(lines, 1));
  SetFixedRows(first);
  if (first > 0) {
    for (int32_t c = 0; c < 2; ++c) SetCells(c, 0, c < FTitleCaptions->Count() ? FTitleCaptions->Strings(c) : String());
  }
  for (int32_t i = 0; i < std::max(lines, 1); ++i) {
    SetCells(0, first + i, i < lines ? FStrings->Names(i) : String());
    SetCells(1, first + i, i < lines ? FStrings->ValueFromIndex(i) : String());
  }
  // A line without '=' is a key without value.
  for (int32_t i = 0; i < lines; ++i) {
    if (FStrings->Names(i).empty() && FStrings->Strings(i).find(u'=') == String::npos) SetCells(0, first + i, FStrings->Strings(i));
  }
  EndUpdate();
  FRefreshing = false;
}

void TValueListEditor::Resize() {
  TStringGrid::Resize();
  AdjustColWidths();
}

void TValueListEditor::ColWidthsChanged() {
  TStringGrid::ColWidthsChanged();
  AdjustColWidths();
}

void TValueListEditor::AdjustColWidths() {
  // Setting the second width can come back here through ColWidthsChanged; the flag ends that loop.
  if (FAdjustingColWidths || !HandleAllocated()) return;
  const TScopedValue adjusting(FAdjustingColWidths, true);
  // With a client width of 400, a key column of 150 and grid lines of 1, the value column gets 400
  // - 150 - 2 = 248. A key column wider than the client area leaves it 0.
  const int32_t rest = ClientWidth() - ColWidths(0) - 2 * GridLineWidth();
  SetColWidths(1, std::max(rest, 0));
}

void TValueListEditor::SetValues(const String& Key, const String& Value) {
  int32_t row;
  if (FindRow(Key, row)) {
    FStrings->SetStrings(LineOf(row), Key + u"=" + Value);
  } else {
    FStrings->Add(Key + u"=" + Value);
  }
}

String TValueListEditor::Keys(int32_t ARow) const {
  int32_t line = LineOf(ARow);
  if (line < 0 || line >= FStrings->Count()) return {};
  String name = FStrings->Names(line);
  // A line "abc" gives the key "abc", while "=abc" has an empty key.
  return name.empty() && FStrings->Strings(line).find(u'=') == String::npos ? FStrings->Strings(line) : name;
}

void TValueListEditor::SetKeys(int32_t ARow, const String& Value) {
  int32_t line = LineOf(ARow);
  if (line < 0) return;
  // The blank row has no line yet, so naming it adds one with an empty value.
  if (line >= FStrings->Count()) {
    FStrings->Add(Value + u"=");
    return;
  }
  FStrings->SetStrings(line, Value + u"=" + FStrings->ValueFromIndex(line));
}

bool TValueListEditor::FindRow(const String& KeyName, int32_t& Row) const {
  int32_t line = FStrings->IndexOfName(KeyName);
  if (line < 0) return false;
  Row = line + FirstDataRow();
  return true;
}

int32_t TValueListEditor::InsertRow(const String& KeyName, const String& Value, bool Append) {
  String line = KeyName + u"=" + Value;
  // Without Append the new line takes the current line's place: with titles and row 3 current, it
  // goes in at index 2 and row 3 is returned. The clamp keeps the index valid when the current row
  // is the title (line -1).
  int32_t index = Append ? FStrings->Count() : std::clamp(LineOf(Row()), 0, FStrings->Count());
  FStrings->Insert(index, line);
  return index + FirstDataRow();
}

void TValueListEditor::DeleteRow(int32_t ARow) {
  int32_t line = LineOf(ARow);
  if (line < 0 || line >= FStrings->Count()) return;
  FStrings->Delete(line);
  // Deleting the line has already rebuilt the grid through OnChange, so RowCount is the new count,
  // and a current row past the end moves to the last one.
  if (Row() >= RowCount()) SetRow(RowCount() - 1);
}

bool TValueListEditor::CanEditShow() {
  if (!TStringGrid::CanEditShow()) return false;
  return Col() == 1 || FKeyOptions.Contains(keyEdit);
}

void TValueListEditor::SetEditText(int32_t ACol, int32_t ARow, const String& Value) {
  int32_t line = LineOf(ARow);
  if (line < 0) return;
  if (ACol == 0 && FKeyOptions.Contains(keyUnique)) {
    int32_t other;
    // Finding the key in its own row is no duplicate, and an empty key is let through.
    if (!Value.empty() && FindRow(Value, other) && other != ARow) {
      // The lines are still unchanged here, so Keys gives the old key to put back.
      TStringGrid::SetEditText(ACol, ARow, Keys(ARow));
      return;
    }
  }
  TStringGrid::SetEditText(ACol, ARow, Value);
  // The edited column supplies its new text and the other half comes from its cell, so the whole
  // line can be rewritten.
  String key = ACol == 0 ? Value : Cells(0, ARow);
  String value = ACol == 1 ? Value : Cells(1, ARow);
  FRefreshing = true;
  if (line < FStrings->Count()) {
    // An empty blank row stays out of the list until one of its halves has text.
    FStrings->SetStrings(line, key + u"=" + value);
  } else if (!key.empty() || !value.empty()) {
    FStrings->Add(key + u"=" + value);
  }
  FRefreshing = false;
}

void TValueListEditor::KeyDown(WORD& Key, TShiftState Shift) {
  if (Key == VK_INSERT && Shift.Empty() && FKeyOptions.Contains(keyAdd) && !EditorMode()) {
    int32_t row = InsertRow(u"", u"", true);
    SetRow(row);
    SetCol(0);
    Key = 0;
    return;
  }
  if (Key == VK_DELETE && Shift.Contains(ssCtrl) && FKeyOptions.Contains(keyDelete)) {
    // The cell editor is closed while its row still exists.
    SetEditorMode(false);
    DeleteRow(Row());
    Key = 0;
    return;
  }
  TStringGrid::KeyDown(Key, Shift);
}
