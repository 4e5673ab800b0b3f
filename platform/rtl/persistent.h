#pragma once
// `TPersistent`: an object that copies itself from another with `Assign`.
#include "platform/rtl/object.h"

class TPersistent : public TObject {
 public:
  // Copies source into this object. The default hands the copy to
  // source->AssignTo(this); a class that knows source overrides Assign.
  virtual void Assign(TPersistent* source);
  // The object that owns this one (for name paths and repaints); none here.
  virtual TPersistent* GetOwner() { return nullptr; }

 protected:
  // Copies this object into dest; the default raises EConvertError with the
  // cannot-assign message naming both classes.
  virtual void AssignTo(TPersistent* dest);

 private:
  [[noreturn]] void AssignError(TPersistent* source);
};
