/*
 * Copying is a double dispatch: Assign hands the target to the source's AssignTo, whose default
 * makes the target raise the error.
 */
#include "platform/rtl/persistent.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/streaming/property_table.h"

void TPersistent::Assign(TPersistent* source) {
  // AssignError throws and does not return, so a null source is never dereferenced below.
  if (source == nullptr) AssignError(nullptr);
  source->AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* dest) { dest->AssignError(this); }

void TPersistent::AssignError(TPersistent* source) {
  const String sourceName = source ? source->ClassName() : String(u"nil");
  throw EConvertError(Messages::SAssignError, {sourceName, ClassName()});
}

const TPropertyTable& TPersistent::PublishedProperties() const {
  static const TPropertyTable none;
  return none;
}

void TPersistent::DefineProperties(TFiler&) {}
