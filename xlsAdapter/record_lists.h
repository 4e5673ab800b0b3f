#pragma once
// Owning, ordered record lists that know the bytes they will write. Only the
// operations that records call on a list are declared here; the lists'
// contents and behaviour come with the code that builds them.
#include <cstdint>

#include "platform/rtl/object.h"
#include "xlsAdapter/xls_classes.h"

class TBaseRecordList : public TObject {
 public:
  virtual int64_t GetTotalSize() = 0;
  virtual void SaveToStream(TOle2File& DataStream) = 0;
};
