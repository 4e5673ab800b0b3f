// Links, linked images and in-text controls of mark-up text: their numbering,
// hover decoration and focus rectangle, what a point finds (read left to
// right and right to left), and the pixels of the controls, classic and
// themed.
#include "rendering/html/markup_links.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/frame_controls.h"
#include "platform/rtl/math.h"
#include "platform/system/platform_profile.h"
#include "platform/tests/support/middle_east_scope.h"
#include "platform/ui/themes/visual_styles.h"
#include "rendering/html/draw_markup_text.h"
#include "rendering/markup/markup_controls.h"

namespace {

class MarkupLinksTest : public ::testing::Test {
 protected:
  static constexpr int32_t kWidth = 200, kHeight = 80;

  MarkupLinksTest() { Clear(FBitmap); }
  ~MarkupLinksTest() override {
    ResetPlatformProfile();
    ResetVisualStyleState();
  }
  static void Clear(TBitmap& bitmap) {
    bitmap.SetSize(kWidth, kHeight);
    TCanvas* canvas = bitmap.Canvas();
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(clWhite);
    canvas->FillRect(TRect{0, 0, kWidth, kHeight});
    canvas->Font()->SetName(u"Arial");
    canvas->Font()->SetSize(10);
    canvas->Font()->SetColor(clBlack);
  }
  TCanvas* Canvas() { return FBitmap.Canvas(); }
  TMarkupCall Call(TRect rect = TRect{0, 0, kWidth, kHeight}) {
    TMarkupCall call;
    call.Canvas = Canvas();
    call.Rect = rect;
    call.PictureContainer = &FContainer;
    return call;
  }
  bool HitTest(const String& text, int32_t x, int32_t y, TMarkupResults& results, TRect rect = {0, 0, kWidth, kHeight},
               bool wordWrap = false) {
    TMarkupCall call = Call(rect);
    call.HitTestOnly = true;
    call.HitX = x;
    call.HitY = y;
    call.WordWrap = wordWrap;
    return DrawMarkupText(call, text, results);
  }
  TMarkupResults Draw(const String& text, const std::function<void(TMarkupCall&)>& adjust = {}) {
    Clear(FBitmap);
    TMarkupCall call = Call();
    if (adjust) adjust(call);
    TMarkupResults results;
    DrawMarkupText(call, text, results);
    return results;
  }
  int32_t W(const String& text) { return Canvas()->TextWidth(text); }
  int32_t Gh() { return Canvas()->TextHeight(u"gh"); }
  int32_t Count(const TRect& r, TColor color) {
    int32_t n = 0;
    for (int32_t y = r.Top; y < r.Bottom; ++y)
      for (int32_t x = r.Left; x < r.Right; ++x) n += Canvas()->Pixels(x, y) == color;
    return n;
  }
  // Whether the bitmap holds what draw leaves on a cleared bitmap.
  bool Shows(const std::function<void(TCanvas*)>& draw) {
    TBitmap reference;
    Clear(reference);
    draw(reference.Canvas());
    for (int32_t y = 0; y < kHeight; ++y)
      for (int32_t x = 0; x < kWidth; ++x)
        if (Canvas()->Pixels(x, y) != reference.Canvas()->Pixels(x, y)) return false;
    return true;
  }
  std::vector<TColor> Pixels() {
    std::vector<TColor> pixels;
    for (int32_t y = 0; y < kHeight; ++y)
      for (int32_t x = 0; x < kWidth; ++x) pixels.push_back(Canvas()->Pixels(x, y));
    return pixels;
  }
  // A picture of 20 by 20 pixels in the colour; its right half in rightHalf when given.
  void AddPicture(const String& name, TColor color, TColor rightHalf = clNone) {
    TBitmap bitmap;
    bitmap.SetSize(20, 20);
    bitmap.Canvas()->Brush()->SetColor(color);
    bitmap.Canvas()->FillRect(TRect{0, 0, 20, 20});
    if (rightHalf != clNone) {
      bitmap.Canvas()->Brush()->SetColor(rightHalf);
      bitmap.Canvas()->FillRect(TRect{10, 0, 20, 20});
    }
    TMemoryStream bytes;
    bitmap.SaveToStream(bytes);
    bytes.SetPosition(0);
    TPictureItem* item = FContainer.Items()->Add();
    item->SetName(name);
    item->Picture()->LoadFromStream(bytes);
  }

  TBitmap FBitmap;
  TPictureContainer FContainer{nullptr};
};

const String kTwoLinks = u"<A HREF=\"one\">aaa</A> <A HREF=\"two\">bbb</A>";

TEST_F(MarkupLinksTest, LinksAreNumberedAndUnderlinedOnHover) {
  const int32_t split = 1 + W(u"aaa ");
  const TRect first{0, 0, split, kHeight}, second{split, 0, kWidth, kHeight};
  struct Case {
    bool HoverOnly;
    int32_t HoverLink;
    bool FirstUnderlined, SecondUnderlined;
  } cases[] = {
      {true, -1, false, false},
      {true, 2, false, true},
      {true, 1, true, false},
      {false, -1, true, true},
  };
  // An underline adds a row of link-coloured pixels under each link's text.
  const TMarkupResults plain = Draw(kTwoLinks, [](TMarkupCall& c) { c.HoverOnly = true; });
  EXPECT_EQ(plain.LinkCount, 2);
  const int32_t firstPlain = Count(first, clBlue), secondPlain = Count(second, clBlue);
  EXPECT_GT(firstPlain, 0) << "links take URLColor";
  for (const Case& c : cases) {
    Draw(kTwoLinks, [&c](TMarkupCall& call) {
      call.HoverOnly = c.HoverOnly;
      call.HoverLink = c.HoverLink;
    });
    EXPECT_EQ(Count(first, clBlue) > firstPlain, c.FirstUnderlined) << c.HoverLink;
    EXPECT_EQ(Count(second, clBlue) > secondPlain, c.SecondUnderlined) << c.HoverLink;
  }
  Draw(kTwoLinks, [](TMarkupCall& c) {
    c.HoverOnly = true;
    c.HoverLink = 2;
    c.HoverFontColor = clRed;
    c.HoverBackColor = clYellow;
  });
  EXPECT_GT(Count(second, clRed), 0) << "the hovered link in the hover colours";
  EXPECT_GT(Count(second, clYellow), 0);
  EXPECT_EQ(Count(first, clRed) + Count(first, clYellow), 0);
  EXPECT_GT(Count(first, clBlue), 0);
}

TEST_F(MarkupLinksTest, AHitTestOnALinkReportsItsTargetTitleNumberAndRectangle) {
  const String text = u"ab <A HREF=\"x\">one</A> <A HREF=\"Http://Y\" TITLE=\"T\">link</A>";
  TMarkupResults results;
  const int32_t left = 1 + W(u"ab ") + W(u"one") + W(u" ");
  EXPECT_TRUE(HitTest(text, left + 3, Gh() / 2, results));
  EXPECT_EQ(results.Anchor, u"Http://Y");
  EXPECT_EQ(results.AnchorTitle, u"T");
  EXPECT_EQ(results.LinkIndex, 2);
  EXPECT_EQ(results.LinkRect, (TRect{left, 0, left + W(u"link"), Gh()}));

  TMarkupResults outside;
  EXPECT_FALSE(HitTest(text, 3, Gh() / 2, outside)) << "plain text is no link";
  EXPECT_EQ(outside.LinkIndex, -1);
  EXPECT_TRUE(outside.Anchor.empty());
}

// Also in a rectangle that does not start at the left edge (a cell further right).
TEST_F(MarkupLinksTest, ReadRightToLeftALinkIsHitWhereItIsDrawnAtTheLinesRightEnd) {
  const MiddleEastScope hebrew;  // right-to-left modes take effect there
  for (const int32_t left : {0, 60}) {
    SCOPED_TRACE(left);
    for (const bool linkFirst : {true, false}) {
      SCOPED_TRACE(linkFirst);
      const String text = linkFirst ? u"<A HREF=\"x\">one</A>ab" : u"ab<A HREF=\"x\">one</A>";
      auto hits = [&](int32_t x) {
        TMarkupCall call = Call(TRect{left, 0, kWidth, kHeight});
        call.HitTestOnly = true;
        call.BiDiMode = bdRightToLeft;
        call.HitX = x;
        call.HitY = Gh() / 2;
        TMarkupResults results;
        return DrawMarkupText(call, text, results) && results.Anchor == u"x";
      };
      // The line's first piece stands at its right end.
      const int32_t linkStart = linkFirst ? 0 : W(u"ab");
      const int32_t plainStart = linkFirst ? W(u"one") : 0;
      EXPECT_TRUE(hits(kWidth - linkStart - 3)) << "on the link";
      EXPECT_FALSE(hits(kWidth - plainStart - W(u"ab") / 2)) << "on the plain text";
      EXPECT_FALSE(hits(left + 3)) << "where the link would stand left to right";
    }
  }
}

// A line aligned right or centred in a rectangle away from the canvas's
// origin: the link is found where it is drawn, and only there.
TEST_F(MarkupLinksTest, InAnAlignedLineALinkIsFoundOnlyWhereItIsDrawn) {
  const TRect rect{40, 20, kWidth, kHeight};
  const int32_t room = rect.Right - (rect.Left + 1), width = W(u"link");
  struct Case {
    const char16_t* Align;
    int32_t Left;
  } cases[] = {
      {u"RIGHT", rect.Right - width},
      {u"CENTER", rect.Left + 1 + int32_t(Round((room - width) / 2.0L))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Left);
    const String text = u"<P ALIGN=\"" + String(c.Align) + u"\"><A HREF=\"x\" TITLE=\"t\">link</A></P>";
    const int32_t y = rect.Top + Gh() / 2;
    TMarkupResults drawn;
    EXPECT_TRUE(HitTest(text, c.Left + 3, y, drawn, rect));
    EXPECT_EQ(drawn.Anchor, u"x");
    EXPECT_EQ(drawn.LinkIndex, 1);
    EXPECT_EQ(drawn.LinkRect, (TRect{c.Left, rect.Top, c.Left + width, rect.Top + Gh()}));

    // Where the link would stand were the line not aligned.
    TMarkupResults unaligned;
    EXPECT_FALSE(HitTest(text, rect.Left + 4, y, unaligned, rect));
    EXPECT_TRUE(unaligned.Anchor.empty());
    EXPECT_TRUE(unaligned.AnchorTitle.empty());
    EXPECT_EQ(unaligned.LinkIndex, -1);
  }
}

// A link on the line above, at the same distance from the left, is no link
// under the point: the control found there reports no link number or title.
TEST_F(MarkupLinksTest, AControlBelowALinkReportsNoLink) {
  const String text = u"<A HREF=\"x\" TITLE=\"t\">linked</A><BR><CONTROL TYPE=\"CHECK\" ID=\"c\" WIDTH=\"20\">";
  TMarkupResults results;
  EXPECT_TRUE(HitTest(text, 8, Gh() + 8, results));
  EXPECT_EQ(results.Anchor, u"ctrl");
  EXPECT_EQ(results.ControlID, u"c");
  EXPECT_TRUE(results.AnchorTitle.empty());
  EXPECT_EQ(results.LinkIndex, -1);
}

// A control in a centred line is found where it is drawn; a point where it
// would stand were the line not centred finds nothing, by point or by ID.
TEST_F(MarkupLinksTest, InACentredLineAControlIsFoundOnlyWhereItIsDrawn) {
  const TRect rect{40, 20, kWidth, kHeight};
  const String text = u"<P ALIGN=\"CENTER\"><CONTROL TYPE=\"CHECK\" ID=\"c\" WIDTH=\"20\"></P>";
  const int32_t left = rect.Left + 1 + int32_t(Round((rect.Right - rect.Left - 1 - 16) / 2.0L));
  TMarkupResults drawn;
  EXPECT_TRUE(HitTest(text, left + 8, rect.Top + 8, drawn, rect));
  EXPECT_EQ(drawn.ControlID, u"c");
  EXPECT_EQ(drawn.ControlRect, (TRect{left, rect.Top, left + 16, rect.Top + 16}));

  TMarkupResults unaligned;
  unaligned.ControlID = u"other";
  EXPECT_FALSE(HitTest(text, rect.Left + 8, rect.Top + 8, unaligned, rect));
  EXPECT_EQ(unaligned.ControlID, u"other");
  EXPECT_TRUE(unaligned.Anchor.empty());
  EXPECT_EQ(unaligned.ControlRect, (TRect{0, 0, 0, 0}));
}

// Read right to left, a control after a piece of text stands left of it, and
// the point finds it there.
TEST_F(MarkupLinksTest, ReadRightToLeftAControlIsFoundWhereItIsDrawn) {
  const MiddleEastScope hebrew;
  const String text = u"abc<CONTROL TYPE=\"CHECK\" ID=\"c\" VALUE=\"TRUE\" WIDTH=\"20\">";
  const int32_t left = kWidth - W(u"abc") - 16;
  Draw(text, [](TMarkupCall& c) { c.BiDiMode = bdRightToLeft; });
  TBitmap reference;
  Clear(reference);
  TRect box{left + 2, 1, left + 15, 16};
  DrawFrameControl(reference.Canvas()->Handle(), &box, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_FLAT | DFCS_CHECKED);
  for (int32_t y = 0; y < 16; ++y)
    for (int32_t x = left; x < left + 16; ++x)
      ASSERT_EQ(Canvas()->Pixels(x, y), reference.Canvas()->Pixels(x, y)) << x << "," << y;
  EXPECT_EQ(Count(TRect{0, 0, left, kHeight}, clWhite), left * kHeight) << "nothing at the line's left";
  TMarkupCall call = Call();
  call.HitTestOnly = true;
  call.BiDiMode = bdRightToLeft;
  call.HitX = left + 8;
  call.HitY = 8;
  TMarkupResults results;
  EXPECT_TRUE(DrawMarkupText(call, text, results));
  EXPECT_EQ(results.ControlID, u"c");
  EXPECT_EQ(results.ControlRect, (TRect{left, 0, left + 16, 16}));
}

// Read right to left, a linked image after a piece of text stands left of it,
// the right way round; the point finds the link there (and shows the ALT
// picture there), not where the image would stand read left to right.
TEST_F(MarkupLinksTest, ReadRightToLeftALinkedImageIsFoundWhereItIsDrawn) {
  const MiddleEastScope hebrew;
  AddPicture(u"pic", clRed, clBlue);
  AddPicture(u"alt", clLime);
  const String text = u"abc<A HREF=\"x\"><IMG SRC=\"pic\" ALT=\"alt\"></A>";
  const int32_t left = kWidth - W(u"abc") - 20;
  Draw(text, [](TMarkupCall& c) { c.BiDiMode = bdRightToLeft; });
  EXPECT_EQ(Count(TRect{left, 0, left + 10, 20}, clRed), 200) << "the left half at the left";
  EXPECT_EQ(Count(TRect{left + 10, 0, left + 20, 20}, clBlue), 200) << "the right half at the right";
  EXPECT_EQ(Count(TRect{0, 0, left, kHeight}, clWhite), left * kHeight) << "nothing at the line's left";
  auto hit = [&](int32_t x) {
    TMarkupCall call = Call();
    call.HitTestOnly = true;
    call.BiDiMode = bdRightToLeft;
    call.HitX = x;
    call.HitY = 10;
    TMarkupResults results;
    return DrawMarkupText(call, text, results) && results.Anchor == u"x";
  };
  EXPECT_TRUE(hit(left + 10)) << "on the image";
  EXPECT_FALSE(hit(1 + W(u"abc") + 10)) << "where the image would stand read left to right";
  EXPECT_FALSE(hit(kWidth - W(u"abc") / 2)) << "on the plain text";
  Draw(text, [left](TMarkupCall& c) {
    c.BiDiMode = bdRightToLeft;
    c.HitX = left + 10;
    c.HitY = 10;
  });
  EXPECT_EQ(Count(TRect{left, 0, left + 20, 20}, clLime), 400) << "the ALT picture under the point";
}

// Read right to left without right alignment the line keeps its place at the
// left, its first piece rightmost there: the link is found where it is drawn.
TEST_F(MarkupLinksTest, ReadRightToLeftWithoutAlignmentALinkIsHitWhereItIsDrawn) {
  const MiddleEastScope hebrew;
  for (const TBiDiMode mode : {bdRightToLeftNoAlign, bdRightToLeftReadingOnly}) {
    SCOPED_TRACE(int(mode));
    for (const int32_t left : {0, 60}) {
      SCOPED_TRACE(left);
      auto hit = [&](int32_t x) {
        TMarkupCall call = Call(TRect{left, 0, kWidth, kHeight});
        call.HitTestOnly = true;
        call.BiDiMode = mode;
        call.HitX = x;
        call.HitY = Gh() / 2;
        TMarkupResults results;
        return DrawMarkupText(call, u"<A HREF=\"x\">one</A>ab", results) && results.Anchor == u"x";
      };
      // "ab" at the line's left, "one" right of it.
      const int32_t lineLeft = left + 1;
      EXPECT_TRUE(hit(lineLeft + W(u"ab") + W(u"one") / 2)) << "on the link";
      EXPECT_FALSE(hit(lineLeft + W(u"ab") / 2)) << "on the plain text";
      EXPECT_FALSE(hit(kWidth - 3)) << "where a right-aligned line would end";
    }
  }
}

// A centred line's free room is halved with halves going to the even
// neighbour: 1.5 and 2.5 pixels both give 2, 3.5 gives 4.
TEST_F(MarkupLinksTest, ACentredLineTakesHalfItsFreeRoomRoundedToEven) {
  const String text = u"<P ALIGN=\"CENTER\"><A HREF=\"x\">link</A></P>";
  const int32_t width = W(u"link");
  const struct { int32_t Free, Shift; } cases[] = {{3, 2}, {5, 2}, {7, 4}, {4, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Free);
    const TRect rect{10, 0, 10 + 1 + width + c.Free, kHeight};
    TMarkupResults results;
    EXPECT_TRUE(HitTest(text, rect.Left + 1 + c.Shift + width / 2, Gh() / 2, results, rect));
    EXPECT_EQ(results.LinkRect.Left, rect.Left + 1 + c.Shift);
  }
}

// Sizes at the ends of the integer range draw, measure and hit-test
// without failing.
TEST_F(MarkupLinksTest, ExtremeSizesInTagsAreLaidOutWithoutFailing) {
  AddPicture(u"pic", clRed);
  const char16_t* texts[] = {
      u"<IMG SRC=\"pic\" WIDTH=\"2147483647\">x",
      u"<IMG SRC=\"pic\" HEIGHT=\"2147483647\">x<BR>y",
      u"<IMG SRC=\"pic\" WIDTH=\"2147483647\" HEIGHT=\"2147483647\" ALIGN=\"MIDDLE\">x<BR>y",
      u"<IMG SRC=\"pic\" WIDTH=\"-2147483648\" HEIGHT=\"-2147483648\">x",
      u"a<CONTROL TYPE=\"EDIT\" ID=\"a\" WIDTH=\"2147483647\">x",
      u"a<CONTROL TYPE=\"EDIT\" ID=\"a\" WIDTH=\"-2147483648\">x",
      u"<CONTROL TYPE=\"BUTTON\" ID=\"a\" WIDTH=\"2147483647\" HEIGHT=\"2147483647\">x<BR>y",
      // One text: two lines whose heights add up past the integer range.
      (u"<CONTROL TYPE=\"COMBO\" ID=\"a\" WIDTH=\"9\" HEIGHT=\"2147483647\"><BR>"
       u"<CONTROL TYPE=\"EDIT\" ID=\"b\" WIDTH=\"9\" HEIGHT=\"2147483647\"><BR>z"),
      u"<FONT SIZE=\"2147483647\">x</FONT><FONT SIZE=\"-2147483648\">y",
      u"<R a=\"2147483647\">x</R><R a=\"-2147483648\">y",
      u"<IND x=\"2147483647\">x<IND x=\"-2147483648\">y",
      u"<P INDENT=\"2147483647\">x</P><P INDENT=\"-2147483648\">y",
      u"<UL><UL><UL><LI>x<IMG SRC=\"IDX:2147483647\">",
  };
  for (const char16_t* text : texts) {
    SCOPED_TRACE(StringToUtf8(text));
    for (const bool wrap : {false, true}) {
      Draw(text, [wrap](TMarkupCall& c) {
        c.WordWrap = wrap;
        c.HitX = 5;
        c.HitY = 5;
      });
      TMarkupResults hit;
      hit.ControlID = u"b";
      HitTest(text, 5, 5, hit, TRect{0, 0, kWidth, kHeight}, wrap);
      TMarkupCall measure = Call();
      measure.MeasureOnly = true;
      measure.WordWrap = wrap;
      TMarkupResults measured;
      EXPECT_FALSE(DrawMarkupText(measure, text, measured));
      EXPECT_GE(measured.MeasuredWidth, 0);
      EXPECT_GT(measured.MeasuredHeight, 0);
    }
  }
  // So many lines of the greatest height a tag may give that their heights
  // add up beyond the integer range: measured without failing.
  String tall;
  for (int i = 0; i < 2100; ++i) tall += u"<CONTROL TYPE=\"EDIT\" ID=\"t\" WIDTH=\"9\" HEIGHT=\"2147483647\"><BR>";
  TMarkupCall measure = Call();
  measure.MeasureOnly = true;
  TMarkupResults measured;
  EXPECT_FALSE(DrawMarkupText(measure, tall, measured));
  EXPECT_GT(measured.MeasuredHeight, 0);
}

TEST_F(MarkupLinksTest, APointBetweenTwoLinesFindsNoLink) {
  const String text = u"<A HREF=\"x\">aaa</A><BR><A HREF=\"y\">bbb</A>";
  TMarkupResults results;
  EXPECT_TRUE(HitTest(text, 5, Gh() + Gh() / 2, results));
  EXPECT_EQ(results.Anchor, u"y");
  EXPECT_FALSE(HitTest(text, 5, Gh(), results));
}

TEST_F(MarkupLinksTest, ALinkWrappedOntoTheNextLineIsReportedFromThatLinesStart) {
  const String text = u"<A HREF=\"x\">aaa bbb</A>";
  const TRect rect{0, 0, 1 + W(u"aaa ") + W(u"b"), kHeight};
  TMarkupResults results;
  EXPECT_TRUE(HitTest(text, 1 + W(u"b"), Gh() + Gh() / 2, results, rect, true));
  EXPECT_EQ(results.LinkIndex, 1);
  EXPECT_EQ(results.LinkRect, (TRect{1, Gh(), 1 + W(u"bbb"), 2 * Gh()}));
}

TEST_F(MarkupLinksTest, AnUnclosedLinkHasNoNumberOrRectangle) {
  TMarkupResults results;
  results.LinkRect = TRect{7, 7, 7, 7};
  EXPECT_TRUE(HitTest(u"<A HREF=\"x\">open", 5, Gh() / 2, results));
  EXPECT_EQ(results.Anchor, u"x");
  EXPECT_EQ(results.LinkIndex, -1);
  EXPECT_EQ(results.LinkRect, (TRect{7, 7, 7, 7}));
}

TEST_F(MarkupLinksTest, TheFocusedLinkGetsAFocusRectangle) {
  const TMarkupResults unfocused = Draw(kTwoLinks);
  EXPECT_TRUE(unfocused.FocusAnchor.empty());
  const std::vector<TColor> before = Pixels();
  const TMarkupResults focused = Draw(kTwoLinks, [](TMarkupCall& c) { c.FocusLink = 1; });
  EXPECT_EQ(focused.FocusAnchor, u"two");
  const std::vector<TColor> after = Pixels();
  const int32_t left = 1 + W(u"aaa "), right = left + W(u"bbb");
  int32_t changedBeside = 0, changedLeftEdge = 0, changedRightEdge = 0;
  for (int32_t y = 0; y < kHeight; ++y)
    for (int32_t x = 0; x < kWidth; ++x) {
      const bool changed = before[size_t(y * kWidth + x)] != after[size_t(y * kWidth + x)];
      if (x < left - 2) changedBeside += changed;
      if (x >= left - 2 && x < left && y < Gh()) changedLeftEdge += changed;
      if (x >= right && x < right + 2 && y < Gh()) changedRightEdge += changed;
    }
  EXPECT_EQ(changedBeside, 0) << "the first link is not focused";
  EXPECT_GT(changedLeftEdge, 0) << "the rectangle's left edge";
  EXPECT_GT(changedRightEdge, 0) << "the rectangle's right edge";
}

// Read right to left the link after some text stands left of it: the focus
// rectangle frames the link's text there, and the link's rectangle a point
// reports is the same place, not the line's left.
TEST_F(MarkupLinksTest, ReadRightToLeftTheFocusRectangleAndLinkRectFrameTheLinkWhereItIsDrawn) {
  const MiddleEastScope hebrew;
  const String text = u"abc <A HREF=\"x\">link</A>";
  const int32_t right = kWidth - W(u"abc "), left = right - W(u"link");
  const auto rightToLeft = [](TMarkupCall& c) { c.BiDiMode = bdRightToLeft; };
  Draw(text, rightToLeft);
  const std::vector<TColor> before = Pixels();
  const TMarkupResults focused = Draw(text, [&](TMarkupCall& c) {
    rightToLeft(c);
    c.FocusLink = 0;
  });
  EXPECT_EQ(focused.FocusAnchor, u"x");
  const std::vector<TColor> after = Pixels();
  TRect changed{kWidth, kHeight, 0, 0};
  for (int32_t y = 0; y < kHeight; ++y)
    for (int32_t x = 0; x < kWidth; ++x)
      if (before[size_t(y * kWidth + x)] != after[size_t(y * kWidth + x)]) {
        changed.Left = std::min(changed.Left, x);
        changed.Top = std::min(changed.Top, y);
        changed.Right = std::max(changed.Right, x + 1);
        changed.Bottom = std::max(changed.Bottom, y + 1);
      }
  EXPECT_EQ(changed.Left, left - 1) << "one pixel left of the link's text, nothing at the line's left";
  EXPECT_EQ(changed.Right, right + 1) << "one pixel right of the link's text";
  EXPECT_LE(changed.Bottom, Gh());

  TMarkupCall call = Call();
  rightToLeft(call);
  call.HitTestOnly = true;
  call.HitX = (left + right) / 2;
  call.HitY = Gh() / 2;
  TMarkupResults hit;
  EXPECT_TRUE(DrawMarkupText(call, text, hit));
  EXPECT_EQ(hit.Anchor, u"x");
  EXPECT_EQ(hit.LinkIndex, 1);
  EXPECT_EQ(hit.LinkRect, (TRect{left, 0, right, hit.LinkRect.Bottom})) << "where the focus rectangle stands";
  EXPECT_GE(hit.LinkRect.Bottom, Gh());
}

TEST_F(MarkupLinksTest, AFocusedLinkWrappedOntoTheNextLineIsFramedFromThatLinesStart) {
  const String text = u"<A HREF=\"x\">aaa bbb</A>";
  const auto wrapped = [this](TMarkupCall& c) {
    c.Rect = TRect{0, 0, 1 + W(u"aaa b"), kHeight};
    c.WordWrap = true;
  };
  Draw(text, wrapped);
  const std::vector<TColor> before = Pixels();
  Draw(text, [&](TMarkupCall& c) {
    wrapped(c);
    c.FocusLink = 0;
  });
  const std::vector<TColor> after = Pixels();
  // The second line's rectangle starts one pixel left of "bbb", at the line's left edge (1).
  int32_t changedAtLeft = 0, changedOutside = 0;
  for (int32_t y = Gh() + 1; y < 2 * Gh() - 1; ++y) {
    changedOutside += before[size_t(y * kWidth)] != after[size_t(y * kWidth)];
    changedAtLeft += before[size_t(y * kWidth + 1)] != after[size_t(y * kWidth + 1)];
  }
  EXPECT_GT(changedAtLeft, 0);
  EXPECT_EQ(changedOutside, 0);
}

// Read right to left a focused link wrapped onto the next line is framed
// there from that line's right end, where its text goes on.
TEST_F(MarkupLinksTest, ReadRightToLeftAFocusedLinkWrappedOntoTheNextLineIsFramedFromThatLinesEnd) {
  const MiddleEastScope hebrew;
  const String text = u"<A HREF=\"x\">aaa bbb</A>";
  const int32_t lineEnd = 1 + W(u"aaa b");
  const auto wrapped = [lineEnd](TMarkupCall& c) {
    c.Rect = TRect{0, 0, lineEnd, kHeight};
    c.WordWrap = true;
    c.BiDiMode = bdRightToLeft;
  };
  Draw(text, wrapped);
  const std::vector<TColor> before = Pixels();
  Draw(text, [&](TMarkupCall& c) {
    wrapped(c);
    c.FocusLink = 0;
  });
  const std::vector<TColor> after = Pixels();
  int32_t changedAtEnd = 0, changedAtLeft = 0;
  for (int32_t y = Gh() + 1; y < 2 * Gh() - 1; ++y) {
    changedAtEnd += before[size_t(y * kWidth + lineEnd - 1)] != after[size_t(y * kWidth + lineEnd - 1)];
    changedAtLeft += before[size_t(y * kWidth + 1)] != after[size_t(y * kWidth + 1)];
  }
  EXPECT_GT(changedAtEnd, 0) << "the second line's rectangle at that line's right end";
  EXPECT_EQ(changedAtLeft, 0) << "nothing at the line's left";
}

TEST_F(MarkupLinksTest, ALinkedImageShowsItsAltPictureUnderThePoint) {
  AddPicture(u"pic", clRed);
  AddPicture(u"alt", clLime);
  const String text = u"<A HREF=\"x\"><IMG SRC=\"pic\" ALT=\"alt\"></A>";
  const TRect image{1, 0, 21, 20};
  Draw(text);
  EXPECT_EQ(Count(image, clRed), 400);
  const TMarkupResults results = Draw(text, [](TMarkupCall& c) {
    c.HitX = 10;
    c.HitY = 10;
  });
  EXPECT_EQ(Count(image, clLime), 400);
  EXPECT_EQ(results.Anchor, u"x");
  TMarkupResults hit;
  EXPECT_TRUE(HitTest(text, 10, 10, hit)) << "an object under the point";
  EXPECT_EQ(hit.Anchor, u"x");
}

TEST_F(MarkupLinksTest, AControlWithoutWidthTakesNoSpaceAndDrawsNothing) {
  const TMarkupResults control = Draw(u"a<CONTROL TYPE=\"EDIT\" ID=\"n\" VALUE=\"x\">b");
  const std::vector<TColor> shown = Pixels();
  const TMarkupResults plain = Draw(u"a<U></U>b");
  EXPECT_EQ(shown, Pixels());
  EXPECT_EQ(control.MeasuredWidth, plain.MeasuredWidth);
  EXPECT_EQ(control.MeasuredHeight, Gh());
  TMarkupResults results;
  EXPECT_FALSE(HitTest(u"a<CONTROL TYPE=\"EDIT\" ID=\"n\" VALUE=\"x\">b", 2, 2, results));
}

TEST_F(MarkupLinksTest, ControlsAreFoundByPointOrByID) {
  const String text =
      u"x<CONTROL TYPE=\"EDIT\" ID=\"a\" VALUE=\"one\" WIDTH=\"50\">"
      u"<CONTROL TYPE=\"CHECK\" ID=\"b\" VALUE=\"TRUE\" WIDTH=\"20\">";
  const int32_t edit = 1 + W(u"x");
  TMarkupResults byPoint;
  EXPECT_TRUE(HitTest(text, edit + 10, 5, byPoint));
  EXPECT_EQ(byPoint.Anchor, u"ctrl");
  EXPECT_EQ(byPoint.ControlID, u"a");
  EXPECT_EQ(byPoint.ControlValue, u"one");
  EXPECT_EQ(byPoint.ControlType, u"EDIT");
  EXPECT_EQ(byPoint.ControlRect, (TRect{edit, 0, edit + 50, Gh() + 10}));

  TMarkupResults byID;
  byID.ControlID = u"b";
  EXPECT_TRUE(HitTest(text, -1, -1, byID));
  EXPECT_EQ(byID.ControlType, u"CHECK");
  EXPECT_EQ(byID.ControlValue, u"TRUE");
  EXPECT_EQ(byID.ControlRect, (TRect{edit + 50, 0, edit + 66, 16}));
  TMarkupResults unknown;
  unknown.ControlID = u"zz";
  EXPECT_FALSE(HitTest(text, -1, -1, unknown));
}

TEST_F(MarkupLinksTest, APushButtonIsPressedOnlyByAPointOverItsOwnHeight) {
  // In a large font the other controls' box (the font's height + 10) would
  // reach well above the line; the button stands 24 pixels high above the
  // text bottom (25), so a point above the line is off it.
  const String button = u"<FONT SIZE=\"5\"><CONTROL TYPE=\"BUTTON\" ID=\"b\" VALUE=\"\" WIDTH=\"60\">";
  const auto face = [](uint32_t pushed) {
    return [pushed](TCanvas* c) {
      TRect box{3, 0, 59, 25};
      DrawFrameControl(c->Handle(), &box, DFC_BUTTON, DFCS_BUTTONPUSH | pushed);
    };
  };
  struct TPress {
    int32_t Y;
    uint32_t Pushed;
  };
  for (const TPress press : {TPress{-5, 0u}, TPress{0, uint32_t(DFCS_PUSHED)}}) {
    Draw(button, [&press](TMarkupCall& c) {
      c.HitX = 20;
      c.HitY = press.Y;
      c.MouseDown = true;
    });
    EXPECT_TRUE(Shows(face(press.Pushed))) << "point at y " << press.Y;
  }
}

TEST_F(MarkupLinksTest, AControlsValueComesBackAndShowsAsStored) {
  // Stored entity-encoded, as the cell's control tags keep their values.
  const String text = u"R&amp;D <CONTROL TYPE=\"EDIT\" ID=\"e\" VALUE=\"R&amp;D &quot;x&quot;\" WIDTH=\"80\">";
  TMarkupResults byID;
  byID.ControlID = u"e";
  EXPECT_TRUE(HitTest(text, -1, -1, byID));
  EXPECT_EQ(byID.ControlValue, u"R&D \"x\"");
  String stored;
  ASSERT_TRUE(GetMarkupControlValue(text, u"e", stored));
  EXPECT_EQ(byID.ControlValue, stored);
  // The text beside it still takes "&amp;" as one shown "&".
  EXPECT_EQ(byID.PlainText, u"R&&D ");

  // A lone "&" shows as itself, not as a prefix of nothing.
  Draw(u"<CONTROL TYPE=\"EDIT\" ID=\"e\" VALUE=\"\" WIDTH=\"80\">");
  const std::vector<TColor> empty = Pixels();
  Draw(u"<CONTROL TYPE=\"EDIT\" ID=\"e\" VALUE=\"&amp;\" WIDTH=\"80\">");
  EXPECT_NE(Pixels(), empty);
}

TEST_F(MarkupLinksTest, APasswordShowsOneAsteriskPerCharacter) {
  Draw(u"<CONTROL TYPE=\"PASSWORD\" ID=\"p\" VALUE=\"abcde\" WIDTH=\"80\">");
  const std::vector<TColor> password = Pixels();
  EXPECT_GT(Count(TRect{0, 0, 81, kHeight}, TColor(0x808080)), 0) << "the box frame";
  Draw(u"<CONTROL TYPE=\"EDIT\" ID=\"p\" VALUE=\"*****\" WIDTH=\"80\">");
  EXPECT_EQ(password, Pixels());
  Draw(u"<CONTROL TYPE=\"EDIT\" ID=\"p\" VALUE=\"abcde\" WIDTH=\"80\">");
  EXPECT_NE(password, Pixels());
}

TEST_F(MarkupLinksTest, ControlsAreFrameControlsOrThemeParts) {
  // A check box or radio button alone on its line: the line is 16 pixels high.
  Draw(u"<CONTROL TYPE=\"CHECK\" ID=\"c\" VALUE=\"true\" WIDTH=\"20\">");
  EXPECT_TRUE(Shows([](TCanvas* c) {
    TRect box{3, 1, 16, 16};
    DrawFrameControl(c->Handle(), &box, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_FLAT | DFCS_CHECKED);
  }));
  Draw(u"<CONTROL TYPE=\"RADIO\" ID=\"r\" VALUE=\"FALSE\" WIDTH=\"20\">");
  EXPECT_TRUE(Shows([](TCanvas* c) {
    TRect box{3, 2, 15, 16};
    DrawFrameControl(c->Handle(), &box, DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_FLAT);
  }));
  // A push button is 25 pixels high; pressed while the mouse is down over it.
  Draw(u"<CONTROL TYPE=\"BUTTON\" ID=\"b\" VALUE=\"\" WIDTH=\"60\">", [](TMarkupCall& c) {
    c.HitX = 20;
    c.HitY = 12;
    c.MouseDown = true;
  });
  EXPECT_TRUE(Shows([](TCanvas* c) {
    TRect box{3, 0, 59, 25};
    DrawFrameControl(c->Handle(), &box, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED);
  }));

  // A combo box: its line is 25 pixels high, the box drawn for a line of 23.
  const auto comboFrame = [](TCanvas* c, TColor pen) {
    c->Brush()->SetColor(clWhite);
    c->Pen()->SetColor(pen);
    c->Rectangle(1, 6, 61, 27);
  };
  Draw(u"<CONTROL TYPE=\"COMBO\" ID=\"k\" VALUE=\"\" WIDTH=\"60\">");
  EXPECT_TRUE(Shows([&](TCanvas* c) {
    comboFrame(c, TColor(0x808080));
    TRect button{43, 7, 60, 26};
    DrawFrameControl(c->Handle(), &button, DFC_SCROLL, DFCS_SCROLLCOMBOBOX);
  }));

  PlatformProfile().VisualStyles = true;
  Draw(u"<CONTROL TYPE=\"COMBO\" ID=\"k\" VALUE=\"\" WIDTH=\"60\">", [](TMarkupCall& c) {
    c.HitX = 30;
    c.HitY = 15;
  });
  EXPECT_TRUE(Shows([&](TCanvas* c) {
    comboFrame(c, TColor(0xB99D7F));
    const TRect button{43, 7, 60, 26};
    HTHEME theme = OpenThemeData(nullptr, u"combobox");
    DrawThemeBackground(theme, c->Handle(), 1, 2, &button, nullptr);
    CloseThemeData(theme);
  })) << "hot while the point is over it";
  Draw(u"<CONTROL TYPE=\"CHECK\" ID=\"c\" VALUE=\"TRUE\" WIDTH=\"20\">");
  EXPECT_TRUE(Shows([](TCanvas* c) {
    const TRect box{3, 1, 16, 16};
    HTHEME theme = OpenThemeData(nullptr, u"button");
    DrawThemeBackground(theme, c->Handle(), 3, 5, &box, nullptr);
    CloseThemeData(theme);
  }));
}

}  // namespace
