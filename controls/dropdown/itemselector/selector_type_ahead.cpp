/*
 * Gathers typed characters in FSearch and looks the whole text up after each one, until a timer
 * that fires once per burst empties it.
 */
#include "controls/dropdown/itemselector/selector_type_ahead.h"

#include "controls/dropdown/edit/number_text.h"
#include "controls/dropdown/itemselector/daz_custom_item_selector.h"
#include "platform/ui/components/timer_component.h"

namespace {

constexpr uint32_t kTypeAheadBurstMs = 500;

}  // namespace

TSelectorTypeAhead::TSelectorTypeAhead(TComponent* owner) : FTimer(new TTimer(owner)) {
  FTimer->SetEnabled(false);
  FTimer->SetInterval(kTypeAheadBurstMs);
  FTimer->OnTimer = [this](TObject*) {
    FTimer->SetEnabled(false);
    FSearch.clear();
  };
}

// The timer belongs to the owner and can outlive this object, while its handler captures this;
// stopping it keeps the handler from running afterwards.
TSelectorTypeAhead::~TSelectorTypeAhead() { FTimer->SetEnabled(false); }

void TSelectorTypeAhead::Type(char16_t ch, TDazCustomItemSelector* selector,
                              const TInternalSelectorMove& moveInternally) {
  FSearch += CaseFoldText(String(1, ch), false);
  moveInternally([&] { selector->LookupItem(FSearch); });
  // A timer already running is not restarted: the time counts from the burst's first key.
  FTimer->SetEnabled(true);
}
