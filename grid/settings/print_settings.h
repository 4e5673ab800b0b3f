/*
 * Holds the choices for printing a grid as plain stored values, with no drawing and no checking of
 * ranges or combinations. Each setting has a getter and, except for the grid, a setter; the fonts
 * and the title lines are objects owned here, whose setters copy contents into them. The same
 * getters and setters serve the published property table, which repeats the starting values below
 * as its declared defaults. A setter changes its own field only, so settings can be given in any
 * order.
 */
#pragma once
// `TPrintSettings`: how the grid is printed: header and footer items, title,
// fonts, borders, margins and spacing, page numbering, scaling to the page.
#include <memory>

#include "platform/graphics/colors.h"
#include "platform/graphics/font.h"
#include "platform/graphics/graphics_objects.h"
#include "platform/graphics/printing/printer_orientation.h"
#include "platform/rtl/persistent.h"
#include "platform/rtl/string_list.h"

class TBaseGrid;

enum TPrintPosition { ppNone, ppTopLeft, ppTopRight, ppTopCenter, ppBottomLeft, ppBottomRight, ppBottomCenter };
// The order is shared with kPrintBordersNames: pbSingle, the starting value, is 1 in both places.
enum TPrintBorders {
  pbNoborder, pbSingle, pbDouble, pbVertical, pbHorizontal, pbAround, pbAroundVertical, pbAroundHorizontal, pbCustom
};
// The order is shared with kFitToPageNames, from fpNever at 0 to fpCustom at 4.
enum TFitToPage { fpNever, fpGrow, fpShrink, fpAlways, fpCustom };

// The owned objects live exactly as long as the settings, so a font or line list obtained from a
// getter must not be deleted by the caller or kept after the settings are gone.
class TPrintSettings : public TPersistent {
 public:
  // The page number separator and the date format new settings start with.
  static constexpr char16_t kInitialPageNumSep[] = u"/";
  // Used twice: as the initialiser of the field and in the published table's test of whether the
  // format differs from it. Changing it here keeps the two in step.
  static constexpr char16_t kInitialDateFormat[] = u"dd/mm/yyyy";
  explicit TPrintSettings(TBaseGrid* AOwner);
  ~TPrintSettings() override;

  // Copies every setting but FixedCellsAlways from another TPrintSettings;
  // any other source raises the invalid type-cast error.
  void Assign(TPersistent* Source) override;
  // Defined in settings_published.cpp, beside the tables of the other small settings objects, and
  // not with Assign.
  const TPropertyTable& PublishedProperties() const override;

  // The grid is fixed at construction: there is no setter, and Assign does not touch it.
  TBaseGrid* Grid() const { return FGrid; }
  TPrintPosition Time() const { return FTime; }
  void SetTime(TPrintPosition value) { FTime = value; }
  TPrintPosition Date() const { return FDate; }
  void SetDate(TPrintPosition value) { FDate = value; }
  TPrintPosition PageNr() const { return FPageNr; }
  void SetPageNr(TPrintPosition value) { FPageNr = value; }
  // The reference is to the field itself, so one that is kept shows the new text after a later
  // SetPageNumSep. The other string getters work in the same way.
  const String& PageNumSep() const { return FPageNumSep; }
  void SetPageNumSep(const String& value) { FPageNumSep = value; }
  const String& DateFormat() const { return FDateFormat; }
  void SetDateFormat(const String& value) { FDateFormat = value; }
  TPrintPosition Title() const { return FTitle; }
  void SetTitle(TPrintPosition value) { FTitle = value; }
  TFont* Font() const { return FFont.get(); }
  // Copies the contents of value into the owned font. The caller keeps its own object, and the
  // pointer returned by Font stays the same. The header, footer and fixed font setters do
  // likewise.
  void SetFont(TFont* value) { FFont->Assign(value); }
  TFont* HeaderFont() const { return FHeaderFont.get(); }
  void SetHeaderFont(TFont* value) { FHeaderFont->Assign(value); }
  TFont* FooterFont() const { return FFooterFont.get(); }
  void SetFooterFont(TFont* value) { FFooterFont->Assign(value); }
  TPrintBorders Borders() const { return FBorders; }
  void SetBorders(TPrintBorders value) { FBorders = value; }
  TPenStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TPenStyle value) { FBorderStyle = value; }
  const String& TitleText() const { return FTitleText; }
  void SetTitleText(const String& value) { FTitleText = value; }
  TStrings* TitleLines() const { return FTitleLines.get(); }
  // Replaces the lines in the owned list and does not take over the list passed in.
  void SetTitleLines(TStrings* value) { FTitleLines->Assign(value); }
  bool Centered() const { return FCentered; }
  void SetCentered(bool value) { FCentered = value; }
  bool RepeatFixedRows() const { return FRepeatFixedRows; }
  void SetRepeatFixedRows(bool value) { FRepeatFixedRows = value; }
  bool RepeatFixedCols() const { return FRepeatFixedCols; }
  void SetRepeatFixedCols(bool value) { FRepeatFixedCols = value; }
  // The sizes and spacings are kept as given, negative numbers included; whoever reads them has to
  // deal with such values.
  int32_t FooterSize() const { return FFooterSize; }
  void SetFooterSize(int32_t value) { FFooterSize = value; }
  int32_t HeaderSize() const { return FHeaderSize; }
  void SetHeaderSize(int32_t value) { FHeaderSize = value; }
  int32_t LeftSize() const { return FLeftSize; }
  void SetLeftSize(int32_t value) { FLeftSize = value; }
  int32_t RightSize() const { return FRightSize; }
  void SetRightSize(int32_t value) { FRightSize = value; }
  int32_t ColumnSpacing() const { return FColumnSpacing; }
  void SetColumnSpacing(int32_t value) { FColumnSpacing = value; }
  int32_t RowSpacing() const { return FRowSpacing; }
  void SetRowSpacing(int32_t value) { FRowSpacing = value; }
  int32_t TitleSpacing() const { return FTitleSpacing; }
  void SetTitleSpacing(int32_t value) { FTitleSpacing = value; }
  TPrinterOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TPrinterOrientation value) { FOrientation = value; }
  const String& PagePrefix() const { return FPagePrefix; }
  void SetPagePrefix(const String& value) { FPagePrefix = value; }
  const String& PageSuffix() const { return FPageSuffix; }
  void SetPageSuffix(const String& value) { FPageSuffix = value; }
  int32_t FixedHeight() const { return FFixedHeight; }
  void SetFixedHeight(int32_t value) { FFixedHeight = value; }
  // The flag and the height are independent: setting FixedHeight to 20 leaves this false, and
  // clearing the flag keeps the 20. FixedWidth and its flag behave alike.
  bool UseFixedHeight() const { return FUseFixedHeight; }
  void SetUseFixedHeight(bool value) { FUseFixedHeight = value; }
  int32_t FixedWidth() const { return FFixedWidth; }
  void SetFixedWidth(int32_t value) { FFixedWidth = value; }
  bool UseFixedWidth() const { return FUseFixedWidth; }
  void SetUseFixedWidth(bool value) { FUseFixedWidth = value; }
  TFitToPage FitToPage() const { return FFitToPage; }
  void SetFitToPage(TFitToPage value) { FFitToPage = value; }
  bool NoAutoSize() const { return FNoAutoSize; }
  void SetNoAutoSize(bool value) { FNoAutoSize = value; }
  bool PrintGraphics() const { return FPrintGraphics; }
  void SetPrintGraphics(bool value) { FPrintGraphics = value; }
  const String& JobName() const { return FJobName; }
  void SetJobName(const String& value) { FJobName = value; }
  bool NoAutoSizeRow() const { return FNoAutoSizeRow; }
  void SetNoAutoSizeRow(bool value) { FNoAutoSizeRow = value; }
  int32_t PageNumberOffset() const { return FPageNumberOffset; }
  void SetPageNumberOffset(int32_t value) { FPageNumberOffset = value; }
  int32_t MaxPagesOffset() const { return FMaxPagesOffset; }
  void SetMaxPagesOffset(int32_t value) { FMaxPagesOffset = value; }
  TFont* FixedFont() const { return FFixedFont.get(); }
  void SetFixedFont(TFont* value) { FFixedFont->Assign(value); }
  bool UseDisplayFont() const { return FUseDisplayFont; }
  void SetUseDisplayFont(bool value) { FUseDisplayFont = value; }
  bool UseDefaultOrientation() const { return FUseDefaultOrientation; }
  void SetUseDefaultOrientation(bool value) { FUseDefaultOrientation = value; }
  bool FixedCellsAlways() const { return FFixedCellsAlways; }
  void SetFixedCellsAlways(bool value) { FFixedCellsAlways = value; }
  TColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(TColor value) { FBorderColor = value; }

 private:
  // A plain pointer that is not owned; destroying the settings leaves the grid alone.
  TBaseGrid* FGrid;
  TPrintPosition FTime = ppNone, FDate = ppNone, FPageNr = ppNone;
  String FPageNumSep = kInitialPageNumSep;
  String FDateFormat = kInitialDateFormat;
  TPrintPosition FTitle = ppNone;
  // Filled in the constructor and not replaced afterwards, so the font getters do not return null.
  std::unique_ptr<TFont> FFont, FHeaderFont, FFooterFont;
  // The starting value is repeated as the declared default in settings_published.cpp. Change both
  // together, here and for the other fields that have a default there.
  TPrintBorders FBorders = pbSingle;
  TPenStyle FBorderStyle = psSolid;
  String FTitleText;
  std::unique_ptr<TStringList> FTitleLines;
  // This and FUseDisplayFont are the two flags that start as true.
  bool FCentered = true;
  bool FRepeatFixedRows = false, FRepeatFixedCols = false;
  int32_t FFooterSize = 0, FHeaderSize = 0, FLeftSize = 0, FRightSize = 0;
  int32_t FColumnSpacing = 0, FRowSpacing = 0, FTitleSpacing = 0;
  TPrinterOrientation FOrientation = poPortrait;
  String FPagePrefix, FPageSuffix;
  int32_t FFixedHeight = 0;
  bool FUseFixedHeight = false;
  int32_t FFixedWidth = 0;
  bool FUseFixedWidth = false;
  TFitToPage FFitToPage = fpNever;
  bool FNoAutoSize = false;
  bool FPrintGraphics = false;
  String FJobName;
  bool FNoAutoSizeRow = false;
  int32_t FPageNumberOffset = 0, FMaxPagesOffset = 0;
  std::unique_ptr<TFont> FFixedFont;
  bool FUseDisplayFont = true;
  bool FUseDefaultOrientation = false;
  bool FFixedCellsAlways = false;
  // Zero is black, as colours keep red in the low byte, then green and blue.
  TColor FBorderColor = 0;
};
