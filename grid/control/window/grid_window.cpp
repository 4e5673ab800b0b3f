// The grid's window side: window creation, repainting, resizing, bounds,
// following the form's size and placing the focus frame.
#include <cmath>

#include "grid/companions/focus_window.h"
#include "grid/companions/footer_panel.h"
#include "grid/companions/search_panel.h"
#include "grid/control/core/grid_control.h"
#include "grid/options/background.h"
#include "grid/options/balloon_settings.h"
#include "grid/options/floating_footer.h"
#include "grid/options/search_footer.h"
#include "grid/settings/column_size.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/controls/ranges/scroll_bar.h"
#include "platform/ui/windowing/timers.h"
#include "platform/ui/windowing/window_messages.h"

void TRevUvarorEvur::CreateWindowHandle(const TCreateParams& Params) {
  if (FDestroying) return;
  TBaseGrid::CreateWindowHandle(Params);
  if (!Parent()) return;
  const bool designing = ComponentState().Contains(csDesigning);
  if (!designing) {
    if (FScrollType == ssMetro) CreateScrollControls();
    for (TScrollBar* bar : {FCellScrollBar, FPaintScrollBar}) {
      bar->SetParent(this);
      bar->SetVisible(false);
      bar->SetTabStop(false);
      bar->SetKind(sbVertical);
    }
  }
  FFooterPanel->SetParent(this);
  FFooterPanel->SetVisible(FFloatingFooter->Visible());
  // The strip has its window from the start, shown or not.
  FFooterPanel->HandleNeeded();
  FSearchPanel->SetParent(this);
  FSearchPanel->SetVisible(FSearchFooter->Visible());
  FSearchPanel->SetHeight(FSearchFooter->Visible() ? 32 : 0);
  if (FColumnSize->Save()) LoadColSizes();
  if ((FScrollType == ssFlat || FScrollType == ssEncarta) && !ComponentState().Contains(csLoading))
    InitialiseFlatScrollBars();
  FTimerRunning = SetTimer(FHandle, GridTimerID, GridTimerInterval, nullptr) != 0;
  if (designing && !ComponentState().Contains(csLoading) && !FGridLoaded) Font()->SetName(u"Tahoma");
  FIsWinXP = FIsWinXP && PlatformProfile().VisualStyles;
  FWheelMessage = WM_MOUSEWHEEL;
  FWheelScrollLines = PlatformProfile().WheelScrollLines;
  if (FWheelScrollLines == -1) FWheelScrollLines = VisibleRowCount();
  FWheelPanning = false;
  FWheelScrolling = false;
  // A grid that follows the colour scheme listens from the time it has a window.
  if (FAutoThemeAdapt && !designing) ListenToThemeChanges(true);
  if (FBalloon->Enable() && !ComponentState().Contains(csLoading)) BalloonInit();
}

void TRevUvarorEvur::DestroyWnd() {
  // The notifier must not keep a window that goes away.
  ListenToThemeChanges(false);
  if (FTimerRunning && HandleAllocated()) KillTimer(FHandle, GridTimerID);
  FTimerRunning = false;
  BalloonDone();
  TBaseGrid::DestroyWnd();
}

void TRevUvarorEvur::Invalidate() {
  if (FEditChange) {
    FEditChange = false;
    return;
  }
  TBaseGrid::Invalidate();
  if (!ComponentState().Contains(csLoading) && FFloatingFooter && FFloatingFooter->Visible() && FFooterPanel)
    FFooterPanel->Invalidate();
}

void TRevUvarorEvur::Resize() {
  TBaseGrid::Resize();
  const TBackGroundDisplay display = FBackGround->Display();
  if ((display == bdGradientHorz || display == bdGradientVert) && FBackGround->ColorTo() != clNone) Repaint();
  if (ComponentState().Contains(csDesigning)) Invalidate();
  UpdateScrollBarVisibility(false);
}

void TRevUvarorEvur::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  if (FIntegralHeight && UpdateCount() == 0 && DefaultRowHeight() > 0) {
    const int32_t h = VisibleColCount() + FixedCols() < ColCount() ? GetSystemMetrics(SM_CYHSCROLL) : 0;
    const int32_t b = BorderStyle() == bsSingle ? 2 : 0;
    const int32_t rows = static_cast<int32_t>(std::floor(double(AHeight - h - b) / DefaultRowHeight()));
    AHeight = h + 2 * b + DefaultRowHeight() * rows;
  }
  TBaseGrid::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TRevUvarorEvur::PlaceFocusWindow() {
  if (!FFocusWindow) return;
  TRect r = CellRect(Col(), Row());
  const TPoint topLeft = ClientToScreen({r.Left, r.Top});
  FFocusWindow->SetBounds(topLeft.x - 4, topLeft.y - 4, r.Width() + 9, r.Height() + 9);
}

void TRevUvarorEvur::SubscribeToFormResize() {
  auto* form = dynamic_cast<TCustomForm*>(Owner());
  if (!form || ComponentState().Contains(csDesigning)) return;
  FResizeForm = form;
  FFormResizeSubscription = form->SubscribeResize([this](TObject* sender) { ParentFormResize(sender); });
  form->FreeNotification(this);
  FFormWidth = form->Width();
  FFormHeight = form->Height();
}

void TRevUvarorEvur::ParentFormResize(TObject* /*Sender*/) {
  if (ComponentState().Contains(csDesigning) || FDestroying || !FResizeForm) return;
  if (FSizeWithForm) {
    const int32_t width = FResizeForm->Width(), height = FResizeForm->Height();
    const int32_t newWidth = Width() + width - FFormWidth;
    const int32_t newHeight = Height() + height - FFormHeight;
    // A form that shrank past the grid's size leaves the grid as it is.
    if (newWidth > 0 && newHeight > 0) {
      SetBounds(Left(), Top(), newWidth, newHeight);
      FFormWidth = width;
      FFormHeight = height;
    }
  }
  if (FColumnSize->StretchColumn() < ColCount()) StretchColumnToFit(FColumnSize->StretchColumn());
}

void TRevUvarorEvur::UnsubscribeFromFormResize() {
  // A form being destroyed has already let go of its subscribers.
  if (FResizeForm && !FResizeForm->ComponentState().Contains(csDestroying)) {
    FResizeForm->UnsubscribeResize(FFormResizeSubscription);
    FResizeForm->RemoveFreeNotification(this);
  }
  FResizeForm = nullptr;
  FFormResizeSubscription = 0;
}
