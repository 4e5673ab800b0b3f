/*
 * Paints the grid's floating footer strip and turns mouse positions on it back into grid columns.
 * The panel keeps no cell data: each paint reads the grid and its FloatingFooter settings, and
 * Paint picks a painter by FooterStyle. Widths, painting and hit testing share one column list
 * from FooterColumns, so they agree after scrolling. Positions are worked out from left to right
 * and mirrored only at the end by Placed or PanelX when the grid runs right to left. Hint, move
 * and click handling meet in ColumnAt, with FLastHintX remembering the column of the current hint.
 */
#include "grid/companions/footer_panel.h"

#include "grid/companions/footer_template.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_owner.h"
#include "grid/options/floating_footer.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/draw_text.h"
#include "platform/ui/components/application.h"
#include "platform/ui/components/hint_window.h"
#include "platform/ui/windowing/keyboard.h"
#include "rendering/html/draw_markup_text.h"
#include "platform/ui/components/control_properties.h"

namespace {

constexpr TColor kSeparatorGrey = 0x808080;
constexpr TColor kWhite = 0xFFFFFF;

// Looks whose fixed cells carry a highlight line.
bool HasHighlightLine(TRevUvarorEvur& Grid) {
  const TGridLook look = Grid.Look();
  return !Grid.Flat() && (look == glSoft || look == glZUV || look == glXP || look == glVista);
}

// An empty or inverted area paints nothing, which callers rely on. With footer columns 500 wide in
// a client of 400, FillRest passes Left 500 and Right 400, and nothing is filled.
void FillArea(TCanvas* Canvas, const TRect& Area, TColor Color) {
  if (Area.Right <= Area.Left || Area.Bottom <= Area.Top) return;
  Canvas->Brush()->SetStyle(bsSolid);
  Canvas->Brush()->SetColor(Color);
  Canvas->FillRect(Area);
}

// The grid's last row painted as it is, not hidden from the cell area,
// while the footer shows it.
class TShownLastRow {
 public:
  // FHidden takes the old setting in the initializer list, before the body switches it off.
  explicit TShownLastRow(TRevUvarorEvur& Grid) : FGrid(Grid), FHidden(Grid.HideLastRow()) {
    Grid.SetHideLastRow(false);
  }
  // Restoring in the destructor also covers an exception thrown by one of the application's
  // handlers while the cells are painted.
  ~TShownLastRow() { FGrid.SetHideLastRow(FHidden); }
  TShownLastRow(const TShownLastRow&) = delete;
  TShownLastRow& operator=(const TShownLastRow&) = delete;

 private:
  TRevUvarorEvur& FGrid;
  bool FHidden;
};

}  // namespace

TFooterPanel::TFooterPanel(TComponent* AOwner) : TCustomPanel(AOwner), FGrid(GridOfOwner(AOwner)) {}

// The height is set once the base class has made the window, and the event comes last, so its
// handler finds the panel at its final height and can change it.
void TFooterPanel::CreateWnd() {
  TCustomPanel::CreateWnd();
  TFloatingFooter* footer = FGrid->FloatingFooter();
  SetHeight(footer->Visible() ? footer->Height() : 0);
  if (FGrid->OnCreatedFloatingFooter) FGrid->OnCreatedFloatingFooter(FGrid);
}

std::vector<int32_t> TFooterPanel::FooterColumns() const {
  std::vector<int32_t> columns;
  for (int32_t c = 0; c < FGrid->FixedCols(); ++c) columns.push_back(c);
  // Columns scrolled out between the fixed ones and LeftCol are left out: with 1 fixed column,
  // LeftCol 4 and ColCount 7 the list is 0, 4, 5, 6.
  for (int32_t c = FGrid->LeftCol(); c < FGrid->ColCount(); ++c) columns.push_back(c);
  return columns;
}

int32_t TFooterPanel::FooterWidth() const {
  int32_t width = 0;
  for (int32_t c : FooterColumns()) width += FGrid->ColWidths(c);
  return width;
}

// The mapping is its own inverse, so it serves mouse positions as well as painting: in a client
// 300 wide, 40 becomes 260 and 260 becomes 40.
int32_t TFooterPanel::PanelX(int32_t X) const {
  return FGrid->UseRightToLeftAlignment() ? const_cast<TFooterPanel*>(this)->ClientWidth() - X : X;
}

TRect TFooterPanel::Placed(const TRect& R) const {
  if (!FGrid->UseRightToLeftAlignment()) return R;
  const int32_t width = const_cast<TFooterPanel*>(this)->ClientWidth();
  // Left and right trade places so that the result still has Left <= Right: in a width of 300,
  // 10..50 becomes 250..290.
  return TRect{width - R.Right, R.Top, width - R.Left, R.Bottom};
}

int32_t TFooterPanel::ColumnAt(int32_t X, bool ForClick) const {
  const int32_t x = PanelX(X);
  int32_t sum = 0;
  for (int32_t c : FooterColumns()) {
    sum += FGrid->ColWidths(c);
    // sum is the right edge of column c, and a position on that edge still belongs to c. With
    // widths 20 and 60, x = 20 finds the first column and x = 21 the second; a negative x finds
    // the first.
    if (sum >= x) return c;
  }
  return ForClick ? FGrid->ColCount() - 1 : -1;
}

// Width is the left-to-right end of the footer columns; for a right-to-left grid Placed moves the
// remaining area to the left side.
void TFooterPanel::FillRest(TCanvas* Canvas, const TRect& Client, int32_t Width) {
  FillArea(Canvas, Placed(TRect{Width, Client.Top, Client.Right, Client.Bottom}), FGrid->Color());
}

void TFooterPanel::Paint() {
  SetBiDiMode(FGrid->BiDiMode());
  TCanvas* canvas = Canvas();
  TFloatingFooter* footer = FGrid->FloatingFooter();
  const TRect client = ClientRect();
  // Where the border line ends: the whole client width unless a style below narrows it to the
  // footer columns.
  int32_t painted = client.Right;
  switch (footer->FooterStyle()) {
    case fsFixedLastRow:
      PaintFixedLastRow(canvas, client);
      painted = FooterWidth();
      break;
    case fsColumnPreview:
    case fsCustomPreview: {
      painted = FooterWidth();
      const TRect area{0, client.Top, painted, client.Bottom};
      PaintPreviewFrame(canvas, area);
      if (footer->FooterStyle() == fsColumnPreview)
        PaintColumnPreview(canvas, area);
      else
        PaintCustomPreview(canvas, area);
      FillRest(canvas, client, painted);
      break;
    }
    case fsCustomPaint:
      if (FGrid->OnFooterPaint) FGrid->OnFooterPaint(this, footer->Column(), canvas, client);
      break;
  }
  // The border comes after the style's painting, since the fills above start at the same top pixel
  // row and would cover it.
  if (footer->BorderColor() != clNone) {
    canvas->Pen()->SetColor(footer->BorderColor());
    const TRect line = Placed(TRect{0, 0, painted, 1});
    canvas->MoveTo(line.Left, 0);
    canvas->LineTo(line.Right, 0);
  }
}

// The order matters: the background goes under the separators, and the cells come last so that a
// merged cell's colour can cover the separators inside it.
void TFooterPanel::PaintFixedLastRow(TCanvas* Canvas, const TRect& Client) {
  const int32_t width = FooterWidth();
  FillArea(Canvas, Placed(TRect{0, Client.Top, width, Client.Bottom}), FGrid->FloatingFooter()->Color());
  FillRest(Canvas, Client, width);
  PaintColumnSeparators(Canvas, Client);
  PaintFooterCells(Canvas, Client);
}

void TFooterPanel::PaintColumnSeparators(TCanvas* Canvas, const TRect& Client) {
  const TGridOptions options = FGrid->Options();
  const bool vertLines = options.Contains(goFixedVertLine), horzLines = options.Contains(goFixedHorzLine);
  const bool highlight = vertLines && HasHighlightLine(*FGrid);
  auto line = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const bool rtl = FGrid->UseRightToLeftAlignment();
    const int32_t w = ClientWidth();
    // This mirrors a pixel, not an edge, hence the extra -1 that Placed does not have: in a width
    // of 300, pixel 0 becomes 299.
    Canvas->MoveTo(rtl ? w - 1 - x1 : x1, y1);
    Canvas->LineTo(rtl ? w - 1 - x2 : x2, y2);
  };
  int32_t x = 0;
  for (int32_t c : FooterColumns()) {
    const int32_t start = x;
    Canvas->Pen()->SetColor(kWhite);
    if (highlight) line(x, Client.Bottom, x, Client.Top);
    x += FGrid->ColWidths(c);
    if (horzLines) {
      Canvas->Pen()->SetColor(FGrid->GridLineColor());
      line(start, Client.Top, x - 1, Client.Top);
    }
    if (vertLines) {
      const bool fixed = c < FGrid->FixedCols();
      // Scrollable columns get the grey separator, except in the Vista look, where they share the
      // grid line colour with the fixed ones.
      Canvas->Pen()->SetColor(fixed || FGrid->Look() == glVista ? FGrid->GridLineColor() : kSeparatorGrey);
      // The separator takes the column's last pixel. PaintFooterCells ends its rectangles just
      // before it, so a cell's fill leaves the line standing.
      line(x - 1, Client.Top, x - 1, Client.Bottom);
    }
  }
}

// Works with two column numbers: c counts displayed columns and goes to PaintCell, OnFooterPaint
// and ColWidths, while realCol counts hidden ones too and goes to the merge queries, Colors and
// OnGetCellColor. Mixing them up shows only once a column is hidden.
void TFooterPanel::PaintFooterCells(TCanvas* Canvas, const TRect& Client) {
  const TGridOptions options = FGrid->Options();
  const int32_t lastRow = FGrid->RowCount() - 1;
  const bool inset = options.Contains(goFixedHorzLine) && HasHighlightLine(*FGrid);
  TRect row = Client;
  // Keeps the cells below the horizontal line that PaintColumnSeparators drew along the top.
  if (options.Contains(goFixedHorzLine)) ++row.Top;
  const TShownLastRow shown(*FGrid);
  // left: where the next cell starts; columnLeft: where column c starts.
  int32_t left = row.Left, columnLeft = row.Left;
  for (int32_t c : FooterColumns()) {
    const bool fixed = c < FGrid->FixedCols();
    const int32_t realCol = FGrid->DisplToRealCol(c);
    // A merged cell ends where the last shown column of its area ends.
    const int32_t shownEnd = FGrid->IsMergedCell(realCol, lastRow)
                                 ? FGrid->RealToDisplCol(FGrid->FullCell(realCol, lastRow).Right + 1)
                                 : c + 1;
    // With widths 20, 60, 60 and columns 1 and 2 merged, column 1 spans 20..139. Column 2 then
    // starts at left = 140 but still ends at 139, so its rectangle is empty and FillArea skips it;
    // the next cell starts at 140.
    int32_t right = columnLeft - 1;
    for (int32_t d = c; d < shownEnd; ++d) right += FGrid->ColWidths(d);
    columnLeft += FGrid->ColWidths(c);
    const TRect cell = Placed(TRect{inset ? left + 1 : left, row.Top, right, row.Bottom});
    if (!fixed) {
      if (FGrid->OnGetCellColor) {
        // clNone marks the brush as untouched, so a handler that sets no colour causes no fill.
        Canvas->Brush()->SetColor(clNone);
        FGrid->OnGetCellColor(FGrid, lastRow, realCol, TGridDrawState{gdFixed}, Canvas->Brush(), Canvas->Font());
        if (Canvas->Brush()->Color() != clNone) FillArea(Canvas, cell, Canvas->Brush()->Color());
      }
      // The cell's own colour is filled after the handler's and therefore covers it when both are
      // given.
      const TColor cellColor = FGrid->Colors(realCol, lastRow);
      if (cellColor != clNone) FillArea(Canvas, cell, cellColor);
    }
    // A merged area paints from its first shown column, which is its base
    // column unless that one is hidden.
    if (FGrid->RealToDisplCol(FGrid->BaseCell(realCol, lastRow).x) == c) {
      // The application can take over scrollable cells only; fixed cells are painted by the grid
      // even when a handler is set.
      if (!fixed && FGrid->OnFooterPaint)
        FGrid->OnFooterPaint(this, c, Canvas, cell);
      else
        FGrid->PaintCell(Canvas, c, lastRow, cell, TGridDrawState{gdFixed});
    }
    left = right + 1;
  }
}

// Grey at the bottom and right with white at the left and top makes a raised edge. The lines
// follow the already mirrored rectangle, so the light falls from the left in both reading
// directions.
void TFooterPanel::PaintPreviewFrame(TCanvas* Canvas, const TRect& Area) {
  const TRect r = Placed(Area);
  FillArea(Canvas, r, FGrid->FloatingFooter()->Color());
  Canvas->Pen()->SetColor(kSeparatorGrey);
  Canvas->MoveTo(r.Left, r.Bottom - 1);
  Canvas->LineTo(r.Right - 1, r.Bottom - 1);
  Canvas->LineTo(r.Right - 1, r.Top - 1);
  Canvas->Pen()->SetColor(kWhite);
  Canvas->MoveTo(r.Left, r.Bottom - 1);
  Canvas->LineTo(r.Left, r.Top);
  Canvas->LineTo(r.Right - 1, r.Top);
}

void TFooterPanel::PaintColumnPreview(TCanvas* Canvas, const TRect& Area) {
  const int32_t column = FGrid->FloatingFooter()->Column();
  // One pixel less on each side keeps the content off the frame drawn by PaintPreviewFrame.
  const TRect inner = Placed(TRect{Area.Left + 1, Area.Top + 1, Area.Right - 1, Area.Bottom - 1});
  if (FGrid->OnFooterPaint) {
    FGrid->OnFooterPaint(this, column, Canvas, inner);
    return;
  }
  // The current row's cell with black text for the moment.
  const TColor selectionText = FGrid->SelectionTextColor();
  FGrid->SetSelectionTextColor(clBlack);
  FGrid->PaintCell(Canvas, column, FGrid->Row(), inner, TGridDrawState{});
  FGrid->SetSelectionTextColor(selectionText);
}

void TFooterPanel::PaintCustomPreview(TCanvas* Canvas, const TRect& Area) {
  const String& pattern = FGrid->FloatingFooter()->CustomTemplate();
  TRect r = Placed(TRect{Area.Left + 2, Area.Top + 2, Area.Right - 2, Area.Bottom});
  // A clear brush lets the text stand on the footer colour already filled in.
  Canvas->Brush()->SetStyle(bsClear);
  Canvas->Font()->Assign(FGrid->Font());
  // The designer shows the raw template with its tags, and no cell is read.
  if (ComponentState().Contains(csDesigning)) {
    DrawText(Canvas->Handle(), pattern.c_str(), -1, &r, DT_LEFT);
    return;
  }
  const int32_t row = FGrid->Row();
  const String text = ExpandFooterTemplate(pattern, [this, row](int32_t Column) {
    // Tags count hidden columns too: with ColCount 5 and 2 hidden columns, <#6> reads a cell and
    // <#7> gives empty text. No lower check is needed, as the tag reader accepts digits only.
    return Column < FGrid->ColCount() + FGrid->NumHiddenColumns() ? FGrid->Cells(Column, row) : String();
  });
  TMarkupCall call;
  call.Canvas = Canvas;
  call.Rect = r;
  call.Images = FGrid->GridImages();
  call.URLColor = FGrid->URLColor();
  // The template is laid out as the grid lays out a cell's mark-up: wrapped,
  // or on one line cut short with EnhTextSize.
  call.WordWrap = !FGrid->EnhTextSize();
  call.PictureContainer = dynamic_cast<TPictureContainer*>(FGrid->PictureContainer());
  call.ThemeWindow = HandleAllocated() ? Handle() : nullptr;
  call.BiDiMode = FGrid->BiDiMode();
  TMarkupResults results;
  DrawMarkupText(call, text, results);
}

void TFooterPanel::HandleHintShow(TMessage& Message) {
  auto* info = reinterpret_cast<THintInfo*>(Message.LParam);
  // A missing info gives -1, and the column test below then also keeps info from being
  // dereferenced.
  const int32_t column = info ? ColumnAt(info->CursorPos.x, false) : -1;
  if (FGrid->OnGridHint && column >= 0) {
    String hint = info->HintStr;
    FGrid->OnGridHint(FGrid, FGrid->RowCount() - 1, column, hint);
    info->HintStr = hint;
  }
  // Remembers the hint's column so that MouseMove can tell when the mouse has left it.
  FLastHintX = ShowHint() && column >= 0 ? column : -1;
  // For CM_HINTSHOW a result of 0 lets the hint appear and any other value suppresses it.
  Message.Result = ShowHint() ? 0 : 1;
}

void TFooterPanel::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    // The hint request is fully answered here and does not reach the base class, while the other
    // messages go on to it.
    case CM_HINTSHOW: HandleHintShow(Message); return;
    case CM_MOUSELEAVE: FLastHintX = -1; break;
    default: break;
  }
  TCustomPanel::Dispatch(Message);
}

void TFooterPanel::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  TCustomPanel::MouseMove(Shift, X, Y);
  if (!ShowHint() || FLastHintX < 0) return;
  const int32_t column = ColumnAt(X, false);
  if (column != FLastHintX) {
    // Ends the hint of the old column so that the new one can ask for its own. Right of the last
    // column FLastHintX becomes -1, and tracking rests until the next hint request.
    Application()->CancelHint();
    FLastHintX = column;
  }
}

void TFooterPanel::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TCustomPanel::MouseUp(Button, Shift, X, Y);
  if (FGrid->OnClick) FGrid->OnClick(FGrid);
  // A click in the footer counts as one on the grid's last row whatever the footer style, and
  // right of the columns it counts for the last column.
  if (FGrid->OnClickCell) FGrid->OnClickCell(FGrid, FGrid->RowCount() - 1, ColumnAt(X, true));
}

// A custom panel publishes nothing beyond its bounds.
const TPropertyTable& TFooterPanel::PublishedProperties() const { return ControlProperties(*this); }
