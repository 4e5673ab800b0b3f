/*
 * Each direction chains two code-page conversions and overwrites the caller's text.
 */
#include "rendering/text/oem_text.h"

#include "platform/rtl/oem_code_page.h"

void ConvertToOem(String& text) { text = AnsiToString(CharToOem(text)); }

void ConvertFromOem(String& text) { text = OemToChar(StringToAnsi(text)); }
