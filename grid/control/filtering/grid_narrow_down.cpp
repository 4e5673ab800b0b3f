// Filtering as the user types: each typed character narrows the rows shown
// by one filter level, each deleted character takes the newest level away,
// any other change starts over from the unfiltered grid.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/filter.h"

namespace {

// The Filter collection as the single condition NarrowDown filters on.
void SetNarrowDownCondition(TRevUvarorEvurPrivate& P, const String& ACondition, int32_t AColumn) {
  P.FFilter->Clear();
  TFilterData* condition = P.FFilter->Add();
  if (AColumn == -1) {
    condition->SetData(fcRow);
    condition->SetCondition(ACondition);
  } else {
    String pattern = u"*" + ACondition + u"*";
    // Blanks outside quotes do not count in a condition: quoting keeps them.
    if (pattern.find(u' ') != String::npos) pattern = u"\"" + pattern + u"\"";
    condition->SetData(fcNormal);
    condition->SetCondition(pattern);
  }
  condition->SetCaseSensitive(false);
  condition->SetColumn(static_cast<int16_t>(AColumn));
}

}  // namespace

void TRevUvarorEvur::NarrowDown(const String& ACondition, int32_t AColumn) {
  Priv->FFixedRowAlways = true;
  const size_t typed = ACondition.size(), last = Priv->FLastFilter.size();
  if (typed == last + 1 && !Priv->FLastFilter.empty() && ACondition.starts_with(Priv->FLastFilter)) {
    SetNarrowDownCondition(*Priv, ACondition, AColumn);
    ApplyFilter();
  } else if (last == typed + 1 && !ACondition.empty() && Priv->FLastFilter.starts_with(ACondition)) {
    RemoveLastFilter();
  } else {
    RemoveAllFilters();
    if (!ACondition.empty()) {
      SetNarrowDownCondition(*Priv, ACondition, AColumn);
      ApplyFilter();
    }
  }
  Priv->FLastFilter = ACondition;
}
