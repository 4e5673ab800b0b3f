// The text a cell shows: links made from web, mail, news and file addresses
// (with URLShowInText) and the row count of a group header.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/cell_graphic.h"
#include "grid/options/grouping.h"
#include "platform/rtl/format.h"
#include "platform/rtl/number_format.h"
#include "rendering/text/links.h"

namespace {

void LinkFirstUrl(String& text) {
  static const String prefixes[] = {u"HTTP://", u"WWW.", u"MAILTO:", u"HTTPS://", u"NNTP://", u"FILE://", u"FTP://"};
  for (const String& prefix : prefixes) {
    String linked;
    if (WrapUrlAsAnchor(text, prefix, linked)) {
      text = linked;
      return;
    }
  }
}

}  // namespace

void TRevUvarorEvur::DoGetDisplText(int32_t ACol, int32_t ARow, String& Value) {
  TBaseGrid::DoGetDisplText(ACol, ARow, Value);
  if (Priv->FURLShowInText) LinkFirstUrl(Value);
  if (ACol != 1 || !Priv->FGrouping->ShowGroupCount()) return;
  const TCellGraphic* node = GetCellGraphic(0, ARow);
  if (!node || node->CellType() != ctNode) return;
  const int32_t count = node->CellIndex() - node->CellErrFrom() - 1;
  const String& format = Priv->FGrouping->GroupCountFormat();
  Value += format.empty() ? u" (" + IntToStr(count) + u")" : Format(format, {count});
}
