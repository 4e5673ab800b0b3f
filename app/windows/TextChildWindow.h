#pragma once
// `TMDIChild`: a text window inside the main window, a memo filling it whose
// lines are not wrapped. It frees itself when closed. While the main form is
// no MDI parent the window stands on its own instead.
#include "platform/ui/components/form.h"

class TMemo;

class TMDIChild : public TForm {
 public:
  explicit TMDIChild(TComponent* AOwner);

  TMemo* Memo1;

  void FormClose(TObject* Sender, TCloseAction& Action);
  // Closing the window, or the program with it, asks whether to save typed
  // text first: Yes saves it (a new text under a name the user chooses), No
  // drops it, Cancel keeps the window open.
  void FormCloseQuery(TObject* Sender, bool& CanClose);

  // Shows the text of a file, whose line ends a save keeps.
  void LoadText(const String& aFileName);

 private:
  // Writes the text into its file; false when the user cancelled choosing one.
  bool SaveText();

  // The line ends the text is saved with: those of its file, CR LF for a new text.
  String FLineBreak = u"\r\n";
};

// The text child windows open now.
int32_t TextChildWindowCount();

// A new text child window owned by the application, captioned aFileName and
// holding the file's text when the file exists. A file that exists but cannot
// be read raises the file error; the empty window stays open.
TMDIChild* OpenTextChildWindow(const String& aFileName);
