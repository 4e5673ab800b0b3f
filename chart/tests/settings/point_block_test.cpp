// Point blocks: notification, defaults in form streams and "ZZero".
#include <gtest/gtest.h>

#include <string>

#include "chart/settings/point_block.h"
#include "chart/settings/visual_block.h"
#include "chart/tests/settings/stream_record.h"

namespace {

// Checks points of three coordinates and the visual blocks that hold two of them, Location and
// Size. TCountingBlock stubs the overrides and counts Repaint and SizeNotify: a change to Size
// raises both counters, a change to Location only the repaint one. The streaming tests write a
// point and read it into a second record built with the same default, because a coordinate that
// was not written keeps the value the reader started with.
class TCountingBlock : public TVisualBlock {
 public:
  using TVisualBlock::TVisualBlock;
  void DrawBlock(TChartPen*, TChartBrush*) override {}
  void Repaint() override { ++Repaints; }
  TControl* Editor(TComponent*, bool) override { return nullptr; }
  void SizeNotify(TObject*) override { ++SizeNotifications; }
  int Repaints = 0;
  int SizeNotifications = 0;
};

TEST(PointXYZFloat, ValueSetsAllThreeAndNotifiesOnce) {
  int notified = 0;
  TPointXYZFloat point(nullptr, 100, [&](TObject*) { ++notified; });
  point.SetValue(5);
  EXPECT_EQ(point.X(), 5);
  EXPECT_EQ(point.Y(), 5);
  EXPECT_EQ(point.Z(), 5);
  EXPECT_EQ(point.Value(), 5);
  EXPECT_EQ(notified, 1);
  // X is already 5, so this writer stays silent, while SetValue below reports even when nothing
  // changes.
  point.SetX(5);
  EXPECT_EQ(notified, 1);
  point.SetValue(5);  // always notifies
  EXPECT_EQ(notified, 2);
}

TEST(PointXYZFloat, NotifiesItsEventThenRepaintsItsOwner) {
  TCountingBlock block(nullptr);
  block.Size()->SetY(7);
  EXPECT_EQ(block.SizeNotifications, 1);
  EXPECT_EQ(block.Repaints, 1);
  block.Location()->SetZ(3);
  EXPECT_EQ(block.SizeNotifications, 1);
  EXPECT_EQ(block.Repaints, 2);
}

TEST(PointXYZFloat, ZeroZOfANonZeroDefaultTravelsAsZZero) {
  TSettingsRecord<TPointXYZFloat> record(nullptr, 100.0);
  EXPECT_EQ(StreamBytes(&record).find("ZZero"), std::string::npos);
  // Zero differs from the default of 100 and has to be written; for Z it goes out under the name
  // ZZero.
  record.Settings.SetZ(0);
  record.Settings.SetX(12.5);
  const std::string bytes = StreamBytes(&record);
  EXPECT_NE(bytes.find("Settings.ZZero"), std::string::npos);
  EXPECT_NE(bytes.find("Settings.X"), std::string::npos);
  EXPECT_EQ(bytes.find("Settings.Y"), std::string::npos);
  EXPECT_EQ(bytes.find("Settings.Value"), std::string::npos);

  TSettingsRecord<TPointXYZFloat> read(nullptr, 100.0);
  ReadStreamBytes(bytes, &read);
  EXPECT_EQ(read.Settings.X(), 12.5);
  // Y was not in the stream: this 100 is the reader's own default.
  EXPECT_EQ(read.Settings.Y(), 100);
  EXPECT_EQ(read.Settings.Z(), 0);
}

TEST(PointXYZFloat, ZeroXAndYOfANonZeroDefaultReadBackAsZero) {
  TSettingsRecord<TPointXYZFloat> record(nullptr, 100.0);
  // The reader starts at 100 everywhere, so a zero lost in writing would come back as 100.
  record.Settings.SetPoint(0, 0, 0);
  TSettingsRecord<TPointXYZFloat> read(nullptr, 100.0);
  ReadStreamBytes(StreamBytes(&record), &read);
  EXPECT_EQ(read.Settings.X(), 0);
  EXPECT_EQ(read.Settings.Y(), 0);
  EXPECT_EQ(read.Settings.Z(), 0);

  record.Settings.SetPoint(0, 100, 7);  // only the changed values travel
  const std::string bytes = StreamBytes(&record);
  EXPECT_NE(bytes.find("Settings.X"), std::string::npos);
  EXPECT_EQ(bytes.find("Settings.Y"), std::string::npos);
  TSettingsRecord<TPointXYZFloat> again(nullptr, 100.0);
  ReadStreamBytes(bytes, &again);
  EXPECT_EQ(again.Settings.X(), 0);
  EXPECT_EQ(again.Settings.Y(), 100);
  EXPECT_EQ(again.Settings.Z(), 7);
}

TEST(PointXYZFloat, ZeroDefaultWritesNoZZero) {
  TSettingsRecord<TPointXYZFloat> record(nullptr, 0.0);
  // With a default of 0 the untouched Z equals its default, so no marker is needed.
  record.Settings.SetX(3);
  EXPECT_EQ(StreamBytes(&record).find("ZZero"), std::string::npos);
}

TEST(VisualBlock, DefaultsAssignAndPlacement) {
  TCountingBlock block(nullptr);
  EXPECT_EQ(block.Location()->X(), 0);
  EXPECT_EQ(block.Size()->Z(), 100);
  EXPECT_TRUE(block.IsCloneable);

  TCountingBlock source(nullptr);
  source.Location()->SetPoint(1, 2, 3);
  source.IsCloneable = false;
  block.Assign(&source);
  EXPECT_EQ(block.Location()->Y(), 2);
  EXPECT_FALSE(block.IsCloneable);

  // The baseline is taken here because the calls above may already have repainted the block.
  const int repaints = block.Repaints;
  // X and Z come from the rectangle, Y from the last two arguments. Size is 30 - 10 = 20, 5 - 1 =
  // 4 and 60 - 20 = 40. Location X is the middle of 10 and 30, Y the middle of 5 and 1, and Z ends
  // at 0. No expected value shows the 999.
  block.PlaceBlock({10, 20, 30, 60}, 999, 5, 1);
  EXPECT_EQ(block.Repaints, repaints);  // placing does not notify
  EXPECT_EQ(block.Location()->X(), 20);
  EXPECT_EQ(block.Location()->Y(), 3);
  EXPECT_EQ(block.Location()->Z(), 40 - 40);
  EXPECT_EQ(block.Size()->X(), 20);
  EXPECT_EQ(block.Size()->Y(), 4);
  EXPECT_EQ(block.Size()->Z(), 40);
}

}  // namespace
