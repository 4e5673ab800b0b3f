#pragma once
// The mark-up language as the renderer reads it: the entity pass over a whole
// text, the entities of one text piece, attribute values and colour values of
// tags, and the text-drawing flags.
#include <cstdint>
#include <string_view>

#include "platform/graphics/colors.h"
#include "platform/rtl/strings.h"

// "&amp;" becomes "&&" (prefix processing then shows one "&"), "&quot;" a
// double quote, and "&sect;", "&permil;", "&reg;", "&copy;", "&para;",
// "&trade;", "&euro;" their characters, ignoring case, until none is left: the
// "&" that "&amp;" leaves can start an entity with the text after it
// ("&amp;quot;" gives "&\""). Linear in the text's length.
String ReplaceMarkupEntities(const String& text);
// The entities of a text piece: "&nbsp;" a blank, "&lt;" "<", "&gt;" ">".
String ReplacePieceEntities(std::u16string_view piece);
// The value of an attribute in a tag: the text between the first double quote
// after the first occurrence of name (ignoring ASCII case) and the next double
// quote; empty when the name or a quote is missing.
String MarkupAttribute(std::u16string_view tag, std::u16string_view name);
// Whether the tag holds the attribute name at all (ignoring ASCII case).
bool HasMarkupAttribute(std::u16string_view tag, std::u16string_view name);
// The first double-quoted value in the tag.
String FirstQuotedValue(std::u16string_view tag);
// A colour value of FONT and P: "#RRGGBB" (upper-case digits) or a colour
// name; none (clNone) for an empty value.
TColor MarkupAttributeColor(const String& value);
// ASCII upper-casing of a tag, for attribute values read in upper case.
String UpperTag(std::u16string_view tag);
// A size or offset written in a tag, kept within a range where adding it to
// positions cannot overflow; nothing shown lies farther out.
int32_t ClampedMarkupExtent(int32_t value);

// The text-drawing flags of text pieces: bottom-aligned single lines with
// tabs expanded and the external leading, with an end ellipsis unless words wrap.
inline constexpr uint32_t kMarkupTextFlags = 0x268;
inline constexpr uint32_t kMarkupEllipsisFlag = 0x8000;
// The flags adjusted for right-to-left: on a Middle-East system a
// right-to-left mode (1) turns DT_RIGHT off when set and on otherwise (unless
// DT_CENTER), and any mode but left-to-right adds DT_RTLREADING.
uint32_t MarkupBiDiFlags(uint32_t flags, int32_t biDiMode, bool middleEast);
