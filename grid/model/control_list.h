#pragma once
// The window controls a grid has placed in its cells: `TControlItem` per
// control with its cell, kept in a `TControlList` that owns the items (not
// the controls).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rtl/object.h"
#include "platform/ui/components/win_control.h"

class TControlItem : public TObject {
 public:
  TControlItem(int32_t X, int32_t Y, TControl* Control) : FX(X), FY(Y), FControl(Control) {}
  int32_t X() const { return FX; }
  void SetX(int32_t value) { FX = value; }
  int32_t Y() const { return FY; }
  void SetY(int32_t value) { FY = value; }
  TControl* Control() const { return FControl; }
  void SetControl(TControl* value) { FControl = value; }

 private:
  int32_t FX, FY;
  TControl* FControl;
};

class TControlList : public TObject {
 public:
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  // The item at a position; EListError outside the list.
  TControlItem* Control(int32_t Index) const;

  void AddControl(int32_t X, int32_t Y, TControl* AObject);
  // Position of the first item for the cell; -1 when there is none.
  int32_t ControlIndex(int32_t X, int32_t Y) const;
  // True when a window control of the list has this window handle (asking a
  // window control for its handle creates its window when it has none).
  bool HasHandle(HWND Handle) const;
  // Frees the item at a position, not its control.
  void RemoveControl(int32_t i);

 private:
  std::vector<std::unique_ptr<TControlItem>> FItems;
};
