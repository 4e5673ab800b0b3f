/*
 * Narrows the rich text to bytes and has the reader parse them.
 */
#include "grid/exchange/cell_plain_text.h"

#include "platform/ui/richedit/rtf_reader.h"

String RichTextToPlain(const String& text) { return ReadRichText(StringToAnsi(text)).Text(); }

