#include "platform/ui/components/custom_control.h"

#include <algorithm>
#include <vector>

#include "platform/graphics/gdi_regions.h"
#include "platform/rtl/scope_exit.h"
#include "platform/ui/windowing/painting.h"

namespace {

// The canvases holding a DC they got for drawing outside painting.
std::vector<TControlCanvas*>& CanvasesHoldingDC() {
  // Never destroyed: windows that exit handlers destroy still reach it.
  static auto* const canvases = new std::vector<TControlCanvas*>;
  return *canvases;
}

}  // namespace

void FreeDeviceContexts() {
  // FreeHandle takes each canvas off the list.
  const std::vector<TControlCanvas*> holding = CanvasesHoldingDC();
  for (TControlCanvas* canvas : holding)
    if (canvas->LockCount() == 0) canvas->FreeHandle();
}

TControlCanvas::~TControlCanvas() { FreeHandle(); }

void TControlCanvas::SetControl(TControl* value) {
  if (FControl == value) return;
  FreeHandle();
  FControl = value;
}

void TControlCanvas::FreeHandle() {
  if (!FDeviceContext) return;
  HDC dc = FDeviceContext;
  FDeviceContext = nullptr;
  std::erase(CanvasesHoldingDC(), this);
  SetHandle(nullptr);
  ReleaseDC(FWindowHandle, dc);
  FWindowHandle = nullptr;
}

void TControlCanvas::PaintOn(HDC dc, const std::function<void()>& paint) {
  Lock();
  FreeHandle();
  SetHandle(dc);
  const TScopeExit release([this] {
    SetHandle(nullptr);
    Unlock();
  });
  paint();
}

void TControlCanvas::CreateHandle() {
  if (!FControl) return;
  auto* win = dynamic_cast<TWinControl*>(FControl);
  TWinControl* host = win ? win : FControl->Parent();
  if (!host) return;
  HWND window = host->Handle();
  // Making the window may already have drawn on this canvas and given it a DC.
  if (FDeviceContext) return;
  FWindowHandle = window;
  FDeviceContext = GetDC(FWindowHandle);
  if (!FDeviceContext) return;
  CanvasesHoldingDC().push_back(this);
  if (!win) {
    // A graphic control draws in its parent's window, inside its own bounds.
    SetViewportOrgEx(FDeviceContext, FControl->Left(), FControl->Top(), nullptr);
    IntersectClipRect(FDeviceContext, 0, 0, FControl->Width(), FControl->Height());
  }
  SetHandle(FDeviceContext);
}

TCustomControl::TCustomControl(TComponent* AOwner)
    : TWinControl(AOwner), FCanvas(std::make_unique<TControlCanvas>()) {
  FCanvas->SetControl(this);
}

TCustomControl::~TCustomControl() { FCanvas->FreeHandle(); }

void TCustomControl::PaintWindow(HDC DC) {
  FCanvas->PaintOn(DC, [this] { Paint(); });
}

void TCustomControl::Dispatch(TMessage& Message) {
  if (Message.Msg != WM_PAINT) {
    TWinControl::Dispatch(Message);
    return;
  }
  // Painted through PaintWindow even without graphic children.
  FControlState.Include(csCustomPaint);
  const TScopeExit painted([this] { FControlState.Exclude(csCustomPaint); });
  TWinControl::Dispatch(Message);
}

void TCustomControl::DestroyWnd() {
  FCanvas->FreeHandle();
  TWinControl::DestroyWnd();
}

TGraphicControl::TGraphicControl(TComponent* AOwner)
    : TControl(AOwner), FCanvas(std::make_unique<TControlCanvas>()) {
  FCanvas->SetControl(this);
}

TGraphicControl::~TGraphicControl() { FCanvas->FreeHandle(); }

void TGraphicControl::Dispatch(TMessage& Message) {
  if (Message.Msg != WM_PAINT) {
    TControl::Dispatch(Message);
    return;
  }
  HDC dc = TWMPaint(Message).DC();
  if (!dc) return;
  FCanvas->PaintOn(dc, [this] { Paint(); });
}
