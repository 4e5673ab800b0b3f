#pragma once
// `TZezUnitEditBtn`: an edit with button that shows a unit (UnitID, one of
// Units) between the text and the button. Its button raises OnClickBtn and
// then pops up a menu of the units; choosing another unit than the shown one
// raises OnUnitChanged. TextAndUnit joins the text and the unit and splits
// such a text again.
#include <functional>
#include <memory>
#include <optional>

#include "controls/editbutton/edit_btn.h"
#include "platform/rtl/string_list.h"

using TUnitChangeEvent = std::function<void(TObject* Sender, const String& NewUnit)>;

class TZezUnitEditBtn : public TZezEditBtn {
 public:
  explicit TZezUnitEditBtn(TComponent* AOwner);
  ~TZezUnitEditBtn() override;

  const TPropertyTable& PublishedProperties() const override;
  String UnitID() const { return FUnitID; }
  void SetUnitID(const String& value);
  TStrings* Units() const { return FUnits.get(); }
  // Copies the given list's strings; nil changes nothing.
  void SetUnits(TStrings* value);
  int32_t UnitSpace() const { return FUnitSize; }
  void SetUnitSpace(int32_t value);
  // The text directly followed by the unit.
  String TextAndUnit();
  // Splits off the longest unit of Units that ends the text; a text that
  // ends in no unit changes nothing.
  void SetTextAndUnit(const String& value);

  void FireButtonClick(TObject* Sender) override;
  void Dispatch(TMessage& Message) override;

  TUnitChangeEvent OnUnitChanged;

 private:
  void DrawUnit();
  // Shows the menu of the units below the button's corner; the choice comes
  // back as a command.
  void ShowUnitMenu();
  // Applies the unit chosen in the menu just tracked when Message is its
  // command; answers whether it was.
  bool TakeChosenUnit(const TMessage& Message);

  // A unit chosen in the menu, until its command arrives.
  struct TChosenUnit {
    WPARAM Command;
    String Unit;
  };

  String FUnitID;
  std::unique_ptr<TStringList> FUnits;
  std::optional<TChosenUnit> FChosenUnit;
};
