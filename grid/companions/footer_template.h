#pragma once
// The text template of the floating footer's custom preview: every tag
// "<#n>" is replaced by the text of column n (a decimal number) in the
// current row; a tag whose number does not read is dropped, and an unclosed
// "<#" ends the text there.
#include <cstdint>
#include <functional>

#include "platform/rtl/strings.h"

String ExpandFooterTemplate(const String& Template, const std::function<String(int32_t Column)>& CellText);
