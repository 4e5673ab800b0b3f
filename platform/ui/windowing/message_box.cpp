/*
 * Forwards message boxes to the backend and works out from the type flags which button a box
 * answers by default.
 */
#include "platform/ui/windowing/message_box.h"

#include "platform/backend/backend.h"

int32_t MessageBox(HWND owner, const String& text, const String& caption, UINT type) {
  return Backend().ShowMessageBox(owner, text, caption, type);
}

int32_t DefaultMessageBoxAnswer(UINT type) {
  static const int32_t buttons[6][3] = {{IDOK, IDOK, IDOK},          {IDOK, IDCANCEL, IDCANCEL},
                                        {IDABORT, IDRETRY, IDIGNORE}, {IDYES, IDNO, IDCANCEL},
                                        {IDYES, IDNO, IDNO},          {IDRETRY, IDCANCEL, IDCANCEL}};
  UINT kind = type & MB_TYPEMASK;
  if (kind > MB_RETRYCANCEL) kind = MB_OK;
  // MB_YESNO | MB_DEFBUTTON2 is 0x104, giving row 4, column 1: IDNO.
  UINT def = (type & MB_DEFMASK) >> 8;
  if (def > 2) def = 0;
  return buttons[kind][def];
}
