#pragma once
// Reads rich text format into styled text. Understood: groups, ignorable
// destinations (\*) and the destinations that hold no text, the font and
// colour tables, \plain \f \fs \b \i \ul \ulnone \strike \cf \up \dn, \par
// and \line (a CR LF), \tab, \'hh (Windows-1252), \uN with \ucN fallback
// characters, the escaped \\ \{ \} and a few named characters. Other
// control words are passed over. Damaged input never fails: what was read
// up to the damage is kept.
#include <string_view>

#include "platform/ui/richedit/rich_text.h"

// Whether the bytes start as rich text does ("{\rtf").
bool IsRichText(std::string_view bytes);

// The text the bytes describe. Characters before any \f take the face of
// the default font (\deff) or, without a font table, that of defaults;
// sizes default to 12 points as the format says.
TRichText ReadRichText(std::string_view bytes, const TRichCharFormat& defaults = TRichCharFormat());
