#pragma once
// Controls that paint themselves on a `Canvas` in `Paint`: `TCustomControl`
// has a window of its own; `TGraphicControl` has none and is painted by its
// parent, inside its bounds. `TControlCanvas` is the canvas over a control,
// getting a DC for it when drawing happens outside painting.
#include <functional>

#include "platform/graphics/canvas.h"
#include "platform/ui/components/win_control.h"

class TControlCanvas : public TCanvas {
 public:
  TControlCanvas() = default;
  ~TControlCanvas() override;
  TControl* Control() const { return FControl; }
  void SetControl(TControl* value);
  // Gives back a DC the canvas got for itself.
  void FreeHandle();
  // Runs paint with the canvas on dc (a DC given for painting).
  void PaintOn(HDC dc, const std::function<void()>& paint);

 protected:
  void CreateHandle() override;

 private:
  TControl* FControl = nullptr;
  HDC FDeviceContext = nullptr;
  HWND FWindowHandle = nullptr;
};

// Gives back the DCs canvases got for drawing outside painting; the window
// system shows what they drew once they are given back. The application does
// it after each message it dispatches.
void FreeDeviceContexts();

class TCustomControl : public TWinControl {
 public:
  explicit TCustomControl(TComponent* AOwner);
  ~TCustomControl() override;
  TCanvas* Canvas() const { return FCanvas.get(); }
  void Dispatch(TMessage& Message) override;

 protected:
  virtual void Paint() {}
  void PaintWindow(HDC DC) override;
  void DestroyWnd() override;

 private:
  std::unique_ptr<TControlCanvas> FCanvas;
};

class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* AOwner);
  ~TGraphicControl() override;
  TCanvas* Canvas() const { return FCanvas.get(); }
  void Dispatch(TMessage& Message) override;

 protected:
  virtual void Paint() {}

 private:
  std::unique_ptr<TControlCanvas> FCanvas;
};
