#pragma once
// Links and cell references in cell texts.
#include "platform/rtl/strings.h"
#include "platform/system/geometry.h"

// The text holds "://" or "mailto:" (case-sensitive).
bool LooksLikeUrl(const String& text);
// Everything up to and including the first "://" removed, else up to and
// including the first "mailto:".
void RemoveUrlScheme(String& text);
// prefix is an upper-case link prefix ("HTTP://", "WWW."). When the text holds
// it (compared in upper case): dest := the text with "<" and ">" escaped, the
// link from the prefix on (letters, digits and % ( ) - . / : @ \ _ { }) wrapped
// as an anchor to itself; true. Otherwise false with dest unchanged.
bool WrapUrlAsAnchor(const String& text, const String& prefix, String& dest);
// "R<row>C<column>" in any case: cell.x := column, cell.y := row.
bool ParseRowColRef(const String& text, TPoint& cell);
