#pragma once
// Writes styled text as rich text format: a font and a colour table, then
// every run with its full character format, Windows-1252 characters as they
// are or as \'hh, others as \uN with a question mark as fallback.
#include "platform/rtl/strings.h"
#include "platform/ui/richedit/rich_text.h"

AnsiString WriteRichText(const TRichText& text);
