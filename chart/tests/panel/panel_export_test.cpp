/*
 * Tests the ways a panel's drawing leaves its window: as a bitmap, as a plain or enhanced
 * metafile, on the clipboard and in files. An export runs the panel's drawing again with another
 * target and for a time changes settings such as buffering, so the tests check both the result and
 * that the panel is as before. DrawCount tells a new drawing from a copy of the kept image. Window
 * painting happens only when the driver runs until idle, so the tests do that before they read
 * window pixels or a count that includes the window's pass.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "chart/canvas/canvas_utils.h"
#include "chart/canvas/zad_blend.h"
#include "chart/settings/zad_shadow.h"
#include "chart/tests/panel/test_panel.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/picture.h"
#include "platform/ui/components/clipboard_object.h"
#include "platform/ui/windowing/painting.h"

namespace {

// Whether two bitmaps hold the same pixels.
bool SamePixels(TBitmap& a, TBitmap& b) {
  // Bitmaps of different sizes are unequal at once, which also keeps the reads below inside both.
  // The loops sample every third pixel of every third row, 134 x 84 points for a 400 x 250 image.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int32_t y = 0; y < a.Height(); y += 3)
    for (int32_t x = 0; x < a.Width(); x += 3)
      if (a.Canvas()->Pixels(x, y) != b.Canvas()->Pixels(x, y)) return false;
  return true;
}

std::filesystem::path TempFile(const char* name) {
  // The process number in front keeps test programs that run at the same time from sharing a file.
  return std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_" + name);
}

// A pattern panel that also draws a half-transparent red square over the
// chart rectangle and a smooth grey shadow there.
class TEffectsPanel : public TPatternPanel {
 public:
  using TPatternPanel::TPatternPanel;
  static constexpr TRect kSquare{40, 40, 80, 80};
  static constexpr TRect kShadowed{200, 60, 260, 100};
  void DrawChartContent(const TRect& Rect) override {
    // The pattern comes first, because both the blend and the shadow mix with what is already on
    // the canvas.
    TPatternPanel::DrawChartContent(Rect);
    TCanvas3D* canvas = Canvas();
    // What is drawn between BeginBlending and EndBlending is mixed with the pixels that were there
    // before, so the solid red fill ends up half transparent.
    TZadBlend* blend = canvas->BeginBlending(kSquare, 50);
    canvas->Brush()->SetColor(clRed);
    canvas->FillRect(kSquare);
    canvas->EndBlending(blend);
    TZadShadow shadow;
    shadow.SetColor(0x808080);
    shadow.SetSize(6);
    shadow.Draw(canvas, kShadowed, 0, 0, 0);
  }
};

}  // namespace

TEST_F(PanelWindowTest, AnExportDrawsItsBlendsAndShadowsIntoTheExportAndLeavesTheKeptImageAlone) {
  auto* panel = new TEffectsPanel(Form);
  panel->SetBounds(10, 20, 400, 250);
  panel->SetParent(Form);
  // The fixture's own panel leaves the form, so that it does not lie over the new one.
  Panel->SetParent(nullptr);
  Driver.RunUntilIdle();
  const TPoint square{60, 60}, shadow{236, 90};
  const COLORREF shownSquare = TTestDriver::Pixel(panel->Handle(), square);
  const COLORREF shownShadow = TTestDriver::Pixel(panel->Handle(), shadow);
  // These two checks make sure the effects show in the window at all; without them the comparisons
  // below could pass on a plain drawing.
  ASSERT_NE(shownSquare, static_cast<COLORREF>(clRed)) << "the square is half transparent";
  ASSERT_NE(shownShadow, static_cast<COLORREF>(kChartColor)) << "the shadow darkens the chart rectangle";

  panel->CopyToClipboardBitmap();
  TBitmap pasted;
  pasted.Assign(Clipboard());
  EXPECT_EQ(pasted.Canvas()->Pixels(square.x, square.y), shownSquare) << "the copy blends its own drawing";
  EXPECT_NE(pasted.Canvas()->Pixels(shadow.x, shadow.y), kChartColor) << "the copy has the shadow";

  // Uncovering the window shows the kept image as it was.
  InvalidateRect(panel->Handle(), nullptr, TRUE);
  Driver.RunUntilIdle();
  EXPECT_EQ(TTestDriver::Pixel(panel->Handle(), square), shownSquare);
  EXPECT_EQ(TTestDriver::Pixel(panel->Handle(), shadow), shownShadow);
  Clipboard()->Clear();
}

TEST_F(PanelWindowTest, AnExportOfAnotherSizeGivesTheWindowItsOwnGeometryBack) {
  const TRect shown = Panel->ChartRect;
  // For a 400 x 250 panel this is an inset of 12 pixels left and right and 10 at the top and
  // bottom.
  ASSERT_EQ(shown, (TRect{12, 10, 388, 240}));
  Panel->CopyToClipboardBitmap({0, 0, 200, 100});
  EXPECT_NE(Panel->ChartRect, shown) << "the export was laid out at its own size";
  // Clicks and zooming read the chart rectangle and the axes of the last
  // pass: the window's pass comes again.
  Driver.RunUntilIdle();
  EXPECT_EQ(Panel->ChartRect, shown);
  EXPECT_EQ(WindowPixel({12, 10}), kChartColor);

  const int drawn = Panel->DrawCount;
  Panel->CopyToClipboardBitmap();
  Driver.RunUntilIdle();
  // The one extra drawing is the export itself; running until idle adds no pass for the window.
  EXPECT_EQ(Panel->DrawCount, drawn + 1) << "an export at the window's size keeps the window's image";
  Clipboard()->Clear();
}

TEST_F(PanelWindowTest, TheClipboardCopyOfACoveredChartIsAFreshDrawing) {
  Panel->SetBevelOuter(bvRaised);
  Driver.RunUntilIdle();
  // The form has no owner, so the test deletes it by hand further down.
  TForm* cover = MakeForm<TForm>(nullptr);
  cover->SetBounds(100, 100, 200, 150);
  cover->Show();
  Driver.RunUntilIdle();
  const int drawn = Panel->DrawCount;

  Panel->CopyToClipboardBitmap();
  // Counted right after the copy, before the comparison drawing below is asked for.
  EXPECT_EQ(Panel->DrawCount, drawn + 1) << "the chart is drawn anew into the bitmap";
  TBitmap pasted;
  pasted.Assign(Clipboard());
  std::unique_ptr<TBitmap> fresh = FreshDrawing(Panel);
  ASSERT_EQ(pasted.Width(), 400);
  ASSERT_EQ(pasted.Height(), 250);
  EXPECT_TRUE(SamePixels(pasted, *fresh));
  EXPECT_EQ(pasted.Canvas()->Pixels(0, 0), ColorToRGB(clBtnHighlight)) << "the panel frame is part of the drawing";
  EXPECT_EQ(pasted.Canvas()->Pixels(200, 125), kChartColor);
  // The export must leave these settings as it found them, or the window would stop repainting or
  // lose its kept image.
  EXPECT_TRUE(Panel->AutoRepaint());
  EXPECT_TRUE(Panel->BufferedDisplay());
  EXPECT_FALSE(Panel->Canvas()->Metafiling());

  // The window still repaints from its kept image.
  delete cover;
  Driver.RunUntilIdle();
  EXPECT_EQ(WindowPixel({200, 125}), kChartColor);
  Clipboard()->Clear();
}

TEST_F(PanelWindowTest, ABitmapOfTheWindowsColourIsTheKeptImageWhileItIsCurrent) {
  const int drawn = Panel->DrawCount;
  // Called without arguments, it asks for a bitmap of the window's own size and colour, which is
  // the case the kept image can serve.
  std::unique_ptr<TBitmap> copy = Panel->ZadCreateBitmap();
  EXPECT_EQ(Panel->DrawCount, drawn) << "the kept image serves";
  EXPECT_EQ(copy->Canvas()->Pixels(200, 125), kChartColor);
  EXPECT_EQ(copy->Width(), 400);

  // With repainting off, the new margin triggers no window pass, and the explicit Invalidate then
  // marks the kept image as out of date. A left margin of 30 percent puts the chart's edge at x =
  // 120, so x = 100 shows the panel colour.
  Panel->SetAutoRepaint(false);
  Panel->SetMarginLeft(30);
  Panel->SetAutoRepaint(true);
  Panel->Canvas()->Invalidate();
  std::unique_ptr<TBitmap> current = Panel->ZadCreateBitmap();
  EXPECT_EQ(Panel->DrawCount, drawn + 1) << "a stale image is not copied";
  EXPECT_EQ(current->Canvas()->Pixels(100, 125), kPanelColor);

  TBitmap assigned;
  // Assigning a panel to a bitmap or a picture goes through the panel's own export and gives its
  // full width.
  assigned.Assign(Panel);
  EXPECT_EQ(assigned.Width(), 400);
  TPicture picture;
  picture.Assign(Panel);
  EXPECT_EQ(picture.Width(), 400);
}

TEST_F(PanelWindowTest, BitmapsTakeTheBackColourPixelFormatAndResolution) {
  std::unique_ptr<TBitmap> bitmap = Panel->ZadCreateBitmap(clRed, {0, 0, 200, 100}, pf24bit, 150);
  EXPECT_EQ(bitmap->PixelFormat(), pf24bit);
  EXPECT_EQ(bitmap->Width(), 200);
  EXPECT_EQ(bitmap->Height(), 100);
  EXPECT_EQ(bitmap->Canvas()->Pixels(100, 50), kChartColor) << "drawn at the bitmap's size";
  const std::filesystem::path file = TempFile("panel_dpi.bmp");
  bitmap->SaveToFile(Utf8ToString(file.string()));
  TBitmap loaded;
  loaded.LoadFromFile(Utf8ToString(file.string()));
  // Removed as soon as it is loaded and before the check, so a failing check leaves no file
  // behind.
  std::filesystem::remove(file);
  EXPECT_EQ(loaded.Width(), 200);
}

TEST_F(PanelWindowTest, SavingABitmapFileWritesTheDrawingAndErrorsPassThrough) {
  const std::filesystem::path file = TempFile("panel.bmp");
  Panel->SaveToBitmapFile(Utf8ToString(file.string()), {0, 0, 100, 80});
  TBitmap loaded;
  loaded.LoadFromFile(Utf8ToString(file.string()));
  std::filesystem::remove(file);
  EXPECT_EQ(loaded.Width(), 100);
  EXPECT_EQ(loaded.Height(), 80);
  EXPECT_EQ(loaded.Canvas()->Pixels(50, 40), kChartColor);

  // The folder does not exist, so creating the file fails and the error must reach the caller with
  // the panel's settings restored.
  const std::filesystem::path nowhere = TempFile("no_such_folder") / "panel.bmp";
  EXPECT_THROW(Panel->SaveToBitmapFile(Utf8ToString(nowhere.string())), EFCreateError);
  EXPECT_TRUE(Panel->AutoRepaint());
  EXPECT_TRUE(Panel->BufferedDisplay());
}

TEST_F(PanelWindowTest, AFailingDrawingLeavesThePanelAsItWas) {
  // Text on the clipboard shows later that a failed export did not empty or replace its content.
  Clipboard()->SetAsText(u"kept");
  // The drawing stops halfway by an exception, so clip regions it had set must still be given
  // back; the count before is compared with the count after.
  const size_t clips = ClipRegionCount();
  Panel->FailDrawing = true;
  EXPECT_THROW(Panel->CopyToClipboardBitmap(), EConvertError);
  EXPECT_THROW(Panel->CopyToClipboardMetafile(true), EConvertError);
  EXPECT_TRUE(Panel->AutoRepaint());
  EXPECT_TRUE(Panel->BufferedDisplay());
  EXPECT_FALSE(Panel->Canvas()->Metafiling());
  EXPECT_EQ(ClipRegionCount(), clips);
  EXPECT_EQ(Clipboard()->AsText(), u"kept");
  Panel->FailDrawing = false;
  // After the failures a normal repaint must work again, which shows that the canvas is back on
  // the window.
  Panel->Invalidate();
  Driver.RunUntilIdle();
  EXPECT_EQ(WindowPixel({200, 125}), kChartColor);
  Clipboard()->Clear();
}

TEST_F(PanelWindowTest, MetafilesHoldTheDrawingMadeWithoutSmoothEffects) {
  std::unique_ptr<TMetafile> metafile = Panel->ZadCreateMetafile(true, Panel->GetRectangle());
  // The panel noted the metafile state during its drawing; once the export is over, the canvas
  // must have left that state.
  EXPECT_TRUE(Panel->SeenMetafiling);
  EXPECT_FALSE(Panel->Canvas()->Metafiling());
  EXPECT_EQ(metafile->Width(), 400);
  EXPECT_EQ(metafile->Height(), 250);
  // A metafile has no pixels to read, so it is played into a bitmap of the same size first.
  TBitmap played(400, 250);
  played.Canvas()->Draw(0, 0, metafile.get());
  EXPECT_EQ(played.Canvas()->Pixels(200, 125), kChartColor);
  EXPECT_EQ(played.Canvas()->Pixels(5, 5), kPanelColor);

  // The rectangle is empty, 10 - 10 = 0 each way, and the size is raised to 1 x 1.
  std::unique_ptr<TMetafile> empty = Panel->ZadCreateMetafile(false, {10, 10, 10, 10});
  EXPECT_EQ(empty->Width(), 1) << "a metafile is at least one pixel";
  EXPECT_EQ(empty->Height(), 1);

  Panel->CopyToClipboardMetafile(true);
  EXPECT_TRUE(Clipboard()->HasFormat(CF_ENHMETAFILE));
  Clipboard()->Clear();

  const std::filesystem::path file = TempFile("panel.emf");
  Panel->SaveToMetafileEnh(Utf8ToString(file.string()));
  EXPECT_GT(std::filesystem::file_size(file), 100u);
  std::filesystem::remove(file);
}

TEST_F(PanelWindowTest, APlainMetafileIsAWindowsMetafileThatDrawsTheChart) {
  std::unique_ptr<TMetafile> metafile = Panel->ZadCreateMetafile(false, Panel->GetRectangle());
  EXPECT_FALSE(metafile->Enhanced());
  TBitmap played(400, 250);
  played.Canvas()->Draw(0, 0, metafile.get());
  EXPECT_EQ(played.Canvas()->Pixels(200, 125), kChartColor);
  EXPECT_EQ(played.Canvas()->Pixels(5, 5), kPanelColor);

  // Read back from its file by its signature, as a metafile of the same size.
  for (const bool enhanced : {false, true}) {
    SCOPED_TRACE(enhanced);
    const std::filesystem::path file = TempFile(enhanced ? "panel.emf" : "panel.wmf");
    if (enhanced)
      Panel->SaveToMetafileEnh(Utf8ToString(file.string()));
    else
      Panel->SaveToMetafile(Utf8ToString(file.string()));
    TPicture picture;
    picture.LoadFromFile(Utf8ToString(file.string()));
    // The picture has been read completely by now, so the file can go before the checks.
    std::filesystem::remove(file);
    auto* loaded = dynamic_cast<TMetafile*>(picture.Graphic());
    // Asserted because the checks below use the pointer; a graphic of another kind gives null
    // here.
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Enhanced(), enhanced);
    EXPECT_EQ(loaded->Width(), 400);
    EXPECT_EQ(loaded->Height(), 250);
  }
}

TEST_F(PanelWindowTest, AnUnbufferedPanelRepaintsAfterAnExport) {
  Panel->SetBufferedDisplay(false);
  Driver.RunUntilIdle();
  const int drawn = Panel->DrawCount;
  std::unique_ptr<TBitmap> bitmap = Panel->ZadCreateBitmap(clWhite, Panel->GetRectangle(), pfDevice, 0);
  EXPECT_EQ(bitmap->Canvas()->Pixels(200, 125), kChartColor);
  EXPECT_FALSE(Panel->BufferedDisplay());
  Driver.RunUntilIdle();
  // Without a kept image the window cannot be restored by copying, so it needs a drawing of its
  // own after the export.
  EXPECT_EQ(Panel->DrawCount, drawn + 2) << "the export, then the window";
  EXPECT_EQ(WindowPixel({200, 125}), kChartColor);
}

TEST_F(PanelWindowTest, CtrlCInAFocusedChartCanCopyItsDrawing) {
  // The detached chart window's key handler, as the program wires it.
  Panel->OnKeyDown = [&](TObject*, WORD& key, TShiftState shift) {
    // The key code is the same with and without Ctrl, so the shift state has to be tested as well.
    if (key == 'C' && shift.Contains(ssCtrl)) Panel->CopyToClipboardBitmap();
  };
  Clipboard()->Clear();
  // The click gives the panel the focus, without which the key presses would not reach its
  // handler.
  Driver.Click(ScreenAt({100, 100}));
  Driver.RunUntilIdle();
  ASSERT_TRUE(Panel->Focused());
  Driver.PressKey('C');
  Driver.RunUntilIdle();
  EXPECT_FALSE(Clipboard()->HasFormat(CF_BITMAP)) << "C alone copies nothing";
  Driver.PressKey('C', TShiftState{ssCtrl});
  Driver.RunUntilIdle();
  ASSERT_TRUE(Clipboard()->HasFormat(CF_BITMAP));
  TBitmap pasted;
  pasted.Assign(Clipboard());
  std::unique_ptr<TBitmap> fresh = FreshDrawing(Panel);
  EXPECT_TRUE(SamePixels(pasted, *fresh));
  Clipboard()->Clear();
}

TEST_F(PanelWindowTest, AnExportOfARectangleAwayFromTheOriginHoldsTheWholeChart) {
  // The rectangle is 450 - 50 = 400 wide and 280 - 30 = 250 high, the window's size at another
  // place. The drawing has to be moved back to the origin, or the right and bottom parts would
  // fall outside the image.
  const TRect away{50, 30, 450, 280};
  std::unique_ptr<TBitmap> bitmap = Panel->ZadCreateBitmap(clRed, away, pfDevice, 0);
  std::unique_ptr<TMetafile> metafile = Panel->ZadCreateMetafile(true, away);
  TBitmap played(400, 250);
  played.Canvas()->Draw(0, 0, metafile.get());
  for (TBitmap* image : {bitmap.get(), &played}) {
    ASSERT_EQ(image->Width(), 400);
    ASSERT_EQ(image->Height(), 250);
    EXPECT_EQ(image->Canvas()->Pixels(5, 5), kPanelColor);
    // First and last pixel of the chart rectangle, then the first one beyond it: the same
    // positions as in a drawing at the origin.
    EXPECT_EQ(image->Canvas()->Pixels(12, 10), kChartColor);
    EXPECT_EQ(image->Canvas()->Pixels(387, 239), kChartColor);
    EXPECT_EQ(image->Canvas()->Pixels(388, 240), kPanelColor);
  }
}
