// The navigation tree of the main window and the panel each of its nodes shows.
#include "app/windows/MainForm.h"
#include "app/model/Section.h"
#include "platform/rtl/number_format.h"
#include "platform/ui/controls/containers/panel.h"
#include "platform/ui/controls/display/label.h"
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/controls/lists/tree_view.h"
#include "platform/ui/controls/lists/value_list_editor.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/window.h"

namespace {
// The roots of the tree, in order.
enum TTreeRoot { trGeneralSettings, trSections, trContinuumInterruptions };
// The parameter panel's caption while it shows no section or weir, as the description has it.
constexpr char16_t kSectionPanelCaption[] = u"Section data";

// Whether the primary mouse button is down on the control right now.
bool PressedByTheMouse(TWinControl& aControl) {
  if (GetKeyState(VK_LBUTTON) >= 0 || !aControl.HandleAllocated()) return false;
  const HWND pressed = WindowFromPoint(GetCursorPosition());
  return pressed && (pressed == aControl.Handle() || IsChild(aControl.Handle(), pressed));
}
}  // namespace

void TMainForm::ShowTreeRoots() {
  // A chosen root stays chosen, so that the tree goes on naming the panel
  // shown; for a chosen section or weir its root is chosen, whose panel shows
  // nothing of the river system that goes.
  const TTreeNode* selected = TreeView1->Selected();
  while (selected && selected->Parent()) selected = selected->Parent();
  const int32_t selectedRoot = selected ? selected->Index() : -1;
  ClearSectionPanel();
  TTreeNodes* nodes = TreeView1->Items();
  nodes->BeginUpdate();
  nodes->Clear();
  nodes->Add(nullptr, u"General settings");
  nodes->Add(nullptr, u"Sections");
  nodes->Add(nullptr, u"Continuum interruptions");
  nodes->EndUpdate();
  if (selectedRoot >= 0) TreeView1->SetSelected(nodes->Item(selectedRoot));
}

void TMainForm::RebuildTree() {
  ShowTreeRoots();
  TTreeNodes* nodes = TreeView1->Items();
  nodes->BeginUpdate();
  TTreeNode* sections = nodes->GetFirstNode()->getNextSibling();
  TTreeNode* continua = sections->getNextSibling();
  for (int32_t i = 0; i < FSectionlist->GetSectionsCount(); ++i) {
    const TSection* section = FSectionlist->GetSectionByIndex(i);
    if (section->Section_Type() == section->Section_Type_Section())
      nodes->AddChild(sections, u"Section " + section->Section_Code());
    else
      nodes->AddChild(continua, u"Continuum " + section->Section_Code());
  }
  nodes->EndUpdate();
}

void TMainForm::FormActivate(TObject*) {
  // The user starts at "Sections", whose panel the window shows first; coming
  // back to the window keeps the node chosen before and its panel.
  if (!TreeView1->Selected())
    if (TTreeNode* sections = TreeView1->Items()->Item(1)) TreeView1->SetSelected(sections);
  // A press on one of the window's controls brings the window back from a
  // text window with the focus on that control: taking it to the tree would
  // lose the press, and a button's click with it.
  if (ActiveControl() && PressedByTheMouse(*ActiveControl())) return;
  if (TreeView1->CanFocus()) TreeView1->SetFocus();
}

void TMainForm::TreeView1Change(TObject* Sender, TTreeNode* Node) {
  // The panel follows the chosen node however it was chosen, by the mouse or
  // by the keys; a tree being emptied chooses none and leaves the panel.
  if (Node) TreeView1Click(Sender);
}

void TMainForm::TreeView1Click(TObject*) {
  TTreeNode* node = TreeView1->Selected();
  const int32_t root = !node ? -1 : node->Parent() ? node->Parent()->Index() : node->Index();
  const int32_t item = node && node->Parent() ? node->Index() : -1;
  TPanel* shown = nullptr;
  switch (root) {
    case trGeneralSettings: shown = pnlGeneralSettings; break;
    case trSections:
    case trContinuumInterruptions:
      shown = item < 0 ? pnlUmwelteinfluss : pnlSection;
      if (item >= 0)
        ShowSectionPanel(node->Text(), item,
                         root == trSections ? FSectionlist->Get_SectionDataByIndex(item)
                                            : FSectionlist->Get_ContinuumDataByIndex(item));
      break;
    default: break;
  }
  // The panel that stays on show is not hidden on the way: the control on it
  // that has the keyboard keeps it.
  for (TPanel* panel : {pnlGeneralSettings, pnlUmwelteinfluss, pnlSection}) panel->SetVisible(panel == shown);
}

void TMainForm::ShowSectionPanel(const String& aCaption, int32_t aIndex, const String& aParameterText) {
  lblSectionData->SetCaption(aCaption);
  txtSectionDataIndex->SetText(IntToStr(aIndex));
  vleSectionData->Strings()->SetText(aParameterText);
}

void TMainForm::ClearSectionPanel() {
  pnlSection->SetVisible(false);
  lblSectionData->SetCaption(kSectionPanelCaption);
  txtSectionDataIndex->SetText(String());
  vleSectionData->Strings()->Clear();
}
