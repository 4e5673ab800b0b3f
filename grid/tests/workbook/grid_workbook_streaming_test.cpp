// The workbook control keeps its published settings through a form stream:
// its place on the form, its sheets and the look of its tabs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/workbook/grid_workbook.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/streaming/text_form.h"
#include "platform/tests/streaming/published_round_trip.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/containers/tab_set.h"

namespace {

using namespace published_round_trip;

class WorkbookStreaming : public ControlTest {
 protected:
  void TearDown() override {
    delete Other;
    ControlTest::TearDown();
  }
  // A workbook on form after a sibling, so that its tab order can change.
  static TDazGridWorkbook* Place(TForm* form) {
    auto* sibling = new TCustomControl(form);
    sibling->SetBounds(0, 250, 40, 20);
    sibling->SetParent(form);
    auto* book = new TDazGridWorkbook(form);
    book->SetBounds(10, 10, 330, 210);
    book->SetParent(form);
    return book;
  }
  TForm* Other = nullptr;
};

TEST_F(WorkbookStreaming, AFreshWorkbookHoldsEveryDeclaredDefault) {
  TDazGridWorkbook book(nullptr);
  EXPECT_EQ(DefaultsNotHeld(book), std::vector<std::string>());
}

TEST_F(WorkbookStreaming, EveryPropertyComesBackThroughAFormStream) {
  Other = MakeForm<TForm>(nullptr);
  Other->SetBounds(100, 100, 400, 300);
  TDazGridWorkbook* source = Place(Form);
  // The version is the control's own.
  EXPECT_EQ(ChangeEveryProperty(*source), std::vector<std::string>{"Version"}) << "setters that kept their value";
  ASSERT_NE(source->ActiveSheet(), 0);
  TDazGridWorkbook* target = Place(Other);
  CopyThroughStream(*source, *target);
  EXPECT_EQ(PropertyDifferences(*source, *target), std::vector<std::string>());
  EXPECT_EQ(StoredBytes(*source), StoredBytes(*target));
}

// The tabs are measured in the tab look's font: a narrow workbook read with a
// later sheet active scrolls its tabs as far as one switched to that sheet,
// even on a form whose font is smaller than the tab look's.
TEST_F(WorkbookStreaming, ANarrowWorkbookReadWithALaterSheetShowsItsTabAsOneSwitchedToIt) {
  Other = MakeForm<TForm>(nullptr);
  Other->SetBounds(100, 100, 400, 300);
  for (TForm* form : {Form, Other}) form->Font()->SetSize(7);
  TDazGridWorkbook* switched = Place(Form);
  switched->SetBounds(10, 10, 160, 60);
  switched->SetActiveSheet(2);
  TDazGridWorkbook* read = Place(Other);
  read->SetBounds(10, 10, 160, 60);
  CopyThroughStream(*switched, *read);
  ShowForm();
  Other->Show();
  ASSERT_EQ(read->TabSet()->TabIndex(), 2);
  EXPECT_FALSE(IsRectEmpty(read->TabSet()->ItemRect(2)));
  EXPECT_EQ(read->TabSet()->FirstIndex(), switched->TabSet()->FirstIndex());
}

TEST_F(WorkbookStreaming, SettingTheTabLookCopiesEverySetting) {
  TDazGridWorkbook book(nullptr);
  TTabLook look;
  look.SetBackgroundColor(clAqua);
  look.SetDitherBackground(false);
  look.Font()->SetName(u"Courier New");
  look.SetSelectColor(clYellow);
  look.SetUnSelectColor(clSilver);
  book.SetTabLook(&look);
  EXPECT_NE(book.TabLook(), &look);
  EXPECT_EQ(PropertyDifferences(look, *book.TabLook()), std::vector<std::string>());
}

// A workbook written by hand in the text form of a form description.
constexpr char kWorkbookDescription[] = R"(object Book: TDazGridWorkbook
  Left = 8
  Top = 16
  Width = 480
  Height = 200
  ActiveSheet = 1
  Sheets = <
    item
      Name = 'Weirs'
    end
    item
      Name = 'Sections'
      Tag = 7
    end>
  TabLook.SelectColor = clYellow
  TabLook.DitherBackground = False
  Align = alBottom
end
)";

TEST_F(WorkbookStreaming, AHandWrittenDescriptionPlacesTheWorkbookWithItsSheetsAndTabs) {
  auto* book = new TDazGridWorkbook(Form);
  book->SetParent(Form);
  ReadComponentFromText(kWorkbookDescription, *book);
  EXPECT_EQ(book->Name(), u"Book");
  EXPECT_EQ(book->Align(), alBottom);
  EXPECT_EQ(book->Height(), 200);
  // Asking the form for its client width makes its window, which aligns the
  // workbook: ask first, then read the workbook's width.
  const int32_t formWidth = Form->ClientWidth();
  EXPECT_EQ(book->Width(), formWidth);
  ASSERT_EQ(book->Sheets()->Count(), 2);
  EXPECT_EQ(book->Sheets()->Items(1)->Name(), u"Sections");
  EXPECT_EQ(book->Sheets()->Items(1)->Tag(), 7);
  EXPECT_EQ(book->TabLook()->SelectColor(), clYellow);
  EXPECT_FALSE(book->TabLook()->DitherBackground());
  ShowForm();
  ASSERT_NE(book->TabSet(), nullptr);
  EXPECT_EQ(book->TabSet()->Tabs()->Count(), 2);
  EXPECT_EQ(book->TabSet()->Tabs()->Strings(1), u"Sections");
  EXPECT_EQ(book->TabSet()->SelectedColor(), clYellow);
  EXPECT_EQ(book->ActiveSheet(), 1);
  EXPECT_EQ(book->TabSet()->TabIndex(), 1);
  // The sheet shown is sheet 1: going to sheet 0 stores it and back shows it.
  ASSERT_NE(book->Grid(), nullptr);
  book->Grid()->SetCells(1, 1, u"in Sections");
  book->SetActiveSheet(0);
  EXPECT_EQ(book->TabSet()->TabIndex(), 0);
  EXPECT_EQ(book->Grid()->Cells(1, 1), u"");
  book->SetActiveSheet(1);
  EXPECT_EQ(book->Grid()->Cells(1, 1), u"in Sections");
}

// The active index a description gives is checked against the sheets it
// gives, whichever of the two comes first.
struct TActiveSheetCase {
  const char* Properties;
  int32_t Shown;
};

class WorkbookActiveSheetRead : public ControlTest, public ::testing::WithParamInterface<TActiveSheetCase> {};

TEST_P(WorkbookActiveSheetRead, TheSheetShownIsTheOneDescribed) {
  const std::string description = std::string("object Book: TDazGridWorkbook\n") + GetParam().Properties + "end\n";
  auto* book = new TDazGridWorkbook(Form);
  book->SetParent(Form);
  ReadComponentFromText(description, *book);
  EXPECT_EQ(book->ActiveSheet(), GetParam().Shown);
  ShowForm();
  ASSERT_NE(book->TabSet(), nullptr);
  EXPECT_EQ(book->ActiveSheet(), GetParam().Shown);
  EXPECT_EQ(book->TabSet()->TabIndex(), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorkbookActiveSheetRead,
    ::testing::Values(
        // The three sheets of a fresh control.
        TActiveSheetCase{"  ActiveSheet = 2\n", 2},
        // More sheets than a fresh control has, given after the index.
        TActiveSheetCase{"  ActiveSheet = 4\n  Sheets = <item end item end item end item end item end>\n", 4},
        // Sheets given first.
        TActiveSheetCase{"  Sheets = <item end item end item end item end>\n  ActiveSheet = 3\n", 3},
        // An index beyond the sheets read is ignored, as when set in code.
        TActiveSheetCase{"  ActiveSheet = 3\n  Sheets = <item end item end>\n", 0},
        TActiveSheetCase{"  ActiveSheet = -1\n", 0}));

}  // namespace
