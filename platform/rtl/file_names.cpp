/*
 * Splits, joins and normalises path names. All but ExpandFileName work on the text alone; that one
 * also asks for the current folder when the name is relative. The splitting functions share one
 * search for the last delimiter, and ChangeFileExt relies on ExtractFileExt to know how much to
 * cut off.
 */
#include "platform/rtl/file_names.h"

#include <vector>

#include "platform/rtl/files.h"

namespace {
size_t LastDelimiter(const String& fileName) { return fileName.rfind(PathDelim); }
}  // namespace

String ExtractFilePath(const String& fileName) {
  const size_t delimiter = LastDelimiter(fileName);
  return delimiter == String::npos ? String() : fileName.substr(0, delimiter + 1);
}

String ExtractFileDir(const String& fileName) {
  const size_t delimiter = LastDelimiter(fileName);
  if (delimiter == String::npos) return String();
  // Drops the delimiter unless it is the first character or follows another one: "a/b" gives "a",
  // "/b" gives "/" and "a//b" gives "a//".
  if (delimiter > 0 && fileName[delimiter - 1] != PathDelim) return fileName.substr(0, delimiter);
  return fileName.substr(0, delimiter + 1);
}

String ExtractFileName(const String& fileName) {
  const size_t delimiter = LastDelimiter(fileName);
  return delimiter == String::npos ? fileName : fileName.substr(delimiter + 1);
}

String ExtractFileExt(const String& fileName) {
  const size_t dot = fileName.rfind(u'.');
  const size_t delimiter = LastDelimiter(fileName);
  // A dot before the last delimiter belongs to a folder, so "dir.d/name" has no extension. A name
  // such as ".profile" is all extension.
  if (dot == String::npos || (delimiter != String::npos && dot < delimiter)) return String();
  return fileName.substr(dot);
}

String ChangeFileExt(const String& fileName, const String& extension) {
  // Only the last extension goes: "a.tar.gz" with ".zip" gives "a.tar.zip".
  return fileName.substr(0, fileName.size() - ExtractFileExt(fileName).size()) + extension;
}

String IncludeTrailingPathDelimiter(const String& path) {
  return !path.empty() && path.back() == PathDelim ? path : path + PathDelim;
}

String ExcludeTrailingPathDelimiter(const String& path) {
  return path.size() > 1 && path.back() == PathDelim ? path.substr(0, path.size() - 1) : path;
}

bool IsPathDelimiter(const String& s, int index) {
  // The range check comes first, so an index of 0, a negative one or one past the end answers
  // false without touching the text.
  return index >= 1 && static_cast<size_t>(index) <= s.size() && s[index - 1] == PathDelim;
}

String ExpandFileName(const String& fileName) {
  const String full = !fileName.empty() && fileName[0] == PathDelim
                          ? fileName
                          : IncludeTrailingPathDelimiter(GetCurrentDir()) + fileName;
  std::vector<String> parts;
  size_t start = 0;
  while (start <= full.size()) {
    size_t end = full.find(PathDelim, start);
    if (end == String::npos) end = full.size();
    const String part = full.substr(start, end - start);
    if (part == u"..") {
      // At the root there is nothing left to remove, so "/../a" becomes "/a".
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != u".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  String result;
  for (const String& part : parts) result += PathDelim + part;
  const bool trailing = !full.empty() && full.back() == PathDelim && !parts.empty();
  // A closing delimiter in the input is kept, so "/a/../b/" gives "/b/"; when no parts remain the
  // result is "/".
  return result.empty() ? String(1, PathDelim) : trailing ? result + PathDelim : result;
}
