#pragma once
// `TEditLink`: how an application plugs an editor control of its own into
// the grid's cells of the kind edCustom. The application derives a link,
// overrides the virtual operations to create, place, fill, read and free its
// control, and assigns the link to the grid's EditLink. The grid drives the
// link in a fixed order at each edit start and end; the base class supplies
// the glue: navigation keys handed back to the grid, the subclassing of the
// control's window, writing the result into the cell, and the borderless
// popup form of links of the popup style.
//
// The popup form belongs to its link: it is made at the link's first popup
// edit, kept hidden between edits and freed with the link.
#include <cstdint>

#include "platform/graphics/colors.h"
#include "platform/rtl/component.h"
#include "platform/rtl/set.h"
#include "platform/system/geometry.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/win_types.h"

class TFont;
class TForm;
class TRevUvarorEvur;
class TWinControl;

enum TEditStyle : uint8_t { esInplace, esPopup };

class TEditLink : public TComponent {
 public:
  explicit TEditLink(TComponent* AOwner);
  ~TEditLink() override;
  // The switches, the style and the popup's size and place; PopupLeft and
  // PopupTop declare -1 as their default, the others none.
  const TPropertyTable& PublishedProperties() const override;

  // The grid that started the current edit, and the cell (real column, row).
  TRevUvarorEvur* Grid() const { return FGrid; }
  TPoint EditCell() const { return FEditCell; }

  // Keys that stay with the editor instead of ending the edit.
  bool WantKeyLeftRight() const { return FWantKeyLeftRight; }
  void SetWantKeyLeftRight(bool value) { FWantKeyLeftRight = value; }
  bool WantKeyUpDown() const { return FWantKeyUpDown; }
  void SetWantKeyUpDown(bool value) { FWantKeyUpDown = value; }
  bool WantKeyHomeEnd() const { return FWantKeyHomeEnd; }
  void SetWantKeyHomeEnd(bool value) { FWantKeyHomeEnd = value; }
  bool WantKeyPriorNext() const { return FWantKeyPriorNext; }
  void SetWantKeyPriorNext(bool value) { FWantKeyPriorNext = value; }
  bool WantKeyReturn() const { return FWantKeyReturn; }
  void SetWantKeyReturn(bool value) { FWantKeyReturn = value; }
  bool WantKeyEscape() const { return FWantKeyEscape; }
  void SetWantKeyEscape(bool value) { FWantKeyEscape = value; }

  // The editor inside the cell, or in a popup form.
  TEditStyle EditStyle() const { return FEditStyle; }
  void SetEditStyle(TEditStyle value) { FEditStyle = value; }
  // Client size of the popup form; with AutoPopupWidth the width of the
  // edited cell. PopupLeft and PopupTop (screen) place the popup; -1 in
  // either places it at the cell.
  int32_t PopupWidth() const { return FPopupWidth; }
  void SetPopupWidth(int32_t value) { FPopupWidth = value; }
  int32_t PopupHeight() const { return FPopupHeight; }
  void SetPopupHeight(int32_t value) { FPopupHeight = value; }
  bool AutoPopupWidth() const { return FAutoPopupWidth; }
  void SetAutoPopupWidth(bool value) { FAutoPopupWidth = value; }
  int32_t PopupLeft() const { return FPopupLeft; }
  void SetPopupLeft(int32_t value) { FPopupLeft = value; }
  int32_t PopupTop() const { return FPopupTop; }
  void SetPopupTop(int32_t value) { FPopupTop = value; }
  // The popup form; nil before the first popup edit.
  TForm* PopupForm() const { return FPopupForm; }

  // True while the link itself moves the focus back to the grid.
  bool ForcedExit() const { return FForcedExit; }
  // True while the editor control's window procedure is the grid's.
  bool Subclassed() const { return FSubclassed; }

  // ---- Operations a derived link overrides. ----
  // Hands navigation keys back to the grid unless a WantKey switch keeps
  // them; Tab always ends the edit. A derived link assigns it as its
  // control's key-down handler.
  virtual void EditKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  // The editor's control once CreateEditor has run; none by default.
  virtual TWinControl* GetEditControl();
  virtual void CreateEditor(TWinControl* AParent);
  virtual void DestroyEditor();
  // Focuses the editor (True) or the grid (False); subclasses the control
  // of an in-place editor.
  virtual void SetFocus(bool Value);
  // Places the control, one grid line narrower and lower than r.
  virtual void SetRect(TRect r);
  virtual void SetVisible(bool Value);
  virtual void SetProperties();
  virtual void SetCellProps(TColor AColor, TFont* AFont);
  virtual String GetEditorValue();
  virtual void SetEditorValue(const String& s);

  // ---- Glue for derived links. ----
  // Ends the edit; a popup editor is destroyed and its form hidden. A
  // derived link assigns it as its control's exit handler.
  void EditExit(TObject* Sender);
  // Deactivation of the popup form.
  void FormExit(TObject* Sender);
  // The stored text of the grid's current cell, and storing into it.
  String GetCellValue();
  void SetCellValue(const String& s);
  // Where the editor lives: the popup form for esPopup, else the grid.
  TWinControl* GetParent();
  // Writes the editor's value into the cell and ends the edit.
  void HideEditor();
  // Gives the in-place control its own window procedure back and hides it.
  void RestoreWinProc();

  // ---- Used by the grid as it drives the link. ----
  // A new edit of the grid on the cell (real column, row).
  void BeginEdit(TRevUvarorEvur* AGrid, TPoint ACell);
  // The popup form shown at the screen point and sized to the popup size,
  // made at the first call.
  void OpenPopupForm(TPoint ScreenPos);
  void SetSubclassed(bool value) { FSubclassed = value; }

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  // Whether a WantKey switch keeps the key with the editor.
  bool KeepsKey(WORD Key) const;
  // Moves the focus to the grid as the link's own move.
  void FocusGridForced();

  TRevUvarorEvur* FGrid = nullptr;
  bool FWantKeyLeftRight = false;
  bool FWantKeyUpDown = false;
  bool FWantKeyHomeEnd = false;
  bool FWantKeyPriorNext = false;
  bool FWantKeyReturn = false;
  bool FWantKeyEscape = false;
  TEditStyle FEditStyle = esInplace;
  TForm* FPopupForm = nullptr;
  int32_t FPopupWidth = 0;
  int32_t FPopupHeight = 0;
  bool FForcedExit = false;
  TPoint FEditCell{0, 0};
  bool FAutoPopupWidth = false;
  int32_t FPopupLeft = -1;
  int32_t FPopupTop = -1;
  bool FSubclassed = false;
};
