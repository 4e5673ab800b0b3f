/*
 * Gives the item selector tests a form with one 200 x 150 selector at (10, 10). SetUp hooks
 * OnItemSelect so that Selections counts its firings, which lets a test tell a fired selection
 * from a silent index change. Fixing the cell size replaces measured sizes with known ones, so
 * tests can work out cell edges and click points by hand.
 */
#pragma once
// A form holding an item selector, and pictures to give its items.
#include <gtest/gtest.h>

#include <memory>

#include "controls/dropdown/itemselector/daz_custom_item_selector.h"
#include "platform/graphics/bitmap.h"
#include "platform/tests/ui/control_test_support.h"

// A picture holding a width x height bitmap in one colour.
inline std::unique_ptr<TPicture> OneColourPicture(int32_t width, int32_t height, TColor color) {
  TBitmap bitmap(width, height);
  bitmap.Canvas()->Brush()->SetColor(color);
  bitmap.Canvas()->FillRect({0, 0, width, height});
  auto picture = std::make_unique<TPicture>();
  picture->SetGraphic(&bitmap);
  return picture;
}

class ItemSelectorFixture : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Selector = Add<TDazCustomItemSelector>(Bounds(10, 10, 200, 150));
    Selector->OnItemSelect = [this](TObject* Sender) {
      EXPECT_EQ(Sender, Selector);
      ++Selections;
    };
  }
  TCustomItemSelector* Panel() const { return Selector->ItemSelectorPanel(); }
  void AddItems(std::initializer_list<const char16_t*> captions) {
    for (const char16_t* caption : captions) Selector->Items()->Add()->SetCaption(caption);
  }
  // Every cell width x height.
  void FixCellSize(int32_t width, int32_t height) {
    Selector->OnItemSize = [width, height](TObject*, TSize& size) { size = {width, height}; };
    Selector->UpdateSelectorPanel();
  }
  COLORREF PanelPixel(TPoint p) {
    // Pending paint messages have to be handled first, or the pixel could date from before the
    // last change.
    Driver.RunUntilIdle();
    return TTestDriver::Pixel(Panel()->Handle(), p);
  }

  TDazCustomItemSelector* Selector = nullptr;
  int Selections = 0;
};
