#pragma once
// `Variant`: a tagged value with the class library's type codes, its conversions
// (EVariantError with the German texts on failure), one- and two-dimensional
// variant arrays and automation objects (varDispatch, shared by every copy).
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "platform/rtl/date_time_type.h"
#include "platform/rtl/strings.h"

enum : uint16_t {
  varEmpty = 0x0000,
  varNull = 0x0001,
  varSmallint = 0x0002,
  varInteger = 0x0003,
  varSingle = 0x0004,
  varDouble = 0x0005,
  varCurrency = 0x0006,
  varDate = 0x0007,
  varOleStr = 0x0008,
  varDispatch = 0x0009,
  varError = 0x000A,
  varBoolean = 0x000B,
  varVariant = 0x000C,
  varUnknown = 0x000D,
  varDecimal = 0x000E,
  varShortInt = 0x0010,
  varByte = 0x0011,
  varWord = 0x0012,
  varLongWord = 0x0013,
  varInt64 = 0x0014,
  varUInt64 = 0x0015,
  varStrArg = 0x0048,
  varString = 0x0100,
  varAny = 0x0101,
  varUString = 0x0102,
  varTypeMask = 0x0FFF,
  varArray = 0x2000,
  varByRef = 0x4000,
};

struct VariantArray;
class TAutomationObject;

class Variant {
 public:
  Variant();
  Variant(bool value);
  Variant(int32_t value);
  Variant(int64_t value);
  Variant(long long value);
  Variant(double value);
  Variant(float value);
  Variant(const String& value);
  // Takes the text over without copying it.
  Variant(String&& value) noexcept;
  Variant(const char16_t* value);
  Variant(const Variant& other);
  Variant(Variant&& other) noexcept;
  Variant& operator=(const Variant& other);
  Variant& operator=(Variant&& other) noexcept;
  ~Variant();

  static Variant Null();
  static Variant FromDate(TDateTime value);
  // The amount rounded to the currency's four decimals.
  static Variant FromCurrency(long double value);
  // An error value with its status code (varError).
  static Variant FromError(int32_t code);
  // Text in the ANSI code page (varString).
  static Variant FromAnsi(const AnsiString& value);
  // An automation object (varDispatch); copies of the variant share it. An
  // absent object gives an Empty variant.
  static Variant FromDispatch(std::shared_ptr<TAutomationObject> object);

  uint16_t VType() const { return FType; }

  // Conversions; EVariantError "Variante des Typs (...) konnte nicht in Typ (...)
  // konvertiert werden" for impossible ones (Null, arrays, text that is no
  // number) and the overflow text for values out of range. Texts are read and
  // written with the program-wide FormatSettings. True is -1 as a number.
  bool AsBoolean() const;
  int32_t AsInteger() const;
  int64_t AsInt64() const;
  double AsDouble() const;
  long double AsCurrency() const;
  TDateTime AsDate() const;
  String AsString() const;
  // The automation object; the cast error for any other kind.
  const std::shared_ptr<TAutomationObject>& AsDispatch() const;

 private:
  friend struct VariantAccess;
  // The numeric value of a scalar, or the cast error toward `target`.
  long double Number(uint16_t target) const;
  uint16_t FType = varEmpty;
  int64_t FInteger = 0;  // integers, Boolean (0 / -1), error code, currency * 10000
  double FDouble = 0;    // single, double, date
  String FString;        // the text kinds
  std::unique_ptr<VariantArray> FArray;
  std::shared_ptr<TAutomationObject> FDispatch;
};

uint16_t VarType(const Variant& value);
bool VarIsNull(const Variant& value);
bool VarIsEmpty(const Variant& value);
bool VarIsArray(const Variant& value);
bool VarIsError(const Variant& value);
bool VarIsDispatch(const Variant& value);
// Text kinds (OLE, ANSI and Unicode strings).
bool VarIsStr(const Variant& value);
// Integer, floating-point, currency and Boolean kinds (not dates, not text).
bool VarIsNumeric(const Variant& value);
// The value's text in the program-wide settings (the user's locale): numbers
// and dates as FloatToStr and DateTimeToStr write them; Null and Empty give "",
// Booleans "True" / "False". Errors, objects and arrays raise the cast error.
String VarToStr(const Variant& value);
// A copy converted to another type code (a scalar kind).
Variant VarAsType(const Variant& value, uint16_t varType);
// The type name the error texts use ("Integer", "String", "Array Variant"...).
String VarTypeAsText(uint16_t varType);

// An array of the given element type with bounds {low, high} or
// {low1, high1, low2, high2}; elements start empty (or 0 / "" for typed arrays).
// EVariantError "Fehler beim Erzeugen ..." for other bound counts or empty ranges.
Variant VarArrayCreate(std::initializer_list<int32_t> bounds, uint16_t elementType);
// A one-dimensional variant array indexed from 0.
Variant VarArrayOf(std::initializer_list<Variant> values);
int VarArrayDimCount(const Variant& value);
int32_t VarArrayLowBound(const Variant& value, int dimension);
int32_t VarArrayHighBound(const Variant& value, int dimension);
// Element access; EVariantError "... Index außerhalb des gültigen Bereichs" for a
// wrong index count or an index outside the bounds. A put converts to the
// element type of typed arrays.
Variant VarArrayGet(const Variant& array, std::initializer_list<int32_t> indices);
void VarArrayPut(Variant& array, const Variant& value, std::initializer_list<int32_t> indices);
