#pragma once
// The key and mouse roads of the drop-downs' popups: the pickers whose popup
// hosts an item selector (image picker, colour list, detail list), the colour
// picker's palette of discrete boxes, the time picker's clock, the
// calculator's key pad, the memo and the buttons of the popup's header and
// footer.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "controls/dropdown/calculator/calculator_drop_down.h"
#include "controls/dropdown/colorpicker/daz_color_picker_drop_down.h"
#include "controls/dropdown/colorselector/custom_color_selector.h"
#include "controls/dropdown/detail/daz_detail_drop_down.h"
#include "controls/dropdown/editors/memo_drop_down.h"
#include "controls/dropdown/imagepicker/daz_image_picker_drop_down.h"
#include "controls/dropdown/popup/daz_button.h"
#include "controls/dropdown/popup/drop_down_form.h"
#include "controls/dropdown/popup/popup_strips.h"
#include "controls/dropdown/timepicker/daz_time_picker_drop_down.h"
#include "controls/tests/relations/key_and_mouse_roads.h"
#include "controls/watch/daz_watch.h"
#include "platform/rtl/date_time.h"

namespace control_key_and_mouse {

inline std::string Hex(TColor color) {
  char text[16];
  std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(color));
  return text;
}

// A picker whose popup hosts an item selector: closed, Down and Up step the
// pick as the wheel turned toward the user and away does; open, Enter takes
// the item under the pointer (the hot item) as a click on it does; Escape
// after a move in the open list puts the old pick back as a click outside
// does. Keys with one road (Page Up, Page Down, Home, End and, open, the
// arrows) move the pick in the closed or the open list (KeyClosed, KeyOpen).
// Open, an item's first letter typed picks it as a click on it does; the
// letter leaves the popup open, and F4 then closes it keeping the pick
// (TypeAhead). In the detail drop-down's open list, a key moves the pick a
// row as the wheel does: Down or Right as the wheel turned toward the user,
// Up or Left as the wheel turned away (StepOpen with that key).
enum class TPickerAction { StepDown, StepUp, TakeHot, CancelMove, KeyClosed, KeyOpen, TypeAhead, StepOpen };

// The items' captions, each with a first letter of its own, so that the
// letter typed names one item.
inline String ItemCaption(const String& kind, int32_t index) {
  static const char16_t* const kNames[] = {u"Alder", u"Birch", u"Cedar", u"Dace", u"Elm", u"Fir", u"Gudgeon"};
  return String(kNames[index]) + u" " + kind;
}

// The picker kinds: each makes its picker with `count` items on the form.
using TMakePicker = std::function<TItemSelectorDropDown*(TForm* form, int32_t count, std::mt19937_64& random)>;

// Allowed (editTakesArrows): the closed detail drop-down passes Up and Down
// on to its edit after the step, and the edit moves its caret on them as
// every single-line edit does, so the picked caption it selected collapses
// to the caret (and the caret's blinking starts over, also where the step
// stops at an end); the wheel leaves the caption selected. The key road
// selects the caption again, and both roads hand the focus on before they
// are compared, so that no caret shows.
inline TPair::TSubject SelectorPicker(TRoad& road, std::mt19937_64& random, TPickerAction action,
                                      const TMakePicker& make, bool editTakesArrows = false, UINT key = 0) {
  const int32_t count = 3 + static_cast<int32_t>(random() % 5);
  TItemSelectorDropDown* picker = make(road.Form, count, random);
  picker->SetParent(road.Form);
  picker->SetBounds(20 + static_cast<int32_t>(random() % 40), 20, 140 + static_cast<int32_t>(random() % 60), 22);
  // Often at an end, where a step stops, or with nothing picked.
  const uint64_t at = random() % 4;
  picker->SetItemIndex(at == 0 ? -1 : at == 1 ? count - 1 : static_cast<int32_t>(random() % count));
  picker->OnChange = [&road, picker](TObject* sender) { road.Log(sender, picker, "Change"); };
  picker->OnSelect = [&road, picker](TObject* sender) { road.Log(sender, picker, "Select " + N(picker->ItemIndex())); };
  picker->OnDropUp = [&road, picker](TObject* sender, bool cancelled) {
    road.Log(sender, picker, "DropUp " + N(cancelled));
  };
  road.Show(picker);
  const bool pointed = action == TPickerAction::TakeHot || action == TPickerAction::TypeAhead;
  if (pointed || action == TPickerAction::CancelMove || action == TPickerAction::KeyOpen ||
      action == TPickerAction::StepOpen) {
    picker->ShowDropDown();
    road.Settle();
  }
  if (action == TPickerAction::CancelMove) road.Key(VK_DOWN);
  road.Events.clear();
  // An item the open list shows whole: the pointer can only rest on those.
  std::vector<int32_t> shown;
  if (TDazCustomItemSelector* selector = picker->ItemSelector(); pointed) {
    TCustomItemSelector* panel = selector->ItemSelectorPanel();
    for (int32_t i = 0; i < count; ++i) {
      const TRect cell = panel->GetItemRect(i);
      const TPoint topLeft = selector->ScreenToClient(panel->ClientToScreen({cell.Left, cell.Top}));
      if (topLeft.y >= 0 && topLeft.y + cell.Height() <= selector->ClientHeight()) shown.push_back(i);
    }
  }
  const int32_t target = shown.empty() ? 0 : shown[random() % shown.size()];
  auto item = [picker, target] {
    TCustomItemSelector* panel = picker->ItemSelector()->ItemSelectorPanel();
    return std::pair{panel, Middle(panel->GetItemRect(target))};
  };
  auto keys = [&road, picker, action, item, target, editTakesArrows, key](TRoad&) {
    switch (action) {
      case TPickerAction::StepDown:
      case TPickerAction::StepUp:
        road.Key(action == TPickerAction::StepDown ? VK_DOWN : VK_UP);
        if (editTakesArrows) {
          picker->SetSelStart(0);
          picker->SetSelLength(static_cast<int32_t>(picker->Text().size()));
          road.Other->SetFocus();
        }
        break;
      case TPickerAction::TakeHot: {
        const auto [panel, at] = item();
        road.Hover(panel, at);
        road.Key(VK_RETURN);
        break;
      }
      case TPickerAction::CancelMove: road.Key(VK_ESCAPE); break;
      case TPickerAction::TypeAhead:
        road.Key(static_cast<UINT>('A' + target));
        road.Key(VK_F4);
        break;
      case TPickerAction::KeyClosed:
      case TPickerAction::KeyOpen:
      case TPickerAction::StepOpen: road.Key(key); break;
    }
  };
  std::function<void(TRoad&)> mouse = [picker, action, item, editTakesArrows, key](TRoad& r) {
    switch (action) {
      case TPickerAction::StepDown:
      case TPickerAction::StepUp:
        r.Wheel(picker, action == TPickerAction::StepDown ? -1 : 1);
        if (editTakesArrows) r.Other->SetFocus();
        break;
      case TPickerAction::TakeHot:
      case TPickerAction::TypeAhead: {
        const auto [panel, at] = item();
        r.Hover(panel, at);
        r.Click(panel, at);
        break;
      }
      // Above the popup, which may reach over the form's lower controls.
      case TPickerAction::CancelMove: r.Click(r.Form, {r.Form->ClientWidth() - 8, 8}); break;
      case TPickerAction::StepOpen: r.Wheel(picker, key == VK_DOWN || key == VK_RIGHT ? -1 : 1); break;
      case TPickerAction::KeyClosed:
      case TPickerAction::KeyOpen: break;
    }
  };
  // A key of one road has no mouse road.
  if (action == TPickerAction::KeyClosed || action == TPickerAction::KeyOpen) mouse = nullptr;
  auto state = [picker] {
    return "item " + N(picker->ItemIndex()) + " text '" + StringToUtf8(picker->Text()) + "' selected from " +
           N(picker->SelStart()) + " for " + N(picker->SelLength()) + (picker->DroppedDown() ? " open" : " closed");
  };
  return {keys, mouse, state};
}

inline TItemSelectorDropDown* ImagePicker(TForm* form, int32_t count, std::mt19937_64& random) {
  auto* picker = new TDazImagePickerDropDown(form);
  picker->SetColumns(1 + static_cast<int32_t>(random() % 3));
  for (int32_t i = 0; i < count; ++i) picker->Items()->Add()->SetCaption(ItemCaption(u"weir", i));
  return picker;
}

inline TItemSelectorDropDown* ColourList(TForm* form, int32_t count, std::mt19937_64& random) {
  auto* picker = new TDazColorPickerDropDown(form);
  picker->SetColumns(1 + static_cast<int32_t>(random() % 3));
  for (int32_t i = 0; i < count; ++i) {
    TColorItem* colour = picker->Colors()->Add();
    colour->SetCaption(ItemCaption(u"shade", i));
    colour->SetColor(static_cast<TColor>(0x102030 * (i + 1)));
  }
  return picker;
}

inline TItemSelectorDropDown* DetailList(TForm* form, int32_t count, std::mt19937_64&) {
  auto* picker = new TDazDetailDropDown(form);
  for (int32_t i = 0; i < count; ++i) picker->Items()->Add()->SetCaption(ItemCaption(u"reach", i));
  return picker;
}

// The colour picker's palette of discrete boxes: closed, Down and Up step the
// chosen box as the wheel does; open, Enter takes the hot box as a click on
// it does, and Page Up and Home choose the first box, Page Down and End the
// last, as a click on that box does (KeyOpen with that key). A key chooses
// without closing the popup, where the click closes it: F4 closes it after
// the key, keeping the choice.
inline TPair::TSubject ColourPalette(TRoad& road, std::mt19937_64& random, TPickerAction action, UINT key = 0) {
  auto* picker = new TDazColorPickerDropDown(road.Form);
  picker->SetParent(road.Form);
  picker->SetBounds(20 + static_cast<int32_t>(random() % 40), 20, 140 + static_cast<int32_t>(random() % 60), 22);
  picker->SetColorSelectionStyle(csDiscrete);
  TCustomColorSelector* palette = picker->ColorSelector();
  const int32_t count = palette->Items()->Count();
  // Often the first or last box, where a step stops, or no colour of the palette.
  const uint64_t at = random() % 4;
  const int32_t box = at == 0 ? -1 : at == 1 ? (random() % 2 ? 0 : count - 1) : static_cast<int32_t>(random() % count);
  picker->SetSelectedColor(box < 0 ? clNone : palette->Items()->Items(box)->Color());
  picker->OnChange = [&road, picker](TObject* sender) { road.Log(sender, picker, "Change"); };
  picker->OnSelect = [&road, picker](TObject* sender) {
    road.Log(sender, picker, "Select " + Hex(picker->SelectedColor()));
  };
  picker->OnDropUp = [&road, picker](TObject* sender, bool cancelled) {
    road.Log(sender, picker, "DropUp " + N(cancelled));
  };
  road.Show(picker);
  const bool open = action == TPickerAction::TakeHot || action == TPickerAction::KeyOpen;
  if (open) {
    picker->ShowDropDown();
    road.Settle();
  }
  road.Events.clear();
  const bool first = key == VK_PRIOR || key == VK_HOME, last = key == VK_NEXT || key == VK_END;
  const int32_t target = first ? 0 : last ? count - 1 : static_cast<int32_t>(random() % static_cast<uint64_t>(count));
  auto keys = [&road, palette, action, target, key](TRoad&) {
    if (action == TPickerAction::TakeHot) {
      road.Hover(palette, Middle(palette->Items()->Items(target)->Rect()));
      return road.Key(VK_RETURN);
    }
    if (action == TPickerAction::KeyOpen) {
      road.Key(key);
      return road.Key(VK_F4);
    }
    road.Key(action == TPickerAction::StepDown ? VK_DOWN : VK_UP);
  };
  auto mouse = [picker, palette, action, open, target](TRoad& r) {
    if (open) {
      const TPoint at = Middle(palette->Items()->Items(target)->Rect());
      r.Hover(palette, at);
      return r.Click(palette, at);
    }
    r.Wheel(picker, action == TPickerAction::StepDown ? -1 : 1);
  };
  auto state = [picker, palette] {
    return "colour " + Hex(picker->SelectedColor()) + " box " + N(palette->ItemIndex()) +
           (picker->DroppedDown() ? " open" : " closed");
  };
  return {keys, mouse, state};
}

// The time picker's clock: in the open popup Page Up and Page Down step the
// hour as a click inside the dial on the next or the previous hour's mark does, A or P switches the
// half of the day as a click on the AM/PM box does, and Right and Left step
// the minute as a click outside the dial on the next or the previous
// minute's mark does; Home sets the hour to 12 as a click inside the dial on
// the twelve o'clock mark does, and End the minute to 0 as a click outside
// the dial on that mark does.
enum class TClockAction { NextHour, PreviousHour, HalfOfDay, NextMinute, PreviousMinute, Noon, FullHour };

inline TPair::TSubject Clock(TRoad& road, std::mt19937_64& random, TClockAction action) {
  auto* picker = new TDazTimePickerDropDown(road.Form);
  picker->SetParent(road.Form);
  picker->SetBounds(20 + static_cast<int32_t>(random() % 40), 20, 120 + static_cast<int32_t>(random() % 60), 22);
  // Allowed: a click inside the dial picks an hour of the half of the day the
  // clock shows, where Page Up and Page Down step on across noon and
  // midnight; the next hour and the hour before stay within the half.
  int32_t hour = static_cast<int32_t>(random() % 24);
  if (action == TClockAction::NextHour && hour % 12 == 11) hour--;
  if (action == TClockAction::PreviousHour && hour % 12 == 0) hour++;
  // Allowed: Home sets 12 in either half of the day, where the twelve o'clock
  // mark picks 0 in the morning: the Home pair takes an afternoon time.
  if (action == TClockAction::Noon && hour < 12) hour += 12;
  // Allowed: Left at the full hour steps back into the hour before, where a
  // click on the 59 mark sets the minute of the hour shown; the minute
  // before is taken from a time past the full hour.
  const int32_t minute = action == TClockAction::PreviousMinute ? 1 + static_cast<int32_t>(random() % 59)
                                                                : static_cast<int32_t>(random() % 60);
  const int32_t second = static_cast<int32_t>(random() % 60);
  picker->SetTime(EncodeTime(hour, minute, second, 0));
  picker->OnChange = [&road, picker](TObject* sender) { road.Log(sender, picker, "Change"); };
  picker->OnTimeChange = [&road, picker](TObject* sender) { road.Log(sender, picker, "TimeChange"); };
  picker->OnDropUp = [&road, picker](TObject* sender, bool cancelled) {
    road.Log(sender, picker, "DropUp " + N(cancelled));
  };
  road.Show(picker);
  picker->ShowDropDown();
  road.Settle();
  road.Events.clear();
  TDazWatch* watch = picker->Watch();
  auto keys = [&road, action, hour](TRoad&) {
    switch (action) {
      case TClockAction::NextHour: return road.Key(VK_PRIOR);
      case TClockAction::PreviousHour: return road.Key(VK_NEXT);
      case TClockAction::HalfOfDay: return road.Key(hour < 12 ? 'P' : 'A');
      case TClockAction::NextMinute: return road.Key(VK_RIGHT);
      case TClockAction::PreviousMinute: return road.Key(VK_LEFT);
      case TClockAction::Noon: return road.Key(VK_HOME);
      case TClockAction::FullHour: return road.Key(VK_END);
    }
  };
  // A click on the clock at a mark of the dial (of 60 marks, 0 at the top),
  // at a share of the radius from the centre.
  auto clickMark = [watch](TRoad& r, int32_t mark, double reach) {
    const double angle = mark * 3.14159265358979 / 30, distance = watch->GetRadius() * reach;
    const TPoint centre = watch->GetCenter();
    r.Click(watch, {centre.x + static_cast<int32_t>(std::lround(distance * std::sin(angle))),
                    centre.y - static_cast<int32_t>(std::lround(distance * std::cos(angle)))});
  };
  auto mouse = [watch, action, hour, minute, clickMark](TRoad& r) {
    switch (action) {
      // Half way out on the next hour's mark, clear of the AM/PM box below the centre.
      case TClockAction::NextHour: return clickMark(r, (hour + 1) % 12 * 5, 0.6);
      case TClockAction::PreviousHour: return clickMark(r, (hour - 1) % 12 * 5, 0.6);
      case TClockAction::HalfOfDay: return r.Click(watch, Middle(watch->GetAMPMRect()));
      // In the margin outside the dial.
      case TClockAction::NextMinute: return clickMark(r, (minute + 1) % 60, 1.08);
      case TClockAction::PreviousMinute: return clickMark(r, minute - 1, 1.08);
      case TClockAction::Noon: return clickMark(r, 0, 0.6);
      case TClockAction::FullHour: return clickMark(r, 0, 1.08);
    }
  };
  auto state = [picker, watch] {
    return "time " + StringToUtf8(FormatDateTime(u"hh:nn:ss", picker->Time())) + " clock " +
           StringToUtf8(FormatDateTime(u"hh:nn:ss", watch->Time())) + " text '" + StringToUtf8(picker->Text()) + "'" +
           (picker->DroppedDown() ? " open" : " closed");
  };
  return {keys, mouse, state};
}

// The calculator: in the open popup a typed sum (a digit, an operator, a
// digit, "=") gives what clicks on those keys of the key pad give; so do a
// "%" typed before the "=" and a "C" typed before a new digit. A closing key
// (closer: Enter, F4 or Tab) after the sum closes the popup on the key road
// as a click outside it does on the mouse road. Allowed: Enter typed in place
// of the "=" closes the popup on its key-down, as in every drop-down, before
// its character reaches the calculator, which then completes the sum in the
// closed edit: the close is reported before the result and the text the
// focus selected as it came back is replaced. The Enter pair types the "="
// first, and Enter's second "=" repeats no operation.
enum class TCalculatorSum { Plain, Percent, Clear };

inline TPair::TSubject Calculator(TRoad& road, std::mt19937_64& random, TCalculatorSum kind = TCalculatorSum::Plain,
                                  UINT closer = 0) {
  auto* calculator = new TDazCalculatorDropdown(road.Form);
  calculator->SetParent(road.Form);
  calculator->SetBounds(20 + static_cast<int32_t>(random() % 40), 20, 140 + static_cast<int32_t>(random() % 60), 22);
  calculator->SetValue(static_cast<long double>(random() % 50));
  static const char16_t kOperators[] = u"+-*/";
  auto digit = [&random] { return String(1, static_cast<char16_t>(u'0' + random() % 10)); };
  String sum = digit();
  const char16_t op = kOperators[random() % 4];
  sum += String(1, op);
  // Allowed: Enter's "=" reads a shown "Error" as 0, where a click outside
  // leaves it: the Enter pair divides by a digit other than 0.
  sum += closer == VK_RETURN && op == u'/' ? String(1, static_cast<char16_t>(u'1' + random() % 9)) : digit();
  if (kind == TCalculatorSum::Percent) sum += u"%";
  if (kind == TCalculatorSum::Clear) sum += u"C" + digit();
  sum += u"=";
  calculator->OnChange = [&road, calculator](TObject* sender) {
    road.Log(sender, calculator, "Change '" + StringToUtf8(calculator->Text()) + "'");
  };
  calculator->OnDropUp = [&road, calculator](TObject* sender, bool cancelled) {
    road.Log(sender, calculator, "DropUp " + N(cancelled));
  };
  road.Show(calculator);
  calculator->ShowDropDown();
  road.Settle();
  road.Events.clear();
  auto keys = [&road, sum, closer](TRoad&) {
    for (const char16_t c : sum) {
      road.Driver.AdvanceClock(600);
      road.Driver.TypeText(String(1, c));
      road.Settle();
    }
    if (closer) road.Key(closer);
  };
  auto mouse = [calculator, sum, closer](TRoad& r) {
    TCustomButtonPanel* pad = calculator->ButtonPanel();
    for (const char16_t c : sum)
      for (int32_t i = 0; i < pad->Buttons()->Count(); ++i)
        if (pad->Buttons()->Items(i)->Caption() == String(1, c)) {
          r.Click(pad, Middle(pad->GetButtonRect(i)));
          break;
        }
    if (closer) r.Click(r.Form, {r.Form->ClientWidth() - 8, 8});
  };
  auto state = [calculator, sum] {
    return "sum " + StringToUtf8(sum) + " text '" + StringToUtf8(calculator->Text()) + "' pending " +
           N(calculator->PendingOperator()) + (calculator->DroppedDown() ? " open" : " closed");
  };
  return {keys, mouse, state};
}

// The memo drop-down: lines typed into the open memo are kept when F4
// closes the popup as when a click outside it does; Escape puts back the
// lines from before it opened as a click outside does while the popup's
// deactivation cancels (the memo switches that off as it opens; the Escape
// pair switches it on again in the open popup).
inline TPair::TSubject Memo(TRoad& road, std::mt19937_64& random, UINT closer = VK_F4) {
  auto* memo = new TDazMemoDropDown(road.Form);
  memo->SetParent(road.Form);
  memo->SetBounds(20 + static_cast<int32_t>(random() % 40), 20, 120 + static_cast<int32_t>(random() % 80), 22);
  memo->MemoText()->SetText(random() % 2 ? u"pike\r\nperch" : u"Weir 3");
  memo->OnChange = [&road, memo](TObject* sender) {
    road.Log(sender, memo, "Change '" + StringToUtf8(memo->Text()) + "'");
  };
  memo->OnDropUp = [&road, memo](TObject* sender, bool cancelled) { road.Log(sender, memo, "DropUp " + N(cancelled)); };
  road.Show(memo);
  memo->ShowDropDown();
  road.Settle();
  if (closer == VK_ESCAPE) memo->DropDownForm()->SetCancelOnDeActivate(true);
  // Typed at the end of the lines, or over all of them.
  if (random() % 2) road.Key('A', TShiftState{ssCtrl});
  road.Driver.TypeText(random() % 2 ? u"barbel" : u"x\ry");
  road.Settle();
  road.Events.clear();
  auto state = [memo] {
    return "lines '" + StringToUtf8(memo->MemoText()->Text()) + "' text '" + StringToUtf8(memo->Text()) + "'" +
           (memo->DroppedDown() ? " open" : " closed");
  };
  return {[&road, closer](TRoad&) { road.Key(closer); },
          [](TRoad& r) {
            r.Click(r.Form, {r.Form->ClientWidth() - 8, 8});
          },
          state};
}

// A button of the popup's header or footer: Enter or Space on the focused
// button does what a click on it does. With a key of 0 the button's
// accelerator (the digit after "&" in its caption), typed with Alt while the
// strip's first button has the focus, does what a click on it does.
inline TPair::TSubject StripButton(TRoad& road, std::mt19937_64& random, bool footer, UINT key) {
  auto* edit = new TDazCustomDropDown(road.Form);
  edit->SetParent(road.Form);
  edit->SetBounds(20 + static_cast<int32_t>(random() % 40), 20, 150 + static_cast<int32_t>(random() % 60), 21);
  auto* hosted = new TLoggingControl(edit, "hosted");
  hosted->SetBounds(0, 0, 200, 60);
  edit->SetDropDownControl(hosted);
  const int32_t count = 1 + static_cast<int32_t>(random() % 3);
  static const TModalResult kResults[] = {mrNone, mrOk, mrCancel, mrYes, mrNo, mrRetry};
  for (int32_t i = 0; i < count; ++i) {
    if (footer) {
      TFooterButton* button = edit->DropDownFooter()->Buttons()->Add();
      button->SetCaption(u"Reach &" + IntToStr(i));
      button->SetModalResult(kResults[random() % std::size(kResults)]);
    } else {
      edit->DropDownHeader()->Buttons()->Add()->SetCaption(u"Reach &" + IntToStr(i));
    }
  }
  (footer ? static_cast<TStripAppearance*>(edit->DropDownFooter()) : edit->DropDownHeader())->SetVisible(true);
  edit->SetText(u"Trout");
  edit->OnDropDownHeaderButtonClick = [&road, edit](TObject* sender, int32_t index) {
    road.Log(sender, edit, "HeaderButtonClick " + N(index));
  };
  edit->OnDropDownFooterButtonClick = [&road, edit](TObject* sender, int32_t index) {
    road.Log(sender, edit, "FooterButtonClick " + N(index));
  };
  edit->OnDropUp = [&road, edit](TObject* sender, bool cancelled) { road.Log(sender, edit, "DropUp " + N(cancelled)); };
  road.Show(edit);
  edit->ShowDropDown();
  road.Settle();
  // Typed while the popup is open: a cancel puts back the text from before.
  static_cast<TCustomMaskEdit*>(edit)->SetText(u"Pike");
  TDazPopupStrip* strip = footer ? static_cast<TDazPopupStrip*>(edit->DropDownForm()->Footer())
                                 : static_cast<TDazPopupStrip*>(edit->DropDownForm()->Header());
  const int32_t target = static_cast<int32_t>(random() % count);
  auto* button = static_cast<TDazButton*>(strip->ButtonList().ItemsEx(target));
  // The focus rests on the button an accelerator is typed on, and on the
  // first button when the accelerator names another.
  auto* focused = key == 0 ? static_cast<TDazButton*>(strip->ButtonList().ItemsEx(0)) : button;
  road.Events.clear();
  auto state = [edit] {
    return "text '" + StringToUtf8(edit->Text()) + "' result " + N(edit->DropDownForm()->ModalResult()) +
           (edit->DroppedDown() ? " open" : " closed");
  };
  return {[&road, focused, key, target](TRoad&) {
            focused->SetFocus();
            if (key == 0) return road.Key(static_cast<UINT>('0' + target), TShiftState{ssAlt});
            road.Key(key);
          },
          [button, focused](TRoad& r) {
            focused->SetFocus();
            r.Click(button, {3, 3});
          },
          state};
}

}  // namespace control_key_and_mouse
