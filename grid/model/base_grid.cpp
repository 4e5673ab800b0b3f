#include "grid/model/base_grid.h"

#include <algorithm>
#include <memory>
#include <typeinfo>

#include "grid/model/cell_graphic.h"
#include "grid/model/wide_text.h"
#include "platform/graphics/draw_text.h"
#include "platform/rtl/scope_exit.h"
#include "platform/ui/grids/grid_types.h"
#include "platform/ui/windowing/painting.h"

TBaseGrid::TBaseGrid(TComponent* AOwner) : TObjStringGrid(AOwner) {
  SetGridLineWidth(1);
  SetDefaultDrawing(false);
}

TBaseGrid::~TBaseGrid() {
  // Every slot owns its record, also slots beyond the counts, whose content
  // the string grid keeps after a count shrank.
  if (!FHasCellProps) return;
  const TGridCellStore& store = CellStore();
  for (int32_t c = 0; c < store.ColumnExtent(); ++c)
    for (int32_t r = 0; r < store.RowExtent(); ++r)
      if (auto* props = dynamic_cast<TCellProperties*>(GridObjects(c, r))) FreeRecord(c, r, props);
}

TCellProperties* TBaseGrid::PropsAt(int32_t ACol, int32_t ARow) const {
  return InsideStorage(ACol, ARow) ? RecordIn(GridObjects(ACol, ARow)) : nullptr;
}

bool TBaseGrid::InsideStorage(int32_t ACol, int32_t ARow) const {
  return ACol >= 0 && ARow >= 0 && ACol < TotalColCount() && ARow < RowCount();
}

TCellProperties* TBaseGrid::RecordIn(TObject* slot) {
  if (!slot) return nullptr;
  // A slot nearly always holds a record of exactly this class, found without
  // walking the class hierarchy.
  if (typeid(*slot) == typeid(TCellProperties)) return static_cast<TCellProperties*>(slot);
  return dynamic_cast<TCellProperties*>(slot);
}

String TBaseGrid::GetCellEx(int32_t ACol, int32_t ARow) {
  String text;
  ReadCellEx(ACol, ARow, text);
  return text;
}

void TBaseGrid::ReadCellEx(int32_t ACol, int32_t ARow, String& Text) {
  int32_t c = ACol, r = ARow;
  if (TCellProperties* props = PropsAt(ACol, ARow)) {
    TPoint base = props->GetBaseCell(ACol, ARow);
    c = base.x;
    r = base.y;
  }
  Text.clear();
  CellStore().AppendText(c, r, Text);
  if (r < FNormalRowCount) {
    DoGetDisplText(c, r, Text);
    if (OnGetDisplWideText) {
      String wide = UnpackWideText(Text);
      DoGetDisplWideText(c, r, wide);
      Text = PackWideText(wide);
    }
  }
}

void TBaseGrid::SetCellEx(int32_t ACol, int32_t ARow, const String& Value) {
  if (TCellProperties* props = PropsAt(ACol, ARow)) {
    TPoint base = props->GetBaseCell(ACol, ARow);
    SetGridCells(base.x, base.y, Value);
    CellTextChanged(base.x, base.y);
    if (Parent()) RepaintCell(DisplColIndex(ACol), ARow);
  } else {
    SetStoredCellText(ACol, ARow, Value);
  }
  if (FHideLastRow && ARow == RowCount() - 1) LastRowChanged();
}

void TBaseGrid::SetStoredCellText(int32_t ACol, int32_t ARow, std::u16string_view Value) {
  SetGridCells(ACol, ARow, Value);
  // The string grid repaints the cell by its storage column; past hidden
  // columns the cell shows at another one.
  if (const int32_t shown = DisplColIndex(ACol); shown != ACol && UpdateCount() == 0) RepaintCell(shown, ARow);
}

TObject* TBaseGrid::Objects(int32_t ACol, int32_t ARow) const {
  TCellProperties* props = PropsAt(ACol, ARow);
  return props ? reinterpret_cast<TObject*>(props->CellObject()) : nullptr;
}

void TBaseGrid::ObjectRoundTrip(int32_t ACol, int32_t ARow, const std::function<void(TCellProperties*)>& store) {
  // A cell past the storage has no slot: a record made for it would belong
  // to nothing.
  if (!InsideStorage(ACol, ARow)) return;
  // A blank keeps an empty cell's text in place while the cell gains its
  // properties; the empty text is written back afterwards. The text does not
  // change, so an in-place editor open on the cell keeps what was typed.
  // Empty means stored as empty: a text the display-text events show as
  // empty is no blank, and writing the empty text back would erase it.
  const TPoint base = BaseCell(ACol, ARow);
  const bool blank = GridCells(base.x, base.y).empty();
  const bool editUpdate = EditUpdate();
  SetEditUpdate(true);
  TScopeExit restoreEditUpdate([this, editUpdate] { SetEditUpdate(editUpdate); });
  if (blank) SetCells(ACol, ARow, u" ");
  store(CellProperties(ACol, ARow));
  if (blank) SetCells(ACol, ARow, u"");
}

void TBaseGrid::SetObjects(int32_t ACol, int32_t ARow, TObject* Value) {
  ObjectRoundTrip(ACol, ARow, [Value](TCellProperties* props) {
    props->SetCellObject(reinterpret_cast<uintptr_t>(Value));
  });
}

TObject* TBaseGrid::GraphicObjects(int32_t ACol, int32_t ARow) const {
  TCellProperties* props = PropsAt(ACol, ARow);
  return props ? props->GraphicObject() : nullptr;
}

void TBaseGrid::SetGraphicObjects(int32_t ACol, int32_t ARow, TObject* Value) {
  if (ComponentState().Contains(csDestroying)) return;
  ObjectRoundTrip(ACol, ARow, [Value](TCellProperties* props) { props->SetGraphicObject(Value); });
}

TCellProperties* TBaseGrid::CellProperties(int32_t ACol, int32_t ARow) {
  // The record in the cell's slot wherever the string grid keeps one, also
  // past the counts, where a merged area may reach: a new record put over it
  // would lose it.
  if (TCellProperties* props = RecordIn(GridObjects(ACol, ARow))) return props;
  // A cell before the first column or row, or past the grid's room, has no
  // place for properties: it gets a record of the defaults that no cell
  // holds, a new one each time, so that what is written into it changes
  // nothing.
  const bool outside = ACol < 0 || ARow < 0 || ACol >= kGridColumnRoom || ARow >= kGridRowRoom;
  auto props = FSpareRecords && !outside ? FSpareRecords->Make(this, ACol, ARow)
                                         : std::make_unique<TCellProperties>(this, ACol, ARow);
  if (!outside) FHasCellProps = true;
  TFont font;
  TBrush brush;
  TColor colorTo = clNone, mirrorColor = clNone, mirrorColorTo = clNone;
  TAlignment ha = taLeftJustify;
  TVAlignment va = vtaTop;
  bool ww = FWordWrap;
  TCellGradientDirection gd = GradientVertical;
  GetDefaultProps(ACol, ARow, &font, &brush, colorTo, mirrorColor, mirrorColorTo, ha, va, ww, gd);
  TCellProperties* record = props.get();
  if (outside) {
    FOutsideRecords.push_back(std::move(props));
  } else {
    // A foreign object in the slot is not the grid's: it is replaced, not freed.
    SetGridObjects(ACol, ARow, record);
    props.release();
  }
  record->SetCalcType(acNONE);
  record->SetAlignment(ha);
  record->SetVAlignment(va);
  record->SetWordWrap(ww);
  record->SetFontName(font.Name());
  record->SetFontSize(font.Size());
  record->SetFontStyle(font.Style());
  record->SetFontColor(font.Color());
  record->SetBrushColor(brush.Color());
  record->SetBrushColorTo(colorTo);
  record->SetGradientDirection(gd);
  return record;
}

void TBaseGrid::DisposeRecord(TCellProperties* Record) {
  if (FSpareRecords)
    FSpareRecords->Give(Record);
  else
    delete Record;
}

void TBaseGrid::SetCellProperties(int32_t ACol, int32_t ARow, TCellProperties* Value) {
  // As CellProperties, the slot's record also past the counts.
  TCellProperties* old = RecordIn(GridObjects(ACol, ARow));
  if (old == Value) return;
  if (Value) {
    // A record lives in one slot only: taken from the cell that held it.
    if (const TPoint from = SlotOf(Value); from.x >= 0) SetGridObjects(from.x, from.y, nullptr);
    Value->SetOwnerCol(ACol);
    Value->SetOwnerRow(ARow);
    FHasCellProps = true;
  }
  SetGridObjects(ACol, ARow, Value);
  delete old;
}

TPoint TBaseGrid::SlotOf(const TCellProperties* Record) const {
  if (InsideStorage(Record->OwnerCol(), Record->OwnerRow()) &&
      GridObjects(Record->OwnerCol(), Record->OwnerRow()) == Record)
    return {Record->OwnerCol(), Record->OwnerRow()};
  // Rows and columns that moved, came or went since took the record along
  // without telling it.
  for (int32_t c = 0; c < TotalColCount(); ++c)
    for (int32_t r = 0; r < RowCount(); ++r)
      if (GridObjects(c, r) == Record) return {c, r};
  return {-1, -1};
}

void TBaseGrid::RepaintCell(int32_t c, int32_t r) {
  if (!HandleAllocated()) return;
  TRect rect = CellRect(c, r);
  ::InvalidateRect(Handle(), &rect, TRUE);
}

void TBaseGrid::ClearRowCells(int32_t ARow) {
  for (int32_t c = 0; c < ColCount(); ++c) {
    SetGridObjects(c, ARow, nullptr);
    SetCells(c, ARow, u"");
  }
}

void TBaseGrid::ClearColCells(int32_t ACol) {
  for (int32_t r = 0; r < RowCount(); ++r) {
    SetGridObjects(ACol, r, nullptr);
    SetCells(ACol, r, u"");
  }
}

void TBaseGrid::ClearCellAndObject(int32_t ACol, int32_t ARow) {
  SetCells(ACol, ARow, u"");
  SetGridObjects(ACol, ARow, nullptr);
}

void TBaseGrid::FreeCellProps(int32_t ACol, int32_t ARow) {
  TCellProperties* props = RecordIn(GridObjects(ACol, ARow));
  if (!props) return;
  SetGridObjects(ACol, ARow, nullptr);
  delete props;
}

void TBaseGrid::FreeCellPropsRect(int32_t FromCol, int32_t FromRow, int32_t ToCol, int32_t ToRow) {
  if (!FHasCellProps) return;
  for (int32_t c = FromCol; c <= ToCol; ++c)
    for (int32_t r = FromRow; r <= ToRow; ++r)
      if (TCellProperties* props = PropsAt(c, r)) FreeRecord(c, r, props);
}

void TBaseGrid::FreeRecord(int32_t c, int32_t r, TCellProperties* props) {
  // Cell graphics belong to the grid class, which frees them itself.
  TObject* graphic = props->GraphicObject();
  if (graphic && !dynamic_cast<TCellGraphic*>(graphic)) delete graphic;
  SetGridObjects(c, r, nullptr);
  delete props;
}

void TBaseGrid::SetDefaultDrawing(bool value) {
  FDefaultDrawing = value;
  TStringGrid::SetDefaultDrawing(false);
}

void TBaseGrid::SetGridLineWidth(int32_t value) {
  // As the class library's own width: a negative width means no lines.
  FGridLineWidth = std::max(value, 0);
  TStringGrid::SetGridLineWidth(0);
  Invalidate();
}

void TBaseGrid::SetGridLineColor(TColor value) {
  FGridLineColor = value;
  Invalidate();
}

void TBaseGrid::SetGridFixedLineColor(TColor value) {
  FGridFixedLineColor = value;
  Invalidate();
}

namespace {
template <typename T>
void StoreAndRepaint(TBaseGrid* grid, T& field, T value) {
  if (field == value) return;
  field = value;
  grid->Invalidate();
}
}  // namespace

void TBaseGrid::SetSelectionStyle(TGridSelectionStyle value) { StoreAndRepaint(this, FSelectionStyle, value); }
void TBaseGrid::SetActiveRowShow(bool value) { StoreAndRepaint(this, FActiveRowShow, value); }
void TBaseGrid::SetActiveRowColor(TColor value) { StoreAndRepaint(this, FActiveRowColor, value); }
void TBaseGrid::SetActiveRowColorTo(TColor value) { StoreAndRepaint(this, FActiveRowColorTo, value); }
void TBaseGrid::SetActiveRowMirrorColor(TColor value) { StoreAndRepaint(this, FActiveRowMirrorColor, value); }
void TBaseGrid::SetActiveRowMirrorColorTo(TColor value) { StoreAndRepaint(this, FActiveRowMirrorColorTo, value); }

void TBaseGrid::SetUndoRedo(TDazGridUndoRedo* value) {
  if (FUndoRedo == value) return;
  if (FUndoRedo) {
    FUndoRedo->RemoveFreeNotification(this);
    // The component that is let go records this grid no more.
    if (FUndoRedo->Grid() == this) FUndoRedo->SetGrid(nullptr);
  }
  FUndoRedo = value;
  if (FUndoRedo) {
    FUndoRedo->SetGrid(this);
    FUndoRedo->FreeNotification(this);
  }
}

void TBaseGrid::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation == opRemove && AComponent == FUndoRedo) FUndoRedo = nullptr;
  TObjStringGrid::Notification(AComponent, Operation);
}

void TBaseGrid::Paint() {
  TObjStringGrid::Paint();
  ++FPaintID;
}

void TBaseGrid::PaintCellContent(TCanvas* Canvas, int32_t ACol, int32_t ARow, TRect ARect, TGridDrawState) {
  String text = Cells(ACol, ARow);
  DrawText(Canvas->Handle(), text, &ARect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
}

void TBaseGrid::DoGetDisplText(int32_t ACol, int32_t ARow, String& Value) {
  if (OnGetDisplText) OnGetDisplText(this, ACol, ARow, Value);
}

void TBaseGrid::DoGetDisplWideText(int32_t ACol, int32_t ARow, String& Value) {
  if (OnGetDisplWideText) OnGetDisplWideText(this, ACol, ARow, Value);
}

void TBaseGrid::GetDefaultProps(int32_t, int32_t, TFont* AFont, TBrush* ABrush, TColor& AColorTo,
                                TColor& AMirrorColor, TColor& AMirrorColorTo, TAlignment& HA, TVAlignment& VA,
                                bool& WW, TCellGradientDirection& GD) {
  AFont->Assign(Font());
  ABrush->SetColor(Color());
  AColorTo = clNone;
  AMirrorColor = clNone;
  AMirrorColorTo = clNone;
  HA = taLeftJustify;
  VA = vtaTop;
  WW = FWordWrap;
  GD = GradientVertical;
}

void TBaseGrid::GetVisualProperties(int32_t, int32_t, TGridDrawState&, bool, bool, bool, TBrush*, TColor&, TColor&,
                                    TColor&, TFont*, TAlignment&, TVAlignment&, bool&, TCellGradientDirection&) {}
