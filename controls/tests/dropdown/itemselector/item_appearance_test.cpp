// The item appearance's colour presets and copying, and the colours the
// drop-down style presets give it.
#include <gtest/gtest.h>

#include "controls/dropdown/itemselector/item_appearance.h"
#include "controls/dropdown/styles/item_appearance_style.h"

namespace {

// Checks which colours an item appearance holds after a preset is loaded, after a copy and after a
// drop-down style is applied. ItemColorsOf gathers the twelve colours a preset covers and
// SameItemColors compares two such sets, so one expected list can stand for a whole preset. The
// list is filled by position and its values share one type, so a swapped pair would still compile;
// the order here has to follow the fields of TItemPresetColors. Text colours and the borders of
// the hot and selected states lie outside this set and are checked one by one.
TItemPresetColors ItemColorsOf(const TItemAppearance& a) {
  return {a.ColorHot(),       a.ColorHotTo(),        a.ColorMirrorHot(),      a.ColorMirrorHotTo(),
          a.BorderColorTop(), a.BorderColorBottom(), a.BorderColor(),         a.EdgeColor(),
          a.ColorSelected(),  a.ColorSelectedTo(),   a.ColorMirrorSelected(), a.ColorMirrorSelectedTo()};
}

// Compares field by field, so a colour added to the preset struct must be added here as well, or a
// difference in it goes unnoticed.
bool SameItemColors(const TItemPresetColors& x, const TItemPresetColors& y) {
  return x.ColorHot == y.ColorHot && x.ColorHotTo == y.ColorHotTo && x.ColorMirrorHot == y.ColorMirrorHot &&
         x.ColorMirrorHotTo == y.ColorMirrorHotTo && x.BorderColorTop == y.BorderColorTop &&
         x.BorderColorBottom == y.BorderColorBottom && x.BorderColor == y.BorderColor && x.EdgeColor == y.EdgeColor &&
         x.ColorSelected == y.ColorSelected && x.ColorSelectedTo == y.ColorSelectedTo &&
         x.ColorMirrorSelected == y.ColorMirrorSelected && x.ColorMirrorSelectedTo == y.ColorMirrorSelectedTo;
}

TEST(ItemAppearanceTest, ANewAppearanceHasTheOfficePresetAndBlackTexts) {
  TItemAppearance look(nullptr);
  EXPECT_EQ(look.ColorStyle(), scOffice2007);
  // Colours are written blue first, as 0xBBGGRR, and follow the order of ItemColorsOf.
  EXPECT_TRUE(SameItemColors(ItemColorsOf(look), {0xD7FFFD, 0x58D4FC, 0x58D4FC, 0xB3F1FC, 0xF4FEFF, 0xCAF8FF, 0x8DD7D3,
                                                  0xC3D9DF, 0xA6FFFB, 0x04B9F4, 0x15C1FB, 0x68E3F9}));
  EXPECT_EQ(look.ColorSelectedText(), clBlack);
  EXPECT_EQ(look.ColorHotText(), clBlack);
  EXPECT_EQ(look.BorderColorHot(), clNone);
  EXPECT_EQ(look.BorderColorSelected(), clNone);
  EXPECT_EQ(look.Font()->Name(), u"Tahoma");
}

TEST(ItemAppearanceTest, TheColourStyleLoadsNamedPresetsOnAChangeOnly) {
  TItemAppearance look(nullptr);
  look.SetColorStyle(scWindowsVista);
  EXPECT_TRUE(SameItemColors(ItemColorsOf(look), {0xFDF8F1, 0xFCEFD5, clNone, clNone, 0xFDFBF6, 0xFDF5E7, 0xFDDE99,
                                                  0xFCEDCB, 0xFAEEDE, 0xFAE3B4, clNone, clNone}));
  look.SetColorHot(0x123456);
  // The style is already Vista, so setting it again reloads nothing and the colour set by hand
  // survives.
  look.SetColorStyle(scWindowsVista);
  EXPECT_EQ(look.ColorHot(), 0x123456u);
  // Going to custom loads no preset: the hand-set hot colour stays, and so do the Vista values,
  // such as the absent mirror colour.
  look.SetColorStyle(scCustom);
  EXPECT_EQ(look.ColorHot(), 0x123456u);
  EXPECT_EQ(look.ColorMirrorSelected(), clNone);
  // Leaving custom for a named style is a change, so the whole preset is loaded and 0x123456 is
  // overwritten.
  look.SetColorStyle(scWindows7);
  EXPECT_TRUE(SameItemColors(ItemColorsOf(look), {0xFCEBDC, 0xFCDBC1, clNone, clNone, 0xFDF4EB, 0xFDEADB, 0xCEA27D,
                                                  0xE0C5AE, 0xF9D8B9, 0xFBCAA2, clNone, clNone}));
}

TEST(ItemAppearanceTest, AssignReloadsADifferingNamedPresetOverTheCopiedColours) {
  TItemAppearance source(nullptr), target(nullptr);
  // Changing a single colour leaves the source's style at scOffice2007; the second Assign depends
  // on that.
  source.SetColorHot(0x010203);
  source.SetColorHotText(0x0A0B0C);
  source.SetBorderColorSelected(0x00FF00);
  source.Font()->SetSize(14);
  // Same style: the copied colours stay.
  target.Assign(&source);
  EXPECT_EQ(target.ColorHot(), 0x010203u);
  EXPECT_EQ(target.ColorHotText(), 0x0A0B0Cu);
  EXPECT_EQ(target.BorderColorSelected(), 0x00FF00u);
  EXPECT_EQ(target.Font()->Size(), 14);
  // A differing named style: its preset wins over the copied colours.
  target.SetColorStyle(scCustom);
  target.Assign(&source);
  EXPECT_EQ(target.ColorStyle(), scOffice2007);
  // The Office preset's own hot colour, not the source's 0x010203, because taking over the named
  // style loads its preset after the copy.
  EXPECT_EQ(target.ColorHot(), 0xD7FFFDu);
  // Text colours are no part of a preset, so the copied one survives the reload.
  EXPECT_EQ(target.ColorHotText(), 0x0A0B0Cu);
  // A custom source keeps its colours in the copy.
  source.SetColorStyle(scCustom);
  target.Assign(&source);
  EXPECT_EQ(target.ColorStyle(), scCustom);
  EXPECT_EQ(target.ColorHot(), 0x010203u);
}

TEST(ItemAppearanceStyleTest, StylePresetsSetTheFacesAndResetTheStateBorders) {
  const struct {
    TZUVStyle style;
    TColor hot, mirrorHot, selected, selectedTo, border, top, selectedText;
  } cases[] = {
      {tsOffice2007Luna, 0xEBFDFF, 0x59DAFF, 0xAAD9FF, 0x6EBBFF, 0x42AEFE, 0xF4FEFF, 0x000000},
      {tsOffice2003Blue, 0xEBFDFF, 0x59DAFF, 0xAAD9FF, 0x6EBBFF, 0x42AEFE, clNone, 0x000000},
      {tsWindowsXP, 0xEFD3C6, clNone, clHighlight, clNone, clHighlight, clNone, clHighlightText},
      {tsWindows7, 0xFDFBFA, clNone, 0xFCEBDC, 0xFCDBC1, 0xCEA27D, 0xFDF4EB, 0x000000},
      {tsOffice2010Black, 0xD9F9FD, 0x8AE3FD, 0x7BEEFF, 0x6CD0FF, 0x308AC2, clNone, 0x000000},
  };
  for (const auto& c : cases) {
    TItemAppearance look(nullptr);
    // Red appears in none of the expected values, so a border or text colour the style failed to
    // reset would show.
    look.SetBorderColorHot(clRed);
    look.SetBorderColorSelected(clRed);
    look.SetColorHotText(clRed);
    // A style other than the default, so that the last check can tell an untouched ColorStyle from
    // one set back to Office.
    look.SetColorStyle(scWindows7);
    // Drop-down styles have values of their own, apart from the colour style's presets: tsWindows7
    // gives the selected face 0xFCEBDC, which scWindows7 uses for the hot one.
    ApplyItemAppearanceStyle(&look, c.style);
    EXPECT_EQ(look.ColorHot(), c.hot) << c.style;
    EXPECT_EQ(look.ColorMirrorHot(), c.mirrorHot) << c.style;
    EXPECT_EQ(look.ColorSelected(), c.selected) << c.style;
    EXPECT_EQ(look.ColorSelectedTo(), c.selectedTo) << c.style;
    EXPECT_EQ(look.BorderColor(), c.border) << c.style;
    EXPECT_EQ(look.BorderColorTop(), c.top) << c.style;
    EXPECT_EQ(look.ColorSelectedText(), c.selectedText) << c.style;
    EXPECT_EQ(look.ColorHotText(), clBlack) << c.style;
    EXPECT_EQ(look.BorderColorHot(), clNone) << c.style;
    EXPECT_EQ(look.BorderColorSelected(), clNone) << c.style;
    EXPECT_EQ(look.ColorStyle(), scWindows7) << c.style;
  }
}

TEST(ItemAppearanceStyleTest, TheCustomStyleAndAMissingAppearanceChangeNothing) {
  TItemAppearance look(nullptr);
  // A state border that each named style in the test above clears, so it shows whether the custom
  // style did anything.
  look.SetBorderColorHot(clRed);
  const TItemPresetColors before = ItemColorsOf(look);
  ApplyItemAppearanceStyle(&look, tsCustom);
  EXPECT_TRUE(SameItemColors(ItemColorsOf(look), before));
  EXPECT_EQ(look.BorderColorHot(), clRed);
  // Nothing is left to compare; the call passes by returning without touching the null pointer.
  ApplyItemAppearanceStyle(nullptr, tsOffice2007Luna);
}

}  // namespace
