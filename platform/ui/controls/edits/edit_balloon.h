#pragma once
// The balloon tip an edit control shows below its caret (EM_SHOWBALLOONTIP):
// a bold title over the text, in the hint colours. It goes away at the next
// key, when the edit loses the focus, or on EM_HIDEBALLOONTIP.
#include "platform/ui/components/hint_window.h"

class TEditBalloon : public THintWindow {
 public:
  explicit TEditBalloon(TComponent* AOwner);
  // Shows the tip with its top left corner at a screen point.
  void ShowAt(TPoint Pos, const String& ATitle, const String& AText, int32_t AIcon);
  void Close();
  const String& Title() const { return FTitle; }
  const String& Text() const { return FText; }
  int32_t Icon() const { return FIcon; }

 protected:
  void Paint() override;

 private:
  String FTitle, FText;
  int32_t FIcon = 0;
};
