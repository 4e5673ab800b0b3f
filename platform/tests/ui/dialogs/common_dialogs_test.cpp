/*
 * Runs the common dialogs, the folder chooser and the printer's file question against scripted
 * answers. A test queues answers with AnswerNextDialog and AnswerNextMessageBox, makes the call
 * that shows the dialog, then compares the requests recorded in Driver.Dialogs() and
 * Driver.MessageBoxes() with the settings it made. Answers are used up in the order they were
 * queued, and a dialog that finds none counts as cancelled, so answers must be queued before the
 * call. The CommonDialogs fixture supplies a shown form and a temporary directory, while the
 * filter parser is tested without it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/graphics/printing/printer.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/dialogs/file_dialogs.h"
#include "platform/ui/dialogs/font_dialog.h"
#include "platform/ui/dialogs/print_file_dialog.h"
#include "platform/ui/dialogs/select_directory.h"
#include "platform/ui/windowing/message_box.h"

namespace fs = std::filesystem;

namespace {

String Str(const fs::path& p) { return Utf8ToString(p.string()); }

// Ok is what makes the dialog take the files instead of counting as cancelled. The filter index
// counts from 1, so 2 picks "All" in "Text|*.txt|All|*.*"; tests that do not look at the filter
// leave it at 0.
TCommonDialogAnswer Choose(std::vector<String> files, int32_t filterIndex = 0) {
  TCommonDialogAnswer answer;
  answer.Ok = true;
  answer.Files = std::move(files);
  answer.FilterIndex = filterIndex;
  return answer;
}

class CommonDialogs : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    ShowForm();
    // The process id keeps test processes that run at the same time out of each other's directory.
    Dir = fs::temp_directory_path() / ("vlm_dialogs_" + std::to_string(::getpid()));
    // Creates Dir and Data in one call; Dir has to exist before the file below can be opened in
    // it.
    fs::create_directories(Dir / "Data");
    // The unnamed stream closes at the end of the statement, so the file is on disk with exactly
    // one byte when a test starts. The printing test uses that size to see that the file was not
    // replaced.
    std::ofstream(Dir / "Sections.xls") << "x";
  }
  void TearDown() override {
    // Also removes what a test wrote itself, such as the printed PDF.
    fs::remove_all(Dir);
    ControlTest::TearDown();
  }
  fs::path Dir;
};

}  // namespace

// The text is split at the bars and read in pairs: five fields give two filters, and "Lonely", a
// name without a pattern, is dropped. A semicolon does not split, so "*.xls;*.xlt" stays one
// pattern.
TEST(FileFilter, PairsOfNameAndPattern) {
  std::vector<TFileFilter> f = ParseFileFilter(u"Alle Dateien (*.*)|*.*|Tabellen|*.xls;*.xlt|Lonely");
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].Name, u"Alle Dateien (*.*)");
  EXPECT_EQ(f[0].Pattern, u"*.*");
  EXPECT_EQ(f[1].Pattern, u"*.xls;*.xlt");
  EXPECT_TRUE(ParseFileFilter(u"").empty());
}

TEST_F(CommonDialogs, OpenDialogAsksWithItsSettingsAndTakesTheChoice) {
  auto* dialog = new TOpenDialog(Form);
  dialog->SetInitialDir(Str(Dir));
  // Adds to the options already set, where the other tests replace the whole set.
  dialog->SetOptions(dialog->Options() + TOpenOptions{ofFileMustExist});
  dialog->SetFilter(u"*.xls|*.xls");
  dialog->SetFilterIndex(1);
  TTestDriver::AnswerNextDialog(Choose({Str(Dir / "Sections.xls")}));
  EXPECT_TRUE(dialog->Execute());
  EXPECT_EQ(dialog->FileName(), Str(Dir / "Sections.xls"));
  EXPECT_EQ(dialog->Files()->Count(), 1);
  ASSERT_EQ(Driver.Dialogs().size(), 1u);
  // Everything is read from this reference before the second Execute, which records one more
  // request and may move the earlier ones.
  const TCommonDialogRequest& asked = Driver.Dialogs()[0];
  EXPECT_EQ(asked.Kind, TCommonDialogKind::Open);
  EXPECT_EQ(asked.Title, u"Open") << "the system's caption where the dialog has no title";
  EXPECT_EQ(asked.Owner, Form->Handle());
  EXPECT_EQ(asked.InitialDir, Str(Dir));
  ASSERT_EQ(asked.Filters.size(), 1u);
  EXPECT_EQ(asked.Filters[0].Pattern, u"*.xls");
  EXPECT_EQ(asked.FilterIndex, 1);

  EXPECT_FALSE(dialog->Execute()) << "unscripted, the dialog is cancelled";
  EXPECT_EQ(dialog->FileName(), Str(Dir / "Sections.xls")) << "a cancel keeps the last choice";
  delete dialog;
}

// One Execute uses both answers. The first names a file that does not exist, which brings up a
// message box and then the dialog again; the second becomes "Sections.xls" through the default
// extension and is found. The message box has no scripted answer and still closes.
TEST_F(CommonDialogs, AMissingFileIsRefusedAndTheDialogComesBack) {
  TOpenDialog dialog(nullptr);
  dialog.SetOptions({ofFileMustExist});
  dialog.SetDefaultExt(u"xls");
  TTestDriver::AnswerNextDialog(Choose({Str(Dir / "Missing.xls")}));
  TTestDriver::AnswerNextDialog(Choose({Str(Dir / "Sections")}));  // the default extension completes it
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.FileName(), Str(Dir / "Sections.xls"));
  ASSERT_EQ(Driver.MessageBoxes().size(), 1u);
  // Only the file name is looked for, so the wording around it may change.
  EXPECT_NE(Driver.MessageBoxes()[0].Text.find(u"Missing.xls"), String::npos);
  ASSERT_EQ(Driver.Dialogs().size(), 2u);
  EXPECT_EQ(Driver.Dialogs()[1].FileName, Str(Dir / "Missing.xls")) << "the refused name is proposed again";
}

TEST_F(CommonDialogs, MultipleFilesAndTheChosenFilter) {
  TOpenDialog dialog(nullptr);
  dialog.SetFilter(u"Text|*.txt|All|*.*");
  // Without ofFileMustExist the two chosen paths need not exist.
  dialog.SetOptions({ofAllowMultiSelect});
  TTestDriver::AnswerNextDialog(Choose({u"/a.txt", u"/b.txt"}, 2));
  EXPECT_TRUE(dialog.Execute());
  EXPECT_TRUE(Driver.Dialogs()[0].MultiSelect);
  EXPECT_EQ(dialog.Files()->Count(), 2);
  EXPECT_EQ(dialog.Files()->Strings(1), u"/b.txt");
  EXPECT_EQ(dialog.FilterIndex(), 2);
}

// A single Execute consumes all four answers in turn: the choice, No, the same choice again, Yes.
// Hence two dialogs and two message boxes are recorded.
TEST_F(CommonDialogs, SaveDialogAsksBeforeReplacingAFile) {
  TSaveDialog dialog(nullptr);
  dialog.SetOptions({ofOverwritePrompt});
  String existing = Str(Dir / "Sections.xls");
  TTestDriver::AnswerNextDialog(Choose({existing}));
  TTestDriver::AnswerNextMessageBox(IDNO);
  TTestDriver::AnswerNextDialog(Choose({existing}));
  TTestDriver::AnswerNextMessageBox(IDYES);
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(Driver.Dialogs().size(), 2u) << "No brought the dialog back";
  EXPECT_EQ(Driver.Dialogs()[0].Kind, TCommonDialogKind::Save);
  EXPECT_EQ(Driver.Dialogs()[0].Title, u"Save As");
  EXPECT_EQ(Driver.MessageBoxes().size(), 2u);
  EXPECT_EQ(Driver.MessageBoxes()[0].Caption, u"Save As");
  EXPECT_EQ(dialog.FileName(), existing);
}

TEST_F(CommonDialogs, PrintingAsksForItsFileInTheSaveDialog) {
  TPrinter printer;
  // BeginDoc asks this function for the file, so no dialog appears until printing starts.
  printer.SetFileChooser(ChoosePrintFile);
  // The name set here is only the proposal. The dialog receives it in two parts, the directory
  // with its trailing slash and the bare file name.
  printer.SetFileName(Str(Dir / "Printout.pdf"));
  // Declined: nothing is printed and no file is written.
  EXPECT_THROW(printer.BeginDoc(), EAbort);
  EXPECT_FALSE(printer.Printing());
  EXPECT_FALSE(fs::exists(Dir / "Printout.pdf"));
  // No answer was queued, so this one dialog was cancelled, and the chooser turned that into the
  // EAbort above.
  ASSERT_EQ(Driver.Dialogs().size(), 1u);
  const TCommonDialogRequest& asked = Driver.Dialogs()[0];
  EXPECT_EQ(asked.Kind, TCommonDialogKind::Save);
  EXPECT_EQ(asked.Title, u"Print to File");
  EXPECT_EQ(asked.InitialDir, Str(Dir) + u"/");
  EXPECT_EQ(asked.FileName, u"Printout.pdf");
  ASSERT_EQ(asked.Filters.size(), 1u);
  EXPECT_EQ(asked.Filters[0].Pattern, u"*.pdf");

  // Chosen without an extension: the PDF goes there, with ".pdf" added.
  TTestDriver::AnswerNextDialog(Choose({Str(Dir / "Data" / "Weirs")}));
  printer.BeginDoc();
  printer.EndDoc();
  // The printer's own file name now holds the completed choice, no longer the proposal.
  EXPECT_EQ(printer.FileName(), Str(Dir / "Data" / "Weirs.pdf"));
  EXPECT_GT(fs::file_size(Dir / "Data" / "Weirs.pdf"), 0u);

  // An existing file is replaced only when the user says so.
  TTestDriver::AnswerNextDialog(Choose({Str(Dir / "Sections.xls")}));
  TTestDriver::AnswerNextMessageBox(IDNO);
  EXPECT_THROW(printer.BeginDoc(), EAbort) << "No brings the dialog back; the next answer is a cancel";
  EXPECT_EQ(fs::file_size(Dir / "Sections.xls"), 1u) << "the file is untouched";
}

TEST_F(CommonDialogs, FolderDialogStartsAtTheFolderAndAnswersTheChoice) {
  // The variable goes in as the starting folder and comes back as the choice, so each call below
  // starts where the last one ended.
  String folder = Str(Dir);
  TTestDriver::AnswerNextDialog(Choose({Str(Dir / "Data") + u"/"}));
  EXPECT_TRUE(SelectDirectory(u"Excelexport - Ordner auswählen", u"", folder, {sdNewUI}, Form));
  EXPECT_EQ(folder, Str(Dir / "Data")) << "without a trailing delimiter";
  const TCommonDialogRequest& asked = Driver.Dialogs()[0];
  EXPECT_EQ(asked.Kind, TCommonDialogKind::Folder);
  EXPECT_EQ(asked.Title, u"Excelexport - Ordner auswählen");
  EXPECT_EQ(asked.InitialDir, Str(Dir));
  EXPECT_TRUE(asked.NewStyle);
  EXPECT_EQ(asked.Owner, Form->Handle());

  String kept = folder;
  // Nothing is queued for this call; a cancel must return false and leave the variable alone.
  EXPECT_FALSE(SelectDirectory(u"x", u"", folder));
  EXPECT_EQ(folder, kept);

  TTestDriver::AnswerNextDialog(Choose({Str(Dir / "Nowhere")}));
  TTestDriver::AnswerNextDialog(Choose({Str(Dir)}));
  // With sdValidateDir a folder that does not exist is refused with a message and the dialog is
  // shown again, so this call uses both answers. The one message box counted below comes from
  // "Nowhere".
  EXPECT_TRUE(SelectDirectory(u"x", u"", folder, {sdNewUI, sdValidateDir}));
  EXPECT_EQ(folder, Str(Dir));
  EXPECT_EQ(Driver.MessageBoxes().size(), 1u);
}

TEST_F(CommonDialogs, FontAndColourDialogsTakeTheChoice) {
  TFontDialog fonts(Form);
  fonts.Font()->SetName(u"Arial");
  fonts.Font()->SetSize(10);
  TCommonDialogAnswer answer;
  answer.Ok = true;
  answer.FontName = u"Courier New";
  answer.FontSize = 12;
  // The styles travel as bits: 1 | 4 is expected back as the set of fsBold and fsUnderline.
  answer.FontStyle = 1 | 4;
  answer.Color = clRed;
  TTestDriver::AnswerNextDialog(answer);
  EXPECT_TRUE(fonts.Execute());
  EXPECT_EQ(Driver.Dialogs()[0].FontName, u"Arial");
  EXPECT_EQ(Driver.Dialogs()[0].FontSize, 10);
  EXPECT_EQ(fonts.Font()->Name(), u"Courier New");
  EXPECT_EQ(fonts.Font()->Size(), 12);
  EXPECT_EQ(fonts.Font()->Style(), (TFontStyles{fsBold, fsUnderline}));
  EXPECT_EQ(fonts.Font()->Color(), clRed);

  TColorDialog colors(Form);
  colors.SetColor(clBlue);
  // Clears the font fields of the first answer, so the colour dialog gets nothing but Ok and a
  // colour.
  answer = {};
  answer.Ok = true;
  answer.Color = clLime;
  TTestDriver::AnswerNextDialog(answer);
  EXPECT_TRUE(colors.Execute());
  EXPECT_EQ(Driver.Dialogs()[1].Color, clBlue);
  EXPECT_EQ(colors.Color(), clLime);
  // No answer is left, so this is a cancel, and the colour taken before must stay.
  EXPECT_FALSE(colors.Execute());
  EXPECT_EQ(colors.Color(), clLime);
}
