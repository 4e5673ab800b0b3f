// Construction and destruction of the grid: defaults, owned objects, the
// facts read from the system, the companions, helper windows and editors.
#include <algorithm>

#include "grid/companions/arrow_window.h"
#include "grid/companions/control_editors.h"
#include "grid/companions/drop_lists.h"
#include "grid/companions/focus_window.h"
#include "grid/companions/footer_panel.h"
#include "grid/companions/grid_item.h"
#include "grid/companions/header_drag_button.h"
#include "grid/companions/html_hint_window.h"
#include "grid/companions/search_panel.h"
#include "grid/companions/trans_editors.h"
#include "grid/control/core/grid_control.h"
#include "grid/editors/text/grid_inplace_edit.h"
#include "grid/control/core/grid_unit.h"
#include "controls/dropdown/edit/daz_custom_drop_down.h"
#include "grid/editors/richtext/daz_rich_edit.h"
#include "grid/editors/buttons/grid_buttons.h"
#include "grid/editors/pickers/grid_date_pickers.h"
#include "grid/editors/buttons/grid_spin.h"
#include "grid/editors/dropdowns/grid_combo.h"
#include "grid/editors/buttons/grid_edit_btn.h"
#include "grid/editors/buttons/grid_unit_edit_btn.h"
#include "grid/model/control_list.h"
#include "grid/model/int_list.h"
#include "grid/model/sort_index_list.h"
#include "grid/options/background.h"
#include "grid/options/balloon_settings.h"
#include "grid/options/bands.h"
#include "grid/options/cell_checker.h"
#include "grid/options/control_look.h"
#include "grid/options/drag_drop_settings.h"
#include "grid/options/drag_scroll_options.h"
#include "grid/options/filter.h"
#include "grid/options/filter_dropdown.h"
#include "grid/options/floating_footer.h"
#include "grid/options/focus_helper.h"
#include "grid/options/grouping.h"
#include "grid/options/hint_info.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/options/progress_appearance.h"
#include "grid/options/search_footer.h"
#include "grid/options/show_modified.h"
#include "grid/options/sort_settings.h"
#include "grid/options/sync_grid.h"
#include "grid/settings/cell_node.h"
#include "grid/settings/column_size.h"
#include "grid/settings/html_settings.h"
#include "grid/settings/print_settings.h"
#include "grid/settings/size_while_typing.h"
#include "platform/graphics/bitmap.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/controls/ranges/scroll_bar.h"
#include "rendering/styles/office_theme.h"

namespace {

template <class T>
T* Hidden(T* control, TWinControl* parent, bool disabled) {
  control->SetParent(parent);
  control->SetVisible(false);
  if (disabled) control->SetEnabled(false);
  return control;
}

}  // namespace

int32_t& TRevUvarorEvur::HoverHintMarker() {
  static int32_t marker = 8009;
  return marker;
}

TRevUvarorEvur::TRevUvarorEvur(TComponent* AOwner) : TBaseGrid(AOwner) {
  const bool designing = ComponentState().Contains(csDesigning);
  TControlStyle style = ControlStyle();
  style.Include(csAcceptsControls);
  SetControlStyle(style);
  SetDrawingStyle(gdsClassic);
  FFixedGradientColors.fill(clNone);

  FFooterPanel = new TFooterPanel(this);
  FSearchPanel = new TSearchPanel(this);
  for (TCustomPanel* panel : {static_cast<TCustomPanel*>(FFooterPanel), static_cast<TCustomPanel*>(FSearchPanel)}) {
    panel->SetAlign(alBottom);
    panel->SetHeight(0);
    panel->SetBorderWidth(0);
  }
  FSearchPanel->OnEditChange = [this](TObject* sender) { SearchEditChanged(sender); };
  FSearchPanel->OnForwardClick = [this](TObject* sender) { SearchBarFindNext(sender); };
  FSearchPanel->OnBackwardClick = [this](TObject* sender) { SearchBarFindPrev(sender); };
  FSearchPanel->OnHighlightClick = [this](TObject* sender) { SearchBarHighlight(sender); };
  FSearchPanel->OnExitClick = [this](TObject* sender) { SearchBarClose(sender); };

  CreateOptionObjects();
  CreateLists();

  FFixedFont = std::make_unique<TFont>();
  FFixedFont->SetName(u"Tahoma");
  FFixedFont->SetStyle({fsBold});
  FFixedFont->OnChange = [this](TObject* sender) { RepaintOnChange(sender); };
  FActiveCellFont = std::make_unique<TFont>();
  FActiveCellFont->SetStyle({fsBold});
  if (designing) FActiveCellFont->SetName(u"Tahoma");
  FActiveCellFont->OnChange = [this](TObject* sender) { RepaintOnChange(sender); };
  FWorkFont = std::make_unique<TFont>();
  FRowIndicator = std::make_unique<TBitmap>();
  FRowCheckGraphic = std::make_unique<TCellGraphic>();

  SetRowCount(10);
  SetBounds(Left(), Top(), 400, 250);
  FGridAutoSize = false;
  SetDefaultRowHeight(22);
  FFixedRowHeight = DefaultRowHeight();
  FFloatFormat = u"%.2f";
  FCheckTrue = u"Y";
  FCheckFalse = u"N";
  FXMLEncoding = u"ISO-8859-1";
  FFilterDropDownClear = u"(All)";
  FLook = glXP;
  SetFixedGradientColor(fgcFrom, clWhite);
  SetFixedGradientColor(fgcTo, static_cast<TColor>(ColorToRGB(clBtnFace)));

  SubscribeToFormResize();
  ReadSystemFacts();
  FScrollWidth = GetSystemMetrics(SM_CXVSCROLL);
  FScrollType = ssNormal;
  FScrollColor = clNone;

  FDropList = Hidden(new TDropList(this), this, false);
  FDropList->SetBounds(0, 0, 0, 0);
  FDropList->OnSelect = [this](TObject*, int32_t index) { FilterListSelect(index); };
  FDropCheckList = Hidden(new TDropCheckList(this), this, false);
  FDropCheckList->SetBounds(0, 0, 0, 0);
  FDropCheckList->OnSelect = [this](TObject*, int32_t) { FilterCheckListApply(); };
  FScrollHintWnd = new THTMLHintWindow(this);
  FOldLeftCol = LeftCol();
  FOldTopRow = TopRow();

  if (!designing) CreateEditorsAndWindows();
  HoverHintMarker() = -21;
}

void TRevUvarorEvur::CreateOptionObjects() {
  const bool designing = ComponentState().Contains(csDesigning);
  const bool freshInDesigner =
      designing &&
      !(Owner() && (Owner()->ComponentState().Contains(csReading) || Owner()->ComponentState().Contains(csLoading)));
  FSearchFooter = std::make_unique<TSearchFooter>(this, freshInDesigner);
  FSearchFooter->OnChange = [this](TObject* sender) { SearchFooterChanged(sender); };
  FFloatingFooter = std::make_unique<TFloatingFooter>(this);
  FPrintSettings = std::make_unique<TPrintSettings>(this);
  FHTMLSettings = std::make_unique<THTMLSettings>();
  FSortSettings = std::make_unique<TSortSettings>(this);
  FDragDropSettings = std::make_unique<TDragDropSettings>(this);
  FDragScrollOptions = std::make_unique<TDragScrollOptions>();
  FControlLook = std::make_unique<TControlLook>(this);
  FNavigation = std::make_unique<TNavigation>();
  FNavigation->OnChange = [this](TObject* sender) { NavigationChanged(sender); };
  FColumnSize = std::make_unique<TColumnSize>(this);
  FCellNode = std::make_unique<TCellNode>(this);
  FBands = std::make_unique<TBands>();
  FBands->OnChange = [this](TObject* sender) { RepaintOnChange(sender); };
  FSizeWhileTyping = std::make_unique<TSizeWhileTyping>();
  FMouseActions = std::make_unique<TMouseActions>(this);
  FMouseActions->OnChange = [this](TObject* sender) { MouseActionsChanged(sender); };
  FMouseActions->OnIsDesigning = [this](TObject*, bool& isDesigning) { isDesigning = IsDesigning(); };
  FMouseActions->OnInvalidate = [this](TObject* sender) { MouseActionsInvalidate(sender); };
  FGrouping = std::make_unique<TGrouping>();
  FBalloon = std::make_unique<TBalloonSettings>();
  FBalloon->OnEnableChange = [this](TObject* sender) { BalloonEnableChanged(sender); };
  FShowModified = std::make_unique<TShowModified>();
  FShowModified->OnChange = [this](TObject* sender) { RepaintOnChange(sender); };
  FProgressAppearance = std::make_unique<TGridProgressAppearance>();
  FProgressAppearance->OnChange = [this](TObject* sender) { RepaintOnChange(sender); };
  FSyncGrid = std::make_unique<TSyncGrid>(this);
  FBackGround = std::make_unique<TBackGround>(this);
  FFilterDropDown = std::make_unique<TFilterDropDown>();
  FFilterDropDown->OnChange = [this](TObject* sender) { RepaintOnChange(sender); };
  FFocusHelper = std::make_unique<TFocusHelper>(this);
  FOfficeHint = std::make_unique<TDazHintInfo>();
  FFilter = std::make_unique<TFilter>(this);
  FRowItems = std::make_unique<TGridItems>();
}

void TRevUvarorEvur::CreateLists() {
  FColumnHeaders = std::make_unique<TStringList>();
  FColumnHeaders->OnChange = [this](TObject* sender) { ColumnHeadersChanged(sender); };
  FRowHeaders = std::make_unique<TStringList>();
  FRowHeaders->OnChange = [this](TObject* sender) { RowHeadersChanged(sender); };
  FLookupItems = std::make_unique<TStringList>();
  FSortList = std::make_unique<TStringList>();
  FFilterList = std::make_unique<TStringList>();
  FFilterList->SetSorted(true);
  FFilterList->SetDuplicates(dupIgnore);
  FDisjunctRows = std::make_unique<TIntList>(0, 0);
  FDisjunctCols = std::make_unique<TIntList>(0, 0);
  FSortIndexList = std::make_unique<TSortIndexList>();
  FSortXRef = std::make_unique<TIntList>(0, 0);
  FUnSortXRef = std::make_unique<TIntList>(0, 0);
  FMergedColumns = std::make_unique<TIntList>(0, 0);
  FMergedColumns->OnChange = [this](TObject* sender, int32_t, int32_t) { MergedColumnsChanged(sender); };
  FSelectedCells = std::make_unique<TIntList>(0, 0);
  FSelectedRows = std::make_unique<TIntList>(0, 0);
  FSelectedCols = std::make_unique<TIntList>(0, 0);
  FModifiedRows = std::make_unique<TIntList>(0, 0);
  FEnabledRows = std::make_unique<TIntList>(0, 0);
  FColumnOrder = std::make_unique<TIntList>(0, 0);
  // Both are tied to no cell: their cell coordinates carry the fill value.
  FIgnoreColumns = std::make_unique<TIntList>(-1, -1);
  FColumnSizes = std::make_unique<TIntList>(-1, -1);
  FControlList = std::make_unique<TControlList>();
}

void TRevUvarorEvur::ReadSystemFacts() {
  const TPlatformProfile& profile = PlatformProfile();
  FIsWinXP = IsWindowsXPOrLater();
  FIsWin7 = profile.WindowsMajor > 6 || (profile.WindowsMajor == 6 && profile.WindowsMinor != 0);
  FIsComCtl6 = (GetFileVersion(u"COMCTL32.DLL") >> 16) > 5;
  FIsVista = KernelHasLocaleInfoEx();
  FBorderColor = FIsWinXP ? TColor(0xB99D7F) : TColor(0x808080);
}

void TRevUvarorEvur::CreateEditorsAndWindows() {
  FFocusWindow = new TGridFocusWindow(this);
  for (TArrowDirection direction : {arrUp, arrDown, arrLeft, arrRight})
    FArrows[direction] = new TArrowWindow(this, direction);
  FCombobox = Hidden(new TGridCombo(this), this, true);
  FCombobox->SetIsWinXP(FIsWinXP);
  FCombobox->SetIsVista(FIsVista && FIsComCtl6);
  FStyle = tsWindowsXP;
  FTransEdit = Hidden(new TGridTransEdit(this), this, false);
  FTransEdit->Grid = this;
  FTransEdit->SetBorderStyle(bsNone);
  FTransCombo = Hidden(new TGridTransCombo(this), this, false);
  FTransCombo->Grid = this;
  FCheckBox = Hidden(new TGridCheckBox(this), this, true);
  FEditBtn = Hidden(new TGridEditBtn(this), this, true);
  FEditBtn->SetButtonCaption(u"...");
  FEditBtn->SetBorderStyle(bsNone);
  FUnitEditBtn = Hidden(new TGridUnitEditBtn(this), this, true);
  FUnitEditBtn->SetButtonCaption(u"...");
  FUnitEditBtn->SetBorderStyle(bsNone);
  FUnitEditBtn->OnUnitChanged = [this](TObject* sender, const String& unit) {
    if (OnUnitChanged) OnUnitChanged(sender, DisplColIndex(Col()), Row(), unit);
  };
  FButton = Hidden(new TGridButton(this), this, true);
  FHeaderDragButton = Hidden(new THeaderDragButton(this), this, true);
  FHeaderDragButton->Grid = this;
  FControlEdit = Hidden(new TControlEdit(this), this, false);
  FControlCombo = Hidden(new TControlCombo(this), this, false);
  FCellScrollBar = new TScrollBar(this);
  FPaintScrollBar = new TScrollBar(this);
}

TRevUvarorEvur::~TRevUvarorEvur() {
  FDestroying = true;
  if (TDazInplaceEdit* editor = NormalEdit()) editor->DetachFromGrid();
  if (FocusFrameGrid == this) FocusFrameGrid = nullptr;
  RestoreLinkControl();
  BalloonDone();
  UnsubscribeFromFormResize();
  ListenToThemeChanges(false);
  if (FColumnSize->Save()) SaveColSizes();
  ClearAllCellsOnDestroy();
  if (!ComponentState().Contains(csDesigning)) FreeEditorsAndWindows();
  SetCursor(FLoadedCursor);
}

void TRevUvarorEvur::ClearAllCellsOnDestroy() {
  SaveHiddenCells = false;
  FClearTextOnly = false;
  // Every record has one owner: a hidden row's texts or a cell slot. Slots
  // past the counts (a count lowered by hand keeps them) are the base grid's
  // to free, whatever clearing the whole grid said about records.
  FreeHiddenRowRecords();
  const bool beyondCounts = CellStore().RowExtent() > RowCount() || CellStore().ColumnExtent() > TotalColCount();
  if (HasCellPropsCreated()) ClearRect(0, 0, TotalColCount() - 1, RowCount() - 1);
  if (beyondCounts) SetHasCellPropsCreated(true);
}

void TRevUvarorEvur::FreeEditorsAndWindows() {
  // Each reference is cleared before its object goes, so nothing reaches a
  // freed editor while the others are freed.
  auto release = [](auto*& control) {
    auto* doomed = control;
    control = nullptr;
    delete doomed;
  };
  release(FFocusWindow);
  for (auto*& arrow : FArrows) release(arrow);
  release(FCombobox);
  release(FTransEdit);
  release(FTransCombo);
  release(FCheckBox);
  release(FEditBtn);
  release(FUnitEditBtn);
  release(FButton);
  release(FHeaderDragButton);
  release(FControlEdit);
  release(FControlCombo);
  release(FCellScrollBar);
  release(FPaintScrollBar);
  release(FSpinEdit);
  release(FDateTimePicker);
  release(FDateTimeEdit);
  release(FRichEdit);
  release(FInplaceRichEdit);
  for (auto*& editor : FDropDownEditors) release(editor);
}
