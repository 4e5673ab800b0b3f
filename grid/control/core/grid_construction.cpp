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
#include "grid/control/core/grid_control_p.h"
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

// Takes a control just made, puts it on its parent and hides it, and hands the same pointer back,
// so creation and set-up fit into one assignment. With disabled set, whoever shows the control
// later also has to enable it.
template <class T>
T* Hidden(T* control, TWinControl* parent, bool disabled) {
  control->SetParent(parent);
  control->SetVisible(false);
  if (disabled) control->SetEnabled(false);
  return control;
}

}  // namespace

// The static lives in the function, so one integer serves every grid in the program. It is 8009
// until the first grid is constructed; the reference returned lets callers write it as well as
// read it.
int32_t& TRevUvarorEvur::HoverHintMarker() {
  static int32_t marker = 8009;
  return marker;
}

// Priv is made in the initializer list because nearly every line of the body writes through it.
// Each TRevUvarorEvurSteps here is a temporary that works on this grid and is gone after its call;
// what it builds stays in Priv. Virtual calls made from here end at this class, so an override in
// a descendant does not see them.
TRevUvarorEvur::TRevUvarorEvur(TComponent* AOwner)
    : TBaseGrid(AOwner), Priv(std::make_unique<TRevUvarorEvurPrivate>()) {
  const bool designing = ComponentState().Contains(csDesigning);
  TControlStyle style = ControlStyle();
  style.Include(csAcceptsControls);
  SetControlStyle(style);
  SetDrawingStyle(gdsClassic);
  // The 3-D look follows Flat (see SetFlat), never the parent's.
  SetCtl3D(true);
  // Every entry starts without a colour. Only fgcFrom and fgcTo are given one further down; the
  // others stay clNone.
  Priv->FFixedGradientColors.fill(clNone);
  Priv->FFlatBars.Attach(this);

  // Both panels are made with the grid as their owner and are not among the objects the destructor
  // body deletes, so their release rests on that ownership.
  Priv->FFooterPanel = new TFooterPanel(this);
  Priv->FSearchPanel = new TSearchPanel(this);
  for (TCustomPanel* panel :
       {static_cast<TCustomPanel*>(Priv->FFooterPanel), static_cast<TCustomPanel*>(Priv->FSearchPanel)}) {
    // Docked at the bottom with height 0, the panels take no room from the cells until something
    // gives them a height.
    panel->SetAlign(alBottom);
    panel->SetHeight(0);
    panel->SetBorderWidth(0);
  }
  Priv->FSearchPanel->OnEditChange = [this](TObject* sender) { SearchEditChanged(sender); };
  Priv->FSearchPanel->OnForwardClick = [this](TObject* sender) { SearchBarFindNext(sender); };
  Priv->FSearchPanel->OnBackwardClick = [this](TObject* sender) { SearchBarFindPrev(sender); };
  Priv->FSearchPanel->OnHighlightClick = [this](TObject* sender) { SearchBarHighlight(sender); };
  Priv->FSearchPanel->OnExitClick = [this](TObject* sender) { SearchBarClose(sender); };

  // The option objects and lists come before the dimension and size setters below, because
  // SetRowCount is declared to keep the floating footer's row last and so depends on state built
  // here.
  TRevUvarorEvurSteps(*this).CreateOptionObjects();
  TRevUvarorEvurSteps(*this).CreateLists();

  Priv->FFixedFont = std::make_unique<TFont>();
  Priv->FFixedFont->SetName(u"Tahoma");
  Priv->FFixedFont->SetStyle({fsBold});
  // Assigned after the name and style are set, so those first settings do not ask for a repaint.
  // The handler makes its own steps object on each call.
  Priv->FFixedFont->OnChange = [this](TObject* sender) { TRevUvarorEvurSteps(*this).RepaintOnChange(sender); };
  Priv->FActiveCellFont = std::make_unique<TFont>();
  Priv->FActiveCellFont->SetStyle({fsBold});
  // Outside design mode only the style is set here, and the name stays whatever a new TFont has.
  if (designing) Priv->FActiveCellFont->SetName(u"Tahoma");
  Priv->FActiveCellFont->OnChange = [this](TObject* sender) { TRevUvarorEvurSteps(*this).RepaintOnChange(sender); };
  Priv->FWorkFont = std::make_unique<TFont>();
  Priv->FRowIndicator = std::make_unique<TBitmap>();
  Priv->FRowCheckGraphic = std::make_unique<TCellGraphic>();

  SetRowCount(10);
  SetBounds(Left(), Top(), 400, 250);
  Priv->FGridAutoSize = false;
  SetDefaultRowHeight(22);
  // Read back after the setter above, so the fixed row height starts equal to the default height
  // the grid really took. Moving this line up would copy the earlier default.
  Priv->FFixedRowHeight = DefaultRowHeight();
  Priv->FFloatFormat = kInitialFloatFormat;
  Priv->FCheckTrue = u"Y";
  Priv->FCheckFalse = u"N";
  Priv->FXMLEncoding = u"ISO-8859-1";
  Priv->FFilterDropDownClear = kInitialFilterDropDownClear;
  Priv->FLook = glXP;
  SetFixedGradientColor(fgcFrom, clWhite);
  // ColorToRGB turns the system colour into a plain RGB value once, so a later change of the
  // system colours does not alter this end of the gradient by itself.
  SetFixedGradientColor(fgcTo, static_cast<TColor>(ColorToRGB(clBtnFace)));

  TRevUvarorEvurSteps(*this).SubscribeToFormResize();
  // Has to run before CreateEditorsAndWindows, which passes FIsWinXP, FIsVista and FIsComCtl6 on
  // to the combo box.
  TRevUvarorEvurSteps(*this).ReadSystemFacts();
  Priv->FScrollWidth = GetSystemMetrics(SM_CXVSCROLL);
  Priv->FScrollType = ssNormal;
  Priv->FScrollColor = clNone;

  // The two filter lists and the scroll hint window are made in design mode too, unlike the
  // editors created at the end of the constructor.
  Priv->FDropList = Hidden(new TDropList(this), this, false);
  Priv->FDropList->SetBounds(0, 0, 0, 0);
  Priv->FDropList->OnSelect = [this](TObject*, int32_t index) { FilterListSelect(index); };
  Priv->FDropCheckList = Hidden(new TDropCheckList(this), this, false);
  Priv->FDropCheckList->SetBounds(0, 0, 0, 0);
  // The index is dropped here, unlike in the plain list above: applying the check list takes no
  // single entry.
  Priv->FDropCheckList->OnSelect = [this](TObject*, int32_t) { FilterCheckListApply(); };
  Priv->FScrollHintWnd = new THTMLHintWindow(this);
  Priv->FOldLeftCol = LeftCol();
  Priv->FOldTopRow = TopRow();

  // The destructor tests the same design-mode flag before it frees these objects, so the two
  // conditions have to stay alike.
  if (!designing) TRevUvarorEvurSteps(*this).CreateEditorsAndWindows();
  // The marker is shared, so constructing any grid resets it for all grids that already exist.
  HoverHintMarker() = -21;
}

// The handlers set here outlive the steps object that sets them: they hold
// the grid itself.
void TRevUvarorEvurSteps::CreateOptionObjects() {
  const bool designing = G.ComponentState().Contains(csDesigning);
  // True for a grid newly placed in the designer, false while its owner is being read or loaded
  // from a stream, and false at run time. A designing grid without an owner counts as fresh,
  // because the inner test fails on the null owner before asking for its state.
  const bool freshInDesigner = designing && !(G.Owner() && (G.Owner()->ComponentState().Contains(csReading) ||
                                                            G.Owner()->ComponentState().Contains(csLoading)));
  Priv->FSearchFooter = std::make_unique<TSearchFooter>(&G, freshInDesigner);
  Priv->FSearchFooter->OnChange = [&G = G](TObject* sender) { G.SearchFooterChanged(sender); };
  Priv->FFloatingFooter = std::make_unique<TFloatingFooter>(&G);
  Priv->FPrintSettings = std::make_unique<TPrintSettings>(&G);
  Priv->FHTMLSettings = std::make_unique<THTMLSettings>();
  Priv->FSortSettings = std::make_unique<TSortSettings>(&G);
  Priv->FDragDropSettings = std::make_unique<TDragDropSettings>(&G);
  Priv->FDragScrollOptions = std::make_unique<TDragScrollOptions>();
  Priv->FControlLook = std::make_unique<TControlLook>(&G);
  Priv->FNavigation = std::make_unique<TNavigation>();
  Priv->FNavigation->OnChange = [&G = G](TObject* sender) { G.NavigationChanged(sender); };
  Priv->FColumnSize = std::make_unique<TColumnSize>(&G);
  // Switching stretching on stretches the column at once when the grid has a parent.
  Priv->FColumnSize->OnStretchChange = [&G = G](TObject*) {
    if (G.Parent()) G.StretchColumnToFit(G.Priv->FColumnSize->StretchColumn());
  };
  Priv->FCellNode = std::make_unique<TCellNode>(&G);
  Priv->FBands = std::make_unique<TBands>();
  Priv->FBands->OnChange = [&G = G](TObject* sender) { TRevUvarorEvurSteps(G).RepaintOnChange(sender); };
  Priv->FSizeWhileTyping = std::make_unique<TSizeWhileTyping>();
  Priv->FMouseActions = std::make_unique<TMouseActions>(&G);
  Priv->FMouseActions->OnChange = [&G = G](TObject* sender) { G.MouseActionsChanged(sender); };
  // The answer goes back through the reference parameter, so the mouse settings ask the grid at
  // the moment they need to know.
  Priv->FMouseActions->OnIsDesigning = [&G = G](TObject*, bool& isDesigning) { isDesigning = G.IsDesigning(); };
  Priv->FMouseActions->OnInvalidate = [&G = G](TObject* sender) { G.MouseActionsInvalidate(sender); };
  Priv->FGrouping = std::make_unique<TGrouping>();
  Priv->FBalloon = std::make_unique<TBalloonSettings>();
  Priv->FBalloon->OnEnableChange = [&G = G](TObject* sender) { TRevUvarorEvurSteps(G).BalloonEnableChanged(sender); };
  Priv->FShowModified = std::make_unique<TShowModified>();
  // The marker stands in the first shown column; repainting the whole grid
  // covers it, also where a merged area reaches into that column.
  Priv->FShowModified->OnChange = [&G = G](TObject* sender) { TRevUvarorEvurSteps(G).RepaintOnChange(sender); };
  Priv->FProgressAppearance = std::make_unique<TGridProgressAppearance>();
  Priv->FProgressAppearance->OnChange = [&G = G](TObject* sender) { TRevUvarorEvurSteps(G).RepaintOnChange(sender); };
  Priv->FSyncGrid = std::make_unique<TSyncGrid>(&G);
  Priv->FBackGround = std::make_unique<TBackGround>(&G);
  Priv->FFilterDropDown = std::make_unique<TFilterDropDown>();
  Priv->FFilterDropDown->OnChange = [&G = G](TObject* sender) { TRevUvarorEvurSteps(G).RepaintOnChange(sender); };
  Priv->FFocusHelper = std::make_unique<TFocusHelper>(&G);
  Priv->FOfficeHint = std::make_unique<TDazHintInfo>();
  Priv->FFilter = std::make_unique<TFilter>(&G);
  // The row items are handed the address of the grid's own parked cell table, not a separate
  // table.
  Priv->FRowItems = std::make_unique<TGridItems>(&G.ParkedCellTable());
}

void TRevUvarorEvurSteps::CreateLists() {
  Priv->FColumnHeaders = std::make_unique<TStringList>();
  Priv->FColumnHeaders->OnChange = [&G = G](TObject* sender) { TRevUvarorEvurSteps(G).ColumnHeadersChanged(sender); };
  Priv->FRowHeaders = std::make_unique<TStringList>();
  Priv->FRowHeaders->OnChange = [&G = G](TObject* sender) { TRevUvarorEvurSteps(G).RowHeadersChanged(sender); };
  Priv->FLookupItems = std::make_unique<TStringList>();
  Priv->FSortList = std::make_unique<TStringList>();
  Priv->FFilterList = std::make_unique<TStringList>();
  // Sorting has to be on for dupIgnore to work: a string list looks for duplicates only while it
  // is sorted. Adding b, a, b then leaves a, b, so each value is listed once.
  Priv->FFilterList->SetSorted(true);
  Priv->FFilterList->SetDuplicates(dupIgnore);
  Priv->FDisjunctRows = std::make_unique<TIntList>(0, 0);
  Priv->FDisjunctCols = std::make_unique<TIntList>(0, 0);
  Priv->FSortIndexList = std::make_unique<TSortIndexList>();
  Priv->FSortXRef = std::make_unique<TIntList>(0, 0);
  Priv->FUnSortXRef = std::make_unique<TIntList>(0, 0);
  Priv->FMergedColumns = std::make_unique<TIntList>(0, 0);
  Priv->FMergedColumns->OnChange = [&G = G](TObject* sender, int32_t, int32_t) { G.MergedColumnsChanged(sender); };
  Priv->FSelectedCells = std::make_unique<TIntList>(0, 0);
  Priv->FSelectedRows = std::make_unique<TIntList>(0, 0);
  Priv->FSelectedCols = std::make_unique<TIntList>(0, 0);
  Priv->FModifiedRows = std::make_unique<TIntList>(0, 0);
  Priv->FEnabledRows = std::make_unique<TIntList>(0, 0);
  Priv->FColumnOrder = std::make_unique<TIntList>(0, 0);
  // Both are tied to no cell: their cell coordinates carry the fill value.
  Priv->FIgnoreColumns = std::make_unique<TIntList>(-1, -1);
  Priv->FColumnSizes = std::make_unique<TIntList>(-1, -1);
  Priv->FControlList = std::make_unique<TControlList>();
}

void TRevUvarorEvurSteps::ReadSystemFacts() {
  const TPlatformProfile& profile = PlatformProfile();
  Priv->FIsWinXP = IsWindowsXPOrLater();
  // True for every version above 6.0: 6.0 gives false, 6.1 and 10.0 give true.
  Priv->FIsWin7 = profile.WindowsMajor > 6 || (profile.WindowsMajor == 6 && profile.WindowsMinor != 0);
  // The shift keeps the major version from the high 16 bits. Version 6.0 is 0x00060000 and gives
  // 6, which passes; 5.82 is 0x00050052 and gives 5, which does not.
  Priv->FIsComCtl6 = (GetFileVersion(u"COMCTL32.DLL") >> 16) > 5;
  // Decided by probing the kernel rather than by comparing the version numbers used above.
  Priv->FIsVista = KernelHasLocaleInfoEx();
  // TColor holds blue, green, red from the high byte down, so 0xB99D7F is red 127, green 157, blue
  // 185, a soft blue. The other value is a mid grey.
  Priv->FBorderColor = Priv->FIsWinXP ? TColor(0xB99D7F) : TColor(0x808080);
}

// Runs only outside design mode. Each object stored here needs a matching release in
// FreeEditorsAndWindows, so a new editor has to be added in both places.
void TRevUvarorEvurSteps::CreateEditorsAndWindows() {
  Priv->FFocusWindow = new TGridFocusWindow(&G);
  for (TArrowDirection direction : {arrUp, arrDown, arrLeft, arrRight})
    Priv->FMoveFeedback.SetArrow(direction, new TArrowWindow(&G, direction));
  Priv->FCombobox = Hidden(new TGridCombo(&G), &G, true);
  Priv->FCombobox->SetIsWinXP(Priv->FIsWinXP);
  // Both facts are needed: a system that passes the kernel probe but has common controls below
  // version 6 does not count.
  Priv->FCombobox->SetIsVista(Priv->FIsVista && Priv->FIsComCtl6);
  Priv->FStyle = tsWindowsXP;
  Priv->FTransEdit = Hidden(new TGridTransEdit(&G), &G, false);
  Priv->FTransEdit->Grid = &G;
  Priv->FTransEdit->SetBorderStyle(bsNone);
  Priv->FTransCombo = Hidden(new TGridTransCombo(&G), &G, false);
  Priv->FTransCombo->Grid = &G;
  Priv->FCheckBox = Hidden(new TGridCheckBox(&G), &G, true);
  Priv->FEditBtn = Hidden(new TGridEditBtn(&G), &G, true);
  Priv->FEditBtn->SetButtonCaption(u"...");
  Priv->FEditBtn->SetBorderStyle(bsNone);
  Priv->FUnitEditBtn = Hidden(new TGridUnitEditBtn(&G), &G, true);
  Priv->FUnitEditBtn->SetButtonCaption(u"...");
  Priv->FUnitEditBtn->SetBorderStyle(bsNone);
  // The event reports the cell that is current when the unit changes, not one remembered from the
  // start of the edit. Without a handler assigned nothing happens.
  Priv->FUnitEditBtn->OnUnitChanged = [&G = G](TObject* sender, const String& unit) {
    if (G.OnUnitChanged) G.OnUnitChanged(sender, G.Col(), G.Row(), unit);
  };
  Priv->FButton = Hidden(new TGridButton(&G), &G, true);
  Priv->FHeaderDragButton = Hidden(new THeaderDragButton(&G), &G, true);
  Priv->FHeaderDragButton->Grid = &G;
  Priv->FControlEdit = Hidden(new TControlEdit(&G), &G, false);
  Priv->FControlCombo = Hidden(new TControlCombo(&G), &G, false);
  // Unlike the editors above, the two scroll bars get an owner but no parent here, so they cannot
  // appear until one is set.
  Priv->FCellScrollBar = new TScrollBar(&G);
  Priv->FPaintScrollBar = new TScrollBar(&G);
}

// The grid first cuts its ties to the outside (editor, focus frame, link control, tooltip, form,
// theme), then saves, then empties its cells, and frees the editors near the end. Priv and the
// option objects in it are still whole throughout the body.
TRevUvarorEvur::~TRevUvarorEvur() {
  // Raised before anything else, so that code reached from the steps below can tell the grid is
  // going.
  Priv->FDestroying = true;
  if (TDazInplaceEdit* editor = NormalEdit()) editor->DetachFromGrid();
  // The pointer is shared between grids. It is cleared only when it names this one, so that it
  // neither dangles nor takes the frame from another grid.
  if (FocusFrameGrid == this) FocusFrameGrid = nullptr;
  RestoreLinkControl();
  BalloonDone();
  TRevUvarorEvurSteps(*this).UnsubscribeFromFormResize();
  TRevUvarorEvurSteps(*this).ListenToThemeChanges(false);
  // Saving comes before the cells are cleared, while the columns and the ColumnSize settings are
  // still intact.
  if (Priv->FColumnSize->Save()) SaveColSizes();
  TRevUvarorEvurSteps(*this).ClearAllCellsOnDestroy();
  if (!ComponentState().Contains(csDesigning)) TRevUvarorEvurSteps(*this).FreeEditorsAndWindows();
  SetCursor(Priv->FLoadedCursor);
}

// Works in three passes: the records of hidden rows, then slots beyond the current counts, then
// the cells within the counts through ClearRect.
void TRevUvarorEvurSteps::ClearAllCellsOnDestroy() {
  G.SaveHiddenCells = false;
  // With this flag left on, clearing would keep the cells' properties, and their records would not
  // be freed by the final ClearRect.
  Priv->FClearTextOnly = false;
  // Every record has one owner: a hidden row's texts or a cell slot.
  FreeHiddenRowRecords();
  // Slots past the counts (a count lowered by hand keeps them) may hold
  // records whatever clearing the whole grid said about records; they go
  // here, while the cell graphics they may hold still have their owner.
  const TGridCellStore& store = G.CellStore();
  // The column count includes hidden columns, since their cells remain in storage.
  const int32_t cols = G.TotalColCount(), rows = G.RowCount();
  // Visits only slots outside the counts. With 5 columns and 10 rows in a store of 6 by 12,
  // columns 0 to 4 start at row 10 and visit two slots each, while column 5 is past the count and
  // is visited from row 0, 22 slots in all.
  for (int32_t c = 0; c < store.ColumnExtent(); ++c)
    for (int32_t r = c < cols ? rows : 0; r < store.RowExtent(); ++r)
      if (TCellProperties* props = TRevUvarorEvur::RecordIn(G.GridObjects(c, r))) {
        // The slot is emptied before the record goes, so the cell never points at a freed record.
        // Objects that RecordIn does not recognise as records are left in place.
        G.SetGridObjects(c, r, nullptr);
        DeleteRecord(props);
      }
  // The corners are inclusive, hence the minus ones. A grid that never created cell properties
  // skips this pass.
  if (G.HasCellPropsCreated()) G.ClearRect(0, 0, cols - 1, rows - 1);
}

void TRevUvarorEvurSteps::FreeEditorsAndWindows() {
  // Each reference is cleared before its object goes, so nothing reaches a
  // freed editor while the others are freed.
  auto release = [](auto*& control) {
    // The parameter is a reference to the pointer, so setting it to null changes the field in Priv
    // itself.
    auto* doomed = control;
    control = nullptr;
    delete doomed;
  };
  release(Priv->FFocusWindow);
  // The arrows are reached through a getter and a setter, which release cannot bind to, so the
  // same order of clearing and deleting is written out.
  for (TArrowDirection direction : {arrUp, arrDown, arrLeft, arrRight}) {
    TArrowWindow* arrow = Priv->FMoveFeedback.Arrow(direction);
    Priv->FMoveFeedback.SetArrow(direction, nullptr);
    delete arrow;
  }
  release(Priv->FCombobox);
  release(Priv->FTransEdit);
  release(Priv->FTransCombo);
  release(Priv->FCheckBox);
  release(Priv->FEditBtn);
  release(Priv->FUnitEditBtn);
  release(Priv->FButton);
  release(Priv->FHeaderDragButton);
  release(Priv->FControlEdit);
  release(Priv->FControlCombo);
  release(Priv->FCellScrollBar);
  release(Priv->FPaintScrollBar);
  // From here on come editors that are made on first use. Deleting a null pointer does nothing, so
  // one that was never needed requires no test.
  release(Priv->FSpinEdit);
  release(Priv->FDateTimePicker);
  release(Priv->FDateTimeEdit);
  release(Priv->FRichEdit);
  release(Priv->FInplaceRichEdit);
  // Looping by reference clears the entries in the container itself, which keeps its size and ends
  // up holding null pointers.
  for (auto*& editor : Priv->FDropDownEditors) release(editor);
}
