/*
 * Keeps an exception's UTF-16 message and its UTF-8 copy in step, and raises the abort exception.
 */
#include "platform/rtl/exceptions.h"

#include <utility>

#include "platform/rtl/messages.h"

Exception::Exception(String message) { SetMessage(std::move(message)); }

void Exception::SetMessage(String message) {
  FMessage = std::move(message);
  FUtf8 = StringToUtf8(FMessage);
}

void Abort() { throw EAbort(Messages::SOperationAborted); }
