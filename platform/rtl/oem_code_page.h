#pragma once
// The OEM code page of text-mode programs and DOS files: code page 850
// (Western European). Bytes below 0x80 are ASCII in both directions.
#include <string_view>

#include "platform/rtl/strings.h"

// The text as OEM bytes; a character the code page lacks becomes '?'.
AnsiString CharToOem(std::u16string_view text);
// OEM bytes as text.
String OemToChar(std::string_view oem);
