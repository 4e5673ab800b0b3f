// The appearances in a component's form data.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/dropdown/appearance/button_appearance.h"
#include "controls/dropdown/appearance/footer_appearance.h"
#include "controls/dropdown/appearance/header_appearance.h"
#include "controls/dropdown/calculator/calculator_drop_down.h"
#include "controls/dropdown/calculator/key_look.h"
#include "controls/dropdown/edit/daz_custom_drop_down.h"
#include "controls/dropdown/timepicker/daz_time_picker_drop_down.h"
#include "controls/watch/watch_appearance.h"
#include "controls/tests/dropdown/settings_bytes.h"
#include "platform/tests/streaming/sample_components.h"

namespace {

using namespace dropdown;

// A component that owns an appearance pair and a button appearance, the way
// the grid's look and the drop-downs do.
class TLookHolder : public TComponent {
 public:
  // Both strips receive this component through their constructors, while the button look is made
  // without an argument. All three objects exist from construction on and are not replaced later,
  // so the getters return no null and reading form data can fill the objects in place.
  explicit TLookHolder(TComponent* owner)
      : TComponent(owner),
        FHeader(std::make_unique<THeaderAppearance>(this)),
        FFooter(std::make_unique<TFooterAppearance>(this)),
        FButtons(std::make_unique<TDazButtonAppearance>()) {}

  THeaderAppearance* DropDownHeader() const { return FHeader.get(); }
  // The value goes to Assign and its pointer is not kept: the caller still owns what it passed,
  // and a pointer obtained earlier from DropDownHeader() stays valid. The other two setters follow
  // the same rule.
  void SetDropDownHeader(THeaderAppearance* value) { FHeader->Assign(value); }
  TFooterAppearance* DropDownFooter() const { return FFooter.get(); }
  void SetDropDownFooter(TFooterAppearance* value) { FFooter->Assign(value); }
  TDazButtonAppearance* ButtonAppearance() const { return FButtons.get(); }
  void SetButtonAppearance(TDazButtonAppearance* value) { FButtons->Assign(value); }

  // Extends TComponent's table with three object properties. Their order here is the order of
  // their groups in the written bytes, which the first test compares exactly: header, footer,
  // button look. The static table is built on the first call and shared between instances, which
  // works because it holds member pointers and no object's address.
  const TPropertyTable& PublishedProperties() const override {
    using P = TPropertyOf<TLookHolder>;
    static const TPropertyTable table(
        TComponent::PublishedProperties(),
        {P::Object(u"DropDownHeader", &TLookHolder::DropDownHeader, &TLookHolder::SetDropDownHeader),
         P::Object(u"DropDownFooter", &TLookHolder::DropDownFooter, &TLookHolder::SetDropDownFooter),
         P::Object(u"ButtonAppearance", &TLookHolder::ButtonAppearance, &TLookHolder::SetButtonAppearance)});
    return table;
  }

 private:
  std::unique_ptr<THeaderAppearance> FHeader;
  std::unique_ptr<TFooterAppearance> FFooter;
  std::unique_ptr<TDazButtonAppearance> FButtons;
};

// The path must end in a dot: "DropDownHeader." gives "DropDownHeader.Font.Charset". The byte
// before a value tells its kind: 07 a constant by name, 02 a signed one-byte integer, so F5 is
// -11, and 06 a string led by its length, 6 for Tahoma. After 0B the 00 ends the set at once, as
// no style is on.
std::string FontEntries(const std::string& path) {
  return Short(path + "Font.Charset") + Hex("07") + Short("DEFAULT_CHARSET") +  //
         Short(path + "Font.Color") + Hex("07") + Short("clWindowText") +       //
         Short(path + "Font.Height") + Hex("02 F5") +                           //
         Short(path + "Font.Name") + Hex("06 06") + "Tahoma" +                  //
         Short(path + "Font.Style") + Hex("0B 00");
}

// A button look's colours are written even at their defaults.
std::string ButtonColourEntries() {
  const auto named = [](const std::string& name, const std::string& value) {
    return Short("ButtonAppearance." + name) + Hex("07") + Short(value);
  };
  // A colour without a named constant is written as four bytes, the lowest first: the default
  // ColorDown 0xF5D8CA becomes CA D8 F5 00.
  const auto number = [](const std::string& name, const std::string& bytes) {
    return Short("ButtonAppearance." + name) + Hex("04 " + bytes);
  };
  // The sequence matters, because the result becomes part of a string compared as a whole. The
  // checked colours and the gradient direction have no entry here: an untouched look does not
  // write them.
  return named("BorderColor", "clNone") + named("BorderColorHot", "clGray") + named("BorderColorDown", "clNavy") +
         named("BorderColorDisabled", "clGray") + named("Color", "clNone") + named("ColorTo", "clNone") +
         number("ColorDisabled", "F2 F2 F2 00") + named("ColorDisabledTo", "clNone") +
         number("ColorDown", "CA D8 F5 00") + number("ColorDownTo", "A0 BD F9 00") + number("ColorHot", "E1 F0 F5 00") +
         number("ColorHotTo", "B2 D2 F9 00");
}

// A strip look's colours are written even at their defaults, in the
// published order: Color and ColorTo first, BorderColor after Height.
std::string StripColourEntries(const std::string& path) {
  return Short(path + "Color") + Hex("07") + Short("clSilver") + Short(path + "ColorTo") + Hex("07") + Short("clWhite");
}

// Kept apart from StripColourEntries because the font and Visible entries stand between the two in
// the written order.
std::string StripBorderColourEntry(const std::string& path) {
  return Short(path + "BorderColor") + Hex("07") + Short("clBlack");
}

// The complete record is compared, so an additional, missing or moved entry fails the test. That
// also covers what must stay out at its default, such as the caption, the height or the footer's
// size grip.
TEST(AppearanceStreaming, UntouchedAppearancesWriteColoursFontsVisibleAndEmptyButtonLists) {
  TLookHolder look(nullptr);
  const std::string entries = StripColourEntries("DropDownHeader.") +           //
                              FontEntries("DropDownHeader.") +                  //
                              Short("DropDownHeader.Visible") + Hex("09") +     // True
                              StripBorderColourEntry("DropDownHeader.") +       //
                              Short("DropDownHeader.Buttons") + Hex("0E 00") +  // <>
                              StripColourEntries("DropDownFooter.") +           //
                              FontEntries("DropDownFooter.") +                  //
                              Short("DropDownFooter.Visible") + Hex("09") +     //
                              StripBorderColourEntry("DropDownFooter.") +       //
                              Short("DropDownFooter.Buttons") + Hex("0E 00") +  //
                              ButtonColourEntries() + FontEntries("ButtonAppearance.");
  EXPECT_EQ(WriteToBytes(&look), RootRecord("TLookHolder", entries));
}

// Sends one component's settings through bytes into a second, fresh one. Values away from the
// defaults matter here: a target that read nothing would still match a setting left alone.
// Visible, for instance, goes from True to false and ColorTo from clWhite to clNone.
TEST(AppearanceStreaming, ChangedSettingsComeBack) {
  TLookHolder source(nullptr);
  // A reference into source, not a copy, so the comparisons at the end see the settings made here.
  THeaderAppearance& header = *source.DropDownHeader();
  header.SetColor(clInfoBk);
  header.SetColorTo(clNone);
  header.SetCaption(u"Wähle einen Fisch");
  header.Font()->SetStyle({fsBold});
  header.SetGradientDirection(gdHorizontal);
  header.SetVisible(false);
  header.SetHeight(26);
  header.SetBorderColor(0x123456);
  header.SetBorderWidth(0);
  header.SetImageIndex(4);
  header.SetButtonAlignment(baLeft);
  THeaderButton* info = header.Buttons()->Add();
  info->SetCaption(u"Info");
  info->SetImageIndex(2);
  info->SetEnabled(false);
  info->SetWidth(40);
  info->SetHeight(18);
  // The second button keeps its defaults. An item with nothing of its own to write must still be
  // counted on reading, hence the expected count of 2.
  header.Buttons()->Add();
  TFooterAppearance& footer = *source.DropDownFooter();
  footer.SetSizeGrip(false);
  footer.SetCaption(u"3 Arten");
  TFooterButton* ok = footer.Buttons()->Add();
  ok->SetCaption(u"OK");
  ok->SetModalResult(mrOk);
  TDazButtonAppearance& buttons = *source.ButtonAppearance();
  buttons.SetColorHot(clYellow);
  buttons.SetBorderColor(clBlack);
  buttons.SetGradient(gdHorizontal);
  buttons.Font()->SetSize(10);

  TMemoryStream stream;
  LoadBytes(stream, WriteToBytes(&source));
  TLookHolder target(nullptr);
  stream.ReadComponent(&target);
  // Reading must use up the stream exactly; bytes left over would mean that the reader stopped
  // before the end of the record.
  EXPECT_EQ(stream.Position(), stream.Size());
  EXPECT_EQ(SettingsOf(*target.DropDownHeader()), SettingsOf(header));
  EXPECT_EQ(SettingsOf(*target.DropDownFooter()), SettingsOf(footer));
  EXPECT_EQ(SettingsOf(*target.ButtonAppearance()), SettingsOf(buttons));
  // An assertion rather than an expectation, since the lines below access item 0. The direct
  // checks that follow compare with literal values and so do not depend on what SettingsOf covers.
  ASSERT_EQ(target.DropDownHeader()->Buttons()->Count(), 2);
  const THeaderButton* copy = target.DropDownHeader()->Buttons()->Items(0);
  EXPECT_EQ(copy->Caption(), u"Info");
  EXPECT_EQ(copy->ImageIndex(), 2);
  EXPECT_FALSE(copy->Enabled());
  EXPECT_EQ(copy->Width(), 40);
  EXPECT_EQ(copy->Height(), 18);
  EXPECT_FALSE(target.DropDownHeader()->Visible());
  EXPECT_EQ(target.DropDownHeader()->ColorTo(), clNone);
  EXPECT_FALSE(target.DropDownFooter()->SizeGrip());
  EXPECT_EQ(target.DropDownFooter()->Buttons()->Items(0)->ModalResult(), mrOk);
  EXPECT_EQ(target.ButtonAppearance()->ColorHot(), clYellow);
}

// The setters run as Height, ModalResult, Caption, yet the bytes must hold Caption, ModalResult,
// Height: the published order decides, not the order of the calls.
TEST(AppearanceStreaming, ButtonItemsWriteOnlyWhatDiffersInTheirOrder) {
  TLookHolder look(nullptr);
  TFooterButton* button = look.DropDownFooter()->Buttons()->Add();
  button->SetHeight(20);
  button->SetModalResult(mrCancel);
  button->SetCaption(u"X");
  const std::string bytes = WriteToBytes(&look);
  // An item opens with 01 and closes with 00, and height 20 is the single byte 14 in hex. With
  // both ends fixed, an entry for an unchanged property in between would break the match. The
  // search below adds the further 00 that ends the list.
  const std::string item = Hex("01") + Short("Caption") + Hex("06 01") + "X" +  //
                           Short("ModalResult") + Hex("02 02") +                //
                           Short("Height") + Hex("02 14") + Hex("00");
  EXPECT_NE(bytes.find(Short("DropDownFooter.Buttons") + Hex("0E") + item + Hex("00")), std::string::npos);
}

// A drop-down's style recolours its button look when it is made, so a colour
// set back to the look's own default differs from what a fresh drop-down
// holds: it must come back through the form data all the same.
TEST(AppearanceStreaming, ADropDownsButtonColoursComeBackEvenAtTheLooksOwnDefaults) {
  TDazCustomDropDown source(nullptr);
  TDazButtonAppearance& buttons = *source.ButtonAppearance();
  const TDazButtonAppearance plain;
  // Guards the test's premise: if the style left ColorHot at the plain default, the target would
  // hold the right colour from its construction and the last check would pass without any reading.
  ASSERT_NE(buttons.ColorHot(), plain.ColorHot()) << "the style gives the button look colours of its own";
  buttons.SetColorHot(plain.ColorHot());
  buttons.SetColor(plain.Color());
  buttons.SetBorderColorDown(plain.BorderColorDown());

  TMemoryStream stream;
  LoadBytes(stream, WriteToBytes(&source));
  // The constructor has already applied the style's colours. If the writer skipped values equal to
  // the look's defaults, ReadComponent would leave those style colours standing and the comparison
  // would fail.
  TDazCustomDropDown target(nullptr);
  stream.ReadComponent(&target);
  EXPECT_EQ(SettingsOf(*target.ButtonAppearance()), SettingsOf(buttons));
  EXPECT_EQ(target.ButtonAppearance()->ColorHot(), plain.ColorHot());
}

// The style recolours the header and footer too when the drop-down is made:
// their colours set back to a plain strip's defaults must come back as well.
TEST(AppearanceStreaming, ADropDownsStripColoursComeBackEvenAtTheStripsOwnDefaults) {
  TDazCustomDropDown source(nullptr);
  // One plain header supplies the defaults for both strips, as header and footer share the same
  // default Color, ColorTo and BorderColor.
  const THeaderAppearance plain(nullptr);
  TStripAppearance* const strips[] = {source.DropDownHeader(), source.DropDownFooter()};
  for (TStripAppearance* strip : strips) {
    strip->SetColor(plain.Color());
    strip->SetColorTo(plain.ColorTo());
    strip->SetBorderColor(plain.BorderColor());
  }
  // Looks at a new temporary drop-down because the loop has already reset the footer of source.
  // This is what gives the footer colour check at the end its meaning.
  ASSERT_NE(TDazCustomDropDown(nullptr).DropDownFooter()->Color(), plain.Color())
      << "the style gives the footer a colour of its own";

  TMemoryStream stream;
  LoadBytes(stream, WriteToBytes(&source));
  TDazCustomDropDown target(nullptr);
  stream.ReadComponent(&target);
  EXPECT_EQ(SettingsOf(*target.DropDownHeader()), SettingsOf(*source.DropDownHeader()));
  EXPECT_EQ(SettingsOf(*target.DropDownFooter()), SettingsOf(*source.DropDownFooter()));
  EXPECT_EQ(target.DropDownFooter()->Color(), plain.Color());
  EXPECT_EQ(target.DropDownHeader()->ColorTo(), plain.ColorTo());
}

// The calculator's style recolours its keys as well: key colours set back to
// a plain key look's defaults come back through the form data.
TEST(AppearanceStreaming, TheCalculatorsKeyColoursComeBackEvenAtAPlainKeyLooksDefaults) {
  TDazCalculatorDropdown source(nullptr);
  TButtonAppearance& keys = *source.CalcButtonAppearance();
  const TButtonAppearance plain;
  // Needed for the same reason as in the drop-down tests: only a key colour that the style really
  // changes can show that a plain default was written and read back.
  ASSERT_NE(keys.ColorHot(), plain.ColorHot()) << "the style gives the keys colours of their own";
  keys.SetBorderColor(plain.BorderColor());
  keys.SetColorHot(plain.ColorHot());
  keys.SetGlowColorDown(plain.GlowColorDown());

  TMemoryStream stream;
  LoadBytes(stream, WriteToBytes(&source));
  TDazCalculatorDropdown target(nullptr);
  stream.ReadComponent(&target);
  // Compares the whole key look, so the colours that were not reset must also arrive as the style
  // set them in source.
  EXPECT_EQ(SettingsOf(*target.CalcButtonAppearance()), SettingsOf(keys));
  EXPECT_EQ(target.CalcButtonAppearance()->BorderColor(), plain.BorderColor());
}

// The time picker's style colours its clock as well: clock colours set back to
// a plain clock look's defaults come back through the form data.
TEST(AppearanceStreaming, TheTimePickersClockColoursComeBackEvenAtAPlainClockLooksDefaults) {
  TDazTimePickerDropDown source(nullptr);
  TWatchAppearance& clock = *source.WatchAppearance();
  const TWatchAppearance plain;
  // Proves the premise for CenterPointBorderColor, the same property that is checked directly
  // after reading.
  ASSERT_NE(clock.CenterPointBorderColor(), plain.CenterPointBorderColor()) << "the style colours the clock";
  clock.SetCenterPointBorderColor(plain.CenterPointBorderColor());
  clock.SetCenterPointOuterBorderColor(plain.CenterPointOuterBorderColor());
  clock.SetBackgroundColor(plain.BackgroundColor());
  clock.SetSecondPointer(plain.SecondPointer());
  clock.SetAMPMColor(plain.AMPMColor());

  TMemoryStream stream;
  LoadBytes(stream, WriteToBytes(&source));
  TDazTimePickerDropDown target(nullptr);
  stream.ReadComponent(&target);
  EXPECT_EQ(SettingsOf(*target.WatchAppearance()), SettingsOf(clock));
  EXPECT_EQ(target.WatchAppearance()->CenterPointBorderColor(), plain.CenterPointBorderColor());
}

}  // namespace
