#pragma once
// Where top-level windows meet the machine. The window manager reports
// top-level windows coming and going; the message loop asks the backend for
// more input when its queue is empty.
#include <memory>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/strings.h"
#include "platform/ui/win_types.h"

// Raised where a message loop would wait for input that can never come (the
// offscreen backend with no scripted action left); loops let it pass through
// instead of treating it as the program's error.
class EOffscreenWait : public Exception {
 public:
  using Exception::Exception;
};

class TBackend {
 public:
  virtual ~TBackend() = default;
  virtual void TopLevelShown(HWND) {}
  virtual void TopLevelHidden(HWND) {}
  virtual void TopLevelMoved(HWND) {}
  virtual void TopLevelDestroyed(HWND) {}
  // Blocks until input, a due timer or a posted message may be there.
  virtual void WaitForEvents() = 0;
  // Shows a message box modally and answers the button chosen (IDOK, ...).
  virtual int32_t ShowMessageBox(HWND owner, const String& text, const String& caption, UINT type) = 0;
  // Opens a document or address with the desktop's program for it
  // (xdg-open, started without waiting for it); false when it cannot start.
  virtual bool OpenDocument(const String& target);
};

// The backend in use; made on first use from VELMORA_BACKEND unless one was installed.
TBackend& Backend();
// The backend a VELMORA_BACKEND value asks for: "offscreen" for the offscreen
// backend, which is also the choice when the value is empty. The display
// backend does not exist yet, so any other value raises an Exception naming it.
String ChooseBackendName(const String& requested);
void SetBackend(std::unique_ptr<TBackend> backend);
