#pragma once
// Opening documents and addresses with the desktop's programs.
#include "platform/rtl/strings.h"
#include "platform/ui/windowing/window_styles.h"

enum : intptr_t { SE_ERR_FNF = 2, SE_ERR_NOASSOC = 31 };

// "open" (or no operation) hands file — a path or an address — to the
// desktop; parameters, folder and show command are not used for that.
// Answers a value above 32 on success, SE_ERR_NOASSOC for any other
// operation and SE_ERR_FNF for an empty file or when the desktop cannot
// be asked.
intptr_t ShellExecute(HWND owner, const String& operation, const String& file, const String& parameters,
                      const String& directory, int32_t showCommand);
