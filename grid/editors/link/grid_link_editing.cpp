// How the grid drives the application's editor link for edCustom cells: the
// fixed order of the edit start, the edit end that stores the link's value,
// the subclassing of the link's in-place control, and the end of an edit the
// link asked for with a navigation key.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/editors/link/edit_link.h"
#include "grid/options/control_look.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/window.h"

void TRevUvarorEvur::SetEditLink(TEditLink* value) {
  if (Priv->FEditLink == value) return;
  if (Priv->FEditLink) Priv->FEditLink->RemoveFreeNotification(this);
  Priv->FEditLink = value;
  if (Priv->FEditLink) Priv->FEditLink->FreeNotification(this);
}

void TRevUvarorEvurSteps::ShowLinkEditor(int32_t ACol, int32_t ARow, const TRect& R, TColor Color) {
  TEditLink* link = Priv->FEditLink;
  const int32_t realCol = G.DisplToRealCol(ACol);
  Priv->FEditMode = true;
  link->BeginEdit(&G, TPoint{realCol, ARow});
  if (link->EditStyle() == esPopup) {
    if (link->AutoPopupWidth()) link->SetPopupWidth(R.Right - R.Left);
    const bool atPoint = link->PopupLeft() != -1 && link->PopupTop() != -1;
    link->OpenPopupForm(atPoint ? TPoint{link->PopupLeft(), link->PopupTop()}
                                : G.ClientToScreen(TPoint{R.Left, R.Top}));
    link->CreateEditor(link->PopupForm());
    link->SetRect(TRect{0, 0, link->PopupWidth(), link->PopupHeight()});
  } else {
    link->CreateEditor(&G);
    link->SetRect(R);
  }
  link->SetVisible(true);
  link->SetCellProps(Color, G.Canvas()->Font());
  link->SetProperties();
  G.DoGetEditorProp(realCol, ARow, link);
  link->SetEditorValue(G.GetEditText(ACol, ARow));
  // The character that started the edit outlives the focus change.
  const char16_t startChar = Priv->FStartEditChar;
  link->SetFocus(true);
  Priv->FStartEditChar = startChar;
  Priv->FEditActive = true;
  TWinControl* control = link->GetEditControl();
  if (startChar != 0 && control) PostMessage(control->Handle(), WM_CHAR, startChar, 0);
  // The control belongs to the link and may go with it.
  if (control) control->FreeNotification(&G);
  Priv->EditCtrl = control;
}

bool TRevUvarorEvurSteps::HideLinkEditor(int32_t RealColumn, int32_t ARow) {
  if (Priv->FControlLook->DropDownAlwaysVisible()) G.DoGetCellEditorType(RealColumn, ARow, Priv->FEditControl);
  if (!Priv->FEditLink || !Priv->FEditMode) {
    Priv->FEditMode = false;
    return false;
  }
  TEditLink* link = Priv->FEditLink;
  TWinControl* control = link->GetEditControl();
  const bool hadFocus = control && control->Focused();
  G.SetEditValue(RealColumn, ARow, link->GetEditorValue());
  if (link->EditStyle() != esPopup) link->SetVisible(false);
  link->RestoreWinProc();
  Priv->FEditMode = false;
  return hadFocus;
}

void TRevUvarorEvur::LinkEditEnded() {
  Priv->FEditMode = false;
  // A refused value re-opens the edit on its cell; a passed one moves on.
  if (ValidateCell(TRevUvarorEvurSteps(*this).StoredTextOf(Col(), Row()))) CanSelectCell(Col(), Row());
}

void TRevUvarorEvur::SubclassLinkControl(TWinControl* Control) {
  if (Priv->FLinkControl == Control) return;
  RestoreLinkControl();
  Priv->FLinkControl = Control;
  Priv->FGridControlWndProc = Control->WindowProc;
  Control->WindowProc = [this](TMessage& Message) { EditLinkWndProc(Message); };
  Control->FreeNotification(this);
}

void TRevUvarorEvur::RestoreLinkControl() {
  if (!Priv->FLinkControl) return;
  Priv->FLinkControl->WindowProc = Priv->FGridControlWndProc;
  Priv->FLinkControl->RemoveFreeNotification(this);
  Priv->FLinkControl = nullptr;
  Priv->FGridControlWndProc = nullptr;
}

void TRevUvarorEvur::EditLinkWndProc(TMessage& Message) {
  if (Message.Msg == WM_GETDLGCODE && Options().Contains(goTabs)) {
    Message.Result |= DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS;
    return;
  }
  // A copy: the message may end the edit, which gives the control its own
  // procedure back while this one runs.
  const TWndMethod saved = Priv->FGridControlWndProc;
  if (saved) saved(Message);
}
