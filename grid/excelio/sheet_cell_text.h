#pragma once
// Grid cell texts as spreadsheet cells hold them: rich text reduced to its
// plain text, every line break a single LF, and, for grids that keep HTML
// mark-up in their cells, "<br>" as a line break and other mark-up reduced to
// its visible text.
#include "platform/rtl/strings.h"

// Rich text (a text beginning with "{\rtf") becomes its plain text unless
// KeepRawRtf; then CR LF and a lone CR become LF.
String SheetCellText(const String& Text, bool KeepRawRtf);
// Every "<br>" (any letter case) becomes a line break (LF).
String BreakTagsToLineFeeds(const String& Text);
// A text holding a closing tag loses its mark-up; then "&nbsp;", "&amp;"
// and "&quot;" (any letter case) become a space, "&" and a double quote.
String MarkupToSheetText(const String& Text);
