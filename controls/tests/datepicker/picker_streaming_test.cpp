// The pickers' published settings in form data, and what loading does with them.
#include <string>

#include "controls/datepicker/daz_date_time_picker.h"
#include "controls/datepicker/zez_date_time_picker.h"
#include "controls/tests/datepicker/picker_fixture.h"
#include "controls/tests/dropdown/settings_bytes.h"
#include "platform/rtl/memory_stream.h"

namespace {

using PickerStreaming = PickerFixture;

template <class T>
void CopyThroughStream(T& source, T& target) {
  TMemoryStream stream;
  stream.WriteComponent(&source);
  stream.SetPosition(0);
  stream.ReadComponent(&target);
  EXPECT_EQ(stream.Position(), stream.Size());
}

bool Mentions(const std::string& bytes, const std::string& name) { return bytes.find(name) != std::string::npos; }

TEST_F(PickerStreaming, TheDateAndTimePickerComesBackAndLoadsItsParts) {
  TDazDateTimePicker source(nullptr);
  source.SetFormat(u"dd.MM.yyyy");
  source.SetTimeFormat(u"HH:mm");
  source.SetAutoTab(true);
  source.SetMinDate(EncodeDate(2000, 1, 1));
  source.SetDateTime(EncodeDateTime(2024, 5, 17, 14, 30, 0, 0));
  source.SetShowCheckbox(true);
  source.SetChecked(false);
  source.SetCtl3D(false);
  source.SetBorderStyle(bsNone);
  source.SetLabelCaption(u"Stocking date");
  source.SetLabelPosition(datepicker::lpTopLeft);
  source.SetLabelMargin(6);
  source.SetFocusLabel(true);

  auto* target = AddPicker<TDazDateTimePicker>(Bounds(60, 60, 250, 24));
  CopyThroughStream(source, *target);
  EXPECT_EQ(target->Kind(), dkDateTime);
  EXPECT_EQ(target->Format(), u"dd.MM.yyyy");
  EXPECT_EQ(target->TimeFormat(), u"HH:mm");
  EXPECT_TRUE(target->AutoTab());
  EXPECT_EQ(target->MinDate(), EncodeDate(2000, 1, 1));
  EXPECT_EQ(target->DateTime(), EncodeDateTime(2024, 5, 17, 14, 30, 0, 0));
  EXPECT_TRUE(target->ShowCheckbox());
  EXPECT_FALSE(target->Checked());
  EXPECT_FALSE(target->Ctl3D());
  EXPECT_EQ(target->BorderStyle(), bsNone);
  EXPECT_EQ(target->LabelCaption(), u"Stocking date");
  EXPECT_EQ(target->LabelPosition(), datepicker::lpTopLeft);
  EXPECT_EQ(target->LabelMargin(), 6);
  EXPECT_TRUE(target->FocusLabel());
  // Loading made the time part, with the box cleared disabled, and placed the label.
  ASSERT_NE(target->TimePicker(), nullptr);
  EXPECT_FALSE(target->TimePicker()->Enabled());
  EXPECT_TRUE(target->TimePicker()->AutoTab());
  EXPECT_EQ(target->TimePicker()->Text(), u"14:30");
  EXPECT_EQ(target->PickerLabel()->Top(), 60 - target->PickerLabel()->Height() - 6);
}

TEST_F(PickerStreaming, DefaultsAreNotWrittenAndTheVersionIsIgnoredOnReading) {
  TDazDateTimePicker daz(nullptr);
  const std::string plain = SettingsOf(daz);
  for (const char* name : {"Kind", "AutoTab", "Ctl3D", "BorderStyle", "LabelMargin", "LabelPosition", "ShowCheckbox",
                           "Checked", "MinDate", "MaxDate"}) {
    EXPECT_FALSE(Mentions(plain, name)) << name;
  }
  EXPECT_TRUE(Mentions(plain, "Version"));
  EXPECT_TRUE(Mentions(plain, "1.2.0.0"));

  TZezDateTimePicker source(nullptr), target(nullptr);
  source.SetKind(dtkTime);
  source.SetFormat(u"HH:mm");
  source.SetDateTime(EncodeDateTime(2024, 5, 17, 7, 45, 0, 0));
  source.SetCtl3D(false);
  EXPECT_TRUE(Mentions(SettingsOf(source), "1.0.0.0"));
  CopyThroughStream(source, target);
  EXPECT_EQ(target.Kind(), dtkTime);
  EXPECT_EQ(target.Format(), u"HH:mm");
  EXPECT_EQ(target.DateTime(), EncodeDateTime(2024, 5, 17, 7, 45, 0, 0));
  EXPECT_FALSE(target.Ctl3D());
  EXPECT_EQ(target.Version(), u"1.0.0.0");

  TDazDateTimePicker timeSource(nullptr), timeTarget(nullptr);
  timeSource.SetKind(dkTime);
  timeSource.SetTimeFormat(u"HH:mm:ss");
  CopyThroughStream(timeSource, timeTarget);
  EXPECT_EQ(timeTarget.Kind(), dkTime);
  EXPECT_EQ(timeTarget.Format(), u"HH:mm:ss");
  EXPECT_EQ(timeTarget.TimePicker(), nullptr);
}

// Midnight is a time of its own: a picker set to it comes back at midnight,
// not at the time of day the new picker starts with.
TEST_F(PickerStreaming, AMidnightTimeComesBackThroughAFormStream) {
  TZezDateTimePicker source(nullptr), target(nullptr);
  source.SetDateTime(EncodeDateTime(2024, 5, 17, 0, 0, 0, 0));
  target.SetDateTime(EncodeDateTime(2023, 1, 2, 12, 0, 0, 0));
  CopyThroughStream(source, target);
  EXPECT_EQ(target.DateTime(), EncodeDateTime(2024, 5, 17, 0, 0, 0, 0));
}

// So is day 0 at midnight, the value whose date, time and whole are all 0, on
// the date-and-time picker with or without its time part.
TEST_F(PickerStreaming, DayZeroAtMidnightComesBackThroughAFormStream) {
  for (TDazDateTimeKind kind : {dkDate, dkTime, dkDateTime}) {
    TDazDateTimePicker source(nullptr), target(nullptr);
    source.SetKind(kind), target.SetKind(kind);
    source.SetDateTime(0);
    target.SetDateTime(EncodeDateTime(2023, 1, 2, 12, 0, 0, 0));
    CopyThroughStream(source, target);
    EXPECT_EQ(target.DateTime(), 0) << "kind " << kind;
  }
}

}  // namespace
