#pragma once
// The text parts of an exported HTML table: cell texts made safe for the page,
// links, the style text of a cell's look, and the classes that share looks.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/rtl/strings.h"

// "&", "<" and ">" as entities always; with NamedEntities the quote and the
// accented letters and symbols too.
String HtmlEscapeText(const String& text, bool NamedEntities);
// The same, appended to Out.
void AppendHtmlEscaped(String& Out, const String& text, bool NamedEntities);
// An attribute value in quotes, its "&", quote, "<" and ">" as entities.
String HtmlAttribute(const String& value);

// A web address ("://") or mail address ("mailto:") in Raw as a link around
// the already escaped text Shown; the mail link wins. The shown text is the
// whole text with Full, else what follows the scheme. Any other text, or one
// holding an end tag, gives Shown back.
String HtmlLinkedText(const String& Raw, const String& Shown, bool Full, bool NamedEntities);

// The look of a cell as CSS: parts left out stay unset.
struct THtmlCellLook {
  bool HasBackground = false;
  uint32_t Background = 0;  // a colour value (blue in the high byte)
  bool HasColor = false;
  uint32_t Color = 0;
  bool WithFont = true;
  int32_t FontSize = 0;
  bool Italic = false;
  bool Bold = false;
  String FontName;
  char HAlign = 'l';  // 'l', 'r' or 'c'
  char VAlign = 't';  // 't', 'm' or 'b'
  bool operator==(const THtmlCellLook&) const = default;
};
String HtmlStyleText(const THtmlCellLook& look);

struct THtmlCellLookHash {
  size_t operator()(const THtmlCellLook& look) const;
};

// One class per distinct style text, numbered in order of first use.
class THtmlStyleClasses {
 public:
  int32_t ClassOf(const String& style);
  // The class of a look's style text; a look met before is found without
  // writing its text again.
  int32_t ClassOf(const THtmlCellLook& look);
  // "<style>", a ".cN {style}" rule per class, "</style>", each line ended by CR LF.
  String StyleBlock() const;

 private:
  std::unordered_map<String, int32_t> FNumbers;
  std::vector<const String*> FStyles;
  std::unordered_map<THtmlCellLook, int32_t, THtmlCellLookHash> FLooks;
};
