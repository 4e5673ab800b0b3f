// Rich-text cells drawn through the hidden rich edit, on screen and on the
// printer: the cell is loaded, selected cells on screen take the selection
// text colour, and the rich edit formats its text into the cell rectangle
// converted to twips of the device.
#include <cmath>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/editors/richtext/daz_rich_edit.h"
#include "grid/options/mouse_actions.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/device_context.h"
#include "platform/rtl/math.h"
#include "platform/ui/richedit/rich_edit_messages.h"
#include "platform/ui/windowing/window.h"

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kScreenDpi = 96.0;

// Whether one logical unit of the canvas is one device pixel.
bool MapsUnitToPixel(HDC dc) {
  TPoint probe[2] = {{0, 0}, {100, 100}};
  LPtoDP(dc, probe, 2);
  return probe[1].x - probe[0].x == 100 && probe[1].y - probe[0].y == 100;
}

int32_t ToTwips(int32_t pixels, int32_t dpi) {
  return static_cast<int32_t>(Round(pixels / static_cast<double>(dpi) * kTwipsPerInch));
}

}  // namespace

void TRevUvarorEvur::RenderRichTextCell(int32_t ACol, int32_t ARow, TCanvas* Canvas, TRect Rect) {
  if (IsDesigning()) return;
  TDazRichEdit* rich = RichEdit();
  CellToRich(ACol, ARow, rich);
  rich->Brush()->SetStyle(bsClear);

  const int32_t displCol = RealToDisplCol(ACol);
  const bool focusedCurrent =
      displCol == Col() && ARow == Row() && HandleAllocated() && Focused() && !Options().Contains(goDrawFocusSelected);
  const TMouseActions& actions = *Priv->FMouseActions;
  const int32_t selRow = actions.DisjunctRowSelect() && actions.RowSelectByRealRow() ? DisplToRealRow(ARow) : ARow;
  const bool selected = (IsSelected(displCol, ARow) && !focusedCurrent && !actions.DisjunctRowSelect()) ||
                        (actions.DisjunctRowSelect() && RowSelect(selRow)) ||
                        (actions.DisjunctColSelect() && ColSelect(displCol));
  HDC dc = Canvas->Handle();
  if (selected && !Priv->FSelectionRTFKeep && MapsUnitToPixel(dc) && SelectionTextColor() != clNone) {
    rich->SelectAll();
    rich->SelAttributes()->SetColor(SelectionTextColor());
  }

  TPoint corners[2] = {{Rect.Left, Rect.Top}, {Rect.Right, Rect.Bottom}};
  LPtoDP(dc, corners, 2);
  const int32_t dpiX = GetDeviceCaps(dc, LOGPIXELSX), dpiY = GetDeviceCaps(dc, LOGPIXELSY);
  // The cell inset, XYOffset in logical units, at the device's resolution.
  TPoint inset[2] = {{0, 0}, {Priv->FXYOffset.x, Priv->FXYOffset.y}};
  LPtoDP(dc, inset, 2);
  const int32_t insetX = static_cast<int32_t>(std::lround((inset[1].x - inset[0].x) * dpiX / kScreenDpi));
  const int32_t insetY = static_cast<int32_t>(std::lround((inset[1].y - inset[0].y) * dpiY / kScreenDpi));

  FORMATRANGE range;
  range.hdc = dc;
  range.hdcTarget = dc;
  range.rc.Left = ToTwips(corners[0].x + insetX, dpiX);
  range.rc.Top = ToTwips(corners[0].y + insetY, dpiY);
  range.rc.Right = range.rc.Left + ToTwips(corners[1].x - corners[0].x - 2 * insetX, dpiX);
  range.rc.Bottom = range.rc.Top + ToTwips(corners[1].y - corners[0].y - 2 * insetY, dpiY);
  range.rcPage = range.rc;
  range.chrg = {0, -1};

  const int32_t oldMapMode = SetMapMode(dc, MM_TEXT);
  SendMessage(rich->Handle(), EM_FORMATRANGE, 1, reinterpret_cast<LPARAM>(&range));
  SendMessage(rich->Handle(), EM_FORMATRANGE, 0, 0);
  SetMapMode(dc, oldMapMode);
}
