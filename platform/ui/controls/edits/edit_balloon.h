#pragma once
// The balloon tip an edit control shows below its caret (EM_SHOWBALLOONTIP):
// a bold title over the text, in the hint colours, in place of any hint shown.
// It goes away at the next key, when the edit loses the focus, on
// EM_HIDEBALLOONTIP, or after a tooltip's showing time.
#include <memory>

#include "platform/ui/components/hint_window.h"

class TTimer;

class TEditBalloon : public THintWindow {
 public:
  explicit TEditBalloon(TComponent* AOwner);
  ~TEditBalloon() override;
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
  std::unique_ptr<TTimer> FHideTimer;
};
