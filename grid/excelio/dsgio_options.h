/*
 * Keeps every switch in a private field behind a getter and a setter that does nothing but store.
 * No setter checks a value, changes another switch or notifies anyone, so the switches can be set
 * in any order, and a change takes effect when the import or export next reads it. A new switch
 * needs its field, its two accessors and an entry in the table of PublishedProperties; it is
 * copied between objects only if Assign names it too.
 */
#pragma once
// `TDSGIOOptions`: the switches of the spreadsheet import and export. The
// import switches choose what a sheet brings into a grid besides its texts;
// the export switches are kept here for the export.
#include "platform/rtl/persistent.h"
#include "platform/rtl/strings.h"

// What the export does with a file that exists already.
enum TOverwriteMode { omNever, omAlways, omWarn };

// The exporter passes a pointer to this object on to the sheet export instead of copying the
// switches, so the object has to live until the export returns.
class TDSGIOOptions : public TPersistent {
 public:
  // Copies the import switches but ImportFormulas and
  // ImportLockedCellsAsReadonly from another option set, and no export
  // switch; any other source is ignored without error.
  void Assign(TPersistent* Source) override;
  // The base class's properties and those declared here, with defaults equal to the field
  // initialisers below.
  const TPropertyTable& PublishedProperties() const override;

  bool ImportCellProperties() const { return FImportCellProperties; }
  void SetImportCellProperties(bool value) { FImportCellProperties = value; }
  bool ImportCellSizes() const { return FImportCellSizes; }
  void SetImportCellSizes(bool value) { FImportCellSizes = value; }
  bool ImportCellFormats() const { return FImportCellFormats; }
  void SetImportCellFormats(bool value) { FImportCellFormats = value; }
  bool ImportClearCells() const { return FImportClearCells; }
  void SetImportClearCells(bool value) { FImportClearCells = value; }
  bool ImportFormulas() const { return FImportFormulas; }
  void SetImportFormulas(bool value) { FImportFormulas = value; }
  bool ImportImages() const { return FImportImages; }
  void SetImportImages(bool value) { FImportImages = value; }
  bool ImportPrintOptions() const { return FImportPrintOptions; }
  void SetImportPrintOptions(bool value) { FImportPrintOptions = value; }
  bool ImportActiveSheet() const { return FImportActiveSheet; }
  void SetImportActiveSheet(bool value) { FImportActiveSheet = value; }
  bool ImportLockedCellsAsReadonly() const { return FImportLockedCellsAsReadonly; }
  void SetImportLockedCellsAsReadonly(bool value) { FImportLockedCellsAsReadonly = value; }

  bool ExportCellSizes() const { return FExportCellSizes; }
  void SetExportCellSizes(bool value) { FExportCellSizes = value; }
  bool ExportCellFormats() const { return FExportCellFormats; }
  void SetExportCellFormats(bool value) { FExportCellFormats = value; }
  bool ExportFormulas() const { return FExportFormulas; }
  void SetExportFormulas(bool value) { FExportFormulas = value; }
  bool ExportCellProperties() const { return FExportCellProperties; }
  void SetExportCellProperties(bool value) { FExportCellProperties = value; }
  bool ExportWordWrapped() const { return FExportWordWrapped; }
  void SetExportWordWrapped(bool value) { FExportWordWrapped = value; }
  bool ExportHTMLTags() const { return FExportHTMLTags; }
  void SetExportHTMLTags(bool value) { FExportHTMLTags = value; }
  bool ExportImages() const { return FExportImages; }
  void SetExportImages(bool value) { FExportImages = value; }
  bool ExportRawRTF() const { return FExportRawRTF; }
  void SetExportRawRTF(bool value) { FExportRawRTF = value; }
  // When on, hidden columns count towards the room made in an existing sheet: a grid with a
  // ColCount of 5 and 2 hidden columns, exported from column 0, needs 7 columns instead of 5.
  bool ExportHiddenColumns() const { return FExportHiddenColumns; }
  void SetExportHiddenColumns(bool value) { FExportHiddenColumns = value; }
  // When on, XLSExport asks the shell to open the file once it has been saved, so the program
  // registered for the file type shows it.
  bool ExportShowInExcel() const { return FExportShowInExcel; }
  void SetExportShowInExcel(bool value) { FExportShowInExcel = value; }
  // A format pattern that gets the file name as its one argument. It is used only in omWarn mode
  // and only when the file exists.
  const String& ExportOverwriteMessage() const { return FExportOverwriteMessage; }
  void SetExportOverwriteMessage(const String& value) { FExportOverwriteMessage = value; }
  // With omWarn the user is asked before an existing file is replaced, and with omAlways it is
  // replaced without a question. With omNever there is no question either: the export of a single
  // grid opens the existing file and writes into one of its sheets.
  TOverwriteMode ExportOverwrite() const { return FExportOverwrite; }
  void SetExportOverwrite(TOverwriteMode value) { FExportOverwrite = value; }
  bool ExportHardBorders() const { return FExportHardBorders; }
  void SetExportHardBorders(bool value) { FExportHardBorders = value; }
  bool UseExcelStandardColorPalette() const { return FUseExcelStandardColorPalette; }
  void SetUseExcelStandardColorPalette(bool value) { FUseExcelStandardColorPalette = value; }
  bool ExportShowGridLines() const { return FExportShowGridLines; }
  void SetExportShowGridLines(bool value) { FExportShowGridLines = value; }
  bool ExportReadonlyCellsAsLocked() const { return FExportReadonlyCellsAsLocked; }
  void SetExportReadonlyCellsAsLocked(bool value) { FExportReadonlyCellsAsLocked = value; }
  bool ExportPrintOptions() const { return FExportPrintOptions; }
  void SetExportPrintOptions(bool value) { FExportPrintOptions = value; }
  bool ExportSummaryRowsBelowDetail() const { return FExportSummaryRowsBelowDetail; }
  void SetExportSummaryRowsBelowDetail(bool value) { FExportSummaryRowsBelowDetail = value; }
  bool ExportCellMargins() const { return FExportCellMargins; }
  void SetExportCellMargins(bool value) { FExportCellMargins = value; }

 private:
  // The initialisers are the state of a new option set. PublishedProperties states the same values
  // as defaults, so a change here has to be made there as well.
  bool FImportCellProperties = false;
  bool FImportCellSizes = true;
  bool FImportCellFormats = true;
  bool FImportClearCells = true;
  bool FImportFormulas = true;
  bool FImportImages = true;
  bool FImportPrintOptions = true;
  bool FImportActiveSheet = false;
  bool FImportLockedCellsAsReadonly = false;

  bool FExportCellSizes = true;
  bool FExportCellFormats = true;
  bool FExportFormulas = true;
  bool FExportCellProperties = true;
  bool FExportWordWrapped = false;
  bool FExportHTMLTags = true;
  bool FExportImages = true;
  bool FExportRawRTF = false;
  bool FExportHiddenColumns = false;
  bool FExportShowInExcel = false;
  // The file name takes the place of %s, and the carriage return puts the question on a line of
  // its own. The published property has no default, unlike the switches.
  String FExportOverwriteMessage = u"File %s already exists\rOk to overwrite ?";
  // In this mode a new option set adds to an existing file when a single grid is exported, and no
  // question is shown.
  TOverwriteMode FExportOverwrite = omNever;
  bool FExportHardBorders = false;
  bool FUseExcelStandardColorPalette = true;
  bool FExportShowGridLines = true;
  bool FExportReadonlyCellsAsLocked = false;
  bool FExportPrintOptions = true;
  bool FExportSummaryRowsBelowDetail = false;
  bool FExportCellMargins = false;
};
