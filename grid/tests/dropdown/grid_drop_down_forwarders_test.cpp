// The grid's events reaching the application through the drop-down, fired
// from the hosted grid directly: the sender, the preset arguments, the
// events fired after the drop-down's own handling, and the popup staying
// open while a handler shows a dialog.
#include <functional>
#include <vector>

#include "grid/options/balloon_settings.h"
#include "grid/tests/dropdown/grid_drop_down_fixture.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

// The second column is right-aligned and coloured 0x00FF00. Both differ from the values the tests
// start with, so a preset taken from this column can be recognised.
class GridDropDownForwarding : public GridDropDownFixture {
 protected:
  void SetUp() override {
    GridDropDownFixture::SetUp();
    AddColumns({u"Fish", u"Weight"});
    AddItems({{u"Barbel", u"3"}, {u"Bream", u"2"}});
    Drop->Columns()->Items(1)->SetAlignment(taRightJustify);
    Drop->Columns()->Items(1)->SetColor(0x00FF00);
  }
  // Records who reported an event.
  std::vector<TObject*> senders;
};

// One event's path in two halves: listen puts a recording handler on the drop-down, and fire calls
// the hosted grid's own event. The sender is recorded only if the drop-down has joined the two.
struct ForwardCase {
  const char* name;
  std::function<void(TCustomDazGridDropDown*, std::vector<TObject*>&)> listen;
  std::function<void(griddropdown::TDazColGrid*)> fire;
};

TEST_F(GridDropDownForwarding, TheBoundEventsReportTheHostedGrid) {
  // The parameter pack swallows whatever follows the sender, so one recorder fits events with
  // different argument lists. It holds a reference to the vector, and the handlers stay on the
  // drop-down after their case, so the vector has to last as long as they can be called.
  const auto record = [](std::vector<TObject*>& to) {
    return [&to](TObject* Sender, auto&&...) { to.push_back(Sender); };
  };
  // The two sides do not always share a name: GetEditorProp is fired as OnGetEditorPropInt,
  // GetDiplText as OnGetDisplText and InsertCol as OnAutoInsertCol.
  const std::vector<ForwardCase> cases = {
      {"AnchorEnter", [&](auto* d, auto& s) { d->OnGridAnchorEnter = record(s); },
       [](auto* g) { g->OnAnchorEnter(g, 1, 0, u"a"); }},
      {"AnchorExit", [&](auto* d, auto& s) { d->OnGridAnchorExit = record(s); },
       [](auto* g) { g->OnAnchorExit(g, 1, 0, u"a"); }},
      {"AnchorHint", [&](auto* d, auto& s) { d->OnGridAnchorHint = record(s); },
       [](auto* g) {
         String a = u"a";
         g->OnAnchorHint(g, 1, 0, a);
       }},
      {"CustomCompare", [&](auto* d, auto& s) { d->OnGridCustomCompare = record(s); },
       [](auto* g) {
         int32_t r = 0;
         g->OnCustomCompare(g, u"a", u"b", r);
       }},
      {"RawCompare", [&](auto* d, auto& s) { d->OnGridRawCompare = record(s); },
       [](auto* g) {
         int32_t r = 0;
         g->OnRawCompare(g, 0, 1, 2, r);
       }},
      {"SpinClick", [&](auto* d, auto& s) { d->OnGridSpinClick = record(s); },
       [](auto* g) { g->OnSpinClick(g, 0, 1, 5, true); }},
      {"ColumnSize", [&](auto* d, auto& s) { d->OnGridColumnSize = record(s); },
       [](auto* g) {
         bool allow = true;
         g->OnColumnSize(g, 0, allow);
       }},
      {"ColumnSizing", [&](auto* d, auto& s) { d->OnGridColumnSizing = record(s); },
       [](auto* g) { g->OnColumnSizing(g, 0, 40); }},
      {"EndColumnSize", [&](auto* d, auto& s) { d->OnGridEndColumnSize = record(s); },
       [](auto* g) { g->OnEndColumnSize(g, 0); }},
      {"RowSizing", [&](auto* d, auto& s) { d->OnGridRowSizing = record(s); },
       [](auto* g) { g->OnRowSizing(g, 1, 30); }},
      {"EndRowSize", [&](auto* d, auto& s) { d->OnGridEndRowSize = record(s); },
       [](auto* g) { g->OnEndRowSize(g, 1); }},
      {"RowMoved", [&](auto* d, auto& s) { d->OnGridRowMoved = record(s); }, [](auto* g) { g->OnRowMoved(g, 1, 2); }},
      {"ColumnMoved", [&](auto* d, auto& s) { d->OnGridColumnMoved = record(s); },
       [](auto* g) { g->OnColumnMoved(g, 0, 1); }},
      {"GetEditorProp", [&](auto* d, auto& s) { d->OnGridGetEditorProp = record(s); },
       [](auto* g) { g->OnGetEditorPropInt(g, 1, 0); }},
      {"GetDiplText", [&](auto* d, auto& s) { d->OnGridGetDiplText = record(s); },
       [](auto* g) {
         String v;
         g->OnGetDisplText(g, 0, 1, v);
       }},
      {"Hint", [&](auto* d, auto& s) { d->OnGridHint = record(s); },
       [](auto* g) {
         String h;
         g->OnGridHint(g, 1, 0, h);
       }},
      {"MouseDown", [&](auto* d, auto& s) { d->OnGridMouseDown = record(s); },
       [](auto* g) { g->OnMouseDown(g, mbLeft, {}, 1, 1); }},
      {"RightClickCell", [&](auto* d, auto& s) { d->OnGridRightClickCell = record(s); },
       [](auto* g) { g->OnRightClickCell(g, 1, 0); }},
      {"AutoAddRow", [&](auto* d, auto& s) { d->OnGridAutoAddRow = record(s); },
       [](auto* g) { g->OnAutoAddRow(g, 2); }},
      {"InsertCol", [&](auto* d, auto& s) { d->OnGridInsertCol = record(s); },
       [](auto* g) { g->OnAutoInsertCol(g, 1); }},
      {"CanDeleteRow", [&](auto* d, auto& s) { d->OnGridCanDeleteRow = record(s); },
       [](auto* g) {
         bool can = true;
         g->OnCanDeleteRow(g, 1, can);
       }},
      {"CheckBoxClick", [&](auto* d, auto& s) { d->OnGridCheckBoxClick = record(s); },
       [](auto* g) { g->OnCheckBoxClick(g, 0, 1, true); }},
  };
  for (const ForwardCase& c : cases) {
    SCOPED_TRACE(c.name);
    senders.clear();
    // The handler goes on before Open, because some grid events are bound at opening and only if
    // someone listens. Handlers of earlier cases remain, so opening can make them report as well.
    c.listen(Drop, senders);
    Open();
    // Painting the list reports its cell events too.
    senders.clear();
    c.fire(List());
    // Exactly one report: none means the event was not passed on, two that it was passed on twice.
    // Stopping here also keeps the index below in range.
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], List());
    // Closes the popup so that the next case goes through a full opening again.
    Press(VK_ESCAPE);
  }
}

TEST_F(GridDropDownForwarding, TopLeftChangeAndTheListKeysReportTheDropDown) {
  Drop->OnGridTopLeftChanged = [this](TObject* Sender) { senders.push_back(Sender); };
  Drop->OnGridKeyDown = [this](TObject* Sender, WORD&, TShiftState) { senders.push_back(Sender); };
  Drop->OnGridKeyUp = [this](TObject* Sender, WORD&, TShiftState) { senders.push_back(Sender); };
  Drop->OnGridKeyPress = [this](TObject* Sender, char16_t&) { senders.push_back(Sender); };
  Open();
  List()->OnTopLeftChanged(List());
  Press(VK_DOWN);
  Type(u"b");
  ASSERT_EQ(senders.size(), 6u);  // top-left, down and up of Down and of B, press of B
  for (TObject* sender : senders) EXPECT_EQ(sender, Drop);
}

TEST_F(GridDropDownForwarding, AlignmentAndColourArePresetFromTheColumn) {
  TAlignment seenAlignment = taLeftJustify;
  TColor seenColor = clNone;
  Drop->OnGridGetAlignment = [&](TObject*, int32_t, int32_t, TAlignment& HAlign, TVAlignment&) {
    seenAlignment = HAlign;
  };
  Drop->OnGridGetCellColor = [&](TObject*, int32_t, int32_t, TGridDrawState, TBrush* ABrush, TFont*) {
    seenColor = ABrush->Color();
  };
  Drop->OnGridGetFloatFormat = [](TObject*, int32_t, int32_t, bool&, String& FloatFormat) {
    EXPECT_EQ(FloatFormat, u"");
  };
  Open();
  // Neither the column's alignment nor the start value of seenAlignment, so the right
  // justification seen below has to come from the drop-down's preset.
  TAlignment alignment = taCenter;
  TVAlignment vertical = vtaTop;
  // Row comes before column here, unlike in OnGetCellText. The call enters with taCenter, the
  // drop-down overwrites it with column 1's taRightJustify, and the application's handler sees
  // that.
  List()->OnGetAlignment(List(), 1, 1, alignment, vertical);
  EXPECT_EQ(seenAlignment, taRightJustify);
  TBrush brush;
  TFont font;
  List()->OnGetCellColor(List(), 1, 1, {}, &brush, &font);
  EXPECT_EQ(seenColor, 0x00FF00);
  // A column the drop-down has no entry for keeps what the grid gave.
  alignment = taCenter;
  List()->OnGetAlignment(List(), 1, 5, alignment, vertical);
  EXPECT_EQ(seenAlignment, taCenter);
  bool isFloat = true;
  // The handler above must find this format already emptied, so an application starts from no
  // format and not from the grid's.
  String format = u"%.2f";
  List()->OnGetFloatFormat(List(), 1, 1, isFloat, format);
}

TEST_F(GridDropDownForwarding, TheSortEventsFireAfterTheDropDownsOwnHandling) {
  Drop->SetItemIndex(1);
  std::vector<int32_t> tempAtEvent;
  Drop->OnGridCanSort = [&](TObject* Sender, int32_t, bool&) {
    EXPECT_EQ(Sender, List());
    tempAtEvent.push_back(Drop->ItemIndex());
  };
  Drop->OnGridClickSort = [&](TObject* Sender, int32_t) {
    EXPECT_EQ(Sender, List());
    // The highlight is already back on the item.
    tempAtEvent.push_back(Drop->ItemOfRow(List()->Row()));
  };
  Open();
  bool doSort = true;
  List()->OnCanSort(List(), 0, doSort);
  List()->OnClickSort(List(), 0);
  EXPECT_EQ(tempAtEvent, (std::vector<int32_t>{1, 1}));
}

TEST_F(GridDropDownForwarding, ADialogFromAButtonAnchorOrEllipsisClickKeepsThePopupOpen) {
  std::vector<bool> blockedDuringCall;
  // No dialog is opened; the handler only notes whether the popup is blocking activation changes
  // at that moment, which is what keeps it open while a real dialog has the focus.
  const auto dialog = [&] { blockedDuringCall.push_back(Popup()->BlockActivate()); };
  Drop->OnGridButtonClick = [&](TObject*, int32_t, int32_t) { dialog(); };
  Drop->OnGridAnchorClick = [&](TObject*, int32_t, int32_t, const String&, bool&) { dialog(); };
  Drop->OnGridEllipsClick = [&](TObject*, int32_t, int32_t, String&) { dialog(); };
  Open();
  List()->OnButtonClick(List(), 0, 1);
  bool autoHandle = true;
  List()->OnAnchorClick(List(), 1, 0, u"x", autoHandle);
  String text;
  List()->OnEllipsClick(List(), 0, 1, text);
  EXPECT_EQ(blockedDuringCall, (std::vector<bool>{true, true, true}));
  EXPECT_FALSE(Popup()->BlockActivate());
  EXPECT_TRUE(Drop->DroppedDown());
}

TEST_F(GridDropDownForwarding, ADragFromTheListBlocksClosingUntilTheButtonIsReleased) {
  Open();
  // Start and end are separate events, so the block must outlast the first call and stay until the
  // second, unlike the clicks above, where it ends with the handler.
  List()->FOnStartBlockFocus(List());
  EXPECT_TRUE(Popup()->BlockActivate());
  List()->FOnEndBlockFocus(List());
  EXPECT_FALSE(Popup()->BlockActivate());
}

TEST_F(GridDropDownForwarding, TheCellDrawingEventsAreBoundOnlyWhenHeard) {
  Open();
  EXPECT_FALSE(List()->OnCustomCellDraw);
  Press(VK_ESCAPE);
  // Set while the popup is closed, so the next opening binds it. Only the cell event is heard, so
  // the background event must stay unbound.
  Drop->OnGridCustomCellDraw = [](TObject*, TCanvas*, int32_t, int32_t, TGridDrawState, TRect, bool) {};
  Open();
  EXPECT_TRUE(List()->OnCustomCellDraw);
  EXPECT_FALSE(List()->OnCustomCellBkgDraw);
}

TEST_F(GridDropDownForwarding, TheListsCellEventsFireWhileItPaints) {
  std::vector<TObject*> textSenders, propSenders, drawSenders;
  // Set on the grid itself, past the drop-down, and before the first opening; the checks below
  // also show that opening leaves these handlers in place.
  List()->OnGetCellText = [&](TObject* Sender, int32_t ACol, int32_t ARow, String& Text) {
    textSenders.push_back(Sender);
    if (ACol == 0 && ARow == 1) Text = u"Shown";
  };
  List()->OnGetCellProp = [&](TObject* Sender, int32_t, int32_t, TFont*, TBrush*, TGridDrawState) {
    propSenders.push_back(Sender);
  };
  List()->OnDrawCell = [&](TObject* Sender, int32_t, int32_t, TCanvas*, TRect, TGridDrawState) {
    drawSenders.push_back(Sender);
  };
  Open();
  List()->Repaint();
  Driver.RunUntilIdle();
  ASSERT_FALSE(textSenders.empty());
  ASSERT_FALSE(propSenders.empty());
  ASSERT_FALSE(drawSenders.empty());
  EXPECT_EQ(textSenders[0], List());
  EXPECT_EQ(propSenders[0], List());
  EXPECT_EQ(drawSenders[0], List());
  // Starts with the stored text of column 0, row 1, the one cell whose text the handler replaces,
  // so "Shown" proves that the display text passes through OnGetCellText.
  String shown = List()->Cells(0, 1);
  List()->DoGetDisplText(0, 1, shown);
  EXPECT_EQ(shown, u"Shown");
}

TEST_F(GridDropDownForwarding, TheFirstMouseMoveAfterADropDownReArmsTheBalloons) {
  int switches = 0;
  Drop->OnGridMouseMove = [this](TObject* Sender, TShiftState, int32_t, int32_t) { senders.push_back(Sender); };
  TBalloonSettings* balloon = List()->Balloon();
  balloon->SetEnable(true);
  // The present handler is kept and called from the new one, so counting does not cut off its
  // response to the switch. Enabling comes before this and is not counted.
  const TNotifyEvent gridHandler = balloon->OnEnableChange;
  balloon->OnEnableChange = [&](TObject* Sender) {
    ++switches;
    if (gridHandler) gridHandler(Sender);
  };
  Open();
  List()->OnMouseMove(List(), {}, 5, 5);
  // The first move switches off and on, which makes 2; this one adds nothing, though both moves
  // reach the application.
  List()->OnMouseMove(List(), {}, 6, 5);
  EXPECT_EQ(switches, 2);  // off and on, once
  EXPECT_TRUE(balloon->Enable());
  EXPECT_EQ(senders, (std::vector<TObject*>{List(), List()}));
  Press(VK_ESCAPE);
  Open();
  // A new opening arms the step again, so one move adds another off and on: 2 + 2 = 4.
  List()->OnMouseMove(List(), {}, 5, 5);
  EXPECT_EQ(switches, 4);
}

}  // namespace
