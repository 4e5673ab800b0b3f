#pragma once
// `TDropList` and `TDropCheckList`: the two drop-down lists of a column
// filter. The grid creates both hidden with size 0, parented to itself, and
// receives their choices through OnSelect (-1 from the check list).
#include <functional>

#include "platform/ui/controls/lists/check_list_box.h"
#include "platform/ui/controls/lists/list_box.h"

using TDropListSelectEvent = std::function<void(TObject* Sender, int32_t ItemIndex)>;

class TDropList : public TListBox {
 public:
  using TListBox::TListBox;
  TDropListSelectEvent OnSelect;
};

class TDropCheckList : public TCheckListBox {
 public:
  using TCheckListBox::TCheckListBox;
  TDropListSelectEvent OnSelect;
};
