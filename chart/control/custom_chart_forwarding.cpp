// Keys and drags handed on to the chart's tools; the children written into
// form data.
#include "chart/control/custom_chart.h"
#include "chart/panel/chart_tools.h"
#include "platform/ui/dragdrop/control_drag.h"

namespace {

// Each tool active when the event arrives, in list order; a tool may leave
// the list while it reacts.
template <typename Call>
void ToActiveTools(TChartTools& Tools, Call&& Event) {
  // The list is copied before the first call, so a tool that adds or removes tools while it reacts
  // cannot upset the loop.
  const std::vector<TZadCustomTool*> tools = Tools.List();
  // Membership is tested before Active because a tool dropped by an earlier one may no longer
  // exist, and only its pointer value is compared. A tool added during the event waits for the
  // next one.
  for (TZadCustomTool* tool : tools)
    if (Tools.IndexOf(tool) >= 0 && tool->Active()) Event(*tool);
}

}  // namespace

void TCustomChart::KeyDown(WORD& Key, TShiftState Shift) {
  TCustomAxisPanel::KeyDown(Key, Shift);
  char16_t none = 0;
  ToActiveTools(Tools(), [&](TZadCustomTool& tool) { tool.ChartKey(ckDown, Key, Shift, none); });
}

void TCustomChart::KeyUp(WORD& Key, TShiftState Shift) {
  TCustomAxisPanel::KeyUp(Key, Shift);
  char16_t none = 0;
  ToActiveTools(Tools(), [&](TZadCustomTool& tool) { tool.ChartKey(ckUp, Key, Shift, none); });
}

// The reverse of KeyDown: here the character is real, while the key code is zero and the shift
// state empty.
void TCustomChart::KeyPress(char16_t& Key) {
  TCustomAxisPanel::KeyPress(Key);
  WORD none = 0;
  ToActiveTools(Tools(), [&](TZadCustomTool& tool) { tool.ChartKey(ckPress, none, TShiftState(), Key); });
}

void TCustomChart::DragOver(TObject* Source, int32_t X, int32_t Y, TDragState State, bool& Accept) {
  TCustomAxisPanel::DragOver(Source, X, Y, State, Accept);
  ToActiveTools(Tools(), [&](TZadCustomTool& tool) { tool.ChartDrag(cdOver, Source, X, Y, State, Accept); });
}

// A drop has no Accept to report back, so the tools get a local one that starts true and is
// dropped afterwards.
void TCustomChart::DragDrop(TObject* Source, int32_t X, int32_t Y) {
  TCustomAxisPanel::DragDrop(Source, X, Y);
  bool accept = true;
  ToActiveTools(Tools(), [&](TZadCustomTool& tool) { tool.ChartDrag(cdDrop, Source, X, Y, dsDragMove, accept); });
}

// DragObject is a reference the inherited call may fill or replace, so the tools must come after
// it. The start has no position, and they get 0, 0.
void TCustomChart::DoStartDrag(TDragObject*& DragObject) {
  TCustomAxisPanel::DoStartDrag(DragObject);
  bool accept = true;
  ToActiveTools(Tools(), [&](TZadCustomTool& tool) { tool.ChartDrag(cdStart, DragObject, 0, 0, dsDragEnter, accept); });
}

void TCustomChart::DoEndDrag(TObject* Target, int32_t X, int32_t Y) {
  TCustomAxisPanel::DoEndDrag(Target, X, Y);
  bool accept = true;
  ToActiveTools(Tools(), [&](TZadCustomTool& tool) { tool.ChartDrag(cdEnd, Target, X, Y, dsDragLeave, accept); });
}

void TCustomChart::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  TCustomAxisPanel::GetChildren(Proc, Root);
  for (TZadCustomTool* tool : Tools().List()) Proc(tool);
  for (TZadCustomTool* animation : Animations().List()) Proc(animation);
}
