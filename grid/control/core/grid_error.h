#pragma once
// `EDazGridError`: what the grid raises when a cell, row or column cannot
// serve a request ("Cell does not contain integer value", ...).
#include "platform/rtl/exceptions.h"

class EDazGridError : public Exception {
 public:
  using Exception::Exception;
};
