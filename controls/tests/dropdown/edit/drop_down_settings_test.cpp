// The drop-down edit's defaults, copying, stored style ordinals, version and
// attached label.
#include "controls/tests/dropdown/drop_down_fixture.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/streaming/reader.h"
#include "platform/rtl/streaming/writer.h"
#include "platform/tests/streaming/sample_components.h"
#include "platform/ui/controls/edits/custom_edit.h"

namespace {

using DropDownSettings = DropDownFixture;

// A setter that should keep a default out of form data depends on these values, so a changed
// default shows up here first. The window styles come last because they can only be read once the
// form is shown and the edit has a handle.
TEST_F(DropDownSettings, AFreshDropDownHasTheDocumentedDefaults) {
  EXPECT_EQ(DropDown->DropDownWidth(), 0);
  EXPECT_EQ(DropDown->DropDownHeight(), 0);
  EXPECT_EQ(DropDown->DropDownBorderWidth(), 1);
  EXPECT_EQ(DropDown->DropPosition(), dropdown::dpAuto);
  EXPECT_TRUE(DropDown->DropDownShadow());
  EXPECT_TRUE(DropDown->DropDownSizeable());
  EXPECT_FALSE(DropDown->DropDownEnabled());
  EXPECT_FALSE(DropDown->ForceShadow());
  EXPECT_TRUE(DropDown->EditorEnabled());
  EXPECT_TRUE(DropDown->FocusDraw());
  EXPECT_TRUE(DropDown->DisabledBorder());
  EXPECT_EQ(DropDown->BorderColor(), clNone);
  EXPECT_EQ(DropDown->FocusBorderColor(), clNone);
  EXPECT_EQ(DropDown->DropDownButtonWidth(), 17);
  EXPECT_EQ(DropDown->EditSettings().EditType, etString);
  EXPECT_TRUE(DropDown->EditSettings().DefaultHandling);
  EXPECT_TRUE(DropDown->EditSettings().CanUndo);
  EXPECT_TRUE(DropDown->EditSettings().AutoThousandSeparator);
  EXPECT_EQ(DropDown->LabelPosition(), dropdown::lpLeftTop);
  EXPECT_EQ(DropDown->LabelCaption(), u"");
  // The label is built on demand: as long as no caption is given, callers of EditLabel get null
  // and must check for it.
  EXPECT_EQ(DropDown->EditLabel(), nullptr) << "no label before a caption";
  EXPECT_FALSE(DropDown->ControlStyle().Contains(csSetCaption));
  ShowForm();
  EXPECT_TRUE(GetWindowLong(DropDown->Handle(), GWL_STYLE) & ES_MULTILINE);
  EXPECT_TRUE(GetWindowLong(DropDown->Handle(), GWL_STYLE) & WS_CLIPCHILDREN);
}

// The setter takes a value and drops it, so reading the version before and after the write has to
// give the same string.
TEST_F(DropDownSettings, TheVersionIgnoresWrites) {
  EXPECT_EQ(DropDown->Version(), u"1.2.1.1");
  DropDown->SetVersion(u"9.9.9.9");
  EXPECT_EQ(DropDown->Version(), u"1.2.1.1");
}

// The values given to the source differ from the defaults, for example width 240 against 0 and
// button width 25 against 17, so a match after Assign can only come from the copy. Text, border
// colour and label caption are set on the source too, to show that they stay behind.
TEST_F(DropDownSettings, AssignCopiesThePopupSettingsButNotTextLabelOrFrame) {
  auto* source = Add<TDazCustomDropDown>(Bounds(20, 60, 200, 21));
  source->SetDropDownColor(clYellow);
  source->SetDropDownWidth(240);
  source->SetDropPosition(dropdown::dpUp);
  source->SetFlat(true);
  source->SetEditorEnabled(false);
  source->SetDropDownButtonWidth(25);
  source->SetDropDownButtonHint(u"Pick");
  source->SetDropDownButtonCaption(u"...");
  source->EditSettings().Suffix = u" m";
  source->EditSettings().EditType = etFloat;
  source->SetSelectionColorStyle(scWindows7);
  source->DropDownHeader()->SetCaption(u"Weirs");
  source->SetText(u"Salmon");
  source->SetBorderColor(clRed);
  source->SetLabelCaption(u"Fish");
  DropDown->SetText(u"Trout");
  DropDown->Assign(source);
  EXPECT_EQ(DropDown->DropDownColor(), clYellow);
  EXPECT_EQ(DropDown->DropDownWidth(), 240);
  EXPECT_EQ(DropDown->DropPosition(), dropdown::dpUp);
  EXPECT_TRUE(DropDown->Flat());
  EXPECT_FALSE(DropDown->EditorEnabled());
  EXPECT_EQ(DropDown->DropDownButtonWidth(), 25);
  EXPECT_EQ(DropDown->Button()->Hint(), u"Pick");
  // ShowHint is not set anywhere in the test; it has to be on as a result of the hint text
  // arriving at the button.
  EXPECT_TRUE(DropDown->Button()->ShowHint());
  EXPECT_EQ(DropDown->DropDownButtonCaption(), u"...");
  EXPECT_EQ(DropDown->EditSettings().Suffix, u" m");
  EXPECT_EQ(DropDown->EditSettings().EditType, etFloat);
  EXPECT_EQ(DropDown->SelectionColorStyle(), scWindows7);
  // Compared with the source and not with a literal, so the check holds whatever colour the style
  // picks.
  EXPECT_EQ(DropDown->SelectionColor(), source->SelectionColor());
  EXPECT_EQ(DropDown->DropDownHeader()->Caption(), u"Weirs");
  EXPECT_EQ(DropDown->Text(), u"Trout");
  EXPECT_EQ(DropDown->BorderColor(), clNone);
  EXPECT_EQ(DropDown->EditLabel(), nullptr);
}

// Two states follow from copied settings and have to be kept in step with them: the mask character
// follows the edit type, and csDoubleClicks follows EditorEnabled. With the editor off the flag is
// missing, with it on the flag is there.
TEST_F(DropDownSettings, AssignTakesThePasswordLookAndTheEditorsDoubleClicks) {
  auto* source = Add<TDazCustomDropDown>(Bounds(20, 60, 200, 21));
  source->SetEditType(etPassword);
  source->SetEditorEnabled(false);
  DropDown->SetText(u"secret");
  DropDown->Assign(source);
  EXPECT_EQ(DropDown->EditType(), etPassword);
  EXPECT_EQ(DropDown->PasswordChar(), u'*');
  EXPECT_EQ(DropDown->Text(), u"secret");
  EXPECT_FALSE(DropDown->ControlStyle().Contains(csDoubleClicks));
  // A fresh source has the editor on and no password type. Assigning it proves that both states
  // are also undone, not just switched on.
  auto* plain = Add<TDazCustomDropDown>(Bounds(20, 100, 200, 21));
  DropDown->Assign(plain);
  EXPECT_EQ(DropDown->PasswordChar(), 0);
  EXPECT_TRUE(DropDown->ControlStyle().Contains(csDoubleClicks));
}

// A source of another class, or none at all, must be accepted quietly. The width of 90 and the
// Windows 7 selection style were set beforehand, so a reset to defaults would be noticed as well
// as a copy.
TEST_F(DropDownSettings, AssignFromAnotherClassChangesNothing) {
  auto* plain = Add<TEdit>(Bounds(20, 60, 100, 21));
  plain->SetText(u"Eel");
  DropDown->SetText(u"Trout");
  DropDown->SetDropDownWidth(90);
  DropDown->SetSelectionColorStyle(scWindows7);
  DropDown->Assign(plain);
  DropDown->Assign(nullptr);
  EXPECT_EQ(DropDown->Text(), u"Trout");
  EXPECT_EQ(DropDown->DropDownWidth(), 90);
  EXPECT_EQ(DropDown->DropDownColor(), TColor(0xF3E5DA));
  EXPECT_EQ(DropDown->SelectionColorStyle(), scWindows7);
  EXPECT_EQ(DropDown->DropDownButtonWidth(), 17);
  EXPECT_TRUE(DropDown->EditorEnabled());
}

// The text is not copied: the value stays, shown between the prefix and
// suffix that came with the settings.
TEST_F(DropDownSettings, AssignKeepsTheValueBetweenTheNewPrefixAndSuffix) {
  // The old suffix is replaced even though the source has none: a leftover would make the edit
  // show "~5 kg" instead of "~5".
  DropDown->SetPrefix(u"$ ");
  DropDown->SetSuffix(u" kg");
  DropDown->SetText(u"5");
  auto* source = Add<TDazCustomDropDown>(Bounds(20, 60, 200, 21));
  source->SetPrefix(u"~");
  source->SetText(u"7");
  DropDown->Assign(source);
  EXPECT_EQ(DropDown->Text(), u"5");
  // The cast reaches the base class's Text, which returns what the edit shows, affixes included.
  // The drop-down's own Text returns the bare value, so the two calls give "~5" and "5".
  EXPECT_EQ(static_cast<TCustomMaskEdit*>(DropDown)->Text(), u"~5");
}

// The drop-down's two stored style ordinals as form-data entries.
std::string StyleEntries(const std::string& selectionValue, const std::string& styleValue) {
  // Each entry is the property name followed directly by its value; the caller passes the value
  // with its leading type byte included.
  return Short("SelectionColorStyle") + selectionValue + Short("ZUVStyle") + styleValue;
}

// Reads one property after another until the stream is used up. The bytes must therefore be whole
// entries, with no component header before them and no end marker after them.
void ReadEntries(TDazCustomDropDown* target, const std::string& bytes) {
  TMemoryStream stream;
  LoadBytes(stream, bytes);
  TReader reader(stream);
  while (stream.Position() < stream.Size()) reader.ReadProperty(target);
}

// Reading stores the ordinal but must leave the colours alone, since colours have entries of their
// own in form data. Ordinals 3 and 15 are the last ones accepted; 4 and 16 already fall back to
// the defaults, as do negative values.
TEST_F(DropDownSettings, TheStyleOrdinalsAreStoredAndReadWithoutApplyingColours) {
  const struct {
    const char* Name;
    std::string Selection, Style;
    TSelectionColorStyle ExpectedSelection;
    TZUVStyle ExpectedStyle;
  } cases[] = {
      {"in range", Hex("02 02"), Hex("02 0A"), scWindowsVista, tsWindowsVista},
      {"last ordinals", Hex("02 03"), Hex("02 0F"), scWindows7, tsOffice2010Black},
      {"beyond the lists: defaults", Hex("02 04"), Hex("02 10"), scOffice2007, tsOffice2007Luna},
      {"negative: defaults", Hex("02 FF"), Hex("04 00 00 00 80"), scOffice2007, tsOffice2007Luna},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Neither scCustom nor tsWindowsXP is expected by a case, so a value left over from the step
    // before cannot pass for one that was read.
    DropDown->SetSelectionColorStyle(scCustom);
    DropDown->SetComponentStyle(tsWindowsXP);
    // Taken after both setters, which may change colours themselves; a later difference can then
    // only come from reading.
    const TColor selection = DropDown->SelectionColor(), popup = DropDown->DropDownColor();
    ReadEntries(DropDown, StyleEntries(c.Selection, c.Style));
    EXPECT_EQ(DropDown->SelectionColorStyle(), c.ExpectedSelection);
    EXPECT_EQ(DropDown->GetComponentStyle(), c.ExpectedStyle);
    EXPECT_EQ(DropDown->SelectionColor(), selection) << "no colours applied";
    EXPECT_EQ(DropDown->DropDownColor(), popup);
  }
}

TEST_F(DropDownSettings, TheStyleOrdinalsAreAlwaysWritten) {
  DropDown->SetSelectionColorStyle(scWindowsVista);
  DropDown->SetComponentStyle(tsWindows7);
  TMemoryStream stream;
  TWriter writer(stream);
  writer.WriteProperties(DropDown);
  const std::string bytes = BytesOf(stream);
  // Name and value are searched for as one run of bytes, so a matching value that belongs to
  // another property does not count.
  EXPECT_NE(bytes.find(Short("SelectionColorStyle") + Hex("02 02")), std::string::npos);
  EXPECT_NE(bytes.find(Short("ZUVStyle") + Hex("02 0B")), std::string::npos);
}

TEST_F(DropDownSettings, TheLabelTakesEachOfItsFifteenPlaces) {
  DropDown->SetLabelMargin(4);
  DropDown->SetLabelCaption(u"Species");
  TLabel* label = DropDown->EditLabel();
  ASSERT_NE(label, nullptr);
  // The label is a sibling of the edit, not its child. Its Left and Top are therefore in the
  // form's coordinates, like those of the edit.
  EXPECT_EQ(label->Parent(), Form);
  EXPECT_EQ(label->FocusControl(), DropDown);
  ShowForm();
  // The height is read back after showing the form instead of being assumed, and so is the label's
  // size, because both can depend on the font.
  const int32_t L = 20, T = 20, Wd = 200, Ht = DropDown->Height(), M = 4;
  const int32_t w = label->Width(), h = label->Height();
  using namespace dropdown;
  // With a margin of 4, a label to the left ends at 16 and one to the right starts at 224. The
  // three places whose names end in a second Left put the label's left edge at 16, without
  // subtracting its width. Centring halves the difference in size: a label 13 high beside an edit
  // 21 high would sit 4 below the edit's top.
  const struct {
    TLabelPosition Position;
    TPoint Expected;
  } cases[] = {
      {lpLeftTop, {L - w - M, T}},
      {lpLeftCenter, {L - w - M, T + (Ht - h) / 2}},
      {lpLeftBottom, {L - w - M, T + Ht - h}},
      {lpTopLeft, {L, T - h - M}},
      {lpBottomLeft, {L, T + Ht + M}},
      {lpLeftTopLeft, {L - M, T}},
      {lpLeftCenterLeft, {L - M, T + (Ht - h) / 2}},
      {lpLeftBottomLeft, {L - M, T + Ht - h}},
      {lpTopCenter, {L + (Wd - w) / 2, T - h - M}},
      {lpBottomCenter, {L + (Wd - w) / 2, T + Ht + M}},
      {lpRightTop, {L + Wd + M, T}},
      {lpRightCenter, {L + Wd + M, T + (Ht - h) / 2}},
      {lpRighBottom, {L + Wd + M, T + Ht - h}},
      {lpTopRight, {L + Wd - w, T - h - M}},
      {lpBottomRight, {L + Wd - w, T + Ht + M}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Position);
    DropDown->SetLabelPosition(c.Position);
    EXPECT_EQ((TPoint{label->Left(), label->Top()}), c.Expected);
  }
  DropDown->SetLabelPosition(lpTopLeft);
  // Only the edit is moved; the label has to be placed again from the new bounds without another
  // call to SetLabelPosition.
  DropDown->SetBounds(40, 50, 200, Ht);
  EXPECT_EQ((TPoint{label->Left(), label->Top()}), (TPoint{40, 50 - h - M})) << "the label moves with the edit";
}

TEST_F(DropDownSettings, TheLabelFollowsVisibilityAndFiresItsClicks) {
  int clicks = 0, doubleClicks = 0;
  DropDown->OnLabelClick = [&](TObject* sender) {
    // The edit passes itself as the sender, so a handler never sees the inner label.
    EXPECT_EQ(sender, DropDown);
    ++clicks;
  };
  DropDown->OnLabelDblClick = [&](TObject*) { ++doubleClicks; };
  DropDown->SetLabelPosition(dropdown::lpTopLeft);
  DropDown->SetLabelMargin(2);
  DropDown->SetLabelCaption(u"Species");
  ShowForm();
  TLabel* label = DropDown->EditLabel();
  EXPECT_TRUE(label->Visible());
  Driver.Click(label->ClientToScreen({2, 2}));
  Driver.RunUntilIdle();
  EXPECT_EQ(clicks, 1);
  // Lets the double-click time run out. Otherwise the earlier click could pair with the first
  // press of the double click and upset the count.
  Driver.AdvanceClock(1000);
  Driver.DoubleClick(label->ClientToScreen({2, 2}));
  Driver.RunUntilIdle();
  EXPECT_EQ(doubleClicks, 1);
  DropDown->SetVisible(false);
  EXPECT_FALSE(label->Visible());
  DropDown->SetVisible(true);
  EXPECT_TRUE(label->Visible());
  // The label can be freed from outside. The edit must then clear its pointer, or the next access
  // would use freed memory; the caption reads empty because it has no label to come from.
  delete label;
  EXPECT_EQ(DropDown->EditLabel(), nullptr) << "a freed label is forgotten";
  EXPECT_EQ(DropDown->LabelCaption(), u"");
}

}  // namespace

namespace {

// The form owns the edit from the start but is not yet its parent, so the label exists without a
// parent as well. Setting the parent has to bring the label along and place it from the bounds
// given earlier: left 30, and its bottom edge at 80 because no margin is set.
TEST_F(DropDownSettings, TheLabelFollowsTheEditToItsParent) {
  auto* loose = new TDazCustomDropDown(Form);
  loose->SetLabelPosition(dropdown::lpTopLeft);
  loose->SetLabelCaption(u"Reach");
  EXPECT_EQ(loose->EditLabel()->Parent(), nullptr);
  loose->SetBounds(30, 80, 120, 21);
  loose->SetParent(Form);
  TLabel* label = loose->EditLabel();
  EXPECT_EQ(label->Parent(), Form);
  EXPECT_EQ((TPoint{label->Left(), label->Top()}), (TPoint{30, 80 - label->Height()}));
}

// While loading, Enabled arrives before LabelAlwaysEnabled, so the label's state can only be
// settled once both are known. After EndLoading the button is off in both cases, and the label
// stays on only where LabelAlwaysEnabled is set.
TEST_F(DropDownSettings, LoadingPassesEnabledToButtonAndLabel) {
  const struct {
    bool AlwaysEnabled;
    bool LabelEnabled;
  } cases[] = {{false, false}, {true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.AlwaysEnabled);
    auto* loaded = Add<TDazCustomDropDown>(Bounds(20, 80, 200, 21));
    loaded->SetLabelCaption(u"Weir");
    loaded->BeginLoading();
    loaded->SetEnabled(false);
    loaded->SetLabelAlwaysEnabled(c.AlwaysEnabled);
    loaded->EndLoading();
    EXPECT_FALSE(loaded->Button()->Enabled());
    EXPECT_EQ(loaded->EditLabel()->Enabled(), c.LabelEnabled);
    loaded->SetEnabled(true);
    EXPECT_TRUE(loaded->Button()->Enabled()) << "the button follows Enabled";
    // Removes the control and its label so that the next case starts with a new one in the same
    // place.
    delete loaded;
  }
}

}  // namespace
