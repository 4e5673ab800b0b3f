/*
 * Runs whole OLE drags between top-level windows and compares the calls made to the drop source
 * and drop targets with one shared log. The fixture's message handler calls DoDragDrop from the
 * source window's first mouse move with the button held, and that call returns only when the drag
 * has ended. The moves and the ending are therefore handed to the driver first, and RunUntilIdle
 * then plays them through the drag loop. Registration, argument checks and cursors are tested on
 * the same windows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tests/ui/recording_window.h"
#include "platform/ui/dragdrop/ole_drag_drop.h"
#include "platform/ui/windowing/cursors.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

std::vector<std::string>& Log() {
  // One log for source, targets and fixture keeps their calls in a single order. It outlives a
  // test, so SetUp clears it.
  static std::vector<std::string> log;
  return log;
}

std::string Keys(DWORD keys) {
  std::string s;
  if (keys & MK_LBUTTON) s += "L";
  if (keys & MK_SHIFT) s += "S";
  if (keys & MK_CONTROL) s += "C";
  return s.empty() ? "-" : s;
}

// Goes on while the left button is held, drops on its release, cancels on Escape.
class TLogSource : public TInterfacedObject<IDropSource> {
 public:
  HRESULT QueryContinueDrag(BOOL escape, DWORD keys) override {
    // Escape is looked at before the button, so it cancels even while the button is held. Only the
    // queries that end the drag are logged; one entry per mouse move would swamp the log.
    if (escape) {
      Log().push_back("Query(esc)");
      return DRAGDROP_S_CANCEL;
    }
    if (!(keys & MK_LBUTTON)) {
      Log().push_back("Query(drop)");
      return DRAGDROP_S_DROP;
    }
    return S_OK;
  }
  HRESULT GiveFeedback(DROPEFFECT effect) override {
    Log().push_back("Feedback(" + std::to_string(effect) + ")");
    // Leaves the cursor to DoDragDrop, which the cursor test depends on.
    return DRAGDROP_S_USEDEFAULTCURSORS;
  }
};

// Takes Unicode text: copy with Ctrl, move otherwise; refuses other data.
class TLogTarget : public TInterfacedObject<IDropTarget> {
 public:
  explicit TLogTarget(std::string name) : FName(std::move(name)) {}
  HRESULT DragEnter(IDataObject* data, DWORD keys, TPoint pt, DROPEFFECT* effect) override {
    // Decided once on entry and kept, since DragOver gets no data object to ask. On the way in,
    // the effect holds what the source allows; on the way out, the target's choice.
    FAccepts = data->QueryGetData(GlobalFormat(CF_UNICODETEXT)) == S_OK;
    Log().push_back(FName + ".Enter(" + Keys(keys) + "," + Point(pt) + ")");
    *effect = Choose(keys, *effect);
    return S_OK;
  }
  HRESULT DragOver(DWORD keys, TPoint pt, DROPEFFECT* effect) override {
    Log().push_back(FName + ".Over(" + Keys(keys) + "," + Point(pt) + ")");
    *effect = Choose(keys, *effect);
    return S_OK;
  }
  HRESULT DragLeave() override {
    Log().push_back(FName + ".Leave");
    return S_OK;
  }
  HRESULT Drop(IDataObject* data, DWORD keys, TPoint pt, DROPEFFECT* effect) override {
    STGMEDIUM medium;
    if (data->GetData(GlobalFormat(CF_UNICODETEXT), &medium) == S_OK) {
      // The text is read while the block is locked, before ReleaseStgMedium gives the block up.
      Dropped = reinterpret_cast<const char16_t*>(GlobalLock(medium.hGlobal));
      GlobalUnlock(medium.hGlobal);
      ReleaseStgMedium(&medium);
    }
    Log().push_back(FName + ".Drop(" + Keys(keys) + "," + Point(pt) + ")");
    *effect = Choose(keys, *effect);
    return S_OK;
  }
  String Dropped;

 private:
  DROPEFFECT Choose(DWORD keys, DROPEFFECT allowed) const {
    if (!FAccepts) return DROPEFFECT_NONE;
    // Ctrl answers copy without looking at the allowed effects, and so does a source that does not
    // allow move. With only DROPEFFECT_LINK allowed the answer is still copy, and it is DoDragDrop
    // that must reduce it to none.
    return (keys & MK_CONTROL) ? DROPEFFECT_COPY : (allowed & DROPEFFECT_MOVE) ? DROPEFFECT_MOVE : DROPEFFECT_COPY;
  }
  static std::string Point(TPoint p) { return std::to_string(p.x) + ":" + std::to_string(p.y); }
  std::string FName;
  bool FAccepts = false;
};

class OleDragDrop : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Log().clear();
    // Has to come before RegisterDragDrop, which otherwise fails with CO_E_NOTINITIALIZED.
    OleInitialize(nullptr);
    Source = TopLevel(Bounds(100, 100, 200, 200), WS_POPUP | WS_VISIBLE);
    Target = TopLevel(Bounds(400, 100, 200, 200), WS_POPUP | WS_VISIBLE);
    // Covers 450,150 to 500,200 on the screen and is not registered, so a drag over it belongs to
    // Target.
    TargetChild = Child(Target, Bounds(50, 50, 50, 50));
    Other = TopLevel(Bounds(700, 100, 100, 100), WS_POPUP | WS_VISIBLE);
    OtherTarget = new TLogTarget("other");
    DropTarget = new TLogTarget("target");
    EXPECT_EQ(RegisterDragDrop(Target, DropTarget.Get()), S_OK);
    EXPECT_EQ(RegisterDragDrop(Other, OtherTarget.Get()), S_OK);
    // The pointer takes over the reference the new object starts with; the tests that expect a
    // RefCount of 1 build on that.
    Data = new TGlobalDataObject();
    Data->SetUnicodeText(u"fish");
    // The source starts the drag on its first move with the button held.
    TestHandler() = [this](HWND w, UINT m, WPARAM wParam, LPARAM, LRESULT&) {
      if (w == Source && m == WM_MOUSEMOVE && (wParam & MK_LBUTTON) && !Started) {
        // Set before the call, because the button is still held and a further move must not start
        // a second drag. A test that drags again resets it first.
        Started = true;
        TComPtr<IDropSource> source(new TLogSource());
        Result = DoDragDrop(Data.Get(), source.Get(), OkEffects, &Effect);
        // Logged after DoDragDrop has returned, so "done" closes the log of every drag.
        Log().push_back("done");
      }
      return false;
    };
  }
  void TearDown() override {
    // Revokes the registrations still left while their windows exist.
    OleUninitialize();
    DestroyAllWindows();
    WindowTest::TearDown();
  }
  // Presses in the source, moves along the path and ends with a release (or a key).
  void Drag(std::vector<TPoint> path, UINT endKey = 0, TShiftState shift = {}) {
    // The press lies inside Source and the move to 160,150 starts the drag. The path must hold at
    // least one point, since the release happens at its last one.
    Driver.MouseMove({150, 150});
    Driver.MouseDown({150, 150});
    Driver.MouseMove({160, 150});
    for (TPoint p : path) Driver.MouseMove(p);
    if (endKey) Driver.PressKey(endKey, shift);
    // Sent after an ending key as well, so that the button is not left down for the next drag.
    Driver.MouseUp(path.back());
    Driver.RunUntilIdle();
  }

  HWND Source = nullptr, Target = nullptr, TargetChild = nullptr, Other = nullptr;
  TComPtr<TLogTarget> DropTarget, OtherTarget;
  TComPtr<TGlobalDataObject> Data;
  bool Started = false;
  DROPEFFECT OkEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE;
  // Not an effect any test expects, so a check passes only if DoDragDrop has written its result
  // here.
  DROPEFFECT Effect = 12345;
  HRESULT Result = E_FAIL;
};

}  // namespace

TEST_F(OleDragDrop, DragToAnotherWindowCallsTheTargetAndSourceInOrder) {
  // The point 460,160 is over the child, yet the target goes on getting Over calls without a leave
  // between. Feedback(2) is the move effect. Drop shows "-" because the button is already up by
  // then.
  Drag({{420, 120}, {460, 160}, {470, 170}});
  EXPECT_EQ(Log(), (std::vector<std::string>{
                       "Feedback(0)",                                  // start: over the source, no target
                       "target.Enter(L,420:120)", "Feedback(2)",       // over the target
                       "target.Over(L,460:160)", "Feedback(2)",        // over its unregistered child
                       "target.Over(L,470:170)", "Feedback(2)",
                       "Query(drop)", "target.Drop(-,470:170)", "done"}));
  EXPECT_EQ(Result, DRAGDROP_S_DROP);
  EXPECT_EQ(Effect, DROPEFFECT(DROPEFFECT_MOVE));
  EXPECT_EQ(DropTarget->Dropped, u"fish");
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_FALSE(DragDropActive());
}

TEST_F(OleDragDrop, MovingFromOneTargetToAnotherLeavesTheFirst) {
  // The path ends over Source, which has no registered target. The source still answers drop on
  // the release, so the result is DRAGDROP_S_DROP, but no target's Drop is called and the effect
  // is none.
  Drag({{420, 120}, {720, 120}, {150, 150}});
  EXPECT_EQ(Log(), (std::vector<std::string>{"Feedback(0)", "target.Enter(L,420:120)", "Feedback(2)", "target.Leave",
                                             "other.Enter(L,720:120)", "Feedback(2)", "other.Leave", "Feedback(0)",
                                             "Query(drop)", "done"}));
  EXPECT_EQ(Result, DRAGDROP_S_DROP);
  EXPECT_EQ(Effect, DROPEFFECT(DROPEFFECT_NONE)) << "released where no target takes the data";
}

TEST_F(OleDragDrop, EscapeCancelsAndTheTargetIsLeft) {
  // The button is released after Escape too, and that adds nothing to the log.
  Drag({{420, 120}}, VK_ESCAPE);
  EXPECT_EQ(Log(), (std::vector<std::string>{"Feedback(0)", "target.Enter(L,420:120)", "Feedback(2)", "Query(esc)",
                                             "target.Leave", "done"}));
  EXPECT_EQ(Result, DRAGDROP_S_CANCEL);
  EXPECT_EQ(Effect, DROPEFFECT(DROPEFFECT_NONE));
  EXPECT_TRUE(DropTarget->Dropped.empty());
}

TEST_F(OleDragDrop, TheEffectFollowsTheKeysAndStaysWithinTheAllowedOnes) {
  struct Case {
    DROPEFFECT Allowed;
    bool Ctrl;
    DROPEFFECT Expected;
  };
  for (Case c : {Case{DROPEFFECT_COPY | DROPEFFECT_MOVE, false, DROPEFFECT_MOVE},
                 Case{DROPEFFECT_COPY | DROPEFFECT_MOVE, true, DROPEFFECT_COPY},
                 Case{DROPEFFECT_COPY, false, DROPEFFECT_COPY}, Case{DROPEFFECT_LINK, false, DROPEFFECT_NONE}}) {
    // All the cases share one fixture, so the log and the start guard are reset for each drag.
    Log().clear();
    Started = false;
    OkEffects = c.Allowed;
    // Pressed before the drag and released after it, so the target sees Ctrl throughout.
    if (c.Ctrl) Driver.KeyDown(VK_CONTROL);
    Drag({{420, 120}});
    if (c.Ctrl) Driver.KeyUp(VK_CONTROL);
    Driver.RunUntilIdle();
    EXPECT_EQ(Result, DRAGDROP_S_DROP);
    EXPECT_EQ(Effect, c.Expected) << c.Allowed << " ctrl " << c.Ctrl;
  }
}

TEST_F(OleDragDrop, DataThatNoTargetTakesShowsTheNoDropCursor) {
  // The handler reads Data when the drag starts, so replacing it here is enough. The new object
  // holds no Unicode text, so the target answers none from its enter on.
  Data = new TGlobalDataObject();
  Data->SetBytes(CF_HDROP, "x", 1);
  Drag({{420, 120}});
  EXPECT_EQ(Effect, DROPEFFECT(DROPEFFECT_NONE));
  EXPECT_EQ(Log().back(), "done");
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "target.Drop(-,420:120)"), 0) << "a refused drop is a leave";
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "target.Leave"), 1);
}

// A disabled window is no target: the drag goes to the window around it, as
// the mouse does.
TEST_F(OleDragDrop, ADisabledChildLeavesTheDropToItsParent) {
  TComPtr<TLogTarget> childTarget(new TLogTarget("child"));
  ASSERT_EQ(RegisterDragDrop(TargetChild, childTarget.Get()), S_OK);
  Drag({{460, 160}});
  // Entry 0 is the opening feedback over the source, so the first target call is entry 1.
  EXPECT_EQ(Log()[1], "child.Enter(L,460:160)");
  EXPECT_EQ(childTarget->Dropped, u"fish");
  // Emptied so that the last check speaks for the second drag alone.
  childTarget->Dropped.clear();
  Log().clear();
  Started = false;
  EnableWindow(TargetChild, FALSE);
  Drag({{460, 160}});
  EXPECT_EQ(Log(), (std::vector<std::string>{"Feedback(0)", "target.Enter(L,460:160)", "Feedback(2)", "Query(drop)",
                                             "target.Drop(-,460:160)", "done"}));
  EXPECT_TRUE(childTarget->Dropped.empty());
}

// A disabled window above the target, as the image of dragged cells shown at
// the press point, is passed by: the drop reaches the window below it.
TEST_F(OleDragDrop, ADisabledWindowAboveTheTargetLetsTheDragThrough) {
  // Covers 440,140 to 500,200, so the drag's only point, 460,160, lies under it.
  TopLevel(Bounds(440, 140, 60, 60), WS_POPUP | WS_VISIBLE | WS_DISABLED, WS_EX_TOPMOST);
  Drag({{460, 160}});
  EXPECT_EQ(Log(), (std::vector<std::string>{"Feedback(0)", "target.Enter(L,460:160)", "Feedback(2)", "Query(drop)",
                                             "target.Drop(-,460:160)", "done"}));
  EXPECT_EQ(DropTarget->Dropped, u"fish");
}

// The steps build on each other: the refused registrations come first and must leave no reference
// behind, then one registration ends with its window, one by RevokeDragDrop and the last by
// OleUninitialize.
TEST_F(OleDragDrop, RegistrationRules) {
  TComPtr<TLogTarget> third(new TLogTarget("third"));
  EXPECT_EQ(RegisterDragDrop(Target, third.Get()), DRAGDROP_E_ALREADYREGISTERED);
  EXPECT_EQ(RegisterDragDrop(reinterpret_cast<HWND>(uintptr_t(0xDEAD)), third.Get()), DRAGDROP_E_INVALIDHWND);
  EXPECT_EQ(RegisterDragDrop(Source, nullptr), E_INVALIDARG);
  EXPECT_EQ(RevokeDragDrop(Source), DRAGDROP_E_NOTREGISTERED);
  // The two failed calls above took the target as an argument but kept no reference.
  EXPECT_EQ(third->RefCount(), 1u);
  ASSERT_EQ(RegisterDragDrop(Source, third.Get()), S_OK);
  EXPECT_EQ(third->RefCount(), 2u) << "the registration holds a reference";
  DestroyWindow(Source);
  EXPECT_EQ(third->RefCount(), 1u) << "a destroyed window's registration is released";
  EXPECT_EQ(RevokeDragDrop(Target), S_OK);
  EXPECT_EQ(RegisteredDropTarget(Target), nullptr);

  // Balances the OleInitialize in SetUp, so this is the last one.
  OleUninitialize();
  EXPECT_EQ(OtherTarget->RefCount(), 1u) << "the last uninitialise revokes what is left";
  EXPECT_EQ(RegisterDragDrop(Target, third.Get()), CO_E_NOTINITIALIZED);
  // Gives the OleUninitialize in TearDown its counterpart again.
  OleInitialize(nullptr);
}

TEST_F(OleDragDrop, BadArgumentsStartNoLoop) {
  DROPEFFECT effect = 7;
  TComPtr<IDropSource> source(new TLogSource());
  EXPECT_EQ(DoDragDrop(nullptr, source.Get(), DROPEFFECT_COPY, &effect), E_INVALIDARG);
  EXPECT_EQ(DoDragDrop(Data.Get(), nullptr, DROPEFFECT_COPY, &effect), E_INVALIDARG);
  EXPECT_EQ(DoDragDrop(Data.Get(), source.Get(), DROPEFFECT_COPY, nullptr), E_INVALIDARG);
  // The refused calls kept no reference to the data either.
  EXPECT_EQ(Data->RefCount(), 1u);
}

TEST_F(OleDragDrop, TheCursorShowsTheEffectTheTargetAnswers) {
  struct Case {
    DROPEFFECT Allowed;
    bool Ctrl;
    HCURSOR Shown;
  };
  const HCURSOR move = LoadCursor(nullptr, u"DRAGMOVE"), copy = LoadCursor(nullptr, u"DRAGCOPY");
  for (Case c :
       {Case{DROPEFFECT_COPY | DROPEFFECT_MOVE, false, move}, Case{DROPEFFECT_COPY | DROPEFFECT_MOVE, true, copy},
        Case{DROPEFFECT_LINK, false, LoadCursor(nullptr, IDC_NO)}}) {
    // The drag is spelled out instead of calling Drag, which would queue the release straight away
    // and leave no moment to look at the cursor.
    Started = false;
    OkEffects = c.Allowed;
    HCURSOR shown = 0;
    if (c.Ctrl) Driver.KeyDown(VK_CONTROL);
    Driver.MouseMove({150, 150});
    Driver.MouseDown({150, 150});
    Driver.MouseMove({160, 150});
    Driver.MouseMove({420, 120});
    // Runs once the queued input is used up, while DoDragDrop is still in its loop and the drag
    // cursor is showing. The release is sent from here, after the cursor has been read; without it
    // the drag would not end.
    Driver.WhenIdle([&] {
      shown = GetCursor();
      Driver.MouseUp({420, 120});
    });
    Driver.RunUntilIdle();
    if (c.Ctrl) Driver.KeyUp(VK_CONTROL);
    Driver.RunUntilIdle();
    EXPECT_EQ(shown, c.Shown) << c.Allowed << " ctrl " << c.Ctrl;
  }
  // Each effect has a picture of its own.
  const HCURSOR link = DefaultDragCursor(DROPEFFECT_LINK);
  // An assertion that stops the test, because the comparisons below dereference these images.
  for (HCURSOR cursor : {move, copy, link}) ASSERT_NE(CursorImage(cursor), nullptr);
  // Where both effects are set, the copy cursor wins over the link cursor.
  EXPECT_EQ(DefaultDragCursor(DROPEFFECT_COPY | DROPEFFECT_LINK), copy);
  EXPECT_NE(CursorImage(move)->Image.Pixels, CursorImage(copy)->Image.Pixels);
  EXPECT_NE(CursorImage(copy)->Image.Pixels, CursorImage(link)->Image.Pixels);
}
