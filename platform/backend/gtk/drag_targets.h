#pragma once
// What drags carry between this program and the other programs on the
// desktop, apart from GTK. Coming in, a URI list (text/uri-list) becomes the
// local files it names as a file list (CF_HDROP) and its first other address
// as "UniformResourceLocator" (bytes of the ANSI code page),
// "UniformResourceLocatorW" (UTF-16) and text; plain text becomes
// CF_UNICODETEXT and CF_TEXT. Going out, the program's file list or address
// becomes a URI list and its text UTF-8 text.
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/dragdrop/data_object.h"

inline constexpr const char* kUrlFormatName = "UniformResourceLocator";
inline constexpr const char* kWideUrlFormatName = "UniformResourceLocatorW";

// The data of a URI list (one URI a line, '#' lines are comments); nullptr
// when it names nothing.
TComPtr<TGlobalDataObject> DataOfUriList(std::string_view uriList);
// The data of UTF-8 text (invalid bytes as replacement characters).
TComPtr<TGlobalDataObject> DataOfText(std::string_view utf8);
// The URI list of the files (CF_HDROP) or else of the address a data object
// carries, each line ended by CR LF; empty when it carries neither.
std::string UriListOfData(IDataObject* data);
// The text a data object carries (CF_UNICODETEXT, else CF_TEXT) as UTF-8,
// up to its terminating zero; nothing when it carries no text.
std::optional<std::string> TextOfData(IDataObject* data);
