#include "grid/workbook/grid_workbook.h"

#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/sort_settings.h"
#include "platform/graphics/canvas.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/ui/components/control_properties.h"
#include "platform/ui/controls/containers/tab_set.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/window_messages.h"
#include "platform/ui/windowing/window_styles.h"

namespace {

TRevUvarorEvur* MakeGrid(TComponent* AOwner) { return new TRevUvarorEvur(AOwner); }

constexpr TColor kBorderColor = 0xB99D7F;

}  // namespace

TDazGridWorkbook::TDazGridWorkbook(TComponent* AOwner)
    : TCustomControl(AOwner), FSheets(std::make_unique<TGridSheetCollection>(this)) {
  SetBorderWidth(1);
  SetCtl3D(false);
  for (const char16_t* name : {u"Sheet 1", u"Sheet 2", u"Sheet 3"}) FSheets->Add()->SetName(name);
  FSheets->OnChange = [this](TObject* Sender) { SheetsChanged(Sender); };
  SetBounds(Left(), Top(), 320, 150);
  TControlStyle style = ControlStyle();
  style.Include(csAcceptsControls);
  SetControlStyle(style);
}

TDazGridWorkbook::~TDazGridWorkbook() {
  FSheets->OnChange = nullptr;
  FTabLook->OnChange = nullptr;
  if (FTabSet) FTabSet->OnChange = nullptr;
  FSheets.reset();
  FTabLook.reset();
  // An adopted grid belongs to the form that placed it; one made here goes
  // with the tab set among this control's components.
}

const TPropertyTable& TDazGridWorkbook::PublishedProperties() const {
  using P = TPropertyOf<TDazGridWorkbook>;
  using W = TDazGridWorkbook;
  namespace cp = control_properties;
  static const TPropertyTable table(
      ControlProperties(*this),
      {P::Integer(u"ActiveSheet", &W::ActiveSheet, &W::SetActiveSheet), P::Object(u"Sheets", &W::Sheets, &W::SetSheets),
       P::Object(u"TabLook", &W::TabLook, &W::SetTabLook), P::Text(u"Version", &W::Version, &W::SetVersion),
       cp::Align(), cp::Anchors(), cp::Constraints(), cp::PopupMenu(), cp::TabOrder(), cp::TabStop(false),
       cp::Visible()});
  return table;
}

void TDazGridWorkbook::SheetsChanged(TObject* /*Sender*/) {
  if (FSheets->Count() == 0)
    SetActiveSheet(-1);
  else if (FActiveSheet == -1)
    SetActiveSheet(FSheets->Count() - 1);
}

void TDazGridWorkbook::Loaded() {
  TCustomControl::Loaded();
  // The sheets may come after the active index in a description; an index
  // beyond them is ignored, as when set in code.
  if (!FWinCreated && FActiveSheet >= FSheets->Count()) FActiveSheet = FSheets->Count() > 0 ? 0 : -1;
}

TGridClass TDazGridWorkbook::GetGridClass() { return &MakeGrid; }

String TDazGridWorkbook::Version() {
  const uint32_t nr = GetVersionNr();
  return IntToStr(nr >> 24) + u"." + IntToStr((nr >> 16) & 0xFF) + u"." + IntToStr((nr >> 8) & 0xFF) + u"." +
         IntToStr(nr & 0xFF);
}

TRevUvarorEvur* TDazGridWorkbook::Grid() {
  if (!ComponentState().Contains(csLoading) && !FWinCreated) {
    if (Parent())
      HandleNeeded();
    else
      SetUpChildren();
  }
  return FGrid;
}

void TDazGridWorkbook::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  Params.Style |= WS_TABSTOP | WS_BORDER;
}

void TDazGridWorkbook::CreateWnd() {
  TCustomControl::CreateWnd();
  SetUpChildren();
}

void TDazGridWorkbook::SetUpChildren() {
  if (FWinCreated) return;
  FWinCreated = true;
  for (int32_t i = 0; i < ControlCount() && !FGrid; ++i)
    if (auto* grid = dynamic_cast<TRevUvarorEvur*>(Controls(i))) {
      FGrid = grid;
      FAutoCreated = true;
      FGrid->FreeNotification(this);
    }
  if (!FGrid) {
    FGrid = GetGridClass()(this);
    FGrid->SetParent(this);
    FGrid->SetVisible(true);
    FGrid->SetBorderStyle(bsNone);
  }
  FDefaultRowCount = FGrid->RowCount();
  FDefaultColCount = FGrid->ColCount();
  FDefaultRowHeight = FGrid->DefaultRowHeight();
  FDefaultColWidth = FGrid->DefaultColWidth();

  FTabSet = new TTabSet(this);
  FTabSet->SetParent(this);
  FTabSet->SetAlign(alBottom);
  FTabSet->SetSoftTop(true);
  FGrid->SetAlign(alClient);
  TGridOptions options = FGrid->Options();
  options.Include(goEditing);
  FGrid->SetOptions(options);
  for (int32_t i = 0; i < FSheets->Count(); ++i) FTabSet->Tabs()->Add(FSheets->Items(i)->Name());

  FSheets->OnChange = [this](TObject* Sender) { SynchroniseTabs(Sender); };
  FTabSet->OnChange = [this](TObject* Sender, int32_t NewTab, bool& Allow) { TabChanging(Sender, NewTab, Allow); };
  FTabLook->OnChange = [this](TObject* Sender) { ApplyTabLook(Sender); };
  ApplyTabLook(FTabLook.get());
  // A fresh control shows sheet 0; one read from a form description shows the
  // sheet it was written with. Its tab is scrolled into view in the tab
  // look's font, the one the tabs are drawn in.
  if (FActiveSheet >= 0 && FActiveSheet < FTabSet->Tabs()->Count()) FTabSet->SetTabIndex(FActiveSheet);
}

void TDazGridWorkbook::SynchroniseTabs(TObject* /*Sender*/) {
  TStrings* tabs = FTabSet->Tabs();
  while (tabs->Count() > FSheets->Count()) tabs->Delete(tabs->Count() - 1);
  while (tabs->Count() < FSheets->Count()) tabs->Add(String());
  for (int32_t i = 0; i < FSheets->Count(); ++i)
    if (tabs->Strings(i) != FSheets->Items(i)->Name()) tabs->SetStrings(i, FSheets->Items(i)->Name());
}

void TDazGridWorkbook::TabChanging(TObject* /*Sender*/, int32_t NewTab, bool& AllowChange) {
  // The tab selection that ends a switch finds its sheet shown already; the
  // handler is asked only about the user's choices.
  if (NewTab == FActiveSheet) return;
  if (OnSheetChange) OnSheetChange(this, NewTab, AllowChange);
  if (AllowChange) SetActiveSheet(NewTab);
}

void TDazGridWorkbook::ApplyTabLook(TObject* /*Sender*/) {
  FTabSet->SetSelectedColor(FTabLook->SelectColor());
  FTabSet->SetUnselectedColor(FTabLook->UnSelectColor());
  FTabSet->SetDitherBackground(FTabLook->DitherBackground());
  FTabSet->SetBackgroundColor(FTabLook->BackgroundColor());
  FTabSet->Font()->Assign(FTabLook->Font());
}

void TDazGridWorkbook::SetActiveSheet(int32_t Index) {
  if (ComponentState().Contains(csLoading) && !FWinCreated) {
    // The grid comes with the window and every sheet read is still empty:
    // the index is only kept, checked once the sheets are read, and its tab
    // is selected when the window is set up.
    if (Index >= 0) FActiveSheet = Index;
    return;
  }
  TRevUvarorEvur* grid = Grid();
  if (!grid || Index == FActiveSheet || Index < 0 || Index >= FSheets->Count()) return;
  // Whatever editor is open writes its value back into the sheet shown.
  grid->HideInplaceEdit();
  const bool saveFixedCells = grid->SaveFixedCells;
  if (FActiveSheet >= 0) StoreSheet(FActiveSheet);
  const TGridSheet& sheet = *FSheets->Items(Index);
  if (sheet.Data()->Size() > 0)
    ShowStoredSheet(sheet);
  else
    ShowEmptySheet(sheet.Col, sheet.Row);
  grid->SaveFixedCells = saveFixedCells;
  FActiveSheet = Index;
  FTabSet->SetTabIndex(Index);
}

void TDazGridWorkbook::StoreSheet(int32_t Index) {
  TGridSheet& sheet = *FSheets->Items(Index);
  // The stream keeps its block: the sheet's new image is mostly about as
  // large, and writing into memory already in use spares growing it anew.
  sheet.Data()->SetSize(0);
  FGrid->SaveFixedCells = true;
  // Rows of collapsed nodes and hidden rows would not be written: they are
  // shown, and come back shown with the sheet.
  FGrid->ExpandAll();
  FGrid->UnHideRowsAll();
  FGrid->SaveToBinStream(sheet.Data());
  sheet.Row = FGrid->Row();
  sheet.Col = FGrid->Col();
  sheet.TopRow = FGrid->TopRow();
  sheet.LeftCol = FGrid->LeftCol();
  sheet.SortColumn = FGrid->SortSettings()->Column();
  sheet.RowHeights()->Clear();
  for (int32_t r = 0; r < FGrid->RowCount(); ++r) sheet.RowHeights()->Add(FGrid->RowHeights(r));
  sheet.ColWidths()->Clear();
  for (int32_t c = 0; c < FGrid->ColCount(); ++c) sheet.ColWidths()->Add(FGrid->ColWidths(c));
}

void TDazGridWorkbook::ShowStoredSheet(const TGridSheet& Sheet) {
  Sheet.Data()->SetPosition(0);
  // The sheet's stream is the grid's own, written and kept in memory: it is
  // loaded as LoadFromBinStream loads, without being read through first.
  FGrid->LoadAtPointFromBinStream({0, 0}, Sheet.Data());
  TRevUvarorEvurSteps(*FGrid).CountNodes();
  SelectStoredCell(Sheet.Col, Sheet.Row);
  FGrid->SetTopRow(Sheet.TopRow);
  FGrid->SetLeftCol(Sheet.LeftCol);
  for (int32_t c = 0; c < Sheet.ColWidths()->Count() && c < FGrid->ColCount(); ++c)
    FGrid->SetColWidths(c, Sheet.ColWidths()->Items(c));
  for (int32_t r = 0; r < Sheet.RowHeights()->Count() && r < FGrid->RowCount(); ++r)
    FGrid->SetRowHeights(r, Sheet.RowHeights()->Items(r));
  FGrid->SortSettings()->SetColumn(Sheet.SortColumn);
}

void TDazGridWorkbook::ShowEmptySheet(int32_t Col, int32_t Row) {
  // The columns and rows another sheet hid are that sheet's: they come back
  // with it, or go with a removed one.
  FGrid->UnHideColumnsAll();
  FGrid->UnHideRowsAll();
  FGrid->Clear();
  FGrid->SetColCount(FDefaultColCount);
  FGrid->SetRowCount(FDefaultRowCount);
  SelectStoredCell(Col, Row);
  FGrid->SetTopRow(FGrid->FixedRows());
  FGrid->SetLeftCol(FGrid->FixedCols());
  FGrid->SetDefaultRowHeight(FDefaultRowHeight);
  FGrid->SetDefaultColWidth(FDefaultColWidth);
}

void TDazGridWorkbook::SelectStoredCell(int32_t Col, int32_t Row) {
  if (Col < FGrid->ColCount() && Row < FGrid->RowCount() && Col >= FGrid->FixedCols() && Row >= FGrid->FixedRows())
    FGrid->SetSelection(TGridRect{Col, Row, Col, Row});
}

void TDazGridWorkbook::CheckSheetIndex(int32_t Index) const {
  if (Index < 0) throw EListError(Messages::SListIndexError, {Index});
}

void TDazGridWorkbook::SetSheets(TGridSheetCollection* value) {
  if (value == FSheets.get()) return;
  const int32_t shown = FActiveSheet;
  FSheets->Assign(value);
  FActiveSheet = -1;
  SetActiveSheet(std::min(std::max(shown, 0), FSheets->Count() - 1));
}

void TDazGridWorkbook::AddSheet(const String& SheetName) {
  FSheets->Add()->SetName(SheetName);
  SetActiveSheet(FSheets->Count() - 1);
}

void TDazGridWorkbook::InsertSheet(int32_t Index, const String& SheetName) {
  CheckSheetIndex(Index);
  if (Index >= FSheets->Count()) return;
  if (TRevUvarorEvur* grid = Grid(); grid && FActiveSheet >= 0) {
    grid->HideInplaceEdit();
    const bool saveFixedCells = grid->SaveFixedCells;
    StoreSheet(FActiveSheet);
    grid->SaveFixedCells = saveFixedCells;
  }
  FActiveSheet = -1;
  FSheets->Insert(Index)->SetName(SheetName);
  SetActiveSheet(Index);
}

void TDazGridWorkbook::RemoveSheet(int32_t Index) {
  CheckSheetIndex(Index);
  if (Index >= FSheets->Count()) return;
  SetActiveSheet(Index);
  if (FTabSet) FTabSet->Tabs()->Delete(Index);
  delete FSheets->Items(Index);
  FActiveSheet = -1;
  if (FSheets->Count() > 0) {
    SetActiveSheet(0);
  } else if (FGrid) {
    // No sheet is left to show: the removed sheet's cells do not stay behind.
    ShowEmptySheet(0, 0);
  }
}

void TDazGridWorkbook::SetName(const String& NewName) {
  TCustomControl::SetName(NewName);
  if (FGrid) FGrid->SetName(NewName + u"Grid");
}

void TDazGridWorkbook::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FGrid) FGrid = nullptr;
  if (Operation == opRemove && AComponent == FTabSet) FTabSet = nullptr;
}

void TDazGridWorkbook::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  TCustomControl::GetChildren(Proc, Root);
  if (FWinCreated && !FAutoCreated && FGrid) Proc(FGrid);
}

void TDazGridWorkbook::Dispatch(TMessage& Message) {
  TCustomControl::Dispatch(Message);
  if (Message.Msg == CM_PARENTCOLORCHANGED && HandleAllocated()) {
    // The border's outer line is drawn in the parent's colour: the frame is
    // painted again, after the parent.
    RedrawWindow(Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
  } else if (Message.Msg == WM_NCPAINT) {
    if (BorderWidth() != 0) DrawBorder();
    Message.Result = 0;
  }
}

void TDazGridWorkbook::DrawBorder() {
  if (!HandleAllocated()) return;
  HDC dc = GetWindowDC(Handle());
  {
    TCanvas canvas;
    canvas.SetHandle(dc);
    const int32_t w = Width(), h = Height();
    canvas.Pen()->SetColor(kBorderColor);
    canvas.MoveTo(1, h);
    canvas.LineTo(1, 1);
    canvas.LineTo(w - 2, 1);
    canvas.LineTo(w - 2, h - 2);
    canvas.LineTo(1, h - 2);
    if (Parent()) {
      canvas.Pen()->SetColor(Parent()->Brush()->Color());
      canvas.MoveTo(0, h);
      canvas.LineTo(0, 0);
      canvas.LineTo(w - 1, 0);
      canvas.LineTo(w - 1, h - 1);
      canvas.LineTo(0, h - 1);
    }
    canvas.SetHandle(nullptr);
  }
  ReleaseDC(Handle(), dc);
}
