#pragma once
// The message of the Exception an action raises, or "(no exception)".
#include "platform/rtl/exceptions.h"

template <class F>
String MessageOf(F&& action) {
  try {
    action();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(no exception)";
}
