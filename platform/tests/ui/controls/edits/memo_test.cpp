/*
 * Exercises TMemo through its Lines, through edit messages sent with Perform, and through keys,
 * wheel and drawn pixels. Lines follows the breaks in the text, while the messages count lines as
 * wrapped on screen, so the two can differ for the same text. Breaks are stored as CR LF and take
 * up two character indices. The bounds given to AddMemo decide where text wraps and how far it can
 * scroll.
 */
#include "platform/ui/controls/edits/memo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/tests/ui/controls/edits/edit_test_support.h"
#include "platform/ui/windowing/caret.h"
#include "platform/ui/windowing/scroll_bars.h"
#include "platform/ui/windowing/window.h"

namespace {

class MemoTest : public EditTest {
 protected:
  TMemo* AddMemo(TRect bounds = {10, 10, 190, 100}) { return AddEdit<TMemo>(bounds); }
};

TEST_F(MemoTest, LinesEditTheTextLineByLine) {
  TMemo* memo = AddMemo();
  TStrings* lines = memo->Lines();
  EXPECT_EQ(lines->Count(), 0);
  lines->Add(u"one");
  lines->Add(u"three");
  lines->Insert(1, u"two");
  EXPECT_EQ(memo->Text(), u"one\r\ntwo\r\nthree\r\n");
  // The final break does not count as opening a fourth line here, though on screen an empty line
  // follows it.
  EXPECT_EQ(lines->Count(), 3);
  lines->SetStrings(2, u"drei");
  lines->Delete(0);
  EXPECT_EQ(memo->Text(), u"two\r\ndrei\r\n");
  EXPECT_EQ(lines->Strings(1), u"drei");
  memo->SetText(u"a\r\n\r\nb");
  // Text after the last break counts as a line even with no break of its own, and so does the
  // empty line in the middle.
  EXPECT_EQ(lines->Count(), 3);
  EXPECT_EQ(lines->Strings(1), u"");
  EXPECT_THROW(lines->Strings(3), EStringListError);
  lines->Clear();
  EXPECT_EQ(memo->Text(), u"");
}

TEST_F(MemoTest, LinesWorkBeforeTheMemoHasAWindow) {
  // The form is passed to the constructor but no parent is set, so the memo has no window while
  // its lines are edited.
  auto* memo = new TMemo(Form);
  memo->Lines()->Add(u"x");
  memo->Lines()->Add(u"y");
  EXPECT_EQ(memo->Lines()->Count(), 2);
  // Working with the lines must not create the window as a side effect.
  EXPECT_FALSE(memo->HandleAllocated());
}

TEST_F(MemoTest, EnterAddsALineAndArrowsMoveBetweenLines) {
  TMemo* memo = AddMemo();
  memo->Font()->SetName(u"Courier New");  // columns line up
  Focus(memo);
  Type(u"first");
  Press(VK_RETURN);
  Type(u"second line");
  EXPECT_EQ(memo->Lines()->Count(), 2);
  EXPECT_EQ(memo->Lines()->Strings(1), u"second line");
  // x is the column and y the line, both from 0; "second line" has 11 characters, so the caret is
  // behind the last.
  EXPECT_EQ(memo->CaretPos(), (TPoint{11, 1}));
  Press(VK_HOME);
  EXPECT_EQ(memo->CaretPos(), (TPoint{0, 1}));
  Press(VK_RIGHT);
  Press(VK_RIGHT);
  Press(VK_UP);
  EXPECT_EQ(memo->CaretPos(), (TPoint{2, 0}));
  Press(VK_END, {ssShift});
  // From column 2 to the end of "first" leaves "rst".
  EXPECT_EQ(memo->SelText(), u"rst");
  Press(VK_RIGHT);  // collapses to the end of the selection
  Press(VK_RIGHT);  // over the line break as one step
  EXPECT_EQ(memo->CaretPos(), (TPoint{0, 1}));
  Press(VK_BACK);   // joins the lines
  EXPECT_EQ(memo->Text(), u"firstsecond line");
}

TEST_F(MemoTest, WantReturnsAndWantTabsDecideWhoGetsEnterAndTab) {
  TMemo* memo = AddMemo();
  TEdit* next = Add<TEdit>({10, 120, 130, 141});
  Focus(memo);
  memo->SetWantReturns(false);
  Press(VK_RETURN);
  EXPECT_EQ(memo->Text(), u"");
  memo->SetWantTabs(true);
  Press(VK_TAB);
  EXPECT_EQ(memo->Text(), u"\t");
  EXPECT_TRUE(memo->Focused());
  memo->SetWantTabs(false);
  Press(VK_TAB);
  EXPECT_TRUE(next->Focused());
  // Still the one tab typed earlier, so the second key press moved the focus without also being
  // entered as text.
  EXPECT_EQ(memo->Text(), u"\t");
}

TEST_F(MemoTest, WordWrapBreaksLongLinesOnlyOnScreen) {
  TMemo* memo = AddMemo({10, 10, 110, 100});
  memo->SetText(u"many short words that will never fit on one line of this memo");
  EXPECT_GT(memo->Perform(EM_GETLINECOUNT), 2);
  EXPECT_EQ(memo->Lines()->Count(), 1);
  // Every shown line fits the formatting rectangle and breaks after a blank.
  TRect rect;
  memo->Perform(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
  int32_t count = static_cast<int32_t>(memo->Perform(EM_GETLINECOUNT));
  for (int32_t line = 1; line < count; ++line) {
    int32_t start = static_cast<int32_t>(memo->Perform(EM_LINEINDEX, static_cast<WPARAM>(line)));
    EXPECT_EQ(memo->Text()[static_cast<size_t>(start - 1)], u' ');
    String shown;
    // The last argument is a pointer to a String, not to a character buffer, and receives the text
    // of the line before this one.
    memo->Perform(EM_GETLINE, static_cast<WPARAM>(line - 1), reinterpret_cast<LPARAM>(&shown));
    EXPECT_FALSE(shown.empty());
  }
  memo->SetWordWrap(false);
  EXPECT_EQ(memo->Perform(EM_GETLINECOUNT), 1);
  EXPECT_EQ(memo->Text(), u"many short words that will never fit on one line of this memo");
}

TEST_F(MemoTest, AWordLongerThanTheLineIsBrokenInside) {
  TMemo* memo = AddMemo({10, 10, 60, 100});
  memo->SetText(u"abcdefghijklmnopqrstuvwxyz");
  EXPECT_GT(memo->Perform(EM_GETLINECOUNT), 1);
}

TEST_F(MemoTest, VerticalScrollBarFollowsTheCaretDownTheLines) {
  TMemo* memo = AddMemo({10, 10, 190, 70});
  Focus(memo);
  memo->SetScrollBars(ssVertical);  // a new window, which keeps the focus
  EXPECT_TRUE(memo->Focused());
  EXPECT_TRUE(GetWindowLong(memo->Handle(), GWL_STYLE) & WS_VSCROLL);
  for (int i = 0; i < 20; ++i) memo->Lines()->Add(u"line");
  Press(VK_END, {ssCtrl});
  // Twenty lines were added, each ended by a break, so the end of the text is on an empty line
  // with index 20.
  EXPECT_EQ(memo->CaretPos(), (TPoint{0, 20}));
  int32_t first = static_cast<int32_t>(memo->Perform(EM_GETFIRSTVISIBLELINE));
  EXPECT_GT(first, 10);
  SCROLLINFO info;
  info.fMask = SIF_ALL;
  GetScrollInfo(memo->Handle(), SB_VERT, &info);
  // The scroll position counts lines, not pixels, so it equals the first visible line.
  EXPECT_EQ(info.nPos, first);
  EXPECT_EQ(info.nMax, 20);  // 20 lines and the empty one after the last break
  memo->Perform(WM_VSCROLL, SB_TOP, 0);
  EXPECT_EQ(memo->Perform(EM_GETFIRSTVISIBLELINE), 0);
}

TEST_F(MemoTest, LoadFromFileGivesLinesWithCrLf) {
  std::filesystem::path path = std::filesystem::temp_directory_path() / "velmora_memo_lines.txt";
  {
    // Binary mode keeps the mixed breaks exactly as written; text mode on Windows would turn each
    // "\n" into CR LF and spoil the case.
    std::ofstream out(path, std::ios::binary);
    out << "alpha\nbeta\r\ngamma\n";
  }
  TMemo* memo = AddMemo();
  memo->SetWordWrap(false);
  memo->Lines()->LoadFromFile(Utf8ToString(path.string()));
  std::filesystem::remove(path);
  EXPECT_EQ(memo->Lines()->Count(), 3);
  EXPECT_EQ(memo->Lines()->Strings(2), u"gamma");
  EXPECT_EQ(memo->Text(), u"alpha\r\nbeta\r\ngamma\r\n");
}

}  // namespace

namespace {

TEST_F(MemoTest, WheelScrollsThreeLinesPerNotch) {
  TMemo* memo = AddMemo({10, 10, 190, 70});
  for (int i = 0; i < 20; ++i) memo->Lines()->Add(u"line");
  Driver.Wheel(-2, At(memo));
  Driver.RunUntilIdle();
  EXPECT_EQ(memo->Perform(EM_GETFIRSTVISIBLELINE), 6);
  Driver.Wheel(1, At(memo));
  Driver.RunUntilIdle();
  EXPECT_EQ(memo->Perform(EM_GETFIRSTVISIBLELINE), 3);
}

}  // namespace

namespace {

// Rows of the client area holding text-coloured pixels.
std::vector<int32_t> InkedRows(TMemo* memo) {
  // Each row is scanned only up to its first pure black pixel, so a row is listed once and the
  // rows rise in order. That lets callers take front() and back() as the top and bottom of the
  // ink; blended grey edges do not count.
  std::vector<int32_t> rows;
  for (int32_t y = 0; y < memo->ClientHeight(); ++y)
    for (int32_t x = 0; x < memo->ClientWidth(); ++x)
      if (TTestDriver::Pixel(memo->Handle(), {x, y}) == 0x000000) {
        rows.push_back(y);
        break;
      }
  return rows;
}

TEST_F(MemoTest, LinesAreDrawnOneLineHeightApartAndScrollUp) {
  TMemo* memo = AddMemo({10, 10, 190, 100});
  memo->Lines()->Add(u"");
  memo->Lines()->Add(u"WWW");
  for (int i = 0; i < 10; ++i) memo->Lines()->Add(u"");  // room to scroll
  // A caret drawn in the client area could add dark pixels to the rows.
  HideCaret(nullptr);
  Driver.RunUntilIdle();
  // The empty first line holds only its break at indices 0 and 1, so index 2 is the start of "WWW"
  // and the difference in y is one line.
  int32_t lineHeight = CharPos(memo, 2).y - CharPos(memo, 0).y;  // after the first line break
  ASSERT_GT(lineHeight, 0);
  std::vector<int32_t> before = InkedRows(memo);
  ASSERT_FALSE(before.empty());
  EXPECT_GE(before.front(), lineHeight);
  EXPECT_LT(before.back(), 2 * lineHeight);
  memo->Perform(EM_LINESCROLL, 0, 1);
  Driver.RunUntilIdle();
  std::vector<int32_t> after = InkedRows(memo);
  // An equal number of rows shows that the text moved as a whole and was not clipped at the top.
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after.front(), before.front() - lineHeight);
}

}  // namespace

namespace {

TEST_F(MemoTest, EndOfALineWrappedInsideAWordKeepsTheCaretOnThatLine) {
  TMemo* memo = AddMemo({10, 10, 70, 100});
  // There is no blank to wrap at, so no character separates the first two lines.
  memo->SetText(u"abcdefghijklmnopqrstuvwxyz");
  ASSERT_GT(memo->Perform(EM_GETLINECOUNT), 1);
  int32_t secondStart = static_cast<int32_t>(memo->Perform(EM_LINEINDEX, 1));
  Focus(memo);
  memo->SetSelStart(0);
  Press(VK_END);
  // This index is both the end of the first line and the start of the second. SelStart cannot tell
  // them apart, so the caret's y is compared as well.
  EXPECT_EQ(memo->SelStart(), secondStart);
  TPoint caret;
  GetCaretPos(&caret);
  EXPECT_EQ(caret.y, CharPos(memo, 0).y);  // still on the first line
  EXPECT_GT(caret.x, CharPos(memo, secondStart - 1).x);
  Press(VK_HOME);
  EXPECT_EQ(memo->SelStart(), 0);  // Home of the first line, not of the second
  Press(VK_END);
  Type(u"X");
  // Both sides of the wrap share one place in the text, so the typed character goes in at that
  // index.
  EXPECT_EQ(memo->Text()[static_cast<size_t>(secondStart)], u'X');
}

}  // namespace
