/*
 * Gives runtime errors a common base with a changeable message, and a tree of classes that differ
 * only in type. A handler selects by class: catching EMathError also catches EZeroDivide,
 * EInvalidOp and EOverflow. The text is stored in both encodings, and SetMessage renews the two
 * together.
 */
#pragma once
// The runtime's exception classes. Each carries its message as UTF-16 text;
// `what()` gives it as UTF-8.
#include <exception>
#include <initializer_list>
#include <string>

#include "platform/rtl/format.h"
#include "platform/rtl/strings.h"

class Exception : public std::exception {
 public:
  explicit Exception(String message);
  Exception(const String& format, std::initializer_list<TVarRec> args) : Exception(Format(format, args)) {}

  const String& Message() const { return FMessage; }
  void SetMessage(String message);
  // Points into FUtf8, so the result lasts only until the next SetMessage or the end of the
  // exception. Converting beforehand leaves nothing here that could throw.
  const char* what() const noexcept override { return FUtf8.c_str(); }

 private:
  String FMessage;
  std::string FUtf8;
};

// The inherited constructors let each class be built from a finished message or from a format with
// its arguments.
#define VLM_DECLARE_EXCEPTION(Name, Base) \
  class Name : public Base {              \
   public:                                \
    using Base::Base;                     \
  };

// A base must be declared above the classes derived from it, as EStreamError is before
// EFilerError, and EFilerError before EReadError.
VLM_DECLARE_EXCEPTION(EAbort, Exception)
VLM_DECLARE_EXCEPTION(EConvertError, Exception)
VLM_DECLARE_EXCEPTION(EListError, Exception)
VLM_DECLARE_EXCEPTION(EStringListError, Exception)
VLM_DECLARE_EXCEPTION(EInvalidOperation, Exception)
VLM_DECLARE_EXCEPTION(EAbstractError, Exception)
VLM_DECLARE_EXCEPTION(EInvalidCast, Exception)
VLM_DECLARE_EXCEPTION(EOutOfMemory, Exception)
VLM_DECLARE_EXCEPTION(EAssertionFailed, Exception)
VLM_DECLARE_EXCEPTION(EVariantError, Exception)
VLM_DECLARE_EXCEPTION(EMathError, Exception)
VLM_DECLARE_EXCEPTION(EZeroDivide, EMathError)
VLM_DECLARE_EXCEPTION(EInvalidOp, EMathError)
VLM_DECLARE_EXCEPTION(EOverflow, EMathError)
VLM_DECLARE_EXCEPTION(EStreamError, Exception)
VLM_DECLARE_EXCEPTION(EFilerError, EStreamError)
VLM_DECLARE_EXCEPTION(EReadError, EFilerError)
VLM_DECLARE_EXCEPTION(EWriteError, EFilerError)
VLM_DECLARE_EXCEPTION(EFCreateError, EStreamError)
VLM_DECLARE_EXCEPTION(EFOpenError, EStreamError)
VLM_DECLARE_EXCEPTION(EInOutError, Exception)
VLM_DECLARE_EXCEPTION(EClassNotFound, EFilerError)
VLM_DECLARE_EXCEPTION(EResNotFound, Exception)
VLM_DECLARE_EXCEPTION(EComponentError, Exception)
VLM_DECLARE_EXCEPTION(EIniFileException, Exception)
VLM_DECLARE_EXCEPTION(ERegistryException, Exception)

#undef VLM_DECLARE_EXCEPTION

// Ends the current action silently: raises EAbort "Operation abgebrochen".
[[noreturn]] void Abort();
