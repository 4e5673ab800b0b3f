#pragma once
// Where top-level windows meet the machine. The window manager reports
// top-level windows coming and going; the message loop asks the backend for
// more input when its queue is empty.
#include <memory>
#include <optional>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/strings.h"
#include "platform/ui/dialogs/dialog_request.h"
#include "platform/ui/windowing/win_types.h"

// Raised where a message loop would wait for input that can never come (the
// offscreen backend with no scripted action left); loops let it pass through
// instead of treating it as the program's error.
class EOffscreenWait : public Exception {
 public:
  using Exception::Exception;
};

class IDataObject;

// How a drag of the program's own data ended in another program.
struct TOutsideDragResult {
  bool Dropped = false;  // false: cancelled, or dropped where nothing took it
  DWORD Effect = 0;      // the DROPEFFECT the receiving program performed
};

class TBackend {
 public:
  virtual ~TBackend() = default;
  virtual void TopLevelShown(HWND) {}
  virtual void TopLevelHidden(HWND) {}
  // A shown top-level window moved, changed its size, region, styles or
  // layered attributes.
  virtual void TopLevelMoved(HWND) {}
  virtual void TopLevelDestroyed(HWND) {}
  // The program brought a shown top-level window in front of the others and
  // activated it: the window system is to raise it too.
  virtual void TopLevelRaised(HWND) {}
  // The layer changed pixels of a top-level window's surface (a paint ended,
  // a DC was released, pixels were scrolled, the caret blinked).
  virtual void SurfaceChanged(HWND) {}
  // The cursor shape (an IDC_ id) the layer shows now.
  virtual void CursorChanged(HCURSOR) {}
  // The window holding the mouse capture now, nullptr when released.
  virtual void CaptureChanged(HWND) {}
  // The clipboard was opened: a backend may bring in what another program put there.
  virtual void ClipboardOpened() {}
  // The clipboard, still open, was emptied or given data: a backend may offer it outside.
  virtual void ClipboardChanged() {}
  // Blocks until input, a due timer or a posted message may be there.
  virtual void WaitForEvents() = 0;
  // Called from any thread: makes a waiting WaitForEvents return.
  virtual void WakeUp() {}
  // Shows a message box modally and answers the button chosen (IDOK, ...).
  virtual int32_t ShowMessageBox(HWND owner, const String& text, const String& caption, UINT type) = 0;
  // Shows a file, folder, font or colour dialog modally; cancelled unless a backend offers one.
  virtual TCommonDialogAnswer ShowCommonDialog(const TCommonDialogRequest&) { return {}; }
  // The user began to move (edge 0) or size (a WMSZ_ edge) a top-level
  // window by pressing the mouse at a screen point: a backend whose window
  // manager can take such a drag hands it over and answers true, and the
  // window follows where the window manager puts it; on false the layer runs
  // its own move and size loop.
  virtual bool HandSizeMoveToWindowManager(HWND, WPARAM, TPoint) { return false; }
  // A drag of the program's data (a DoDragDrop loop) left the program's
  // windows: a backend that reaches other programs carries it on there until
  // it ends and answers how; the program's own loop goes on where it answers
  // nothing. okEffects: the DROPEFFECT values the source allows.
  virtual std::optional<TOutsideDragResult> DragToOtherPrograms(IDataObject*, DWORD) { return std::nullopt; }
  // Opens a document or address with the desktop's program for it
  // (xdg-open, started without waiting for it); false when it cannot start.
  virtual bool OpenDocument(const String& target);
};

// The backend in use; made on first use from VELMORA_BACKEND unless one was installed.
TBackend& Backend();
// The backend a VELMORA_BACKEND value asks for: "offscreen" or "gtk" by name;
// with no value, "gtk" when a display is available and "offscreen" otherwise.
// Any other value raises an Exception naming it.
String ChooseBackendName(const String& requested, bool displayAvailable);
void SetBackend(std::unique_ptr<TBackend> backend);
