// The main window's controls come from its description (MainForm.form): the
// picture and the tree on the left, the settings panels beside them, the
// total results on the right, the section charts below, the run bar under
// them and the status bar at the bottom. The code here draws the picture,
// connects the handlers and lays the results out as the window's size
// changes: they grow with the window; below its minimum size the controls
// would overlap.
#include <algorithm>

#include "app/model/Section.h"
#include "app/windows/FormDescription.h"
#include "app/windows/MainForm.h"
#include "app/windows/ResultCharts.h"
#include "app/windows/RiverSystemPicture.h"
#include "app/windows/TextChildWindow.h"
#include "chart/control/chart_control.h"
#include "chart/series/bars/bar_series.h"
#include "chart/series/lines/line_series.h"
#include "chart/series/lines/point_series.h"
#include "controls/trackbar/custom_track_bar.h"
#include "controls/trackbar/track_bar_buttons.h"
#include "grid/control/core/grid_control.h"
#include "grid/workbook/grid_workbook.h"
#include "platform/rtl/files.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/actions/action_list.h"
#include "platform/ui/actions/edit_actions.h"
#include "platform/ui/actions/window_actions.h"
#include "platform/ui/components/application.h"
#include "platform/ui/controls/buttons/button.h"
#include "platform/ui/controls/containers/panel.h"
#include "platform/ui/controls/containers/scroll_box.h"
#include "platform/ui/controls/display/image.h"
#include "platform/ui/controls/display/label.h"
#include "platform/ui/controls/display/status_bar.h"
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/controls/lists/tree_view.h"
#include "platform/ui/controls/lists/value_list_editor.h"
#include "platform/ui/controls/ranges/up_down.h"
#include "platform/ui/dialogs/file_dialogs.h"

namespace {

// The window's and the section strip's heights in the description: the
// strip grows by a quarter of what the window grows beyond its first height
// and shrinks alike below it, down to the height of its heading, the section
// charts' smallest height and the borders of the panel and the scroll box.
constexpr int32_t kWindowHeight = 785;
constexpr int32_t kSectionResultsHeight = 150;
constexpr int32_t kSectionResultsGrowthDivisor = 4;
constexpr int32_t kHeadingHeight = 20;
constexpr int32_t kSectionResultsBorders = 2 + 4;
constexpr int32_t kSectionResultsSmallestHeight = kHeadingHeight + kSectionChartHeight + kSectionResultsBorders;
// A result chart this high keeps a plot area of about half its height below
// its title and above its axis labels.
constexpr int32_t kReadableChartHeight = 100;
// The summary's longest contents: its title and the five lines of a year
// with both kinds of flood.
constexpr int32_t kSummaryLongestRows = 6;
// The summary's rows when room is short: the line's text and a little air.
constexpr int32_t kCompactSummaryRowHeight = 16;
constexpr int32_t kRunBarMargin = 8;
constexpr int32_t kRunBarButtonWidth = 90;
constexpr int32_t kRunBarButtonGap = 5;
constexpr int32_t kSliderLeft = 130;
constexpr int32_t kSliderGap = 18;

}  // namespace

TMainForm::TMainForm(TComponent* AOwner, const String& aProgramFolder)
    : TForm(AOwner), FProgramFolder(aProgramFolder.empty() ? ::ProgramFolder() : aProgramFolder) {
  ReadFormDescription(*this, u"TMAINFORM");
  BindDescribedComponents();
  FTotalChartScale = ValueAxisScaleOf(*Chart_AgeClassDistribution);
  FPerYearChartScale = ValueAxisScaleOf(*Chart_NumberAdults);
  // The picture fills the navigation column inside its border.
  auto picture = DrawRiverSystemPicture(Panel1->Width() - 4, kRiverSystemPictureHeight);
  Image1->Picture()->SetGraphic(picture.get());
  // The description gives the slider's step buttons the look they have while it is enabled.
  FSliderButtonsLook = std::make_unique<TTrackBarButtons>(nullptr);
  FSliderButtonsLook->Assign(DazTrackBar1->Buttons());
  FSummaryRowHeight = vleSummary->DefaultRowHeight();
  EnableYearSlider(false);
  // The parameters come from the section workbook and the parameter files,
  // and the run reads them from there: the list shows them without taking
  // edits that would go nowhere.
  TGridOptions sectionDataOptions = vleSectionData->Options();
  sectionDataOptions.Exclude(goEditing);
  vleSectionData->SetOptions(sectionDataOptions);
  ConnectHandlers();
  OnResize = [this](TObject*) { LayOutSectionStrip(); };
  Panel3->OnResize = [this](TObject*) { LayOutTotalResults(); };
  ScrollBox1->OnResize = [this](TObject*) { LayOutSectionCharts(); };
  Panel5->OnResize = [this](TObject*) { LayOutRunBar(); };
  // The panels took their first sizes before they had these handlers.
  LayOutSectionStrip();
  LayOutTotalResults();
  LayOutSectionCharts();
  LayOutRunBar();
}

TMainForm::~TMainForm() {
  // The detached chart windows go with the base class; activation coming
  // back to this window then must not reach its handlers any more.
  OnActivate = nullptr;
  // The text child windows belong to the application but go with this window.
  for (int32_t i = Application()->ComponentCount() - 1; i >= 0; --i)
    if (auto* child = dynamic_cast<TMDIChild*>(Application()->Components(i))) delete child;
}

void TMainForm::BindDescribedComponents() {
  Panel1 = DescribedComponent<TPanel>(*this, u"Panel1");
  Label1 = DescribedComponent<TLabel>(*this, u"Label1");
  Image1 = DescribedComponent<TImage>(*this, u"Image1");
  TreeView1 = DescribedComponent<TTreeView>(*this, u"TreeView1");
  pnlGeneralSettings = DescribedComponent<TPanel>(*this, u"pnlGeneralSettings");
  txtDirSectionData = DescribedComponent<TEdit>(*this, u"txtDirSectionData");
  btnDirSectionData = DescribedComponent<TButton>(*this, u"btnDirSectionData");
  txtSectionDataFile = DescribedComponent<TEdit>(*this, u"txtSectionDataFile");
  btnSectionDataFile = DescribedComponent<TButton>(*this, u"btnSectionDataFile");
  txtYearsOfSimulation = DescribedComponent<TEdit>(*this, u"txtYearsOfSimulation");
  UpDown_YearsOfSimulation = DescribedComponent<TUpDown>(*this, u"UpDown_YearsOfSimulation");
  btnLoadData = DescribedComponent<TButton>(*this, u"btnLoadData");
  pnlUmwelteinfluss = DescribedComponent<TPanel>(*this, u"pnlUmwelteinfluss");
  txtEnvironmentalVariabilty = DescribedComponent<TEdit>(*this, u"txtEnvironmentalVariabilty");
  UpDown_EnvironmentalVariabilty = DescribedComponent<TUpDown>(*this, u"UpDown_EnvironmentalVariabilty");
  txtFloodProbabilityEggs = DescribedComponent<TEdit>(*this, u"txtFloodProbabilityEggs");
  UpDown_FloodProbabilityEggs = DescribedComponent<TUpDown>(*this, u"UpDown_FloodProbabilityEggs");
  txtFloodProbabilityLarva = DescribedComponent<TEdit>(*this, u"txtFloodProbabilityLarva");
  UpDown_FloodProbabilityLarva = DescribedComponent<TUpDown>(*this, u"UpDown_FloodProbabilityLarva");
  lblHabitat = DescribedComponent<TLabel>(*this, u"lblHabitat");
  UpDown_NumberAdultMax = DescribedComponent<TUpDown>(*this, u"UpDown_NumberAdultMax");
  UpDown_NumberSubadultMax = DescribedComponent<TUpDown>(*this, u"UpDown_NumberSubadultMax");
  UpDown_NumberLarveMax = DescribedComponent<TUpDown>(*this, u"UpDown_NumberLarveMax");
  pnlSection = DescribedComponent<TPanel>(*this, u"pnlSection");
  lblSectionData = DescribedComponent<TLabel>(*this, u"lblSectionData");
  vleSectionData = DescribedComponent<TValueListEditor>(*this, u"vleSectionData");
  txtSectionDataIndex = DescribedComponent<TEdit>(*this, u"txtSectionDataIndex");
  Panel3 = DescribedComponent<TPanel>(*this, u"Panel3");
  Chart_AgeClassDistribution = DescribedComponent<TChart>(*this, u"Chart_AgeClassDistribution");
  Series_AgeClassDistribution = DescribedComponent<TBarSeries>(*this, u"Series_AgeClassDistribution");
  vleSummary = DescribedComponent<TValueListEditor>(*this, u"vleSummary");
  Chart_NumberAdults = DescribedComponent<TChart>(*this, u"Chart_NumberAdults");
  Series_CountAdults = DescribedComponent<TPointSeries>(*this, u"Series_CountAdults");
  Series_ImpactFloodEgg = DescribedComponent<TPointSeries>(*this, u"Series_ImpactFloodEgg");
  Series_CountSubadults = DescribedComponent<TLineSeries>(*this, u"Series_CountSubadults");
  Series_ImpactFloodLarve = DescribedComponent<TPointSeries>(*this, u"Series_ImpactFloodLarve");
  Series_Marker = DescribedComponent<TBarSeries>(*this, u"Series_Marker");
  Panel4 = DescribedComponent<TPanel>(*this, u"Panel4");
  ScrollBox1 = DescribedComponent<TScrollBox>(*this, u"ScrollBox1");
  Panel5 = DescribedComponent<TPanel>(*this, u"Panel5");
  Button2 = DescribedComponent<TButton>(*this, u"Button2");
  DazTrackBar1 = DescribedComponent<TDazTrackBar>(*this, u"DazTrackBar1");
  btnExport = DescribedComponent<TButton>(*this, u"btnExport");
  Button3 = DescribedComponent<TButton>(*this, u"Button3");
  Button1 = DescribedComponent<TButton>(*this, u"Button1");
  ActionList1 = DescribedComponent<TActionList>(*this, u"ActionList1");
  FileNew1 = DescribedComponent<TAction>(*this, u"FileNew1");
  FileOpen1 = DescribedComponent<TAction>(*this, u"FileOpen1");
  FileSave1 = DescribedComponent<TAction>(*this, u"FileSave1");
  FileSaveAs1 = DescribedComponent<TAction>(*this, u"FileSaveAs1");
  FileExit1 = DescribedComponent<TAction>(*this, u"FileExit1");
  EditCut1 = DescribedComponent<TEditCut>(*this, u"EditCut1");
  EditCopy1 = DescribedComponent<TEditCopy>(*this, u"EditCopy1");
  EditPaste1 = DescribedComponent<TEditPaste>(*this, u"EditPaste1");
  WindowCascade1 = DescribedComponent<TWindowCascade>(*this, u"WindowCascade1");
  WindowTileVertical1 = DescribedComponent<TWindowTileVertical>(*this, u"WindowTileVertical1");
  WindowArrangeAll1 = DescribedComponent<TWindowArrange>(*this, u"WindowArrangeAll1");
  WindowMinimizeAll1 = DescribedComponent<TWindowMinimizeAll>(*this, u"WindowMinimizeAll1");
  WindowClose1 = DescribedComponent<TWindowClose>(*this, u"WindowClose1");
  HelpAbout1 = DescribedComponent<TAction>(*this, u"HelpAbout1");
  OpenDialog = DescribedComponent<TOpenDialog>(*this, u"OpenDialog");
  dazSG_Sections = DescribedComponent<TRevUvarorEvur>(*this, u"dazSG_Sections");
  dazSG_GridWB = DescribedComponent<TDazGridWorkbook>(*this, u"dazSG_GridWB");
  dazSG_ExportSections = DescribedComponent<TRevUvarorEvur>(*this, u"dazSG_ExportSections");
  StatusBar = DescribedComponent<TStatusBar>(*this, u"StatusBar");
}

// The strip grows upwards: bottom-aligned panels stack by their bottom
// edges, and growing downwards would take it below the run bar.
void TMainForm::LayOutSectionStrip() {
  const int32_t grown = (Height() - kWindowHeight) / kSectionResultsGrowthDivisor;
  const int32_t height = std::max(kSectionResultsSmallestHeight, kSectionResultsHeight + grown);
  const TRect strip = Panel4->BoundsRect();
  Panel4->SetBounds(strip.Left, strip.Bottom - height, strip.Width(), height);
}

// The two charts share the height the heading and the summary list leave.
// The summary has room for its longest contents while that leaves both
// charts readable; short of room it first gives up the rows the year shown
// leaves empty, then makes its rows lower. Counted from the panel itself,
// not from what the per-year chart kept, so the same panel size and summary
// always give the same layout.
void TMainForm::LayOutTotalResults() {
  const int32_t room = Panel3->ClientHeight() - kHeadingHeight;
  const auto leavesChartsReadable = [&](int32_t rows, int32_t rowHeight) {
    return room - SummaryHeight(rows, rowHeight) >= 2 * kReadableChartHeight;
  };
  int32_t rows = kSummaryLongestRows, rowHeight = FSummaryRowHeight;
  if (!leavesChartsReadable(rows, rowHeight)) rows = std::min(rows, vleSummary->RowCount());
  if (!leavesChartsReadable(rows, rowHeight)) rowHeight = std::min(rowHeight, kCompactSummaryRowHeight);
  if (vleSummary->DefaultRowHeight() != rowHeight) vleSummary->SetDefaultRowHeight(rowHeight);
  vleSummary->SetHeight(SummaryHeight(rows, rowHeight));
  Chart_AgeClassDistribution->SetHeight(std::max(0, (room - vleSummary->Height()) / 2));
}

int32_t TMainForm::SummaryHeight(int32_t aRows, int32_t aRowHeight) {
  const int32_t border = vleSummary->Height() - vleSummary->ClientHeight();
  return border + aRows * (aRowHeight + vleSummary->GridLineWidth());
}

// The section charts share the strip's width; narrower than their first
// width they keep it and the strip scrolls sideways. The room is counted
// without scroll bars, so bars left from the previous size do not narrow it.
void TMainForm::LayOutSectionCharts() {
  if (FSectionCharts.empty()) return;
  const auto count = static_cast<int32_t>(FSectionCharts.size());
  const int32_t roomWidth = ScrollBox1->ClientWidth() +
                            (ScrollBox1->VertScrollBar()->IsScrollBarVisible() ? GetSystemMetrics(SM_CXVSCROLL) : 0);
  const int32_t roomHeight = ScrollBox1->ClientHeight() +
                             (ScrollBox1->HorzScrollBar()->IsScrollBarVisible() ? GetSystemMetrics(SM_CYHSCROLL) : 0);
  const int32_t width = std::max(kSectionChartWidth, roomWidth / count);
  const bool scrollsSideways = width * count > roomWidth;
  const int32_t height =
      std::max(kSectionChartHeight, roomHeight - (scrollsSideways ? GetSystemMetrics(SM_CYHSCROLL) : 0));
  for (int32_t i = 0; i < count; ++i)
    if (TChart* chart = FSectionCharts[static_cast<size_t>(i)].Chart)
      chart->SetBounds(i * width - ScrollBox1->HorzScrollBar()->Position(), 0, width, height);
}

// The step buttons have no disabled look of their own: a disabled slider
// gives them the face of a disabled control.
void TMainForm::EnableYearSlider(bool aEnabled) {
  DazTrackBar1->SetEnabled(aEnabled);
  TTrackBarButtons& buttons = *DazTrackBar1->Buttons();
  if (aEnabled) {
    buttons.Assign(FSliderButtonsLook.get());
    return;
  }
  buttons.SetColor(clBtnFace);
  buttons.SetColorTo(clBtnFace);
  buttons.SetColorMirror(clBtnFace);
  buttons.SetColorMirrorTo(clBtnFace);
  buttons.SetBorderColor(clGrayText);
}

// The buttons keep to the right edge; the slider takes the width between.
void TMainForm::LayOutRunBar() {
  int32_t left = Panel5->ClientWidth() - kRunBarMargin;
  for (TButton* button : {Button1, Button3, btnExport}) {
    left -= kRunBarButtonWidth;
    button->SetLeft(left);
    left -= kRunBarButtonGap;
  }
  DazTrackBar1->SetWidth(std::max(0, btnExport->Left() - kSliderGap - kSliderLeft));
}

void TMainForm::ConnectHandlers() {
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnActivate = [this](TObject* Sender) { FormActivate(Sender); };
  TreeView1->OnClick = [this](TObject* Sender) { TreeView1Click(Sender); };
  TreeView1->OnChange = [this](TObject* Sender, TTreeNode* Node) { TreeView1Change(Sender, Node); };
  btnDirSectionData->OnClick = [this](TObject* Sender) { btnDirSectionDataClick(Sender); };
  btnSectionDataFile->OnClick = [this](TObject* Sender) { btnSectionDataFileClick(Sender); };
  btnLoadData->OnClick = [this](TObject* Sender) { btnLoadDataClick(Sender); };
  Button2->OnClick = [this](TObject* Sender) { Button2Click(Sender); };
  DazTrackBar1->OnChange = [this](TObject* Sender) { DazTrackBar1Change(Sender); };
  btnExport->OnClick = [this](TObject* Sender) { btnExportClick(Sender); };
  Button1->OnClick = [this](TObject* Sender) { Button1Click(Sender); };
  Button3->OnClick = [this](TObject* Sender) { Button3Click(Sender); };
  Chart_AgeClassDistribution->OnDblClick = [this](TObject* Sender) { Chart_AgeClassDistributionDblClick(Sender); };
  // Its points widen the range it shows beyond the one the axis keeps.
  WheelFromTheShownRange(*Chart_NumberAdults);
  OpenWithEnter(*Chart_AgeClassDistribution, Chart_AgeClassDistribution->OnDblClick);
  FileNew1->OnExecute = [this](TObject* Sender) { FileNew1Execute(Sender); };
  FileOpen1->OnExecute = [this](TObject* Sender) { FileOpen1Execute(Sender); };
  FileExit1->OnExecute = [this](TObject* Sender) { FileExit1Execute(Sender); };
  HelpAbout1->OnExecute = [this](TObject* Sender) { HelpAbout1Execute(Sender); };
}
