// The clipboard between the program and another one on the X server (xclip):
// each format goes out under its targets and comes in from them.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backend/gtk/clipboard_targets.h"
#include "platform/backend/gtk/tests/x_server.h"
#include "platform/graphics/gdi_objects.h"
#include "platform/graphics/png_codec.h"
#include "platform/ui/windowing/clipboard.h"

namespace {

// A movable block has an address only while it is locked, hence the lock around the copy. The
// caller gets the block and, in these tests, passes it on to SetClipboardData.
HGLOBAL BlockOf(const void* bytes, size_t size) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
  std::memcpy(GlobalLock(block), bytes, size);
  GlobalUnlock(block);
  return block;
}

// Counts the terminating zero too: "old" becomes 4 units, 8 bytes.
HGLOBAL TextBlock(const String& text) { return BlockOf(text.c_str(), (text.size() + 1) * sizeof(char16_t)); }

// All items go in between one open and one close, so they form a single content with several
// formats. Emptying first removes the formats of the earlier content, which would otherwise stay
// beside the new ones.
void PutOnClipboard(const std::vector<TClipboardItem>& items) {
  OpenClipboard(nullptr);
  EmptyClipboard();
  for (const TClipboardItem& item : items) SetClipboardData(item.Format, item.Data);
  CloseClipboard();
}

// The bytes the layer's clipboard holds in a format, after bringing in what
// another program offers; "<none>" when the format is missing.
std::string LayerClipboardBytes(UINT format) {
  std::string bytes = "<none>";
  OpenClipboard(nullptr);
  if (HANDLE data = GetClipboardData(format)) {
    const auto* p = static_cast<const char*>(GlobalLock(data));
    // The handle still belongs to the clipboard, so the bytes are copied before it is unlocked and
    // the clipboard closed. The whole block is taken, terminator included.
    bytes.assign(p, GlobalSize(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return bytes;
}

// The marker is passed on as text, so a missing format can be told from an empty string.
String LayerClipboardText() {
  std::string bytes = LayerClipboardBytes(CF_UNICODETEXT);
  if (bytes == "<none>") return u"<none>";
  String text(reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / 2);
  return text.substr(0, text.find(u'\0'));
}

// Asks for one target by name, as a pasting program would. The "<failed>" marker keeps a refused
// target distinct from one that delivers no bytes.
std::string XclipOut(const std::string& target) {
  std::string output;
  if (!RunProgram({"xclip", "-selection", "clipboard", "-o", "-t", target}, output)) return "<failed>";
  return output;
}

// Makes xclip the clipboard's owner, offering the bytes under this single target. The layer learns
// of it through the X server, so callers poll for the result.
bool XclipIn(const std::string& target, const std::string& bytes) {
  std::string ignored;
  return RunProgram({"xclip", "-selection", "clipboard", "-i", "-t", target}, ignored, bytes);
}

UINT Registered(const char* name) { return RegisterClipboardFormat(Utf8ToString(name)); }

std::string Bytes(const std::vector<uint8_t>& v) { return {v.begin(), v.end()}; }

TEST_F(GtkBackendTest, ClipboardTextGoesToAnotherProgramAndComesBack) {
  const String sent = u"Salmon \u2192 weir 3";
  PutOnClipboard({{CF_UNICODETEXT, TextBlock(sent)}});
  std::string read;
  ASSERT_TRUE(RunProgram({"xclip", "-selection", "clipboard", "-o"}, read));
  EXPECT_EQ(read, StringToUtf8(sent));

  std::string ignored;
  ASSERT_TRUE(RunProgram({"xclip", "-selection", "clipboard", "-i"}, ignored, "Eel pass \xC3\xBC"));
  // The change of owner arrives as an X event, so the clipboard is opened and read anew on each
  // poll until the text is there.
  EXPECT_TRUE(PumpUntil([] { return LayerClipboardText() == u"Eel pass \u00FC"; }))
      << StringToUtf8(LayerClipboardText());
}

// Puts five formats on the clipboard at once and reads them back through xclip, each in the form
// other programs expect: HTML without its offset header, RTF as eight-bit text with escapes, a
// bitmap as PNG and a private format byte for byte.
TEST_F(GtkBackendTest, EveryFormatGoesOutUnderItsTargets) {
  const std::string html = "<html><body><table><tr><td>Weir 7</td></tr></table></body></html>";
  std::vector<uint8_t> wrapped = WrappedFragmentOfHtml(html);
  const String rtf = u"{\\rtf1\\ansi Fa\u00E7ade}";
  // The data contains zeros, so its length of 11 is given; a plain literal would end at the first
  // one.
  const std::string cells("\x03\x00\x00\x00\x00\x00\x00\x00\x01\x02\x00", 11);
  // Two rows of three pixels, top row first, as 0xRRGGBB.
  const uint32_t pixels[6] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x808080};
  PutOnClipboard({{Registered("TRevUvarorEvur Cells"), BlockOf(cells.data(), cells.size())},
                  {Registered(kHtmlFormatName), BlockOf(wrapped.data(), wrapped.size())},
                  {Registered(kRtfFormatName), TextBlock(rtf)},
                  {CF_UNICODETEXT, TextBlock(u"Weir 7")},
                  {CF_BITMAP, CreateBitmap(3, 2, 1, 32, pixels)}});

  // TARGETS is the X selection's own list of what the owner can deliver.
  std::string targets = XclipOut("TARGETS");
  for (const char* target : {"UTF8_STRING", "text/plain;charset=utf-8", "text/html", "text/rtf", "application/rtf",
                             "image/png", "application/x-velmora-format-TRevUvarorEvur%20Cells"})
    EXPECT_NE(targets.find(target), std::string::npos) << target << " missing in\n" << targets;
  EXPECT_EQ(XclipOut("UTF8_STRING"), "Weir 7");
  EXPECT_EQ(XclipOut("text/html"), html);
  // The cedilla is 0xE7, so it leaves as the escape for 231 with '?' as its fallback.
  EXPECT_EQ(XclipOut("text/rtf"), "{\\rtf1\\ansi Fa\\u231?ade}");
  EXPECT_EQ(XclipOut("application/x-velmora-format-TRevUvarorEvur%20Cells"), cells);
  std::string png = XclipOut("image/png");
  ImageData image = ReadPng({reinterpret_cast<const uint8_t*>(png.data()), png.size()});
  // The size must hold before the loop below indexes six pixels.
  ASSERT_EQ(image.Width, 3);
  ASSERT_EQ(image.Height, 2);
  // The top byte is masked off, as only the colours are compared.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(image.Pixels[size_t(i)] & 0xFFFFFF, pixels[i]) << i;
}

// One format arriving from outside: the bytes go in under Target, and Expected is what the layer
// must then hold under Format.
struct TIncomingCase {
  const char* Name;
  std::string Target;
  std::string Bytes;
  // A function rather than a number, so that the format is registered when the test runs and not
  // while the table of cases is being built.
  UINT (*Format)();
  std::string Expected;  // the layer's bytes in that format
};

class ClipboardFormatsComingIn : public GtkBackendTest, public ::testing::WithParamInterface<TIncomingCase> {};

TEST_P(ClipboardFormatsComingIn, ArriveInTheLayersFormat) {
  const TIncomingCase& c = GetParam();
  // Old text is put there first, so the last check can show that the new content replaced it
  // instead of joining it.
  PutOnClipboard({{CF_UNICODETEXT, TextBlock(u"old")}});
  ASSERT_TRUE(XclipIn(c.Target, c.Bytes));
  UINT format = c.Format();
  // Polling has to come first: until the new owner is noticed, the old text may still be there.
  EXPECT_TRUE(PumpUntil([&] { return LayerClipboardBytes(format) == c.Expected; }))
      << "[" << LayerClipboardBytes(format) << "]";
  // What the other program offers replaces all of the old content.
  EXPECT_EQ(LayerClipboardBytes(CF_UNICODETEXT), "<none>");
}

// The terminating zero is part of the expected bytes, because LayerClipboardBytes returns the
// whole block.
std::string Utf16Bytes(const String& text) {
  return {reinterpret_cast<const char*>(text.c_str()), (text.size() + 1) * sizeof(char16_t)};
}

// HTML gains its offset header on the way in, RTF is widened to UTF-16 with a terminator while its
// escapes stay as they are, and private data is unchanged. The explicit length of 10 keeps the
// zeros in the private bytes.
INSTANTIATE_TEST_SUITE_P(
    Targets, ClipboardFormatsComingIn,
    ::testing::Values(TIncomingCase{"Html", "text/html", "<b>Pool B</b>", [] { return Registered(kHtmlFormatName); },
                                    Bytes(WrappedFragmentOfHtml("<b>Pool B</b>"))},
                      TIncomingCase{"Rtf", "text/rtf", "{\\rtf1 Fa\\u231?ade}",
                                    [] { return Registered(kRtfFormatName); }, Utf16Bytes(u"{\\rtf1 Fa\\u231?ade}")},
                      TIncomingCase{"PrivateCells", "application/x-velmora-format-TRevUvarorEvur%20Cells",
                                    std::string("\x02\x00\x00\x00\x00\x00\x00\x00\xAB\xCD", 10),
                                    [] { return Registered("TRevUvarorEvur Cells"); },
                                    std::string("\x02\x00\x00\x00\x00\x00\x00\x00\xAB\xCD", 10)}),
    [](const ::testing::TestParamInfo<TIncomingCase>& info) { return std::string(info.param.Name); });

TEST_F(GtkBackendTest, APictureOfAnotherProgramComesInAsABitmap) {
  ImageData image;
  image.Width = 2;
  image.Height = 2;
  // Row by row as 0xAARRGGBB: red, green, blue, and a fully transparent pixel whose colour bits
  // are black.
  image.Pixels = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x00000000};
  image.HasAlpha = true;
  ASSERT_TRUE(XclipIn("image/png", Bytes(WritePng(image))));
  BitmapObject* bitmap = nullptr;
  // Each poll fetches the bitmap again and keeps the last one for the checks below. It remains the
  // clipboard's, so the test only reads it and never deletes it.
  auto bitmapArrived = [&] {
    OpenClipboard(nullptr);
    bitmap = GdiCast<BitmapObject>(static_cast<HGDIOBJ>(GetClipboardData(CF_BITMAP)), GdiKind::Bitmap);
    CloseClipboard();
    // Until the other program owns the clipboard, the program's own earlier content may be there.
    return bitmap && bitmap->Width() == 2 && bitmap->Height() == 2;
  };
  // Stops the test if no bitmap of the right size came, since the lines below dereference the
  // pointer.
  ASSERT_TRUE(PumpUntil(bitmapArrived));
  // Opaque pixels as they were; a transparent one over white.
  EXPECT_EQ(bitmap->Row(0)[0] & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(bitmap->Row(0)[1] & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(bitmap->Row(1)[0] & 0xFFFFFF, 0x0000FFu);
  // This pixel was 0x00000000, so white shows that the alpha was blended; merely dropping it would
  // leave black.
  EXPECT_EQ(bitmap->Row(1)[1] & 0xFFFFFF, 0xFFFFFFu);
}

}  // namespace
