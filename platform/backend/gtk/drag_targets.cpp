/*
 * Translates what a drag carries between data objects and the two plain forms other programs use,
 * a URI list and UTF-8 text. Incoming data is stored in several formats at once, so that readers
 * of wide and of ANSI text both find theirs. Outgoing data is looked up in order of preference,
 * files before an address and UTF-16 before ANSI, with the next format tried when one is missing.
 */
#include "platform/backend/gtk/drag_targets.h"

#include <utility>
#include <vector>

#include "platform/ui/dragdrop/drop_files.h"

#include <glib.h>

namespace {

// The bytes a data object holds in a format; nothing when it has none.
std::optional<std::vector<uint8_t>> BytesOf(IDataObject* data, CLIPFORMAT format) {
  if (!data || !format) return std::nullopt;
  STGMEDIUM medium;
  if (FAILED(data->GetData(GlobalFormat(format), &medium))) return std::nullopt;
  // The bytes are copied out before the medium is released. A medium of another kind gives an
  // empty vector, which callers still see as the format being present.
  std::vector<uint8_t> bytes = medium.tymed == TYMED_HGLOBAL ? GlobalBytes(medium.hGlobal) : std::vector<uint8_t>{};
  ReleaseStgMedium(&medium);
  return bytes;
}

// UTF-16 units up to the first zero (or the end).
String WideTextOf(const std::vector<uint8_t>& bytes) {
  String text;
  // Pairs are read low byte first, and an odd last byte is ignored.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    auto unit = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
    if (!unit) break;
    text.push_back(unit);
  }
  return text;
}

// The result is a view into bytes, so the vector must outlive it; with no zero in it, the whole of
// it is taken.
std::string_view NarrowTextOf(const std::vector<uint8_t>& bytes) {
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return text.substr(0, text.find('\0'));
}

// A local file's name for a file URI; nothing for any other address.
std::optional<String> FileOfUri(const std::string& uri) {
  gchar* host = nullptr;
  gchar* name = g_filename_from_uri(uri.c_str(), &host, nullptr);
  // A file on another machine is no local file.
  bool local = !host || std::string_view(host) == "localhost";
  g_free(host);
  // Clearing name as it is freed sends a remote file out through the check below, without a second
  // g_free.
  if (name && !local) g_free(std::exchange(name, nullptr));
  if (!name) return std::nullopt;
  String file = Utf8ToString(name);
  g_free(name);
  return file;
}

std::string UriOfFile(const String& file) {
  gchar* uri = g_filename_to_uri(StringToUtf8(file).c_str(), nullptr, nullptr);
  // GLib gives no URI for a name that is not an absolute path; the empty result makes
  // UriListOfData skip that file.
  if (!uri) return {};
  std::string result = uri;
  g_free(uri);
  return result;
}

}  // namespace

TComPtr<TGlobalDataObject> DataOfUriList(std::string_view uriList) {
  std::vector<String> files;
  std::string address;
  for (size_t start = 0; start < uriList.size();) {
    size_t end = uriList.find('\n', start);
    if (end == std::string_view::npos) end = uriList.size();
    std::string line(uriList.substr(start, end - start));
    // Moves on before the line is judged, since the continue below would otherwise read the same
    // line for ever.
    start = end + 1;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\0')) line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    if (std::optional<String> file = FileOfUri(line))
      files.push_back(*file);
    else if (address.empty())
      address = line;
  }
  if (files.empty() && address.empty()) return nullptr;
  TComPtr<TGlobalDataObject> data(new TGlobalDataObject);
  if (!files.empty()) data->SetFiles(files);
  if (!address.empty()) {
    String text = Utf8ToString(address);
    data->SetAnsiText(static_cast<CLIPFORMAT>(RegisterClipboardFormat(Utf8ToString(kUrlFormatName))), text);
    // SetBytes gets a plain byte count, so the terminating zero is made part of the string to be
    // counted: three characters give 8 bytes.
    String wide = text + u'\0';
    data->SetBytes(static_cast<CLIPFORMAT>(RegisterClipboardFormat(Utf8ToString(kWideUrlFormatName))), wide.data(),
                   wide.size() * sizeof(char16_t));
    data->SetUnicodeText(text);
    data->SetAnsiText(CF_TEXT, text);
  }
  return data;
}

TComPtr<TGlobalDataObject> DataOfText(std::string_view utf8) {
  TComPtr<TGlobalDataObject> data(new TGlobalDataObject);
  String text = Utf8ToString(utf8);
  data->SetUnicodeText(text);
  data->SetAnsiText(CF_TEXT, text);
  return data;
}

std::string UriListOfData(IDataObject* data) {
  std::string list;
  if (std::optional<std::vector<uint8_t>> drop = BytesOf(data, CF_HDROP)) {
    for (const String& file : DropFileNames(drop->data(), drop->size()))
      if (std::string uri = UriOfFile(file); !uri.empty()) list += uri + "\r\n";
    // When no file gave a URI, the search goes on to an address.
    if (!list.empty()) return list;
  }
  auto format = [](const char* name) { return static_cast<CLIPFORMAT>(RegisterClipboardFormat(Utf8ToString(name))); };
  std::string address;
  // The wide form comes first because it does not depend on the ANSI code page; the other is read
  // only when the wide format is missing altogether.
  if (std::optional<std::vector<uint8_t>> wide = BytesOf(data, format(kWideUrlFormatName)))
    address = StringToUtf8(WideTextOf(*wide));
  else if (std::optional<std::vector<uint8_t>> ansi = BytesOf(data, format(kUrlFormatName)))
    address = StringToUtf8(AnsiToString(NarrowTextOf(*ansi)));
  return address.empty() ? std::string() : address + "\r\n";
}

std::optional<std::string> TextOfData(IDataObject* data) {
  // Text that is present but empty returns an empty string, not nullopt, and CF_TEXT is then not
  // tried.
  if (std::optional<std::vector<uint8_t>> wide = BytesOf(data, CF_UNICODETEXT)) return StringToUtf8(WideTextOf(*wide));
  if (std::optional<std::vector<uint8_t>> ansi = BytesOf(data, CF_TEXT))
    return StringToUtf8(AnsiToString(NarrowTextOf(*ansi)));
  return std::nullopt;
}
