#pragma once
// The mirror relation over the drop-downs and edits with a button: one road
// of a key and mouse pair on a control read left to right and on the same
// control read right to left, and the comparison of what both left behind,
// the right-to-left picture seen in a mirror where it is laid out mirrored.
#include <gtest/gtest.h>

#include <algorithm>
#include <cassert>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "controls/dropdown/edit/daz_custom_drop_down.h"
#include "controls/dropdown/popup/drop_down_edit_button.h"
#include "controls/dropdown/popup/drop_down_form.h"
#include "controls/spin/spin_button.h"
#include "controls/spin/spin_edit.h"
#include "controls/tests/relations/key_and_mouse_roads.h"
#include "platform/tests/relations/relations.h"
#include "platform/ui/grids/custom_grid.h"

namespace control_mirror {

using control_key_and_mouse::N;
using control_key_and_mouse::TPair;
using control_key_and_mouse::TRoad;

// How a kind of control is read right to left, and where the rules of its
// list's own painting make the right-to-left picture differ from the
// mirror image.
struct TReading {
  // Reads a road's control right to left: its own reading and that of
  // whatever lays itself out by it.
  std::function<void(TWinControl&)> Read;
  // A cell of the list whose inside, with a pixel around it, is left out of
  // the comparison.
  std::function<bool(TCustomGrid& list, int32_t col, int32_t row)> CellLeftOut = {};
  // The list draws a frame along its window's edges, which lies over the
  // outer edge of its vertical scroll bar.
  std::function<bool(TCustomGrid& list)> FramesItsScrollBar = {};
};

// The rules of reading right to left that make the picture differ from the
// mirror image of the other, and what the comparison does for each.
using TAllowed = relations::TPictureRule;
inline constexpr TAllowed kAllowed[] = {
    {"the edit",
     "a drop-down's and the spin editor's button stands at the edit's right edge in every reading, and the edit is "
     "the class library's single-line edit, which aligns its text to the right and draws it the right way round: "
     "each pixel row of the edit left of the button is compared by its colours, not by their order, and the button "
     "as it is"},
    {"the popup's place",
     "a drop-down opens its popup at the edit's left edge in every reading: its place relative to the control, its "
     "frame and its contents are compared as they are, only a list the popup hosts that is a grid as a mirror image"},
    {"inside the cells",
     "the list draws the texts and images of its cells the right way round at their mirrored places, never "
     "mirrored themselves: inside each cell each pixel row is compared by its colours, not by their order"},
    {"the list's scroll bar",
     "the list's vertical scroll bar is the window system's: it stands left of the client area and is drawn as it "
     "is on the right"},
    {"the list's frame",
     "a list that draws a frame along its window's edges draws it over the outer edge of the scroll bar in either "
     "reading: the frame's column is seen in the mirror, and the bar's column it hides in the other picture is left "
     "out"},
    {"the selection face",
     "a list whose reading's rules give its selection face another size read right to left has its selected cells, "
     "with a pixel around them, left out"},
};

// A list in a popup is laid out mirrored when read right to left; the edit,
// its button and the popups' other contents are not.
inline bool LaidOutMirrored(TControl& control) { return dynamic_cast<TCustomGrid*>(&control) != nullptr; }

// The button an edit of the catalogue keeps at its right edge.
inline TWinControl* ButtonOf(TWinControl& control) {
  if (auto* drop = dynamic_cast<TDazCustomDropDown*>(&control)) return drop->Button();
  if (auto* spin = dynamic_cast<TZezSpinEdit*>(&control)) return spin->Button();
  return nullptr;
}

// One operation: a road of the catalogue's entry.
struct TOperation {
  const TPair* Pair;
  bool Keys;
  std::string Name;
};

// The operations of a catalogue's entry: its key road and, where it has
// one, its mouse road.
inline void AddOperations(const TPair& pair, std::vector<TOperation>& list) {
  for (const bool keys : {true, false})
    if (keys || pair.Roads == control_key_and_mouse::TRoads::Both)
      list.push_back({&pair, keys, pair.Name + (keys ? ", by the keys" : ", by the mouse")});
}

// A window's pixels with its frame.
struct TPicture {
  std::vector<COLORREF> Pixels;
  int32_t Width = 0, Height = 0;
  COLORREF At(int32_t x, int32_t y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
};

inline TPicture PictureOf(HWND window) {
  TPicture picture;
  picture.Pixels = TTestDriver::Pixels(window, picture.Width, picture.Height);
  return picture;
}

// A window's rectangle in another window's picture.
inline TRect Within(HWND window, HWND outer) {
  TRect r, o;
  GetWindowRect(window, &r);
  GetWindowRect(outer, &o);
  return {r.Left - o.Left, r.Top - o.Top, r.Right - o.Left, r.Bottom - o.Top};
}

// A control's client area in a window's picture.
inline TRect ClientWithin(TControl& control, HWND outer) {
  const TPoint origin = control.ClientToScreen({0, 0});
  TRect o;
  GetWindowRect(outer, &o);
  return {origin.x - o.Left, origin.y - o.Top, origin.x - o.Left + control.ClientWidth(),
          origin.y - o.Top + control.ClientHeight()};
}

inline std::string Show(const TRect& r) {
  return "(" + N(r.Left) + ", " + N(r.Top) + ")-(" + N(r.Right) + ", " + N(r.Bottom) + ")";
}

// What one road left behind.
struct TView {
  std::string State;
  std::vector<std::string> Events;
  std::vector<TPoint> Points;
  TPicture Form;
  // The drop-down's edit and its button in the form's picture.
  TRect Edit, Button;
  // The open popup's place relative to the control ("closed" without one),
  // its picture, the list's window and client area in it and the list's
  // shown cells in its client area.
  std::string Popup = "closed";
  TPicture PopupPicture;
  TRect List, ListClient;
  std::vector<TRect> Cells;
  // Per shown cell: left out of the comparison by the reading's rules.
  std::vector<bool> CellsLeftOut;
  bool FramedScrollBar = false;
};

inline void TakePopup(TDazCustomDropDown& drop, TView& view, const TReading& reading) {
  if (!drop.DroppedDown()) return;
  TDropDownForm* popup = drop.DropDownForm();
  // Relative to the control's client origin, as the place-on-the-screen
  // relation takes it.
  TRect place;
  GetWindowRect(popup->Handle(), &place);
  TPoint origin{0, 0};
  ClientToScreen(drop.Handle(), &origin);
  OffsetRect(place, -origin.x, -origin.y);
  view.Popup = "open at " + Show(place);
  view.PopupPicture = PictureOf(popup->Handle());
  auto* list = dynamic_cast<TCustomGrid*>(drop.DropDownControl());
  if (!list || !list->Visible()) return;
  view.List = Within(list->Handle(), popup->Handle());
  view.ListClient = ClientWithin(*list, popup->Handle());
  for (int32_t row = 0; row < list->RowCount(); ++row)
    for (int32_t col = 0; col < list->ColCount(); ++col)
      if (const TRect cell = list->CellRect(col, row); !IsRectEmpty(cell)) {
        view.Cells.push_back(cell);
        view.CellsLeftOut.push_back(reading.CellLeftOut && reading.CellLeftOut(*list, col, row));
      }
  view.FramedScrollBar = reading.FramesItsScrollBar && reading.FramesItsScrollBar(*list);
}

inline TView RunRoad(TTestDriver& driver, const TOperation& operation, int32_t caseNumber,
                     const std::vector<TPoint>* mirrorOf, const TReading& reading) {
  std::mt19937_64 random = relations::CaseGenerator("key and mouse " + operation.Pair->Name, caseNumber);
  TRoad road(driver);
  if (mirrorOf) {
    road.BeforeShow = reading.Read;
    road.MirrorOf = mirrorOf;
    road.Mirrors = LaidOutMirrored;
  }
  const TPair::TSubject subject = operation.Pair->Make(road, random);
  (operation.Keys ? subject.Keys : subject.Mouse)(road);
  const control_key_and_mouse::TView taken = road.Take(subject.State());
  TView view;
  view.State = taken.State;
  view.Events = taken.Events;
  view.Points = road.Points;
  view.Form = PictureOf(road.Form->Handle());
  TWinControl* button = ButtonOf(*road.Shown);
  assert(button);
  view.Edit = Within(road.Shown->Handle(), road.Form->Handle());
  view.Button = Within(button->Handle(), road.Form->Handle());
  if (auto* drop = dynamic_cast<TDazCustomDropDown*>(road.Shown)) {
    TakePopup(*drop, view, reading);
    // A popup left open closes before its form goes.
    if (drop->DroppedDown()) drop->HideDropDown(true);
    road.Settle();
  }
  return view;
}

// A pixel row's colours, not their order.
inline std::vector<COLORREF> Sorted(std::vector<COLORREF> colours) {
  std::ranges::sort(colours);
  return colours;
}

// How the form's right-to-left picture differs from the other's: the same
// outside the edit, the edit's rows left of the button by their colours,
// the button as it is.
inline std::string FormDifferences(const TView& plain, const TView& mirrored) {
  if (plain.Form.Width != mirrored.Form.Width || plain.Form.Height != mirrored.Form.Height)
    return "  form picture sizes differ\n";
  if (plain.Edit != mirrored.Edit || plain.Button != mirrored.Button)
    return "  the edit or its button lies elsewhere: " + Show(plain.Edit) + " " + Show(plain.Button) + " / " +
           Show(mirrored.Edit) + " " + Show(mirrored.Button) + "\n";
  const TPicture& a = plain.Form;
  const TPicture& b = mirrored.Form;
  const TRect& edit = plain.Edit;
  const int32_t textRight = std::clamp(plain.Button.Left, edit.Left, edit.Right);
  std::string text;
  size_t differing = 0;
  TPoint first{};
  for (int32_t y = 0; y < a.Height; ++y) {
    const bool editRow = y >= edit.Top && y < edit.Bottom;
    if (editRow) {
      std::vector<COLORREF> shown, expected;
      for (int32_t x = edit.Left; x < textRight; ++x) expected.push_back(a.At(x, y)), shown.push_back(b.At(x, y));
      if (Sorted(expected) != Sorted(shown) && text.empty())
        text = "  the colours of the edit's pixel row " + N(y - edit.Top) + " left of its button differ\n";
    }
    for (int32_t x = 0; x < a.Width; ++x) {
      if (editRow && x >= edit.Left && x < textRight) continue;
      if (a.At(x, y) != b.At(x, y) && differing++ == 0) first = {x, y};
    }
  }
  if (differing)
    text += "  " + N(static_cast<int64_t>(differing)) +
            " pixels of the form outside the edit's text differ, the first at (" + N(first.x) + ", " + N(first.y) +
            ") of the form's window\n";
  return text;
}

// The left-to-right popup as the right-to-left one should show it: the
// list's client area mirrored, its vertical scroll bar moved to the client
// area's left, the rest as it is.
inline std::vector<COLORREF> SeenInMirror(const TView& plain, int32_t barWidth) {
  const TPicture& p = plain.PopupPicture;
  const TRect& c = plain.ListClient;
  std::vector<COLORREF> seen = p.Pixels;
  for (int32_t y = c.Top; y < c.Bottom; ++y)
    for (int32_t x = c.Left; x < c.Right + barWidth; ++x) {
      const int32_t inBlock = x - c.Left;
      seen[static_cast<size_t>(y) * p.Width + x] =
          inBlock < barWidth ? p.At(c.Right + inBlock, y) : p.At(c.Right - 1 - (inBlock - barWidth), y);
    }
  return seen;
}

inline std::string PopupDifferences(const TView& plain, const TView& mirrored) {
  if (plain.Popup != mirrored.Popup) return "  popup: " + plain.Popup + " / " + mirrored.Popup + "\n";
  if (plain.Popup == "closed") return "";
  const TPicture& a = plain.PopupPicture;
  const TPicture& b = mirrored.PopupPicture;
  if (a.Width != b.Width || a.Height != b.Height) return "  popup picture sizes differ\n";
  if (plain.List != mirrored.List || plain.ListClient.Width() != mirrored.ListClient.Width() ||
      plain.ListClient.Height() != mirrored.ListClient.Height())
    return "  the list lies elsewhere in the popup or has another size: " + Show(plain.ListClient) + " / " +
           Show(mirrored.ListClient) + "\n";
  // The vertical scroll bar's width: the client area starts that far right.
  const int32_t barWidth = mirrored.ListClient.Left - plain.ListClient.Left;
  if (barWidth < 0 || (barWidth > 0 && plain.ListClient.Right + barWidth > plain.List.Right))
    return "  the list's client area lies elsewhere: " + Show(plain.ListClient) + " / " + Show(mirrored.ListClient) +
           "\n";
  std::vector<COLORREF> seen = SeenInMirror(plain, barWidth);
  auto index = [&a](int32_t x, int32_t y) { return static_cast<size_t>(y) * a.Width + x; };
  std::vector<bool> inCell(seen.size());
  const TRect& client = mirrored.ListClient;
  // A frame along the list's window edges lies over the scroll bar's outer
  // edge in either reading: its column is seen in the mirror, and the bar's
  // column it hides in the other picture is left out.
  if (plain.FramedScrollBar && barWidth > 1)
    for (int32_t y = client.Top; y < client.Bottom; ++y) {
      seen[index(client.Left - barWidth, y)] = a.At(plain.ListClient.Right + barWidth - 1, y);
      inCell[index(client.Left - 1, y)] = true;
    }
  std::string text;
  for (size_t i = 0; i < plain.Cells.size(); ++i) {
    const TRect& cell = plain.Cells[i];
    // The cell's place in the right-to-left picture.
    const int32_t left = std::max(client.Left + client.Width() - cell.Right, client.Left);
    const int32_t right = std::min(client.Left + client.Width() - cell.Left, client.Right);
    if (plain.CellsLeftOut[i]) {
      for (int32_t y = std::max(client.Top + cell.Top - 1, client.Top);
           y < std::min(client.Top + cell.Bottom + 1, client.Bottom); ++y)
        for (int32_t x = std::max(left - 1, client.Left); x < std::min(right + 1, client.Right); ++x)
          inCell[index(x, y)] = true;
      continue;
    }
    for (int32_t y = client.Top + cell.Top; y < std::min(client.Top + cell.Bottom, client.Bottom); ++y) {
      std::vector<COLORREF> expected, shown;
      for (int32_t x = left; x < right; ++x) {
        inCell[index(x, y)] = true;
        expected.push_back(seen[index(x, y)]);
        shown.push_back(b.Pixels[index(x, y)]);
      }
      if (Sorted(expected) != Sorted(shown) && text.empty())
        text = "  the colours of a pixel row inside a cell of the list differ, the first in the cell at (" + N(left) +
               ", " + N(client.Top + cell.Top) + ") of the popup, row " + N(y) + "\n";
    }
  }
  size_t differing = 0, first = 0;
  for (size_t i = 0; i < seen.size(); ++i)
    if (!inCell[i] && seen[i] != b.Pixels[i] && differing++ == 0) first = i;
  if (differing)
    text += "  " + N(static_cast<int64_t>(differing)) +
            " pixels of the popup outside the list's cells differ from the mirror image, the first at (" +
            N(static_cast<int64_t>(first % a.Width)) + ", " + N(static_cast<int64_t>(first / a.Width)) + ")\n";
  return text;
}

inline std::string Differences(const TView& plain, const TView& mirrored) {
  std::string text;
  if (plain.State != mirrored.State) text += "  state: " + plain.State + "  !=  " + mirrored.State + "\n";
  text += relations::EventDifferences(plain.Events, mirrored.Events);
  return text + FormDifferences(plain, mirrored) + PopupDifferences(plain, mirrored);
}

// One case of an operation: left to right against right to left.
inline void CheckCase(TTestDriver& driver, const TOperation& operation, int32_t caseNumber, const TReading& reading) {
  const TView plain = RunRoad(driver, operation, caseNumber, nullptr, reading);
  const TView mirrored = RunRoad(driver, operation, caseNumber, &plain.Points, reading);
  std::string differences = Differences(plain, mirrored);
  if (!differences.empty())
    for (const TAllowed& allowed : kAllowed)
      differences += std::string("  (") + allowed.What + ": " + allowed.Rule + ")\n";
  EXPECT_TRUE(differences.empty()) << relations::Reproducer("mirror", operation.Name, caseNumber, plain.State + "\n")
                                   << "  " << operation.Pair->Rule << "\n"
                                   << "  left to right / right to left:\n"
                                   << differences;
}

}  // namespace control_mirror
