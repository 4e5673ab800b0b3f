#pragma once
// The byte forms of form-data values, appended to a buffer: exactly what
// TWriter writes for an integer, a text and a short string, for code that
// builds a record in memory before writing it at once.
#include <cstdint>
#include <string>

#include "platform/rtl/strings.h"

// The smallest of the 8, 16, 32 and 64-bit forms that holds value.
void AppendIntegerValue(std::string& out, int64_t value);
// Short or long ASCII, UTF-8 when shorter than the UTF-16 form, else UTF-16.
void AppendStringValue(std::string& out, const String& value);
// A length byte and at most 255 bytes of UTF-8.
void AppendShortString(std::string& out, const String& value);
// The same as a string of its own.
std::string ShortStringBytes(const String& value);
