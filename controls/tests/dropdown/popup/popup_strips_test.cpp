// The popup's header and footer strips: painting, buttons and their clicks.
#include <functional>

#include "controls/dropdown/appearance/color_mixing.h"
#include "controls/tests/dropdown/drop_down_fixture.h"
#include "platform/ui/windowing/input.h"

namespace {

// Checks the bars above and below the hosted control: what they paint, how their buttons are laid
// out, and what a click does. The appearance objects of the drop-down hold the settings, and the
// strips in the popup take their buttons from them on opening and again when the settings change.
// Button pointers therefore go stale at a rebuild, and tests fetch them anew through ButtonOf. A
// click passes from the button to its strip and on to the drop-down, where a footer's modal result
// is handled before the event is raised. Handlers may change the strips or free the popup in the
// middle of that.
class PopupStrips : public DropDownFixture {
 protected:
  THeaderAppearance* HeaderLook() { return DropDown->DropDownHeader(); }
  TFooterAppearance* FooterLook() { return DropDown->DropDownFooter(); }
  TDazHeader* Header() { return Popup()->Header(); }
  TDazFooter* Footer() { return Popup()->Footer(); }
  // The cast relies on the strip's list holding nothing but its buttons. The checked access raises
  // an exception for an index past the end instead of returning a stray pointer.
  static TDazButton* ButtonOf(TDazPopupStrip* strip, int32_t i) {
    return static_cast<TDazButton*>(strip->ButtonList().ItemsEx(i));
  }
  // The roads that press a strip button.
  enum class Road { Mouse, Enter, Space };
  // The button may be gone when this returns, since a handler can rebuild the strip or free the
  // popup, so nothing here touches it after the click or key.
  void Press(TDazButton* button, Road road) {
    if (road == Road::Mouse) {
      Driver.Click(TTestDriver::ScreenPoint(button->Handle(), {3, 3}));
    } else {
      // A key goes to the focused window, so the focus change has to be processed before the key
      // is sent.
      button->SetFocus();
      Driver.RunUntilIdle();
      Driver.PressKey(road == Road::Enter ? VK_RETURN : VK_SPACE);
    }
    Driver.RunUntilIdle();
  }
  void AddFooterButton(const String& caption, TModalResult result) {
    TFooterButton* b = FooterLook()->Buttons()->Add();
    b->SetCaption(caption);
    b->SetModalResult(result);
  }
  // Plain strips: one solid colour, no gradient.
  void PlainStrips(TColor color) {
    // Both appearances are reached through their common base, as the colours live there.
    for (TStripAppearance* look :
         {static_cast<TStripAppearance*>(HeaderLook()), static_cast<TStripAppearance*>(FooterLook())}) {
      look->SetColor(color);
      look->SetColorTo(clNone);
    }
    // The buttons' own defaults instead of the style preset's faces.
    TDazButtonAppearance plainButtons;
    DropDown->ButtonAppearance()->Assign(&plainButtons);
  }
};

TEST_F(PopupStrips, TheBackgroundEventAloneDrawsTheStrip) {
  // The strip gets a caption and a button so that there is something to leave out: the handler has
  // to suppress the caption but not the button, which is a control of its own.
  HeaderLook()->SetCaption(u"<b>Weir</b>");
  HeaderLook()->Buttons()->Add()->SetCaption(u"X");
  std::vector<TRect> painted;
  DropDown->OnDrawHeader = [&](TObject* sender, TCanvas* canvas, TRect r) {
    EXPECT_EQ(sender, Header());
    painted.push_back(r);
    canvas->Brush()->SetColor(clLime);
    canvas->FillRect(r);
  };
  Open();
  ASSERT_FALSE(painted.empty());
  EXPECT_EQ(painted.back(), Header()->ClientRect());
  const int32_t w = Header()->Width(), h = Header()->Height();
  // The points lie where a border, an image or a caption would otherwise show: a corner, the
  // bottom line, and two spots along the middle.
  for (TPoint p : {TPoint{0, 0}, TPoint{w / 2, h - 1}, TPoint{10, h / 2}, TPoint{w / 3, h / 2}})
    EXPECT_EQ(PixelOf(Header(), p), 0x00FF00u) << "no border, image or caption at " << p.x << "," << p.y;
  EXPECT_EQ(Header()->ButtonList().Count(), 1) << "the buttons are still there";
}

TEST_F(PopupStrips, BothColoursNoneLeaveTheBackgroundUnpainted) {
  PlainStrips(clNone);
  HeaderLook()->SetBorderColor(clNone);
  Open();
  // With neither colour set, the strip paints no background, and what shows is the control's own
  // colour. Fuchsia is used because no appearance sets it here.
  Header()->SetColor(clFuchsia);
  Header()->Invalidate();
  EXPECT_EQ(PixelOf(Header(), {Header()->Width() / 2, Header()->Height() / 2}), 0xFF00FFu)
      << "only the strip's erased background";
  PlainStrips(clAqua);
  HeaderLook()->SetColorTo(clNone);
  DropDown->HideDropDown(false);
  DropDown->ShowDropDown();
  EXPECT_EQ(PixelOf(Header(), {Header()->Width() / 2, Header()->Height() / 2}), 0xFFFF00u);
}

TEST_F(PopupStrips, AHeaderDrawsItsBottomLineOrAllFourSides) {
  PlainStrips(clSilver);
  HeaderLook()->SetBorderColor(clRed);
  HeaderLook()->SetBorderWidth(3);
  // A popup that has a border needs just the line between header and control. If the border has no
  // width or no colour, the header has to close its outline itself and draws all four sides.
  const struct {
    int32_t PopupBorderWidth;
    TColor PopupBorderColor;
    bool AllSides;
  } cases[] = {{1, clBlack, false}, {0, clBlack, true}, {1, clNone, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.PopupBorderWidth << " " << c.PopupBorderColor);
    DropDown->SetDropDownBorderWidth(c.PopupBorderWidth);
    DropDown->SetDropDownBorderColor(c.PopupBorderColor);
    Open();
    const int32_t w = Header()->Width(), h = Header()->Height();
    EXPECT_EQ(PixelOf(Header(), {w / 2, h - 1}), 0x0000FFu) << "the line towards the control";
    EXPECT_EQ(PixelOf(Header(), {w / 2, h - 2}), 0x0000FFu);
    EXPECT_EQ(PixelOf(Header(), {1, h / 2}), c.AllSides ? 0x0000FFu : 0xC0C0C0u) << "the left side";
    // Row 1 is used for the side because row 0 is covered by the light frame, which the next line
    // checks in both variants.
    EXPECT_EQ(PixelOf(Header(), {w / 2, 1}), c.AllSides ? 0x0000FFu : 0xC0C0C0u) << "the top side";
    EXPECT_EQ(PixelOf(Header(), {w / 2, 0}), ColorToRGB(BlendColor(clRed, clWhite, 20))) << "the light inner frame";
    EXPECT_EQ(PixelOf(Header(), {w / 2, h / 2}), 0xC0C0C0u);
    DropDown->HideDropDown(false);
  }
}

TEST_F(PopupStrips, AFooterDrawsItsTopLine) {
  PlainStrips(clSilver);
  FooterLook()->SetBorderColor(clBlue);
  FooterLook()->SetBorderWidth(3);
  FooterLook()->SetSizeGrip(false);
  Open();
  const int32_t w = Footer()->Width(), h = Footer()->Height();
  // The footer mirrors the header: its line is at the top, towards the control, and the light
  // frame shows in the bottom row.
  EXPECT_EQ(PixelOf(Footer(), {w / 2, 0}), 0xFF0000u);
  EXPECT_EQ(PixelOf(Footer(), {w / 2, 1}), 0xFF0000u);
  EXPECT_EQ(PixelOf(Footer(), {w / 2, h - 1}), ColorToRGB(BlendColor(clBlue, clWhite, 20)));
  EXPECT_EQ(PixelOf(Footer(), {w / 2, h / 2}), 0xC0C0C0u);
}

TEST_F(PopupStrips, TheGripShowsSixDotsOnlyWhenTheDropDownIsSizeable) {
  PlainStrips(clSilver);
  FooterLook()->SetBorderColor(clNavy);
  for (bool sizeable : {true, false}) {
    SCOPED_TRACE(sizeable);
    DropDown->SetDropDownSizeable(sizeable);
    Open();
    EXPECT_EQ(Footer()->GripShown(), sizeable);
    // The grip is 16 pixels wide and stands one border pixel from the right. Dots are 4 apart,
    // counted from the bottom: in a footer 200 by 22, left is 183, and dot (2, 1) gives x = 191
    // and y = 18, with light pixels at (196, 15) and (197, 15) and dark ones at (195, 13) and
    // (196, 14).
    const int32_t left = Footer()->Width() - 1 - 16, bottom = Footer()->Height();
    // Without sizing, each of these points has to show the plain silver strip, so the same loop
    // proves that no dot is left.
    const COLORREF light = sizeable ? 0xFFFFFFu : 0xC0C0C0u, dark = sizeable ? 0x800000u : 0xC0C0C0u;
    // Three dots in the bottom row, two above them and one on top, all lined up at the right, form
    // the triangle of the grip.
    for (TPoint dot : {TPoint{0, 0}, TPoint{1, 0}, TPoint{2, 0}, TPoint{2, 1}, TPoint{2, 2}, TPoint{1, 1}}) {
      const int32_t x = left + 4 * dot.x, y = bottom - 4 * dot.y;
      SCOPED_TRACE(testing::Message() << "dot " << dot.x << "," << dot.y);
      EXPECT_EQ(PixelOf(Footer(), {x + 6, y - 3}), light);
      EXPECT_EQ(PixelOf(Footer(), {x + 5, y - 3}), light);
      EXPECT_EQ(PixelOf(Footer(), {x + 4, y - 5}), dark);
      EXPECT_EQ(PixelOf(Footer(), {x + 5, y - 4}), dark) << "the dark square covers the light one's corner";
    }
    EXPECT_EQ(PixelOf(Footer(), {left + 3, bottom - 10}), 0xC0C0C0u) << "between the dots";
    DropDown->HideDropDown(false);
  }
}

// The terminal style gives the footer no border colour: the grip keeps its
// light dots and leaves out the dark ones rather than drawing them white.
TEST_F(PopupStrips, AGripWithoutBorderColourDrawsNoDarkDots) {
  DropDown->SetComponentStyle(tsTerminal);
  ASSERT_EQ(FooterLook()->BorderColor(), TColor(clNone));
  DropDown->SetDropDownSizeable(true);
  Open();
  ASSERT_TRUE(Footer()->GripShown());
  const int32_t left = Footer()->Width() - FooterLook()->BorderWidth() - 16, bottom = Footer()->Height();
  // The style decides the strip's colour, so it is read from a gap between the dots and not
  // written down here.
  const COLORREF face = PixelOf(Footer(), {left + 3, bottom - 10});
  // On a white face the light dots could not be told from the background, and the checks below
  // would prove nothing.
  ASSERT_NE(face, 0xFFFFFFu);
  for (TPoint dot : {TPoint{0, 0}, TPoint{1, 0}, TPoint{2, 0}, TPoint{2, 1}, TPoint{2, 2}, TPoint{1, 1}}) {
    const int32_t x = left + 4 * dot.x, y = bottom - 4 * dot.y;
    SCOPED_TRACE(testing::Message() << "dot " << dot.x << "," << dot.y);
    EXPECT_EQ(PixelOf(Footer(), {x + 5, y - 3}), 0xFFFFFFu) << "the light dot";
    EXPECT_EQ(PixelOf(Footer(), {x + 4, y - 5}), face) << "no dark dot";
  }
}

TEST_F(PopupStrips, ButtonsStandRightToLeftOrLeftToRightTouchingEachOther) {
  // The items are added once and serve both alignments, as each opening builds the buttons from
  // them again.
  for (const char16_t* caption : {u"One", u"Two", u"Three"}) HeaderLook()->Buttons()->Add()->SetCaption(caption);
  for (dropdown::TButtonAlignment alignment : {dropdown::baRight, dropdown::baLeft}) {
    SCOPED_TRACE(alignment);
    HeaderLook()->SetButtonAlignment(alignment);
    Open();
    ASSERT_EQ(Header()->ButtonList().Count(), 3);
    const TRect area = Header()->ButtonArea();
    // The strip is 22 high, so the area runs from row 2 to row 19, which leaves 17 pixels for a
    // button.
    EXPECT_EQ(area, (TRect{2, 2, Header()->Width() - 2, 22 - 3}));
    for (int32_t i = 0; i < 3; ++i) {
      TDazButton* b = ButtonOf(Header(), i);
      EXPECT_EQ(b->Tag(), i);
      EXPECT_EQ(b->Caption(), HeaderLook()->Buttons()->Items(i)->Caption());
      // Buttons are centred but do not rise above the area: one that is 13 high stands at (19 -
      // 13) / 2 = 3, while a full 17 gives 1 and is held at 2.
      EXPECT_EQ(b->Top(), std::max(area.Top, (area.Bottom - b->Height()) / 2));
      // With right alignment, item 0 stands at the far right and each later one ends where the one
      // before it begins, so the order on screen is the reverse of the collection's.
      if (alignment == dropdown::baRight)
        EXPECT_EQ(b->Left() + b->Width(), i == 0 ? area.Right : ButtonOf(Header(), i - 1)->Left());
      else
        EXPECT_EQ(b->Left(),
                  i == 0 ? area.Left : ButtonOf(Header(), i - 1)->Left() + ButtonOf(Header(), i - 1)->Width());
    }
    DropDown->HideDropDown(false);
  }
}

TEST_F(PopupStrips, ButtonsAreSizedToTheirContentOrTheirItemAndClippedToTheArea) {
  HeaderLook()->Buttons()->Add()->SetCaption(u"Fish");
  THeaderButton* tall = HeaderLook()->Buttons()->Add();
  tall->SetCaption(u"Tall");
  // 40 is more than the strip can hold, so the button is cut to the area's height, while the width
  // of 50 is taken as it is.
  tall->SetHeight(40);
  tall->SetWidth(50);
  THeaderButton* empty = HeaderLook()->Buttons()->Add();
  empty->SetEnabled(false);
  Open();
  TDazButton* fish = ButtonOf(Header(), 0);
  TBitmap measure(10, 10);
  // The measurement has to use the buttons' own font, or the padding of 8 across and 4 down would
  // not come out.
  measure.Canvas()->SetFont(DropDown->ButtonAppearance()->Font());
  const TSize text = measure.Canvas()->TextExtent(u"Fish");
  EXPECT_EQ(fish->Width(), text.cx + 8);
  EXPECT_EQ(fish->Height(), text.cy + 4);
  EXPECT_EQ(ButtonOf(Header(), 1)->Width(), 50);
  EXPECT_EQ(ButtonOf(Header(), 1)->Height(), 17) << "22 - 2 - 3";
  // The 8 pixels are the side padding alone.
  EXPECT_EQ(ButtonOf(Header(), 2)->Width(), 8) << "an empty caption measures nothing";
  EXPECT_FALSE(ButtonOf(Header(), 2)->Enabled());
}

TEST_F(PopupStrips, ButtonsAreRebuiltOnEveryOpening) {
  HeaderLook()->Buttons()->Add()->SetCaption(u"A");
  Open();
  ASSERT_EQ(Header()->ButtonList().Count(), 1);
  DropDown->HideDropDown(false);
  HeaderLook()->Buttons()->Add()->SetCaption(u"B");
  DropDown->ShowDropDown();
  EXPECT_EQ(Header()->ButtonList().Count(), 2);
  // The list could look right while the old buttons lived on as owned components. The count would
  // then be 3, the first opening's one and the new two.
  EXPECT_EQ(Header()->ComponentCount(), 2) << "the old buttons are gone";
  HeaderLook()->SetVisible(false);
  DropDown->HideDropDown(false);
  DropDown->ShowDropDown();
  EXPECT_FALSE(Header()->Visible());
}

TEST_F(PopupStrips, FooterButtonsCloseByTheirModalResultBeforeTheirEvent) {
  // Ok and Yes close and keep the typed Pike, Cancel and No close and bring Trout back, and None
  // and Retry leave the popup open with the text as typed.
  const struct {
    TModalResult Result;
    bool Closes;
    const char16_t* TextAfter;
  } cases[] = {{mrOk, true, u"Pike"},  {mrCancel, true, u"Trout"}, {mrNone, false, u"Pike"},
               {mrNo, true, u"Trout"}, {mrYes, true, u"Pike"},     {mrRetry, false, u"Pike"}};
  DropDown->SetDropDownWidth(220);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Result);
    FooterLook()->Buttons()->Clear();
    // An idle button comes first, so that the expected index is 1 and cannot be mistaken for a
    // default of 0.
    AddFooterButton(u"Idle", mrNone);
    AddFooterButton(u"Press", c.Result);
    std::vector<std::pair<int32_t, bool>> clicks;
    DropDown->OnDropDownFooterButtonClick = [&](TObject* sender, int32_t index) {
      EXPECT_EQ(sender, DropDown);
      // Notes whether the popup is still open at the moment of the event. For a closing result
      // this has to be false already, which proves the order.
      clicks.push_back({index, DropDown->DroppedDown()});
    };
    DropDown->SetText(u"Trout");
    Open();
    Type(u"Pike");
    TDazButton* press = ButtonOf(Footer(), 1);
    EXPECT_EQ(press->ModalResult(), c.Result);
    Driver.Click(TTestDriver::ScreenPoint(press->Handle(), {3, 3}));
    Driver.RunUntilIdle();
    EXPECT_EQ(DropDown->DroppedDown(), !c.Closes);
    EXPECT_EQ(DropDown->Text(), c.TextAfter);
    EXPECT_EQ(Popup()->ModalResult(), c.Result);
    EXPECT_EQ(clicks, (std::vector<std::pair<int32_t, bool>>{{1, !c.Closes}}));
    // The results that do not close leave the popup open, and the next case needs a fresh opening
    // to get its new buttons.
    DropDown->HideDropDown(false);
  }
}

TEST_F(PopupStrips, AHeaderButtonNeverClosesThePopup) {
  HeaderLook()->Buttons()->Add()->SetCaption(u"Zero");
  HeaderLook()->Buttons()->Add()->SetCaption(u"One");
  std::vector<int32_t> clicks;
  DropDown->OnDropDownHeaderButtonClick = [&](TObject* sender, int32_t index) {
    EXPECT_EQ(sender, DropDown);
    clicks.push_back(index);
  };
  Open();
  // The buttons are clicked in reverse order, so the event must report the button's index and not
  // the number of the click.
  for (int32_t i : {1, 0}) Driver.Click(TTestDriver::ScreenPoint(ButtonOf(Header(), i)->Handle(), {3, 3}));
  Driver.RunUntilIdle();
  EXPECT_EQ(clicks, (std::vector<int32_t>{1, 0}));
  EXPECT_TRUE(DropDown->DroppedDown());
}

TEST_F(PopupStrips, EnterAndSpaceClickLikeTheMouse) {
  for (WORD key : {WORD(VK_RETURN), WORD(VK_SPACE)}) {
    SCOPED_TRACE(key);
    FooterLook()->Buttons()->Clear();
    AddFooterButton(u"&Cancel", mrCancel);
    std::vector<int32_t> clicks;
    DropDown->OnDropDownFooterButtonClick = [&](TObject*, int32_t index) { clicks.push_back(index); };
    DropDown->SetText(u"Trout");
    Open();
    // The typed text gives the cancel something to undo; without it the text would read Trout
    // whether or not the key had worked.
    Type(u"Pike");
    ButtonOf(Footer(), 0)->SetFocus();
    Driver.RunUntilIdle();
    Driver.PressKey(key);
    Driver.RunUntilIdle();
    EXPECT_FALSE(DropDown->DroppedDown());
    EXPECT_EQ(DropDown->Text(), u"Trout");
    EXPECT_EQ(clicks, std::vector<int32_t>{0}) << "the button-click event fires for keys too";
  }
}

TEST_F(PopupStrips, AButtonsHandlerMayChangeTheStripsOfTheOpenPopup) {
  // What a handler does to the strip its button stands on.
  const struct {
    const char* Name;
    std::function<void(TStripAppearance*, TStripButtons*)> Change;
  } changes[] = {
      {"caption",
       [](TStripAppearance*, TStripButtons* items) {
         // Writes to the item whose button is being clicked, so the rebuild concerns the very
         // button that is still handling the click.
         auto* item = static_cast<TStripButton*>(items->Items(0));
         item->SetCaption(item->Caption() + u"!");
       }},
      {"enabled",
       [](TStripAppearance*, TStripButtons* items) {
         // Switches the other item, so that the first button can still be clicked in the second
         // round.
         auto* item = static_cast<TStripButton*>(items->Items(1));
         item->SetEnabled(!item->Enabled());
       }},
      // Removing an item reports nothing; the caption written afterwards does.
      {"removed",
       [](TStripAppearance*, TStripButtons* items) {
         items->Delete(0);
         // After the removal, index 0 is the former second item. Its new caption is what makes the
         // strip rebuild with a single button.
         static_cast<TStripButton*>(items->Items(0))->SetCaption(u"Only");
       }},
      {"hidden", [](TStripAppearance* look, TStripButtons*) { look->SetVisible(false); }},
  };
  DropDown->SetDropDownWidth(220);
  for (const bool footer : {false, true}) {
    TStripAppearance* look = footer ? static_cast<TStripAppearance*>(FooterLook()) : HeaderLook();
    TStripButtons* items = footer ? static_cast<TStripButtons*>(FooterLook()->Buttons()) : HeaderLook()->Buttons();
    for (const auto& change : changes) {
      for (const Road road : {Road::Mouse, Road::Enter, Road::Space}) {
        SCOPED_TRACE(testing::Message() << (footer ? "footer " : "header ") << change.Name << " road "
                                        << static_cast<int>(road));
        // The previous case may have renamed, disabled, removed or hidden something, so items and
        // visibility are set up again each time.
        items->Clear();
        for (const char16_t* caption : {u"Zero", u"One"}) static_cast<TStripButton*>(items->Add())->SetCaption(caption);
        look->SetVisible(true);
        int32_t clicks = 0;
        const TDropDownButtonItemClick handler = [&](TObject*, int32_t) {
          // Only the first click changes the strip. The second one is there to show that the
          // rebuilt button reaches the same handler, and must not change anything again.
          if (++clicks == 1) change.Change(look, items);
        };
        // The other strip's event is cleared, so a click counted here can only have come from the
        // strip under test.
        DropDown->OnDropDownHeaderButtonClick = footer ? nullptr : handler;
        DropDown->OnDropDownFooterButtonClick = footer ? handler : nullptr;
        Open();
        TDazPopupStrip* strip = footer ? static_cast<TDazPopupStrip*>(Footer()) : Header();
        // The strip itself outlives the change, but the button passed here may not, which is why
        // the checks below look up the buttons again.
        Press(ButtonOf(strip, 0), road);
        EXPECT_EQ(clicks, 1);
        EXPECT_TRUE(DropDown->DroppedDown());
        EXPECT_EQ(strip->Visible(), look->Visible());
        // This has to stop the test when it fails, because the loop below would otherwise ask for
        // buttons that are not there.
        ASSERT_EQ(strip->ButtonList().Count(), items->Count()) << "the strip holds the changed buttons";
        for (int32_t i = 0; i < items->Count(); ++i) {
          auto* item = static_cast<TStripButton*>(items->Items(i));
          EXPECT_EQ(ButtonOf(strip, i)->Caption(), item->Caption());
          EXPECT_EQ(ButtonOf(strip, i)->Enabled(), item->Enabled());
        }
        // In the hidden case there is nothing on screen to click, so the second click is left out.
        if (strip->Visible()) {
          Driver.Click(TTestDriver::ScreenPoint(ButtonOf(strip, 0)->Handle(), {3, 3}));
          Driver.RunUntilIdle();
          EXPECT_EQ(clicks, 2) << "the new buttons click";
        }
        DropDown->HideDropDown(false);
      }
    }
  }
}

// A button's handler may free the popup, and the button with it: the click
// ends there and the drop-down goes on as an edit that no longer opens.
TEST_F(PopupStrips, AButtonsHandlerMayFreeThePopup) {
  for (const bool footer : {false, true}) {
    for (const Road road : {Road::Mouse, Road::Enter, Road::Space}) {
      SCOPED_TRACE(testing::Message() << (footer ? "footer" : "header") << " road " << static_cast<int>(road));
      // The previous round freed the popup, and its drop-down can no longer open. Each round
      // therefore needs a new drop-down with its own hosted control, and the appearances have to
      // be fetched from the new one.
      delete DropDown;
      DropDown = Add<TDazCustomDropDown>(Bounds(20, 20, 200, 21));
      DropDown->SetDropDownControl(new TLoggingControl(DropDown, "hosted"));
      TStripButtons* items = footer ? static_cast<TStripButtons*>(FooterLook()->Buttons()) : HeaderLook()->Buttons();
      static_cast<TStripButton*>(items->Add())->SetCaption(u"Zero");
      int32_t clicks = 0;
      const TDropDownButtonItemClick handler = [&](TObject*, int32_t) {
        ++clicks;
        // The popup owns the strip and its button, so they go too while the click is still being
        // handled. Code that runs after the handler must not touch any of them.
        delete DropDown->DropDownForm();
      };
      DropDown->OnDropDownHeaderButtonClick = footer ? nullptr : handler;
      DropDown->OnDropDownFooterButtonClick = footer ? handler : nullptr;
      Open();
      Press(ButtonOf(footer ? static_cast<TDazPopupStrip*>(Footer()) : Header(), 0), road);
      EXPECT_EQ(clicks, 1);
      // The drop-down has to notice that its form was freed and drop the pointer, or the next use
      // would reach into freed memory.
      EXPECT_EQ(DropDown->DropDownForm(), nullptr);
      EXPECT_FALSE(DropDown->DroppedDown());
    }
  }
}

TEST_F(PopupStrips, TheCaptionsAcceleratorClicks) {
  HeaderLook()->Buttons()->Add()->SetCaption(u"&Refresh");
  int clicks = 0;
  DropDown->OnDropDownHeaderButtonClick = [&](TObject*, int32_t) { ++clicks; };
  Open();
  TDazButton* b = ButtonOf(Header(), 0);
  // The result tells whether the character was taken: x is not the marked letter and gives 0,
  // while r gives 1 although the caption has a capital R. A disabled button gives 0, so only one
  // click is counted.
  EXPECT_EQ(b->Perform(CM_DIALOGCHAR, u'x'), 0);
  EXPECT_EQ(b->Perform(CM_DIALOGCHAR, u'r'), 1);
  b->SetEnabled(false);
  EXPECT_EQ(b->Perform(CM_DIALOGCHAR, u'r'), 0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PopupStrips, ButtonFacesFollowHoverPressAndEnabled) {
  PlainStrips(clSilver);
  HeaderLook()->Buttons()->Add()->SetCaption(u"W");
  Open();
  TDazButton* b = ButtonOf(Header(), 0);
  TDazButtonAppearance* look = DropDown->ButtonAppearance();
  // The point lies inside the one-pixel border, so that the face and the border can be checked
  // apart.
  const TPoint inside{2, 2};
  EXPECT_EQ(PixelOf(b, inside), 0xC0C0C0u) << "no colour: the strip shows through";
  const TPoint centre = TTestDriver::ScreenPoint(b->Handle(), {b->Width() - 3, b->Height() - 3});
  Driver.MouseMove(centre);
  EXPECT_EQ(PixelOf(b, inside), ColorToRGB(look->ColorHot()));
  EXPECT_EQ(PixelOf(b, {0, 0}), ColorToRGB(look->BorderColorHot()));
  Driver.MouseDown(centre);
  EXPECT_EQ(PixelOf(b, inside), ColorToRGB(look->ColorDown()));
  EXPECT_EQ(PixelOf(b, {0, 0}), ColorToRGB(look->BorderColorDown()));
  // Leaving with the button held takes the pressed look away. The release then happens over the
  // strip, so it does not click.
  Driver.MouseMove(TTestDriver::ScreenPoint(Header()->Handle(), {3, 3}));
  EXPECT_EQ(PixelOf(b, inside), 0xC0C0C0u) << "dragged off while held";
  Driver.MouseUp(TTestDriver::ScreenPoint(Header()->Handle(), {3, 3}));
  Driver.RunUntilIdle();
  // The disabled face is checked last, after the pointer has left, so that the hover state plays
  // no part in it.
  b->SetEnabled(false);
  EXPECT_EQ(PixelOf(b, inside), ColorToRGB(look->ColorDisabled()));
}

TEST_F(PopupStrips, ASolidButtonFaceIsDrawnAgainOnEveryPaint) {
  PlainStrips(clSilver);
  TDazButtonAppearance* look = DropDown->ButtonAppearance();
  look->SetColor(clRed);
  look->SetColorTo(clNone);
  look->SetBorderColor(clBlue);
  HeaderLook()->Buttons()->Add()->SetCaption(u"W");
  Open();
  TDazButton* b = ButtonOf(Header(), 0);
  // Each round reads the pixels and then invalidates, so the second and third reads come from new
  // paints. A face drawn only the first time would show the silver strip from then on.
  for (int paint = 0; paint < 3; ++paint) {
    SCOPED_TRACE(paint);
    EXPECT_EQ(PixelOf(b, {2, 2}), 0x0000FFu) << "the face, not the strip";
    EXPECT_EQ(PixelOf(b, {0, 2}), 0xFF0000u) << "the border";
    b->Invalidate();
  }
}

TEST_F(PopupStrips, TheCaptionIsMarkUpCentredBesideTheImage) {
  PlainStrips(clWhite);
  TCustomImageList images(8, 8);
  TBitmap red(8, 8);
  red.Canvas()->Brush()->SetColor(clRed);
  red.Canvas()->FillRect({0, 0, 8, 8});
  images.Add(&red, nullptr);
  DropDown->SetImages(&images);
  HeaderLook()->SetImageIndex(0);
  HeaderLook()->SetBorderColor(clNone);
  HeaderLook()->SetCaption(u"<b>Weir</b>");
  int asked = 0;
  DropDown->OnGetHeaderText = [&](TObject*, String& text) {
    ++asked;
    // The handler gets the caption as stored, mark-up included, and replaces it in place. The new
    // text goes through the same mark-up drawing, which is why it comes out red.
    if (text == u"<b>Weir</b>") text = u"<font color=\"clRed\">Weir</font>";
  };
  Open();
  EXPECT_GT(asked, 0);
  const int32_t h = Header()->Height();
  // The content starts at 1, and the image stands 4 further in, at column 5. For a strip 22 high
  // its top is (22 - 8) / 2 = 7, so the point is in its second row.
  EXPECT_EQ(PixelOf(Header(), {1 + 4, (h - 8) / 2 + 1}), 0x0000FFu) << "the image, 4 in, centred";
  int32_t inkTop = h, inkBottom = -1, inkLeft = Header()->Width();
  // The search starts at column 14, just past the image, which would otherwise count as ink. The
  // loop gathers the extent of the text for the checks that follow.
  for (int32_t x = 1 + 4 + 8 + 1; x < Header()->Width(); ++x)
    for (int32_t y = 0; y < h; ++y)
      if (PixelOf(Header(), {x, y}) != 0xFFFFFFu) {
        inkTop = std::min(inkTop, y), inkBottom = std::max(inkBottom, y), inkLeft = std::min(inkLeft, x);
        // The mask keeps the blue and green parts of the pixel, and both have to be zero for a
        // pure shade of red.
        EXPECT_EQ(PixelOf(Header(), {x, y}) & 0xFFFF00u, 0u) << "red text";
      }
  ASSERT_GE(inkBottom, 0) << "a caption is drawn";
  EXPECT_GE(inkLeft, 1 + 8 + 8) << "the image width and 8 pixels on from the content edge";
  // The text starts at 17, and up to 2 more pixels are allowed because a letter may have some
  // empty space on its left.
  EXPECT_LE(inkLeft, 1 + 8 + 8 + 2);
  // For centred text, the top and bottom rows add up to about the strip's height. A difference of
  // 6 in the sum means 3 pixels off the middle.
  EXPECT_NEAR(inkTop + inkBottom, h, 6) << "vertically centred";
  DropDown->OnGetHeaderText = [](TObject*, String& text) { text.clear(); };
  Header()->Invalidate();
  EXPECT_EQ(PixelOf(Header(), {40, h / 2}), 0xFFFFFFu) << "no text";
  EXPECT_EQ(PixelOf(Header(), {1 + 4, (h - 8) / 2 + 1}), 0x0000FFu) << "the image stays";
  // The image list is a local of this test, so the drop-down is detached from it before it goes
  // out of scope.
  DropDown->SetImages(nullptr);
}

TEST_F(PopupStrips, AHoveredButtonCoolsDownOnTheVirtualClockWhenThePointerSlipsAway) {
  PlainStrips(clSilver);
  HeaderLook()->Buttons()->Add()->SetCaption(u"W");
  Open();
  TDazButton* b = ButtonOf(Header(), 0);
  Driver.MouseMove(TTestDriver::ScreenPoint(b->Handle(), {3, 3}));
  ASSERT_EQ(PixelOf(b, {2, 2}), ColorToRGB(DropDown->ButtonAppearance()->ColorHot()));
  const TPoint away = TTestDriver::ScreenPoint(Other->Handle(), {5, 5});
  SetCursorPos(away.x, away.y);  // no mouse message tells the button
  // The button still looks hot, as nothing has told it of the move. It finds out when its timed
  // check runs, after the clock has moved on by 10 milliseconds.
  EXPECT_EQ(PixelOf(b, {2, 2}), ColorToRGB(DropDown->ButtonAppearance()->ColorHot()));
  Driver.AdvanceClock(10);
  EXPECT_EQ(PixelOf(b, {2, 2}), 0xC0C0C0u) << "the watch found the pointer outside";
}

TEST_F(PopupStrips, AnOpenPopupFollowsItsAppearancesAndImages) {
  HeaderLook()->Buttons()->Add()->SetCaption(u"A");
  auto* images = new TCustomImageList(8, 8);
  DropDown->SetImages(images);
  Open();
  EXPECT_EQ(Header()->Images(), images);
  EXPECT_EQ(ButtonOf(Header(), 0)->Images(), images);
  HeaderLook()->Buttons()->Add()->SetCaption(u"B");
  // No reopening is needed, but the buttons are new ones, so pointers taken before this change
  // must not be used.
  EXPECT_EQ(Header()->ButtonList().Count(), 2) << "a button change rebuilds the open popup's strip";
  HeaderLook()->Buttons()->Items(0)->SetImageIndex(3);
  // Rebuilds the buttons from their items, after which the new button carries the image index
  // written above.
  Header()->RefreshButtons();
  EXPECT_EQ(ButtonOf(Header(), 0)->ImageIndex(), 3);
  // The drop-down, the strip and the button each hold the list, and all three have to let go of it
  // when it is freed.
  delete images;
  EXPECT_EQ(DropDown->Images(), nullptr);
  EXPECT_EQ(Header()->Images(), nullptr);
  EXPECT_EQ(ButtonOf(Header(), 0)->Images(), nullptr);
  // Paints the strip once more after the list is gone, which would go wrong if an image pointer
  // had been left behind.
  Header()->Invalidate();
  Driver.RunUntilIdle();
  HeaderLook()->SetVisible(false);
  EXPECT_FALSE(Header()->Visible()) << "hiding the header hides the open popup's strip";
}

TEST_F(PopupStrips, AHeightWrittenBetweenOpeningsSizesTheStripsAndThePopup) {
  Open();
  ASSERT_EQ(Header()->Height(), 22);
  ASSERT_EQ(Footer()->Height(), 22);
  DropDown->HideDropDown(false);
  HeaderLook()->SetHeight(40);
  FooterLook()->SetHeight(30);
  // A new popup height, so that the size the popup was left at is forgotten.
  DropDown->SetDropDownHeight(150);
  Open();
  EXPECT_EQ(Header()->Height(), 40);
  EXPECT_EQ(Footer()->Height(), 30);
  // The border of 1 and the header's 40 put the control at 41, and its bottom is 150 - 1 - 30 =
  // 119, just above the footer.
  EXPECT_EQ(Hosted->Top(), 1 + 40) << "the hosted control stands below the taller header";
  EXPECT_EQ(Hosted->BoundsRect().Bottom, 150 - 1 - 30);
}

TEST_F(PopupStrips, WithoutASizeableDropDownTheFooterKeepsItsButtonAreaAndIgnoresTheCorner) {
  for (bool sizeable : {true, false}) {
    SCOPED_TRACE(sizeable);
    DropDown->SetDropDownSizeable(sizeable);
    DropDown->SetDropDownWidth(200);
    Open();
    const TRect r = Footer()->ClientRect();
    // The grip takes 12 pixels from the right end of the button area, so that buttons do not cover
    // it. Without sizing, they get that room back.
    EXPECT_EQ(Footer()->ButtonArea(), (TRect{2, 2, r.Right - 2 - (sizeable ? 12 : 0), r.Bottom - 2}));
    const TRect before = Popup()->BoundsRect();
    const TPoint corner = Footer()->ClientToScreen({r.Right - 3, r.Bottom - 3});
    Driver.MouseMove(corner);
    Driver.MouseDown(corner);
    Driver.WhenIdle([&] { Driver.MouseMove({corner.x + 30, corner.y + 30}); });
    Driver.WhenIdle([&] { Driver.MouseUp({corner.x + 30, corner.y + 30}); });
    Driver.RunUntilIdle();
    // The same drag is tried both times: it widens the popup by the 30 pixels moved, or does
    // nothing when the drop-down is not sizeable.
    EXPECT_EQ(Popup()->Width(), before.Width() + (sizeable ? 30 : 0));
    DropDown->HideDropDown(false);
  }
}

TEST(DbgList, CheckedAccessRaisesAtAndBeyondTheEnd) {
  TDbgList list;
  int a = 1, b = 2;
  list.Add(&a);
  EXPECT_EQ(list.ItemsEx(0), &a);
  list.SetItemsEx(0, &b);
  EXPECT_EQ(list.ItemsEx(0), &b);
  // With one entry in the list, 1 is the first index past the end and 5 lies well beyond. The
  // failure lines are reached only if no exception came, and reading and writing have separate
  // messages.
  for (int32_t index : {1, 5}) {
    try {
      list.ItemsEx(index);
      ADD_FAILURE() << "read " << index;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Index out of bounds in list read access");
    }
    try {
      list.SetItemsEx(index, &a);
      ADD_FAILURE() << "write " << index;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Index out of bounds in list write access");
    }
  }
  // A negative index raises as well; here only the exception's type is checked, not its text.
  EXPECT_THROW(list.ItemsEx(-1), EListError);
  EXPECT_THROW(list.SetItemsEx(-1, &a), EListError);
}

TEST(DbgList, AssignListCopiesInOrderAndEmpties) {
  TDbgList list, source;
  int a = 1, b = 2, c = 3;
  // The list starts with an entry that the source lacks, so a count of 2 shows that assigning
  // replaces the contents and does not add to them. An empty source likewise leaves an empty list.
  list.Add(&c);
  source.Add(&a);
  source.Add(&b);
  list.AssignList(source);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.ItemsEx(0), &a);
  EXPECT_EQ(list.ItemsEx(1), &b);
  list.AssignList(TDbgList());
  EXPECT_EQ(list.Count(), 0);
}

}  // namespace
