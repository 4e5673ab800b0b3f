#pragma once
// Reference-counted objects behind interfaces, as the system's object model
// hands them around: `IUnknown` counts references, `TInterfacedObject`
// implements the count for one or more interfaces and deletes the object when
// the last reference goes, and `TComPtr` holds one reference.
#include <atomic>
#include <cstdint>
#include <utility>

#include "platform/rtl/com_stream.h"

using ULONG = uint32_t;

inline constexpr HRESULT E_NOTIMPL = HRESULT(0x80004001u);
inline constexpr HRESULT E_POINTER = HRESULT(0x80004003u);
inline constexpr HRESULT E_UNEXPECTED = HRESULT(0x8000FFFFu);
inline constexpr HRESULT E_OUTOFMEMORY = HRESULT(0x8007000Eu);
inline constexpr HRESULT E_INVALIDARG = HRESULT(0x80070057u);
inline constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
inline constexpr bool FAILED(HRESULT hr) { return hr < 0; }

class IUnknown {
 public:
  // Both answer the count after the change (for diagnostics only).
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

 protected:
  // Objects go through Release, never through delete on an interface.
  virtual ~IUnknown() = default;
};

// Implements the reference count of every interface listed. A new object
// starts at zero references: the first holder takes the first one.
template <class... Interfaces>
class TInterfacedObject : public Interfaces... {
 public:
  ULONG AddRef() override { return ++FRefCount; }
  ULONG Release() override {
    ULONG left = --FRefCount;
    if (left == 0) delete this;
    return left;
  }
  ULONG RefCount() const { return FRefCount; }

 protected:
  virtual ~TInterfacedObject() = default;

 private:
  std::atomic<ULONG> FRefCount{0};
};

// One reference to an interface; copying adds a reference, destruction releases it.
template <class T>
class TComPtr {
 public:
  TComPtr() = default;
  TComPtr(T* object) : FObject(object) {
    if (FObject) FObject->AddRef();
  }
  TComPtr(const TComPtr& other) : TComPtr(other.FObject) {}
  TComPtr(TComPtr&& other) noexcept : FObject(std::exchange(other.FObject, nullptr)) {}
  ~TComPtr() { Reset(); }
  TComPtr& operator=(TComPtr other) noexcept {
    std::swap(FObject, other.FObject);
    return *this;
  }
  void Reset() {
    if (T* old = std::exchange(FObject, nullptr)) old->Release();
  }
  // Takes over a reference the caller already holds (an out-parameter filled by a call).
  static TComPtr Adopt(T* object) {
    TComPtr p;
    p.FObject = object;
    return p;
  }
  // Hands the reference to the caller.
  T* Detach() { return std::exchange(FObject, nullptr); }
  T* Get() const { return FObject; }
  T* operator->() const { return FObject; }
  explicit operator bool() const { return FObject != nullptr; }

 private:
  T* FObject = nullptr;
};
