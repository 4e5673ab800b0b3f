#pragma once
// The key and mouse roads through a drop-down's open list: the multi-column
// drop-down's paging keys against a click on the row they reach and its
// arrows against the wheel over the list, and the colour palette's paging
// keys against a click on the box they reach.
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "controls/dropdown/multicolumn/multi_column_drop_down.h"
#include "controls/tests/relations/drop_down_key_and_mouse.h"
#include "controls/tests/relations/key_and_mouse_roads.h"

namespace control_key_and_mouse {

// A multi-column drop-down on the road's form with one to three columns,
// the lookup column one of them, and `count` items.
inline TDazMultiColumnDropDown* MultiColumnDropDown(TRoad& road, std::mt19937_64& random, int32_t count) {
  auto* drop = new TDazMultiColumnDropDown(road.Form);
  drop->SetParent(road.Form);
  drop->SetBounds(20 + static_cast<int32_t>(random() % 40), 20, 160 + static_cast<int32_t>(random() % 60), 21);
  const int32_t columns = 1 + static_cast<int32_t>(random() % 3);
  for (int32_t c = 0; c < columns; ++c) drop->Columns()->Add()->SetWidth(50 + static_cast<int32_t>(random() % 40));
  drop->SetLookupColumn(static_cast<int32_t>(random() % static_cast<uint64_t>(columns)));
  drop->BeginUpdate();
  for (int32_t i = 0; i < count; ++i) {
    multicolumn::TDropDownItem* item = drop->Items()->Add();
    for (int32_t c = 0; c < columns; ++c) item->Text()->Add(u"weir " + IntToStr(i) + u"." + IntToStr(c));
  }
  drop->EndUpdate();
  return drop;
}

// The multi-column drop-down's open list, its rows all shown whole: Page Up
// and Home reach the first row, Page Down and End the last, as a click on
// that row does once Enter adopts the row the key reached; Down and Up move
// the highlight a row as the wheel turned toward the user and away does,
// and Enter adopts the highlighted row on both roads.
//
// Allowed: Enter and Home are no keys of the list, which hands them to the
// edit before it acts on them: Home moves the edit's caret to the start as
// in every single-line edit, and Enter runs the edit's change handling once
// more, which selects the rest of the text after the caret when the row's
// item is already the choice (a key moved it there) and not when the row is
// adopted after it (a wheel turn, or a key that could not move); a click
// makes the row's item the choice on the press. So the edit's selection
// follows the road: the pairs compare the choice, the events and the popup,
// and both roads hand the focus on before they are compared, so that no
// selection shows.
enum class TOpenListMove { FirstRow, LastRow, WheelToward, WheelAway };

inline TPair::TSubject MultiColumnOpenList(TRoad& road, std::mt19937_64& random, UINT key, TOpenListMove move) {
  // Few enough rows for the popup to show them all, so that the row a key
  // reaches can be clicked where it stands.
  const int32_t count = 3 + static_cast<int32_t>(random() % 3);
  TDazMultiColumnDropDown* drop = MultiColumnDropDown(road, random, count);
  drop->SetItemIndex(static_cast<int32_t>(random() % static_cast<uint64_t>(count + 1)) - 1);
  drop->OnSelect = [&road, drop](TObject* sender) { road.Log(sender, drop, "Select " + N(drop->ItemIndex())); };
  road.Show(drop);
  drop->ShowDropDown();
  road.Settle();
  road.Events.clear();
  auto keys = [&road, key](TRoad&) {
    road.Key(key);
    road.Key(VK_RETURN);
    road.Other->SetFocus();
  };
  auto mouse = [drop, move, count](TRoad& r) {
    auto* list = drop->List();
    switch (move) {
      case TOpenListMove::FirstRow:
      case TOpenListMove::LastRow: {
        const TRect cell = list->CellRect(0, move == TOpenListMove::FirstRow ? 1 : count);
        r.Click(list, Middle(cell));
        break;
      }
      case TOpenListMove::WheelToward:
      case TOpenListMove::WheelAway:
        r.Wheel(list, move == TOpenListMove::WheelToward ? -1 : 1);
        r.Key(VK_RETURN);
        break;
    }
    r.Other->SetFocus();
  };
  auto state = [drop] {
    return "item " + N(drop->ItemIndex()) + " text '" + StringToUtf8(drop->Text()) + "'" +
           (drop->DroppedDown() ? " open on row " + N(drop->List()->Row()) : " closed");
  };
  return {keys, mouse, state};
}

inline void AddOpenListPairs(std::vector<TPair>& list) {
  const std::string pageRule =
      "in the multi-column drop-down's open list Page Up and Page Down stay with the list and move its row by a "
      "page, Home and End move it to the first and the last row; Enter then adopts the row as a click on a data "
      "row does: both close the popup and fire OnSelect once";
  for (const auto& [key, move, name] : std::vector<std::tuple<UINT, TOpenListMove, const char*>>{
           {VK_PRIOR, TOpenListMove::FirstRow, "Page Up and Enter / click on the first row"},
           {VK_HOME, TOpenListMove::FirstRow, "Home and Enter / click on the first row"},
           {VK_NEXT, TOpenListMove::LastRow, "Page Down and Enter / click on the last row"},
           {VK_END, TOpenListMove::LastRow, "End and Enter / click on the last row"}})
    list.push_back({std::string("multi-column drop-down: ") + name, pageRule,
                    [key = key, move = move](TRoad& road, std::mt19937_64& random) {
                      return MultiColumnOpenList(road, random, key, move);
                    },
                    " closed"});
  const std::string wheelRule =
      "in the multi-column drop-down's open list the wheel moves the highlight a row, down when turned toward the "
      "user and up when turned away, as Down and Up do, and Enter adopts the highlighted row on either road (the "
      "wheel alone leaves the choice alone)";
  list.push_back({"multi-column drop-down: Down and Enter / wheel toward the user and Enter", wheelRule,
                  [](TRoad& road, std::mt19937_64& random) {
                    return MultiColumnOpenList(road, random, VK_DOWN, TOpenListMove::WheelToward);
                  },
                  " closed"});
  list.push_back({"multi-column drop-down: Up and Enter / wheel away and Enter", wheelRule,
                  [](TRoad& road, std::mt19937_64& random) {
                    return MultiColumnOpenList(road, random, VK_UP, TOpenListMove::WheelAway);
                  },
                  " closed"});
  const std::string paletteEndRule =
      "in the open colour palette Page Up and Home choose the first box, Page Down and End the last, as a click on "
      "that box does; the key leaves the popup open, and F4 then closes it keeping the choice, as the click closes "
      "it";
  for (const auto& [key, name] :
       std::vector<std::pair<UINT, const char*>>{{VK_PRIOR, "Page Up and F4 / click on the first box"},
                                                 {VK_HOME, "Home and F4 / click on the first box"},
                                                 {VK_NEXT, "Page Down and F4 / click on the last box"},
                                                 {VK_END, "End and F4 / click on the last box"}})
    list.push_back({std::string("colour palette: ") + name, paletteEndRule,
                    [key = key](TRoad& road, std::mt19937_64& random) {
                      return ColourPalette(road, random, TPickerAction::KeyOpen, key);
                    },
                    " closed"});
  // Allowed: while its editor is on, the detail drop-down's edit also takes
  // a typed letter as text and completes it against the captions, keeping
  // the letter in the case typed, where a click writes the caption as it
  // stands: its pair types into the list with the editor off.
  const TMakePicker detailEditorOff = [](TForm* form, int32_t count, std::mt19937_64& random) {
    TItemSelectorDropDown* picker = DetailList(form, count, random);
    picker->SetEditorEnabled(false);
    return picker;
  };
  for (const auto& [kind, make] : std::vector<std::pair<std::string, TMakePicker>>{
           {"image picker", ImagePicker}, {"colour list", ColourList}, {"detail drop-down", detailEditorOff}})
    list.push_back({kind + ": first letter and F4 / click on the item",
                    "in the open list of the " + kind +
                        " a typed letter picks the first item whose caption starts with it, as a click on that item "
                        "does; the letter leaves the popup open, and F4 then closes it keeping the pick, as the click "
                        "closes it",
                    [make = make](TRoad& road, std::mt19937_64& random) {
                      return SelectorPicker(road, random, TPickerAction::TypeAhead, make);
                    },
                    " closed"});
  const std::string detailStepRule =
      "in the detail drop-down's open list Down moves the pick to the next row as the wheel turned toward the user "
      "does, and Up to the row before as the wheel turned away does (to the first row when none is picked), and so "
      "do Right and Left while the editor is off; the list stays open";
  for (const auto& [key, editorOff, name] : std::vector<std::tuple<UINT, bool, const char*>>{
           {VK_DOWN, false, "Down in the open list / wheel toward the user"},
           {VK_UP, false, "Up in the open list / wheel away"},
           {VK_RIGHT, true, "Right in the open list with the editor off / wheel toward the user"},
           {VK_LEFT, true, "Left in the open list with the editor off / wheel away"}})
    list.push_back({std::string("detail drop-down: ") + name, detailStepRule,
                    [key = key, make = editorOff ? detailEditorOff : TMakePicker(DetailList)](TRoad& road,
                                                                                              std::mt19937_64& random) {
                      return SelectorPicker(road, random, TPickerAction::StepOpen, make, false, key);
                    },
                    " open"});
  for (const bool footer : {false, true})
    list.push_back({std::string(footer ? "popup footer button" : "popup header button") + ": accelerator / click",
                    "the accelerator of a button's caption (the character after \"&\") typed in the open popup does "
                    "what a click on the button does: a footer button closes the popup by its modal result, and both "
                    "report the button's click with its index",
                    [footer](TRoad& road, std::mt19937_64& random) { return StripButton(road, random, footer, 0); }});
}

}  // namespace control_key_and_mouse
