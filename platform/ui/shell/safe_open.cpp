/*
 * Decides by a list of permitted forms whether an address may be opened; what matches no form is
 * refused. IsSafeToOpen tells the schemes apart by their prefix, and a file URL must also have an
 * extension that ExtensionOf finds and kDocumentExtensions lists. Schemes and extensions are
 * compared without regard to case.
 */
#include "platform/ui/shell/safe_open.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/rtl/string_utils.h"

namespace {

// Files a document viewer shows; programs, scripts and launchers are missing
// on purpose, and so is every file without an extension.
constexpr std::array<std::u16string_view, 27> kDocumentExtensions = {
    u"txt", u"csv",  u"tsv", u"pdf", u"rtf", u"xls",  u"xlsx", u"ods", u"doc", u"docx", u"odt", u"ppt", u"pptx", u"odp",
    u"htm", u"html", u"xml", u"png", u"jpg", u"jpeg", u"gif",  u"bmp", u"tif", u"tiff", u"md",  u"log", u"json"};

bool StartsWithText(const String& text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && SameText(text.substr(0, prefix.size()), String(prefix));
}

bool HasControlCharacter(const String& text) {
  return std::any_of(text.begin(), text.end(), [](char16_t c) { return c < u' ' || c == 0x7F; });
}

// The extension of the last path segment, without query or fragment.
String ExtensionOf(const String& url) {
  String path = url.substr(0, url.find_first_of(u"?#"));
  const size_t slash = path.find_last_of(u'/');
  if (slash != String::npos) path = path.substr(slash + 1);
  const size_t dot = path.find_last_of(u'.');
  // A name without a dot, or ending in one, gives an empty extension, which equals no entry of the
  // list.
  if (dot == String::npos || dot + 1 >= path.size()) return String();
  return path.substr(dot + 1);
}

bool IsDocumentFileUrl(const String& address) {
  const String extension = ExtensionOf(address);
  return std::any_of(kDocumentExtensions.begin(), kDocumentExtensions.end(),
                     [&](std::u16string_view known) { return SameText(extension, String(known)); });
}

}  // namespace

bool IsSafeToOpen(const String& address) {
  if (address.empty() || HasControlCharacter(address)) return false;
  for (std::u16string_view web : {u"http://", u"https://"})
    if (StartsWithText(address, web)) return address.size() > web.size() && address[web.size()] != u'/';
  if (StartsWithText(address, u"mailto:")) return address.size() > 7;
  if (StartsWithText(address, u"file://")) return IsDocumentFileUrl(address);
  return false;
}
