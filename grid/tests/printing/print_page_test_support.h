#pragma once
// A shown grid with plain print settings and a white page bitmap at 254 dots
// per inch, so that one pixel is 0.1 mm and the page's logical units map
// one to one onto pixels (x right, y down from the page's top edge).
#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/settings/print_settings.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/device_context.h"
#include "platform/tests/ui/control_test_support.h"

// A cell the engine printed on a drawn page (by its real column), with its
// text area in pixels.
struct PrintedCell {
  int32_t Col, Row;
  TRect Rect;
};

// A grid that writes down the notifications printing sends it.
class TNotedGrid : public TRevUvarorEvur {
 public:
  using TRevUvarorEvur::TRevUvarorEvur;
  void ExportNotification(TGridExportState AState, int32_t ARow) override { Notes.push_back({AState, ARow}); }
  std::vector<std::pair<TGridExportState, int32_t>> Notes;
};

class PrintPageTest : public ControlTest {
 protected:
  static constexpr int32_t kPageDpi = 254;
  // A 96-pixel screen column is 254 units on paper; with the 20 of the
  // column spacing and the fixed 20 of the gap, a column steps 294.
  static constexpr int32_t kColumnWidth = 254, kColumnStep = 294;

  void SetUp() override {
    ControlTest::SetUp();
    grid = Add<TRevUvarorEvur>({0, 0, 380, 220});
    grid->SetColCount(4);
    grid->SetRowCount(6);
    grid->SetFixedRows(0);
    grid->SetFixedCols(0);
    for (int32_t c = 0; c < 4; ++c) grid->SetColWidths(c, 96);
    ShowForm();
    TPrintSettings& s = Settings();
    s.SetCentered(false);
    s.SetUseDisplayFont(false);
    s.SetLeftSize(100);
    s.SetRightSize(100);
    s.SetHeaderSize(100);
    s.SetFooterSize(100);
    s.SetTitleSpacing(20);
    s.SetColumnSpacing(20);
    s.SetRowSpacing(20);
    s.SetNoAutoSize(true);
    s.SetUseFixedHeight(true);
    s.SetFixedHeight(60);
    s.SetBorders(pbSingle);
    s.SetBorderColor(clBlack);
    grid->OnCustomCellDraw = [this](TObject*, TCanvas*, int32_t ACol, int32_t ARow, TGridDrawState, TRect ARect,
                                    bool) { Printed.push_back({ACol, ARow, ARect}); };
  }
  TPrintSettings& Settings() { return *grid->PrintSettings(); }
  void NewPage(int32_t width, int32_t height) {
    Page.SetSize(width, height);
    Page.Canvas()->Brush()->SetColor(clWhite);
    Page.Canvas()->Brush()->SetStyle(bsSolid);
    Page.Canvas()->FillRect({0, 0, width, height});
    Page.Canvas()->Handle()->Dpi = kPageDpi;
    Printed.clear();
  }
  // Draws one preview page on a fresh page bitmap.
  void PreviewPage(int32_t page, int32_t width, int32_t height) {
    NewPage(width, height);
    grid->SetPreviewPage(page);
    grid->PrintPreview(Page.Canvas(), {0, 0, width, height});
  }
  // The engine's page count and the count its drawing pass gives for the
  // same layout.
  std::pair<int32_t, int32_t> CountAndDraw(int32_t width, int32_t height) {
    NewPage(width, height);
    TCanvas* canvas = Page.Canvas();
    SetMapMode(canvas->Handle(), MM_LOMETRIC);
    grid->FPrintRect = {0, 0, grid->ColCount() - 1, grid->RowCount() - 1};
    grid->PrevRect = {0, 0, width, height};
    grid->PrintPageFrom = 1;
    grid->PrintPageTo = std::numeric_limits<int32_t>::max();
    const int32_t counted = grid->PrintPages(canvas, pmPreviewCount, false, 0);
    const int32_t drawn = grid->PrintPages(canvas, pmPreviewDraw, false, counted);
    SetMapMode(canvas->Handle(), MM_TEXT);
    return {counted, drawn};
  }
  TColor Pixel(int32_t x, int32_t y) { return Page.Canvas()->Pixels(x, y); }
  int32_t InkIn(const TRect& r) {
    int32_t ink = 0;
    for (int32_t y = r.Top; y < r.Bottom; ++y)
      for (int32_t x = r.Left; x < r.Right; ++x)
        if (Pixel(x, y) != clWhite) ++ink;
    return ink;
  }
  // The rows that hold ink within the rectangle, as first and last + 1.
  std::pair<int32_t, int32_t> InkRows(const TRect& r) {
    int32_t first = -1, last = -1;
    for (int32_t y = r.Top; y < r.Bottom; ++y)
      for (int32_t x = r.Left; x < r.Right; ++x)
        if (Pixel(x, y) != clWhite) {
          if (first < 0) first = y;
          last = y + 1;
          break;
        }
    return {first, last};
  }
  std::vector<int32_t> RowsPrinted() {
    std::vector<int32_t> rows;
    for (const PrintedCell& cell : Printed)
      if (rows.empty() || rows.back() != cell.Row) rows.push_back(cell.Row);
    return rows;
  }
  const PrintedCell* Find(int32_t col, int32_t row) {
    for (const PrintedCell& cell : Printed)
      if (cell.Col == col && cell.Row == row) return &cell;
    return nullptr;
  }

  TRevUvarorEvur* grid = nullptr;
  TBitmap Page;
  std::vector<PrintedCell> Printed;
};
