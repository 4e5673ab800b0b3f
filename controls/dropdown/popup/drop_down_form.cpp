/*
 * Runs the popup window around a drop-down's hosted control: it lays out and paints the frame,
 * prepares the strips and reacts to activation, hit-test and sizing messages. Dispatch is where
 * window messages arrive; it routes activation changes to Activated and Deactivated, and the
 * latter closes the popup through FDazDropDown. That pointer has to be set before
 * InitializeAndUpdate, which does nothing without it. Border width and colours are read from the
 * drop-down at the time of use, so layout and painting follow the same values.
 */
#include "controls/dropdown/popup/drop_down_form.h"

#include "controls/dropdown/appearance/gradient_drawing.h"
#include "controls/dropdown/edit/daz_custom_drop_down.h"
#include "platform/rtl/clock.h"
#include "platform/ui/components/control_messages.h"
#include "platform/ui/windowing/window.h"

TDropDownForm::TDropDownForm(TComponent* AOwner, int32_t /*Dummy*/) : TForm(AOwner) { FCanvas.SetControl(this); }

TDropDownForm::~TDropDownForm() { FCanvas.FreeHandle(); }

void TDropDownForm::CreateParams(TCreateParams& Params) {
  TForm::CreateParams(Params);
  Params.ExStyle |= WS_EX_TOPMOST;
}

HWND TDropDownForm::PopupOwnerWindow() {
  if (!FDazDropDown) return TForm::PopupOwnerWindow();
  TCustomForm* host = GetParentForm(FDazDropDown);
  // Null when the drop-down sits on no form or on this very form, since a window cannot own
  // itself.
  return host && host != this ? host->Handle() : nullptr;
}

void TDropDownForm::AdjustClientRect(TRect& Rect) {
  TForm::AdjustClientRect(Rect);
  if (!FDazDropDown) return;
  // Aligned children, the strips among them, are laid out in what is left here, so they do not
  // cover the border that PaintBackgroundAndBorder draws.
  const int32_t border = FDazDropDown->DropDownBorderWidth();
  InflateRect(Rect, -border, -border);
}

void TDropDownForm::PaintWindow(HDC DC) {
  TForm::PaintWindow(DC);
  FCanvas.PaintOn(DC, [this] { PaintBackgroundAndBorder(); });
}

void TDropDownForm::PaintBackgroundAndBorder() {
  if (!FDazDropDown) return;
  TCanvas* canvas = &FCanvas;
  const int32_t border = FDazDropDown->DropDownBorderWidth();
  const TColor color = FDazDropDown->DropDownColor(), colorTo = FDazDropDown->DropDownColorTo();
  TRect inside = ClientRect();
  InflateRect(inside, -border, -border);
  if (color != clNone && colorTo != clNone) {
    DrawBandedGradient(canvas, color, colorTo, 80, inside, FDazDropDown->DropDownGradient() == dropdown::gdHorizontal);
  } else if (color != clNone) {
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(color);
    canvas->FillRect(inside);
  }
  if (border <= 0) return;
  TRect frame = ClientRect();
  // The pen straddles its line, so left and top move in by half its width: a border of 3 shifts
  // them by 1 and the stroke covers pixels 0 to 2.
  frame.Left += border / 2;
  frame.Top += border / 2;
  canvas->Brush()->SetStyle(bsClear);
  canvas->Pen()->SetStyle(psSolid);
  canvas->Pen()->SetWidth(border);
  canvas->Pen()->SetColor(FDazDropDown->DropDownBorderColor());
  canvas->Rectangle(frame);
  canvas->Pen()->SetWidth(1);
}

void TDropDownForm::InitializeAndUpdate() {
  if (!FDazDropDown) return;
  THeaderAppearance* headerLook = FDazDropDown->DropDownHeader();
  if (FHeader) {
    // Attach comes first: InitButtons builds nothing without a drop-down and uses the images the
    // attach brings. An existing strip is hidden, not deleted, when its look turns invisible.
    FHeader->AttachDropDown(FDazDropDown);
    FHeader->InitButtons();
    FHeader->SetVisible(headerLook->Visible());
  } else if (headerLook->Visible()) {
    FHeader = new TDazHeader(this);
    FHeader->SetParent(this);
    FHeader->SetHeight(headerLook->Height());
    FHeader->AttachDropDown(FDazDropDown);
    FHeader->InitButtons();
    FHeader->SetAlign(alTop);
  }
  if (FHeader) {
    FHeader->OnDrawBackGround = FDazDropDown->OnDrawHeader;
    FHeader->OnGetText = FDazDropDown->OnGetHeaderText;
  }
  TFooterAppearance* footerLook = FDazDropDown->DropDownFooter();
  if (FFooter) {
    FFooter->AttachDropDown(FDazDropDown);
    FFooter->InitButtons();
    FFooter->SetVisible(footerLook->Visible());
  } else if (footerLook->Visible()) {
    FFooter = new TDazFooter(this);
    FFooter->SetParent(this);
    FFooter->SetHeight(footerLook->Height());
    FFooter->AttachDropDown(FDazDropDown);
    FFooter->InitButtons();
    FFooter->SetAlign(alBottom);
  }
  if (FFooter) {
    FFooter->OnDrawBackGround = FDazDropDown->OnDrawFooter;
    FFooter->OnGetText = FDazDropDown->OnGetFooterText;
  }
}

void TDropDownForm::Activated() {
  auto* owner = dynamic_cast<TWinControl*>(Owner());
  if (!owner || !owner->HandleAllocated()) return;
  // The window holding the edit keeps its active caption; an owner without a
  // parent has no caption of its own to keep.
  HWND window = owner->Handle();
  HWND root = GetAncestor(window, GA_ROOT);
  if (root && root != window) SendMessage(root, WM_NCACTIVATE, TRUE, 0);
}

void TDropDownForm::Deactivated(HWND activated) {
  if (!Visible()) return;
  // Stamped before the ancestor walk, so the time is recorded even when the popup stays open.
  FDeActivate = GetTickCount();
  // GetParent also returns the owner of a top-level window, so a dialog owned by the popup counts
  // as part of it. A null handle skips the loop and closes the popup.
  for (HWND w = activated; w; w = GetParent(w))
    if (w == Handle()) return;
  if (FDazDropDown)
    FDazDropDown->CloseDropDownForm(FCancelOnDeActivate);
  else
    Hide();
}

void TDropDownForm::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_PAINT:
      FControlState.Include(csCustomPaint);
      TForm::Dispatch(Message);
      FControlState.Exclude(csCustomPaint);
      return;
    case WM_SIZE:
      TForm::Dispatch(Message);
      // Border and gradient depend on the whole client area; without a full repaint the old border
      // would stay visible inside a grown popup.
      Invalidate();
      return;
    case WM_ACTIVATE: {
      TForm::Dispatch(Message);
      if (FBlockActivate) return;
      TWMActivate activate(Message);
      if (activate.Active() != WA_INACTIVE)
        Activated();
      else
        Deactivated(activate.ActiveWindow());
      return;
    }
    case WM_NCHITTEST: {
      TPoint p = ScreenToClient(LParamToPoint(Message.LParam));
      // A form 200 wide and 100 high answers HTBOTTOMRIGHT from x 191 and y 91 on, which lets
      // Windows resize it from that corner.
      Message.Result = FSizeable && p.x > Width() - 10 && p.y > Height() - 10 ? HTBOTTOMRIGHT : HTNOWHERE;
      return;
    }
    case WM_SIZING:
      TForm::Dispatch(Message);
      if (OnSizing) OnSizing(this);
      return;
    // The arrows, Tab, Enter and Escape reach the form's key events, which
    // the drop-down passes on to its edit: Tab asks its own flag, as all keys
    // stand only for Enter and Escape when a key is taken for the dialog.
    case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS; return;
    default: TForm::Dispatch(Message);
  }
}
