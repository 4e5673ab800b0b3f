/*
 * Turns a cell's layout settings into Win32 DrawText flags, and shortens the caller's string in
 * place when it counts as one line without word wrap.
 */
#include "grid/control/painting/text/plain_text_flags.h"

#include "platform/graphics/draw_text.h"
#include "rendering/text/line_breaks.h"

uint32_t PlainTextFlags(String& Text, const TPlainTextLayout& Layout) {
  uint32_t flags = 0;
  if (LineCountOf(Text, Layout.Multiline) == 1 && !Layout.WordWrap) {
    const size_t lineBreak = Text.find_first_of(u"\r\n");
    if (lineBreak != String::npos) Text.erase(lineBreak);
    flags = DT_SINGLELINE;
    if (Layout.EnhTextSize) flags |= DT_END_ELLIPSIS;
  } else {
    flags = DT_EDITCONTROL;
  }
  if (Layout.WordWrap && !Layout.Multiline && Layout.EnhTextSize) flags |= DT_END_ELLIPSIS;
  // Without DT_NOPREFIX an ampersand in the text would be taken as a prefix and underline the next
  // character.
  flags |= DT_EXPANDTABS | DT_NOPREFIX;
  switch (Layout.HA) {
    case taLeftJustify: flags |= DT_LEFT; break;
    case taRightJustify: flags |= DT_RIGHT; break;
    case taCenter: flags |= DT_CENTER; break;
  }
  // DrawText honours DT_VCENTER and DT_BOTTOM only together with DT_SINGLELINE.
  switch (Layout.VA) {
    case vtaTop: flags |= DT_TOP; break;
    case vtaCenter: flags |= DT_VCENTER; break;
    case vtaBottom: flags |= DT_BOTTOM; break;
  }
  flags |= Layout.WordWrap || Layout.Multiline ? DT_WORDBREAK | DT_EDITCONTROL : DT_SINGLELINE;
  return flags;
}
