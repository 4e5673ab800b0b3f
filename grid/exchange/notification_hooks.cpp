// The grid's own notifications: date changes of in-cell pickers, the balloon
// tooltip's text requests, and the rows that the keyboard inserts and deletes.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/exchange/cell_plain_text.h"
#include "grid/model/wide_text.h"
#include "grid/options/balloon_settings.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/components/control_messages.h"
#include "platform/ui/controls/dates/date_time_picker.h"
#include "platform/ui/controls/display/tooltip.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_messages.h"
#include "rendering/markup/markup_text.h"
#include "rendering/text/text_kind.h"

namespace {

constexpr size_t MaxTitleLength = 100;

// The first units of a text, ending in "..." when it was longer than limit;
// a surrogate pair is never split.
String CutWithEllipsis(const String& text, size_t limit) {
  if (text.size() <= limit) return text;
  size_t keep = limit - 3;
  if (keep > 0 && text[keep - 1] >= 0xD800 && text[keep - 1] <= 0xDBFF) --keep;
  return text.substr(0, keep) + u"...";
}

TDateTime PickerDateTime(const SYSTEMTIME& st) {
  if (st.wYear == 0 || st.wMonth == 0 || st.wDay == 0) return 0;
  TDateTime value = 0;
  return TryEncodeDateTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, st.wMilliseconds, value)
             ? value
             : 0;
}

}  // namespace

// ARow is a real row. The plain insertion and removal take the row's
// displayed place, which differs from it while rows are hidden above.
void TRevUvarorEvur::AutoInsertRowAt(int32_t ARow) {
  if (!HasNodes()) return InsertRows(RealToDisplRow(ARow), 1, true);
  // A row typed inside a node's block becomes one of its children.
  if (GetParentRow(DisplRowIndex(ARow)) == -1)
    InsertNormalRow(ARow);
  else
    InsertChildRow(ARow, 0);
}

void TRevUvarorEvur::AutoDeleteRowAt(int32_t ARow) {
  if (!HasNodes()) {
    const int32_t shown = RealToDisplRow(ARow);
    // The last normal row is emptied rather than removed, so that the grid
    // keeps a row to type into.
    if (RowCount() - FixedRows() - Priv->FFixedFooters == 1 && !Priv->FFixedRowAlways)
      ClearRows(shown, 1);
    else
      DropRows(shown, 1);
  } else if (GetParentRow(DisplRowIndex(ARow)) == -1) {
    // The parent is looked up by the row's displayed index: below a collapsed
    // node the real index names another row.
    RemoveNormalRow(ARow);
  } else {
    RemoveChildRow(ARow);
  }
  if (OnAutoDeleteRow) OnAutoDeleteRow(this, ARow);
}

void TRevUvarorEvur::WMNotify(TMessage& Message) {
  NMHDR* header = TWMNotify(Message).NMHdr();
  const UINT code = header ? header->code : 0;
  if (code == DTN_DATETIMECHANGE) {
    if (OnDateTimeChange)
      OnDateTimeChange(this, Col(), Row(), PickerDateTime(reinterpret_cast<NMDATETIMECHANGE*>(header)->st));
    TBaseGrid::Dispatch(Message);
    return;
  }
  if (code == TTN_GETDISPINFOW) {
    if (!Priv->FBalloon->Enable()) return;
    const TPoint mouse = ScreenToClient(GetCursorPosition());
    int32_t col = -1, row = -1;
    MouseToCell(mouse.x, mouse.y, col, row);
    String title, text;
    int32_t icon = biInfo;
    GetBalloonContent(col, row, title, text, icon);
    Priv->FLastBalloonPos = {col, row};
    // The tooltip reads the text after this returns: it stays in the grid.
    const String shown = CutWithEllipsis(text, ToolTipBufferLength);
    std::copy(shown.begin(), shown.end(), Priv->FToolTipBuffer.begin());
    Priv->FToolTipBuffer[shown.size()] = 0;
    reinterpret_cast<NMTTDISPINFOW*>(header)->lpszText = Priv->FToolTipBuffer.data();
    String titleShown = CutWithEllipsis(title, MaxTitleLength);
    SendMessage(Priv->FHToolTip, TTM_SETMAXTIPWIDTH, 0, 300);
    if (Priv->FBalloon->TextColor() != clNone)
      SendMessage(Priv->FHToolTip, TTM_SETTIPTEXTCOLOR, static_cast<WPARAM>(ColorToRGB(Priv->FBalloon->TextColor())),
                  0);
    if (Priv->FBalloon->BackgroundColor() != clNone)
      SendMessage(Priv->FHToolTip, TTM_SETTIPBKCOLOR,
                  static_cast<WPARAM>(ColorToRGB(Priv->FBalloon->BackgroundColor())), 0);
    SendMessage(Priv->FHToolTip, TTM_SETTITLEW, static_cast<WPARAM>(icon),
                reinterpret_cast<LPARAM>(titleShown.c_str()));
    return;
  }
  // The tooltip's show and pop notices need nothing, not even the default.
  if (code == TTN_SHOW || code == TTN_POP) return;
  TBaseGrid::Dispatch(Message);
}

void TRevUvarorEvur::GetBalloonContent(int32_t ACol, int32_t ARow, String& Title, String& Text, int32_t& Icon) {
  const int32_t realCol = RealColIndex(ACol);
  Text.clear();
  if (ACol != -1 && ARow != -1) {
    Text = Cells(realCol, ARow);
    switch (DetectTextKind(Text, Priv->FEnableHTML)) {
      case tkMarkup: Text = MarkupToPlainText(Text); break;
      // Read as the exports read it: the same words the hidden rich-edit
      // control would give, without disturbing that control's content.
      case tkRichText: Text = RichTextToPlain(Text); break;
      case tkPackedWide: Text = UnpackWideText(Text); break;
      default: break;
    }
  }
  std::replace(Text.begin(), Text.end(), u'\t', u' ');
  const size_t length = Text.size();
  const size_t first = Text.find_first_not_of(u"\r\n");
  Text.erase(0, first == String::npos ? Text.size() : first);
  if (length > ToolTipBufferLength) Text = Text.substr(0, ToolTipBufferLength - 3) + u"...";
  TBalloonIcon balloonIcon = biInfo;
  Title = u" ";
  if (ACol >= 0 && ARow >= 0) IsBalloon(realCol, ARow, Title, Text, balloonIcon);
  Icon = balloonIcon;
  if (OnCellBalloon) OnCellBalloon(this, realCol, ARow, Title, Text, Icon);
}
