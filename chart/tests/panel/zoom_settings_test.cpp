/*
 * Checks the zoom settings object without a chart: its defaults, the pen and brush it makes on
 * first read, its list of axis snapshots, and the two ways its settings travel, Assign and a form
 * stream. Whether a part exists is asked through HasPen, HasBrush and HasAxesHistory, because
 * reading the pen or brush would create it. Assign and the stream do not carry the same settings,
 * so each has its own test, with source values that differ from the defaults.
 */
#include <gtest/gtest.h>

#include "chart/panel/zad_zoom.h"
#include "chart/tests/settings/stream_record.h"

TEST(ZoomSettingsTest, ANewZoomHasItsDefaultsAndCreatesPenAndBrushOnFirstRead) {
  TZadZoom zoom;
  EXPECT_TRUE(zoom.Allow());
  EXPECT_FALSE(zoom.Animated());
  EXPECT_EQ(zoom.AnimatedSteps(), 8);
  EXPECT_EQ(zoom.Direction(), tzdBoth);
  EXPECT_FALSE(zoom.History());
  EXPECT_FALSE(zoom.KeepAspectRatio());
  EXPECT_EQ(zoom.KeyShift(), TShiftState());
  EXPECT_EQ(zoom.MinimumPixels(), 16);
  EXPECT_EQ(zoom.MouseButton(), mbLeft);
  EXPECT_FALSE(zoom.UpLeftZooms());
  EXPECT_FALSE(zoom.Active());
  // These checks must stand before the reads below: Brush() and Pen() create their objects, and
  // HasBrush() and HasPen() answer true from then on.
  EXPECT_FALSE(zoom.HasBrush());
  EXPECT_FALSE(zoom.HasPen());
  EXPECT_FALSE(zoom.HasAxesHistory());

  EXPECT_EQ(zoom.Brush()->Color(), clWhite);
  EXPECT_EQ(zoom.Brush()->Style(), bsClear);
  EXPECT_EQ(zoom.Pen()->Color(), clWhite);
  EXPECT_EQ(zoom.Pen()->DefaultColor, clWhite);
  EXPECT_TRUE(zoom.HasBrush());
  EXPECT_TRUE(zoom.HasPen());
  // Writing null frees the zoom's own object, where any other argument is copied into it.
  zoom.SetBrush(nullptr);
  zoom.SetPen(nullptr);
  EXPECT_FALSE(zoom.HasBrush());
  EXPECT_FALSE(zoom.HasPen());
}

TEST(ZoomSettingsTest, WritingPenOrBrushCopiesIntoTheZoomsOwn) {
  TZadZoom zoom;
  TZadZoomPen pen;
  pen.SetColor(clRed);
  pen.SetWidth(3);
  zoom.SetPen(&pen);
  // The address differs because the setter copies the values, so the local pen may go out of scope
  // before the zoom does.
  EXPECT_NE(zoom.Pen(), &pen);
  EXPECT_EQ(zoom.Pen()->Color(), clRed);
  EXPECT_EQ(zoom.Pen()->Width(), 3);
  TZadZoomBrush brush;
  brush.SetColor(clBlue);
  brush.SetStyle(bsSolid);
  zoom.SetBrush(&brush);
  EXPECT_NE(zoom.Brush(), &brush);
  EXPECT_EQ(zoom.Brush()->Color(), clBlue);
  EXPECT_EQ(zoom.Brush()->Style(), bsSolid);
}

TEST(ZoomSettingsTest, TurningHistoryOffEmptiesTheKeptSnapshots) {
  TZadZoom zoom;
  zoom.SetHistory(true);
  for (int i = 0; i < 3; ++i) {
    auto snapshot = std::make_unique<TZoomSnapshot>();
    snapshot->AxesMinMax[0] = i;
    snapshot->CustomCount = 1;
    // One custom axis takes two numbers, its minimum and its maximum; Add answers the index of the
    // new entry, here 0, 1 and 2.
    snapshot->CustomMinMax = {double(i), double(i + 1)};
    EXPECT_EQ(zoom.AxesHistory()->Add(std::move(snapshot)), i);
  }
  EXPECT_EQ(zoom.AxesHistory()->Item(2)->AxesMinMax[0], 2);
  zoom.SetHistory(true);
  EXPECT_EQ(zoom.AxesHistory()->Count(), 3) << "an unchanged switch keeps the history";
  zoom.SetHistory(false);
  EXPECT_EQ(zoom.AxesHistory()->Count(), 0);
}

TEST(ZoomSettingsTest, SnapshotListReplacesAndDeletesEntries) {
  TZoomSnapshots list;
  list.Add(std::make_unique<TZoomSnapshot>());
  list.Add(std::make_unique<TZoomSnapshot>());
  auto replacement = std::make_unique<TZoomSnapshot>();
  // The mark 42 tells the replacement from the untouched entry 1, whose values are 0. After
  // Delete(0) the old entry 1 moves down to index 0, so a 0 is read there.
  replacement->AxesMinMax[7] = 42;
  list.SetItem(0, std::move(replacement));
  EXPECT_EQ(list.Item(0)->AxesMinMax[7], 42);
  list.Delete(0);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Item(0)->AxesMinMax[7], 0);
}

TEST(ZoomSettingsTest, AssignCopiesAllButMinimumPixelsUpLeftZoomsAndTheHistory) {
  TZadZoom source, target;
  source.SetAllow(false);
  source.SetAnimated(true);
  source.SetAnimatedSteps(3);
  source.Brush()->SetColor(clRed);
  source.SetDirection(tzdVertical);
  source.SetHistory(true);
  source.AxesHistory()->Add(std::make_unique<TZoomSnapshot>());
  source.SetKeepAspectRatio(true);
  TShiftState keys;
  keys.Include(ssCtrl);
  source.SetKeyShift(keys);
  source.SetMouseButton(mbMiddle);
  source.Pen()->SetColor(clLime);
  // Both values differ from the defaults 16 and false, so the target's unchanged defaults at the
  // end show that Assign passed them over.
  source.SetMinimumPixels(40);
  source.SetUpLeftZooms(true);
  target.Assign(&source);
  EXPECT_FALSE(target.Allow());
  EXPECT_TRUE(target.Animated());
  EXPECT_EQ(target.AnimatedSteps(), 3);
  ASSERT_TRUE(target.HasBrush());
  EXPECT_EQ(target.Brush()->Color(), clRed);
  EXPECT_EQ(target.Direction(), tzdVertical);
  EXPECT_TRUE(target.History());
  EXPECT_FALSE(target.HasAxesHistory()) << "the snapshots are not copied";
  EXPECT_TRUE(target.KeepAspectRatio());
  EXPECT_EQ(target.KeyShift(), keys);
  EXPECT_EQ(target.MouseButton(), mbMiddle);
  EXPECT_EQ(target.Pen()->Color(), clLime);
  EXPECT_EQ(target.MinimumPixels(), 16);
  EXPECT_FALSE(target.UpLeftZooms());

  // A source without pen or brush frees the target's.
  TZadZoom plain;
  target.Assign(&plain);
  EXPECT_FALSE(target.HasBrush());
  EXPECT_FALSE(target.HasPen());

  TZadPanning panning;
  // The assignment from the plain zoom has set Allow back to true; false makes a reset to defaults
  // visible.
  target.SetAllow(false);
  target.Assign(&panning);
  EXPECT_FALSE(target.Allow()) << "another source is ignored";
}

TEST(ZoomSettingsTest, TravelsThroughAFormStreamWithoutUnreadObjects) {
  TSettingsRecord<TZadZoom> fresh;
  const std::string plain = StreamBytes(&fresh);
  // Settings at their default are left out of the stream, so not even their names may appear in
  // the bytes.
  for (const char* name : {"Brush", "Pen", "KeyShift", "MinimumPixels", "Allow"})
    EXPECT_EQ(plain.find(name), std::string::npos) << name;
  EXPECT_FALSE(fresh.Settings.HasPen()) << "writing does not create the pen";

  TSettingsRecord<TZadZoom> source;
  source.Settings.SetDirection(tzdHorizontal);
  // MinimumPixels goes through the stream, although Assign leaves it out.
  source.Settings.SetMinimumPixels(5);
  source.Settings.Pen()->SetColor(clRed);
  source.Settings.Brush()->SetStyle(bsSolid);
  TShiftState keys;
  keys.Include(ssShift);
  source.Settings.SetKeyShift(keys);
  const std::string bytes = StreamBytes(&source);
  TSettingsRecord<TZadZoom> target;
  ReadStreamBytes(bytes, &target);
  EXPECT_EQ(target.Settings.Direction(), tzdHorizontal);
  EXPECT_EQ(target.Settings.MinimumPixels(), 5);
  EXPECT_EQ(target.Settings.Pen()->Color(), clRed);
  EXPECT_EQ(target.Settings.Brush()->Style(), bsSolid);
  EXPECT_EQ(target.Settings.KeyShift(), keys);
}
