// Links and form controls in cells under a press: a form control changes
// its value or opens its editor; a link goes to the application, then to a
// cell of the grid ("CELL://R5C2") or to the desktop, which is only given
// web and mail addresses and file URLs of documents: a link from an
// imported file never starts a program.
#include "grid/control/core/cell_button_edge.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/control_look.h"
#include "platform/graphics/canvas.h"
#include "platform/rtl/string_utils.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/components/application.h"
#include "platform/ui/components/form.h"
#include "platform/ui/shell/safe_open.h"
#include "platform/ui/shell/shell_execute.h"
#include "rendering/html/draw_markup_text.h"
#include "rendering/markup/markup_controls.h"
#include "rendering/text/links.h"
#include "rendering/text/text_kind.h"

namespace {

constexpr std::u16string_view kCellLink = u"CELL://";

}  // namespace

bool TRevUvarorEvurSteps::CellAnchorAt(int32_t ACol, int32_t ARow, int32_t X, int32_t Y, TCellAnchorHit& Hit) {
  const int32_t realCol = G.DisplToRealCol(ACol);
  const String text = G.Cells(realCol, ARow);
  if (DetectTextKind(text, Priv->FEnableHTML) != tkMarkup) {
    if (!Priv->FURLShow || !LooksLikeUrl(text)) return false;
    Hit.Anchor = text;
    return true;
  }
  const TRect cell = G.CellRect(ACol, ARow);
  TRect r = cell;
  r.Left += Priv->FXYOffset.x + 1;
  r.Top += Priv->FXYOffset.y + 1;
  r.Right -= Priv->FXYOffset.x;
  if (G.HasScrollBar(realCol, ARow)) {
    r.Right -= GetSystemMetrics(SM_CXVSCROLL);
    r.Top -= G.GetScrollPosition(realCol, ARow);
  }
  if (G.HasCheckBox(realCol, ARow)) r.Left += Priv->FControlLook->CheckSize();
  // Measured as laid out; a grid read right to left paints the text, the
  // check box and the scroll bar at their mirrored places.
  r = MirroredInCell(cell, G.UseRightToLeftAlignment(), r);
  // The text is laid out in the font the cell is drawn in: its own font and
  // what the colour event makes of it.
  TGridDrawState state;
  G.GetFontProperties(ACol, realCol, ARow, state, G.Canvas()->Font(), G.Canvas()->Brush(), false);
  TMarkupCall call;
  call.Canvas = G.Canvas();
  call.Rect = r;
  call.Images = G.CellImageList();
  call.HitX = X;
  call.HitY = Y;
  call.HitTestOnly = true;
  call.WordWrap = !Priv->FEnhTextSize;
  call.URLColor = Priv->FURLColor;
  // Laid out as the cell shows it.
  call.BiDiMode = G.BiDiMode();
  TMarkupResults results;
  results.ControlID = Hit.ControlID;
  if (!DrawMarkupText(call, text, results)) return false;
  Hit.Anchor = results.Anchor;
  Hit.AnchorTitle = results.AnchorTitle;
  Hit.LinkIndex = results.LinkIndex;
  Hit.ControlID = results.ControlID;
  Hit.ControlType = results.ControlType;
  Hit.ControlValue = results.ControlValue;
  Hit.ControlRect = results.ControlRect;
  return true;
}

bool TRevUvarorEvurSteps::PressCellAnchor(int32_t ACol, int32_t ARow, int32_t X, int32_t Y) {
  const int32_t realCol = G.DisplToRealCol(ACol);
  String text = G.Cells(realCol, ARow);
  const bool markup = DetectTextKind(text, Priv->FEnableHTML) == tkMarkup;
  if (!Priv->FURLShow && !markup) return false;
  TCellAnchorHit hit;
  if (!CellAnchorAt(ACol, ARow, X, Y, hit) || hit.Anchor.empty()) {
    if (!markup || UpperCase(text).find(u"<CONTROL") == String::npos) return false;
    if (G.OnClickCell) G.OnClickCell(&G, ARow, ACol);
    G.HideInplaceEdit();
    G.MoveColRow(ACol, ARow, true, true);
    G.SetSelection(TGridRect{ACol, ARow, ACol, ARow});
    return true;
  }
  bool autoHandle = true;
  bool editable = G.Options().Contains(goEditing) && !G.GetReadOnly(realCol, ARow);
  // The application is asked by real column, as for every other edit.
  if (!hit.ControlID.empty()) G.DoCellCanEdit(realCol, ARow, editable);
  if (!hit.ControlID.empty() && editable) {
    if (Priv->FCellControlEdit.Active) {
      G.EndCellControlEdit(&G);
      text = G.Cells(realCol, ARow);
    }
    if (hit.ControlType == u"BUTTON") {
      Priv->FGesture.FormControlPress = {ACol, ARow};
      G.RepaintCell(ACol, ARow);
    } else if (hit.ControlType == u"CHECK") {
      hit.ControlValue = hit.ControlValue == u"TRUE" ? u"FALSE" : u"TRUE";
      SetMarkupControlValue(text, hit.ControlID, hit.ControlValue);
      G.SetCells(realCol, ARow, text);
    } else if (hit.ControlType == u"RADIO") {
      text = ResetMarkupRadioButtons(text);
      hit.ControlValue = u"TRUE";
      SetMarkupControlValue(text, hit.ControlID, hit.ControlValue);
      G.SetCells(realCol, ARow, text);
    }
    if (G.OnControlClick) G.OnControlClick(&G, ARow, ACol, hit.ControlID, hit.ControlType, hit.ControlValue);
    G.StartCellControlEdit(text, hit.ControlType, ARow, realCol, ACol, hit.ControlRect, hit.ControlValue,
                           hit.ControlID);
    return true;
  }
  if (G.OnAnchorClick) G.OnAnchorClick(&G, ARow, ACol, hit.Anchor, autoHandle);
  if (autoHandle) FollowAnchor(hit.Anchor);
  return true;
}

void TRevUvarorEvurSteps::FollowAnchor(const String& Anchor) {
  const size_t at = UpperCase(Anchor).find(kCellLink);
  if (at != String::npos) {
    TPoint cell{};
    if (!ParseRowColRef(Anchor.substr(at + kCellLink.size()), cell)) return;
    if (cell.x < 0 || cell.x >= G.ColCount() || cell.y < 0 || cell.y >= G.RowCount()) return;
    G.MoveColRow(cell.x, cell.y, true, true);
    G.ScrollInView(cell.x, cell.y);
    return;
  }
  // Only what a browser or mail program shows goes to the desktop.
  if (!IsSafeToOpen(Anchor)) return;
  TCustomForm* mainForm = Application()->MainForm();
  HWND owner = mainForm && mainForm->HandleAllocated() ? mainForm->Handle() : nullptr;
  ShellExecute(owner, u"open", Anchor, String(), String(), SW_SHOWNORMAL);
}
