#pragma once
// Plain records that cross the spreadsheet-file interface and that the
// engine's record classes hand out: cell ranges and rich text.
#include <cstdint>
#include <vector>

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
