#pragma once
// The value types the grid control publishes and its virtual operations take.
#include <cstdint>

#include "platform/rtl/set.h"

// The overall look of the grid.
enum TGridLook : uint8_t {
  glStandard,
  glSoft,
  glClassic,
  glZUV,
  glXP,
  glListView,
  glVista,
  glWin7,
  glOffice2007,
  glCustom
};
// The grid's style presets, in the same order as the component-wide presets.
enum TDazGridStyle : uint8_t {
  gsOffice2003Blue,
  gsOffice2003Silver,
  gsOffice2003Olive,
  gsOffice2003Classic,
  gsOffice2007Luna,
  gsOffice2007Obsidian,
  gsWindowsXP,
  gsWhidbey,
  gsCustom,
  gsOffice2007Silver,
  gsWindowsVista,
  gsWindows7,
  gsTerminal,
  gsOffice2010Blue,
  gsOffice2010Silver,
  gsOffice2010Black
};
// The XP colour schemes the header colours can follow.
enum TXPColorScheme : uint8_t { xpNone, xpBlue, xpGreen, xpGray, vistaAero };
// Which fixed cells light up under the mouse.
enum THoverFixedCells : uint8_t { hfNone, hfAll, hfFixedRows, hfFixedColumns };
// System scroll bars, the two flat modes, or the grid's own thin scroll controls.
enum TScrollType : uint8_t { ssNormal, ssFlat, ssEncarta, ssMetro };
// Which thumb drag shows the row or column number.
enum TScrollHintType : uint8_t { shNone, shVertical, shHorizontal, shBoth };
// The directions wheel panning scrolls in.
enum TIntelliPan : uint8_t { ipVertical, ipHorizontal, ipBoth, ipNone };
// Which scroll bar stays shown (disabled) when everything fits.
enum TScrollBarAlways : uint8_t { saNone, saVert, saHorz, saBoth };
// The icon of the balloon that refuses an invalid entry (numbered like the
// edit control's balloon icons).
enum TInvalidEntryIcon : uint8_t { ieNone, ieInfo, ieWarning, ieError };
// The edges a drag near the grid's border scrolls towards; OnDragScroll gets
// them as bits (1 << direction).
enum TDragScrollDirection : uint8_t { dsdUp, dsdDown, dsdLeft, dsdRight };
// What a press of the mouse selects while the pointer shows it.
enum TMouseSelectMode : uint8_t { msNormal, msColumn, msRow, msAll, msURL, msResize };

// What a cell shows besides its text.
enum TCellType : uint8_t {
  ctBitmap,
  ctIcon,
  ctNone,
  ctImageList,
  ctCheckBox,
  ctDataCheckBox,
  ctRotated,
  ctDataImage,
  ctNode,
  ctRadio,
  ctEmpty,
  ctImages,
  ctPicture,
  ctFilePicture,
  ctValue,
  ctProgress,
  ctComment,
  ctButton,
  ctBitButton,
  ctVirtCheckBox,
  ctRowCheckBox,
  ctProgressPie,
  ctSummary,
  ctRangeIndicator,
  ctXPProgress,
  ctInterface,
  ctScrollbar,
  ctRadioButton,
  ctBalloon,
  ctShape,
  ctRating,
  ctTriStateCheckBox,
  ctExpand
};

// How a column's texts compare when sorted.
enum TSortStyle : uint8_t {
  ssAutomatic,
  ssAlphabetic,
  ssNumeric,
  ssDate,
  ssAlphaNoCase,
  ssAlphaCase,
  ssShortDateEU,
  ssShortDateUS,
  ssCustom,
  ssFinancial,
  ssAnsiAlphaCase,
  ssAnsiAlphaNoCase,
  ssRaw,
  ssHTML,
  ssImages,
  ssCheckBox,
  ssDateTime,
  ssTime,
  ssAlphaNumeric,
  ssAlphaNumericNoCase
};

// The find bar's actions.
enum TSearchAction : uint8_t { saFindFirst, saFindPrevious, saFindNext };

// The sides of a cell that get a border line.
enum TCellBorder : uint8_t { cbTop, cbLeft, cbRight, cbBottom };
using TCellBorders = TSet<TCellBorder, 4>;
// The 8-bit characters an edValidChars cell takes while ValidChars is empty.
using TValidCharSet = TSet<char16_t, 256>;

// The stage a long operation (export, import, print, paste) reports.
// What a run of the print engine does: draw a preview, draw for the
// printer, count the pages for the printer, count them for a preview.
enum TGridPrintMode : uint8_t { pmPreviewDraw, pmPrinterDraw, pmPrinterCount, pmPreviewCount };

enum TGridExportState : uint8_t {
  esExportStart,
  esExportNewRow,
  esExportDone,
  esExportSelRow,
  esExportFail,
  esExportNextRow
};
// The clipboard operation a paste is told of.
enum TClipboardOperation : uint8_t { coCut, coCopy };
// The stage a paste reports.
enum TGridImportState : uint8_t { isImportStart, isImportNewRow, isImportDone, isImportSelRow };
// The icon beside a balloon's title (numbered like the tooltip's title icons).
enum TBalloonIcon : uint8_t { biNone, biInfo, biWarning, biError };
