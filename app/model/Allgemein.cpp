/*
 * Tests text by attempting the conversion and turning its EConvertError into false; the number is
 * discarded.
 */
#include "app/model/Allgemein.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_parse.h"

bool IsNumericText(const String& aText, int32_t aKind) {
  try {
    if (aKind == 1) StrToInt(aText);
    if (aKind == 2) StrToFloat(aText);
  } catch (const EConvertError&) {
    return false;
  }
  return true;
}
