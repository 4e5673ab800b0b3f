#pragma once
// `TMainForm`: the program's main window. The user sets the data folder and
// the section workbook, loads them, browses the river system in the tree with
// the parameters of each section or weir, sets the climate factors, runs the
// simulation, steps through the years with the slider and exports the results.
// The window holds the one section list for the whole run of the program.
//
// The window's controls, captions and first values come from its description
// (MainForm.form). The code is split by concern: MainFormLayout.cpp reads the
// description and lays the results out, MainFormTree.cpp fills the tree and
// switches the panels, MainFormActions.cpp handles loading, running and
// exporting, MainFormResultDisplay.cpp hands the results to the charts and
// lists, and MainFormSideWindows.cpp opens the detached chart windows, the
// text child windows and the imprint dialog.
#include <functional>
#include <memory>

#include "app/model/Allgemein.h"
#include "app/windows/ResultCharts.h"
#include "platform/ui/components/form.h"

class TAboutBox;
class TAction;
class TActionList;
class TBarSeries;
class TButton;
class TChart;
class TDazGridWorkbook;
class TDazTrackBar;
class TEdit;
class TEditCopy;
class TEditCut;
class TEditPaste;
class TfrmChart;
class TImage;
class TLabel;
class TLineSeries;
class TOpenDialog;
class TPanel;
class TPointSeries;
class TRevUvarorEvur;
class TScrollBox;
class TSectionlist;
class TStatusBar;
class TTrackBarButtons;
class TTreeNode;
class TTreeView;
class TUpDown;
class TValueListEditor;
class TWindowArrange;
class TWindowCascade;
class TWindowClose;
class TWindowMinimizeAll;
class TWindowTileVertical;

class TMainForm : public TForm {
 public:
  // aProgramFolder: the folder whose "Data" subfolder is loaded at start;
  // empty for the folder of the program file.
  explicit TMainForm(TComponent* AOwner, const String& aProgramFolder = String());
  ~TMainForm() override;

  // The river-system picture and the navigation tree.
  TPanel* Panel1;
  TLabel* Label1;
  TImage* Image1;
  TTreeView* TreeView1;

  // "General settings".
  TPanel* pnlGeneralSettings;
  TEdit* txtDirSectionData;
  TButton* btnDirSectionData;
  TEdit* txtSectionDataFile;
  TButton* btnSectionDataFile;
  TEdit* txtYearsOfSimulation;
  TUpDown* UpDown_YearsOfSimulation;
  TButton* btnLoadData;

  // "Climate factors"; the habitat limits below the hidden heading are never read.
  TPanel* pnlUmwelteinfluss;
  TEdit* txtEnvironmentalVariabilty;
  TUpDown* UpDown_EnvironmentalVariabilty;
  TEdit* txtFloodProbabilityEggs;
  TUpDown* UpDown_FloodProbabilityEggs;
  TEdit* txtFloodProbabilityLarva;
  TUpDown* UpDown_FloodProbabilityLarva;
  TLabel* lblHabitat;
  TUpDown* UpDown_NumberAdultMax;
  TUpDown* UpDown_NumberSubadultMax;
  TUpDown* UpDown_NumberLarveMax;

  // The parameters of the section or weir chosen in the tree.
  TPanel* pnlSection;
  TLabel* lblSectionData;
  TValueListEditor* vleSectionData;
  TEdit* txtSectionDataIndex;

  // "Total result of all sections".
  TPanel* Panel3;
  TChart* Chart_AgeClassDistribution;
  TBarSeries* Series_AgeClassDistribution;
  TValueListEditor* vleSummary;
  TChart* Chart_NumberAdults;
  TPointSeries* Series_CountAdults;
  TPointSeries* Series_ImpactFloodEgg;
  TLineSeries* Series_CountSubadults;
  TPointSeries* Series_ImpactFloodLarve;
  TBarSeries* Series_Marker;

  // "Section specific age class distribution".
  TPanel* Panel4;
  TScrollBox* ScrollBox1;

  // The run, the year slider, the export and closing.
  TPanel* Panel5;
  TButton* Button2;
  TDazTrackBar* DazTrackBar1;
  TButton* btnExport;
  TButton* Button3;
  TButton* Button1;

  // The commands of the text child windows and the imprint; the window is
  // the MDI parent of the text child windows.
  TActionList* ActionList1;
  TAction* FileNew1;
  TAction* FileOpen1;
  TAction* FileSave1;
  TAction* FileSaveAs1;
  TAction* FileExit1;
  TEditCut* EditCut1;
  TEditCopy* EditCopy1;
  TEditPaste* EditPaste1;
  TWindowCascade* WindowCascade1;
  TWindowTileVertical* WindowTileVertical1;
  TWindowArrange* WindowArrangeAll1;
  TWindowMinimizeAll* WindowMinimizeAll1;
  TWindowClose* WindowClose1;
  TAction* HelpAbout1;
  TOpenDialog* OpenDialog;
  // The imprint dialog; the program's start gives it, otherwise the window
  // makes its own when first asked.
  TAboutBox* AboutBox = nullptr;

  // Working controls of loading and export, never shown.
  TRevUvarorEvur* dazSG_Sections;
  TDazGridWorkbook* dazSG_GridWB;
  TRevUvarorEvur* dazSG_ExportSections;

  TStatusBar* StatusBar;

  TSectionlist* Sectionlist() const { return FSectionlist.get(); }
  TaSectionCharts& SectionCharts() { return FSectionCharts; }
  // The all-sections chart window once opened; it follows the year slider.
  TfrmChart* AllSectionsWindow() const { return FAllSectionsWindow; }
  // The program folder and its data folder, both with a trailing delimiter.
  const String& ProgramFolder() const { return FProgramFolder; }
  const String& DataFolder() const { return FDataFolder; }

  // Event handlers.
  void FormCreate(TObject* Sender);
  void FormActivate(TObject* Sender);
  void TreeView1Click(TObject* Sender);
  void TreeView1Change(TObject* Sender, TTreeNode* Node);
  void btnDirSectionDataClick(TObject* Sender);
  void btnSectionDataFileClick(TObject* Sender);
  void btnLoadDataClick(TObject* Sender);
  void Button2Click(TObject* Sender);
  void DazTrackBar1Change(TObject* Sender);
  void btnExportClick(TObject* Sender);
  void Button1Click(TObject* Sender);
  void Button3Click(TObject* Sender);
  void Chart_AgeClassDistributionDblClick(TObject* Sender);
  void SectionChartDblClick(TObject* Sender);
  void FileNew1Execute(TObject* Sender);
  void FileOpen1Execute(TObject* Sender);
  void FileExit1Execute(TObject* Sender);
  void HelpAbout1Execute(TObject* Sender);

  // A text child window captioned with the file name, holding the file's
  // text when it exists.
  void OpenTextChildWindow(const String& aFileName);

  // Reloads the river system from the folder and workbook in the boxes and
  // shows its year 0.
  void LoadData();

 private:
  // The fields of the components the description placed.
  void BindDescribedComponents();
  void ConnectHandlers();
  // Layout as the window's size changes.
  void LayOutSectionStrip();
  void LayOutTotalResults();
  // The summary list's height for that many rows of that height.
  int32_t SummaryHeight(int32_t aRows, int32_t aRowHeight);
  void LayOutSectionCharts();
  void LayOutRunBar();
  // Enables or disables the year slider; its step buttons look the part.
  void EnableYearSlider(bool aEnabled);

  // Tree and panels: the three roots alone, or with a node per river section and weir.
  void ShowTreeRoots();
  void RebuildTree();
  void ShowSectionPanel(const String& aCaption, int32_t aIndex, const String& aParameterText);
  // Hides the parameter panel and empties it.
  void ClearSectionPanel();

  // Runs one user action; an error ends it in the standard error box and the
  // window stays usable.
  void RunAction(const std::function<void()>& action);
  // After a folder was chosen: the workbook box follows it to a workbook of
  // the same name there, offers the folder's only workbook, or says which
  // workbook the next load reads.
  void MatchWorkbookToFolder(const String& aFolder);

  // The result display: the charts and the summary list.
  void ClearResultDisplay();
  void RebuildSectionCharts();
  void ShowYear(int32_t aYear);
  void ShowYearsSummary();
  void ShowImprint();

  String FProgramFolder;
  String FDataFolder;
  std::unique_ptr<TSectionlist> FSectionlist;
  TaSectionCharts FSectionCharts;
  TfrmChart* FAllSectionsWindow = nullptr;
  // The value-axis scales the result charts are set up with; a chart whose
  // data is replaced shows it on these again.
  TValueAxisScale FTotalChartScale;
  TValueAxisScale FPerYearChartScale;
  TValueAxisScale FSectionChartScale;
  // The summary's row height in the description, which it has while room allows.
  int32_t FSummaryRowHeight = 0;
  // The look of the slider's step buttons while it is enabled.
  std::unique_ptr<TTrackBarButtons> FSliderButtonsLook;
};
