// Key and mouse: where a control gives one action two roads, a key and the
// mouse, both roads leave the same control and fire the same events with the
// same arguments and Sender. Each case makes the control with generated
// settings on a form of its own for each road, runs the key road on one and
// the mouse road on the other, and compares what the control holds, the
// events it fired and the pixels of the form (the popup's place and state
// for a drop-down).
//
// The pairs come from the controls' own rules: the track bar's arrow keys
// against its mouse wheel, Left and Right against its min and max buttons,
// Page Up and Page Down against a press on the groove beyond or before the
// thumb, Home and End against a click-to-move press at the track's end, the
// arrow keys, Home and End against a drag of the thumb to the value they
// give, and in the rating mode Right, Left, Home and End against a click on
// the next picture, the one before, just left of the first and on the last;
// the spin editor's Up, Down, Page Up and Page Down against its spin
// halves, and Up or Down pressed again and again against a half held down
// for as many clicks; the focused spin button's Up, Down and Space against a
// press on a half, and its Up or Down pressed again and again against a half
// held down; F4 in the edit with a button and the unit edit against a click on
// its button; a drop-down's Alt+Down, Alt+Up and F4 against its button, and
// Escape, Enter, F4, Alt+Down and Alt+Up against a click outside its popup;
// the styled combo box's keys against its button, a click on an item and a press outside its list, the
// date picker's Alt+Down and F4 against its button, and Space against a click
// on the class library's check box, radio button and button; the
// multi-column drop-down's Up and Down against the wheel while it is closed,
// its Alt+Down and F4 against its button, and Down and Enter against a click
// on the next row of its open list, Page Up, Home, Page Down and End with
// Enter against a click on the row they reach, and Down and Up with Enter
// against the wheel over the open list with Enter; the
// image picker's and the colour list's Down and Up against the wheel while
// closed, Enter against a click on the item under the pointer in the open
// list, and Escape against a click outside after a move in it; the same
// steps and Escape for the detail drop-down, and in its open list Down and
// Up, and Right and Left with its editor off, against the wheel; the three
// pickers' first letter typed in the open list, closed by F4, against a
// click on that item; the
// colour palette's Down and Up against the wheel while closed, Enter against
// a click on the box under the pointer, and Page Up, Home, Page Down and End
// in the open palette, closed by F4, against a click on the box they reach;
// the time picker clock's Page Up against a click on the
// next hour's mark and Page Down against one on the previous hour's, A or P
// against a click on its AM/PM box, and Right and Left against a click
// outside the dial on the next or previous minute's mark, Home against a
// click on the twelve o'clock mark and End against a click outside the dial
// at the top; a sum typed into
// the calculator, also with a percent or a clear, against clicks on its key
// pad, and Enter, F4 and Tab after the sum against a click outside; F4 in
// the open memo drop-down against a click outside it, and Escape against a
// click outside while the popup's deactivation cancels; and Enter and Space on
// a focused button of the popup's header or footer, and the accelerator of
// its caption, against a click on it.
// The catalogue also holds operations of one road (TRoads::KeysOnly: the
// pickers' Page Up, Page Down, Home and End and the open list's arrows),
// which this relation leaves to the relations that run one road at a time.
//
// The seed, the number of cases and a single case come from the relations
// harness (VLM_RELATIONS_SEED, VLM_RELATIONS_CASES, VLM_RELATIONS_CASE).
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "controls/dropdown/edit/daz_custom_drop_down.h"
#include "controls/dropdown/multicolumn/multi_column_drop_down.h"
#include "controls/dropdown/popup/drop_down_edit_button.h"
#include "controls/combo/custom_combo.h"
#include "controls/datepicker/zez_date_time_picker.h"
#include "controls/editbutton/edit_btn.h"
#include "controls/editbutton/unit_edit_btn.h"
#include "controls/dropdown/popup/drop_down_form.h"
#include "controls/spin/spin_button.h"
#include "controls/spin/spin_edit.h"
#include "platform/rtl/number_format.h"
#include "controls/tests/relations/key_and_mouse_roads.h"
#include "controls/tests/relations/key_and_mouse_views.h"
#include "controls/tests/relations/drop_down_key_and_mouse.h"
#include "controls/tests/relations/drop_down_list_key_and_mouse.h"
#include "controls/tests/relations/track_bar_key_and_mouse.h"
#include "platform/tests/relations/relations.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/buttons/button.h"
#include "platform/ui/controls/buttons/check_box.h"
#include "platform/ui/controls/buttons/radio_button.h"
#include "platform/ui/controls/dates/month_calendar.h"
#include "platform/ui/controls/lists/combo_box.h"

namespace control_key_and_mouse {

// The spin editor: Up steps up as a click on the upper half does, Down steps
// down as the lower half does; Page Up and Page Down step as Up and Down do
// for every kind of value but the float.
// A press on a spin half that gives it `clicks` clicks: a plain click for
// one; held, the half clicks at each tick of its repeat timer (after 400 ms,
// then every 100 ms) and once more on the release, which comes half way
// between the last tick and the next.
void PressHalf(TRoad& road, TControl* half, int32_t clicks) {
  const TPoint middle{half->Width() / 2, half->Height() / 2};
  if (clicks > 1)
    road.Hold(half, middle, 400 + 100 * static_cast<uint64_t>(clicks - 2) + 50);
  else
    road.Click(half, middle);
}

// Held (steps above 1), a half steps as Up or Down pressed that many times.
TPair::TSubject SpinEdit(TRoad& road, std::mt19937_64& random, bool up, bool page = false, int32_t steps = 1) {
  auto* spin = new TZezSpinEdit(road.Form);
  spin->SetParent(road.Form);
  spin->SetBounds(20, 20, 120 + static_cast<int32_t>(random() % 60), 24);
  // Allowed: Page Up and Page Down step a float by its page increment, where
  // the halves step it by its plain increment: the page pairs take the whole
  // number, the date and the time.
  static const TZezSpinType kPageKinds[] = {sptNormal, sptDate, sptTime};
  const TZezSpinType kind = page ? kPageKinds[random() % 3] : random() % 2 ? sptFloat : sptNormal;
  spin->SetSpinType(kind);
  spin->SetMinValue(-5);
  spin->SetMaxValue(5 + static_cast<int32_t>(random() % 5));
  spin->SetIncrement(1 + static_cast<int32_t>(random() % 3));
  spin->SetIncrementFloat(0.5 * static_cast<double>(1 + random() % 3));
  // Allowed: a step the range stops changes nothing, and the caret blinks on
  // from the last change, which the held half reaches sooner than presses
  // one by one do: the held pairs take a range none of their steps reaches.
  if (steps > 1) {
    spin->SetMinValue(-40);
    spin->SetMaxValue(40);
    spin->SetMinFloatValue(-40);
    spin->SetMaxFloatValue(40);
  }
  const int32_t start = static_cast<int32_t>(random() % 16) - 6;
  if (kind == sptFloat)
    spin->SetFloatValue(start + 0.25);
  else if (kind == sptDate)
    spin->SetDateValue(TDateTime(45000 + static_cast<double>(random() % 400)));
  else if (kind == sptTime)
    spin->SetTimeValue(TDateTime(static_cast<double>(random() % 1440) / 1440));
  else
    spin->SetValue(start);
  spin->OnChange = [&road, spin](TObject* sender) { road.Log(sender, spin, "Change " + StringToUtf8(spin->Text())); };
  road.Show(spin);
  road.Events.clear();
  return {[&road, up, page, steps](TRoad&) {
            for (int32_t i = 0; i < steps; ++i) road.Key(page ? (up ? VK_PRIOR : VK_NEXT) : up ? VK_UP : VK_DOWN);
          },
          [spin, up, steps](TRoad& r) {
            TControl* half = up ? static_cast<TControl*>(spin->Button()->UpButton())
                                : static_cast<TControl*>(spin->Button()->DownButton());
            PressHalf(r, half, steps);
          },
          [spin] {
            return "text '" + StringToUtf8(spin->Text()) + "' selected from " + N(spin->SelStart()) + " for " +
                   N(spin->SelLength()) + (spin->Focused() ? " focused" : "");
          }};
}

// The edit with a button and the unit edit: F4 raises OnClickBtn as a click
// on the embedded button does. Allowed: the button raises it with itself as
// Sender and F4 with the edit, so the event is logged without its Sender.
TPair::TSubject EditBtn(TRoad& road, std::mt19937_64& random, bool unit) {
  TZezEditBtn* edit = unit ? new TZezUnitEditBtn(road.Form) : new TZezEditBtn(road.Form);
  edit->SetParent(road.Form);
  edit->SetBounds(20 + static_cast<int32_t>(random() % 40), 20, 120 + static_cast<int32_t>(random() % 80), 22);
  edit->SetText(random() % 2 ? u"Weir 3" : u"12");
  edit->OnClickBtn = [&road](TObject*) { road.Events.push_back("ClickBtn"); };
  road.Show(edit);
  road.Events.clear();
  return {[&road](TRoad&) { road.Key(VK_F4); },
          [edit](TRoad& r) {
            TControl* button = edit->Button();
            r.Click(button, {button->Width() / 2, button->Height() / 2});
          },
          [&road, edit] {
            return "text '" + StringToUtf8(edit->Text()) + "' selected from " + N(edit->SelStart()) + " for " +
                   N(edit->SelLength()) + (edit->Focused() ? " focused" : "") + " after " +
                   N(static_cast<int64_t>(road.Events.size())) + " button clicks";
          }};
}

// The spin button with the focus: Up and Down mark that half and click it as
// a press on it does; Space clicks the marked half as a press on it does.
// Held (presses above 1), a half clicks as the key pressed that many times.
enum class TSpinKey { Up, Down, Space };

TPair::TSubject SpinButton(TRoad& road, std::mt19937_64& random, TSpinKey key, int32_t presses = 1) {
  auto* spin = new TZezSpinButton(road.Form);
  spin->SetParent(road.Form);
  const bool sideBySide = random() % 2;
  spin->SetDirection(sideBySide ? spHorizontal : spVertical);
  spin->SetBounds(20 + static_cast<int32_t>(random() % 40), 20, sideBySide ? 40 : 20,
                  24 + static_cast<int32_t>(random() % 16));
  spin->SetTabStop(true);
  spin->OnUpClick = [&road, spin](TObject* sender) { road.Log(sender, spin, "UpClick"); };
  spin->OnDownClick = [&road, spin](TObject* sender) { road.Log(sender, spin, "DownClick"); };
  road.Show(spin);
  // Space clicks the half the mark is on: either.
  if (key == TSpinKey::Space && random() % 2) road.Key(VK_DOWN);
  road.Events.clear();
  const UINT pressed = key == TSpinKey::Up ? VK_UP : key == TSpinKey::Down ? VK_DOWN : VK_SPACE;
  return {[&road, pressed, presses](TRoad&) {
            for (int32_t i = 0; i < presses; ++i) road.Key(pressed);
          },
          [spin, key, presses](TRoad& r) {
            TControl* half = key == TSpinKey::Up     ? spin->UpButton()
                             : key == TSpinKey::Down ? spin->DownButton()
                                                     : spin->FocusedButton();
            PressHalf(r, half, presses);
          },
          [&road, spin] {
            return std::string(spin->FocusedButton() == spin->UpButton() ? "up" : "down") + " half marked" +
                   (spin->Focused() ? " focused" : "") + " after " + N(static_cast<int64_t>(road.Events.size())) +
                   (road.Events.empty() ? " clicks" : " clicks, the last " + road.Events.back());
          }};
}

// A drop-down with a plain hosted control: opened by a key or its button;
// closed by a key or a click outside its popup.
struct TDropDownRoads {
  UINT OpenKey = 0;
  TShiftState OpenShift;
  // Zero: the roads open it (the key against the button); otherwise the
  // roads close it, the key against a click outside.
  UINT CloseKey = 0;
  bool CancelOnDeActivate = true;
  TShiftState CloseShift = {};
};

TPair::TSubject DropDown(TRoad& road, std::mt19937_64& random, TDropDownRoads roads) {
  auto* edit = new TDazCustomDropDown(road.Form);
  edit->SetParent(road.Form);
  edit->SetBounds(20 + static_cast<int32_t>(random() % 40), 20 + static_cast<int32_t>(random() % 40),
                  150 + static_cast<int32_t>(random() % 60), 21);
  auto* hosted = new TLoggingControl(edit, "hosted");
  hosted->SetBounds(0, 0, 150, 60);
  edit->SetDropDownControl(hosted);
  edit->SetText(random() % 2 ? u"Weir 3" : u"pike");
  edit->OnBeforeDropDown = [&road, edit](TObject* sender) { road.Log(sender, edit, "BeforeDropDown"); };
  edit->OnDropDown = [&road, edit](TObject* sender, bool&) { road.Log(sender, edit, "DropDown"); };
  edit->OnDropUp = [&road, edit](TObject* sender, bool cancelled) { road.Log(sender, edit, "DropUp " + N(cancelled)); };
  road.Show(edit);
  if (roads.CloseKey) {
    edit->ShowDropDown();
    road.Settle();
    edit->DropDownForm()->SetCancelOnDeActivate(roads.CancelOnDeActivate);
    // Typed while the popup is open: a cancel puts back the text from before.
    static_cast<TCustomMaskEdit*>(edit)->SetText(u"typed");
  }
  road.Events.clear();
  // Allowed: Alt+Up and Alt+Down go on to the edit's own key handling after
  // they close the popup, and the edit moves its caret on Up and Down as
  // every single-line edit does, so the whole text it selected when the focus
  // came back collapses to the caret; a click outside leaves it selected. The
  // key road that closes by them selects the text again.
  auto keys = [&road, edit, roads](TRoad&) {
    road.Key(roads.CloseKey ? roads.CloseKey : roads.OpenKey, roads.CloseKey ? roads.CloseShift : roads.OpenShift);
    if (roads.CloseKey && roads.CloseShift.Contains(ssAlt)) {
      edit->SetSelStart(0);
      edit->SetSelLength(static_cast<int32_t>(edit->Text().size()));
    }
  };
  auto mouse = [edit, roads](TRoad& r) {
    if (roads.CloseKey)
      r.Click(r.Other, {5, 5});
    else
      r.Click(edit->Button(), {edit->Button()->Width() / 2, edit->Button()->Height() / 2});
  };
  auto state = [edit] {
    const std::string selected = " selected from " + N(edit->SelStart()) + " for " + N(edit->SelLength());
    std::string text = "text '" + StringToUtf8(edit->Text()) + "'";
    if (!edit->DroppedDown()) return text + " closed" + selected;
    const TRect r = edit->DropDownForm()->BoundsRect();
    return text + " open at (" + N(r.Left) + ", " + N(r.Top) + ")-(" + N(r.Right) + ", " + N(r.Bottom) + ")" + selected;
  };
  return {keys, mouse, state};
}

// The class library's check box, radio button and button: Space does what a
// click does, and both report it through OnClick.
enum class TButtonKind { CheckBox, Radio, Button };

TPair::TSubject ButtonControl(TRoad& road, std::mt19937_64& random, TButtonKind kind) {
  TButtonControl* control = nullptr;
  std::function<std::string()> state;
  if (kind == TButtonKind::CheckBox) {
    auto* box = new TCheckBox(road.Form);
    box->SetAllowGrayed(random() % 2);
    box->SetState(static_cast<TCheckBoxState>(random() % (box->AllowGrayed() ? 3 : 2)));
    state = [box] { return "state " + N(box->State()); };
    control = box;
  } else if (kind == TButtonKind::Radio) {
    // Two buttons of one group: the subject and its neighbour.
    auto* neighbour = new TRadioButton(road.Form);
    neighbour->SetParent(road.Form);
    neighbour->SetBounds(20, 60, 120, 20);
    auto* radio = new TRadioButton(road.Form);
    const bool checked = random() % 2;
    radio->SetChecked(checked);
    neighbour->SetChecked(!checked);
    state = [radio, neighbour] { return "checked " + N(radio->Checked()) + ", neighbour " + N(neighbour->Checked()); };
    control = radio;
  } else {
    control = new TButton(road.Form);
    state = [] { return std::string("button"); };
  }
  control->SetParent(road.Form);
  control->SetBounds(20, 20, 100 + static_cast<int32_t>(random() % 60), 20 + static_cast<int32_t>(random() % 8));
  control->SetCaption(u"Weir 3");
  control->OnClick = [&road, control](TObject* sender) { road.Log(sender, control, "Click"); };
  road.Show(control);
  road.Events.clear();
  return {[&road](TRoad&) { road.Key(VK_SPACE); },
          [control](TRoad& r) {
            r.Click(control, {control->Width() / 2, control->Height() / 2});
          },
          state};
}

// The date picker: its calendar drops down on Alt+Down and on F4 as on a
// click on its button.
TPair::TSubject DatePicker(TRoad& road, std::mt19937_64& random, UINT key, TShiftState shift) {
  auto* picker = new TZezDateTimePicker(road.Form);
  picker->SetParent(road.Form);
  picker->SetBounds(20 + static_cast<int32_t>(random() % 40), 20, 140 + static_cast<int32_t>(random() % 60), 22);
  picker->SetDate(TDateTime(45000 + static_cast<double>(random() % 400)));
  picker->OnDropDown = [&road, picker](TObject* sender) { road.Log(sender, picker, "DropDown"); };
  picker->OnCloseUp = [&road, picker](TObject* sender) { road.Log(sender, picker, "CloseUp"); };
  picker->OnChange = [&road, picker](TObject* sender) { road.Log(sender, picker, "Change"); };
  road.Show(picker);
  road.Events.clear();
  return {[&road, key, shift](TRoad&) { road.Key(key, shift); },
          [picker](TRoad& r) {
            const TRect button = picker->ButtonRect();
            r.Click(picker, {(button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2});
          },
          [picker] {
            std::string text = "date " + StringToUtf8(picker->Text());
            if (!picker->DroppedDown()) return text + " closed";
            const TRect r = picker->Calendar()->BoundsRect();
            return text + " open at (" + N(r.Left) + ", " + N(r.Top) + ")-(" + N(r.Right) + ", " + N(r.Bottom) + ")";
          }};
}

// The styled combo box: its list drops down on F4 and Alt+Down as on a press
// on its button; open, Down and Enter take the next item as a click on it
// does, and Escape closes it without a choice as a press outside it does.
enum class TComboAction { OpenByF4, OpenByAltDown, TakeNext, Close };

TPair::TSubject Combo(TRoad& road, std::mt19937_64& random, TComboAction action) {
  auto* combo = new TZezComboBox(road.Form);
  combo->SetParent(road.Form);
  combo->SetStyle(random() % 2 ? csDropDownList : csDropDown);
  combo->SetBounds(20 + static_cast<int32_t>(random() % 40), 20, 140 + static_cast<int32_t>(random() % 60), 22);
  const int32_t count = 3 + static_cast<int32_t>(random() % 4);
  for (int32_t i = 0; i < count; ++i) combo->Items()->Add(u"item " + IntToStr(i));
  // One before the last at most: there is a next item to take.
  combo->SetItemIndex(static_cast<int32_t>(random() % static_cast<uint64_t>(count)) - 1);
  combo->OnChange = [&road, combo](TObject* sender) { road.Log(sender, combo, "Change " + N(combo->ItemIndex())); };
  combo->OnSelect = [&road, combo](TObject* sender) { road.Log(sender, combo, "Select " + N(combo->ItemIndex())); };
  combo->OnClick = [&road, combo](TObject* sender) { road.Log(sender, combo, "Click " + N(combo->ItemIndex())); };
  combo->OnDropDown = [&road, combo](TObject* sender) { road.Log(sender, combo, "DropDown"); };
  combo->OnCloseUp = [&road, combo](TObject* sender) { road.Log(sender, combo, "CloseUp"); };
  road.Show(combo);
  if (action == TComboAction::TakeNext || action == TComboAction::Close) road.Key(VK_F4);
  road.Events.clear();
  auto keys = [&road, action](TRoad&) {
    switch (action) {
      case TComboAction::OpenByF4: road.Key(VK_F4); break;
      case TComboAction::OpenByAltDown: road.Key(VK_DOWN, TShiftState{ssAlt}); break;
      case TComboAction::TakeNext:
        road.Key(VK_DOWN);
        road.Key(VK_RETURN);
        break;
      case TComboAction::Close: road.Key(VK_ESCAPE); break;
    }
  };
  auto mouse = [combo, action](TRoad& r) {
    COMBOBOXINFO info;
    GetComboBoxInfo(combo->Handle(), &info);
    if (action == TComboAction::OpenByF4 || action == TComboAction::OpenByAltDown) {
      r.Click(combo, {(info.rcButton.Left + info.rcButton.Right) / 2, (info.rcButton.Top + info.rcButton.Bottom) / 2});
    } else if (action == TComboAction::Close) {
      r.Click(r.Other, {5, 5});
    } else {
      // The middle of the next item's row in the list.
      TPoint at{10, (combo->ItemIndex() + 1) * combo->ItemHeight() + combo->ItemHeight() / 2};
      ClientToScreen(info.hwndList, &at);
      r.Driver.AdvanceClock(600);
      r.Driver.Click(at);
      r.Settle();
    }
  };
  auto state = [combo] {
    return "item " + N(combo->ItemIndex()) + " text '" + StringToUtf8(combo->Text()) + "'" +
           (combo->DroppedDown() ? " open" : " closed");
  };
  return {keys, mouse, state};
}

// The multi-column drop-down: while closed, Down and Up step through the
// items as the wheel turned toward the user and away does, and Alt+Down and
// F4 open its list as a click on its button does; open, Down and Enter take
// the next row as a click on it does.
enum class TMultiColumnAction { StepDown, StepUp, OpenByAltDown, OpenByF4, TakeNext };

TPair::TSubject MultiColumn(TRoad& road, std::mt19937_64& random, TMultiColumnAction action) {
  // Allowed: the open list's rows all show whole when the next row is taken;
  // a click on a row cut by the popup's edge scrolls that row into view under
  // the pointer before the button comes up, as in every grid.
  const int32_t count = 3 + static_cast<int32_t>(random() % (action == TMultiColumnAction::TakeNext ? 3 : 5));
  TDazMultiColumnDropDown* drop = MultiColumnDropDown(road, random, count);
  // Allowed: at the first or the last item, where the step stops, Down and Up
  // still move the edit's caret as in every single-line edit, which the wheel
  // does not; the step starts elsewhere then, or from no item (-1). The next
  // row is taken from one before the last at most.
  const int32_t first = action == TMultiColumnAction::StepUp ? 1 : 0;
  const int32_t last = action == TMultiColumnAction::TakeNext ? count - 2 : count - 1;
  const int32_t span = last - first + (action == TMultiColumnAction::StepDown ? 0 : 1);
  drop->SetItemIndex(random() % 4 == 0 ? -1 : first + static_cast<int32_t>(random() % static_cast<uint64_t>(span)));
  // Allowed: Enter in the open list reaches the edit's Enter handling, which
  // runs the change handling once more for the text it already shows: the
  // Enter pair compares the choice and OnSelect, not OnChange.
  if (action != TMultiColumnAction::TakeNext)
    drop->OnChange = [&road, drop](TObject* sender) {
      road.Log(sender, drop, "Change '" + StringToUtf8(drop->Text()) + "'");
    };
  drop->OnSelect = [&road, drop](TObject* sender) { road.Log(sender, drop, "Select " + N(drop->ItemIndex())); };
  road.Show(drop);
  if (action == TMultiColumnAction::TakeNext) {
    drop->ShowDropDown();
    road.Settle();
  }
  road.Events.clear();
  auto keys = [&road, action](TRoad&) {
    switch (action) {
      case TMultiColumnAction::StepDown: road.Key(VK_DOWN); break;
      case TMultiColumnAction::StepUp: road.Key(VK_UP); break;
      case TMultiColumnAction::OpenByAltDown: road.Key(VK_DOWN, TShiftState{ssAlt}); break;
      case TMultiColumnAction::OpenByF4: road.Key(VK_F4); break;
      case TMultiColumnAction::TakeNext:
        road.Key(VK_DOWN);
        road.Key(VK_RETURN);
        break;
    }
  };
  auto mouse = [drop, action](TRoad& r) {
    switch (action) {
      case TMultiColumnAction::StepDown:
      case TMultiColumnAction::StepUp: r.Wheel(drop, action == TMultiColumnAction::StepDown ? -1 : 1); break;
      case TMultiColumnAction::OpenByAltDown:
      case TMultiColumnAction::OpenByF4:
        r.Click(drop->Button(), {drop->Button()->Width() / 2, drop->Button()->Height() / 2});
        break;
      case TMultiColumnAction::TakeNext: {
        // The row below the highlighted one (the list opens on the first data
        // row when nothing is chosen).
        const TRect cell = drop->List()->CellRect(0, drop->List()->Row() + 1);
        r.Click(drop->List(), {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2});
        break;
      }
    }
  };
  auto state = [drop] {
    return "item " + N(drop->ItemIndex()) + " text '" + StringToUtf8(drop->Text()) + "' selected from " +
           N(drop->SelStart()) + " for " + N(drop->SelLength()) +
           (drop->DroppedDown() ? " open on row " + N(drop->List()->Row()) : " closed");
  };
  return {keys, mouse, state};
}

std::vector<TPair> Catalogue() {
  std::vector<TPair> list;
  const std::string trackRule =
      "the track bar steps back by one on Left and Down and on the wheel turned toward the user, forward by one on "
      "Right and Up and on the wheel turned away, stopping at its bounds";
  for (const auto& [key, mouse, name] : std::vector<std::tuple<UINT, TBarMouse, const char*>>{
           {VK_LEFT, TBarMouse::WheelToward, "track bar: Left / wheel toward the user"},
           {VK_DOWN, TBarMouse::WheelToward, "track bar: Down / wheel toward the user"},
           {VK_RIGHT, TBarMouse::WheelAway, "track bar: Right / wheel away"},
           {VK_UP, TBarMouse::WheelAway, "track bar: Up / wheel away"}})
    list.push_back({name, trackRule, [key = key, mouse = mouse](TRoad& road, std::mt19937_64& random) {
                      return TrackBar(road, random, key, mouse);
                    }});
  const std::string trackButtonRule =
      "the track bar steps back by one on Left as a click on its min button does (by the buttons' step, 1 by "
      "default), and forward by one on Right as a click on its max button does, stopping at its bounds";
  list.push_back({"track bar: Left / min button", trackButtonRule, [](TRoad& road, std::mt19937_64& random) {
                    return TrackBar(road, random, VK_LEFT, TBarMouse::MinButton);
                  }});
  list.push_back({"track bar: Right / max button", trackButtonRule, [](TRoad& road, std::mt19937_64& random) {
                    return TrackBar(road, random, VK_RIGHT, TBarMouse::MaxButton);
                  }});
  const std::string trackPageRule =
      "the track bar steps forward by its page size on Page Up as a press on the groove beyond the thumb (right of a "
      "horizontal one, above a vertical one) does, and back on Page Down as a press before it does, clamped to its "
      "bounds";
  list.push_back(
      {"track bar: Page Up / press on the groove beyond the thumb", trackPageRule,
       [](TRoad& road, std::mt19937_64& random) { return TrackBar(road, random, VK_PRIOR, TBarMouse::GrooveBeyond); }});
  list.push_back(
      {"track bar: Page Down / press on the groove before the thumb", trackPageRule,
       [](TRoad& road, std::mt19937_64& random) { return TrackBar(road, random, VK_NEXT, TBarMouse::GrooveBefore); }});
  const std::string trackPressRule =
      "with click-to-move on, a press on the track beside the thumb takes the value under the pointer: at the "
      "track's left or bottom end the first value, as Home on a horizontal bar and End on a vertical one give, and "
      "at its right or top end the last, as End on a horizontal bar and Home on a vertical one give";
  for (const auto& [key, name] :
       std::vector<std::pair<UINT, const char*>>{{VK_HOME, "track bar: Home / click-to-move press at the track's end"},
                                                 {VK_END, "track bar: End / click-to-move press at the track's end"}})
    list.push_back({name, trackPressRule, [key = key](TRoad& road, std::mt19937_64& random) {
                      return TrackBar(road, random, key, TBarMouse::PressAt);
                    }});
  const std::string trackDragRule =
      "the thumb dragged along the track takes the value under the pointer, as the keys take theirs: Right and Up "
      "one on, Left and Down one back, stopping at the bounds, Home and End the first and the last value (the "
      "last and the first on a vertical bar, whose top is its last value)";
  for (const auto& [key, name] :
       std::vector<std::pair<UINT, const char*>>{{VK_RIGHT, "track bar: Right / drag of the thumb"},
                                                 {VK_UP, "track bar: Up / drag of the thumb"},
                                                 {VK_LEFT, "track bar: Left / drag of the thumb"},
                                                 {VK_DOWN, "track bar: Down / drag of the thumb"},
                                                 {VK_HOME, "track bar: Home / drag of the thumb"},
                                                 {VK_END, "track bar: End / drag of the thumb"}})
    list.push_back({name, trackDragRule, [key = key](TRoad& road, std::mt19937_64& random) {
                      return TrackBar(road, random, key, TBarMouse::Drag);
                    }});
  const std::string ratingRule =
      "in the rating mode the keys step the value as on the bar, and a click on a picture takes that picture's "
      "value, a click just left of the first picture the first value: Right as a click on the next picture, Left "
      "as one on the picture before, Home as one left of the first and End as one on the last";
  for (const auto& [key, name] :
       std::vector<std::pair<UINT, const char*>>{{VK_RIGHT, "track bar rating: Right / click on the next picture"},
                                                 {VK_LEFT, "track bar rating: Left / click on the picture before"},
                                                 {VK_HOME, "track bar rating: Home / click left of the first picture"},
                                                 {VK_END, "track bar rating: End / click on the last picture"}})
    list.push_back(
        {name, ratingRule,
         [key = key](TRoad& road, std::mt19937_64& random) { return TrackBar(road, random, key, TBarMouse::Rating); },
         " rating"});
  const std::string spinRule =
      "the spin editor steps up on Up as a click on its upper half does, and down on Down as its lower half does, "
      "by one increment within its range";
  for (const bool up : {true, false})
    list.push_back({up ? "spin editor: Up / upper half" : "spin editor: Down / lower half", spinRule,
                    [up](TRoad& road, std::mt19937_64& random) { return SpinEdit(road, random, up); }});
  const std::string spinHoldRule =
      "a spin half held down clicks after 400 ms and then every 100 ms, and once more on the release over it, each "
      "click a step as Up or Down pressed once steps";
  for (const bool up : {true, false})
    list.push_back({up ? "spin editor: Up pressed again and again / upper half held"
                       : "spin editor: Down pressed again and again / lower half held",
                    spinHoldRule, [up](TRoad& road, std::mt19937_64& random) {
                      return SpinEdit(road, random, up, false, 2 + static_cast<int32_t>(random() % 4));
                    }});
  const std::string spinPageRule =
      "the spin editor steps up on Page Up as a click on its upper half does, and down on Page Down as its lower "
      "half does: the page matters only to a float, and a whole number, a date or a time steps as on Up and Down";
  for (const bool up : {true, false})
    list.push_back({up ? "spin editor: Page Up / upper half" : "spin editor: Page Down / lower half", spinPageRule,
                    [up](TRoad& road, std::mt19937_64& random) { return SpinEdit(road, random, up, true); }});
  const std::string openRule =
      "a closed drop-down opens on Alt+Down and on F4 as on a click on its button, asking the same events";
  list.push_back({"drop-down: Alt+Down / button", openRule,
                  [](TRoad& road, std::mt19937_64& random) {
                    return DropDown(road, random, {VK_DOWN, TShiftState{ssAlt}});
                  },
                  " open at"});
  list.push_back({"drop-down: F4 / button", openRule,
                  [](TRoad& road, std::mt19937_64& random) {
                    return DropDown(road, random, {VK_F4, TShiftState{}});
                  },
                  " open at"});
  list.push_back({"drop-down: Alt+Up / button", openRule + " (Alt+Up as Alt+Down)",
                  [](TRoad& road, std::mt19937_64& random) {
                    return DropDown(road, random, {VK_UP, TShiftState{ssAlt}});
                  },
                  " open at"});
  const std::string keepingCloseRule =
      "an open popup closes keeping the text on F4, Alt+Down and Alt+Up as on a click outside it while its "
      "deactivation does not cancel";
  for (const auto& [key, shift, name] : std::vector<std::tuple<UINT, TShiftState, const char*>>{
           {VK_F4, TShiftState{}, "drop-down: F4 / click outside"},
           {VK_DOWN, TShiftState{ssAlt}, "drop-down: Alt+Down / click outside"},
           {VK_UP, TShiftState{ssAlt}, "drop-down: Alt+Up / click outside"}})
    list.push_back({name, keepingCloseRule,
                    [key = key, shift = shift](TRoad& road, std::mt19937_64& random) {
                      return DropDown(road, random, {0, {}, key, false, shift});
                    },
                    "'typed' closed"});
  list.push_back({"drop-down: Escape / click outside",
                  "an open popup closes with cancel on Escape as on a click outside "
                  "it while its deactivation cancels (the default): the text from before it opened comes back",
                  [](TRoad& road, std::mt19937_64& random) {
                    return DropDown(road, random, {0, {}, VK_ESCAPE, true});
                  },
                  " closed"});
  list.push_back({"drop-down: Enter / click outside",
                  "an open popup closes keeping the text on Enter as on a click "
                  "outside it while its deactivation does not cancel",
                  [](TRoad& road, std::mt19937_64& random) {
                    return DropDown(road, random, {0, {}, VK_RETURN, false});
                  },
                  "'typed' closed"});
  for (const auto& [kind, name] :
       std::vector<std::pair<TButtonKind, const char*>>{{TButtonKind::CheckBox, "check box: Space / click"},
                                                        {TButtonKind::Radio, "radio button: Space / click"},
                                                        {TButtonKind::Button, "button: Space / click"}})
    list.push_back({name,
                    "Space on a focused check box, radio button or button does what a click on it does (the box "
                    "steps to its next state, the radio button is checked and its neighbour cleared) and both fire "
                    "OnClick",
                    [kind = kind](TRoad& road, std::mt19937_64& random) { return ButtonControl(road, random, kind); },
                    kind == TButtonKind::Radio ? "checked 1, neighbour 0" : ""});
  const std::string editBtnRule =
      "F4 without Ctrl or Alt raises the edit's button click as a click on its embedded button does";
  for (const bool unit : {false, true})
    list.push_back({unit ? "unit edit: F4 / button" : "edit with button: F4 / button", editBtnRule,
                    [unit](TRoad& road, std::mt19937_64& random) { return EditBtn(road, random, unit); },
                    "after 1 button clicks"});
  const std::string spinButtonRule =
      "on the focused spin button Up marks the up half and clicks it, Down marks the down half and clicks it, and "
      "Space clicks the marked half, as a press on that half marks it and clicks it";
  for (const auto& [key, name] :
       std::vector<std::pair<TSpinKey, const char*>>{{TSpinKey::Up, "spin button: Up / up half"},
                                                     {TSpinKey::Down, "spin button: Down / down half"},
                                                     {TSpinKey::Space, "spin button: Space / the marked half"}})
    list.push_back({name, spinButtonRule,
                    [key = key](TRoad& road, std::mt19937_64& random) { return SpinButton(road, random, key); },
                    "clicks, the last "});
  for (const auto& [key, name] : std::vector<std::pair<TSpinKey, const char*>>{
           {TSpinKey::Up, "spin button: Up pressed again and again / up half held"},
           {TSpinKey::Down, "spin button: Down pressed again and again / down half held"}})
    list.push_back({name,
                    "a half of the spin button held down clicks after 400 ms and then every 100 ms, and once more on "
                    "the release over it, as Up or Down pressed that many times marks that half and clicks it",
                    [key = key](TRoad& road, std::mt19937_64& random) {
                      return SpinButton(road, random, key, 2 + static_cast<int32_t>(random() % 4));
                    },
                    "clicks, the last "});
  const std::string comboOpenRule =
      "the combo box's list drops down on F4 and on Alt+Down as on a press on its button, with the same events";
  list.push_back({"combo box: F4 / button", comboOpenRule,
                  [](TRoad& road, std::mt19937_64& random) { return Combo(road, random, TComboAction::OpenByF4); },
                  " open"});
  list.push_back({"combo box: Alt+Down / button", comboOpenRule,
                  [](TRoad& road, std::mt19937_64& random) { return Combo(road, random, TComboAction::OpenByAltDown); },
                  " open"});
  list.push_back({"combo box: Down and Enter / click on the next item",
                  "in the open list Enter takes the highlighted item as a click takes the item under the pointer; "
                  "both close the list and report the new choice",
                  [](TRoad& road, std::mt19937_64& random) { return Combo(road, random, TComboAction::TakeNext); },
                  " closed"});
  list.push_back(
      {"combo box: Escape / click outside", "Escape closes the open list without a choice as a press outside it does",
       [](TRoad& road, std::mt19937_64& random) { return Combo(road, random, TComboAction::Close); }, " closed"});
  const std::string multiStepRule =
      "the closed multi-column drop-down steps to the next item on Down as on the wheel turned toward the user, and "
      "to the one before on Up as on the wheel turned away, stopping at the first and the last item";
  list.push_back(
      {"multi-column drop-down: Down / wheel toward the user", multiStepRule,
       [](TRoad& road, std::mt19937_64& random) { return MultiColumn(road, random, TMultiColumnAction::StepDown); },
       " closed"});
  list.push_back(
      {"multi-column drop-down: Up / wheel away", multiStepRule,
       [](TRoad& road, std::mt19937_64& random) { return MultiColumn(road, random, TMultiColumnAction::StepUp); },
       " closed"});
  const std::string multiOpenRule =
      "the closed multi-column drop-down opens its list on Alt+Down and on F4 as on a click on its button, on the "
      "row of the chosen item (the first data row when none is chosen)";
  list.push_back({"multi-column drop-down: Alt+Down / button", multiOpenRule,
                  [](TRoad& road, std::mt19937_64& random) {
                    return MultiColumn(road, random, TMultiColumnAction::OpenByAltDown);
                  },
                  " open on row"});
  list.push_back(
      {"multi-column drop-down: F4 / button", multiOpenRule,
       [](TRoad& road, std::mt19937_64& random) { return MultiColumn(road, random, TMultiColumnAction::OpenByF4); },
       " open on row"});
  list.push_back(
      {"multi-column drop-down: Down and Enter / click on the next row",
       "in the open list Enter adopts the highlighted row as a click on a data row does; both close the "
       "popup and fire OnSelect once",
       [](TRoad& road, std::mt19937_64& random) { return MultiColumn(road, random, TMultiColumnAction::TakeNext); },
       " closed"});
  AddOpenListPairs(list);
  const std::string calendarRule =
      "the date picker's calendar drops down on Alt+Down and on F4 as on a click on its "
      "button, with the same events";
  list.push_back(
      {"date picker: Alt+Down / button", calendarRule,
       [](TRoad& road, std::mt19937_64& random) { return DatePicker(road, random, VK_DOWN, TShiftState{ssAlt}); },
       " open at"});
  list.push_back({"date picker: F4 / button", calendarRule,
                  [](TRoad& road, std::mt19937_64& random) { return DatePicker(road, random, VK_F4, TShiftState{}); },
                  " open at"});
  for (const auto& [kind, make] : std::vector<std::pair<std::string, TMakePicker>>{
           {"image picker", ImagePicker}, {"colour list", ColourList}, {"detail drop-down", DetailList}}) {
    // The detail drop-down's edit takes the arrow keys after the step.
    const bool editTakesArrows = kind == "detail drop-down";
    const std::string stepRule = "the closed " + kind +
                                 " picks the next item on Down as on the wheel turned toward the user, and the one "
                                 "before on Up as on the wheel turned away (the first item when none is picked), "
                                 "stopping at the first and the last item";
    list.push_back({kind + ": Down / wheel toward the user", stepRule,
                    [make = make, editTakesArrows](TRoad& road, std::mt19937_64& random) {
                      return SelectorPicker(road, random, TPickerAction::StepDown, make, editTakesArrows);
                    },
                    " closed"});
    list.push_back({kind + ": Up / wheel away", stepRule,
                    [make = make, editTakesArrows](TRoad& road, std::mt19937_64& random) {
                      return SelectorPicker(road, random, TPickerAction::StepUp, make, editTakesArrows);
                    },
                    " closed"});
    // The detail drop-down's Enter takes the item its text names, not the one under the pointer.
    if (kind != "detail drop-down")
      list.push_back({kind + ": Enter / click on the item under the pointer",
                      "in the open list Enter picks the item under the pointer as a click on it does; both close "
                      "the popup keeping the pick",
                      [make = make](TRoad& road, std::mt19937_64& random) {
                        return SelectorPicker(road, random, TPickerAction::TakeHot, make);
                      },
                      " closed"});
    list.push_back({kind + ": Escape / click outside after a move",
                    "after a move in the open list, Escape closes the popup with cancel as a click outside it does, "
                    "and the item picked when it opened comes back",
                    [make = make](TRoad& road, std::mt19937_64& random) {
                      return SelectorPicker(road, random, TPickerAction::CancelMove, make);
                    },
                    " closed"});
  }
  // Keys of one road in the closed and the open list.
  for (const auto& [kind, make] : std::vector<std::pair<std::string, TMakePicker>>{
           {"image picker", ImagePicker}, {"colour list", ColourList}, {"detail drop-down", DetailList}}) {
    std::vector<std::tuple<UINT, bool, std::string>> keys = {
        {VK_NEXT, false, "Page Down in the closed list"}, {VK_PRIOR, false, "Page Up in the closed list"},
        {VK_DOWN, true, "Down in the open list"},         {VK_UP, true, "Up in the open list"},
        {VK_NEXT, true, "Page Down in the open list"},    {VK_PRIOR, true, "Page Up in the open list"},
        {VK_HOME, true, "Home in the open list"},         {VK_END, true, "End in the open list"}};
    // The closed detail drop-down leaves Home and End to its edit unless its editor is off.
    if (kind != "detail drop-down")
      keys.insert(keys.end(), {{VK_HOME, false, "Home in the closed list"}, {VK_END, false, "End in the closed list"}});
    for (const auto& [key, open, name] : keys)
      list.push_back({kind + ": " + name,
                      "Page Up and Page Down move the " + kind +
                          "'s pick by the rows its list shows, open or closed; Home and End to the first and the "
                          "last item; in the open list Up and Down to the row above and below; the open list stays "
                          "open",
                      [make = make, key = key, open = open](TRoad& road, std::mt19937_64& random) {
                        return SelectorPicker(road, random, open ? TPickerAction::KeyOpen : TPickerAction::KeyClosed,
                                              make, false, key);
                      },
                      open ? " open" : " closed", TRoads::KeysOnly});
  }
  const std::string paletteStepRule =
      "the closed colour palette chooses the next box on Down as on the wheel turned toward the user, and the one "
      "before on Up as on the wheel turned away, stopping at the first and the last box";
  list.push_back(
      {"colour palette: Down / wheel toward the user", paletteStepRule,
       [](TRoad& road, std::mt19937_64& random) { return ColourPalette(road, random, TPickerAction::StepDown); },
       " closed"});
  list.push_back(
      {"colour palette: Up / wheel away", paletteStepRule,
       [](TRoad& road, std::mt19937_64& random) { return ColourPalette(road, random, TPickerAction::StepUp); },
       " closed"});
  list.push_back(
      {"colour palette: Enter / click on the box under the pointer",
       "in the open palette Enter chooses the box under the pointer as a click on it does; both close the popup",
       [](TRoad& road, std::mt19937_64& random) { return ColourPalette(road, random, TPickerAction::TakeHot); },
       " closed"});
  const std::string hourRule =
      "in the open popup Page Up and Page Down move the clock's hour hand on and back by one hour as a click inside "
      "the dial on the next or the previous hour's mark does, and the time follows the clock";
  list.push_back({"time picker clock: Page Up / click on the next hour", hourRule,
                  [](TRoad& road, std::mt19937_64& random) { return Clock(road, random, TClockAction::NextHour); },
                  " open"});
  list.push_back({"time picker clock: Page Down / click on the hour before", hourRule,
                  [](TRoad& road, std::mt19937_64& random) { return Clock(road, random, TClockAction::PreviousHour); },
                  " open"});
  list.push_back({"time picker clock: A or P / click on the AM/PM box",
                  "in the open popup A (in the afternoon) and P (in the morning) switch the clock to the other half "
                  "of the day as a click on its AM/PM box does, and the time follows the clock",
                  [](TRoad& road, std::mt19937_64& random) { return Clock(road, random, TClockAction::HalfOfDay); },
                  " open"});
  const std::string minuteRule =
      "in the open popup Right and Left move the clock's minute hand on and back by one minute as a click outside "
      "the dial on that minute's mark does (the full hour reached from 59 advances the hour), and the time follows "
      "the clock";
  list.push_back({"time picker clock: Right / click on the next minute", minuteRule,
                  [](TRoad& road, std::mt19937_64& random) { return Clock(road, random, TClockAction::NextMinute); },
                  " open"});
  list.push_back(
      {"time picker clock: Left / click on the minute before", minuteRule,
       [](TRoad& road, std::mt19937_64& random) { return Clock(road, random, TClockAction::PreviousMinute); },
       " open"});
  list.push_back({"time picker clock: Home / click on the twelve o'clock mark",
                  "in the open popup Home sets the clock's hour to 12 as a click inside the dial on the twelve "
                  "o'clock mark does in the afternoon, and the time follows the clock",
                  [](TRoad& road, std::mt19937_64& random) { return Clock(road, random, TClockAction::Noon); },
                  " open"});
  list.push_back({"time picker clock: End / click outside the dial at the top",
                  "in the open popup End sets the clock's minute to 0 as a click outside the dial on the 0 minute mark "
                  "does (from the second half of the hour the hour advances), and the time follows the clock",
                  [](TRoad& road, std::mt19937_64& random) { return Clock(road, random, TClockAction::FullHour); },
                  " open"});
  list.push_back({"calculator: typed sum / clicks on the key pad",
                  "in the open popup a digit, an operator, a digit and = typed give what clicks on the key pad's "
                  "keys of those captions give",
                  [](TRoad& road, std::mt19937_64& random) { return Calculator(road, random); }, " open"});
  list.push_back(
      {"calculator: typed percent / click on the percent key",
       "in the open popup \"%\" typed before \"=\" takes the percentage of the number before the "
       "operator as a click on the key pad's \"%\" key does",
       [](TRoad& road, std::mt19937_64& random) { return Calculator(road, random, TCalculatorSum::Percent); },
       " open"});
  list.push_back({"calculator: typed C / click on the C key",
                  "in the open popup \"C\" typed clears the shown number, the number before the operator and the "
                  "operator as a click on the key pad's \"C\" key does",
                  [](TRoad& road, std::mt19937_64& random) { return Calculator(road, random, TCalculatorSum::Clear); },
                  " open"});
  const std::string calculatorCloseRule =
      "Enter, F4 and Tab in the open popup close it keeping the shown number (Enter's \"=\" repeats no "
      "operation after a completed sum), as a click outside does, since the calculator's popup does not cancel on "
      "deactivation";
  for (const auto& [closer, name] : std::vector<std::pair<UINT, const char*>>{
           {VK_RETURN, "calculator: typed sum and Enter / clicks and a click outside"},
           {VK_F4, "calculator: typed sum and F4 / clicks and a click outside"},
           {VK_TAB, "calculator: typed sum and Tab / clicks and a click outside"}})
    list.push_back({name, calculatorCloseRule,
                    [closer = closer](TRoad& road, std::mt19937_64& random) {
                      return Calculator(road, random, TCalculatorSum::Plain, closer);
                    },
                    " closed"});
  list.push_back({"memo drop-down: F4 / click outside",
                  "F4 in the open memo closes the popup keeping the edited lines, as a click outside it does (its "
                  "deactivation does not cancel)",
                  [](TRoad& road, std::mt19937_64& random) { return Memo(road, random); }, " closed"});
  list.push_back({"memo drop-down: Escape / click outside while deactivation cancels",
                  "Escape in the open memo closes the popup with cancel, and the lines from before it opened come "
                  "back, as a click outside does while the popup's deactivation cancels",
                  [](TRoad& road, std::mt19937_64& random) { return Memo(road, random, VK_ESCAPE); }, " closed"});
  for (const bool footer : {false, true})
    for (const auto& [key, keyName] :
         std::vector<std::pair<UINT, std::string>>{{VK_RETURN, "Enter"}, {VK_SPACE, "Space"}})
      list.push_back({std::string(footer ? "popup footer button: " : "popup header button: ") + keyName + " / click",
                      "Enter and Space on a focused button of the popup's header or footer do what a click on it "
                      "does: a footer button closes the popup by its modal result, and both report the button's "
                      "click with its index",
                      [footer, key = key](TRoad& road, std::mt19937_64& random) {
                        return StripButton(road, random, footer, key);
                      }});
  return list;
}

const std::vector<TPair>& Pairs() {
  static const std::vector<TPair> list = Catalogue();
  return list;
}

class ControlKeyMouseRelationsTest : public ::testing::TestWithParam<size_t> {
 protected:
  TTestDriver Driver;
};

// A plain test run takes one case of every entry; VLM_RELATIONS_CASES asks
// for that many cases of each (scripts/relations.sh), VLM_RELATIONS_CASE
// for one.
TEST_P(ControlKeyMouseRelationsTest, KeyAndMouseGiveOneStateAndOneReport) {
  const TPair& pair = Pairs()[GetParam()];
  relations::ForEachCase(1, [&](int32_t caseNumber) { CheckCase(Driver, pair, caseNumber); });
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ControlKeyMouseRelationsTest, ::testing::ValuesIn(TwoRoads(Pairs())),
                         [](const auto& info) { return relations::TestName(Pairs()[info.param].Name); });

}  // namespace control_key_and_mouse
