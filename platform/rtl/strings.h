#pragma once
// Text types of the runtime: UTF-16 `String` and 8-bit `AnsiString`, and the
// conversions at the edges (UTF-8, the ANSI code page Windows-1252, raw bytes).
#include <string>
#include <string_view>

using String = std::u16string;
using AnsiString = std::string;

String Utf8ToString(std::string_view utf8);
std::string StringToUtf8(std::u16string_view text);

// The ANSI code page is Windows-1252; unmappable characters become '?'.
String AnsiToString(std::string_view ansi);
AnsiString StringToAnsi(std::u16string_view text);
