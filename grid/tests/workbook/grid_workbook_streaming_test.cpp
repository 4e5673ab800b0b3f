// The workbook control keeps its published settings through a form stream:
// its place on the form, its sheets and the look of its tabs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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
  // The version is the control's own. A sheet switch needs the grid, which
  // comes with the window: a workbook being read ignores its ActiveSheet.
  const TSkipped switching = {"ActiveSheet"};
  EXPECT_EQ(ChangeEveryProperty(*source, switching), std::vector<std::string>{"Version"})
      << "setters that kept their value";
  TDazGridWorkbook* target = Place(Other);
  CopyThroughStream(*source, *target);
  EXPECT_EQ(PropertyDifferences(*source, *target, switching), std::vector<std::string>());
  EXPECT_EQ(StoredBytes(*source), StoredBytes(*target));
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
  TMemoryStream text, binary;
  text.WriteBuffer(kWorkbookDescription, static_cast<int64_t>(sizeof(kWorkbookDescription) - 1));
  text.SetPosition(0);
  ObjectTextToBinary(text, binary);
  binary.SetPosition(0);
  binary.ReadComponent(book);
  EXPECT_EQ(book->Name(), u"Book");
  EXPECT_EQ(book->Align(), alBottom);
  EXPECT_EQ(book->Height(), 200);
  EXPECT_EQ(book->Width(), Form->ClientWidth());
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
}

}  // namespace
