#pragma once
// The display backend on GTK 3. Every top-level window of the layer is one
// undecorated GTK window showing the layer's own surface pixel for pixel, its
// frame included: the layer draws the frame, so what a window shows on the
// screen is exactly what the offscreen backend reads back. Dragging a
// window's caption or sizing border with the mouse hands the move or size to
// a window manager that supports it (the layer runs its own loop
// otherwise). Child windows stay the layer's rectangles. Layered
// windows and window regions look as the layer composes them (through the
// compositor where there is one); the layer's minimized and maximized
// windows are iconified and maximized by the window manager, and the window
// manager's own minimizing, maximizing and restoring reach the layer as its
// system commands; the window manager sizes windows only within the layer's
// tracking sizes (WM_GETMINMAXINFO); owned
// windows are transient for their owner and modal while the others are
// disabled; all carry the program's icon. Where the window system places or
// sizes a window itself, the layer's window follows.
//
// GDK input becomes the layer's raw input (mouse, wheel, keys as virtual keys;
// characters the US-layout translation of a key cannot make, as from AltGr,
// other layouts or dead keys composed by the input method, arrive as WM_CHAR
// directly); the layer's cursors, its own pictures included, show as GDK
// cursors. Waiting runs the GLib main loop until input arrives or the next
// timer of the program clock falls due. The clipboard's formats go out under
// the desktop's targets and come in when the clipboard is opened while
// another program owns it. Text, addresses and files are dragged to and from
// other programs through the layer's drag and drop. Files and folders are
// chosen in the desktop's own dialogs, the printer's output file too. The
// display's monitors are the profile's. GTK and X11 names stay inside the
// backend's own sources.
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
  void TopLevelRaised(HWND window) override;
  void SurfaceChanged(HWND window) override;
  void CursorChanged(HCURSOR cursor) override;
  void CaptureChanged(HWND window) override;
  void ClipboardOpened() override;
  void ClipboardChanged() override;
  void WaitForEvents() override;
  void WakeUp() override;
  int32_t ShowMessageBox(HWND owner, const String& text, const String& caption, UINT type) override;
  TCommonDialogAnswer ShowCommonDialog(const TCommonDialogRequest& request) override;
  std::optional<TOutsideDragResult> DragToOtherPrograms(IDataObject* data, DWORD okEffects) override;
  bool HandSizeMoveToWindowManager(HWND window, WPARAM edge, TPoint point) override;

  // Lets pending GTK work run (drawing, X requests) without waiting, then
  // the places, sizes and activation the window system asks for.
  void Flush();

  struct Impl;

 private:
  std::unique_ptr<Impl> FImpl;
};
