/*
 * Creates the fonts and the title lines that a set of print settings owns, and copies one set into
 * another. Plain values and strings are copied by assignment, but the owned objects are filled
 * through their own Assign, so pointers handed out earlier by the getters stay valid. The target
 * keeps its own grid.
 */
#include "grid/settings/print_settings.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"

// Only the owned objects are created here; the other members take their starting values from the
// initialisers in the class.
TPrintSettings::TPrintSettings(TBaseGrid* AOwner)
    : FGrid(AOwner),
      FFont(std::make_unique<TFont>()),
      FHeaderFont(std::make_unique<TFont>()),
      FFooterFont(std::make_unique<TFont>()),
      FTitleLines(std::make_unique<TStringList>()),
      FFixedFont(std::make_unique<TFont>()) {}

TPrintSettings::~TPrintSettings() = default;

// The copy is written out field by field, so a new setting is left behind until it is added here.
// A null Source fails the cast as a wrong type does, and the error is raised before any field has
// changed.
void TPrintSettings::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TPrintSettings*>(Source);
  if (!source) throw EInvalidCast(Messages::SInvalidCast);
  FFooterSize = source->FFooterSize;
  FHeaderSize = source->FHeaderSize;
  FTime = source->FTime;
  FDate = source->FDate;
  FDateFormat = source->FDateFormat;
  FPageNr = source->FPageNr;
  FTitle = source->FTitle;
  FTitleText = source->FTitleText;
  FTitleLines->Assign(source->FTitleLines.get());
  FFont->Assign(source->FFont.get());
  FHeaderFont->Assign(source->FHeaderFont.get());
  FFooterFont->Assign(source->FFooterFont.get());
  FFixedFont->Assign(source->FFixedFont.get());
  FBorders = source->FBorders;
  FBorderStyle = source->FBorderStyle;
  FCentered = source->FCentered;
  FRepeatFixedRows = source->FRepeatFixedRows;
  FRepeatFixedCols = source->FRepeatFixedCols;
  FLeftSize = source->FLeftSize;
  FRightSize = source->FRightSize;
  FColumnSpacing = source->FColumnSpacing;
  FRowSpacing = source->FRowSpacing;
  FTitleSpacing = source->FTitleSpacing;
  FOrientation = source->FOrientation;
  FPagePrefix = source->FPagePrefix;
  FPageSuffix = source->FPageSuffix;
  FPageNumberOffset = source->FPageNumberOffset;
  FMaxPagesOffset = source->FMaxPagesOffset;
  FFixedWidth = source->FFixedWidth;
  FFixedHeight = source->FFixedHeight;
  FUseFixedHeight = source->FUseFixedHeight;
  FUseFixedWidth = source->FUseFixedWidth;
  FFitToPage = source->FFitToPage;
  FJobName = source->FJobName;
  FPageNumSep = source->FPageNumSep;
  FNoAutoSize = source->FNoAutoSize;
  FNoAutoSizeRow = source->FNoAutoSizeRow;
  FPrintGraphics = source->FPrintGraphics;
  FUseDisplayFont = source->FUseDisplayFont;
  FUseDefaultOrientation = source->FUseDefaultOrientation;
  FBorderColor = source->FBorderColor;
}
