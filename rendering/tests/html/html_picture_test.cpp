// The HTML picture, the picture cache and the picture container: frames of
// an animated GIF, sizes, look-ups and addresses.
#include "rendering/html/html_picture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/rtl/exceptions.h"
#include "rendering/html/gif_frame_scan.h"
#include "rendering/html/picture_container.h"

namespace {

// Binary mode keeps the bytes exactly as stored, which the GIF offsets and size checks below
// depend on. A file that cannot be opened gives an empty vector, not an error.
std::vector<uint8_t> FixtureBytes(const char* name) {
  std::ifstream in(std::string(VLM_TEST_FIXTURES) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is not rewound after writing, so its position stands at the end. The tests that save
// the picture again and compare sizes rely on LoadFromStream taking the whole stream all the same.
void LoadBytes(THTMLPicture& picture, const std::vector<uint8_t>& bytes) {
  TMemoryStream stream;
  if (!bytes.empty()) stream.WriteBuffer(bytes.data(), int64_t(bytes.size()));
  picture.LoadFromStream(stream);
}

// The animation's first frame alone, still a GIF with a frame.
std::vector<uint8_t> FirstFrameOf(const std::vector<uint8_t>& anim) {
  // The second entry of the frame starts is where frame 2 begins, so the copy keeps the GIF header
  // and frame 1 only. With fewer than two frames at() throws.
  std::vector<uint8_t> single(anim.begin(), anim.begin() + std::ptrdiff_t(GifFrameStarts(anim, 9).at(1)));
  // The cut also removed the GIF trailer byte, so it is put back to end the data properly.
  single.push_back(0x3B);
  return single;
}

// anim.gif: 4 x 2, three frames (all red; one green pixel at (1, 1) over 2 x 1;
// one blue pixel at (0, 0)) with delays of 10, 25 and 5 hundredths.
TEST(HTMLPicture, ThreeFrameGifCyclesThroughItsFrames) {
  THTMLPicture picture;
  int32_t changes = 0;
  // The handler is set before loading, so the count of 1 after SetFrame(2) also shows that loading
  // a stream does not report a frame change.
  picture.OnFrameChange = [&](TObject*) { ++changes; };
  LoadBytes(picture, FixtureBytes("anim.gif"));
  EXPECT_TRUE(picture.IsGIF());
  EXPECT_EQ(picture.FrameCount(), 3);
  EXPECT_EQ(picture.Width(), 4);
  EXPECT_EQ(picture.MaxHeight(), 2);
  // Frame numbers start at 1. Frame 4 lies past the last of the three, and its delay reads as -1.
  EXPECT_EQ(picture.GetFrameTime(1), 10);
  EXPECT_EQ(picture.GetFrameTime(2), 25);
  EXPECT_EQ(picture.GetFrameTime(4), -1);

  picture.SetFrame(2);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(picture.FrameXPos(), 1);
  EXPECT_EQ(picture.FrameYPos(), 1);
  // The second frame alone, 2 x 1 with its green pixel first, drawn at its place.
  EXPECT_EQ(picture.Width(), 2);
  // Width follows the current frame, here 2, while MaxWidth keeps the width of the whole
  // animation, 4.
  EXPECT_EQ(picture.MaxWidth(), 4);
  TBitmap target;
  target.SetSize(4, 2);
  target.Canvas()->Brush()->SetColor(clWhite);
  target.Canvas()->FillRect(TRect{0, 0, 4, 2});
  // Right and bottom are exclusive, so this rectangle is 2 x 1 with its corner at (1, 1), the
  // frame's own size and place.
  picture.Draw(*target.Canvas(), TRect{1, 1, 3, 2});
  EXPECT_EQ(target.Canvas()->Pixels(1, 1), TColor(0x00FF00));
  // Frame 1 is all red, so white here shows that drawing frame 2 does not paint the earlier frame
  // beneath it.
  EXPECT_EQ(target.Canvas()->Pixels(0, 0), clWhite);

  // Stepping wraps at both ends: next from 3 gives 1, and previous from 1 gives 3.
  picture.SetFrame(3);
  picture.FrameNext();
  EXPECT_EQ(picture.Frame(), 1);
  picture.FramePrev();
  EXPECT_EQ(picture.Frame(), 3);
}

TEST(HTMLPicture, StepAdvancesByTheFrameDelays) {
  THTMLPicture picture;
  LoadBytes(picture, FixtureBytes("anim.gif"));
  std::vector<int32_t> frames;
  for (int32_t tick = 0; tick < 8; ++tick)
    if (picture.Step()) frames.push_back(picture.Frame());
  // Ticks of a tenth of a second: frame 2 at once, frame 3 after its 25
  // hundredths, then frames 1 and 2 after 5 and 10 hundredths.
  EXPECT_EQ(frames, (std::vector<int32_t>{2, 3, 1, 2}));
}

TEST(HTMLPicture, OtherPicturesHaveNoFrames) {
  THTMLPicture picture;
  TBitmap bitmap;
  bitmap.SetSize(96, 48);
  TMemoryStream bmp;
  bitmap.SaveToStream(bmp);
  bmp.SetPosition(0);
  picture.LoadFromStream(bmp);
  EXPECT_FALSE(picture.IsGIF());
  // -1 means the bytes are not a GIF at all, which differs from a GIF with a single frame, where
  // the count is 1.
  EXPECT_EQ(picture.FrameCount(), -1);
  // Two ticks are needed: even an animation returns false on its first tick, when it only picks up
  // the delay, so one false would prove nothing.
  EXPECT_FALSE(picture.Step());
  EXPECT_FALSE(picture.Step());
  // 96 pixels are 2540 HIMETRIC, and 2540 HIMETRIC are 96 pixels again.
  EXPECT_EQ(picture.Width(), 96);
  EXPECT_EQ(picture.Height(), 48);
  EXPECT_EQ(picture.MaxWidth(), 96);
}

// A failed stream load throws but keeps the bytes it was given, whereas a file that does not exist
// just leaves the picture empty without throwing.
TEST(HTMLPicture, BadBytesRaiseFromStreamsAndLeaveFilesEmpty) {
  THTMLPicture picture;
  try {
    LoadBytes(picture, {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Could not load image. Invalid format");
  }
  TMemoryStream kept;
  picture.SaveToStream(kept);
  // All 12 bytes of the text are still held and are saved back, although they never became an
  // image.
  EXPECT_EQ(kept.Size(), 12);

  THTMLPicture fromFile;
  // The empty u"" literal gives its prefix to the adjacent narrow literals, so the whole path
  // becomes one char16_t string.
  fromFile.LoadFromFile(u"" VLM_TEST_FIXTURES "/missing.gif");
  EXPECT_TRUE(fromFile.Empty());
  fromFile.LoadFromURL(u"file://" VLM_TEST_FIXTURES "/anim.gif");
  EXPECT_FALSE(fromFile.Empty());
  EXPECT_EQ(fromFile.ID(), u"file://" VLM_TEST_FIXTURES "/anim.gif");
}

TEST(HTMLPicture, OtherSchemesLoadNothing) {
  THTMLPicture picture;
  picture.LoadFromURL(u"http://example.org/a.gif");
  // Loading is asynchronous by default, so the picture stays busy after this call. While it is
  // busy a second LoadFromURL is ignored, which is why URL still names a.gif afterwards.
  EXPECT_TRUE(picture.Busy());
  EXPECT_TRUE(picture.Empty());
  EXPECT_EQ(picture.URL(), u"http://example.org/a.gif");
  picture.LoadFromURL(u"http://example.org/b.gif");
  EXPECT_EQ(picture.URL(), u"http://example.org/a.gif");

  THTMLPicture synchronous;
  // With asynchronous loading off, the call returns with the picture not busy. The address still
  // becomes the ID even though no bytes were loaded.
  synchronous.SetAsynch(false);
  synchronous.LoadFromURL(u"ftp://x/y.png");
  EXPECT_FALSE(synchronous.Busy());
  EXPECT_EQ(synchronous.ID(), u"ftp://x/y.png");
  EXPECT_TRUE(synchronous.Empty());
}

TEST(HTMLPicture, AssignCopiesBytesFrameAndIdentity) {
  THTMLPicture source;
  LoadBytes(source, FixtureBytes("anim.gif"));
  source.SetFrame(2);
  source.SetID(u"logo");
  source.SetStretch(true);
  THTMLPicture copy;
  // Assigning from another picture carries over its current frame, so the copy stands on frame 2
  // and not on frame 1. Assigning nil then empties it, and its width falls to 0.
  copy.Assign(&source);
  EXPECT_FALSE(copy.Empty());
  EXPECT_EQ(copy.Frame(), 2);
  EXPECT_EQ(copy.ID(), u"logo");
  EXPECT_TRUE(copy.Stretch());
  copy.Assign(nullptr);
  EXPECT_TRUE(copy.Empty());
  EXPECT_EQ(copy.Width(), 0);
}

TEST(HTMLPicture, AssignedItselfOrAnEmptyPictureItStaysSound) {
  THTMLPicture picture;
  LoadBytes(picture, FixtureBytes("anim.gif"));
  picture.SetFrame(2);
  int32_t changes = 0;
  // Hooked up after the load and SetFrame, so only the assignments are counted: one change for
  // each Assign, 1 after the first and 2 after the second.
  picture.OnChange = [&](TObject*) { ++changes; };
  picture.Assign(&picture);
  EXPECT_FALSE(picture.Empty());
  // Unlike a copy from another picture, assigning a picture to itself goes back to frame 1. The
  // width is therefore 4 again, not the 2 of the second frame.
  EXPECT_EQ(picture.Frame(), 1);
  EXPECT_EQ(picture.Width(), 4);
  EXPECT_EQ(picture.FrameCount(), 3);
  EXPECT_EQ(changes, 1);
  TBitmap target;
  target.SetSize(4, 2);
  picture.Draw(*target.Canvas(), TRect{0, 0, 4, 2});
  // Colours hold red in the lowest byte, so 0x0000FF is the red of frame 1.
  EXPECT_EQ(target.Canvas()->Pixels(0, 0), TColor(0x0000FF));

  THTMLPicture empty;
  ASSERT_NO_THROW(picture.Assign(&empty));
  EXPECT_TRUE(picture.Empty());
  EXPECT_EQ(picture.Width(), 0);
  EXPECT_EQ(changes, 2);
}

TEST(HTMLPicture, APictureHoldingBytesItCannotShowStillTakesAnotherOrNothing) {
  const std::vector<uint8_t> junk = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
  THTMLPicture good;
  LoadBytes(good, FixtureBytes("anim.gif"));
  // The cast gives both list elements the same type; with a bare nullptr the element type could
  // not be deduced.
  for (THTMLPicture* source : {&good, static_cast<THTMLPicture*>(nullptr)}) {
    SCOPED_TRACE(source ? "a picture" : "nil");
    THTMLPicture picture;
    // The throw leaves the junk bytes held, so the Assign below starts from a picture that has
    // data but no image to show.
    EXPECT_THROW(LoadBytes(picture, junk), Exception);
    int32_t frameChanges = 0;
    picture.OnFrameChange = [&](TObject*) { ++frameChanges; };
    ASSERT_NO_THROW(picture.Assign(source));
    EXPECT_EQ(frameChanges, 1) << "frame 1 of the bytes held, as always";
    TMemoryStream held;
    picture.SaveToStream(held);
    EXPECT_EQ(held.Size(), source ? int64_t(FixtureBytes("anim.gif").size()) : 0);
    EXPECT_EQ(picture.Empty(), source == nullptr);
    EXPECT_EQ(picture.Width(), source ? 4 : 0);
  }
}

TEST(HTMLPicture, NewBytesShowTheirFirstFrame) {
  const std::vector<uint8_t> anim = FixtureBytes("anim.gif");
  const std::vector<uint8_t> single = FirstFrameOf(anim);
  THTMLPicture picture;
  LoadBytes(picture, anim);
  // Five ticks are enough to reach frame 3, a number that does not exist in the one-frame GIF
  // loaded next. The load must therefore reset the current frame before it is used.
  for (int32_t tick = 0; tick < 5; ++tick) picture.Step();
  ASSERT_EQ(picture.Frame(), 3);
  ASSERT_NO_THROW(LoadBytes(picture, single));
  EXPECT_EQ(picture.Frame(), 1);
  EXPECT_EQ(picture.FrameCount(), 1);
  EXPECT_EQ(picture.Width(), 4);
  EXPECT_FALSE(picture.Step()) << "one frame does not animate";

  // The animation again after it: its first frame, its timing from the start.
  LoadBytes(picture, anim);
  EXPECT_EQ(picture.Frame(), 1);
  // The first tick after a load only reads frame 1's delay, and the second moves on. A countdown
  // left over from the earlier animation would upset this order.
  EXPECT_FALSE(picture.Step());
  EXPECT_TRUE(picture.Step());
  EXPECT_EQ(picture.Frame(), 2);
}

TEST(HTMLPicture, AssignedPicturesAnimateByTheirOwnFrames) {
  const std::vector<uint8_t> anim = FixtureBytes("anim.gif");
  const std::vector<uint8_t> single = FirstFrameOf(anim);
  struct Case {
    const char* what;
    const std::vector<uint8_t>& before;
    const std::vector<uint8_t>& assigned;
    int32_t frames;
    std::vector<int32_t> shown;  // the frames the first five ticks change to
  };
  const Case cases[] = {{"one frame over an animation", anim, single, 1, {}},
                        {"an animation over one frame", single, anim, 3, {2, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    THTMLPicture picture;
    LoadBytes(picture, c.before);
    // Three ticks take the animation off its first frame and start its timing, so the assignment
    // has old state to replace.
    for (int32_t tick = 0; tick < 3; ++tick) picture.Step();
    // A handler that asks how many frames there are whenever one is shown.
    picture.OnFrameChange = [&](TObject*) { picture.FrameCount(); };
    THTMLPicture source;
    LoadBytes(source, c.assigned);
    picture.Assign(&source);
    EXPECT_EQ(picture.FrameCount(), c.frames);
    EXPECT_EQ(picture.Width(), 4) << "the first frame, whole";
    std::vector<int32_t> shown;
    for (int32_t tick = 0; tick < 5; ++tick)
      if (picture.Step()) shown.push_back(picture.Frame());
    EXPECT_EQ(shown, c.shown);
  }
}

TEST(GifFrameScan, ReadsPastTheEndGiveZero) {
  // A frame start whose placement words lie beyond the data.
  std::vector<uint8_t> bytes = {'G', 'I', 'F', '8', '9', 'a', 0x21, 0xF9, 4, 0, 0, 0, 0, 0, 0x2C, 7};
  // The control extension begins at offset 6, and that is the start reported, not the 0x2C at
  // offset 14.
  EXPECT_EQ(GifFrameStarts(bytes, 9), (std::vector<size_t>{6}));
  // A word needs two bytes. Offset 15 is the last of the 16 bytes, so the word reads 0 although a
  // 7 stands there.
  EXPECT_EQ(GifWordAt(bytes, 15), 0);
  // Words are little-endian: 0x2C at offset 14 is the low byte and 7 the high one.
  EXPECT_EQ(GifWordAt(bytes, 14), 0x072C);
  // Without the 7 nothing follows the 0x2C, and the scan no longer reports a frame.
  EXPECT_TRUE(GifFrameStarts(std::vector<uint8_t>(bytes.begin(), bytes.end() - 1), 9).empty());
  THTMLPicture picture;
  TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), int64_t(bytes.size()));
  // Loading fails, but the bytes stay held, so the frame can still be counted and asked for its
  // position.
  EXPECT_THROW(picture.LoadFromStream(stream), Exception);
  EXPECT_EQ(picture.FrameCount(), 1);
  // The frame's x position would be read past the end: it reads 0.
  EXPECT_EQ(picture.FrameXPos(), 0);
}

// The container ignores case but matches the whole name, so Logos finds nothing. The cache looks
// pictures up by ID, and there the case must agree.
TEST(PictureContainer, FindsNamesIgnoringCaseWhileTheCacheComparesExactly) {
  TPictureContainer container(nullptr);
  TPictureItem* item = container.Items()->Add();
  item->SetName(u"Logo");
  EXPECT_EQ(container.FindPicture(u"LOGO"), item->Picture());
  EXPECT_EQ(container.FindPicture(u"logo"), item->Picture());
  EXPECT_EQ(container.FindPicture(u"Logos"), nullptr);
  EXPECT_EQ(container.Version(), u"1.0.0.0");

  THTMLPictureCache cache;
  THTMLPicture* picture = cache.AddPicture();
  picture->SetID(u"Logo");
  EXPECT_EQ(cache.FindPicture(u"Logo"), picture);
  EXPECT_EQ(cache.FindPicture(u"LOGO"), nullptr);
  EXPECT_FALSE(cache.Animate());
  cache.ClearPictures();
  EXPECT_EQ(cache.Count(), 0);
}

TEST(PictureContainer, ItemsCopyNameTagAndPicture) {
  TPictureContainer container(nullptr);
  TPictureItem* item = container.Items()->Add();
  item->SetName(u"Anim");
  item->SetTag(7);
  TMemoryStream gif;
  std::vector<uint8_t> bytes = FixtureBytes("anim.gif");
  gif.WriteBuffer(bytes.data(), int64_t(bytes.size()));
  item->Picture()->LoadFromStream(gif);
  TPictureContainer other(nullptr);
  other.SetItems(container.Items());
  ASSERT_EQ(other.Items()->Count(), 1);
  EXPECT_EQ(other.Items()->Items(0)->Tag(), 7);
  EXPECT_EQ(other.FindPicture(u"anim")->FrameCount(), 3);
  // The first tick reads the first frame's delay, the second shows frame 2.
  EXPECT_FALSE(other.Items()->Animate());
  EXPECT_TRUE(other.Items()->Animate());

  // An item still without a picture copies as one without a picture.
  container.Items()->Add()->SetName(u"Blank");
  // SetItems replaces the items already there instead of adding to them: the count is 2, not 3.
  ASSERT_NO_THROW(other.SetItems(container.Items()));
  ASSERT_EQ(other.Items()->Count(), 2);
  // The look-up returns a picture object even for the blank item; it is the picture that is empty,
  // not the pointer that is null.
  EXPECT_TRUE(other.FindPicture(u"blank")->Empty());
  EXPECT_FALSE(other.FindPicture(u"anim")->Empty());
}

TEST(PictureContainer, NamedPicturesTravelThroughAFormStream) {
  const std::vector<uint8_t> anim = FixtureBytes("anim.gif");
  const std::vector<uint8_t> single = FirstFrameOf(anim);
  TPictureContainer container(nullptr);
  TPictureItem* logo = container.Items()->Add();
  logo->SetName(u"Logo");
  logo->SetTag(5);
  LoadBytes(*logo->Picture(), anim);
  TPictureItem* still = container.Items()->Add();
  still->SetName(u"Still");
  LoadBytes(*still->Picture(), single);
  container.Items()->Add()->SetName(u"Blank");

  TMemoryStream form;
  form.WriteComponent(&container);
  form.SetPosition(0);
  TPictureContainer read(nullptr);
  // This item must be gone after reading: the count below is 3, with Logo first, so the stream's
  // items replace the reader's own.
  read.Items()->Add()->SetName(u"Replaced");
  form.ReadComponent(&read);

  // An assertion, since the loop below indexes three items and must not run with fewer.
  ASSERT_EQ(read.Items()->Count(), 3);
  const std::vector<uint8_t> none;
  const struct {
    const char16_t* name;
    int32_t tag;
    const std::vector<uint8_t>& bytes;
  } expected[] = {{u"Logo", 5, anim}, {u"Still", 0, single}, {u"Blank", 0, none}};
  for (int32_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    TPictureItem* item = read.Items()->Items(i);
    EXPECT_EQ(item->Name(), expected[i].name);
    EXPECT_EQ(item->Tag(), expected[i].tag);
    TMemoryStream bytes;
    item->Picture()->SaveToStream(bytes);
    // Comparing the bytes themselves shows that the picture data survives the trip unchanged, and
    // that the blank item comes back with none.
    EXPECT_EQ(std::vector<uint8_t>(bytes.Memory(), bytes.Memory() + bytes.Size()), expected[i].bytes);
    EXPECT_EQ(item->Picture()->Empty(), expected[i].bytes.empty());
  }
  EXPECT_EQ(read.FindPicture(u"logo")->FrameCount(), 3);
  EXPECT_EQ(read.FindPicture(u"still")->Width(), 4);
}

}  // namespace
