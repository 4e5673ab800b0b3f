/*
 * Turns an open request into one OpenDocument call of the backend and its yes or no into a result
 * code, checking the operation before the file.
 */
#include "platform/ui/shell/shell_execute.h"

#include "platform/backend/backend.h"
#include "platform/rtl/string_utils.h"

intptr_t ShellExecute(HWND, const String& operation, const String& file, const String&, const String&, int32_t) {
  if (!operation.empty() && !SameText(operation, u"open")) return SE_ERR_NOASSOC;
  if (file.empty()) return SE_ERR_FNF;
  // Any answer above 32 means the document was handed on.
  constexpr intptr_t kHandedOn = 33;
  return Backend().OpenDocument(file) ? kHandedOn : intptr_t{SE_ERR_FNF};
}
