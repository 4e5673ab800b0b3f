#pragma once
// `EDazGridError`: the grid's own failures (invalid cells, damaged files).
#include "platform/rtl/exceptions.h"

class EDazGridError : public Exception {
 public:
  using Exception::Exception;
};
