#include "platform/ui/shell/shell_execute.h"

#include "platform/backend/backend.h"
#include "platform/rtl/string_utils.h"

intptr_t ShellExecute(HWND, const String& operation, const String& file, const String&, const String&, int32_t) {
  if (!operation.empty() && !SameText(operation, u"open")) return SE_ERR_NOASSOC;
  if (file.empty()) return SE_ERR_FNF;
  return Backend().OpenDocument(file) ? 42 : SE_ERR_FNF;
}
