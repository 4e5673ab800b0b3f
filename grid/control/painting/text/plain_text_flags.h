#pragma once
// How a cell's plain text is laid out by the formatted text drawing.
#include <cstdint>

#include "platform/rtl/strings.h"
#include "grid/model/cell_types.h"
#include "platform/ui/controls/alignment.h"

struct TPlainTextLayout {
  bool Multiline = false;    // the grid's multi-line cells
  bool WordWrap = false;     // the cell's word wrap
  bool EnhTextSize = false;  // ellipsis where text is cut
  TAlignment HA = taLeftJustify;
  TVAlignment VA = vtaTop;
};

// The drawing flags for Text; a text shown on a single line is cut at its
// first line break.
uint32_t PlainTextFlags(String& Text, const TPlainTextLayout& Layout);
