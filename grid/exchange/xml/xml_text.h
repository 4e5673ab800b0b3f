#pragma once
// The text of the grid's XML documents: escaping of cell texts, the undoing
// of the older "$amp;" escape, and the document's bytes in the encoding its
// declaration names.
#include "platform/rtl/strings.h"
#include "platform/rtl/text_encoding.h"

// "&", "<", ">" and the quote character as entities; a carriage return as a
// character reference, so that line ends survive the parser's line-end
// normalisation. Control characters XML cannot carry are left out.
String XmlEscapedText(const String& text);

// A parsed cell text: "$amp;", with which older documents wrote the
// ampersand, becomes "&" (the parser has decoded every entity already).
String XmlCellText(String parsed);

// The byte-order mark a document in the named encoding starts with (UTF-16
// only).
TBytes XmlDocumentPreamble(const String& encodingName);

// The document text as bytes of the named encoding (UTF-8, UTF-16,
// ISO-8859-1, windows-1252 or US-ASCII, any case); characters the encoding
// cannot hold become character references. Under a name not listed the
// bytes are ASCII, which every ASCII-based encoding reads alike.
TBytes XmlDocumentBytes(const String& text, const String& encodingName);
