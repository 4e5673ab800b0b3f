// The colour presets and XP colour schemes: what each writes into the grid,
// its control look, sort settings and search footer.
#include <gtest/gtest.h>

#include "controls/dropdown/edit/daz_custom_drop_down.h"
#include "controls/dropdown/popup/drop_down_edit_button.h"
#include "grid/control/core/grid_control.h"
#include "grid/editors/buttons/grid_edit_btn.h"
#include "grid/editors/buttons/grid_spin.h"
#include "grid/editors/dropdowns/grid_combo.h"
#include "grid/editors/pickers/grid_date_pickers.h"
#include "grid/options/control_look.h"
#include "grid/options/floating_footer.h"
#include "grid/settings/cell_node.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/font.h"
#include "rendering/styles/office_theme.h"
#include "grid/options/search_footer.h"
#include "grid/options/sort_settings.h"

namespace {

// A grid without an owner, so a test can hold it as a local and have it destroyed at the end of
// its scope. It counts its Invalidate calls, which lets a test tell that a style change asked for
// a repaint without showing a window.
class StylePresetGrid : public TRevUvarorEvur {
 public:
  StylePresetGrid() : TRevUvarorEvur(nullptr) {}
  int32_t Repaints = 0;
  // The call is counted and then handed on, so the grid still invalidates itself as it otherwise
  // would.
  void Invalidate() override {
    ++Repaints;
    TRevUvarorEvur::Invalidate();
  }
};

// One row of expectations: a style, the look it must select and the colours it must leave in the
// grid and its search footer. GradFrom serves twice, as the start of the header gradient and as
// the footer's own start colour.
struct PresetTableCase {
  TDazGridStyle Style;
  TGridLook Look;
  TColor GradFrom, GradTo, Active, ActiveTo, Selection, Line, FixedLine, FooterTo;
};

TEST(GridStylePresetsTest, EachPresetWritesItsColourTable) {
  const PresetTableCase cases[] = {
      {gsOffice2003Blue, glXP, 0xFCE1CB, 0xE0A57D, 0x94E6FB, 0x1595EE, 0x94E6FB, 0xC0C0C0, 0x808080, clNone},
      {gsOffice2003Classic, glXP, 0xFFFFFF, 0xCCD4D8, 0xD8D5D4, 0xD8D5D4, clHighlight, 0xC0C0C0, 0x808080, clNone},
      {gsOffice2007Obsidian, glOffice2007, 0xF7F7F7, 0xDEDEDE, 0x9DD8F9, 0x5EC1F1, 0x5EC1F1, 0xE5D7D0, 0x808080,
       clNone},
      {gsWindowsVista, glVista, 0xFFFFFF, 0xFFFFFF, 0xFDF8F1, 0xFCEFD5, 0xEACAB6, 0xECECF0, 0xD4D2D1, 0xF4F2F1},
      {gsWindows7, glWin7, 0xFDFCFA, 0xFAF0E6, 0xFCEBDC, 0xFCDBC1, 0xEACAB6, 0xECECF0, 0xD4D2D1, 0xF7E9DD},
      {gsOffice2010Blue, glOffice2007, 0xF5E7DA, 0xF5E7DA, 0x5BD5FF, 0x71EFFF, 0xFFDBB7, 0xC0C0C0, 0xC7B0A0, 0xF5E7DA},
  };
  for (const PresetTableCase& c : cases) {
    // Each row gets a new grid, so a colour left over from the preceding style can't satisfy a
    // check.
    StylePresetGrid grid;
    grid.SetStyle(c.Style);
    SCOPED_TRACE(int(c.Style));
    EXPECT_EQ(grid.Look(), c.Look);
    EXPECT_EQ(grid.FixedGradientColor(fgcFrom), c.GradFrom);
    EXPECT_EQ(grid.FixedGradientColor(fgcTo), c.GradTo);
    EXPECT_EQ(grid.ActiveCellColor(), c.Active);
    EXPECT_EQ(grid.ActiveCellColorTo(), c.ActiveTo);
    EXPECT_EQ(grid.SelectionColor(), c.Selection);
    EXPECT_EQ(grid.GridLineColor(), c.Line);
    EXPECT_EQ(grid.GridFixedLineColor(), c.FixedLine);
    // The footer starts in the header's first colour but ends in one of its own: for gsWindows7 it
    // runs from 0xFDFCFA to 0xF7E9DD, while the header ends in 0xFAF0E6. Styles with clNone in
    // FooterTo give the footer no second colour.
    EXPECT_EQ(grid.SearchFooter()->Color(), c.GradFrom);
    EXPECT_EQ(grid.SearchFooter()->ColorTo(), c.FooterTo);
  }
}

// Every property is first given a value that the custom style would not write, so the checks can
// tell what is reset from what is kept. Selection, sort header and control look go back; look,
// grid line and active cell colour stay.
TEST(GridStylePresetsTest, CustomOnlyResetsSelectionSortHeaderAndControlLook) {
  StylePresetGrid grid;
  grid.SetLook(glSoft);
  grid.SetSelectionColor(0x123456);
  grid.SetSelectionStyle(ssWin7);
  grid.SetGridLineColor(0x010203);
  grid.SetActiveCellColor(0x0A0B0C);
  grid.SortSettings()->SetHeaderColor(0x111111);
  grid.ControlLook()->SetFixedGradientDownFrom(0x222222);
  // Taken after the setters above, which may repaint by themselves, so that the increase checked
  // at the end belongs to SetStyle alone.
  const int32_t repaintsBefore = grid.Repaints;
  grid.SetStyle(gsCustom);
  EXPECT_EQ(grid.Look(), glSoft);
  EXPECT_EQ(grid.SelectionColor(), TColor(clHighlight));
  EXPECT_EQ(grid.SelectionTextColor(), TColor(clHighlightText));
  EXPECT_EQ(grid.SelectionStyle(), ssDefault);
  EXPECT_EQ(grid.SortSettings()->HeaderColor(), TColor(clNone));
  // Only the loss of the old value is checked here; the colour that the reset puts in its place is
  // left open.
  EXPECT_NE(grid.ControlLook()->FixedGradientDownFrom(), TColor(0x222222));
  EXPECT_EQ(grid.GridLineColor(), TColor(0x010203));
  EXPECT_EQ(grid.ActiveCellColor(), TColor(0x0A0B0C));
  EXPECT_GT(grid.Repaints, repaintsBefore);
}

TEST(GridStylePresetsTest, Office2010BlackHoverFaceReachesTheGridAfterItsOwnHoverWasCleared) {
  StylePresetGrid grid;
  // A hover colour set by hand beforehand must not survive: the style has to write its own
  // 0x6BDFFF over it.
  grid.SetFixedGradientColor(fgcHoverFrom, 0x010101);
  grid.SetStyle(gsOffice2010Black);
  EXPECT_EQ(grid.FixedGradientColor(fgcHoverFrom), TColor(0x6BDFFF));
  EXPECT_EQ(grid.FixedGradientColor(fgcHoverTo), TColor(0xAFEFFF));
  EXPECT_EQ(grid.FixedGradientColor(fgcHoverBorder), TColor(0x3ABFE8));
  EXPECT_EQ(grid.FixedGradientColor(fgcDownBorder), TColor(0x308AC2));
  EXPECT_EQ(grid.SortSettings()->HeaderMirrorColorTo(), TColor(0xBABABA));
  // The grid and its control look each hold a header gradient. This style leaves the control
  // look's start at clNone while the grid's is 0x6A6A6A, so a change to one must not be assumed to
  // reach the other.
  EXPECT_EQ(grid.ControlLook()->FixedGradientFrom(), TColor(clNone));
  EXPECT_EQ(grid.FixedGradientColor(fgcFrom), TColor(0x6A6A6A));
  EXPECT_EQ(grid.SelectionStyle(), ssDefault);
}

TEST(GridStylePresetsTest, VistaKeepsTheGridsHoverBorderAndClearsTheControlLookGradientLast) {
  StylePresetGrid grid;
  grid.SetStyle(gsWindowsVista);
  EXPECT_EQ(grid.FixedGradientColor(fgcHoverBorder), TColor(0xE3C993));
  EXPECT_EQ(grid.FixedGradientColor(fgcHoverMirrorTo), TColor(0xFBE7B7));
  // The control look keeps the mirror colour although its plain gradient start, checked next, is
  // clNone. Clearing the gradient must therefore leave the mirror part alone.
  EXPECT_EQ(grid.ControlLook()->FixedGradientMirrorFrom(), TColor(0xFAF8F7));
  EXPECT_EQ(grid.ControlLook()->FixedGradientFrom(), TColor(clNone));
  EXPECT_EQ(grid.SelectionStyle(), ssVista);
  EXPECT_EQ(grid.SortSettings()->HeaderColor(), TColor(0xFCF9F2));
}

// Only the Vista and Windows 7 styles hand their mirror colours to the control
// look; the Office 2010 styles set them on the grid and leave the control
// look's as its reset left them.
TEST(GridStylePresetsTest, Office2010StylesLeaveTheControlLooksMirrorColoursUnset) {
  const std::pair<TDazGridStyle, TColor> cases[] = {
      {gsOffice2010Blue, 0xF5E7DA}, {gsOffice2010Silver, 0xE8E3DF}, {gsOffice2010Black, 0x6A6A6A}};
  for (const auto& [style, face] : cases) {
    SCOPED_TRACE(int(style));
    StylePresetGrid grid;
    // Windows 7 comes first to fill the control look's mirror colours. On a new grid, clNone could
    // simply be the initial value and would not show that the second style resets them.
    grid.SetStyle(gsWindows7);
    grid.SetStyle(style);
    EXPECT_EQ(grid.ControlLook()->FixedGradientMirrorFrom(), TColor(clNone));
    EXPECT_EQ(grid.ControlLook()->FixedGradientMirrorTo(), TColor(clNone));
    EXPECT_EQ(grid.ControlLook()->FixedGradientFrom(), TColor(clNone));
    // Both mirror ends take the same face colour, so the mirrored half of the header is one even
    // colour, such as 0xE8E3DF for silver.
    EXPECT_EQ(grid.FixedGradientColor(fgcMirrorFrom), face);
    EXPECT_EQ(grid.FixedGradientColor(fgcMirrorTo), face);
  }
}

TEST(GridStylePresetsTest, Office2007LunaEndsWithTheOffice2007SelectionFace) {
  StylePresetGrid grid;
  grid.SetStyle(gsOffice2007Luna);
  EXPECT_EQ(grid.Look(), glOffice2007);
  EXPECT_EQ(grid.SelectionStyle(), ssOffice2007);
  EXPECT_EQ(grid.FixedGradientColor(fgcDownFrom), TColor(0xE4C19D));
  EXPECT_EQ(grid.FixedGradientColor(fgcHoverBorder), TColor(0xB79F87));
  // Unlike the Vista and Office 2010 styles, this one leaves a gradient start in the control look.
  EXPECT_EQ(grid.ControlLook()->FixedGradientFrom(), TColor(0xFBF9F6));
}

// The component style and the grid style are separate enums matched by ordinal, so their members
// must stay in the same order. The header colour 0xCFF0EA shows that the olive style was really
// applied and not just stored.
TEST(GridStylePresetsTest, ComponentStyleIsStoredAndAppliedWithTheSameOrdinal) {
  StylePresetGrid grid;
  grid.SetComponentStyle(tsOffice2003Olive);
  EXPECT_EQ(grid.ComponentStyle(), tsOffice2003Olive);
  EXPECT_EQ(grid.FixedGradientColor(fgcFrom), TColor(0xCFF0EA));
}

TEST(GridStylePresetsTest, AStyleReachesTheListingDropDownEditorsButNotTheTrackBarOrGridInGrid) {
  StylePresetGrid grid;
  const TEditorType styled[] = {edColorPickerDropDown, edImagePickerDropDown, edGridDropDown, edDetailDropDown,
                                edTimePickerDropDown,  edCalculatorDropDown,  edMemoDropDown};
  // Asking for an editor creates it, so all seven exist before the style changes and the change
  // itself has to reach them.
  for (TEditorType kind : styled) grid.DropDownEditor(kind);
  // Made under the style the grid has then, and kept when it changes.
  grid.SetComponentStyle(tsOffice2010Blue);
  // These two are created after the first style and held by pointer, so the last checks read the
  // same objects and find them still at tsOffice2010Blue.
  TDazCustomDropDown* trackBar = grid.DropDownEditor(edTrackbarDropDown);
  TDazCustomDropDown* gridInGrid = grid.DropDownEditor(edDazGridDropDown);
  grid.SetComponentStyle(tsOffice2003Olive);
  for (TEditorType kind : styled)
    EXPECT_EQ(grid.DropDownEditor(kind)->GetComponentStyle(), tsOffice2003Olive) << static_cast<int>(kind);
  EXPECT_EQ(trackBar->GetComponentStyle(), tsOffice2010Blue);
  EXPECT_EQ(gridInGrid->GetComponentStyle(), tsOffice2010Blue);
}

// One row for an XP scheme. FooterTo has its own column because it equals GradTo only for the blue
// and green schemes; vistaAero, for one, ends its header in 0xFFFFFF and its footer in 0xB39698.
struct SchemeCase {
  TXPColorScheme Scheme;
  TColor GradFrom, GradTo, MirrorTo, FooterTo, Active;
};

TEST(GridStylePresetsTest, XPSchemesSetTheHeaderColours) {
  const SchemeCase cases[] = {
      // The grid keeps its gradient colours resolved to RGB.
      {xpNone, 0xFFFFFF, ColorToRGB(clBtnFace), clNone, 0xFFD9B3, 0xFFFFFF},
      {xpBlue, 0xFCE1CB, 0xE0A57D, clNone, 0xE0A57D, 0x94E6FB},
      {xpGreen, 0xCFF0EA, 0x8CC0B1, clNone, 0x8CC0B1, 0x94E6FB},
      {vistaAero, 0xFFFFFF, 0xFFFFFF, 0xF4F2F1, 0xB39698, 0x94E6FB},
  };
  for (const SchemeCase& c : cases) {
    StylePresetGrid grid;
    grid.SetTheme(c.Scheme);
    SCOPED_TRACE(int(c.Scheme));
    EXPECT_EQ(grid.FixedGradientColor(fgcFrom), c.GradFrom);
    EXPECT_EQ(grid.FixedGradientColor(fgcTo), c.GradTo);
    EXPECT_EQ(grid.FixedGradientColor(fgcMirrorTo), c.MirrorTo);
    EXPECT_EQ(grid.SearchFooter()->ColorTo(), c.FooterTo);
    EXPECT_EQ(grid.ActiveCellColor(), c.Active);
  }
}

// Each tone lists its face, border and text colour in that order. Only the background has a border
// that differs from its face (0xCCCCCC against 0xFAFAFA), so it is the one tone whose checks can
// tell the two apart.
TColorTones SampleTones() {
  TColorTones tones;
  tones.Background = {0xFAFAFA, 0xCCCCCC, 0x202020};
  tones.Foreground = {0x643200, 0x643200, 0xFFFFFF};
  tones.Selected = {0xD77800, 0xD77800, 0xFFFFFF};
  tones.Hover = {0xF0E0D0, 0xF0E0D0, 0x202020};
  return tones;
}

TEST(GridStylePresetsTest, ColorTonesGiveTheFlatToneLook) {
  StylePresetGrid grid;
  grid.SetColorTones(SampleTones());
  EXPECT_EQ(grid.Look(), glClassic);
  EXPECT_TRUE(grid.Flat());
  EXPECT_EQ(grid.ScrollType(), ssMetro);
  // The header takes the foreground tone: its face becomes the fixed colour and its text colour
  // the fixed font's. Both footers below use the same face.
  EXPECT_EQ(grid.FixedColor(), TColor(0x643200));
  EXPECT_EQ(grid.FixedFont()->Color(), TColor(0xFFFFFF));
  EXPECT_EQ(grid.Font()->Name(), DefaultUIFontName());
  EXPECT_EQ(grid.Color(), TColor(0xFAFAFA));
  EXPECT_EQ(grid.SelectionColor(), TColor(0xD77800));
  EXPECT_EQ(grid.SelectionTextColor(), TColor(0xFFFFFF));
  EXPECT_EQ(grid.GridLineColor(), TColor(0xE6E6E6));
  // Each channel is scaled by 0.8: 0x64 (100) becomes 0x50 (80), 0x32 (50) becomes 0x28 (40), and
  // 0 stays 0.
  EXPECT_EQ(grid.GridFixedLineColor(), TColor(0x502800));  // 20 per cent darker
  EXPECT_EQ(grid.BorderStyle(), bsNone);
  EXPECT_EQ(grid.ControlLook()->ControlStyle(), gridlook::csGlyph);
  // The control style is csGlyph, which draws from pictures, so the tones must also supply the
  // glyphs.
  EXPECT_FALSE(grid.ControlLook()->CheckedGlyph()->Empty());
  EXPECT_FALSE(grid.ControlLook()->RadioOffGlyph()->Empty());
  EXPECT_TRUE(grid.ControlLook()->FlatButton());
  EXPECT_EQ(grid.FloatingFooter()->Color(), TColor(0x643200));
  EXPECT_EQ(grid.SearchFooter()->ColorTo(), TColor(0x643200));
  EXPECT_EQ(grid.CellNode()->NodeType(), cnFlat);
}

TEST(GridStylePresetsTest, ColorTonesGiveTheCellEditorsTheirButtonColoursAlsoWhenMadeLater) {
  StylePresetGrid grid;
  // Fetched before the tones are set, so this editor has to be recoloured in place, whereas the
  // date picker below has to pick the tones up when it is created.
  TGridSpin* spinBefore = grid.SpinEdit();
  grid.SetColorTones(SampleTones());
  TZezEditButton* editButton = grid.EditBtn()->Button();
  // A button is drawn from three tones: background at rest, hover when hot and selected when down.
  // Its border is the background tone's border colour.
  EXPECT_EQ(editButton->ButtonColor(), TColor(0xFAFAFA));
  EXPECT_EQ(editButton->ButtonColorHot(), TColor(0xF0E0D0));
  EXPECT_EQ(editButton->ButtonColorDown(), TColor(0xD77800));
  EXPECT_EQ(editButton->ButtonBorderColor(), TColor(0xCCCCCC));
  EXPECT_TRUE(grid.Combobox()->Flat());
  // The editor's outer border is the background face, not the 0xCCCCCC that edges its button.
  EXPECT_EQ(grid.Combobox()->BorderColor(), TColor(0xFAFAFA)) << "the grid colour";
  EXPECT_EQ(grid.Combobox()->ButtonColorHot(), TColor(0xF0E0D0));
  EXPECT_EQ(spinBefore->Button()->ButtonColorDown(), TColor(0xD77800));
  // The date editor is made on first use, after the tones.
  TGridDatePicker* picker = grid.DateTimePicker();
  EXPECT_TRUE(picker->MetroStyle());
  EXPECT_EQ(picker->BorderColor(), TColor(0xFAFAFA));
  EXPECT_EQ(picker->ButtonColor(), TColor(0xFAFAFA));
  EXPECT_EQ(picker->ButtonBorderColor(), TColor(0xCCCCCC));
}

// The counterpart of the test above: without tones the button colours stay clNone and the date
// picker is not in metro style, so creating an editor must not apply tones that were never set.
TEST(GridStylePresetsTest, CellEditorsOfAGridWithoutTonesKeepTheirOwnButtons) {
  StylePresetGrid grid;
  EXPECT_EQ(grid.SpinEdit()->Button()->ButtonColor(), TColor(clNone));
  EXPECT_FALSE(grid.DateTimePicker()->MetroStyle());
  EXPECT_EQ(grid.EditBtn()->Button()->ButtonColor(), TColor(clNone));
}

// The Office 2007 styles set the Office 2007 look, which brings its own
// selection face; Obsidian and Silver have none of their own to put over it.
TEST(GridStylePresetsTest, TheOffice2007StylesKeepTheSelectionFaceOfTheirLook) {
  for (const TZUVStyle style : {tsOffice2007Luna, tsOffice2007Obsidian, tsOffice2007Silver}) {
    SCOPED_TRACE(int(style));
    StylePresetGrid byGridStyle;
    // The cast relies on both style enums sharing their ordinals, so one list of styles can drive
    // both setters.
    byGridStyle.SetStyle(static_cast<TDazGridStyle>(style));
    EXPECT_EQ(byGridStyle.Look(), glOffice2007);
    EXPECT_EQ(byGridStyle.SelectionStyle(), ssOffice2007);

    // A second grid keeps the two routes apart; otherwise the selection style left by SetStyle
    // would satisfy this check too.
    StylePresetGrid byComponentStyle;
    byComponentStyle.SetComponentStyle(style);
    EXPECT_EQ(byComponentStyle.SelectionStyle(), ssOffice2007);
  }
}

// What choosing a look alone must bring, without any style being set. MirrorFrom is clNone for the
// Office 2007 look, whose header has no mirrored start colour.
struct StyledLookCase {
  TGridLook Look;
  TColor GradFrom, MirrorFrom, Selection;
  TGridSelectionStyle SelectionStyle;
};

TEST(GridStylePresetsTest, TheStyledLooksTakeTheirPresetColours) {
  const StyledLookCase cases[] = {
      {glVista, 0xFFFFFF, 0xFAF8F7, 0xEACAB6, ssVista},
      {glWin7, 0xFDFCFA, 0xF4E6DC, 0xEACAB6, ssWin7},
      {glOffice2007, 0xFBF9F6, clNone, 0x5EC1F1, ssOffice2007},
  };
  for (const StyledLookCase& c : cases) {
    StylePresetGrid grid;
    grid.SetLook(c.Look);
    SCOPED_TRACE(int(c.Look));
    EXPECT_EQ(grid.FixedGradientColor(fgcFrom), c.GradFrom);
    EXPECT_EQ(grid.FixedGradientColor(fgcMirrorFrom), c.MirrorFrom);
    EXPECT_EQ(grid.SelectionColor(), c.Selection);
    EXPECT_EQ(grid.SelectionStyle(), c.SelectionStyle);
  }
}

}  // namespace

// A drop-down editor made after the grid took its tones and then a style
// looks like one that was there when both arrived.
TEST(GridStylePresetsTest, ADropDownEditorMadeLaterLooksLikeOneThatWasThereForTonesAndStyle) {
  // The visible colours of an editor, gathered so that two editors can be compared in one step.
  // The defaulted comparison covers each field, so a colour added here is compared as well.
  struct TLook {
    TColor Button, Hot, Down, ButtonBorder, Border, DropDown;
    bool operator==(const TLook&) const = default;
  };
  // An editor may have no button. Its four button colours then read as clNone, so two editors
  // without one still compare equal on them.
  const auto lookOf = [](TDazCustomDropDown* editor) {
    TDropDownEditButton* button = editor->Button();
    return TLook{button ? button->ButtonColor() : clNone,
                 button ? button->ButtonColorHot() : clNone,
                 button ? button->ButtonColorDown() : clNone,
                 button ? button->ButtonBorderColor() : clNone,
                 editor->BorderColor(),
                 editor->DropDownColor()};
  };
  for (TEditorType kind : {edCalculatorDropDown, edColorPickerDropDown, edMemoDropDown}) {
    SCOPED_TRACE(int(kind));
    StylePresetGrid existing;
    TDazCustomDropDown* before = existing.DropDownEditor(kind);
    // Tones first, then style, and the same order on the second grid: both write colours, so
    // swapping the calls on one side could change the result.
    existing.SetColorTones(SampleTones());
    existing.SetComponentStyle(tsOffice2010Blue);
    StylePresetGrid later;
    later.SetColorTones(SampleTones());
    later.SetComponentStyle(tsOffice2010Blue);
    // The second grid's editor is first requested here, after both settings, while the first
    // grid's was there before either and had to follow each change.
    const TLook a = lookOf(before), b = lookOf(later.DropDownEditor(kind));
    // The message shows hexadecimal pairs, the existing editor's value before the later one's.
    EXPECT_TRUE(a == b) << std::hex << a.Button << " " << b.Button << " / " << a.Border << " " << b.Border << " / "
                        << a.DropDown << " " << b.DropDown << " / " << a.ButtonBorder << " " << b.ButtonBorder;
  }
}
