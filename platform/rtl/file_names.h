#pragma once
// File name helpers on path text. The path delimiter is '/'.
#include "platform/rtl/strings.h"

inline constexpr char16_t PathDelim = u'/';

// "dir/sub/" of "dir/sub/name.ext" (with the delimiter), "" without one.
String ExtractFilePath(const String& fileName);
// "dir/sub" of "dir/sub/name.ext"; the root keeps its delimiter ("/").
String ExtractFileDir(const String& fileName);
String ExtractFileName(const String& fileName);
// ".ext" from the last dot of the name part, "" without one.
String ExtractFileExt(const String& fileName);
// Replaces (or adds) the extension; extension includes its dot.
String ChangeFileExt(const String& fileName, const String& extension);
String IncludeTrailingPathDelimiter(const String& path);
// Drops one trailing delimiter, except from the root "/".
String ExcludeTrailingPathDelimiter(const String& path);
// True when s[index] (1-based) is the path delimiter.
bool IsPathDelimiter(const String& s, int index);
// The absolute form: relative names start at the current folder; "." and ".."
// parts are resolved on the text (links are not followed).
String ExpandFileName(const String& fileName);
