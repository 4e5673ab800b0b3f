#pragma once
// The clipboard's HTML form: an HTML fragment inside a small document behind a
// header that gives the byte offsets of the document and of the fragment.
#include "platform/rtl/strings.h"

// The clipboard text of a fragment, as UTF-8 bytes (the document declares
// charset utf-8). The header is 97 bytes long with eight-digit offsets:
// StartHTML where the document type line begins, StartFragment and
// EndFragment around the fragment as written in UTF-8, EndHTML at the end.
AnsiString WrapClipboardHtmlFragment(const String& fragment);
