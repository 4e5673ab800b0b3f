#pragma once
// The errors of automation calls. `EOleSysError` carries the status code of a
// failed call; `EOleException` is an error the serving object reported, with
// its own message and the name of the server that raised it.
#include <cstdint>

#include "platform/rtl/exceptions.h"

// Status codes of automation failures.
enum : int32_t {
  OLE_E_UNKNOWNNAME = static_cast<int32_t>(0x80020006),
  OLE_E_MEMBERNOTFOUND = static_cast<int32_t>(0x80020003),
  OLE_E_PARAMNOTFOUND = static_cast<int32_t>(0x80020004),
  OLE_E_BADPARAMCOUNT = static_cast<int32_t>(0x8002000E),
  OLE_E_PARAMNOTOPTIONAL = static_cast<int32_t>(0x8002000F),
  OLE_E_EXCEPTION = static_cast<int32_t>(0x80020009),
  OLE_E_CLASSSTRING = static_cast<int32_t>(0x800401F3),
  OLE_E_UNAVAILABLE = static_cast<int32_t>(0x800401E3),
  OLE_E_NOTOBJECT = static_cast<int32_t>(0x80004002),
};

class EOleError : public Exception {
 public:
  using Exception::Exception;
};

class EOleSysError : public EOleError {
 public:
  EOleSysError(const String& message, int32_t errorCode) : EOleError(message), FErrorCode(errorCode) {}
  int32_t ErrorCode() const { return FErrorCode; }

 private:
  int32_t FErrorCode;
};

class EOleException : public EOleSysError {
 public:
  EOleException(const String& message, int32_t errorCode, String source)
      : EOleSysError(message, errorCode), FSource(std::move(source)) {}
  const String& Source() const { return FSource; }

 private:
  String FSource;
};

// No server answers the programmatic identifier (ProgID()).
class EOleServerNotFound : public EOleSysError {
 public:
  explicit EOleServerNotFound(String progId);
  const String& ProgID() const { return FProgID; }

 private:
  String FProgID;
};
