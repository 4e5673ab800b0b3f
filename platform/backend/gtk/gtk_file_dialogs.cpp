/*
 * Turns a common-dialog request into a native GTK file chooser, runs it and turns the choice back
 * into an answer. FilterOf builds each GTK filter, and the list of them kept during the run serves
 * to set the initial filter and to find the index of the chosen one.
 */
#include "platform/backend/gtk/gtk_file_dialogs.h"

#include <gtk/gtk.h>

#include <string>

namespace {

std::string Utf8(const String& text) { return StringToUtf8(text); }

// A filter's patterns ("*.xls;*.xlt") into a GTK filter named as the layer names it.
GtkFileFilter* FilterOf(const TFileFilter& filter) {
  GtkFileFilter* result = gtk_file_filter_new();
  gtk_file_filter_set_name(result, Utf8(filter.Name).c_str());
  std::string patterns = Utf8(filter.Pattern);
  // For "*.xls; *.xlt" the first piece ends at 5 and the next starts at 6; its leading space is
  // trimmed, and start becomes 13, past the size of 12, which ends the loop. An empty pattern runs
  // once and adds nothing.
  for (size_t start = 0; start <= patterns.size();) {
    size_t end = patterns.find(';', start);
    if (end == std::string::npos) end = patterns.size();
    std::string pattern = patterns.substr(start, end - start);
    // A piece of only spaces is erased whole here, because the search gives npos; the next line
    // then adds 1 to npos, which wraps to 0 and erases nothing more.
    pattern.erase(0, pattern.find_first_not_of(' '));
    pattern.erase(pattern.find_last_not_of(' ') + 1);
    if (!pattern.empty()) gtk_file_filter_add_pattern(result, pattern.c_str());
    start = end + 1;
  }
  return result;
}

}  // namespace

TCommonDialogAnswer ShowGtkFileDialog(GtkWindow* parent, const TCommonDialogRequest& request) {
  GtkFileChooserAction action;
  const char* accept;
  switch (request.Kind) {
    case TCommonDialogKind::Open: action = GTK_FILE_CHOOSER_ACTION_OPEN, accept = "_Open"; break;
    case TCommonDialogKind::Save: action = GTK_FILE_CHOOSER_ACTION_SAVE, accept = "_Save"; break;
    case TCommonDialogKind::Folder: action = GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, accept = "_Select"; break;
    default: return {};
  }
  GtkFileChooserNative* native =
      gtk_file_chooser_native_new(Utf8(request.Title).c_str(), parent, action, accept, "_Cancel");
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(native);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(native), TRUE);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, FALSE);
  gtk_file_chooser_set_select_multiple(chooser, request.Kind == TCommonDialogKind::Open && request.MultiSelect);
  if (!request.InitialDir.empty()) gtk_file_chooser_set_current_folder(chooser, Utf8(request.InitialDir).c_str());
  if (!request.FileName.empty()) {
    std::string name = Utf8(request.FileName);
    // A name with a slash is taken as a path and selects that file. A bare name can only be
    // suggested when saving, so the other kinds ignore it.
    if (name.find('/') != std::string::npos)
      gtk_file_chooser_set_filename(chooser, name.c_str());
    else if (request.Kind == TCommonDialogKind::Save)
      gtk_file_chooser_set_current_name(chooser, name.c_str());
  }
  std::vector<GtkFileFilter*> filters;
  for (const TFileFilter& filter : request.Filters) {
    // The chooser takes over the filter. The pointers kept here stay valid until the dialog is
    // released, so they are compared before that.
    filters.push_back(FilterOf(filter));
    gtk_file_chooser_add_filter(chooser, filters.back());
    // FilterIndex counts from 1: 2 selects the second filter, and 0 matches none and leaves the
    // choice to GTK.
    if (int32_t(filters.size()) == request.FilterIndex) gtk_file_chooser_set_filter(chooser, filters.back());
  }
  TCommonDialogAnswer answer;
  if (gtk_native_dialog_run(GTK_NATIVE_DIALOG(native)) == GTK_RESPONSE_ACCEPT) {
    GSList* names = gtk_file_chooser_get_filenames(chooser);
    for (GSList* n = names; n; n = n->next) answer.Files.push_back(Utf8ToString(static_cast<const char*>(n->data)));
    g_slist_free_full(names, g_free);
    // A folder dialog accepted with nothing selected inside chooses the folder it shows.
    if (answer.Files.empty() && request.Kind == TCommonDialogKind::Folder)
      if (gchar* folder = gtk_file_chooser_get_current_folder(chooser)) {
        answer.Files.push_back(Utf8ToString(folder));
        g_free(folder);
      }
    answer.Ok = !answer.Files.empty();
    GtkFileFilter* chosen = gtk_file_chooser_get_filter(chooser);
    // When no filter matches the chosen one, FilterIndex keeps its default.
    for (size_t i = 0; i < filters.size(); ++i)
      if (filters[i] == chosen) answer.FilterIndex = int32_t(i + 1);
  }
  // The dialog belongs to the caller, not to the parent window, so it has to be released here.
  g_object_unref(native);
  return answer;
}
