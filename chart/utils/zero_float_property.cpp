/*
 * Registers a property with a writer but no reader, which is written only when Value equals 0.
 */
#include "chart/utils/zero_float_property.h"

#include "platform/rtl/streaming/writer.h"

void DefineZeroFloat(TFiler& Filer, const String& Name, double Value) {
  Filer.DefineProperty(
      Name, nullptr, [](TWriter& Writer) { Writer.WriteFloat(0); }, Value == 0);
}
