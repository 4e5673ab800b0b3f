// The text child windows inside an MDI parent: the memo, loading a file, an
// unreadable file, and closing.
#include "app/windows/TextChildWindow.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/backend/offscreen/test_driver.h"
#include "platform/rtl/exceptions.h"
#include "platform/ui/actions/action_list.h"
#include "platform/ui/actions/window_actions.h"
#include "platform/ui/components/application.h"
#include "platform/ui/controls/edits/edit_messages.h"
#include "platform/ui/controls/edits/memo.h"

namespace {

namespace fs = std::filesystem;

// Every test starts with a shown MDI parent and an empty folder of its own. Driver is declared
// first and TearDown runs before the members are destroyed, so the forms are created and deleted
// while the driver still lives.
class TextChildWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application()->CreateForm(Parent);
    Parent->SetFormStyle(fsMDIForm);
    Parent->SetBounds(0, 0, 800, 600);
    Parent->Show();
    // The process id keeps test processes that run at the same time out of each other's folder.
    // Tests within one process reuse the path, which works because TearDown removes it each time.
    Folder = fs::temp_directory_path() / ("textchild_" + std::to_string(::getpid()));
    fs::create_directories(Folder);
  }
  // Deletes what a test left open, children before their parent. The loop takes index 0 again and
  // again, so it relies on each delete lowering MDIChildCount().
  void TearDown() override {
    while (Parent->MDIChildCount() > 0) delete Parent->MDIChildren(0);
    delete Parent;
    fs::remove_all(Folder);
  }
  String PathOf(const char* name) const { return Utf8ToString((Folder / name).string()); }

  TTestDriver Driver;
  TForm* Parent = nullptr;
  fs::path Folder;
};

TEST_F(TextChildWindowTest, AChildIsAnMdiChildWithAMemoFillingItWithoutWordWrap) {
  TMDIChild* child = MakeForm<TMDIChild>(Application());
  Driver.RunUntilIdle();
  EXPECT_EQ(child->Caption(), u"Untergeordnetes MDI");
  EXPECT_EQ(child->FormStyle(), fsMDIChild);
  EXPECT_TRUE(child->Visible());
  EXPECT_EQ(Parent->MDIChildCount(), 1);
  EXPECT_FALSE(child->Memo1->WordWrap());
  EXPECT_EQ(child->Memo1->Align(), alClient);
  EXPECT_EQ(child->Memo1->BoundsRect(), child->ClientRect());
}

// A tab goes to the next tab stop: the columns of a loaded table line up.
TEST_F(TextChildWindowTest, TabsInALoadedFileGoToTheTabStops) {
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the window opens it.
  std::ofstream(Folder / "counts.txt", std::ios::binary) << "Age\tCount\r\n1\t200\r\n";
  TMDIChild* child = OpenTextChildWindow(PathOf("counts.txt"));
  Driver.RunUntilIdle();
  TMemo& memo = *child->Memo1;
  // EM_POSFROMCHAR packs x into the low word and y into the high word. The cast to int16_t keeps
  // the sign of an x left of the edit's client area.
  auto x = [&memo](LRESULT index) {
    return static_cast<int16_t>(LOWORD(memo.Perform(EM_POSFROMCHAR, static_cast<WPARAM>(index), 0)));
  };
  const LRESULT secondLine = memo.Perform(EM_LINEINDEX, 1, 0);
  // Index 4 is the "C" after "Age" and its tab; two past the second line's start is the "2" after
  // "1" and its tab. Equal x means that text of different width before the tab does not shift the
  // column.
  EXPECT_EQ(x(4), x(secondLine + 2)) << "both columns start at the first tab stop";
  EXPECT_GT(x(4) - x(3), x(1) - x(0)) << "the tab is wider than a letter";
}

TEST_F(TextChildWindowTest, ClosingAChildFreesIt) {
  TMDIChild* child = MakeForm<TMDIChild>(Application());
  // Counted with the child already created, so freeing it must lower the count by exactly one.
  const int32_t owned = Application()->ComponentCount();
  Driver.RunUntilIdle();
  child->Close();
  // After this the child pointer may no longer be used, so the checks ask the parent and the
  // application instead.
  Driver.RunUntilIdle();
  EXPECT_EQ(Parent->MDIChildCount(), 0);
  EXPECT_EQ(Application()->ComponentCount(), owned - 1);
}

TEST_F(TextChildWindowTest, AnExistingFileIsLoadedAndAMissingOneGivesAnEmptyWindow) {
  std::ofstream(Folder / "notes.txt", std::ios::binary) << "first line\r\nsecond line is long enough to scroll\r\n";
  TMDIChild* loaded = OpenTextChildWindow(PathOf("notes.txt"));
  EXPECT_EQ(loaded->Caption(), PathOf("notes.txt"));
  ASSERT_EQ(loaded->Memo1->Lines()->Count(), 2);
  EXPECT_EQ(loaded->Memo1->Lines()->Strings(1), u"second line is long enough to scroll");

  TMDIChild* fresh = OpenTextChildWindow(u"NONAME1");
  EXPECT_EQ(fresh->Caption(), u"NONAME1");
  EXPECT_EQ(fresh->Memo1->Lines()->Count(), 0);
  EXPECT_EQ(Parent->MDIChildCount(), 2);
  EXPECT_EQ(fresh->Owner(), Application());
}

TEST_F(TextChildWindowTest, AnUnreadableFileRaisesTheFileErrorAndTheEmptyWindowStays) {
  // A socket exists as a file but cannot be opened for reading.
  const fs::path socketPath = Folder / "socket";
  const int socketHandle = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(socketHandle, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The address was zeroed and the last byte is never written, so the path stays terminated.
  std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
  // Binding is what creates the file. Closing the handle later leaves it in the folder, where
  // TearDown removes it.
  ASSERT_EQ(::bind(socketHandle, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

  EXPECT_THROW(OpenTextChildWindow(Utf8ToString(socketPath.string())), EFOpenError);
  ::close(socketHandle);
  ASSERT_EQ(Parent->MDIChildCount(), 1);
  // The call threw and returned no pointer, so the window it left behind is fetched from the
  // parent.
  auto* child = dynamic_cast<TMDIChild*>(Parent->MDIChildren(0));
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->Caption(), Utf8ToString(socketPath.string()));
  EXPECT_EQ(child->Memo1->Lines()->Count(), 0);
}

TEST_F(TextChildWindowTest, TheWindowActionsCascadeAndTileTheChildren) {
  // The list and both actions are locals that name Parent as owner. They are destroyed when the
  // test body ends, before TearDown deletes Parent.
  TActionList actions(Parent);
  TWindowCascade cascade(Parent);
  cascade.SetActionList(&actions);
  TWindowTileVertical tile(Parent);
  tile.SetActionList(&actions);
  TMDIChild* back = OpenTextChildWindow(u"NONAME1");
  TMDIChild* front = OpenTextChildWindow(u"NONAME2");
  Driver.RunUntilIdle();
  ASSERT_TRUE(cascade.Execute());
  Driver.RunUntilIdle();
  EXPECT_GT(front->Left(), back->Left());
  EXPECT_GT(front->Top(), back->Top());
  ASSERT_TRUE(tile.Execute());
  Driver.RunUntilIdle();
  EXPECT_EQ(front->Top(), back->Top());
  TRect area;
  GetClientRect(Parent->ClientHandle(), &area);
  // Side by side, the two windows share the whole width of the parent's client window, without gap
  // or overlap.
  EXPECT_EQ(front->Width() + back->Width(), area.Width());
}

TEST_F(TextChildWindowTest, WithoutAnMdiParentTheTextWindowStandsOnItsOwn) {
  TForm* plain = MakeForm<TForm>(nullptr);
  // Parent still exists as an MDI form, so the plain main form is what makes the text window an
  // ordinary one here.
  Application()->SetMainForm(plain);
  TMDIChild* child = OpenTextChildWindow(u"NONAME1");
  Driver.RunUntilIdle();
  EXPECT_EQ(child->FormStyle(), fsNormal);
  EXPECT_TRUE(child->Visible());
  // The window is no MDI child now, so it is counted by TextChildWindowCount() and not through the
  // parent.
  EXPECT_EQ(TextChildWindowCount(), 1);
  child->Close();
  Driver.RunUntilIdle();
  EXPECT_EQ(TextChildWindowCount(), 0) << "it frees itself all the same";
  delete plain;
  Application()->SetMainForm(Parent);
}

}  // namespace
