/*
 * Gives the base checker its neutral behaviour: both text operations hand back the text they
 * receive and ignore the cell's position, so a checker that overrides just one of them leaves the
 * other without effect.
 */
#include "grid/options/cell_checker.h"

#include "platform/rtl/streaming/property_table.h"

String TRevUvarorEvurCheck::MarkError(int32_t /*ACol*/, int32_t /*ARow*/, const String& s) { return s; }

String TRevUvarorEvurCheck::Correct(int32_t /*ACol*/, int32_t /*ARow*/, const String& s) { return s; }

const TPropertyTable& TRevUvarorEvurCheck::PublishedProperties() const {
  using P = TPropertyOf<TRevUvarorEvurCheck>;
  using C = TRevUvarorEvurCheck;
  // Built on the first call and shared by all checkers; each default repeats the field's initial
  // value in the class.
  static const TPropertyTable table(
      TComponent::PublishedProperties(),
      {P::Boolean(u"GotoCell", &C::GotoCell, &C::SetGotoCell, {.Default = false}),
       P::Boolean(u"AutoCorrect", &C::AutoCorrect, &C::SetAutoCorrect, {.Default = false}),
       P::Boolean(u"AutoMarkError", &C::AutoMarkError, &C::SetAutoMarkError, {.Default = false}),
       P::Boolean(u"UseCorrect", &C::UseCorrect, &C::SetUseCorrect, {.Default = false}),
       P::Boolean(u"UseMarkError", &C::UseMarkError, &C::SetUseMarkError, {.Default = false})});
  return table;
}
