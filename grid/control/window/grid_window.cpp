// The grid's window side: window creation, repainting, resizing, bounds,
// following the form's size and placing the focus frame.
#include <cmath>

#include "grid/companions/focus_window.h"
#include "grid/companions/footer_panel.h"
#include "grid/companions/search_panel.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/core/grid_unit.h"
#include "grid/options/background.h"
#include "grid/options/balloon_settings.h"
#include "grid/options/drag_drop_settings.h"
#include "grid/options/floating_footer.h"
#include "grid/options/search_footer.h"
#include "grid/settings/column_size.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/controls/ranges/scroll_bar.h"
#include "platform/ui/windowing/timers.h"
#include "platform/ui/windowing/window_messages.h"

void TRevUvarorEvur::CreateWindowHandle(const TCreateParams& Params) {
  if (Priv->FDestroying) return;
  TBaseGrid::CreateWindowHandle(Params);
  if (!Parent()) return;
  const bool designing = ComponentState().Contains(csDesigning);
  if (!designing) {
    for (TScrollBar* bar : {Priv->FCellScrollBar, Priv->FPaintScrollBar}) {
      bar->SetParent(this);
      bar->SetVisible(false);
      bar->SetTabStop(false);
      bar->SetKind(sbVertical);
    }
  }
  if (Priv->FFooterPanel) {
    Priv->FFooterPanel->SetParent(this);
    Priv->FFooterPanel->SetVisible(Priv->FFloatingFooter->Visible());
    // The strip has its window from the start, shown or not.
    Priv->FFooterPanel->HandleNeeded();
  }
  if (TSearchPanel* bar = Priv->FSearchPanel) {
    bar->SetParent(this);
    bar->SetVisible(Priv->FSearchFooter->Visible());
    bar->SetHeight(Priv->FSearchFooter->Visible() ? 32 : 0);
  }
  // The thin controls follow the panels among the children, as when the
  // scroll type is chosen later: the panels keep the bottom edge and the
  // horizontal control lies above them, along the cells.
  if (!designing && Priv->FScrollType == ssMetro) CreateScrollControls();
  if (Priv->FColumnSize->Save()) LoadColSizes();
  if ((Priv->FScrollType == ssFlat || Priv->FScrollType == ssEncarta) && !ComponentState().Contains(csLoading))
    if (Priv->FFlatBars.Initialise()) RefreshFlatScrollBars();
  Priv->FTimerRunning = SetTimer(FHandle, GridTimerID, GridTimerInterval, nullptr) != 0;
  if (designing && !ComponentState().Contains(csLoading) && !Priv->FGridLoaded) Font()->SetName(u"Tahoma");
  Priv->FIsWinXP = Priv->FIsWinXP && PlatformProfile().VisualStyles;
  Priv->FWheelMessage = WM_MOUSEWHEEL;
  Priv->FWheelScrollLines = PlatformProfile().WheelScrollLines;
  if (Priv->FWheelScrollLines == -1) Priv->FWheelScrollLines = VisibleRowCount();
  Priv->FWheelPanning = false;
  Priv->FWheelScrolling = false;
  // A grid that follows the colour scheme listens from the time it has a window.
  if (Priv->FAutoThemeAdapt && !designing) TRevUvarorEvurSteps(*this).ListenToThemeChanges(true);
  if (Priv->FBalloon->Enable() && !ComponentState().Contains(csLoading)) BalloonInit();
  // The registration went with the window this one replaces.
  Priv->FDragDropSettings->RegisterDropTarget();
}

void TRevUvarorEvur::CreateWnd() {
  TBaseGrid::CreateWnd();
  // The new window's bars follow its content; a bar kept shown was asked for
  // before there was a window to show it in.
  UpdateScrollBarVisibility(false);
  // Whole rows rounded before there was a window counted no scroll bars.
  if (Priv->FIntegralHeight) SetBounds(Left(), Top(), Width(), Height());
}

void TRevUvarorEvur::DestroyWnd() {
  // The notifier must not keep a window that goes away.
  TRevUvarorEvurSteps(*this).ListenToThemeChanges(false);
  if (Priv->FTimerRunning && HandleAllocated()) KillTimer(FHandle, GridTimerID);
  Priv->FTimerRunning = false;
  BalloonDone();
  TBaseGrid::DestroyWnd();
}

void TRevUvarorEvur::Invalidate() {
  if (Priv->FEditChange) {
    Priv->FEditChange = false;
    return;
  }
  TBaseGrid::Invalidate();
  if (!ComponentState().Contains(csLoading) && Priv->FFloatingFooter && Priv->FFloatingFooter->Visible() &&
      Priv->FFooterPanel)
    Priv->FFooterPanel->Invalidate();
}

void TRevUvarorEvur::Resize() {
  TBaseGrid::Resize();
  const TBackGroundDisplay display = Priv->FBackGround->Display();
  if ((display == bdGradientHorz || display == bdGradientVert) && Priv->FBackGround->ColorTo() != clNone) Repaint();
  UpdateScrollBarVisibility(false);
  CellControlsUpdate(false);
  if (ComponentState().Contains(csDesigning)) Invalidate();
}

void TRevUvarorEvur::SetIntegralHeight(bool value) {
  Priv->FIntegralHeight = value;
  // The height asked for before is rounded to whole rows now.
  SetBounds(Left(), Top(), Width(), Height());
}

void TRevUvarorEvur::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  // A height left as it is (a move, a new width) stands for the one asked for
  // before, so that a rounding made at another width is not rounded again.
  if (AHeight != Height() || Priv->FAskedHeight < 0) Priv->FAskedHeight = AHeight;
  if (Priv->FIntegralHeight && UpdateCount() == 0 && DefaultRowHeight() > 0) {
    // The columns are fitted into the width being set, not the one left behind.
    const int32_t h = VisibleColCountAtWidth(AWidth) + FixedCols() < ColCount() ? GetSystemMetrics(SM_CYHSCROLL) : 0;
    const int32_t b = BorderStyle() == bsSingle ? 2 : 0;
    const int32_t rows = static_cast<int32_t>(std::floor(double(Priv->FAskedHeight - h - b) / DefaultRowHeight()));
    const int32_t rounded = h + 2 * b + DefaultRowHeight() * rows;
    // A grid kept at its parent's bottom keeps its bottom edge there.
    if (Align() == alBottom) ATop += AHeight - rounded;
    AHeight = rounded;
  }
  TBaseGrid::SetBounds(ALeft, ATop, AWidth, AHeight);
  if (Parent() && Parent()->HandleAllocated()) DrawBorderFrame();
}

void TRevUvarorEvur::PlaceFocusWindow() {
  if (!Priv->FFocusWindow) return;
  // The frame follows its cell out of view and back: hidden while the cell
  // has no place on the screen, shown round it again when it has.
  if (!TRevUvarorEvurSteps(*this).CellOnScreen(Col(), Row())) {
    Priv->FFocusWindow->SetVisible(false);
    return;
  }
  TRect r = CellRect(Col(), Row());
  if (!Priv->FFocusWindow->Visible() && FocusFrameGrid == this) {
    ShowFocusFrame(r);
    return;
  }
  const TPoint topLeft = ClientToScreen({r.Left, r.Top});
  Priv->FFocusWindow->SetBounds(topLeft.x - 4, topLeft.y - 4, r.Width() + 9, r.Height() + 9);
}

void TRevUvarorEvurSteps::SubscribeToFormResize() {
  auto* form = dynamic_cast<TCustomForm*>(G.Owner());
  if (!form || G.ComponentState().Contains(csDesigning)) return;
  Priv->FResizeForm = form;
  Priv->FFormResizeSubscription =
      form->SubscribeResize([&G = G](TObject* sender) { TRevUvarorEvurSteps(G).ParentFormResize(sender); });
  form->FreeNotification(&G);
  Priv->FFormWidth = form->Width();
  Priv->FFormHeight = form->Height();
}

void TRevUvarorEvurSteps::ParentFormResize(TObject* /*Sender*/) {
  if (G.ComponentState().Contains(csDesigning) || Priv->FDestroying || !Priv->FResizeForm) return;
  if (Priv->FSizeWithForm) {
    const int32_t width = Priv->FResizeForm->Width(), height = Priv->FResizeForm->Height();
    const int32_t newWidth = G.Width() + width - Priv->FFormWidth;
    const int32_t newHeight = G.Height() + height - Priv->FFormHeight;
    // A form that shrank past the grid's size leaves the grid as it is.
    if (newWidth > 0 && newHeight > 0) {
      G.SetBounds(G.Left(), G.Top(), newWidth, newHeight);
      Priv->FFormWidth = width;
      Priv->FFormHeight = height;
    }
  }
  StretchSetColumn();
}

void TRevUvarorEvurSteps::UnsubscribeFromFormResize() {
  // A form being destroyed has already let go of its subscribers.
  if (Priv->FResizeForm && !Priv->FResizeForm->ComponentState().Contains(csDestroying)) {
    Priv->FResizeForm->UnsubscribeResize(Priv->FFormResizeSubscription);
    Priv->FResizeForm->RemoveFreeNotification(&G);
  }
  Priv->FResizeForm = nullptr;
  Priv->FFormResizeSubscription = 0;
}
