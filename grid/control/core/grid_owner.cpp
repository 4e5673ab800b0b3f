/*
 * Resolves an owner by dynamic_cast, which yields null for a null owner too, so one test covers
 * both failures.
 */
#include "grid/control/core/grid_owner.h"

#include "grid/control/core/grid_control.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"

TRevUvarorEvur* GridOfOwner(TComponent* AOwner) {
  auto* grid = dynamic_cast<TRevUvarorEvur*>(AOwner);
  if (!grid) throw EInvalidCast(Messages::SInvalidCast);
  return grid;
}
