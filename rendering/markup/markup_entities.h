#pragma once
// The named HTML entities of mark-up texts: "&lt;", "&gt;", "&amp;", "&quot;"
// and those of 51 accented letters and symbols (é è ë ê ó ò ö ô í ì ï î ú ù ü
// û á à ä â in lower and upper case, ç Ç ø Ø å Å © ® € « »).
#include "platform/rtl/strings.h"

// Every entity name becomes its character, in one pass from the left, so text
// produced by decoding is never decoded again ("&amp;lt;" gives "&lt;").
String DecodeMarkupEntities(const String& text);
// Every "&", double quote, "<", ">" and each of the 51 characters becomes its
// entity name, in one pass: decoding gives the text back whatever it holds.
String EncodeMarkupEntities(const String& text);
