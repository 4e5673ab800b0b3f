/*
 * Stores a value as a type tag plus the payload field that belongs to it, and converts between the
 * kinds. Numeric conversions that cannot take the stored field directly go through Number, which
 * widens to long double; the As methods then check the range and round. VarAsType builds on them
 * to produce a variant with another tag. Arrays keep their elements in one flat vector, sized at
 * creation and reached by index through ElementIndex. VariantAccess lets the free functions set
 * tag and payload, which have to agree.
 */
#include "platform/rtl/variant.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/rtl/date_time.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/math.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/number_parse.h"

// The elements lie in one vector with the last index varying fastest. A one-dimensional array
// leaves the second count at 1, and items holds as many elements as the product of the counts.
struct VariantArray {
  uint16_t elementType = varVariant;
  int dimensions = 1;
  int32_t low[2] = {0, 0};
  int32_t count[2] = {0, 1};
  std::vector<Variant> items;
};

// Reaches the private fields for the free functions of this file.
struct VariantAccess {
  // Sets only the tag and leaves the payload zero or empty; the caller fills the field that
  // belongs to the type.
  static Variant Make(uint16_t type) {
    Variant v;
    v.FType = type;
    return v;
  }
  static int64_t& Integer(Variant& v) { return v.FInteger; }
  static double& Double(Variant& v) { return v.FDouble; }
  static String& Text(Variant& v) { return v.FString; }
  static std::unique_ptr<VariantArray>& Array(Variant& v) { return v.FArray; }
  static const VariantArray* Array(const Variant& v) { return v.FArray.get(); }
};

namespace {

constexpr int64_t kMaxArrayElements = int64_t{1} << 24;
// The largest int64_t divided by 10000, so that an amount within the limit still fits FInteger
// once it is scaled.
constexpr long double kCurrencyLimit = 922337203685477.5807L;

[[noreturn]] void CastError(uint16_t from, uint16_t to) {
  throw EVariantError(Messages::SVarTypeCastError, {VarTypeAsText(from), VarTypeAsText(to)});
}

[[noreturn]] void OverflowError(uint16_t from, uint16_t to) {
  throw EVariantError(Messages::SVarOverflow, {VarTypeAsText(from), VarTypeAsText(to)});
}

bool IsText(uint16_t type) { return type == varOleStr || type == varString || type == varUString; }

// Names the kinds whose value lies unscaled in FInteger, Boolean included. For varUInt64 the same
// bits must be read as unsigned, so callers that use FInteger directly handle it separately.
bool IsInteger(uint16_t type) {
  switch (type) {
    case varSmallint: case varInteger: case varShortInt: case varByte: case varWord: case varLongWord:
    case varInt64: case varUInt64: case varBoolean:
      return true;
    default:
      return false;
  }
}

// Folds only a to z, independent of the locale, and needs equal lengths: "TRUE" matches u"True",
// but "True " with a trailing space does not.
bool SameTextAscii(const String& text, const char16_t* word) {
  size_t i = 0;
  for (; word[i] != 0; ++i) {
    if (i >= text.size()) return false;
    char16_t c = text[i];
    if (c >= u'a' && c <= u'z') c -= u'a' - u'A';
    char16_t w = word[i];
    if (w >= u'a' && w <= u'z') w -= u'a' - u'A';
    if (c != w) return false;
  }
  return i == text.size();
}

}  // namespace

Variant::Variant() = default;
Variant::Variant(long long value) : FType(varInt64), FInteger(value) {}
Variant::Variant(const char16_t* value) : FType(varUString), FString(value ? value : u"") {}
// True is stored as -1, so the integer conversions give the right number without a special case.
Variant::Variant(bool value) : FType(varBoolean), FInteger(value ? -1 : 0) {}
Variant::Variant(int32_t value) : FType(varInteger), FInteger(value) {}
Variant::Variant(int64_t value) : FType(varInt64), FInteger(value) {}
Variant::Variant(double value) : FType(varDouble), FDouble(value) {}
Variant::Variant(float value) : FType(varSingle), FDouble(value) {}
Variant::Variant(const String& value) : FType(varUString), FString(value) {}
Variant::Variant(String&& value) noexcept : FType(varUString), FString(std::move(value)) {}

// An array is copied element by element, so changing the copy leaves the original alone; an
// automation object is shared instead.
Variant::Variant(const Variant& other)
    : FType(other.FType), FInteger(other.FInteger), FDouble(other.FDouble), FString(other.FString),
      FArray(other.FArray ? std::make_unique<VariantArray>(*other.FArray) : nullptr), FDispatch(other.FDispatch) {}

// The source keeps its type tag although its array and object have moved away, so give it a new
// value before using it again.
Variant::Variant(Variant&& other) noexcept = default;

Variant& Variant::operator=(const Variant& other) {
  // The copy is completed before the move replaces the target, so an allocation that throws leaves
  // the old value intact.
  if (this != &other) *this = Variant(other);
  return *this;
}

Variant& Variant::operator=(Variant&& other) noexcept = default;
Variant::~Variant() = default;

Variant Variant::Null() { return VariantAccess::Make(varNull); }

Variant Variant::FromDate(TDateTime value) {
  Variant v = VariantAccess::Make(varDate);
  v.FDouble = value;
  return v;
}

Variant Variant::FromCurrency(long double value) {
  // NaN is tested separately because its comparison with the limit is false. The source type is
  // reported as Double, since a bare long double carries no tag.
  if (std::isnan(value) || std::fabs(value) > kCurrencyLimit) OverflowError(varDouble, varCurrency);
  Variant v = VariantAccess::Make(varCurrency);
  // Four decimals are kept as a scaled integer: 1.23456 becomes 12345.6 and is stored as 12346,
  // which reads back as 1.2346.
  v.FInteger = Round(value * 10000);
  return v;
}

Variant Variant::FromError(int32_t code) {
  Variant v = VariantAccess::Make(varError);
  v.FInteger = code;
  return v;
}

Variant Variant::FromAnsi(const AnsiString& value) {
  Variant v = VariantAccess::Make(varString);
  v.FString = AnsiToString(value);
  return v;
}

Variant Variant::FromDispatch(std::shared_ptr<TAutomationObject> object) {
  if (!object) return Variant();
  Variant v = VariantAccess::Make(varDispatch);
  v.FDispatch = std::move(object);
  return v;
}

const std::shared_ptr<TAutomationObject>& Variant::AsDispatch() const {
  if (FType != varDispatch) CastError(FType, varDispatch);
  // A reference to the stored pointer, valid only while this variant lives; copy it to keep the
  // object longer.
  return FDispatch;
}

// Empty counts as 0. Text is tried as a number first and then as True or False, giving -1 or 0.
// Null, errors, objects and arrays match no case and end in the cast error, which names the type
// the caller wanted.
long double Variant::Number(uint16_t target) const {
  switch (FType) {
    case varEmpty: return 0;
    case varUInt64: return static_cast<long double>(static_cast<uint64_t>(FInteger));
    case varSingle: case varDouble: case varDate: return FDouble;
    case varCurrency: return static_cast<long double>(FInteger) / 10000;
    default: break;
  }
  if (IsInteger(FType)) return static_cast<long double>(FInteger);
  if (IsText(FType)) {
    long double value = 0;
    if (TryStrToFloat(FString, value)) return value;
    if (SameTextAscii(FString, u"True")) return -1;
    if (SameTextAscii(FString, u"False")) return 0;
  }
  CastError(FType, target);
}

bool Variant::AsBoolean() const {
  if (IsText(FType)) {
    if (SameTextAscii(FString, u"True")) return true;
    if (SameTextAscii(FString, u"False")) return false;
  }
  // Any number other than zero is true, so the text "2" gives true and "0" gives false.
  return Number(varBoolean) != 0;
}

int64_t Variant::AsInt64() const {
  // Integers skip the detour through long double, which on some platforms has only the 53-bit
  // precision of double and would alter large values. varUInt64 has to take it, because its value
  // may exceed the signed range.
  if (IsInteger(FType) && FType != varUInt64) return FInteger;
  const long double value = Number(varInt64);
  // The upper bound is 2^63, one more than the largest int64_t, and is excluded; the lower bound
  // -2^63 is itself representable and is allowed.
  if (std::isnan(value) || value >= 9223372036854775808.0L || value < -9223372036854775808.0L)
    OverflowError(FType, varInt64);
  return Round(value);
}

int32_t Variant::AsInteger() const {
  const long double value = IsInteger(FType) && FType != varUInt64
                                ? static_cast<long double>(FInteger)
                                : Number(varInteger);
  // The check comes before rounding, so the upper limit lies half a unit above the largest value:
  // 2147483647.4 still rounds to 2147483647, while 2147483647.5 overflows.
  if (std::isnan(value) || value >= 2147483647.5L || value < -2147483648.5L) OverflowError(FType, varInteger);
  return static_cast<int32_t>(Round(value));
}

double Variant::AsDouble() const {
  const long double value = Number(varDouble);
  // Only a finite value that becomes infinite in the narrower type is an overflow; an infinity
  // that was already stored passes through.
  if (std::isfinite(value) && std::isinf(static_cast<double>(value))) OverflowError(FType, varDouble);
  return static_cast<double>(value);
}

long double Variant::AsCurrency() const {
  if (FType == varCurrency) return static_cast<long double>(FInteger) / 10000;
  const long double value = Number(varCurrency);
  if (std::isnan(value) || std::fabs(value) > kCurrencyLimit) OverflowError(FType, varCurrency);
  // Rounds to the precision of the currency type, so the result equals what a stored currency
  // would give back. A variant that already is a currency returned above without a second
  // rounding.
  return static_cast<long double>(Round(value * 10000)) / 10000;
}

TDateTime Variant::AsDate() const {
  // Text is read only as a date and never falls back to Number; a failed parse is a cast error.
  if (IsText(FType)) {
    TDateTime value = 0;
    if (VarDateFromStr(FString, value)) return value;
    CastError(FType, varDate);
  }
  return static_cast<TDateTime>(Number(varDate));
}

String Variant::AsString() const {
  switch (FType) {
    case varEmpty: return String();
    // Boolean and UInt64 must be handled before the general integer case below, which would write
    // True as "-1" and large unsigned values as negative.
    case varBoolean: return FInteger != 0 ? u"True" : u"False";
    case varUInt64: return UIntToStr(static_cast<uint64_t>(FInteger));
    // Seven digits hide the tail that widening to double brings in: the float 0.1 is held as about
    // 0.10000000149.
    case varSingle: return FloatToText(FDouble, ffGeneral, 7, 0, FormatSettings);
    case varDouble: return FloatToStr(FDouble);
    case varCurrency: return CurrToStr(static_cast<long double>(FInteger) / 10000);
    case varDate: return DateTimeToStr(FDouble);
    default: break;
  }
  if (IsText(FType)) return FString;
  if (IsInteger(FType)) return IntToStr(FInteger);
  CastError(FType, varUString);
}

uint16_t VarType(const Variant& value) { return value.VType(); }
bool VarIsNull(const Variant& value) { return value.VType() == varNull; }
bool VarIsEmpty(const Variant& value) { return value.VType() == varEmpty; }
bool VarIsArray(const Variant& value) { return (value.VType() & varArray) != 0; }
bool VarIsError(const Variant& value) { return value.VType() == varError; }
bool VarIsDispatch(const Variant& value) { return value.VType() == varDispatch; }
bool VarIsStr(const Variant& value) { return IsText(value.VType()); }

bool VarIsNumeric(const Variant& value) {
  const uint16_t type = value.VType();
  return IsInteger(type) || type == varSingle || type == varDouble || type == varCurrency;
}

// Null is caught here because AsString raises the cast error for it.
String VarToStr(const Variant& value) { return VarIsNull(value) ? String() : value.AsString(); }

Variant VarAsType(const Variant& value, uint16_t varType) {
  const uint16_t from = value.VType();
  // Tested before the equal-type shortcut, so an array is refused even when its own type code is
  // asked for.
  if ((from & varArray) != 0) CastError(from, varType);
  if (from == varType) return value;
  // AsInt64 rounds before the range is tested, so 255.4 converts to the byte 255 while 256
  // overflows. True counts as -1 and therefore overflows in the unsigned kinds.
  auto integer = [&](int64_t low, int64_t high) {
    const int64_t number = value.AsInt64();
    if (number < low || number > high) OverflowError(from, varType);
    Variant result = VariantAccess::Make(varType);
    VariantAccess::Integer(result) = number;
    return result;
  };
  switch (varType) {
    // Empty and Null as targets discard the value, whatever scalar it was.
    case varEmpty: return Variant();
    case varNull: return Variant::Null();
    case varShortInt: return integer(-128, 127);
    case varByte: return integer(0, 255);
    case varSmallint: return integer(-32768, 32767);
    case varWord: return integer(0, 65535);
    case varInteger: return Variant(value.AsInteger());
    case varLongWord: return integer(0, 4294967295LL);
    case varInt64: return Variant(value.AsInt64());
    case varUInt64: return integer(0, INT64_MAX);
    case varSingle: {
      const double number = value.AsDouble();
      // Narrowing a finite value beyond the float range would be undefined, so it is refused
      // first; infinities and NaN have float forms and pass.
      if (std::isfinite(number) && std::fabs(number) > 3.4028234663852886e38) OverflowError(from, varType);
      return Variant(static_cast<float>(number));
    }
    case varDouble: return Variant(value.AsDouble());
    case varCurrency: return Variant::FromCurrency(value.AsCurrency());
    case varDate: return Variant::FromDate(value.AsDate());
    case varBoolean: return Variant(value.AsBoolean());
    case varOleStr:
    case varString:
    case varUString: {
      // AsString would refuse Null as well, but would name UnicodeString as the target instead of
      // the type asked for.
      if (from == varNull) CastError(from, varType);
      // Built by tag because the String constructor would mark the result as varUString whichever
      // text kind was wanted.
      Variant result = VariantAccess::Make(varType);
      VariantAccess::Text(result) = value.AsString();
      return result;
    }
    case varVariant: return value;
    default: CastError(from, varType);
  }
}

// The low twelve bits choose the name and the flag bits add prefixes: 0x2003 gives "Array Integer"
// and 0x6003 gives "ByRef Array Integer". A code without a name is written as "$" and four
// hexadecimal digits, which VarArrayCreate relies on to recognise unknown types.
String VarTypeAsText(uint16_t varType) {
  static const char16_t* const kNames[] = {u"Empty",    u"Null",    u"Smallint", u"Integer",  u"Single",  u"Double",
                                           u"Currency", u"Date",    u"OleStr",   u"Dispatch", u"Error",   u"Boolean",
                                           u"Variant",  u"Unknown", u"Decimal",  u"$000F",    u"ShortInt", u"Byte",
                                           u"Word",     u"LongWord", u"Int64",   u"UInt64"};
  const uint16_t base = varType & varTypeMask;
  String name;
  if (base < std::size(kNames)) name = kNames[base];
  else if (base == varString) name = u"String";
  else if (base == varAny) name = u"Any";
  else if (base == varUString) name = u"UnicodeString";
  else name = u"$" + IntToHex(base, 4);
  if ((varType & varArray) != 0) name = u"Array " + name;
  if ((varType & varByRef) != 0) name = u"ByRef " + name;
  return name;
}

namespace {

Variant DefaultElement(uint16_t elementType) {
  if (elementType == varVariant) return Variant();
  return VarAsType(Variant(0), elementType);
}

const VariantArray& ArrayOf(const Variant& value) {
  // Tests the pointer rather than the tag, so the reference returned is backed by an array.
  const VariantArray* array = VariantAccess::Array(value);
  if (array == nullptr) CastError(value.VType(), varArray | varVariant);
  return *array;
}

// Each step multiplies the position so far by the size of the next dimension and adds the offset
// from its low bound. With bounds {1, 2, 0, 3} the counts are 2 and 4; indices {2, 3} have offsets
// 1 and 3 and give 1 * 4 + 3 = 7, the last of eight elements.
size_t ElementIndex(const VariantArray& array, std::initializer_list<int32_t> indices) {
  if (static_cast<int>(indices.size()) != array.dimensions) throw EVariantError(Messages::SVarArrayBounds);
  int64_t index = 0;
  int dimension = 0;
  for (int32_t i : indices) {
    // Subtracted in 64 bits, because an index and a low bound of opposite sign can differ by more
    // than int32_t holds.
    const int64_t offset = static_cast<int64_t>(i) - array.low[dimension];
    if (offset < 0 || offset >= array.count[dimension]) throw EVariantError(Messages::SVarArrayBounds);
    index = index * array.count[dimension] + offset;
    ++dimension;
  }
  return static_cast<size_t>(index);
}

}  // namespace

Variant VarArrayCreate(std::initializer_list<int32_t> bounds, uint16_t elementType) {
  const bool knownType = elementType == varVariant || (elementType != varEmpty && elementType != varNull &&
                                                       elementType != varError && elementType != varDispatch &&
                                                       elementType != varUnknown && elementType != varDecimal &&
                                                       VarTypeAsText(elementType)[0] != u'$');
  if ((bounds.size() != 2 && bounds.size() != 4) || !knownType) throw EVariantError(Messages::SVarArrayCreate);
  auto array = std::make_unique<VariantArray>();
  array->elementType = elementType;
  array->dimensions = static_cast<int>(bounds.size() / 2);
  const int32_t* b = bounds.begin();
  int64_t total = 1;
  for (int d = 0; d < array->dimensions; ++d) {
    // Computed in 64 bits so that extreme bounds do not overflow. Bounds {0, -1} give a count of 0
    // and are accepted as an array without elements; {0, -2} gives -1 and raises.
    const int64_t count = static_cast<int64_t>(b[2 * d + 1]) - b[2 * d] + 1;
    if (count < 0) throw EVariantError(Messages::SVarArrayCreate);
    array->low[d] = b[2 * d];
    array->count[d] = static_cast<int32_t>(count);
    total *= count;
    // Checked after each dimension: a total of at most 2^24 times a further count of at most 2^32
    // still fits int64_t.
    if (total > kMaxArrayElements) throw EVariantError(Messages::SVarArrayCreate);
  }
  array->items.assign(static_cast<size_t>(total), DefaultElement(elementType));
  Variant result = VariantAccess::Make(varArray | elementType);
  VariantAccess::Array(result) = std::move(array);
  return result;
}

Variant VarArrayOf(std::initializer_list<Variant> values) {
  // Without values the bounds become {0, -1}, which VarArrayCreate accepts, so the result is an
  // array with no elements.
  Variant result = VarArrayCreate({0, static_cast<int32_t>(values.size()) - 1}, varVariant);
  VariantAccess::Array(result)->items.assign(values.begin(), values.end());
  return result;
}

// Answers 0 for a value that is no array, where the bound functions raise the cast error.
int VarArrayDimCount(const Variant& value) {
  const VariantArray* array = VariantAccess::Array(value);
  return array == nullptr ? 0 : array->dimensions;
}

int32_t VarArrayLowBound(const Variant& value, int dimension) {
  const VariantArray& array = ArrayOf(value);
  // Dimensions are numbered from 1 for the caller and from 0 in the stored bounds.
  if (dimension < 1 || dimension > array.dimensions) throw EVariantError(Messages::SVarArrayBounds);
  return array.low[dimension - 1];
}

int32_t VarArrayHighBound(const Variant& value, int dimension) {
  const VariantArray& array = ArrayOf(value);
  if (dimension < 1 || dimension > array.dimensions) throw EVariantError(Messages::SVarArrayBounds);
  // An array without elements answers one less than its low bound, so a loop from low to high does
  // not run.
  return static_cast<int32_t>(static_cast<int64_t>(array.low[dimension - 1]) + array.count[dimension - 1] - 1);
}

Variant VarArrayGet(const Variant& array, std::initializer_list<int32_t> indices) {
  const VariantArray& items = ArrayOf(array);
  // Returns a copy of the element; changing it does not reach the array, which takes new values
  // through VarArrayPut.
  return items.items[ElementIndex(items, indices)];
}

void VarArrayPut(Variant& array, const Variant& value, std::initializer_list<int32_t> indices) {
  // Called only for its check, so that a variant without an array raises before the pointer is
  // dereferenced.
  ArrayOf(array);
  VariantArray& items = *VariantAccess::Array(array);
  const size_t index = ElementIndex(items, indices);
  // The index check and the conversion both finish before the assignment, so a put that raises
  // there leaves the old element in place.
  items.items[index] = items.elementType == varVariant ? value : VarAsType(value, items.elementType);
}
