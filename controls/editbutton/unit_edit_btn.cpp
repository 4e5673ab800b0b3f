/*
 * Shows a unit beside an edit's text and lets the user change it from a popup menu. A button click
 * raises OnClickBtn and then tracks the menu; the choice waits in FChosenUnit while a WM_COMMAND
 * is posted to the edit's own window, where Dispatch hands it to TakeChosenUnit. Painting runs the
 * inherited handler first and draws the unit on top of its result.
 */
#include "controls/editbutton/unit_edit_btn.h"

#include "controls/editbutton/text_and_unit.h"
#include "platform/graphics/draw_text.h"
#include "platform/ui/windowing/menus.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/painting.h"

TZezUnitEditBtn::TZezUnitEditBtn(TComponent* AOwner) : TZezEditBtn(AOwner), FUnits(std::make_unique<TStringList>()) {
  FUnitSize = 20;
  SetRightAlign(true);
}

TZezUnitEditBtn::~TZezUnitEditBtn() = default;

void TZezUnitEditBtn::SetUnitID(const String& value) {
  FUnitID = value;
  Invalidate();
}

void TZezUnitEditBtn::SetUnits(TStrings* value) {
  // The shown unit stays as it is, even when the new list does not contain it.
  if (value) FUnits->Assign(value);
}

void TZezUnitEditBtn::SetUnitSpace(int32_t value) {
  FUnitSize = value;
  SetEditRect();
  Invalidate();
}

String TZezUnitEditBtn::TextAndUnit() { return Text() + FUnitID; }

void TZezUnitEditBtn::SetTextAndUnit(const String& value) {
  auto split = SplitTextAndUnit(value, *FUnits);
  if (!split) return;
  SetText(split->Text);
  SetUnitID(split->Unit);
}

void TZezUnitEditBtn::FireButtonClick(TObject*) {
  if (OnClickBtn) OnClickBtn(this);
  ShowUnitMenu();
}

void TZezUnitEditBtn::ShowUnitMenu() {
  TPoint origin = ClientToScreen({0, 0});
  TRect client = ClientRect();
  HMENU menu = CreatePopupMenu();
  // Item identifiers start at 1 because TrackPopupMenu returns 0 when nothing is chosen; the
  // lookup below subtracts the 1 again.
  for (int32_t i = 0; i < FUnits->Count(); ++i) AppendMenu(menu, MF_STRING, i + 1, FUnits->Strings(i));
  int32_t chosen =
      static_cast<int32_t>(TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RETURNCMD, origin.x + client.Width() - 15,
                                          origin.y + client.Height(), 0, Handle(), nullptr));
  DestroyMenu(menu);
  // A choice still pending from an earlier menu is dropped even when this menu is cancelled.
  FChosenUnit.reset();
  if (chosen < 1 || chosen > FUnits->Count()) return;
  // The choice comes back as a command once the click or key that opened the
  // menu is done, as a menu's choice does. Only the command of the menu just
  // tracked is taken, so that no other command to the edit can ever be
  // mistaken for a unit choice.
  FChosenUnit = TChosenUnit{static_cast<WPARAM>(chosen), FUnits->Strings(chosen - 1)};
  PostMessage(Handle(), WM_COMMAND, FChosenUnit->Command, 0);
}

bool TZezUnitEditBtn::TakeChosenUnit(const TMessage& Message) {
  if (!FChosenUnit || Message.WParam != FChosenUnit->Command || Message.LParam != 0) return false;
  // The unit is copied and the pending choice cleared before the event runs, so a choice made by a
  // handler that opens the menu again is not wiped here.
  String unit = FChosenUnit->Unit;
  FChosenUnit.reset();
  // Compared before SetUnitID overwrites FUnitID; choosing the shown unit again consumes the
  // command but raises no event.
  bool changed = unit != FUnitID;
  SetUnitID(unit);
  if (changed && OnUnitChanged) OnUnitChanged(this, FUnitID);
  return true;
}

void TZezUnitEditBtn::DrawUnit() {
  if (!HandleAllocated()) return;
  TRect client = ClientRect();
  // With a client 200 wide, a button of 17 and a unit space of 20, right is 180 and the unit is
  // drawn from 160 to 180.
  int32_t right = client.Width() - (Button()->Width() + 3);
  TRect rect{right - UnitSpace(), 2, right, client.Height()};
  HDC dc = GetDC(Handle());
  HGDIOBJ old = SelectObject(dc, Font()->Handle());
  DrawText(dc, FUnitID, &rect, DT_EDITCONTROL);
  SelectObject(dc, old);
  ReleaseDC(Handle(), dc);
}

void TZezUnitEditBtn::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_COMMAND && TakeChosenUnit(Message)) return;
  TZezEditBtn::Dispatch(Message);
  if (Message.Msg == WM_PAINT) DrawUnit();
}
