#pragma once
// `TCustomMemo` and `TMemo`: the multi-line edit. Lines gives the text as a
// string list of its hard lines (word wrap does not split them); a last empty
// line after a final line break is not counted. Text set through Lines or
// loaded from a file gets CR LF line breaks. Enter adds a line unless
// WantReturns is off (then it goes to the form, e.g. the default button);
// Tab types a tab only with WantTabs. Without WordWrap long lines scroll
// sideways.
#include <memory>

#include "platform/rtl/string_list.h"
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/controls/edits/scroll_style.h"

class TCustomMemo : public TCustomEdit {
 public:
  explicit TCustomMemo(TComponent* AOwner);
  ~TCustomMemo() override;

  TStrings* Lines() const { return FLines.get(); }
  void SetLines(TStrings* value) { FLines->Assign(value); }
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle value);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value);
  bool WantReturns() const { return FWantReturns; }
  void SetWantReturns(bool value) { FWantReturns = value; }
  bool WantTabs() const { return FWantTabs; }
  void SetWantTabs(bool value) { FWantTabs = value; }
  // The caret as column (x) and line (y) of the lines shown.
  TPoint CaretPos();
  void SetCaretPos(TPoint value);

  void Dispatch(TMessage& Message) override;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void KeyPress(char16_t& Key) override;

 private:
  std::unique_ptr<TStrings> FLines;
  TScrollStyle FScrollBars = ssNone;
  bool FWordWrap = true;
  bool FWantReturns = true;
  bool FWantTabs = false;
};

class TMemo : public TCustomMemo {
 public:
  explicit TMemo(TComponent* AOwner) : TCustomMemo(AOwner) {}

  const TPropertyTable& PublishedProperties() const override;
};
