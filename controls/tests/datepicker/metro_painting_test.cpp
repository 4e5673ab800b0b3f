// The metro look, the frame and the thin border, read back as pixels. The
// pickers are 200 x 24 with a 2-pixel edge (client 196 x 20); the button is
// 18 wide: its face runs from x 183 to 198, its border line at x 181, the
// arrow's top row from 186 to 191 at y 8; the classic button area runs from
// 178 to 197, with 182 to 191 across y 4 to 15 kept clear.
#include "controls/datepicker/daz_date_time_picker.h"
#include "controls/datepicker/zez_date_time_picker.h"
#include "controls/tests/datepicker/picker_fixture.h"

namespace {

constexpr TColor kFrame = clBlue, kFace = clRed, kLine = clNavy, kArrow = clLime;
constexpr COLORREF kDisabledThemed = 0xB99D7F;

class MetroPainting : public PickerFixture {
 protected:
  TZezDateTimePicker* MetroPicker() {
    auto* picker = AddPicker<TZezDateTimePicker>();
    picker->SetFormat(u"dd.MM.yyyy");
    picker->SetMetroStyle(true);
    picker->SetBorderColor(kFrame);
    picker->SetButtonColor(kFace);
    picker->SetButtonColorHot(kFace);
    picker->SetButtonBorderColor(kLine);
    picker->SetButtonTextColor(kArrow);
    return picker;
  }
  // Paints the picker again: the frame, then the client area.
  void Repaint(TWinControl* picker) {
    SendMessage(picker->Handle(), WM_NCPAINT, 0, 0);
    picker->Invalidate();
    Driver.RunUntilIdle();
  }
  // The client area, then the frame (whose inner line lies in the client area).
  void RepaintFrameLast(TWinControl* picker) {
    picker->Invalidate();
    Driver.RunUntilIdle();
    SendMessage(picker->Handle(), WM_NCPAINT, 0, 0);
  }
};

struct ButtonCase {
  const char* Name;
  bool VisualStyles;
  bool Hot;
  // Expected pixels; 0xFFFFFFFF: anything but the face colour.
  COLORREF FaceInside, FaceOutside, BorderLine, Arrow, AreaLeft, AreaRight;
};

TEST_F(MetroPainting, TheOwnButtonWithAndWithoutVisualStylesAndHover) {
  const COLORREF face = RGBOf(kFace), line = RGBOf(kLine), arrow = RGBOf(kArrow);
  const ButtonCase cases[] = {
      // Under visual styles the button stays as drawn.
      {"visual styles", true, false, face, face, line, arrow, 0xFFFFFFFF, face},
      // Classic, not hot: the area around the clear middle turns button face.
      {"classic", false, false, face, Sys(COLOR_BTNFACE), Sys(COLOR_BTNFACE), arrow, Sys(COLOR_BTNFACE), face},
      // Classic, hot: a raised edge around the area, the rest as drawn.
      {"classic, hot", false, true, face, face, line, arrow, Sys(COLOR_3DLIGHT), Sys(COLOR_3DDKSHADOW)},
  };
  for (const ButtonCase& c : cases) {
    PlatformProfile().VisualStyles = c.VisualStyles;
    TZezDateTimePicker* picker = MetroPicker();
    ShowForm();
    Driver.MouseMove(At(c.Hot ? static_cast<TControl*>(picker) : Other));
    Repaint(picker);
    EXPECT_EQ(Whole(picker, {188, 12}), c.FaceInside) << c.Name;
    EXPECT_EQ(Whole(picker, {195, 12}), c.FaceOutside) << c.Name;
    EXPECT_EQ(Whole(picker, {181, 12}), c.BorderLine) << c.Name;
    EXPECT_EQ(Whole(picker, {189, 8}), c.Arrow) << c.Name;
    if (c.AreaLeft == 0xFFFFFFFF)
      EXPECT_NE(Whole(picker, {178, 12}), face) << c.Name;
    else
      EXPECT_EQ(Whole(picker, {178, 12}), c.AreaLeft) << c.Name;
    EXPECT_EQ(Whole(picker, {197, 12}), c.AreaRight) << c.Name;
    EXPECT_EQ(Whole(picker, {0, 12}), RGBOf(kFrame)) << c.Name;
    EXPECT_EQ(Whole(picker, {199, 12}), RGBOf(kFrame)) << c.Name;
    delete picker;
  }
}

TEST_F(MetroPainting, NoOwnButtonForATimePickerOrBeforeVistaOrWithoutMetroStyle) {
  struct Case {
    const char* Name;
    bool TimeKind, Vista, Metro;
    bool Button, Frame;
  } cases[] = {{"date, metro", false, true, true, true, true},
               {"time kind", true, true, true, false, true},
               {"before Vista", false, false, true, false, true},
               {"without metro style", false, true, false, false, false}};
  for (const Case& c : cases) {
    SetFunctionAvailable(u"GetLocaleInfoEx", c.Vista);
    TZezDateTimePicker* picker = MetroPicker();
    picker->SetMetroStyle(c.Metro);
    if (c.TimeKind) picker->SetKind(dtkTime);
    ShowForm();
    Repaint(picker);
    EXPECT_EQ(Whole(picker, {188, 12}) == RGBOf(kFace), c.Button) << c.Name;
    EXPECT_EQ(Whole(picker, {189, 8}) == RGBOf(kArrow), c.Button) << c.Name;
    EXPECT_EQ(Whole(picker, {0, 12}) == RGBOf(kFrame), c.Frame) << c.Name;
    delete picker;
  }
}

TEST_F(MetroPainting, TheFrameByStateAndCommonControls) {
  const COLORREF green = RGBOf(clMoneyGreen), white = RGBOf(clWindow);
  struct Case {
    const char* Name;
    bool Enabled;
    TColor Border;
    int32_t CommonControls;
    COLORREF Outer, Second, Third;  // x = 0, 1, 2; 0xFFFFFFFF: no own frame
  } cases[] = {
      {"enabled, no border colour", true, clNone, 6, 0xFFFFFFFF, 0, 0},
      {"enabled, border colour", true, kFrame, 6, RGBOf(kFrame), 0, 0},
      {"disabled, common controls 6", false, kFrame, 6, kDisabledThemed, 0, 0},
      {"disabled, older common controls", false, clNone, 5, green, green, white},
      {"disabled, older, border colour", false, kFrame, 5, RGBOf(kFrame), 0, 0},
  };
  COLORREF plainEdge;
  {
    auto* plain = AddPicker<TZezDateTimePicker>();
    ShowForm();
    plainEdge = Whole(plain, {0, 12});
    delete plain;
  }
  for (const Case& c : cases) {
    PlatformProfile().CommonControlsMajor = c.CommonControls;
    TZezDateTimePicker* picker = MetroPicker();
    picker->SetBorderColor(c.Border);
    picker->SetEnabled(c.Enabled);
    ShowForm();
    Repaint(picker);
    if (c.Outer == 0xFFFFFFFF) {
      EXPECT_EQ(Whole(picker, {0, 12}), plainEdge) << c.Name;
    } else {
      EXPECT_EQ(Whole(picker, {0, 12}), c.Outer) << c.Name;
      EXPECT_EQ(Whole(picker, {199, 12}), c.Outer) << c.Name;
    }
    if (c.Second) {
      EXPECT_EQ(Whole(picker, {1, 12}), c.Second) << c.Name;
      EXPECT_EQ(Whole(picker, {2, 12}), c.Third) << c.Name;
    }
    delete picker;
  }
}

TEST_F(MetroPainting, TheThinBorderWithoutCtl3D) {
  const COLORREF green = RGBOf(clMoneyGreen);
  struct Case {
    const char* Name;
    TColor Border;
    TBorderStyle Style;
    bool Thin;
    COLORREF Outer, Inner;  // x = 0 and x = 1
  } cases[] = {{"border colour, no border style", clRed, bsNone, true, green, green},
               {"border colour, single border", clRed, bsSingle, true, kDisabledThemed, green},
               {"no border colour", clNone, bsSingle, false, 0, 0}};
  for (const Case& c : cases) {
    TZezDateTimePicker* picker = AddPicker<TZezDateTimePicker>();
    picker->SetCtl3D(false);
    picker->SetBorderColor(c.Border);
    picker->SetBorderStyle(c.Style);
    // Without the metro look the button colours show nowhere.
    picker->SetButtonColor(kFace);
    ShowForm();
    RepaintFrameLast(picker);
    if (c.Thin) {
      EXPECT_EQ(Whole(picker, {0, 12}), c.Outer) << c.Name;
      EXPECT_EQ(Whole(picker, {100, 0}), c.Outer) << c.Name;
      EXPECT_EQ(Whole(picker, {199, 12}), c.Outer) << c.Name;
      EXPECT_EQ(Whole(picker, {1, 12}), c.Inner) << c.Name;
      EXPECT_EQ(Whole(picker, {100, 1}), c.Inner) << c.Name;
    } else {
      EXPECT_NE(Whole(picker, {0, 12}), green) << c.Name;
      EXPECT_NE(Whole(picker, {0, 12}), kDisabledThemed) << c.Name;
    }
    EXPECT_NE(Whole(picker, {190, 12}), RGBOf(kFace)) << c.Name;
    delete picker;
  }
}

TEST_F(MetroPainting, TheStripBeforeTheButtonUnderVisualStyles) {
  // Disabled, the picker paints itself in button face; the strip in its own colour.
  PlatformProfile().VisualStyles = true;
  struct Case {
    const char* Name;
    bool Custom;
    int32_t StripStart;  // window x: client right - button width - inset
  } cases[] = {{"themed date picker", false, 196 - 18 - 15}, {"date-and-time picker", true, 196 - 18 - 4}};
  for (const Case& c : cases) {
    TMetroDateTimePicker* picker;
    if (c.Custom) {
      auto* daz = AddPicker<TDazDateTimePicker>();
      daz->SetKind(dkDate);
      picker = daz;
    } else {
      picker = AddPicker<TZezDateTimePicker>();
    }
    picker->SetFormat(u"dd.MM.yyyy");
    picker->SetMetroStyle(true);
    picker->SetEnabled(false);
    ShowForm();
    Repaint(picker);
    EXPECT_EQ(Whole(picker, {c.StripStart - 1, 12}), Sys(COLOR_BTNFACE)) << c.Name;
    EXPECT_EQ(Whole(picker, {c.StripStart, 12}), RGBOf(clWindow)) << c.Name;
    delete picker;
  }
}

TEST_F(MetroPainting, TheDateAndTimePickersFrameIsBlackByDefault) {
  auto* picker = AddPicker<TDazDateTimePicker>();
  picker->SetMetroStyle(true);
  ShowForm();
  Repaint(picker);
  EXPECT_EQ(picker->BorderColor(), TColor(0));
  EXPECT_EQ(Whole(picker, {0, 12}), 0u);
  EXPECT_EQ(Whole(picker, {100, 23}), 0u);
}

TEST_F(MetroPainting, TheAttachedTimePartBlendsIntoThePicker) {
  auto* picker = AddPicker<TDazDateTimePicker>();
  ShowForm();
  TCustomDateTimePicker* timePart = picker->TimePicker();
  ASSERT_NE(timePart, nullptr);
  Repaint(timePart);
  // No edge of its own: its outline is in the picker's colour.
  EXPECT_EQ(Whole(timePart, {0, 5}), RGBOf(clWindow));
  EXPECT_EQ(Whole(timePart, {10, 0}), RGBOf(clWindow));
  EXPECT_FALSE(timePart->Ctl3D());
}

TEST_F(MetroPainting, TheDateAndTimePickerDrawsTheThinBorderAndOutlineWithoutCtl3DWhateverTheBorderColour) {
  const COLORREF green = RGBOf(clMoneyGreen), white = RGBOf(clWindow);
  struct Case {
    const char* Name;
    bool VisualStyles, FrameLast;
    COLORREF Outer, Inner;  // x = 0 and x = 1
  } cases[] = {{"after the frame: the thin border", false, true, kDisabledThemed, green},
               {"after the client: the outline, two rings", false, false, kDisabledThemed, kDisabledThemed},
               {"after the client under visual styles: one ring", true, false, kDisabledThemed, white}};
  for (const Case& c : cases) {
    PlatformProfile().VisualStyles = c.VisualStyles;
    auto* picker = AddPicker<TDazDateTimePicker>();
    picker->SetKind(dkDate);
    picker->SetBorderColor(clNone);
    picker->SetCtl3D(false);
    ShowForm();
    if (c.FrameLast)
      RepaintFrameLast(picker);
    else
      Repaint(picker);
    EXPECT_EQ(Whole(picker, {0, 12}), c.Outer) << c.Name;
    EXPECT_EQ(Whole(picker, {199, 12}), c.Outer) << c.Name;
    EXPECT_EQ(Whole(picker, {1, 12}), c.Inner) << c.Name;
    delete picker;
  }
}

TEST_F(MetroPainting, TheFaceTakesTheHotColourOverTheButtonAndTheDownColourWhilePressed) {
  PlatformProfile().VisualStyles = true;
  TZezDateTimePicker* picker = MetroPicker();
  picker->SetButtonColorHot(clYellow);
  picker->SetButtonColorDown(clFuchsia);
  picker->SetButtonTextColorDown(clAqua);
  ShowForm();
  const TPoint inField = At(picker, {40, 10}), onButton = At(picker, {190, 10});
  Driver.MouseMove(inField);
  Driver.RunUntilIdle();
  EXPECT_EQ(Whole(picker, {195, 12}), RGBOf(kFace));
  Driver.MouseMove(onButton);
  Driver.RunUntilIdle();
  EXPECT_EQ(Whole(picker, {195, 12}), RGBOf(clYellow));
  Driver.MouseDown(onButton);
  Driver.RunUntilIdle();
  picker->Invalidate();
  EXPECT_EQ(Whole(picker, {195, 12}), RGBOf(clFuchsia));
  EXPECT_EQ(Whole(picker, {189, 8}), RGBOf(clAqua));
  Driver.MouseUp(onButton);
  Driver.MouseMove(inField);
  Driver.RunUntilIdle();
  picker->Invalidate();
  EXPECT_EQ(Whole(picker, {195, 12}), RGBOf(kFace));
  EXPECT_EQ(Whole(picker, {189, 8}), RGBOf(kArrow));
}

TEST_F(MetroPainting, WhoDrawsTheMetroLookAtDesignTimeAndInsideAnotherPicker) {
  struct Case {
    const char* Name;
    int Which;  // 0 themed date picker, 1 date-and-time picker, 2 a bare picker of its kind (a time part)
    bool Designing;
    bool Frame;
  } cases[] = {{"themed, running", 0, false, true},
               {"themed, designing", 0, true, false},
               {"date and time, designing", 1, true, true},
               {"bare picker", 2, false, false}};
  for (const Case& c : cases) {
    TMetroDateTimePicker* picker = c.Which == 0   ? static_cast<TMetroDateTimePicker*>(AddPicker<TZezDateTimePicker>())
                                   : c.Which == 1 ? AddPicker<TDazDateTimePicker>()
                                                  : AddPicker<TCustomDateTimePicker>();
    if (auto* daz = dynamic_cast<TDazDateTimePicker*>(picker)) daz->SetKind(dkDate);
    picker->SetMetroStyle(true);
    picker->SetBorderColor(kFrame);
    picker->SetDesigning(c.Designing);
    ShowForm();
    Repaint(picker);
    EXPECT_EQ(Whole(picker, {0, 12}) == RGBOf(kFrame), c.Frame) << c.Name;
    delete picker;
  }
}

TEST_F(MetroPainting, TheHotButtonAreaIsFlatWhileTheCalendarIsDown) {
  TZezDateTimePicker* picker = MetroPicker();
  ShowForm();
  Focus(picker);
  EXPECT_EQ(Whole(picker, {197, 12}), Sys(COLOR_3DDKSHADOW)) << "raised";
  Press(VK_F4);
  ASSERT_TRUE(picker->DroppedDown());
  Repaint(picker);
  EXPECT_NE(Whole(picker, {197, 12}), Sys(COLOR_3DDKSHADOW)) << "flat";
  Press(VK_ESCAPE);
  Repaint(picker);
  EXPECT_EQ(Whole(picker, {197, 12}), Sys(COLOR_3DDKSHADOW));
}

// A change of the border colour or style shows at once on a picker already
// painted, as a full repaint shows it.
TEST_F(MetroPainting, ANewBorderSettingRedrawsTheThinBorder) {
  struct Case {
    const char* Name;
    TColor Border;
    TBorderStyle Style;
  } cases[] = {{"a border colour switches the thin border on", clRed, bsNone},
               {"a single border style takes the themed colour", clRed, bsSingle},
               {"no border colour switches it off again", clNone, bsSingle}};
  TZezDateTimePicker* picker = AddPicker<TZezDateTimePicker>();
  picker->SetCtl3D(false);
  ShowForm();
  Driver.RunUntilIdle();
  for (const Case& c : cases) {
    picker->SetBorderColor(c.Border);
    picker->SetBorderStyle(c.Style);
    Driver.RunUntilIdle();
    const COLORREF outer = Whole(picker, {0, 12}), inner = Whole(picker, {1, 12}), top = Whole(picker, {100, 0});
    Repaint(picker);
    EXPECT_EQ(outer, Whole(picker, {0, 12})) << c.Name;
    EXPECT_EQ(inner, Whole(picker, {1, 12})) << c.Name;
    EXPECT_EQ(top, Whole(picker, {100, 0})) << c.Name;
  }
}

}  // namespace
