/*
 * Holds the choices for an HTML export as plain values, together with a list of column widths that
 * the object owns. The setters store what they are given, without a range check or a notification,
 * so code that reads a value has to cope with whatever was set. Assign takes over the scalar and
 * text settings, while the width list and the image switch belong to each object alone.
 */
#pragma once
// `THTMLSettings`: how the grid is exported as an HTML table.
#include <memory>

#include "grid/model/int_list.h"
#include "platform/rtl/persistent.h"

class THTMLSettings : public TPersistent {
 public:
  // The list is created with the object and is not replaced by the code here, so ColWidths has a
  // list to return from the start.
  THTMLSettings() : FColWidths(std::make_unique<TIntList>(0, 0)) {}

  // Copies from another THTMLSettings only (other sources are ignored);
  // ColWidths and ExportImages stay as they are.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  bool AutoPreview() const { return FAutoPreview; }
  void SetAutoPreview(bool value) { FAutoPreview = value; }
  bool ConvertSpecialChars() const { return FConvertSpecialChars; }
  void SetConvertSpecialChars(bool value) { FConvertSpecialChars = value; }
  bool NonBreakingText() const { return FNonBreakingText; }
  void SetNonBreakingText(bool value) { FNonBreakingText = value; }
  bool SaveColor() const { return FSaveColor; }
  void SetSaveColor(bool value) { FSaveColor = value; }
  bool SaveFonts() const { return FSaveFonts; }
  void SetSaveFonts(bool value) { FSaveFonts = value; }
  const String& FooterFile() const { return FFooterFile; }
  void SetFooterFile(const String& value) { FFooterFile = value; }
  const String& HeaderFile() const { return FHeaderFile; }
  void SetHeaderFile(const String& value) { FHeaderFile = value; }
  int32_t BorderSize() const { return FBorderSize; }
  void SetBorderSize(int32_t value) { FBorderSize = value; }
  int32_t CellSpacing() const { return FCellSpacing; }
  void SetCellSpacing(int32_t value) { FCellSpacing = value; }
  int32_t CellPadding() const { return FCellPadding; }
  void SetCellPadding(int32_t value) { FCellPadding = value; }
  const String& TableStyle() const { return FTableStyle; }
  void SetTableStyle(const String& value) { FTableStyle = value; }
  const String& PrefixTag() const { return FPrefixTag; }
  void SetPrefixTag(const String& value) { FPrefixTag = value; }
  const String& SuffixTag() const { return FSuffixTag; }
  void SetSuffixTag(const String& value) { FSuffixTag = value; }
  const String& Summary() const { return FSummary; }
  void SetSummary(const String& value) { FSummary = value; }
  int32_t Width() const { return FWidth; }
  void SetWidth(int32_t value) { FWidth = value; }
  // The object keeps ownership: callers change the list in place through this pointer and must not
  // delete it or use it after the settings are gone.
  TIntList* ColWidths() const { return FColWidths.get(); }
  bool XHTML() const { return FXHTML; }
  void SetXHTML(bool value) { FXHTML = value; }
  bool ExportImages() const { return FExportImages; }
  void SetExportImages(bool value) { FExportImages = value; }

 private:
  // A new object starts with colours, fonts and images switched on, a border of 1 and no cell
  // spacing or padding; the text settings start empty.
  bool FAutoPreview = false;
  bool FConvertSpecialChars = false;
  bool FNonBreakingText = false;
  bool FSaveColor = true;
  bool FSaveFonts = true;
  String FFooterFile;
  String FHeaderFile;
  int32_t FBorderSize = 1;
  int32_t FCellSpacing = 0;
  int32_t FCellPadding = 0;
  String FTableStyle;
  String FPrefixTag;
  String FSuffixTag;
  String FSummary;
  int32_t FWidth = 100;
  std::unique_ptr<TIntList> FColWidths;
  bool FXHTML = false;
  bool FExportImages = true;
};
