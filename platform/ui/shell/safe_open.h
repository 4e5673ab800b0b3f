#pragma once
// Which addresses taken from documents (cell links, imported files) may be
// handed to the desktop's opener: web and mail addresses, and file URLs of
// plain documents. Nothing that could start a program passes.
#include "platform/rtl/strings.h"

// http:// and https:// addresses with a host, mailto: addresses, and
// file:// URLs whose file ends in a document extension (text, tables,
// pictures, PDF, office documents, web pages). Anything else -- other schemes,
// bare paths, programs and scripts, texts with control characters -- is refused.
bool IsSafeToOpen(const String& address);
