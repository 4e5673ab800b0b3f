#pragma once
// Cell texts in the OEM code page of text-mode programs.
#include "platform/rtl/strings.h"

// The text's OEM bytes, each carried as the ANSI character with the same byte
// value, so that writing the text as ANSI writes OEM bytes.
void ConvertToOem(String& text);
// The reverse: the text's ANSI bytes read as OEM text.
void ConvertFromOem(String& text);
