// Printing the pages of a paged chart, one printer page each.
#include "chart/panel/custom_axis_panel.h"
#include "platform/graphics/printing/printer.h"
#include "platform/rtl/scope_exit.h"

// Prints a range of chart pages as one printer document by making each page current in turn, and
// puts the remembered page back before the document ends.
void TCustomAxisPanel::PrintPages(int32_t FromPage, int32_t ToPage) {
  TPrinter* printer = Printer();
  if (!Name().empty()) printer->SetTitle(Name());
  printer->BeginDoc();
  const int32_t remembered = Page();
  const TScopeExit abandon(
      [printer] {
        printer->Abort();
        if (printer->Printing()) printer->EndDoc();
      },
      TScopeEnd::OnFailure);
  // Zero leaves an end open: with 5 pages, (0, 0) prints 1 to 5 and (3, 0) prints 3 to 5.
  if (ToPage == 0) ToPage = NumPages();
  if (FromPage == 0) FromPage = 1;
  {
    const TScopeExit backToRemembered([this, remembered] { SetPage(remembered); });
    for (int32_t page = FromPage; page <= ToPage; ++page) {
      SetPage(page);
      PrintPartial(ChartPrintRect());
      if (page < ToPage) printer->NewPage();
    }
  }
  printer->EndDoc();
}
