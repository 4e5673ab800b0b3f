#pragma once
// The outline (grouping) a grid row opens in a spreadsheet: a node row of
// node level L that spans S shown rows (itself included) puts the S - 1
// rows below it on outline level L.
#include <cstdint>

class TRevUvarorEvur;

struct TRowOutline {
  int32_t Level = -1;  // the node level; -1 for a row that is no node
  int32_t Span = 0;    // the shown rows the node spans, itself included
};

// The node of displayed row ARow, if it is one.
TRowOutline RowOutlineOf(TRevUvarorEvur& Grid, int32_t ARow);
