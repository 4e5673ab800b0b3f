#pragma once
// How a cell text travels on one line of the cell text file.
//
// A text holding CR or LF, with no other control character among TAB, BS,
// #0, #1 and #2, and with at least one LF, takes the file's classic form: CR
// becomes TAB, LF BS and #0 #1, and a reader recognises it by its BS. Any
// other text holding one of those characters (a lone CR, a TAB, a BS and so
// on) would not come back from the classic form, so it takes the escaped
// form: the marker #2 "@", then CR as TAB, LF as BS, #0 as #1, and TAB, BS,
// #1 and #2 each as #2 followed by the character 64 places above it. Other
// texts are written as they stand.
#include "platform/rtl/strings.h"

String EncodeCellLine(const String& text);
// The text of an encoded line; unless multiLine, only its first line (up to
// the first CR) of a text that was encoded.
String DecodeCellLine(const String& line, bool multiLine);
