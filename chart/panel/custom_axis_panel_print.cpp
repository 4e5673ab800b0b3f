// Printing the pages of a paged chart, one printer page each.
#include "chart/panel/custom_axis_panel.h"
#include "platform/graphics/printing/printer.h"

void TCustomAxisPanel::PrintPages(int32_t FromPage, int32_t ToPage) {
  TPrinter* printer = Printer();
  if (!Name().empty()) printer->SetTitle(Name());
  printer->BeginDoc();
  const int32_t remembered = Page();
  try {
    if (ToPage == 0) ToPage = NumPages();
    if (FromPage == 0) FromPage = 1;
    try {
      for (int32_t page = FromPage; page <= ToPage; ++page) {
        SetPage(page);
        PrintPartial(ChartPrintRect());
        if (page < ToPage) printer->NewPage();
      }
    } catch (...) {
      SetPage(remembered);
      throw;
    }
    SetPage(remembered);
    printer->EndDoc();
  } catch (...) {
    printer->Abort();
    if (printer->Printing()) printer->EndDoc();
    throw;
  }
}
