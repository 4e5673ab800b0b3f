/*
 * Drags controls about on one form with scripted mouse and key input. The fixture sets up a
 * source, a target that accepts it and a refuser, whose handlers all write to one event log, so
 * comparing EventLog() checks both which events ran and their order. RunUntilIdle has to process
 * the input before the log is read. A drag begins either by itself on a press, through
 * dmAutomatic, or by a call to BeginDrag, and ends by release, by Escape or with the death of its
 * source.
 */
#include <gtest/gtest.h>

#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/dragdrop/control_drag.h"
#include "platform/ui/windowing/input.h"

namespace {

std::string Name(TObject* o) {
  auto* c = dynamic_cast<TComponent*>(o);
  // A null object fails the cast as well, so a drag that ends without a target is logged as "nil".
  return c ? StringToAnsi(c->Name()) : std::string("nil");
}

class ControlDrag : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Source = Add<TCustomControl>(Bounds(10, 10, 100, 100));
    Source->SetName(u"source");
    Target = Add<TCustomControl>(Bounds(200, 10, 100, 100));
    Target->SetName(u"target");
    Refuser = Add<TCustomControl>(Bounds(10, 150, 100, 100));
    Refuser->SetName(u"refuser");
    // The press itself begins the drag in this mode, so OnMouseDown should not run; its handler
    // below is there to show up in the log if it does.
    Source->SetDragMode(dmAutomatic);
    Source->OnMouseDown = [](TObject*, TMouseButton, TShiftState, int32_t, int32_t) { LogEvent("source", "OnMouseDown"); };
    Source->OnStartDrag = [](TObject*, TDragObject*&) { LogEvent("source", "OnStartDrag"); };
    Source->OnEndDrag = [](TObject*, TObject* target, int32_t x, int32_t y) {
      LogEvent("source", "OnEndDrag(" + Name(target) + "," + std::to_string(x) + "," + std::to_string(y) + ")");
    };
    // Indexed by the TDragState value, so the order must match that enum. Being static, the array
    // can be used in the lambda without a capture.
    static const char* const kStates[] = {"enter", "leave", "move"};
    auto over = [](TObject* sender, TObject* source, int32_t x, int32_t y, TDragState state, bool& accept) {
      // The match is on the start of the name, so "source2" of the drag image test is accepted
      // too. The refuser shares this handler and declines because its own name is not "target".
      accept = Name(sender) == "target" && Name(source).rfind("source", 0) == 0;
      LogEvent(Name(sender), std::string("OnDragOver(") + kStates[state] + "," + std::to_string(x) + "," +
                                 std::to_string(y) + ")");
    };
    Target->OnDragOver = over;
    Refuser->OnDragOver = over;
    Target->OnDragDrop = [](TObject*, TObject* source, int32_t x, int32_t y) {
      LogEvent("target", "OnDragDrop(" + Name(source) + "," + std::to_string(x) + "," + std::to_string(y) + ")");
    };
    ShowForm();
  }
  // Presses in the source and moves along the path.
  void PressAndMove(std::vector<TPoint> path) {
    // The button is still down on return; the test has to release it, cancel the drag or destroy
    // the source.
    Driver.MouseMove(At(Source, {20, 20}));
    Driver.MouseDown(At(Source, {20, 20}));
    for (TPoint p : path) Driver.MouseMove(p);
    Driver.RunUntilIdle();
  }

  TCustomControl *Source = nullptr, *Target = nullptr, *Refuser = nullptr;
};

// Images of one red 8 x 8 square, dragged by its centre.
class TImageControl : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  TDragImageList* GetDragImages() override {
    // The list is built on the first request and stays with the control; the caller gets a plain
    // pointer that it must not delete.
    if (!FImages) {
      FImages = std::make_unique<TDragImageList>(8, 8);
      TBitmap square;
      square.SetSize(8, 8);
      square.Canvas()->Brush()->SetColor(clRed);
      square.Canvas()->FillRect(Rect(0, 0, 8, 8));
      FImages->Add(&square, nullptr);
      // With the hot spot at 4,4 the 8 x 8 image covers the pixels from 4 before the cursor to 3
      // after it, both across and down.
      FImages->SetDragImage(0, 4, 4);
    }
    return FImages.get();
  }

 private:
  std::unique_ptr<TDragImageList> FImages;
};

}  // namespace

TEST_F(ControlDrag, AutomaticDragDropsOnAnAcceptingControl) {
  // The first point lies 3 and 2 pixels from the press at 20,20 and logs nothing. The second gives
  // the enter and the third the move; the release at that same third point adds no further
  // OnDragOver.
  PressAndMove({At(Source, {23, 22}), At(Target, {5, 6}), At(Target, {7, 8})});
  EXPECT_TRUE(Source->Dragging());
  EXPECT_EQ(GetCursor(), Screen()->Cursors(crDrag));
  Driver.MouseUp(At(Target, {7, 8}));
  Driver.RunUntilIdle();
  EXPECT_EQ(EventLog(), (std::vector<std::string>{"source.OnStartDrag", "target.OnDragOver(enter,5,6)",
                                                  "target.OnDragOver(move,7,8)", "target.OnDragDrop(source,7,8)",
                                                  "source.OnEndDrag(target,7,8)"}))
      << "the press starts the drag instead of reaching OnMouseDown; a move within the threshold drags nothing";
  EXPECT_FALSE(Source->Dragging());
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ControlDrag, EscapeCancelsAndTheTargetIsLeft) {
  PressAndMove({At(Target, {5, 6})});
  Driver.PressKey(VK_ESCAPE);
  Driver.RunUntilIdle();
  // The leave carries the last position over the target, while the cancelled end reports no target
  // and 0,0.
  EXPECT_EQ(EventLog(), (std::vector<std::string>{"source.OnStartDrag", "target.OnDragOver(enter,5,6)",
                                                  "target.OnDragOver(leave,5,6)", "source.OnEndDrag(nil,0,0)"}));
  EXPECT_FALSE(Source->Dragging());
  // Escape ended the drag with the button still down, so the release arrives as ordinary input.
  Driver.MouseUp(At(Target, {5, 6}));
  Driver.RunUntilIdle();
  EXPECT_EQ(EventLog().size(), 4u) << "the release after a cancel drops nothing";
}

TEST_F(ControlDrag, ReleasingOverARefusingControlCancels) {
  PressAndMove({At(Target, {5, 6}), At(Refuser, {9, 9})});
  EXPECT_EQ(GetCursor(), Screen()->Cursors(crNoDrop));
  Driver.MouseUp(At(Refuser, {9, 9}));
  Driver.RunUntilIdle();
  // The target sits at 200,10 and the refuser at 10,150, so 9,9 in the refuser is 19,159 on the
  // form, and 19 - 200 = -181 and 159 - 10 = 149 in the target. A refusing control still gets its
  // enter and leave; only the drop is withheld.
  EXPECT_EQ(EventLog(), (std::vector<std::string>{"source.OnStartDrag", "target.OnDragOver(enter,5,6)",
                                                  "target.OnDragOver(leave,-181,149)" /* in its own coordinates */,
                                                  "refuser.OnDragOver(enter,9,9)", "refuser.OnDragOver(leave,9,9)",
                                                  "source.OnEndDrag(nil,0,0)"}));
}

TEST_F(ControlDrag, BeginDragImmediatelyShowsTheDragImageUnderTheCursor) {
  auto* imaged = Add<TImageControl>(Bounds(120, 150, 50, 50));
  imaged->SetName(u"source2");
  // This control has no automatic drag mode, so the press reaches the handler. Passing true starts
  // the drag at once, without waiting for the mouse to pass the threshold.
  imaged->OnMouseDown = [imaged](TObject*, TMouseButton, TShiftState, int32_t, int32_t) { imaged->BeginDrag(true); };
  imaged->SetDragCursor(crHandPoint);
  Driver.MouseMove(At(imaged, {5, 5}));
  Driver.MouseDown(At(imaged, {5, 5}));
  TPoint over = At(Target, {50, 50});
  Driver.MouseMove(over);
  Driver.RunUntilIdle();
  ASSERT_NE(DragImageWindow(), nullptr);
  // COLORREF keeps red in its low byte, so 0x0000FF is the red of the square. Offsets -4 and +3
  // are its outermost pixels, and +4 is just outside.
  EXPECT_EQ(Driver.ScreenPixel({over.x - 4, over.y - 4}), COLORREF(0x0000FF)) << "the hot spot sits under the cursor";
  EXPECT_EQ(Driver.ScreenPixel({over.x + 3, over.y + 3}), COLORREF(0x0000FF));
  EXPECT_NE(Driver.ScreenPixel({over.x + 4, over.y + 4}), COLORREF(0x0000FF));
  EXPECT_EQ(FindDragTarget(over, false), Target) << "the image does not hide the target";
  EXPECT_EQ(GetCursor(), Screen()->Cursors(crHandPoint)) << "the accepted drag shows the source's cursor";
  Driver.MouseUp(over);
  Driver.RunUntilIdle();
  EXPECT_EQ(DragImageWindow(), nullptr);
  EXPECT_EQ(EventLog().back(), "target.OnDragDrop(source2,50,50)");
}

TEST_F(ControlDrag, ASourceDestroyedDuringTheDragEndsIt) {
  PressAndMove({At(Target, {5, 6})});
  delete Source;
  // Cleared so that nothing reaches the deleted control through the fixture.
  Source = nullptr;
  EXPECT_EQ(DragControl(), nullptr);
  EXPECT_EQ(GetCapture(), nullptr);
  Driver.MouseUp(At(Target, {5, 6}));
  Driver.RunUntilIdle();
  // The enter is still the last entry: the ended drag logs no leave and no OnEndDrag, and the
  // later release drops nothing.
  EXPECT_EQ(EventLog().back(), "target.OnDragOver(enter,5,6)");
}
