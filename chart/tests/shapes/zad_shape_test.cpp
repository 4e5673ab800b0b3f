/*
 * Draws a shape on a small white panel, reads single pixels back from a bitmap, and checks the
 * shape's settings, their copying and their streaming. The fixture hands its box to the panel as a
 * content callback, so drawing runs from the panel through the callback to the shape and ends in a
 * fresh bitmap. Shape and panel also share a repaint counter, which shows whether a changed
 * setting reached the panel. The streaming tests need no panel: they write one shape to bytes,
 * read them into another and compare the two.
 */
#include <gtest/gtest.h>

#include <functional>

#include "chart/canvas/canvas_utils.h"
#include "chart/panel/custom_zad_panel_extended.h"
#include "chart/settings/zad_font.h"
#include "chart/settings/zad_gradient.h"
#include "chart/settings/zad_shadow.h"
#include "chart/shapes/zad_custom_shape.h"
#include "chart/tests/panel/test_panel.h"
#include "chart/tests/settings/stream_record.h"
#include "platform/graphics/colors.h"
#include "platform/rtl/streaming/writer.h"

namespace {

constexpr TColor kBackground = clWhite;
constexpr TColor kShapeColor = clBlue;

// A white panel whose content is whatever the test draws; it counts repaints.
class TShapePanel : public TCustomZadPanelExtended {
 public:
  explicit TShapePanel(TComponent* AOwner) : TCustomZadPanelExtended(AOwner) {
    // Without a bevel or a panel shadow, a pixel that differs from the background must come from
    // the shape under test.
    SetBevelOuter(bvNone);
    SetColor(kBackground);
    Shadow()->SetVisible(false);
    // This size fixes the bitmap made by DrawShape and the pixel ranges that the tests loop over.
    SetBounds(0, 0, 120, 100);
  }
  void DrawChartContent(const TRect& Rect) override {
    // The background comes first so that the content is drawn over plain white. Content is empty
    // until DrawShape sets it, and calling an empty std::function would throw.
    FillPanelBackground(Rect);
    if (Content) Content();
  }
  // The setters in the constructor and in SetUp may already have raised the count, so tests
  // compare it with a value taken just before the change.
  void Invalidate() override {
    ++Repaints;
    TCustomZadPanelExtended::Invalidate();
  }
  std::function<void()> Content;
  int Repaints = 0;
};

class ShapeTest : public testing::Test {
 protected:
  // Fill, outline and shadow get different colours, so one pixel tells which part was drawn there.
  // The shadow is not smooth because a soft edge would give mixed colours that match none of them,
  // and it is hidden until a test asks for it.
  void SetUp() override {
    Shape.SetColor(kShapeColor);
    Shape.Pen()->SetColor(clBlack);
    Shape.Shadow()->SetSmooth(false);
    Shape.Shadow()->SetColor(clRed);
    Shape.Shadow()->SetVisible(false);
  }
  // The panel drawn with the shape's box at Rect turned by Angle.
  std::unique_ptr<TBitmap> DrawShape(const TRect& Rect, double Angle = 0) {
    Panel.Content = [&] { Shape.DrawRectRotated(Rect, Angle, 0); };
    // A new bitmap for each call keeps earlier drawings out of the result, so two images can be
    // compared side by side.
    auto bitmap = std::make_unique<TBitmap>(Panel.Width(), Panel.Height());
    Panel.Draw(bitmap->Canvas(), {0, 0, Panel.Width(), Panel.Height()});
    return bitmap;
  }
  static TColor At(const std::unique_ptr<TBitmap>& b, int32_t x, int32_t y) { return b->Canvas()->Pixels(x, y); }

  TTestDriver Driver;
  TShapePanel Panel{nullptr};
  // Declared after the panel because it takes the panel's address; members are destroyed in
  // reverse order, so the shape also goes first.
  TZadShape Shape{&Panel};
};

}  // namespace

TEST_F(ShapeTest, ANewShapeHasItsDefaults) {
  TZadShape shape(nullptr);
  EXPECT_EQ(shape.ParentChart(), nullptr);
  EXPECT_TRUE(shape.Visible());
  EXPECT_EQ(shape.Bevel(), bvNone);
  EXPECT_EQ(shape.BevelWidth(), 2);
  EXPECT_EQ(shape.Color(), clWhite);
  EXPECT_EQ(shape.RoundSize(), 16);
  EXPECT_EQ(shape.ShapeStyle(), fosRectangle);
  EXPECT_EQ(shape.TextFormat(), ttfNormal);
  EXPECT_FALSE(shape.Transparent());
  EXPECT_EQ(shape.Transparency(), 0);
  EXPECT_EQ(shape.Visual(), nullptr);
  EXPECT_EQ(shape.Shadow()->Color(), clBlack);
  EXPECT_EQ(shape.Shadow()->Size(), 3);
  EXPECT_EQ(shape.Shadow()->DefaultSize, 3);
  EXPECT_TRUE(shape.Shadow()->Visible()) << "the shadow keeps its own visibility";
  EXPECT_FALSE(shape.HasEmboss());
  EXPECT_FALSE(shape.HasPicture());
  // This is the fixture's shape with its capital S, not the local one above, which was made
  // without a parent.
  EXPECT_EQ(Shape.ParentChart(), &Panel);
}

// Emboss() and Picture() create their object when there is none, so absence can be tested only
// through HasEmboss() and HasPicture().
TEST_F(ShapeTest, EmbossAndPictureAreCreatedOnReadAndFreedByNil) {
  TZadEmboss* emboss = Shape.Emboss();
  EXPECT_TRUE(Shape.HasEmboss());
  EXPECT_FALSE(emboss->Visible()) << "the emboss keeps its own visibility";
  EXPECT_EQ(emboss->Color(), clBlack);
  EXPECT_EQ(emboss->Size(), 3);
  Shape.SetEmboss(nullptr);
  EXPECT_FALSE(Shape.HasEmboss());
  Shape.Picture();
  EXPECT_TRUE(Shape.HasPicture());
  // Taken after Picture() has made the object, so that just the freeing is counted.
  const int before = Panel.Repaints;
  Shape.SetPicture(nullptr);
  EXPECT_FALSE(Shape.HasPicture());
  EXPECT_EQ(Panel.Repaints, before + 1) << "freeing the picture repaints";
  // Unlike the emboss, a freed shadow is not made again on reading: Shadow() stays null, and
  // ShadowSize() must cope with that by returning 0.
  Shape.SetShadow(nullptr);
  EXPECT_EQ(Shape.Shadow(), nullptr);
  EXPECT_EQ(Shape.ShadowSize(), 0);
}

// The changes pile up on one shape, so the entries after Visible also show that a hidden shape
// still repaints its panel. The Emboss and Picture entries create their object during the first
// call, and creation plus change must still come to one repaint.
TEST_F(ShapeTest, EverySetterRepaintsThePanelOnlyWhenTheValueChanges) {
  const std::vector<std::pair<const char*, std::function<void()>>> setters = {
      {"Bevel", [&] { Shape.SetBevel(bvRaised); }},
      {"BevelWidth", [&] { Shape.SetBevelWidth(4); }},
      {"Color", [&] { Shape.SetColor(clRed); }},
      {"ShapeStyle", [&] { Shape.SetShapeStyle(fosEllipse); }},
      {"TextFormat", [&] { Shape.SetTextFormat(ttfHtml); }},
      {"Transparent", [&] { Shape.SetTransparent(true); }},
      {"Transparency", [&] { Shape.SetTransparency(30); }},
      {"Visible", [&] { Shape.SetVisible(false); }},
      {"Brush", [&] { Shape.Brush()->SetColor(clLime); }},
      {"Pen", [&] { Shape.Pen()->SetWidth(2); }},
      {"Font", [&] { Shape.Font()->SetSize(20); }},
      {"Shadow", [&] { Shape.Shadow()->SetHorizSize(6); }},
      {"Emboss", [&] { Shape.Emboss()->SetVertSize(6); }},
      {"Picture", [&] { Shape.Picture()->SetMode(pbmTile); }},
  };
  for (const auto& [name, set] : setters) {
    // The first call must add one repaint and the second, with the same value, none. An entry
    // whose value equals the shape's current one would therefore fail at the first check.
    const int before = Panel.Repaints;
    set();
    EXPECT_EQ(Panel.Repaints, before + 1) << name;
    set();
    EXPECT_EQ(Panel.Repaints, before + 1) << name << " set again";
  }
}

TEST_F(ShapeTest, RoundSizeAboveZeroMakesARoundedRectangle) {
  struct Case {
    int32_t RoundSize;
    TChartObjectShapeStyle Before, After;
  };
  // Only the 5 turns the rectangle into a rounded one. With 0 and -1 the style stays as it was,
  // yet the number itself is stored unchanged, even when negative.
  for (const Case& c : {Case{5, fosRectangle, fosRoundRectangle}, Case{0, fosRectangle, fosRectangle},
                        Case{0, fosEllipse, fosEllipse}, Case{-1, fosRectangle, fosRectangle}}) {
    TZadShape shape(nullptr);
    shape.SetShapeStyle(c.Before);
    shape.SetRoundSize(c.RoundSize);
    EXPECT_EQ(shape.RoundSize(), c.RoundSize);
    EXPECT_EQ(shape.ShapeStyle(), c.After) << c.RoundSize;
  }
}

// Here the right and bottom edges belong to the shape: 19 - 10 + 1 gives a width of 10 and 14 - 10
// + 1 a height of 5. Setting the width to 20 keeps the left edge and moves the right one to 10 +
// 20 - 1 = 29; a height of 1 puts bottom on top.
TEST_F(ShapeTest, WidthAndHeightCountBothEdgesAndMoveTheFarOnes) {
  Shape.ShapeBounds = {10, 10, 19, 14};
  EXPECT_EQ(Shape.Width(), 10);
  EXPECT_EQ(Shape.Height(), 5);
  Shape.SetWidth(20);
  Shape.SetHeight(1);
  EXPECT_EQ(Shape.ShapeBounds, (TRect{10, 10, 29, 10}));
}

TEST_F(ShapeTest, ATransparentShapeDrawsNothingNotEvenItsShadow) {
  // The shadow is switched on because the fixture hides it; otherwise its absence would prove
  // nothing.
  Shape.Shadow()->SetVisible(true);
  Shape.SetTransparent(true);
  auto image = DrawShape({20, 20, 60, 50});
  for (int32_t y = 0; y < 100; ++y)
    for (int32_t x = 0; x < 120; ++x) ASSERT_EQ(At(image, x, y), kBackground) << x << "," << y;
}

TEST_F(ShapeTest, TheBoxIsFilledOutlinedAndShadowed) {
  Shape.Shadow()->SetVisible(true);
  auto image = DrawShape({20, 20, 60, 50});
  EXPECT_EQ(At(image, 20, 20), clBlack) << "outline";
  // The drawn box leaves out its right and bottom coordinates, so the last outline pixel of a box
  // ending at (60, 50) is (59, 49).
  EXPECT_EQ(At(image, 59, 49), clBlack);
  EXPECT_EQ(At(image, 40, 35), kShapeColor);
  // The shadow is the box moved by 3, so it covers x 23..62 and y 23..52. It shows only past the
  // box's right and bottom edges, as the box is drawn over it.
  EXPECT_EQ(At(image, 61, 40), clRed) << "shadow to the right";
  EXPECT_EQ(At(image, 40, 52), clRed) << "shadow below";
  EXPECT_EQ(At(image, 18, 40), kBackground);
}

TEST_F(ShapeTest, AClearBrushHasNoShadowAndNoEmboss) {
  Shape.Shadow()->SetVisible(true);
  Shape.Emboss()->SetVisible(true);
  Shape.Emboss()->SetColor(clLime);
  // The fixture cannot turn this off in SetUp, since asking for the emboss there would create it
  // for every test.
  Shape.Emboss()->SetSmooth(false);
  Shape.Brush()->SetStyle(bsClear);
  auto image = DrawShape({20, 20, 60, 50});
  EXPECT_EQ(At(image, 61, 40), kBackground);
  // An emboss moved up and left by 3 would start at x 17 and colour this pixel lime.
  EXPECT_EQ(At(image, 18, 40), kBackground);
  EXPECT_EQ(At(image, 40, 35), kBackground) << "the clear brush leaves the inside";
  EXPECT_EQ(At(image, 20, 20), clBlack) << "the outline is drawn";
}

TEST_F(ShapeTest, ATranslucentBoxFillsCopiesAtTheShadowAndEmbossPlusThePenWidth) {
  Shape.Shadow()->SetVisible(true);
  Shape.Emboss()->SetVisible(true);
  Shape.Emboss()->SetColor(clLime);
  Shape.Emboss()->SetSmooth(false);
  Shape.Pen()->SetWidth(3);
  // The opaque drawing is the control: it differs from the next one in transparency alone, so
  // pixels coloured only in the second belong to the extra copies.
  auto opaque = DrawShape({30, 30, 70, 60});
  Shape.SetTransparency(50);
  auto translucent = DrawShape({30, 30, 70, 60});
  // The shadow itself is the box moved by 3 and covers x 33..72; the copy is
  // moved by 3 + the pen width 3 and, filled without a pen, covers x 36..74
  // and y 36..64.
  EXPECT_EQ(At(opaque, 74, 45), kBackground);
  EXPECT_EQ(At(translucent, 74, 45), clRed);
  EXPECT_EQ(At(translucent, 50, 64), clRed);
  EXPECT_EQ(At(translucent, 75, 45), kBackground);
  // The emboss copy moves up and left by 6: x 24 and y 24.
  EXPECT_EQ(At(opaque, 24, 45), kBackground);
  // The plain emboss starts at 30 - 3 = 27, so lime at 24 can come only from the copy.
  EXPECT_EQ(At(translucent, 24, 45), clLime);
  EXPECT_EQ(At(translucent, 50, 24), clLime);
  EXPECT_EQ(At(translucent, 23, 45), kBackground);
  // Inside, the box is half its colour over what lies below.
  const TColor inside = At(translucent, 50, 45);
  EXPECT_NE(inside, kShapeColor);
  EXPECT_NE(inside, kBackground);
}

TEST_F(ShapeTest, TurningABoxTurnsItsCornersAboutTheCentre) {
  // The centre is (10, 5), and a turn by 90 degrees takes an offset (dx, dy) to (dy, -dx), which
  // is anticlockwise on screen. The corner (0, 0) has the offset (-10, -5), which becomes (-5, 10)
  // and so the point (5, 15). The corners keep their order, starting from the one that was top
  // left.
  const TPointArray corners = RotatedRectCorners({0, 0, 20, 10}, 90);
  EXPECT_EQ(corners, (TPointArray{{5, 15}, {5, -5}, {15, -5}, {15, 15}}));
  EXPECT_EQ(RotatedRectCorners({0, 0, 20, 10}, 0), (TPointArray{{0, 0}, {20, 0}, {20, 10}, {0, 10}}));

  // Drawn at 90 degrees the 20 x 10 box at (40, 40) stands upright.
  auto image = DrawShape({40, 40, 60, 50}, 90);
  // About the centre (50, 45) the turned box spans x 45..55 and y 35..55. This pixel and the next
  // lie above and below the unturned box, which spans y 40..50.
  EXPECT_EQ(At(image, 50, 37), kShapeColor);
  EXPECT_EQ(At(image, 50, 52), kShapeColor);
  EXPECT_EQ(At(image, 42, 45), kBackground) << "inside the unturned box only";
  EXPECT_EQ(At(image, 57, 45), kBackground);
}

// Blending a turned box covers the turned corners, not the box it was turned from.
TEST_F(ShapeTest, ATranslucentTurnedBoxIsBlendedWhereItIsDrawn) {
  Shape.SetTransparency(50);
  auto image = DrawShape({40, 40, 60, 50}, 90);
  // The first two points lie only in the turned box and the third in both. A pixel of the full
  // shape colour would mean that the blending missed it, and a white one that nothing was drawn.
  for (const TPoint& p : {TPoint{50, 37}, TPoint{50, 52}, TPoint{50, 45}}) {
    const TColor blended = At(image, p.x, p.y);
    EXPECT_NE(blended, kBackground) << p.x << "," << p.y;
    EXPECT_NE(blended, kShapeColor) << p.x << "," << p.y;
  }
  EXPECT_EQ(At(image, 42, 45), kBackground);
}

TEST_F(ShapeTest, APictureFillsTheBoxClippedToAnEllipse) {
  // The picture is as large as the 40 x 30 box it fills.
  TBitmap picture(40, 30);
  picture.Canvas()->Brush()->SetColor(clLime);
  picture.Canvas()->FillRect({0, 0, 40, 30});
  Shape.Picture()->SetGraphic(&picture);
  // Without the pen, the pixels near the corner show the picture or the background and no outline.
  Shape.Pen()->SetVisible(false);
  auto rectangle = DrawShape({20, 20, 60, 50});
  EXPECT_EQ(At(rectangle, 21, 21), clLime);
  EXPECT_EQ(At(rectangle, 40, 35), clLime);
  Shape.SetShapeStyle(fosEllipse);
  auto ellipse = DrawShape({20, 20, 60, 50});
  EXPECT_EQ(At(ellipse, 21, 21), kBackground) << "the corner lies outside the ellipse";
  EXPECT_EQ(At(ellipse, 40, 35), clLime);
  auto after = DrawShape({80, 60, 110, 90});
  EXPECT_EQ(At(after, 40, 35), kBackground) << "the clipping was removed again";
}

TEST_F(ShapeTest, ARaisedBevelIsDrawnInsideAnUnturnedBox) {
  Panel.SetBevelWidth(2);
  Shape.SetBevel(bvRaised);
  auto image = DrawShape({20, 20, 60, 50});
  // The outline takes x 20 and x 59, so 21 and 58 are the first pixels inside it. The bevel
  // colours are system colours and must be turned into RGB before they can match a pixel.
  EXPECT_EQ(At(image, 21, 30), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(At(image, 58, 30), ColorToRGB(clBtnShadow));
  // Half a turn leaves the box on the same area, so the missing highlight is due to the angle and
  // not to a moved edge.
  auto turned = DrawShape({20, 20, 60, 50}, 180);
  EXPECT_NE(At(turned, 21, 30), ColorToRGB(clBtnHighlight)) << "no bevel on a turned box";
}

TEST_F(ShapeTest, AssignCopiesTheBoxSettingsAndTheBrushAndPen) {
  TZadShape source(nullptr);
  source.SetBevel(bvLowered);
  source.SetBevelWidth(5);
  source.SetColor(clRed);
  source.Font()->SetSize(17);
  source.SetShapeStyle(fosEllipse);
  source.Picture()->SetMode(pbmCenter);
  source.SetRoundSize(4);
  // The style is set again because a round size above zero can replace it with the rounded
  // rectangle.
  source.SetShapeStyle(fosEllipse);
  source.Emboss()->SetVisible(true);
  source.Shadow()->SetHorizSize(7);
  source.SetTextFormat(ttfHtml);
  source.SetTransparent(true);
  source.SetTransparency(20);
  source.Brush()->SetColor(clLime);
  source.Pen()->SetWidth(3);
  source.SetVisible(false);
  Shape.Assign(&source);
  EXPECT_EQ(Shape.Bevel(), bvLowered);
  EXPECT_EQ(Shape.BevelWidth(), 5);
  EXPECT_EQ(Shape.Color(), clRed);
  EXPECT_EQ(Shape.Font()->Size(), 17);
  EXPECT_EQ(Shape.ShapeStyle(), fosEllipse);
  ASSERT_TRUE(Shape.HasPicture());
  EXPECT_EQ(Shape.Picture()->Mode(), pbmCenter);
  EXPECT_EQ(Shape.RoundSize(), 4);
  EXPECT_TRUE(Shape.Emboss()->Visible());
  EXPECT_EQ(Shape.Shadow()->HorizSize(), 7);
  EXPECT_EQ(Shape.TextFormat(), ttfHtml);
  EXPECT_TRUE(Shape.Transparent());
  EXPECT_EQ(Shape.Transparency(), 20);
  EXPECT_EQ(Shape.Brush()->Color(), clLime);
  EXPECT_EQ(Shape.Pen()->Width(), 3);
  EXPECT_FALSE(Shape.Visible());

  // Assign has to find out that this source has no picture or emboss without creating them, and
  // the checks below use the Has methods for the same reason.
  TZadShape plain(nullptr);
  Shape.Assign(&plain);
  EXPECT_FALSE(Shape.HasPicture()) << "a source without picture frees ours";
  EXPECT_FALSE(Shape.HasEmboss());
}

namespace {

// Writes the shadow's settings as older forms kept them on the shape.
class TOlderShape : public TZadShape {
 public:
  using TZadShape::TZadShape;
  // Going straight to the TPersistent table keeps the shape's own published settings out of the
  // stream, which leaves the two entries defined below.
  const TPropertyTable& PublishedProperties() const override { return TPersistent::PublishedProperties(); }

 protected:
  // The inherited method is not called, so nothing else is added. There is no read callback
  // because this class is only written; the final true says that there is data to write.
  void DefineProperties(TFiler& Filer) override {
    Filer.DefineProperty(
        u"ShadowColor", nullptr, [](TWriter& writer) { writer.WriteIdent(u"clRed"); }, true);
    Filer.DefineProperty(
        u"ShadowSize", nullptr, [](TWriter& writer) { writer.WriteInteger(5); }, true);
  }
};

}  // namespace

TEST_F(ShapeTest, FormsCarryTheSettingsAndOlderFormsTheShadowOnTheShape) {
  TSettingsRecord<TZadShape> fresh(nullptr);
  const std::string plain = StreamBytes(&fresh);
  // The names are looked for as plain text in the bytes, so a longer property name that contains
  // one of them would count as well.
  for (const char* name : {"Emboss", "Picture", "Transparent", "Gradient", "RoundSize"})
    EXPECT_EQ(plain.find(name), std::string::npos) << name;
  // Writing must not create the emboss just to see whether it needs storing.
  EXPECT_FALSE(fresh.Settings.HasEmboss());

  TSettingsRecord<TZadShape> source(nullptr);
  // The style is not set here; the rounded rectangle expected in the target follows from this
  // round size.
  source.Settings.SetRoundSize(7);
  source.Settings.SetColor(clYellow);
  source.Settings.Emboss()->SetVisible(true);
  source.Settings.SetTransparent(true);
  // Set through Frame() and checked through Pen() after reading, so both must lead to the same
  // settings.
  source.Settings.Frame()->SetColor(clRed);
  TSettingsRecord<TZadShape> target(nullptr);
  ReadStreamBytes(StreamBytes(&source), &target);
  EXPECT_EQ(target.Settings.RoundSize(), 7);
  EXPECT_EQ(target.Settings.ShapeStyle(), fosRoundRectangle);
  EXPECT_EQ(target.Settings.Color(), clYellow);
  EXPECT_TRUE(target.Settings.Emboss()->Visible());
  EXPECT_TRUE(target.Settings.Transparent());
  EXPECT_EQ(target.Settings.Pen()->Color(), clRed);

  // A shape that starts transparent stores Transparent only when it is shown.
  TSettingsRecord<TZadShape> hidden(nullptr);
  // InitTransparent also moves the default that the stream compares with. SetTransparent(true), as
  // used on the source above, leaves the default alone and so the value is written.
  hidden.Settings.InitTransparent(true);
  EXPECT_EQ(StreamBytes(&hidden).find("Transparent"), std::string::npos);

  TSettingsRecord<TOlderShape> older(nullptr);
  TSettingsRecord<TZadShape> reader(nullptr);
  ReadStreamBytes(StreamBytes(&older), &reader);
  // A new shape's shadow is black with size 3, so red and 5 can come only from the two older
  // properties.
  EXPECT_EQ(reader.Settings.Shadow()->Color(), clRed);
  EXPECT_EQ(reader.Settings.Shadow()->Size(), 5);
}

TEST_F(ShapeTest, ARectangleWithItsOwnRoundSizeReadsBackAsARectangle) {
  // Reading the round size makes the shape rounded; the style read after it
  // sets it back.
  TSettingsRecord<TZadShape> source(nullptr);
  source.Settings.SetRoundSize(23);
  // This is also the default style, yet it has to reach the target, because reading 23 alone would
  // leave the target rounded.
  source.Settings.SetShapeStyle(fosRectangle);
  TSettingsRecord<TZadShape> target(nullptr);
  ReadStreamBytes(StreamBytes(&source), &target);
  EXPECT_EQ(target.Settings.RoundSize(), 23);
  EXPECT_EQ(target.Settings.ShapeStyle(), fosRectangle);
}
