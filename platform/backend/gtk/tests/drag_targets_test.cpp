// What drags carry to and from other programs, apart from any display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/gtk/drag_targets.h"
#include "platform/ui/dragdrop/drop_files.h"

namespace {

CLIPFORMAT Registered(const char* name) { return static_cast<CLIPFORMAT>(RegisterClipboardFormat(Utf8ToString(name))); }

// A missing format gives no bytes, the same as an empty block; tests that must tell the two apart
// ask HasFormat. The bytes are copied out before the medium is released.
std::vector<uint8_t> BytesIn(IDataObject* data, CLIPFORMAT format) {
  STGMEDIUM medium;
  if (FAILED(data->GetData(GlobalFormat(format), &medium))) return {};
  std::vector<uint8_t> bytes = GlobalBytes(medium.hGlobal);
  ReleaseStgMedium(&medium);
  return bytes;
}

// Cuts at the first zero, so the terminator and anything after it don't count. Without a zero,
// find returns npos and the whole text stays.
String WideIn(IDataObject* data, CLIPFORMAT format) {
  std::vector<uint8_t> bytes = BytesIn(data, format);
  String text(reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / 2);
  return text.substr(0, text.find(u'\0'));
}

std::string NarrowIn(IDataObject* data, CLIPFORMAT format) {
  std::vector<uint8_t> bytes = BytesIn(data, format);
  std::string text(bytes.begin(), bytes.end());
  return text.substr(0, text.find('\0'));
}

std::vector<String> FilesIn(IDataObject* data) {
  std::vector<uint8_t> bytes = BytesIn(data, CF_HDROP);
  return DropFileNames(bytes.data(), bytes.size());
}

// Each case gives the list as another program sends it, the local files expected from it and the
// one address expected. Files and an address can come from the same list, and a second address is
// ignored. Comment lines are skipped, and a bare line feed ends a line as well as CR LF does.
TEST(DragTargets, AUriListBringsFilesAndTheFirstAddress) {
  struct Case {
    const char* UriList;
    std::vector<String> Files;
    const char* Address;  // nullptr: no address formats
  };
  const Case cases[] = {
      {"file:///data/weirs.xls\r\nfile:///data/Fl%C3%BCsse%20A.txt\r\n",
       {u"/data/weirs.xls", u"/data/Fl\u00fcsse A.txt"},
       nullptr},
      {"# dragged from a browser\r\nhttps://example.org/river?id=7\r\nhttps://example.org/other\r\n",
       {},
       "https://example.org/river?id=7"},
      {"file:///data/a.csv\nhttps://example.org/\n", {u"/data/a.csv"}, "https://example.org/"},
      // A file on another host is no local file: it comes as an address.
      {"file://otherhost/share/b.csv", {}, "file://otherhost/share/b.csv"},
  };
  for (const Case& c : cases) {
    // Names the failing list in the output, as all cases run through the same checks.
    SCOPED_TRACE(c.UriList);
    TComPtr<TGlobalDataObject> data = DataOfUriList(c.UriList);
    ASSERT_TRUE(data);
    EXPECT_EQ(FilesIn(data.Get()), c.Files);
    // FilesIn gives an empty list both for a missing format and for an empty one, so the format's
    // absence is checked on its own.
    EXPECT_EQ(data->HasFormat(CF_HDROP), !c.Files.empty());
    if (c.Address) {
      // The address must be there three times: as a narrow URL, as a wide URL and as plain text.
      EXPECT_EQ(NarrowIn(data.Get(), Registered(kUrlFormatName)), c.Address);
      EXPECT_EQ(WideIn(data.Get(), Registered(kWideUrlFormatName)), Utf8ToString(c.Address));
      EXPECT_EQ(WideIn(data.Get(), CF_UNICODETEXT), Utf8ToString(c.Address));
    } else {
      EXPECT_FALSE(data->HasFormat(Registered(kUrlFormatName)));
      EXPECT_FALSE(data->HasFormat(CF_UNICODETEXT));
    }
  }
}

// With no file and no address, the result is a null pointer rather than an object without formats.
TEST(DragTargets, AUriListNamingNothingBringsNothing) {
  for (const char* list : {"", "\r\n", "# only a comment\r\n"}) EXPECT_FALSE(DataOfUriList(list)) << list;
}

TEST(DragTargets, TextComesAsWideAndAnsiText) {
  // The arrow is three bytes of UTF-8 but one character, so it turns into a single '?'; the
  // umlaut's two bytes become the one byte 0xFC.
  TComPtr<TGlobalDataObject> data = DataOfText("Aal \xE2\x86\x92 Wehr \xC3\xBC");
  EXPECT_EQ(WideIn(data.Get(), CF_UNICODETEXT), u"Aal \u2192 Wehr \u00fc");
  EXPECT_EQ(NarrowIn(data.Get(), CF_TEXT), "Aal ? Wehr \xFC") << "Windows-1252 with '?' for what it lacks";
}

// The opposite direction: objects filled as the program fills them are turned into a URI list or
// UTF-8 text. Paths are percent-encoded byte by byte, so the umlaut becomes %C3%BC and the space
// %20, and each entry ends in CR LF.
TEST(DragTargets, TheProgramsFilesAddressesAndTextGoOut) {
  TComPtr<TGlobalDataObject> files(new TGlobalDataObject);
  files->SetFiles({u"/data/weirs.xls", u"/data/Fl\u00fcsse A.txt"});
  EXPECT_EQ(UriListOfData(files.Get()), "file:///data/weirs.xls\r\nfile:///data/Fl%C3%BCsse%20A.txt\r\n");
  // Files alone offer no text, so a text target gets nothing rather than the paths.
  EXPECT_FALSE(TextOfData(files.Get()));

  TComPtr<TGlobalDataObject> address(new TGlobalDataObject);
  address->SetAnsiText(Registered(kUrlFormatName), u"https://example.org/river");
  EXPECT_EQ(UriListOfData(address.Get()), "https://example.org/river\r\n");

  TComPtr<TGlobalDataObject> text(new TGlobalDataObject);
  text->SetAnsiText(CF_TEXT, u"Wehr \u00fc");
  // With only ANSI text present, the byte 0xFC is converted back to the two bytes of UTF-8.
  EXPECT_EQ(TextOfData(text.Get()), "Wehr \xC3\xBC");
  EXPECT_EQ(UriListOfData(text.Get()), "");
  // The ANSI text set above stays in the object, so both formats are present for the next check.
  text->SetUnicodeText(u"Aal \u2192");
  EXPECT_EQ(TextOfData(text.Get()), "Aal \xE2\x86\x92") << "wide text wins over ANSI text";

  // What comes in goes out the same way.
  TComPtr<TGlobalDataObject> back = DataOfUriList(UriListOfData(files.Get()));
  EXPECT_EQ(FilesIn(back.Get()), (std::vector<String>{u"/data/weirs.xls", u"/data/Fl\u00fcsse A.txt"}));
}

}  // namespace
