// The column state text: "count#widths#order#visibility", each list
// separated by ",", for example 3#64,80,64#0,2,1#1,0,1.
#include <algorithm>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/exchange/cell_text_lines.h"
#include "grid/model/int_list.h"
#include "grid/settings/column_size.h"
#include "grid/settings/persistence/column_store.h"
#include "grid/settings/persistence/saved_column_order.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/number_parse.h"

namespace {

// Returns one part more than there are separators, empty parts included: "a,,b" gives "a", an
// empty part and "b", and an empty text gives one empty part. Integers therefore tests for an
// empty section before splitting.
std::vector<String> SplitAt(const String& text, char16_t separator) {
  std::vector<String> parts;
  size_t start = 0;
  for (size_t at = text.find(separator); at != String::npos; at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

// The entries of a "," list; an empty section has none. Each entry goes
// through the strict integer conversion.
std::vector<int32_t> Integers(const String& section) {
  std::vector<int32_t> values;
  if (section.empty()) return values;
  for (const String& entry : SplitAt(section, u',')) values.push_back(StrToInt(entry));
  return values;
}

// Calls item for 0 to count - 1 and puts a comma before every entry but the first; a count of 0
// gives an empty text.
template <typename Item>
String Joined(int32_t count, Item item) {
  String text;
  for (int32_t i = 0; i < count; ++i) text += (i > 0 ? u"," : u"") + item(i);
  return text;
}

// A state text taken apart, every entry converted, before the grid changes.
struct TColumnStates {
  int32_t Count = 0;
  std::vector<int32_t> Widths;
  std::vector<int32_t> Order;
  std::vector<String> Visibility;
};

TColumnStates ParseColumnStates(const String& value) {
  std::vector<String> sections = SplitAt(value, u'#');
  // Sections left out at the end become empty ones, so indexes 0 to 3 exist below. Sections beyond
  // the fourth are ignored.
  sections.resize(std::max<size_t>(sections.size(), 4));
  TColumnStates states;
  // At least one column remains, even for a count of 0 or less.
  states.Count = std::clamp(StrToInt(sections[0]), 1, MaxCellTextColumns);
  states.Widths = Integers(sections[1]);
  for (int32_t& width : states.Widths) width = std::clamp(width, 0, MaxStoredColumnWidth);
  // The first count entries; -1 marks none, and an index outside the columns
  // or given twice cannot take part in an order.
  const std::vector<int32_t> order = Integers(sections[2]);
  // With a count of 3 and the order 2,2,7 the first 2 is kept, the second is already taken and 7
  // is out of range, which leaves just 2.
  std::vector<bool> taken(static_cast<size_t>(states.Count), false);
  for (size_t i = 0; i < std::min(order.size(), static_cast<size_t>(states.Count)); ++i) {
    const int32_t entry = order[i];
    if (entry < 0 || entry >= states.Count || taken[entry]) continue;
    taken[entry] = true;
    states.Order.push_back(entry);
  }
  if (!sections[3].empty()) states.Visibility = SplitAt(sections[3], u',');
  return states;
}

}  // namespace

// The count takes in the hidden columns, so the text describes the grid as it is with all columns
// shown. Without a recorded order the columns are written as 0,1,2 and so on.
String TRevUvarorEvur::ColumnStatesToString() {
  const int32_t count = ColCount() + NumHiddenColumns();
  const String widths = Joined(count, [this](int32_t i) { return IntToStr(ColWidths(i)); });
  const String order =
      Priv->FColumnOrder->Count() > 0
          ? Joined(Priv->FColumnOrder->Count(), [this](int32_t i) { return IntToStr(Priv->FColumnOrder->Items(i)); })
          : Joined(count, [](int32_t i) { return IntToStr(i); });
  const String visibility = Joined(count, [this](int32_t i) { return String(IsHiddenColumn(i) ? u"0" : u"1"); });
  return IntToStr(count) + u"#" + widths + u"#" + order + u"#" + visibility;
}

void TRevUvarorEvur::StringToColumnStates(const String& Value) {
  if (Value.find(u'#') == String::npos) return;
  // Parsing comes before the first change, so an entry that fails to convert raises its error
  // while the grid is still untouched.
  const TColumnStates states = ParseColumnStates(Value);
  Priv->FColumnOrder->Clear();
  // The count in the text includes hidden columns, so all columns are shown before it is set.
  UnHideColumnsAll();
  SetColCount(states.Count);
  if (!states.Order.empty()) RestoreColumnOrder(*this, states.Order);
  // Going from the last column down, hiding one does not shift the indexes of those still to be
  // checked.
  for (auto i = static_cast<int32_t>(states.Visibility.size()) - 1; i >= 0; --i)
    if (states.Visibility[static_cast<size_t>(i)] == u"0") HideColumn(i);
  const bool stretch = Priv->FColumnSize->Stretch();
  // Stretching is off while the widths are set, so the stretched column is not resized in between.
  // Setting it back at the end fires OnStretchChange with the final widths in place.
  Priv->FColumnSize->SetStretch(false);
  if (stretch) {
    const int32_t stretchColumn =
        Priv->FColumnSize->StretchColumn() == -1 ? ColCount() - 1 : Priv->FColumnSize->StretchColumn();
    SetDefaultColWidth(ColWidths(stretchColumn));
  }
  // Widths beyond the last column are ignored, and columns beyond the end of the list keep the
  // width they have.
  for (int32_t i = 0; i < std::min(ColCount(), static_cast<int32_t>(states.Widths.size())); ++i)
    SetColWidths(i, states.Widths[static_cast<size_t>(i)]);
  Priv->FColumnSize->SetStretch(stretch);
}
