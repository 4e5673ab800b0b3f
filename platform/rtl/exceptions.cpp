#include "platform/rtl/exceptions.h"

#include <utility>

Exception::Exception(String message) { SetMessage(std::move(message)); }

void Exception::SetMessage(String message) {
  FMessage = std::move(message);
  FUtf8 = StringToUtf8(FMessage);
}
