#pragma once
// The root of every class: `TObject`, with a virtual destructor and the name
// of its dynamic class.
#include <functional>
#include <typeinfo>

#include "platform/rtl/strings.h"

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  // The name of the object's class ("TStringList"), without namespaces.
  virtual String ClassName() const;
};

// The class library's plain event: a method reference taking the sender.
using TNotifyEvent = std::function<void(TObject* sender)>;

// The plain class name of a C++ type ("TStringList" for typeid(TStringList)).
String TypeClassName(const std::type_info& type);

// Frees an object and clears the reference; a null reference is fine.
template <typename T>
void FreeAndNil(T*& object) {
  T* doomed = object;
  object = nullptr;
  delete doomed;
}
