#pragma once
// The colour-name table: the standard, extra and system colours and clNone /
// clDefault by name ("clBlack", "clWindow", ...). Component streaming writes a
// colour property with a named value as that name (ColorProperty below).
#include <functional>

#include "platform/graphics/colors.h"
#include "platform/rtl/streaming/property_table.h"

class TReader;

// The table, in the class library's order; the first entry of a value names it.
TIdentMap ColorIdentMap();

bool IdentToColor(const String& ident, TColor& color);
bool ColorToIdent(TColor color, String& ident);
// The colour's name, else "$" and eight hexadecimal digits.
String ColorToString(TColor color);
// A colour name or an integer text ("$00FF0000", "255"); else EConvertError.
TColor StringToColor(const String& text);
// A colour stored in form data as a colour name or an integer; EReadError for
// an unknown name.
TColor ReadColorValue(TReader& reader);
// Calls proc with every colour name in table order.
void GetColorValues(const std::function<void(const String& name)>& proc);

// A published colour property of class C: an integer streamed by name when
// the colour has one.
template <class C, class Get, class Setter = std::nullptr_t>
TPropInfo ColorProperty(String name, Get get, Setter set = nullptr, TPropOptions<C> options = {}) {
  options.Idents = ColorIdentMap();
  return TPropertyOf<C>::Integer(std::move(name), get, set, std::move(options));
}
