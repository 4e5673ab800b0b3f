/*
 * Throws EListError with the offending index as its message argument.
 */
#include "app/model/ListError.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"

void RaiseListIndexError(int32_t index) { throw EListError(Messages::SListIndexError, {index}); }
