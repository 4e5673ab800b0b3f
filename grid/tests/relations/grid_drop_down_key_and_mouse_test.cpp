// Key and mouse over the grid drop-down: where the drop-down gives one action
// two roads, a key and the mouse, both roads leave the same drop-down and
// fire the same events with the same Sender. Each case makes the drop-down
// with generated columns and items on a form of its own for each road, runs
// the key road on one and the mouse road on the other, and compares what the
// drop-down holds, the events it fired and the pixels of the form.
//
// The pairs come from the drop-down's own rules: while closed, Down and Up
// step through the items as the wheel turned toward the user and away does,
// and Alt+Down and F4 open the list as a click on the button does; in the
// open list, Down and Enter take the next row as a click on it does, and
// Alt+Up, F4 and Escape close it as a click outside it does when nothing
// was moved there (a click outside closes keeping the current value).
// The catalogue also holds the list's own keys in the open list (Up, Down,
// Page Up, Page Down, Home and End, which the drop-down leaves to the
// grid), operations of one road that this relation leaves to the mirror.
//
// The seed, the number of cases and a single case come from the relations
// harness (VLM_RELATIONS_SEED, VLM_RELATIONS_CASES, VLM_RELATIONS_CASE).
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "controls/dropdown/popup/drop_down_edit_button.h"
#include "controls/dropdown/popup/drop_down_form.h"
#include "controls/tests/relations/key_and_mouse_roads.h"
#include "controls/tests/relations/key_and_mouse_views.h"
#include "grid/dropdown/custom_grid_drop_down.h"
#include "grid/tests/relations/grid_drop_down_pairs.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/relations/relations.h"

namespace grid_drop_down_key_and_mouse {

using control_key_and_mouse::N;
using control_key_and_mouse::TPair;
using control_key_and_mouse::TRoad;
using control_key_and_mouse::TView;

// KeyOpen: a key of one road in the open list.
enum class TAction {
  StepDown,
  StepUp,
  OpenByAltDown,
  OpenByF4,
  TakeNext,
  CloseByAltUp,
  CloseByF4,
  CloseByEscape,
  KeyOpen
};

bool OpensFirst(TAction action) {
  return action == TAction::TakeNext || action == TAction::CloseByAltUp || action == TAction::CloseByF4 ||
         action == TAction::CloseByEscape || action == TAction::KeyOpen;
}

TPair::TSubject GridDropDown(TRoad& road, std::mt19937_64& random, TAction action, UINT key = 0) {
  auto* drop = new TCustomDazGridDropDown(road.Form);
  drop->SetParent(road.Form);
  drop->SetBounds(20 + static_cast<int32_t>(random() % 40), 20, 160 + static_cast<int32_t>(random() % 60), 21);
  const int32_t columns = AddColumns(*drop, random);
  drop->SetStyle(random() % 2 ? dsDropDownList : dsDropDown);
  // Allowed: the open list's rows all show whole when the next row is taken;
  // a click on a row cut by the popup's edge scrolls that row into view under
  // the pointer before the button comes up, as in every grid.
  const int32_t count = 3 + static_cast<int32_t>(random() % (action == TAction::TakeNext ? 3 : 5));
  drop->BeginUpdate();
  for (int32_t i = 0; i < count; ++i) {
    griddropdown::TDropDownItem* item = drop->Items()->Add();
    for (int32_t c = 0; c < columns; ++c) item->Text()->Add(u"weir " + IntToStr(i) + u"." + IntToStr(c));
  }
  drop->EndUpdate();
  // Allowed: at the first or the last item, where the step stops, Down and Up
  // still move the edit's caret as in every single-line edit, which the wheel
  // does not; the step starts elsewhere then, or from no item (-1). The next
  // row is taken from one before the last at most.
  const int32_t first = action == TAction::StepUp ? 1 : 0;
  const int32_t last = action == TAction::TakeNext ? count - 2 : count - 1;
  const int32_t span = last - first + (action == TAction::StepDown ? 0 : 1);
  // Allowed: a key pressed in the open list confirms its highlighted row, so
  // Alt+Up and F4 close adopting the first data row the list opened on when
  // no item was chosen, where a click outside confirms nothing and leaves
  // none chosen: those pairs start from a chosen item.
  const bool keyConfirms = action == TAction::CloseByAltUp || action == TAction::CloseByF4;
  drop->SetItemIndex(
      random() % 4 == 0 && !keyConfirms ? -1 : first + static_cast<int32_t>(random() % static_cast<uint64_t>(span)));
  // Allowed: Enter in the open list reaches the edit's Enter handling, which
  // runs the change handling once more for the text it already shows: the
  // Enter pair compares the choice and OnSelect, not OnChange.
  if (action != TAction::TakeNext)
    drop->OnChange = [&road, drop](TObject* sender) {
      road.Log(sender, drop, "Change '" + StringToUtf8(drop->Text()) + "'");
    };
  drop->OnSelect = [&road, drop](TObject* sender) { road.Log(sender, drop, "Select " + N(drop->ItemIndex())); };
  drop->OnBeforeDropDown = [&road, drop](TObject* sender) { road.Log(sender, drop, "BeforeDropDown"); };
  // Allowed: Escape closes the popup cancelling, where a click outside closes
  // it keeping the current value; with nothing moved in the list both leave
  // the same item, and the Escape pair logs the closing without its flag.
  const bool flagged = action != TAction::CloseByEscape;
  drop->OnDropUp = [&road, drop, flagged](TObject* sender, bool cancelled) {
    road.Log(sender, drop, flagged ? "DropUp " + N(cancelled) : "DropUp");
  };
  road.Show(drop);
  if (OpensFirst(action)) {
    drop->ShowDropDown();
    road.Settle();
  }
  road.Events.clear();
  auto keys = [&road, drop, action, key](TRoad&) {
    switch (action) {
      case TAction::StepDown: road.Key(VK_DOWN); break;
      case TAction::StepUp: road.Key(VK_UP); break;
      case TAction::OpenByAltDown: road.Key(VK_DOWN, TShiftState{ssAlt}); break;
      case TAction::OpenByF4: road.Key(VK_F4); break;
      case TAction::TakeNext:
        road.Key(VK_DOWN);
        road.Key(VK_RETURN);
        break;
      case TAction::CloseByAltUp:
        road.Key(VK_UP, TShiftState{ssAlt});
        // Allowed: Alt+Up goes on to the edit's own key handling after it
        // closes the popup, and the edit moves its caret on Up as every
        // single-line edit does, so the whole text it selected when the focus
        // came back collapses to the caret; a click outside leaves it
        // selected. The key road selects the text again, and both roads hand
        // the focus on before they are compared, so that no caret shows.
        drop->SetSelStart(0);
        drop->SetSelLength(static_cast<int32_t>(drop->Text().size()));
        road.Other->SetFocus();
        break;
      case TAction::CloseByF4: road.Key(VK_F4); break;
      case TAction::CloseByEscape: road.Key(VK_ESCAPE); break;
      case TAction::KeyOpen: road.Key(key); break;
    }
  };
  std::function<void(TRoad&)> mouse = [drop, action](TRoad& r) {
    switch (action) {
      case TAction::StepDown:
      case TAction::StepUp: r.Wheel(drop, action == TAction::StepDown ? -1 : 1); break;
      case TAction::OpenByAltDown:
      case TAction::OpenByF4:
        r.Click(drop->Button(), {drop->Button()->Width() / 2, drop->Button()->Height() / 2});
        break;
      case TAction::TakeNext: {
        // The row below the highlighted one (the list opens on the first data
        // row when nothing is chosen).
        griddropdown::TDazColGrid* list = drop->DazColGrid();
        const TRect cell = list->CellRect(0, list->Row() + 1);
        r.Click(list, {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2});
        break;
      }
      case TAction::CloseByAltUp:
        r.Click(r.Form, {r.Form->ClientWidth() - 8, 8});
        r.Other->SetFocus();
        break;
      case TAction::CloseByF4:
      // Above the popup, which reaches over the form's lower controls.
      case TAction::CloseByEscape: r.Click(r.Form, {r.Form->ClientWidth() - 8, 8}); break;
      case TAction::KeyOpen: break;
    }
  };
  // A key of one road has no mouse road.
  if (action == TAction::KeyOpen) mouse = nullptr;
  auto state = [drop] {
    return "item " + N(drop->ItemIndex()) + " text '" + StringToUtf8(drop->Text()) + "' selected from " +
           N(drop->SelStart()) + " for " + N(drop->SelLength()) +
           (drop->DroppedDown() ? " open on row " + N(drop->DazColGrid()->Row()) : " closed");
  };
  return {keys, mouse, state};
}

TPair Entry(const std::string& name, const std::string& rule, TAction action, const std::string& shows) {
  return {"grid drop-down: " + name, rule,
          [action](TRoad& road, std::mt19937_64& random) { return GridDropDown(road, random, action); }, shows};
}

// A key of one road in the open list: the list's own navigation.
TPair OpenListKey(const std::string& name, UINT key) {
  return {"grid drop-down: " + name + " in the open list",
          "Page Up, Page Down, Home, End, Up and Down without Alt stay with the open list, which moves its current "
          "row by them as the grid does; the list stays open",
          [key](TRoad& road, std::mt19937_64& random) { return GridDropDown(road, random, TAction::KeyOpen, key); },
          " open on row", control_key_and_mouse::TRoads::KeysOnly};
}

std::vector<TPair> Catalogue() {
  const std::string stepRule =
      "the closed grid drop-down picks the next item on Down as on the wheel turned toward the user, and the one "
      "before on Up as on the wheel turned away (the first item when none is picked), stopping at the first and the "
      "last item";
  const std::string openRule =
      "the closed grid drop-down opens its list on Alt+Down and on F4 as on a click on its button, on the row of the "
      "chosen item (the first data row when none is chosen)";
  const std::string closeRule =
      "with nothing moved in the open list, Alt+Up, F4 and Escape close the popup as a click outside it does, and "
      "the item chosen when it opened stays";
  std::vector<TPair> list = {
      Entry("Down / wheel toward the user", stepRule, TAction::StepDown, " closed"),
      Entry("Up / wheel away", stepRule, TAction::StepUp, " closed"),
      Entry("Alt+Down / button", openRule, TAction::OpenByAltDown, " open on row"),
      Entry("F4 / button", openRule, TAction::OpenByF4, " open on row"),
      Entry("Down and Enter / click on the next row",
            "in the open list Enter adopts the highlighted row as a click on a data row does; both close the "
            "popup and fire OnSelect once",
            TAction::TakeNext, " closed"),
      Entry("Alt+Up / click outside", closeRule, TAction::CloseByAltUp, " closed"),
      Entry("F4 / click outside", closeRule, TAction::CloseByF4, " closed"),
      Entry("Escape / click outside", closeRule, TAction::CloseByEscape, " closed")};
  for (const auto& [key, name] : std::vector<std::pair<UINT, std::string>>{{VK_DOWN, "Down"},
                                                                           {VK_UP, "Up"},
                                                                           {VK_NEXT, "Page Down"},
                                                                           {VK_PRIOR, "Page Up"},
                                                                           {VK_HOME, "Home"},
                                                                           {VK_END, "End"}})
    list.push_back(OpenListKey(name, key));
  return list;
}

const std::vector<TPair>& Pairs() {
  static const std::vector<TPair> list = Catalogue();
  return list;
}

class GridDropDownKeyMouseRelationsTest : public ::testing::TestWithParam<size_t> {
 protected:
  TTestDriver Driver;
};

// A plain test run takes one case of every entry; VLM_RELATIONS_CASES asks
// for that many cases of each (scripts/relations.sh), VLM_RELATIONS_CASE
// for one.
TEST_P(GridDropDownKeyMouseRelationsTest, KeyAndMouseGiveOneStateAndOneReport) {
  const TPair& pair = Pairs()[GetParam()];
  relations::ForEachCase(1, [&](int32_t caseNumber) { control_key_and_mouse::CheckCase(Driver, pair, caseNumber); });
}

INSTANTIATE_TEST_SUITE_P(Catalogue, GridDropDownKeyMouseRelationsTest,
                         ::testing::ValuesIn(control_key_and_mouse::TwoRoads(Pairs())),
                         [](const auto& info) { return relations::TestName(Pairs()[info.param].Name); });

}  // namespace grid_drop_down_key_and_mouse
