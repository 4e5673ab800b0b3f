#pragma once
// Plain records that cross the spreadsheet-file interface and that the
// engine's record classes hand out: cell ranges and rich text.
#include <cstdint>
#include <vector>

#include "platform/rtl/set.h"
#include "platform/rtl/strings.h"

// Columns are Left..Right, rows Top..Bottom.
struct TXlsCellRange {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  bool operator==(const TXlsCellRange&) const = default;
};

// From character FirstChar on, the text uses font FontIndex.
struct TRTFRun {
  uint16_t FirstChar = 0;
  uint16_t FontIndex = 0;
  bool operator==(const TRTFRun&) const = default;
};
using TRTFRunList = std::vector<TRTFRun>;

struct TRichString {
  String Value;
  TRTFRunList RTFRuns;
};

enum TXlsSheetVisible { sv_Visible, sv_Hidden, sv_VeryHidden };

enum THyperLinkType { hl_URL, hl_LocalFile, hl_UNC, hl_CurrentWorkbook };

// A hyperlink's target and the texts around it.
struct THyperLink {
  THyperLinkType LinkType = hl_URL;
  String Description;
  String TargetFrame;
  String TextMark;  // the location inside the target
  String Text;      // the URL, file or path
  String Hint;      // the screen tip
  bool operator==(const THyperLink&) const = default;
};

enum THRazAlignment {
  fha_general,
  fha_left,
  fha_center,
  fha_right,
  fha_fill,
  fha_justify,
  fha_center_across_selection
};

enum TVRazAlignment { fva_top, fva_center, fva_bottom, fva_justify, fva_distributed };

enum TRazBorderStyle {
  fbs_None,
  fbs_Thin,
  fbs_Medium,
  fbs_Dashed,
  fbs_Dotted,
  fbs_Thick,
  fbs_Double,
  fbs_Hair,
  fbs_Medium_dashed,
  fbs_Dash_dot,
  fbs_Medium_dash_dot,
  fbs_Dash_dot_dot,
  fbs_Medium_dash_dot_dot,
  fbs_Slanted_dash_dot
};

enum TRazDiagonalBorder { fdb_None, fdb_DiagDown, fdb_DiagUp, fdb_Both };

enum TRazFontStyle { flsBold, flsItalic, flsStrikeOut, flsSuperscript, flsSubscript };
using SetOfTRazFontStyle = TSet<TRazFontStyle, 8>;

enum TRazUnderline { fu_None, fu_Single, fu_Double, fu_SingleAccounting, fu_DoubleAccounting };

// Palette entries 1..56; other colour numbers stand for the automatic and
// system colours.
using TColorPaletteRange = int32_t;
// 0..19; 1 is no fill, 2 solid.
using TRazPatternStyle = int32_t;

struct TRazFont {
  String Name;
  uint16_t Size20 = 0;  // 1/20 point
  int32_t ColorIndex = 0;
  SetOfTRazFontStyle Style;
  TRazUnderline Underline = fu_None;
  uint8_t Family = 0;
  uint8_t CharSet = 0;
  bool operator==(const TRazFont&) const = default;
};

struct TRazOneBorder {
  TRazBorderStyle Style = fbs_None;
  int32_t ColorIndex = 0;
  bool operator==(const TRazOneBorder&) const = default;
};

struct TRazBorders {
  TRazOneBorder Left;
  TRazOneBorder Right;
  TRazOneBorder Top;
  TRazOneBorder Bottom;
  TRazOneBorder Diagonal;
  TRazDiagonalBorder DiagonalStyle = fdb_None;
  bool operator==(const TRazBorders&) const = default;
};

struct TRazFillPattern {
  TRazPatternStyle Pattern = 0;
  int32_t FgColorIndex = 0;
  int32_t BgColorIndex = 0;
  bool operator==(const TRazFillPattern&) const = default;
};

// A cell format: font, borders, number format text, fill and alignment.
struct TRazFormat {
  TRazFont Font;
  TRazBorders Borders;
  String Format;
  TRazFillPattern FillPattern;
  THRazAlignment HAlignment = fha_general;
  TVRazAlignment VAlignment = fva_top;
  bool Locked = false;
  bool Hidden = false;
  int32_t Parent = 0;  // the style format it is based on
  bool WrapText = false;
  bool ShrinkToFit = false;
  uint8_t Rotation = 0;
  uint8_t Indent = 0;
  bool operator==(const TRazFormat&) const = default;
};

// Page margins in inches.
struct TXlsMargins {
  long double Left = 0;
  long double Top = 0;
  long double Right = 0;
  long double Bottom = 0;
  long double Header = 0;
  long double Footer = 0;
  bool operator==(const TXlsMargins&) const = default;
};

// The formats a workbook can be saved in, in the order they are written.
enum TExcelSaveFormatNative { snXLS, snCSVComma, snCSVSemiColon, snTabDelimited };
using TSetOfExcelSaveFormatNative = TSet<TExcelSaveFormatNative, 8>;

using ByteArray = std::vector<uint8_t>;
using BooleanArray = std::vector<bool>;

// A defined name to add. Inside the engine NameSheetIndex is the 0-based
// sheet of a local name and -1 for a workbook name; RangeFormula starts with "=".
struct TXlsNamedRange {
  String Name;
  String RangeFormula;
  int32_t OptionFlags = 0;
  int32_t NameSheetIndex = -1;
};
