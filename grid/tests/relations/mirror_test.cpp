// Mirror: an operation on a grid read right to left gives what the same
// operation gives on the same grid read left to right, seen in a mirror. The
// right-to-left road presses Right where the other presses Left and the
// other way round, and presses, drags and turns the wheel at the mirror
// image, within the client area, of each point the other used (so that a
// drag rightwards becomes one leftwards); afterwards both must show the same
// cell texts, current cell, selection, scroll position and editing state, fire
// the same events with the same indexes (its Left and Right keys logged as
// the other road's), export the same, and show the mirror image of the
// other's picture.
//
// The operations are the grid relations' catalogue (the grid's key table,
// its editor key navigation, the clicks, drags and wheel turns of its mouse
// handling and its export entry points), each on a scene built by one of the three roads of the
// filter-and-hiding relation, so that filtered and hidden rows meet the
// mirror too.
//
// Where the right-to-left rules make the two pictures differ, the
// comparison follows them (kAllowed below names each rule).
//
// The seed, the number of cases and a single case come from the relations
// harness (VLM_RELATIONS_SEED, VLM_RELATIONS_CASES, VLM_RELATIONS_CASE).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "grid/dragdrop/drop_formats.h"
#include "grid/tests/relations/grid_catalogue.h"
#include "platform/tests/support/middle_east_scope.h"
#include "platform/tests/support/test_folder.h"

namespace mirror {

using grid_catalogue::Describe;
using grid_catalogue::Differences;
using grid_catalogue::MakeScene;
using grid_catalogue::NameOf;
using grid_catalogue::Operations;
using grid_catalogue::RunRoad;
using grid_catalogue::TOperation;
using grid_catalogue::TRoad;
using grid_catalogue::TRoadKind;
using grid_catalogue::TScene;
using grid_catalogue::TView;

// The rules of reading right to left that make the mirror image differ from
// what is shown, and what the comparison does for each.
using TAllowed = relations::TPictureRule;
constexpr TAllowed kAllowed[] = {
    {"inside the cells",
     "texts, check boxes and other glyphs are drawn the right way round at their mirrored places, never mirrored "
     "themselves: inside each cell shown, each pixel row is compared by its colours, not by their order"},
    {"cells cut by the client area's side",
     "a text or glyph stands at its cell's mirrored side but still reads the right way round, so where the client "
     "area's left or right edge cuts a cell, the other end of it shows (the start of a text left to right, its end "
     "right to left): such a cell is compared by which colours it holds as a whole, not row by row nor how many of "
     "each"},
    {"focus rectangles",
     "focus rectangles (the current cell's, and the one around a focused check box) invert every other pixel of "
     "the screen, not of the mirror image: in the cells of the current cell's row a colour and its inverse count "
     "as one"},
    {"the search bar",
     "the search bar is a panel of controls of its own, laid out mirrored with each control drawn the right way "
     "round (its own tests hold that): its area is left out"},
    {"frame and scroll bars",
     "the window's frame and scroll bars are the window system's and are not mirrored: the vertical scroll bar "
     "stands left of the client area and is drawn as it is on the right; the border and the horizontal scroll bar "
     "are drawn the same way on both"},
};

// The left-to-right picture as the right-to-left road should show it: the
// client area mirrored, the vertical scroll bar (with the corner below it)
// moved to the client area's left, the rest as it is.
std::vector<COLORREF> SeenInMirror(const TView& plain, int32_t barWidth) {
  const TRect& c = plain.Client;
  std::vector<COLORREF> seen = plain.Pixels;
  auto at = [&plain](int32_t x, int32_t y) { return plain.Pixels[static_cast<size_t>(y) * plain.Width + x]; };
  // The rows of the client area and of the horizontal scroll bar below it.
  for (int32_t y = c.Top; y < plain.Height - c.Top; ++y) {
    for (int32_t x = c.Left; x < c.Right + barWidth; ++x) {
      const int32_t inBlock = x - c.Left;
      COLORREF pixel;
      if (inBlock < barWidth)
        pixel = at(c.Right + inBlock, y);
      else if (y < c.Bottom)
        pixel = at(c.Right - 1 - (inBlock - barWidth), y);
      else
        pixel = at(c.Left + inBlock - barWidth, y);
      seen[static_cast<size_t>(y) * plain.Width + x] = pixel;
    }
  }
  return seen;
}

// How the right-to-left picture differs from the mirror image of the other.
std::string PictureDifferences(const TView& plain, const TView& mirrored) {
  if (plain.Width != mirrored.Width || plain.Height != mirrored.Height) return "  picture sizes differ\n";
  if (plain.Client.Width() != mirrored.Client.Width() || plain.Client.Height() != mirrored.Client.Height() ||
      plain.VerticalBar != mirrored.VerticalBar)
    return "  client areas or scroll bars differ\n";
  const int32_t barWidth = plain.VerticalBar ? mirrored.Client.Left - plain.Client.Left : 0;
  if (mirrored.Client.Left != plain.Client.Left + barWidth || barWidth < 0) return "  the client area lies elsewhere\n";
  const std::vector<COLORREF> seen = SeenInMirror(plain, barWidth);
  const TRect& client = mirrored.Client;
  auto index = [&plain](int32_t x, int32_t y) { return static_cast<size_t>(y) * plain.Width + x; };
  std::vector<bool> inCell(seen.size());
  std::vector<bool> underBar(plain.Height);
  for (const TRect& bar : plain.SearchBars)
    for (int32_t y = std::max(client.Top + bar.Top, client.Top); y < std::min(client.Top + bar.Bottom, client.Bottom);
         ++y) {
      underBar[y] = true;
      for (int32_t x = client.Left; x < client.Right; ++x) inCell[index(x, y)] = true;
    }
  std::string text;
  for (const TRect& cell : plain.Cells) {
    // The cell's place in the right-to-left picture, inside the client area.
    const int32_t left = std::max(client.Left + plain.Client.Width() - cell.Right, client.Left);
    const int32_t right = std::min(client.Left + plain.Client.Width() - cell.Left, client.Right);
    const bool focusRow = cell.Top == plain.Current.Top && cell.Bottom == plain.Current.Bottom;
    const bool cut = cell.Left < 0 || cell.Right > plain.Client.Width();
    auto colour = [focusRow](COLORREF c) { return focusRow ? std::min(c, c ^ 0xFFFFFFu) : c; };
    std::vector<COLORREF> cutExpected, cutShown;
    for (int32_t y = client.Top + cell.Top; y < std::min(client.Top + cell.Bottom, client.Bottom); ++y) {
      if (underBar[y]) continue;
      std::vector<COLORREF> expected, shown;
      for (int32_t x = left; x < right; ++x) {
        inCell[index(x, y)] = true;
        expected.push_back(colour(seen[index(x, y)]));
        shown.push_back(colour(mirrored.Pixels[index(x, y)]));
      }
      if (cut) {
        cutExpected.insert(cutExpected.end(), expected.begin(), expected.end());
        cutShown.insert(cutShown.end(), shown.begin(), shown.end());
        continue;
      }
      std::ranges::sort(expected);
      std::ranges::sort(shown);
      if (expected != shown && text.empty())
        text = "  the colours of a pixel row inside a cell differ, the first in the cell at (" + std::to_string(left) +
               ", " + std::to_string(client.Top + cell.Top) + ") of the window, row " + std::to_string(y) + "\n";
    }
    auto colours = [](std::vector<COLORREF> pixels) {
      std::ranges::sort(pixels);
      pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
      return pixels;
    };
    if (colours(cutExpected) != colours(cutShown) && text.empty())
      text = "  the colours of a cell cut by the client area's side differ, the cell at (" + std::to_string(left) +
             ", " + std::to_string(client.Top + cell.Top) + ") of the window\n";
  }
  size_t differing = 0, first = 0;
  for (size_t i = 0; i < seen.size(); ++i)
    if (!inCell[i] && seen[i] != mirrored.Pixels[i] && differing++ == 0) first = i;
  if (differing)
    text += "  " + std::to_string(differing) +
            " pixels outside the cells differ from the mirror image, the first at (" +
            std::to_string(first % plain.Width) + ", " + std::to_string(first / plain.Width) + ") of the window, " +
            std::to_string(seen[first]) + " expected, " + std::to_string(mirrored.Pixels[first]) + " shown\n";
  return text;
}

// A view without its picture, for the comparison of the rest.
TView WithoutPicture(TView view) {
  view.Pixels.clear();
  view.Width = view.Height = 0;
  return view;
}

class MirrorRelationsTest : public ::testing::TestWithParam<size_t> {
 protected:
  void SetUp() override { RegisterDropFormats(); }
  TTestDriver Driver;
  TestFolder Folder{"mirror"};
  MiddleEastScope hebrew;
};

// A plain test run takes one case of every entry; VLM_RELATIONS_CASES asks
// for that many cases of each (scripts/relations.sh), VLM_RELATIONS_CASE
// for one.
TEST_P(MirrorRelationsTest, RightToLeftIsTheMirrorImage) {
  const TOperation& operation = Operations()[GetParam()];
  auto body = [&](int32_t caseNumber) {
    std::mt19937_64 random = relations::CaseGenerator("mirror " + operation.Name, caseNumber);
    const TScene scene = MakeScene(random);
    const TRoadKind kind = static_cast<TRoadKind>(random() % 3);
    const TView plain = RunRoad(Driver, scene, kind, operation, Folder.Path());
    const TView mirrored = RunRoad(Driver, scene, kind, operation, Folder.Path(), &plain.Clicks);
    std::string differences =
        Differences(WithoutPicture(plain), WithoutPicture(mirrored)) + PictureDifferences(plain, mirrored);
    for (const std::string& event : mirrored.WrongSenders)
      differences += "  " + event + " came from another Sender than the grid\n";
    if (!differences.empty())
      for (const TAllowed& allowed : kAllowed)
        differences += std::string("  (") + allowed.What + ": " + allowed.Rule + ")\n";
    EXPECT_TRUE(differences.empty()) << relations::Reproducer("mirror", operation.Name, caseNumber, Describe(scene))
                                     << "  built " << NameOf(kind) << "; from " << NameOf(operation.Source) << ": "
                                     << operation.Description << "\n"
                                     << grid_catalogue::CoversText(operation.Covers)
                                     << "  left to right / right to left:\n"
                                     << differences;
  };
  relations::ForEachCase(1, body);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, MirrorRelationsTest, ::testing::Range(size_t{0}, Operations().size()),
                         [](const auto& info) { return relations::TestName(Operations()[info.param].Name); });

}  // namespace mirror
