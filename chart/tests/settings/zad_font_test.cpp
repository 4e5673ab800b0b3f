// The chart font: defaults from the message table, storage rules, Assign, the
// effects created on read, and how the canvas takes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "chart/settings/chart_pen.h"
#include "chart/settings/zad_font.h"
#include "chart/settings/zad_gradient.h"
#include "chart/settings/zad_picture.h"
#include "chart/settings/zad_shadow.h"
#include "chart/tests/canvas/test_canvas.h"
#include "chart/tests/settings/stream_record.h"
#include "platform/rtl/thread_locale.h"

namespace {

// Exposes the defaults that count when storing.
class TOwnedFont : public TZadFont {
 public:
  using TZadFont::TZadFont;
  using TZadFont::IDefColor;
  using TZadFont::IDefStyle;
};

TEST(ZadFont, NewFontHasTheChartDefaultsAndStreamsNoAttribute) {
  TSettingsRecord<TZadFont> record;
  TZadFont& font = record.Settings;
  EXPECT_EQ(font.Name(), u"Arial");
  EXPECT_EQ(font.Size(), 8);
  EXPECT_EQ(font.Color(), clBlack);
  EXPECT_EQ(font.Charset(), DEFAULT_CHARSET);
  EXPECT_EQ(font.Quality(), TZadFontQuality::fqBest);
  // The Has... queries are used because reading Shadow() or Gradient() would create the effect
  // being asked about.
  EXPECT_FALSE(font.HasShadow() || font.HasEmboss() || font.HasGradient() || font.HasOutLine() ||
               font.HasPicture());
  const std::string bytes = StreamBytes(&record);
  for (const char* name : {"Settings.Name", "Settings.Height", "Settings.Color", "Settings.Charset",
                           "Settings.Quality", "Settings.InterCharSize", "Settings.Depth", "Settings.Style"})
    EXPECT_EQ(bytes.find(name), std::string::npos) << name;
}

TEST(ZadFont, ChangedAttributesStreamAndComeBack) {
  TSettingsRecord<TZadFont> record;
  TZadFont& font = record.Settings;
  font.SetSize(12);
  font.SetColor(clRed);
  font.SetStyle({fsBold});
  font.SetQuality(TZadFontQuality::fqNormal);
  font.SetInterCharSize(2);
  font.SetDepth(1.5);
  // Reading Shadow() creates the shadow, and its changed size then travels under the nested path
  // Settings.Shadow.HorizSize.
  font.Shadow()->SetHorizSize(3);
  const std::string bytes = StreamBytes(&record);
  // The size set above is looked for as Height, the name under which it is stored.
  for (const char* name : {"Settings.Height", "Settings.Color", "Settings.Style", "Settings.Quality",
                           "Settings.InterCharSize", "Settings.Depth", "Settings.Shadow.HorizSize"})
    EXPECT_NE(bytes.find(name), std::string::npos) << name;
  TSettingsRecord<TZadFont> read;
  ReadStreamBytes(bytes, &read);
  EXPECT_EQ(read.Settings.Size(), 12);
  EXPECT_EQ(read.Settings.Color(), clRed);
  EXPECT_EQ(read.Settings.Quality(), TZadFontQuality::fqNormal);
  EXPECT_EQ(read.Settings.InterCharSize(), 2);
  EXPECT_EQ(read.Settings.Depth(), 1.5);
  EXPECT_EQ(read.Settings.Shadow()->HorizSize(), 3);
}

TEST(ZadFont, JapaneseThreadLocaleGivesSizeNineAndTheJapaneseFace) {
  const uint32_t previous = GetThreadLocale();
  SetThreadLocale(0x0411);
  // New fonts take the defaults loaded by this call, so it has to follow each change of the thread
  // locale. It is repeated after the locale is put back; otherwise later tests would start from
  // the Japanese defaults.
  InitChartFontDefaults();
  TZadFont font;
  EXPECT_EQ(font.Size(), 9);
  EXPECT_EQ(font.Name(), u"ＭＳ Ｐゴシック");
  TBitmapTestCanvas canvas(20, 20);
  canvas.AssignFont(&font);
  EXPECT_GT(canvas.TextWidth(u"abc"), 0);  // the face maps to an installed family
  SetThreadLocale(previous);
  InitChartFontDefaults();
  // A new font confirms that the shared defaults are back for the tests that follow.
  EXPECT_EQ(TZadFont().Name(), u"Arial");
}

TEST(ZadFont, AssignCopiesEffectsButNotTheDefaults) {
  TOwnedFont target;
  target.IDefColor = clBlue;
  target.IDefStyle = {fsItalic};
  // The target gets an effect that the source lacks, so that Assign has something to remove.
  target.Shadow()->SetVisible(true);
  TZadFont source;
  source.SetColor(clGreen);
  source.Gradient()->SetStartColor(clRed);
  source.SetInterCharSize(4);
  target.Assign(&source);
  EXPECT_FALSE(target.HasShadow());
  // The test must stop here on failure: Gradient() creates a missing gradient, and the checks
  // below would then look at a new one.
  ASSERT_TRUE(target.HasGradient());
  // The copy has to be a separate object; with a shared one, a change to one font's gradient would
  // alter the other font.
  EXPECT_NE(target.Gradient(), source.Gradient());
  EXPECT_EQ(target.Gradient()->StartColor(), clRed);
  EXPECT_EQ(target.InterCharSize(), 4);
  EXPECT_EQ(target.Color(), clGreen);
  EXPECT_EQ(target.IDefColor, clBlue);
  EXPECT_TRUE(target.IDefStyle == TFontStyles{fsItalic});
  EXPECT_FALSE(source.HasShadow());  // reading the source did not create its effects
}

// A text gradient that fills the outline of the glyphs stays so on a copy
// of the font.
TEST(ZadFont, AssignKeepsTheGradientFillingTheOutline) {
  TZadFont source;
  source.Gradient()->SetOutline(true);
  TZadFont target;
  target.Assign(&source);
  ASSERT_TRUE(target.HasGradient());
  EXPECT_TRUE(target.Gradient()->Outline());
  // The second pass starts with a target that already has a gradient, so it shows that Assign also
  // switches the setting off.
  source.Gradient()->SetOutline(false);
  target.Assign(&source);
  EXPECT_FALSE(target.Gradient()->Outline());
}

TEST(ZadFont, InitialColourAndStyleBecomeTheDefaultsWithoutNotifying) {
  int notified = 0;
  TOwnedFont font([&](TObject*) { ++notified; });
  font.InitColor(clRed);
  font.InitStyle({fsItalic});
  EXPECT_EQ(font.Color(), clRed);
  EXPECT_EQ(font.IDefColor, clRed);
  EXPECT_TRUE(font.Style() == TFontStyles{fsItalic});
  EXPECT_TRUE(font.IDefStyle == TFontStyles{fsItalic});
  EXPECT_EQ(notified, 0);
  TSettingsRecord<TZadFont> record;
  // A streamed font needs the same rule: red set through InitColor becomes the default and is left
  // out, where red set through SetColor is written.
  record.Settings.InitColor(clRed);
  EXPECT_EQ(StreamBytes(&record).find("Color"), std::string::npos) << "the initial colour is not written";
  // InitColor and InitStyle must leave the handler in place, not merely silence it.
  font.SetColor(clBlue);
  EXPECT_EQ(notified, 1) << "later changes notify again";
}

TEST(ZadFont, SettersNotifyOnlyOnChangeAndEffectsAreMadeOnRead) {
  int notified = 0;
  TZadFont font([&](TObject*) { ++notified; });
  // All three calls pass the values of a new font, so nothing is reported.
  font.SetInterCharSize(0);
  font.SetQuality(TZadFontQuality::fqBest);
  font.SetDepth(0);
  EXPECT_EQ(notified, 0);
  font.SetInterCharSize(1);
  EXPECT_EQ(notified, 1);
  TZadShadow* shadow = font.Shadow();
  // A shadow made on read is visible but has size 0, while emboss and outline start hidden. Merely
  // reading an effect therefore does not switch on an emboss or an outline.
  EXPECT_TRUE(shadow->Visible());
  EXPECT_EQ(shadow->Color(), 0xC0C0C0);
  EXPECT_EQ(shadow->Size(), 0);
  EXPECT_FALSE(font.Emboss()->Visible());
  EXPECT_FALSE(font.OutLine()->Visible());
  font.Gradient()->SetVisible(true);  // the gradient notifies through the font
  // The count went from 1 to 2 although four effects were created in between, so creating an
  // effect on read does not notify; only SetVisible did.
  EXPECT_EQ(notified, 2);
  font.SetShadow(nullptr);
  EXPECT_FALSE(font.HasShadow());
}

// The gradient and the picture report through the font (the font is the
// Sender); the shadow reports to the handler the font had when the shadow
// was made, with the shadow as Sender.
TEST(ZadFont, EffectsReportTheirChangesWithTheirSender) {
  std::vector<TObject*> first, second;
  TZadFont font([&](TObject* sender) { first.push_back(sender); });
  // The order matters: the shadow is made before OnChange is replaced. Made afterwards, it would
  // report to the second handler.
  TZadShadow* shadow = font.Shadow();
  font.OnChange = [&](TObject* sender) { second.push_back(sender); };
  font.Gradient()->SetStartColor(clRed);
  font.Picture()->Repaint();
  shadow->SetHorizSize(2);
  EXPECT_EQ(second, (std::vector<TObject*>{&font, &font}));
  EXPECT_EQ(first, (std::vector<TObject*>{shadow}));
}

// Giving the font another effect, or taking one away, changes how its text
// is drawn: the owner hears of it (the font as Sender) and repaints. Taking
// away what is not there changes nothing.
TEST(ZadFont, ReplacingOrRemovingAnEffectNotifies) {
  std::vector<TObject*> senders;
  TZadFont font([&](TObject* sender) { senders.push_back(sender); });
  // The font has no effects yet, so these calls find nothing to remove.
  font.SetShadow(nullptr);
  font.SetGradient(nullptr);
  EXPECT_TRUE(senders.empty());
  TZadShadow shadow(nullptr);
  shadow.SetHorizSize(3);
  TZadFontGradient gradient;
  gradient.SetVisible(true);
  TChartHiddenPen outline(nullptr);
  TZadEmboss emboss(nullptr);
  TZadPicture picture;
  const std::vector<std::function<void()>> settings{
      [&] { font.SetShadow(&shadow); }, [&] { font.SetGradient(&gradient); }, [&] { font.SetOutLine(&outline); },
      [&] { font.SetEmboss(&emboss); }, [&] { font.SetPicture(&picture); }};
  for (size_t i = 0; i < settings.size(); ++i) {
    // Cleared for each setter, so that a report from the one before cannot satisfy the check.
    senders.clear();
    settings[i]();
    // Setting an effect may report more than once or with other senders, so it is enough that the
    // font is among them. The removals below are held to exactly one report each.
    EXPECT_NE(std::find(senders.begin(), senders.end(), &font), senders.end()) << i;
  }
  senders.clear();
  font.SetShadow(nullptr);
  font.SetGradient(nullptr);
  font.SetOutLine(nullptr);
  font.SetEmboss(nullptr);
  font.SetPicture(nullptr);
  EXPECT_EQ(senders, std::vector<TObject*>(5, &font));
  EXPECT_FALSE(font.HasShadow() || font.HasGradient() || font.HasOutLine() || font.HasEmboss() || font.HasPicture());
}

TEST(AssignFont, ZoomedTextSizeMonochromeAndSpacing) {
  TBitmapTestCanvas canvas(20, 20);
  TZadFont font;
  font.SetInterCharSize(3);
  canvas.IZoomText = true;
  canvas.FontZoom = 150;
  canvas.AssignFont(&font);
  // 8 x 150 / 100 = 12. Only the canvas font is zoomed; the chart font keeps its 8, so assigning
  // it again does not add one zoom to another.
  EXPECT_EQ(canvas.Font()->Size(), 12);
  EXPECT_EQ(font.Size(), 8);
  // The spacing is read from the device context, where text output takes it from.
  EXPECT_EQ(GetTextCharacterExtra(canvas.Handle()), 3);
  // The link goes both ways: the font knows its canvas, and the canvas knows which font it applied
  // last.
  EXPECT_EQ(font.ICanvas, &canvas);
  EXPECT_EQ(canvas.AppliedFont(), &font);
  canvas.FontZoom = 100;
  canvas.SetMonochrome(true);
  font.SetColor(clRed);
  // The font is assigned again so that the new zoom, monochrome mode and colour take effect. The
  // size is back to 8, and red becomes black.
  canvas.AssignFont(&font);
  EXPECT_EQ(canvas.Font()->Size(), 8);
  EXPECT_EQ(canvas.Font()->Color(), clBlack);
  // This font has no gradient yet. The canvas takes one over only once the font's gradient is
  // visible and the font is assigned again, as the next lines do.
  EXPECT_FALSE(canvas.Gradient()->Visible());
  font.Gradient()->SetVisible(true);
  canvas.AssignFont(&font);
  EXPECT_TRUE(canvas.Gradient()->Visible());
}

TEST(AssignFont, ZoomedSizeRoundsHalvesToTheEvenNeighbour) {
  // Each product except none lies exactly on a half: 12.5 gives 12, 13.5 gives 14, 4.5 gives 4 and
  // 10.5 gives 10. Rounding halves up would give 13, 14, 5 and 11, so three of the four cases tell
  // the two rules apart.
  const struct {
    int32_t size;
    double zoom;
    int32_t expected;
  } cases[] = {{10, 125, 12}, {10, 135, 14}, {6, 75, 4}, {10, 105, 10}};
  for (const auto& c : cases) {
    TBitmapTestCanvas canvas(20, 20);
    TZadFont font;
    font.SetSize(c.size);
    canvas.FontZoom = c.zoom;
    canvas.AssignFont(&font);
    EXPECT_EQ(canvas.Font()->Size(), c.expected) << c.size << " " << c.zoom;
  }
}

TEST(ResetState, PutsTheDefaultsBack) {
  TBitmapTestCanvas canvas(20, 20);
  TZadFont font;
  // Font size, gradient and pen width are all moved off their defaults first, since a reset that
  // did nothing would otherwise pass.
  font.SetSize(20);
  canvas.AssignFont(&font);
  canvas.Gradient()->SetVisible(true);
  canvas.Pen()->SetWidth(3);
  canvas.ResetState();
  EXPECT_EQ(canvas.Font()->Name(), u"Arial");
  EXPECT_EQ(canvas.Font()->Size(), 8);
  EXPECT_EQ(canvas.Pen()->Width(), 1);
  EXPECT_FALSE(canvas.Gradient()->Visible());
  // The canvas also lets go of the font it applied, so after a reset it no longer refers to the
  // caller's object.
  EXPECT_EQ(canvas.AppliedFont(), nullptr);
  EXPECT_EQ(canvas.BackMode(), cbmTransparent);
}

}  // namespace
