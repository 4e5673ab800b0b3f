// The main window's controls and where they stand: the picture and the tree
// on the left, the settings panels beside them, the total results on the
// right, the section charts below, the run bar under them and the status bar
// at the bottom. The results grow with the window; below its minimum size
// the controls would overlap.
#include <algorithm>

#include "app/model/Section.h"
#include "app/windows/MainForm.h"
#include "app/windows/ResultCharts.h"
#include "app/windows/RiverSystemPicture.h"
#include "app/windows/TextChildWindow.h"
#include "chart/control/chart_control.h"
#include "controls/trackbar/custom_track_bar.h"
#include "controls/trackbar/track_bar_buttons.h"
#include "platform/rtl/files.h"
#include "platform/system/platform_profile.h"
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

namespace {

constexpr int32_t kWindowWidth = 985;
constexpr int32_t kWindowHeight = 785;
constexpr int32_t kMinimumWindowWidth = 820;
constexpr int32_t kMinimumWindowHeight = 700;
constexpr int32_t kNavigationWidth = 230;
constexpr int32_t kSettingsWidth = 250;
constexpr int32_t kHeadingHeight = 20;
// The section strip grows by a quarter of what the window grows beyond its
// first height.
constexpr int32_t kSectionResultsHeight = 150;
constexpr int32_t kSectionResultsGrowthDivisor = 4;
constexpr int32_t kRunBarHeight = 64;
constexpr int32_t kRunBarMargin = 8;
constexpr int32_t kRunBarButtonWidth = 90;
constexpr int32_t kRunBarButtonGap = 5;
constexpr int32_t kSliderLeft = 130;
constexpr int32_t kSliderGap = 18;
// The title row and the five lines of a year with both kinds of flood.
constexpr int32_t kSummaryRows = 6;

template <class TControlClass>
TControlClass* Place(TWinControl* parent, int32_t left, int32_t top, int32_t width, int32_t height) {
  auto* control = new TControlClass(parent);
  control->SetBounds(left, top, width, height);
  control->SetParent(parent);
  return control;
}

// A panel along one side of its parent (size: its width or height); place
// orders it among the panels on the same side: its left on the left side,
// its top at the bottom.
TPanel* AlignedPanel(TWinControl* parent, TAlign align, int32_t size, int32_t place = 0) {
  auto* panel = new TPanel(parent);
  panel->SetCaption(String());
  if (align == alBottom)
    panel->SetTop(place);
  else
    panel->SetLeft(place);
  panel->SetParentColor(true);
  if (align == alLeft || align == alRight)
    panel->SetWidth(size);
  else if (align == alTop || align == alBottom)
    panel->SetHeight(size);
  panel->SetAlign(align);
  panel->SetParent(parent);
  return panel;
}

TLabel* TextLabel(TWinControl* parent, int32_t left, int32_t top, const String& text, bool bold = false) {
  auto* label = Place<TLabel>(parent, left, top, 200, 16);
  label->SetCaption(text);
  if (bold) label->Font()->SetStyle(TFontStyles{fsBold});
  return label;
}

TLabel* HeadingLine(TWinControl* parent, const String& text) {
  auto* label = new TLabel(parent);
  label->SetCaption(text);
  label->Font()->SetStyle(TFontStyles{fsBold});
  label->SetAutoSize(false);
  label->SetHeight(kHeadingHeight);
  label->SetAlign(alTop);
  label->SetParent(parent);
  return label;
}

TButton* Button(TWinControl* parent, int32_t left, int32_t top, int32_t width, const String& text, const String& hint) {
  auto* button = Place<TButton>(parent, left, top, width, 25);
  button->SetCaption(text);
  button->SetHint(hint);
  return button;
}

// A box of whole per cent with its up-down.
TUpDown* PercentBox(TWinControl* parent, int32_t left, int32_t top, int32_t position, TEdit*& box, const String& hint) {
  box = Place<TEdit>(parent, left, top, 60, 21);
  box->SetNumbersOnly(true);
  box->SetHint(hint);
  auto* upDown = Place<TUpDown>(parent, left + 60, top, 17, 21);
  upDown->SetAssociate(box);
  upDown->SetPosition(position);
  upDown->SetHint(hint);
  return upDown;
}

TValueListEditor* ValueList(TWinControl* parent, const String& keyTitle, const String& valueTitle) {
  auto* list = new TValueListEditor(parent);
  list->TitleCaptions()->SetText(keyTitle + u"\n" + valueTitle);
  list->SetParent(parent);
  return list;
}

}  // namespace

TMainForm::TMainForm(TComponent* AOwner, const String& aProgramFolder)
    : TForm(AOwner), FProgramFolder(aProgramFolder.empty() ? ::ProgramFolder() : aProgramFolder) {
  SetCaption(u"Velmora 1.0");
  SetFormStyle(fsMDIForm);
  SetColor(clCream);
  SetShowHint(true);
  SetBounds(0, 0, kWindowWidth, kWindowHeight);
  Constraints()->MinWidth = kMinimumWindowWidth;
  Constraints()->MinHeight = kMinimumWindowHeight;
  SetPosition(poScreenCenter);

  // Bottom-aligned controls stack by their tops: the status bar lowest,
  // then the run bar, then the section strip.
  StatusBar = new TStatusBar(this);
  StatusBar->SetSimplePanel(true);
  StatusBar->SetAutoHint(true);
  StatusBar->SetTop(kWindowHeight);
  StatusBar->SetAlign(alBottom);
  StatusBar->SetParent(this);

  CreateRunBar();
  CreateSectionResults();
  CreateNavigation();
  auto* settings = AlignedPanel(this, alLeft, kSettingsWidth, kNavigationWidth);
  settings->SetBevelOuter(bvNone);
  settings->SetParentColor(true);
  CreateGeneralSettings(settings);
  CreateClimateFactors(settings);
  CreateSectionData(settings);
  CreateTotalResults();
  CreateWorkingControls();
  CreateActions();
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

void TMainForm::CreateNavigation() {
  Panel1 = AlignedPanel(this, alLeft, kNavigationWidth);
  Label1 = HeadingLine(Panel1, u"River system");
  Image1 = new TImage(Panel1);
  Image1->SetHeight(kRiverSystemPictureHeight);
  Image1->SetAlign(alTop);
  Image1->SetCenter(true);
  Image1->SetParent(Panel1);
  auto picture = DrawRiverSystemPicture(kNavigationWidth - 4, kRiverSystemPictureHeight);
  Image1->Picture()->SetGraphic(picture.get());

  TreeView1 = new TTreeView(this);
  TreeView1->SetReadOnly(true);
  TreeView1->SetRowSelect(true);
  TreeView1->SetHotTrack(true);
  TreeView1->SetHint(u"Choose the general settings, the climate factors, a river section or a weir");
  TreeView1->SetAlign(alClient);
  TreeView1->SetParent(Panel1);
}

void TMainForm::CreateGeneralSettings(TPanel* holder) {
  pnlGeneralSettings = AlignedPanel(holder, alClient, 0);
  pnlGeneralSettings->SetVisible(false);
  HeadingLine(pnlGeneralSettings, u"General settings");
  TextLabel(pnlGeneralSettings, 8, 28, u"Section data path");
  txtDirSectionData = Place<TEdit>(pnlGeneralSettings, 8, 46, 200, 21);
  txtDirSectionData->SetHint(u"The folder with a subfolder of parameters per river section");
  btnDirSectionData = Button(pnlGeneralSettings, 212, 45, 25, u"...", u"Choose the section data folder");
  TextLabel(pnlGeneralSettings, 8, 76, u"Section data file");
  txtSectionDataFile = Place<TEdit>(pnlGeneralSettings, 8, 94, 200, 21);
  txtSectionDataFile->SetHint(u"The workbook of the river sections and weirs");
  btnSectionDataFile = Button(pnlGeneralSettings, 212, 93, 25, u"...", u"Choose the section workbook");
  TextLabel(pnlGeneralSettings, 8, 124, u"Years of simulation");
  txtYearsOfSimulation = Place<TEdit>(pnlGeneralSettings, 8, 142, 60, 21);
  txtYearsOfSimulation->SetReadOnly(true);
  UpDown_YearsOfSimulation = Place<TUpDown>(pnlGeneralSettings, 68, 142, 17, 21);
  UpDown_YearsOfSimulation->SetAssociate(txtYearsOfSimulation);
  UpDown_YearsOfSimulation->SetPosition(50);
  UpDown_YearsOfSimulation->SetEnabled(false);
  btnLoadData =
      Button(pnlGeneralSettings, 8, 180, 100, u"Load data", u"Load the river system from the folder and workbook");
}

void TMainForm::CreateClimateFactors(TPanel* holder) {
  pnlUmwelteinfluss = AlignedPanel(holder, alClient, 0);
  HeadingLine(pnlUmwelteinfluss, u"Climate factors");
  TextLabel(pnlUmwelteinfluss, 8, 28, u"Environmental variabilty");
  UpDown_EnvironmentalVariabilty =
      PercentBox(pnlUmwelteinfluss, 8, 46, 20, txtEnvironmentalVariabilty, u"Environmental variability in per cent");
  TextLabel(pnlUmwelteinfluss, 8, 80, u"Flood probability [%]", true);
  TextLabel(pnlUmwelteinfluss, 8, 100, u"for Eggs");
  UpDown_FloodProbabilityEggs = PercentBox(pnlUmwelteinfluss, 100, 98, 10, txtFloodProbabilityEggs,
                                           u"Probability of a flood that harms the eggs, in per cent");
  TextLabel(pnlUmwelteinfluss, 8, 126, u"for Larvae");
  UpDown_FloodProbabilityLarva = PercentBox(pnlUmwelteinfluss, 100, 124, 5, txtFloodProbabilityLarva,
                                            u"Probability of a flood that harms the larvae, in per cent");

  // The habitat limits come from the parameter files; these boxes stay hidden.
  lblHabitat = TextLabel(pnlUmwelteinfluss, 8, 160, u"Habitat", true);
  lblHabitat->SetVisible(false);
  struct THabitatLimit {
    TUpDown*& UpDown;
    const char16_t* Text;
    int32_t Position;
  };
  const THabitatLimit limits[] = {{UpDown_NumberAdultMax, u"for max. adults", 50},
                                  {UpDown_NumberSubadultMax, u"for max. subadults", 50},
                                  {UpDown_NumberLarveMax, u"for max. larvae", 100}};
  int32_t top = 180;
  for (const auto& limit : limits) {
    TextLabel(pnlUmwelteinfluss, 8, top + 2, limit.Text)->SetVisible(false);
    TEdit* box = nullptr;
    limit.UpDown = PercentBox(pnlUmwelteinfluss, 130, top, 0, box, String());
    limit.UpDown->SetMax(1000);
    limit.UpDown->SetPosition(limit.Position);
    limit.UpDown->SetVisible(false);
    box->SetVisible(false);
    top += 26;
  }
}

void TMainForm::CreateSectionData(TPanel* holder) {
  pnlSection = AlignedPanel(holder, alClient, 0);
  pnlSection->SetVisible(false);
  lblSectionData = HeadingLine(pnlSection, u"Section data");
  txtSectionDataIndex = Place<TEdit>(pnlSection, 8, 24, 40, 21);
  txtSectionDataIndex->SetVisible(false);
  vleSectionData = ValueList(pnlSection, u"Parameter", u"Value");
  vleSectionData->SetAlign(alClient);
  vleSectionData->SetHint(u"The parameters of the chosen section or weir");
}

void TMainForm::CreateTotalResults() {
  Panel3 = AlignedPanel(this, alClient, 0);
  HeadingLine(Panel3, u"Total result of all sections");

  // Top-aligned controls stack by their tops: the heading, the chart, the
  // summary list. The charts here take no keys, so Tab passes them by.
  Chart_AgeClassDistribution = new TChart(this);
  Chart_AgeClassDistribution->SetTabStop(false);
  Chart_AgeClassDistribution->SetTop(kHeadingHeight);
  Chart_AgeClassDistribution->SetAlign(alTop);
  Chart_AgeClassDistribution->SetParent(Panel3);
  Series_AgeClassDistribution = SetUpAgeClassDistributionChart(*Chart_AgeClassDistribution, this);

  // Tall enough for every line of a year: the list is disabled and cannot scroll.
  vleSummary = ValueList(Panel3, u"Total", u"Value");
  vleSummary->SetScrollBars(ssNone);
  vleSummary->SetClientHeight(kSummaryRows * (vleSummary->DefaultRowHeight() + vleSummary->GridLineWidth()));
  vleSummary->SetTop(kWindowHeight);
  vleSummary->SetAlign(alTop);
  vleSummary->SetEnabled(false);

  Chart_NumberAdults = new TChart(this);
  Chart_NumberAdults->SetTabStop(false);
  Chart_NumberAdults->SetAlign(alClient);
  Chart_NumberAdults->SetParent(Panel3);
  const TNumberAdultsSeries perYear = SetUpNumberAdultsChart(*Chart_NumberAdults, this);
  Series_CountAdults = perYear.CountAdults;
  Series_ImpactFloodEgg = perYear.ImpactFloodEgg;
  Series_CountSubadults = perYear.CountSubadults;
  Series_ImpactFloodLarve = perYear.ImpactFloodLarve;
  Series_Marker = perYear.Marker;
}

void TMainForm::CreateSectionResults() {
  Panel4 = AlignedPanel(this, alBottom, kSectionResultsHeight, kWindowHeight - kRunBarHeight - kSectionResultsHeight);
  HeadingLine(Panel4, u"Section specific age class distribution");
  ScrollBox1 = new TScrollBox(this);
  ScrollBox1->SetAlign(alClient);
  ScrollBox1->SetParent(Panel4);
}

void TMainForm::CreateRunBar() {
  Panel5 = AlignedPanel(this, alBottom, kRunBarHeight, kWindowHeight - kRunBarHeight);
  Button2 = Button(Panel5, kRunBarMargin, 18, 110, u"Run simulation", u"Simulate 50 years with the climate factors");
  // The year slider: years 0 to 50 with step buttons at both ends and the
  // year below the track.
  DazTrackBar1 = Place<TDazTrackBar>(Panel5, kSliderLeft, 6, 532, 49);
  DazTrackBar1->SetMax(50);
  DazTrackBar1->Slider()->SetSize(5);
  DazTrackBar1->Slider()->SetOffset(7);
  DazTrackBar1->TickMark()->SetSpacing(5);
  DazTrackBar1->TickMark()->SetSize(7);
  DazTrackBar1->Buttons()->SetVisible(true);
  DazTrackBar1->Buttons()->SetSize(20);
  DazTrackBar1->TrackLabel()->SetVisible(true);
  DazTrackBar1->TrackLabel()->SetFormat(u"Year: %d");
  DazTrackBar1->TrackLabel()->SetPosition(trackbar::lpBottomCenter);
  DazTrackBar1->SetShowFocus(true);
  FSliderButtonsLook = std::make_unique<TTrackBarButtons>(nullptr);
  FSliderButtonsLook->Assign(DazTrackBar1->Buttons());
  EnableYearSlider(false);
  DazTrackBar1->SetHint(u"Choose the year shown");
  btnExport = Button(Panel5, 680, 18, kRunBarButtonWidth, u"Export", u"Write the results into the data folder");
  btnExport->SetEnabled(false);
  Button3 = Button(Panel5, 775, 18, kRunBarButtonWidth, u"Imprint", u"About the program");
  Button1 = Button(Panel5, 870, 18, kRunBarButtonWidth, u"Close", u"End the program");
}

// The strip grows upwards: bottom-aligned panels stack by their bottom
// edges, and growing downwards would take it below the run bar.
void TMainForm::LayOutSectionStrip() {
  const int32_t grown = std::max(0, Height() - kWindowHeight) / kSectionResultsGrowthDivisor;
  const int32_t height = kSectionResultsHeight + grown;
  const TRect strip = Panel4->BoundsRect();
  Panel4->SetBounds(strip.Left, strip.Bottom - height, strip.Width(), height);
}

// The two charts share the height the heading and the summary list leave.
// Counted from the panel itself, not from what the per-year chart kept, so
// the same panel size always gives the same layout.
void TMainForm::LayOutTotalResults() {
  const int32_t free = Panel3->ClientHeight() - kHeadingHeight - vleSummary->Height();
  Chart_AgeClassDistribution->SetHeight(std::max(0, free / 2));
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
  btnDirSectionData->OnClick = [this](TObject* Sender) { btnDirSectionDataClick(Sender); };
  btnSectionDataFile->OnClick = [this](TObject* Sender) { btnSectionDataFileClick(Sender); };
  btnLoadData->OnClick = [this](TObject* Sender) { btnLoadDataClick(Sender); };
  Button2->OnClick = [this](TObject* Sender) { Button2Click(Sender); };
  DazTrackBar1->OnChange = [this](TObject* Sender) { DazTrackBar1Change(Sender); };
  btnExport->OnClick = [this](TObject* Sender) { btnExportClick(Sender); };
  Button1->OnClick = [this](TObject* Sender) { Button1Click(Sender); };
  Button3->OnClick = [this](TObject* Sender) { Button3Click(Sender); };
  Chart_AgeClassDistribution->OnDblClick = [this](TObject* Sender) { Chart_AgeClassDistributionDblClick(Sender); };
}
