#pragma once
// The events the spreadsheet export calls per exported cell, with the grid
// as Sender. GridCol and GridRow are the grid's real column and row, XlsCol
// and XlsRow the 1-based file column and row, Value the cell's export text.
#include <cstdint>
#include <functional>

#include "platform/rtl/object.h"
#include "platform/rtl/strings.h"
#include "xlsAdapter/interface_types.h"

// May replace the formula text written for a cell.
using TRazGetCellFormulaEvent =
    std::function<void(TObject* Sender, int32_t GridCol, int32_t GridRow, const String& Value, String& Formula)>;
// May change the format about to be written for a cell.
using TRazFormatCellGenericEvent = std::function<void(TObject* Sender, int32_t GridCol, int32_t GridRow,
                                                      int32_t XlsCol, int32_t XlsRow, const String& Value,
                                                      TRazFormat& Format)>;
// May decide that a cell goes as text instead of as a recognised value.
using TExportColumnFormatEvent = std::function<void(TObject* Sender, int32_t GridCol, int32_t GridRow, int32_t XlsCol,
                                                    int32_t XlsRow, const String& Value, bool& ExportCellAsString)>;
// May change the date and time formats a cell's text is recognised with.
using TRazFormatCellEvent =
    std::function<void(TObject* Sender, int32_t GridCol, int32_t GridRow, int32_t XlsCol, int32_t XlsRow,
                       const String& Value, String& DateFormat, String& TimeFormat)>;
// May change the size in pixels of a comment's box.
using TGetCommentBoxSizeEvent =
    std::function<void(TObject* Sender, const String& Comment, int32_t& Height, int32_t& Width)>;

// What an export does with an existing sheet of the name it writes.
enum TInsertInSheet {
  InsertInSheet_Clear,                          // its contents are removed first
  InsertInSheet_OverwriteCells,                 // cells are written over the existing ones
  InsertInSheet_InsertRows,                     // empty rows are inserted at the start row
  InsertInSheet_InsertCols,                     // empty columns are inserted at the start column
  InsertInSheet_InsertRowsExceptFirstAndSecond,  // two rows fewer, below the start row
  InsertInSheet_InsertColsExceptFirstAndSecond   // two columns fewer, right of the start column
};
