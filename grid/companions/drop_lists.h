#pragma once
// `TDropList` and `TDropCheckList`: the two drop-down lists of a column
// filter. The grid creates both hidden with size 0, parented to itself, and
// receives their choices through OnSelect: the plain list hands over the
// chosen item when Enter is pressed or the mouse is released on it, the
// check list hands over -1 whenever an item's check box is toggled. A press
// outside either list ends the grid's filter selection and hides the list.
#include <functional>

#include "platform/ui/controls/lists/check_list_box.h"
#include "platform/ui/controls/lists/list_box.h"

using TDropListSelectEvent = std::function<void(TObject* Sender, int32_t ItemIndex)>;

class TDropList : public TListBox {
 public:
  using TListBox::TListBox;
  void Dispatch(TMessage& Message) override;
  TDropListSelectEvent OnSelect;

 protected:
  void KeyPress(char16_t& Key) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;

 private:
  // Hides the list and hands its item over.
  void Select();
};

class TDropCheckList : public TCheckListBox {
 public:
  using TCheckListBox::TCheckListBox;
  void Dispatch(TMessage& Message) override;
  TDropListSelectEvent OnSelect;

 protected:
  void ClickCheck() override;
};
