/*
 * Builds the clipboard text by measuring the fixed document parts and the UTF-8 fragment, then
 * writing the resulting byte offsets into a header placed before them.
 */
#include "rendering/text/clipboard_html.h"

#include "platform/rtl/format.h"

namespace {

constexpr char kDocumentType[] = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">";
constexpr char kDocumentStart[] =
    "<html><head><META http-equiv=Content-Type content=\"text/html; charset=utf-8\"></head><body>"
    "<!--StartFragment-->";
constexpr char kDocumentEnd[] = "<!--EndFragment--></body></html>";

std::string Offset(const char* name, size_t offset) {
  // The precision pads with zeros, so 97 becomes "00000097" and the line length does not depend on
  // the offset.
  return StringToUtf8(Format(u"%s%.8d", {Utf8ToString(name), int32_t(offset)})) + "\r\n";
}

}  // namespace

AnsiString WrapClipboardHtmlFragment(const String& fragment) {
  // Convert before measuring: offsets count bytes, and "é" takes two.
  const std::string html = StringToUtf8(fragment);
  const std::string type = kDocumentType, start = kDocumentStart, end = kDocumentEnd;
  // Every offset has eight digits, so the header's length is fixed.
  const size_t headerSize = std::string("Version:1.0\r\n").size() + Offset("StartHTML:", 0).size() +
                            Offset("EndHTML:", 0).size() + Offset("StartFragment:", 0).size() +
                            Offset("EndFragment:", 0).size();
  // The start text ends with its marker, so the fragment begins right behind it.
  const size_t fragmentStart = headerSize + type.size() + start.size();
  const size_t fragmentEnd = fragmentStart + html.size();
  return "Version:1.0\r\n" + Offset("StartHTML:", headerSize) + Offset("EndHTML:", fragmentEnd + end.size()) +
         Offset("StartFragment:", fragmentStart) + Offset("EndFragment:", fragmentEnd) + type + start + html + end;
}
