#pragma once
// `TCustomEdit` and `TEdit`: the single-line text box, also the base of the
// masked edit, the memo and the grid's and drop-downs' editors.
//
// The control keeps its text, selection, undo state and scroll position
// itself and does what the system's edit window does in DefaultHandler: the
// class library's handling of a message (KeyDown, KeyPress and their events,
// WndProc overrides) runs first, and the edit's own behaviour runs only when
// the message reaches the default handling. A descendant that sets Key to 0
// in KeyDown or KeyPress, or does not pass a message on in WndProc, keeps the
// edit from acting on it.
//
// Behaviour (all through messages, so that EM_* sent by others acts alike):
// - caret and selection: the selection runs from an anchor to the caret, in
//   either order (EM_SETSEL start, end: the anchor at start, the caret at
//   end). Left/Right/Home/End move the caret (Ctrl: by words; Up/Down and
//   Page Up/Down move by lines in a multi-line edit), Shift extends the
//   selection; a click places the caret, Shift+click and a drag extend, a
//   double click selects a word and a drag after it extends by words.
// - typing replaces the selection; Backspace, Delete, Ctrl+A, Ctrl+C/X/V,
//   Ctrl+Z, Ctrl+Insert, Shift+Insert and Shift+Delete do their usual jobs
//   by sending WM_COPY, WM_CUT, WM_PASTE and WM_UNDO to the edit itself (so
//   descendants can take them); the clipboard carries CF_UNICODETEXT
//   (CF_TEXT is made from it). A single line keeps pasted text up to its
//   first line break.
// - one level of undo: EM_UNDO swaps the text with the one before the last
//   change, so a second undo redoes; a run of typing counts as one change.
// - styles: ES_MULTILINE, ES_CENTER/ES_RIGHT, ES_UPPERCASE/ES_LOWERCASE,
//   ES_PASSWORD (shown as the password character; no copying out),
//   ES_READONLY, ES_NUMBER (only digits may be typed or pasted; anything else
//   is refused with a beep and a balloon tip), ES_NOHIDESEL. A multi-line
//   edit without ES_AUTOHSCROLL wraps its lines at blanks.
// - the text lies in the formatting rectangle (EM_SETRECT, EM_SETRECTNP,
//   EM_GETRECT; the client area less the margins by default) and scrolls
//   sideways to keep the caret in view.
// - a change of the text sends EN_CHANGE to the parent by WM_COMMAND, which
//   comes back as CN_COMMAND and calls Change, which fires OnChange. Text
//   set from outside reports EN_CHANGE only for a single line; a multi-line
//   edit (and an edit without a window) calls Change from CM_TEXTCHANGED.
// - a right click shows the edit's own menu (unless a PopupMenu is set); the
//   wheel scrolls a multi-line edit three lines a notch.
//
// For descendants (in-place, spin, date and drop-down editors): override
// CreateParams for styles (call the inherited one first), KeyDown/KeyPress
// to take keys (set Key to 0), WndProc or Dispatch to see messages before the
// edit, DoEnter/DoExit for focus, and Change for text changes. The window's
// state (text, selection, undo, margins) survives RecreateWnd.
#include <algorithm>
#include <memory>

#include "platform/ui/components/form.h"
#include "platform/ui/controls/edits/edit_layout.h"
#include "platform/ui/controls/edits/edit_messages.h"

class TEditBalloon;

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

class TCustomEdit : public TWinControl {
 public:
  explicit TCustomEdit(TComponent* AOwner);
  ~TCustomEdit() override;

  // The selection: SelStart is its lower end, wherever the caret is.
  int32_t SelStart();
  void SetSelStart(int32_t value);
  int32_t SelLength();
  void SetSelLength(int32_t value);
  String SelText();
  // Replaces the selection (undoable), as if typed.
  void SetSelText(const String& value);
  void SelectAll();
  void ClearSelection();
  void Clear();
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  void Undo();
  void ClearUndo();
  bool CanUndo();
  bool Modified();
  void SetModified(bool value);

  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value);
  // At most this many characters can be typed or pasted; 0 for no limit.
  int32_t MaxLength() const { return FMaxLength; }
  void SetMaxLength(int32_t value);
  char16_t PasswordChar() const { return FPasswordChar; }
  void SetPasswordChar(char16_t value);
  TEditCharCase CharCase() const { return FCharCase; }
  void SetCharCase(TEditCharCase value);
  bool NumbersOnly() const { return FNumbersOnly; }
  void SetNumbersOnly(bool value);
  // Selects all the text when the focus comes by the keyboard (single-line only).
  bool AutoSelect() const { return FAutoSelect; }
  void SetAutoSelect(bool value) { FAutoSelect = value; }
  // Without the focus the selection is not shown.
  bool HideSelection() const { return FHideSelection; }
  void SetHideSelection(bool value);
  // With Ctl3D the single border is the sunken 3-D edge, else a flat line.
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle value);
  void SetAutoSize(bool value) override;

  TNotifyEvent OnChange;

  void Dispatch(TMessage& Message) override;
  void DefaultHandler(TMessage& Message) override;
  // The balloon tip while one is shown, else nil.
  TEditBalloon* Balloon() const;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  // Called for every change of the text; fires OnChange.
  virtual void Change();
  // Selects all with AutoSelect unless the focus came by a click.
  void DoEnter() override;
  // The height for the font with AutoSize and a single border.
  void AdjustHeight();
  // The character height of the font (text metrics).
  int32_t FontCharHeight();
  // An edit's AutoSize follows its font (AdjustHeight), never the size of
  // child windows such as an embedded button.
  bool CanAutoSize(int32_t&, int32_t&) override { return false; }
  // Shows a balloon tip under the caret; with the focus only.
  void ShowBalloon(const String& Title, const String& Text, int32_t Icon);
  void HideBalloon();
  // Lays the shown text out in lines width pixels wide, broken only at line
  // breaks unless wrap is set; a control whose text carries styles lays out
  // its own lines, so that the caret and clicks meet the text it draws.
  virtual void BuildLayout(TEditLayout& layout, bool multiLine, bool wrap, int32_t width);
  // The layout no longer fits the text's look: laid out again, the caret kept in view.
  void LayoutChanged();
  // The clipboard's text (CF_UNICODETEXT, made from CF_TEXT when needed).
  String ClipboardText();
  // Client y of a line's top, and client x of its start (scrolled and aligned).
  int32_t LineTop(int32_t line);
  int32_t LineX(int32_t line);

  // Set while the window is being made: no OnChange for its first text.
  bool FCreating = false;

 private:
  struct TUndoState {
    String Text;
    int32_t Anchor = 0, Caret = 0;
  };
  enum class TRun { None, Typing, Deleting };

  DWORD EditStyle() const;
  bool IsMultiLine() const { return (EditStyle() & ES_MULTILINE) != 0; }
  int32_t TextLength() const { return static_cast<int32_t>(FText.size()); }
  int32_t Limit() const;
  int32_t SelMin() const { return std::min(FAnchor, FCaret); }
  int32_t SelMax() const { return std::max(FAnchor, FCaret); }
  // The text as shown: password characters in a password edit.
  String ShownText() const;
  // The shown text, laid out.
  const TEditLayout& Layout();
  void InvalidateLayout();
  HFONT FontHandle();
  TRect FormatRect();
  TRect DefaultFormatRect();
  // Client point of the boundary before a character.
  TPoint PosFromChar(int32_t index);
  int32_t CharFromPos(TPoint p, int32_t* line = nullptr);
  // Character boundaries the caret may stop at: not inside a CR LF pair.
  int32_t ClampIndex(int32_t index) const;
  int32_t NextChar(int32_t index) const;
  int32_t PrevChar(int32_t index) const;
  int32_t NextWord(int32_t index) const;
  int32_t PrevWord(int32_t index) const;
  void WordAt(int32_t index, int32_t& start, int32_t& end) const;

  // Moves the caret (keeping the anchor when extending) and shows it.
  void SetSel(int32_t anchor, int32_t caret);
  void MoveCaret(int32_t caret, bool extend);
  // Moves the caret to a boundary of a given line; at the end of a line
  // wrapped inside a word the caret stays on that line.
  void MoveCaretOnLine(int32_t caret, int32_t line, bool extend);
  // The line the caret shows on, its client point and height.
  int32_t CaretLine();
  TPoint CaretPoint();
  int32_t CaretHeight();
  // Creates the caret at the height of its line, in place, and shows it.
  void MakeCaret();
  // Replaces the selection as the user's input; false when it was refused.
  bool UserReplace(const String& text, TRun run);
  // Replaces the selection; answers the characters inserted, or -1 when
  // nothing changed.
  int32_t ReplaceSelection(const String& text, bool canUndo, TRun run);
  String FilterInsert(const String& text) const;
  // text in the case the window's style asks for.
  String InStyleCase(const String& text) const;
  void SaveUndo(TRun run);
  void SetEditText(const String& text);
  void NotifyParent(WORD code);
  void TextChanged();
  void ScrollCaret();
  // Scrolling by EM_LINESCROLL, EM_SCROLL, WM_VSCROLL and WM_HSCROLL.
  LRESULT Scroll(TMessage& Message);
  void ScrollTo(int32_t x, int32_t topLine);
  int32_t VisibleLines();
  // The top line that shows the last line at the bottom.
  int32_t LastTopLine();
  void UpdateScrollBars();
  void UpdateCaret();
  void Beep();
  bool RefuseNonDigits(const String& text);

  void HandleKeyDown(TMessage& Message);
  void HandleChar(TMessage& Message);
  void HandleMouse(TMessage& Message);
  void HandleFocus(TMessage& Message, bool gained);
  // While a drag selection is held outside the text, each timer tick moves
  // the caret one step that way (and scrolls).
  void DragScrollStep();
  void StopMouseSelecting();
  static constexpr uintptr_t kDragScrollTimer = 0x4544;
  static constexpr UINT kDragScrollInterval = 100;
  // The edit's own menu (undo, cut, copy, paste, delete, select all) at a
  // screen point, or below the caret for (-1, -1).
  void ShowContextMenu(TPoint screen);
  // Scrolls a multi-line edit by the wheel's lines per notch.
  void WheelScroll(int32_t delta);
  void Paint(HDC dc);
  void DrawLine(HDC dc, int32_t line, const String& shown, int32_t y, bool showSelection);
  void Copy();
  void Cut();
  void Paste();
  void UndoChange();

  bool FReadOnly = false;
  int32_t FMaxLength = 0;
  char16_t FPasswordChar = 0;
  TEditCharCase FCharCase = ecNormal;
  bool FNumbersOnly = false;
  bool FAutoSelect = true;
  bool FHideSelection = true;
  TBorderStyle FBorderStyle = bsSingle;
  // The font's character height when the height was last fitted to it.
  int32_t FFittedCharHeight = 0;
  bool FModified = false;

  int32_t FAnchor = 0, FCaret = 0;
  TUndoState FUndo;
  bool FCanUndo = false;
  TRun FRun = TRun::None;
  int32_t FRunEnd = -1;  // where the current run of typing or deleting stands
  int32_t FLeftMargin = 1, FRightMargin = 1;
  TRect FRect;
  bool FRectSet = false;
  int32_t FScrollX = 0;
  int32_t FTopLine = 0;
  int32_t FDesiredX = -1;  // caret column kept across Up/Down
  bool FCaretAtLineEnd = false;  // shown at the end of its line, not the next one's start
  int32_t FWheelRest = 0;  // wheel turn not yet scrolled
  bool FMouseSelecting = false;
  bool FSelectingWords = false;      // a drag that began with a double click
  TPoint FDragPoint;                 // where the drag selection's mouse is
  int32_t FWordStart = 0, FWordEnd = 0;  // the word double-clicked
  bool FLayoutValid = false;
  TEditLayout FLayout;
  int32_t FCaretHeight = 0;  // of the caret made last
  std::unique_ptr<TEditBalloon> FBalloon;
};

class TEdit : public TCustomEdit {
 public:
  explicit TEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}

  const TPropertyTable& PublishedProperties() const override;
};
