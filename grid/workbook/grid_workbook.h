#pragma once
// `TDazGridWorkbook`: several grid sheets shown in one grid, with a tab set
// along the bottom edge, one tab per sheet. Only the active sheet lives in
// the grid; every other sheet keeps its cells as a binary cell stream with
// its sizes, current cell, scroll position and sort column. Switching sheets
// stores the grid into the sheet that was shown and loads the chosen one.
//
// The grid and the tab set come with the window (or with the first read of
// Grid in a control that has no parent window to make one in). A grid that a
// form description placed inside the control is adopted instead of a new one.
#include <functional>
#include <memory>

#include "grid/workbook/grid_sheet.h"
#include "grid/workbook/tab_look.h"
#include "platform/ui/components/custom_control.h"

class TRevUvarorEvur;
class TTabSet;

using TSheetChangeEvent = std::function<void(TObject* Sender, int32_t NewSheet, bool& AllowChange)>;
using TGridClass = TRevUvarorEvur* (*)(TComponent* AOwner);

class TDazGridWorkbook : public TCustomControl {
 public:
  explicit TDazGridWorkbook(TComponent* AOwner);
  ~TDazGridWorkbook() override;
  const TPropertyTable& PublishedProperties() const override;

  // ---- New virtual operations, in slot order. ----
  // A change of the sheet collection before the window exists.
  virtual void SheetsChanged(TObject* Sender);
  // The grid class made when no child grid is found.
  virtual TGridClass GetGridClass();
  virtual uint32_t GetVersionNr() { return 0x03030100; }

  // The grid showing the active sheet; made with the window on first read
  // (outside loading); nil while there is none.
  TRevUvarorEvur* Grid();
  TTabSet* TabSet() const { return FTabSet; }
  int32_t ActiveSheet() const { return FActiveSheet; }
  void SetActiveSheet(int32_t Index);
  TGridSheetCollection* Sheets() const { return FSheets.get(); }
  // Copies the given sheets and shows the one at the active index (the last
  // when fewer are left) from the copied cells.
  void SetSheets(TGridSheetCollection* value);
  TTabLook* TabLook() const { return FTabLook.get(); }
  // Copies the given look.
  void SetTabLook(TTabLook* value) { FTabLook->Assign(value); }
  String Version();
  void SetVersion(const String& /*value*/) {}

  void AddSheet(const String& SheetName);
  void InsertSheet(int32_t Index, const String& SheetName);
  void RemoveSheet(int32_t Index);

  TSheetChangeEvent OnSheetChange;

  void SetName(const String& NewName) override;
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
  void Dispatch(TMessage& Message) override;

 protected:
  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;

 private:
  // Makes or adopts the grid and makes the tab set, once per control.
  void SetUpChildren();
  void SynchroniseTabs(TObject* Sender);
  void TabChanging(TObject* Sender, int32_t NewTab, bool& AllowChange);
  void ApplyTabLook(TObject* Sender);
  void StoreSheet(int32_t Index);
  void ShowStoredSheet(const TGridSheet& Sheet);
  void ShowEmptySheet(int32_t Col, int32_t Row);
  void SelectStoredCell(int32_t Col, int32_t Row);
  void CheckSheetIndex(int32_t Index) const;
  void DrawBorder();

  TTabSet* FTabSet = nullptr;
  TRevUvarorEvur* FGrid = nullptr;
  int32_t FActiveSheet = 0;
  bool FAutoCreated = false;
  bool FWinCreated = false;
  std::unique_ptr<TGridSheetCollection> FSheets;
  int32_t FDefaultColCount = 0;
  int32_t FDefaultRowCount = 0;
  int32_t FDefaultRowHeight = 0;
  int32_t FDefaultColWidth = 0;
  std::unique_ptr<TTabLook> FTabLook = std::make_unique<TTabLook>();
};
