#pragma once
// `TPersistent`: an object that copies itself from another with `Assign`.
#include "platform/rtl/object.h"

class TFiler;
class TPropertyTable;
class TReader;
class TWriter;

class TPersistent : public TObject {
 public:
  // Copies source into this object. The default hands the copy to
  // source->AssignTo(this); a class that knows source overrides Assign.
  virtual void Assign(TPersistent* source);
  // The object that owns this one (for name paths and repaints); none here.
  virtual TPersistent* GetOwner() { return nullptr; }
  // The published properties that component streaming writes and reads, in
  // order; none here.
  virtual const TPropertyTable& PublishedProperties() const;

 protected:
  // Copies this object into dest; the default raises EConvertError with the
  // cannot-assign message naming both classes.
  virtual void AssignTo(TPersistent* dest);
  // Declares the properties streamed besides the published ones
  // (filer.DefineProperty / DefineBinaryProperty); none here.
  virtual void DefineProperties(TFiler& filer);

 private:
  friend class TReader;
  friend class TWriter;
  [[noreturn]] void AssignError(TPersistent* source);
};
