/*
 * Runs two date pickers as cell editors that take the keys ending an edit before the picker sees
 * them. In the first, a key press commits or resets the value and then takes one route out: to the
 * grid's Tab handling, to the next cell, to the open calendar or to the plain end of the edit. Its
 * typed digits go through a snapshot of the date parts and a posted message that compares them
 * later. The second handles Escape, Enter and Tab itself, and only when its owner is a grid.
 */
#include "grid/editors/pickers/grid_date_pickers.h"

#include "controls/datepicker/shift_focus_message.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_owner.h"
#include "grid/editors/text/editor_navigation.h"
#include "grid/options/navigation.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/gdi_objects.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/components/control_messages.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/window.h"
#include "platform/rtl/streaming/property_table.h"

using namespace grid_editor;

namespace {

bool IsDateEditorLeavingKey(WORD Key) {
  return Key == VK_TAB || Key == VK_RETURN || Key == VK_ESCAPE || Key == VK_PRIOR || Key == VK_NEXT || Key == VK_END;
}

}  // namespace

TGridDatePicker::TGridDatePicker(TComponent* AOwner) : TZezDateTimePicker(AOwner), FGrid(GridOfOwner(AOwner)) {
  // Digits wait until their part is complete; ShiftToNextPart moves on.
  SetFieldAdvance(false);
}

void TGridDatePicker::ShowCellText(const String& Value) {
  TDateTime value = 0;
  const bool converts = Kind() == dtkTime ? TryStrToTime(Value, value) : TryStrToDate(Value, value);
  SetDateTime(converts ? value : Now());
}

void TGridDatePicker::KeyDown(WORD& Key, TShiftState Shift) {
  if (!IsDateEditorLeavingKey(Key)) {
    TZezDateTimePicker::KeyDown(Key, Shift);
    return;
  }
  // Done ahead of the branches below, so the value is already reset when an open calendar gets the
  // Escape.
  if (Key == VK_ESCAPE) ShowCellText(FGrid->CurrentCell());
  // A refused value stops here with the key used up, so the edit stays open.
  if ((Key == VK_RETURN || Key == VK_TAB) && !Commit(Key)) return;
  if (Key == VK_TAB && FGrid->EditorWantsTab() && PassTabToGrid(FGrid)) {
    Key = 0;
    return;
  }
  if (Key == VK_RETURN && FGrid->Navigation()->AdvanceOnEnter()) {
    Key = 0;
    AdvanceFromEdit(FGrid);
    return;
  }
  // With the calendar down the picker takes the key (Enter chooses the day).
  if (DroppedDown()) {
    TZezDateTimePicker::KeyDown(Key, Shift);
    return;
  }
  const bool escape = Key == VK_ESCAPE;
  // Read before the edit ends, because the Escape step after it needs the text as it was.
  const String original = FGrid->CellCache();
  FGrid->DoneInplaceEdit(Key, Shift);
  if (escape) KeepTextAfterEscape(FGrid, original);
}

// Returns true without committing when Tab is not the editor's to handle. A passed value is shown
// again from the cell, a refused one from the grid's new cell text.
bool TGridDatePicker::Commit(WORD& Key) {
  if (Key == VK_TAB && !FGrid->EditorWantsTab()) return true;
  if (CommitText(FGrid, Text())) {
    ShowCellText(FGrid->CurrentCell());
    return true;
  }
  ShowCellText(FGrid->NewCellText());
  Invalidate();
  Key = 0;
  return false;
}

void TGridDatePicker::KeyPress(char16_t& Key) {
  if (Key >= u'0' && Key <= u'9') {
    // The snapshot has to precede the picker's handling of the digit, as ShiftToNextPart compares
    // the new date with it. The comparison is posted, so it runs from the message queue and not
    // inside this key press.
    DecodeDateTime(DateTime(), Fy, Fm, Fd, Fth, Ftm, Fts, Ftms);
    TZezDateTimePicker::KeyPress(Key);
    PostMessage(Handle(), DTPShiftFocusMessage(), 0, 0);
  } else {
    TZezDateTimePicker::KeyPress(Key);
  }
  if (FGrid->OnKeyPress) FGrid->OnKeyPress(FGrid, Key);
}

void TGridDatePicker::ShiftToNextPart() {
  uint16_t y, m, d, h, n, s, ms;
  DecodeDateTime(DateTime(), y, m, d, h, n, s, ms);
  bool moves;
  if (Kind() == dtkTime) {
    moves = h != Fth || n != Ftm || s != Fts;
  } else if (!Format().empty()) {
    const char16_t last = Format().back();
    const bool dayChanged = d != Fd, monthChanged = m != Fm, yearChanged = y != Fy;
    // The format's final letter names its last part, after which there is nowhere to move. With
    // dd.mm.yyyy, a day going from 3 to 12 moves the caret, while a changed year leaves it in
    // place.
    const bool lastPartChanged = ((last == u'd' || last == u'D') && dayChanged) ||
                                 ((last == u'm' || last == u'M') && monthChanged) ||
                                 ((last == u'y' || last == u'Y') && yearChanged);
    moves = (dayChanged || monthChanged || yearChanged) && !lastPartChanged;
  } else {
    // Without a format string, a change of the year alone does not move the caret.
    moves = d != Fd || m != Fm;
  }
  if (moves) PostMessage(Handle(), WM_KEYDOWN, VK_RIGHT, 0);
  // Digits typed faster than their messages arrive: the change is acted on once.
  Fy = y, Fm = m, Fd = d, Fth = h, Ftm = n, Fts = s, Ftms = ms;
}

// The posted digit message ends here. Calendar notifications only update FOldDropped and still
// reach the picker.
void TGridDatePicker::Dispatch(TMessage& Message) {
  if (Message.Msg == DTPShiftFocusMessage()) {
    ShiftToNextPart();
    return;
  }
  switch (Message.Msg) {
    case CN_NOTIFY:
      if (const NMHDR* header = reinterpret_cast<const NMHDR*>(Message.LParam)) {
        if (header->code == DTN_DROPDOWN) FOldDropped = true;
        if (header->code == DTN_CLOSEUP) FOldDropped = false;
      }
      break;
    case CM_WANTSPECIALKEY:
      TZezDateTimePicker::Dispatch(Message);
      // The picker answers first; the grid's rule can only add a claim to the key, not withdraw
      // one.
      if (WantsSpecialKey(FGrid, static_cast<WORD>(Message.WParam), false)) Message.Result = 1;
      return;
    case WM_NCPAINT:
      TZezDateTimePicker::Dispatch(Message);
      PaintCellFrame();
      return;
    default: break;
  }
  TZezDateTimePicker::Dispatch(Message);
}

// Draws on the window DC, which also covers the non-client border. At 80 by 20 the frames are 0,0
// to 80,20 and 1,1 to 79,19. Brush and DC are given back on each call.
void TGridDatePicker::PaintCellFrame() {
  if (!HandleAllocated()) return;
  HDC dc = GetWindowDC(Handle());
  HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(ColorToRGB(clWindow)));
  TRect r{0, 0, Width(), Height()};
  FrameRect(dc, &r, brush);
  r = TRect{1, 1, Width() - 1, Height() - 1};
  FrameRect(dc, &r, brush);
  DeleteObject(brush);
  ReleaseDC(Handle(), dc);
}

void TGridDatePicker::DoExit() {
  // Losing the focus ends the edit, except when the grid is already hiding the editor, which would
  // start a second hide inside the first.
  if (!FGrid->HidingEditor()) FGrid->HideInplaceEdit();
  TZezDateTimePicker::DoExit();
}

// With an owner that is no grid the cast gives null, and KeyDown then leaves every key to the
// picker.
TGridDateTimePicker::TGridDateTimePicker(TComponent* AOwner)
    : TDazDateTimePicker(AOwner), FGrid(dynamic_cast<TRevUvarorEvur*>(AOwner)) {}

void TGridDateTimePicker::KeyDown(WORD& Key, TShiftState Shift) {
  if (!FGrid || !(Key == VK_ESCAPE || Key == VK_RETURN || (Key == VK_TAB && FGrid->EditorWantsTab()))) {
    TDazDateTimePicker::KeyDown(Key, Shift);
    return;
  }
  TRevUvarorEvur* grid = FGrid;
  const WORD key = Key;
  Key = 0;
  // Comes before Text is read, so the text taken below is that of the restored value.
  if (key == VK_ESCAPE) SetDateTime(grid->OriginalDateTime());
  const String text = Text();
  const String original = grid->CellCache();
  // The text and the cell cache are taken before this call, so the steps after it do not depend on
  // the editor's state once the grid has control again.
  ReturnToGrid(grid);
  if (key == VK_ESCAPE) KeepTextAfterEscape(grid, original);
  if (key == VK_RETURN && grid->Navigation()->AdvanceOnEnter())
    grid->AdvanceCell(grid->Col(), grid->Row(), true, false, true, true, false);
  if (key == VK_TAB) {
    grid->SetCurrentCell(text);
    grid->TabAdvance(KeyboardShiftState().Contains(ssShift));
  }
}

// Text shows Date, which carries the value: it is not written.
const TPropertyTable& TGridDatePicker::PublishedProperties() const {
  using D = TGridDatePicker;
  using P = TPropertyOf<D>;
  static const TPropertyTable table(TZezDateTimePicker::PublishedProperties(),
                                    {P::Text(u"Text", &D::Text, &D::SetText, {.Stored = [](D&) { return false; }}),
                                     P::Boolean(
                                         u"Weeknumbers", [](D& p) { return p.Weeknumbers; },
                                         [](D& p, bool value) { p.Weeknumbers = value; }, {.Default = false}),
                                     P::Boolean(
                                         u"ShowToday", [](D& p) { return p.ShowToday; },
                                         [](D& p, bool value) { p.ShowToday = value; }, {.Default = true}),
                                     P::Boolean(
                                         u"ShowTodayCircle", [](D& p) { return p.ShowTodayCircle; },
                                         [](D& p, bool value) { p.ShowTodayCircle = value; }, {.Default = true})});
  return table;
}
