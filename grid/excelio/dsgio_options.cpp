/*
 * Ties the option set to the property system and to copying between objects. PublishedProperties
 * describes the switches by name, getter, setter and default, so that generic code can read and
 * set them without knowing the class. Assign works on the fields directly and does not go through
 * that table, so a switch added to one of the two is not thereby in the other.
 */
#include "grid/excelio/dsgio_options.h"

#include "platform/rtl/streaming/property_table.h"

namespace {

// The names stand in the order of TOverwriteMode's enumerators, omNever being 0 and omWarn 2. A
// mode added to the enumeration needs its name at the same position here.
constexpr const char16_t* kOverwriteModeNames[] = {u"omNever", u"omAlways", u"omWarn"};

}  // namespace

void TDSGIOOptions::Assign(TPersistent* Source) {
  // The cast also gives null for a null Source, so that is ignored like a source of another class,
  // and the target stays unchanged.
  auto* source = dynamic_cast<TDSGIOOptions*>(Source);
  if (!source) return;
  FImportCellProperties = source->FImportCellProperties;
  FImportCellFormats = source->FImportCellFormats;
  FImportCellSizes = source->FImportCellSizes;
  FImportImages = source->FImportImages;
  FImportClearCells = source->FImportClearCells;
  FImportPrintOptions = source->FImportPrintOptions;
  FImportActiveSheet = source->FImportActiveSheet;
}

// The table holds member pointers and no values, so one table serves every object of the class;
// the object to read or set is supplied when an entry is used.
const TPropertyTable& TDSGIOOptions::PublishedProperties() const {
  using P = TPropertyOf<TDSGIOOptions>;
  using O = TDSGIOOptions;
  // Built once, on the first call. The base class's entries are fetched by a qualified call: an
  // unqualified one would be virtual and enter this function again while the table is still being
  // initialised. Each default repeats the field's initialiser in the header, so the two have to be
  // changed together.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Boolean(u"ImportCellProperties", &O::ImportCellProperties, &O::SetImportCellProperties, {.Default = false}),
       P::Boolean(u"ImportCellSizes", &O::ImportCellSizes, &O::SetImportCellSizes, {.Default = true}),
       P::Boolean(u"ImportCellFormats", &O::ImportCellFormats, &O::SetImportCellFormats, {.Default = true}),
       P::Boolean(u"ImportClearCells", &O::ImportClearCells, &O::SetImportClearCells, {.Default = true}),
       P::Boolean(u"ImportFormulas", &O::ImportFormulas, &O::SetImportFormulas, {.Default = true}),
       P::Boolean(u"ImportImages", &O::ImportImages, &O::SetImportImages, {.Default = true}),
       P::Boolean(u"ImportPrintOptions", &O::ImportPrintOptions, &O::SetImportPrintOptions, {.Default = true}),
       P::Boolean(u"ImportActiveSheet", &O::ImportActiveSheet, &O::SetImportActiveSheet, {.Default = false}),
       P::Boolean(u"ImportLockedCellsAsReadonly", &O::ImportLockedCellsAsReadonly, &O::SetImportLockedCellsAsReadonly,
                  {.Default = false}),
       P::Boolean(u"ExportCellSizes", &O::ExportCellSizes, &O::SetExportCellSizes, {.Default = true}),
       P::Boolean(u"ExportCellFormats", &O::ExportCellFormats, &O::SetExportCellFormats, {.Default = true}),
       P::Boolean(u"ExportFormulas", &O::ExportFormulas, &O::SetExportFormulas, {.Default = true}),
       P::Boolean(u"ExportCellProperties", &O::ExportCellProperties, &O::SetExportCellProperties, {.Default = true}),
       P::Boolean(u"ExportWordWrapped", &O::ExportWordWrapped, &O::SetExportWordWrapped, {.Default = false}),
       P::Boolean(u"ExportHTMLTags", &O::ExportHTMLTags, &O::SetExportHTMLTags, {.Default = true}),
       P::Boolean(u"ExportImages", &O::ExportImages, &O::SetExportImages, {.Default = true}),
       P::Boolean(u"ExportRawRTF", &O::ExportRawRTF, &O::SetExportRawRTF, {.Default = false}),
       P::Boolean(u"ExportHiddenColumns", &O::ExportHiddenColumns, &O::SetExportHiddenColumns, {.Default = false}),
       P::Boolean(u"ExportShowInExcel", &O::ExportShowInExcel, &O::SetExportShowInExcel, {.Default = false}),
       P::Text(u"ExportOverwriteMessage", &O::ExportOverwriteMessage, &O::SetExportOverwriteMessage),
       P::Enumeration(u"ExportOverwrite", &O::ExportOverwrite, &O::SetExportOverwrite, kOverwriteModeNames,
                      {.Default = omNever}),
       P::Boolean(u"ExportHardBorders", &O::ExportHardBorders, &O::SetExportHardBorders, {.Default = false}),
       P::Boolean(u"UseExcelStandardColorPalette", &O::UseExcelStandardColorPalette,
                  &O::SetUseExcelStandardColorPalette, {.Default = true}),
       P::Boolean(u"ExportShowGridLines", &O::ExportShowGridLines, &O::SetExportShowGridLines, {.Default = true}),
       P::Boolean(u"ExportReadonlyCellsAsLocked", &O::ExportReadonlyCellsAsLocked, &O::SetExportReadonlyCellsAsLocked,
                  {.Default = false}),
       P::Boolean(u"ExportPrintOptions", &O::ExportPrintOptions, &O::SetExportPrintOptions, {.Default = true}),
       P::Boolean(u"ExportSummaryRowsBelowDetail", &O::ExportSummaryRowsBelowDetail,
                  &O::SetExportSummaryRowsBelowDetail, {.Default = false}),
       P::Boolean(u"ExportCellMargins", &O::ExportCellMargins, &O::SetExportCellMargins, {.Default = false})});
  // The reference stays valid after the option object is gone, as the table is static.
  return table;
}
