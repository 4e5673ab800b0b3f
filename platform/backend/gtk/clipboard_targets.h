#pragma once
// How the clipboard's formats look to other programs on the desktop, apart
// from GTK: HTML goes out as a plain document and comes in wrapped as a
// fragment with its offsets header (the layer's "HTML Format": UTF-8 with byte
// offsets, no terminating zero); rich text goes out as 8-bit RTF (characters beyond ASCII
// as \uN? escapes) and comes in as the layer keeps it (UTF-16 with a
// terminating zero); any other registered format travels as its bytes under a
// private target made from its name, so two copies of the program exchange
// their own formats.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/rtl/strings.h"

inline constexpr const char* kHtmlFormatName = "HTML Format";
inline constexpr const char* kRtfFormatName = "Rich Text Format";

// The HTML document a wrapped fragment holds, as UTF-8; all of the bytes when
// the header gives no usable offsets.
std::string HtmlOfWrappedFragment(std::span<const uint8_t> wrapped);
// An HTML document (UTF-8) wrapped with the offsets header.
std::vector<uint8_t> WrappedFragmentOfHtml(std::string_view html);

std::string EightBitRtf(std::u16string_view rtf);
// The 8-bit RTF of another program as UTF-16 text with its terminating zero.
std::vector<uint8_t> LayerRtfOfEightBit(std::span<const uint8_t> rtf);

// The private target of a registered format's name, and back (empty when the
// target is no private one).
std::string PrivateTargetOfFormat(const String& name);
String FormatOfPrivateTarget(std::string_view target);
