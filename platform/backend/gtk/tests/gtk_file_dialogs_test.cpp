// The desktop's file dialogs behind the layer's requests: what the request
// asks shows in the dialog, and what the user chose comes back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "platform/backend/gtk/tests/x_server.h"
#include "platform/ui/dialogs/dialog_request.h"

#include <gtk/gtk.h>

namespace {

// What the user does in the dialog once it shows, and what it showed.
struct TUser {
  std::string Folder;  // goes to this folder, if any
  std::string Name;    // types this name (saving)
  bool Cancel = false;
  std::string ShownName;
  std::string ShownFilter;
  int ShownFilters = 0;
  bool GaveUp = false;  // the dialog never showed or never closed
  bool Filled = false;  // has read the dialog and typed its folder and name
  gint64 GiveUpAt = 0;
  gint64 AnswerAt = 0;
  guint Timer = 0;
};

// The file chooser the dialog run shows, mapped or (with `mapped` false) not yet.
GtkWidget* FileChooserDialog(bool mapped) {
  GtkWidget* dialog = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w; w = w->next)
    if (GTK_IS_FILE_CHOOSER_DIALOG(w->data) && (!mapped || gtk_widget_get_mapped(GTK_WIDGET(w->data))))
      dialog = GTK_WIDGET(w->data);
  g_list_free(windows);
  return dialog;
}

void ReadAndFill(GtkFileChooser* chooser, TUser& user) {
  if (gtk_file_chooser_get_action(chooser) == GTK_FILE_CHOOSER_ACTION_SAVE)
    if (gchar* name = gtk_file_chooser_get_current_name(chooser)) {
      user.ShownName = name;
      g_free(name);
    }
  GSList* filters = gtk_file_chooser_list_filters(chooser);
  user.ShownFilters = int(g_slist_length(filters));
  g_slist_free(filters);
  if (GtkFileFilter* filter = gtk_file_chooser_get_filter(chooser)) user.ShownFilter = gtk_file_filter_get_name(filter);
  if (!user.Folder.empty()) gtk_file_chooser_set_current_folder(chooser, user.Folder.c_str());
  if (!user.Name.empty()) gtk_file_chooser_set_current_name(chooser, user.Name.c_str());
  user.Filled = true;
}

// Every few milliseconds: once the dialog shows, the user reads it and types,
// then answers on a later look, as a person would after the chooser took the
// folder. An answer the chooser swallows (it may still be checking the folder
// on a busy machine) is given again a second later, as a person clicks again.
// Should the dialog never show or never close, the user cancels whatever dialog
// there is, so that the run returns and the test fails instead of hanging.
gboolean ActInDialog(gpointer data) {
  auto& user = *static_cast<TUser*>(data);
  const gint64 now = g_get_monotonic_time();
  GtkWidget* dialog = FileChooserDialog(true);
  if (now >= user.GiveUpAt) {
    user.GaveUp = true;
    if (GtkWidget* any = FileChooserDialog(false)) gtk_dialog_response(GTK_DIALOG(any), GTK_RESPONSE_CANCEL);
    user.Timer = 0;
    return G_SOURCE_REMOVE;
  }
  if (!dialog) return G_SOURCE_CONTINUE;
  if (!user.Filled) {
    ReadAndFill(GTK_FILE_CHOOSER(dialog), user);
    user.AnswerAt = now;
  } else if (now >= user.AnswerAt) {
    gtk_dialog_response(GTK_DIALOG(dialog), user.Cancel ? GTK_RESPONSE_CANCEL : GTK_RESPONSE_ACCEPT);
    user.AnswerAt = now + G_USEC_PER_SEC;
  }
  return G_SOURCE_CONTINUE;
}

TCommonDialogAnswer RunWithUser(const TCommonDialogRequest& request, TUser& user) {
  user.GiveUpAt = g_get_monotonic_time() + 60 * G_USEC_PER_SEC;
  user.Timer = g_timeout_add(5, ActInDialog, &user);
  TCommonDialogAnswer answer = RunCommonDialog(request);
  if (user.Timer) g_source_remove(user.Timer);
  EXPECT_FALSE(user.GaveUp) << "the dialog never showed or never closed";
  return answer;
}

class GtkFileDialogs : public GtkBackendTest {
 protected:
  void SetUp() override {
    GtkBackendTest::SetUp();
    if (IsSkipped()) return;
    char folder[] = "/tmp/velmora-dialogs-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    FFolder = folder;
  }
  void TearDown() override {
    GtkBackendTest::TearDown();
    if (!FFolder.empty()) rmdir(FFolder.c_str());
  }
  std::string FFolder;
};

TEST_F(GtkFileDialogs, SavingShowsTheProposedNameAndFiltersAndAnswersTheChosenFile) {
  TCommonDialogRequest request;
  request.Kind = TCommonDialogKind::Save;
  request.Title = u"Export river";
  request.FileName = u"Sections.xls";
  request.Filters = ParseFileFilter(u"Spreadsheets (*.xls)|*.xls;*.xlt|All files (*.*)|*.*");
  request.FilterIndex = 2;
  TUser user;
  user.Folder = FFolder;
  user.Name = "Weirs.xls";
  TCommonDialogAnswer answer = RunWithUser(request, user);
  EXPECT_EQ(user.ShownName, "Sections.xls");
  EXPECT_EQ(user.ShownFilters, 2);
  EXPECT_EQ(user.ShownFilter, "All files (*.*)");
  ASSERT_TRUE(answer.Ok);
  ASSERT_EQ(answer.Files.size(), 1u);
  EXPECT_EQ(StringToUtf8(answer.Files[0]), FFolder + "/Weirs.xls");
  EXPECT_EQ(answer.FilterIndex, 2);
}

TEST_F(GtkFileDialogs, AFolderDialogStartsInTheRequestsFolderAndChoosesIt) {
  TCommonDialogRequest request;
  request.Kind = TCommonDialogKind::Folder;
  request.Title = u"Data folder";
  request.InitialDir = Utf8ToString(FFolder);
  // Accepted as it shows: the folder it started in.
  TUser user;
  TCommonDialogAnswer answer = RunWithUser(request, user);
  ASSERT_TRUE(answer.Ok);
  ASSERT_EQ(answer.Files.size(), 1u);
  EXPECT_EQ(StringToUtf8(answer.Files[0]), FFolder);
}

TEST_F(GtkFileDialogs, CancellingAnswersNothing) {
  TCommonDialogRequest request;
  request.Kind = TCommonDialogKind::Open;
  TUser user;
  user.Folder = FFolder;
  user.Cancel = true;
  TCommonDialogAnswer answer = RunWithUser(request, user);
  EXPECT_FALSE(answer.Ok);
  EXPECT_TRUE(answer.Files.empty());
}

}  // namespace
