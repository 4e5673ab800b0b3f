#pragma once
// The clipboard formats the grid exchanges beside plain text, and the
// rich text form other programs read (8-bit, characters beyond 255 as \u
// escapes).
#include <string>

#include "platform/rtl/strings.h"
#include "platform/ui/windowing/win_types.h"

UINT GridCellsClipboardFormat();
UINT RichTextClipboardFormat();
UINT HtmlClipboardFormat();

// The bytes of a rich text held in a cell (its characters are the bytes),
// characters beyond 255 written as \uN? escapes.
std::string RichTextClipboardBytes(const String& rtf);
// The rich text of a clipboard block up to its first zero: 8-bit bytes, or
// UTF-16 text as this program once wrote it.
String RichTextFromClipboardBytes(const void* data, size_t size);
