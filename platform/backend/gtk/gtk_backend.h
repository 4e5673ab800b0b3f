#pragma once
// The display backend on GTK 3. Every top-level window of the layer is one
// undecorated GTK window showing the layer's own surface pixel for pixel, its
// frame included: the layer draws the frame and runs its own move and size
// loops, so what a window shows on the screen is exactly what the offscreen
// backend reads back. Child windows stay the layer's rectangles.
//
// GDK input becomes the layer's raw input (mouse, wheel, keys as virtual keys;
// characters the US-layout translation of a key cannot make, as from AltGr,
// other layouts or dead keys composed by the input method, arrive as WM_CHAR
// directly). Waiting runs the GLib main loop until input arrives or the next
// timer of the program clock falls due. The clipboard's text goes out as
// UTF-8 text and comes in when the clipboard is opened while another program
// owns it. GTK and X11 names stay inside the .cpp files.
#include <memory>

#include "platform/backend/backend.h"

class TGtkBackend : public TBackend {
 public:
  // Opens the display; raises an Exception when it cannot.
  TGtkBackend();
  ~TGtkBackend() override;
  // The backend when the display opens, else nullptr.
  static std::unique_ptr<TBackend> TryCreate();

  void TopLevelShown(HWND window) override;
  void TopLevelHidden(HWND window) override;
  void TopLevelMoved(HWND window) override;
  void TopLevelDestroyed(HWND window) override;
  void SurfaceChanged(HWND window) override;
  void CursorChanged(HCURSOR cursor) override;
  void CaptureChanged(HWND window) override;
  void ClipboardOpened() override;
  void ClipboardChanged() override;
  void WaitForEvents() override;
  void WakeUp() override;
  int32_t ShowMessageBox(HWND owner, const String& text, const String& caption, UINT type) override;

  // Lets pending GTK work run (drawing, X requests) without waiting.
  void Flush();

  struct Impl;

 private:
  std::unique_ptr<Impl> FImpl;
};
