#pragma once
// TFormulaResult: the cached result of a formula cell. A workbook holds one
// per formula, so the results a file gives (empty, a number, a Boolean, an
// error, an empty text awaiting its STRING record) take a few bytes and give
// back the same values they would have held as variants (an error as its
// text); any other value is kept whole on the heap.
#include <cstdint>
#include <memory>

#include "platform/rtl/variant.h"

class TFormulaResult {
 public:
  TFormulaResult() = default;
  TFormulaResult(const TFormulaResult& other) { *this = other; }
  TFormulaResult& operator=(const TFormulaResult& other);
  TFormulaResult(TFormulaResult&&) noexcept = default;
  TFormulaResult& operator=(TFormulaResult&&) noexcept = default;

  void Clear() { *this = TFormulaResult(); }
  void SetNumber(double value);
  void SetBoolean(bool value);
  // An error code with a text of its own; see KnownErrorCodeText.
  void SetError(uint8_t code);
  void SetEmptyText();
  // Any value; empty ones, numbers (doubles) and Booleans take no heap.
  void Set(const Variant& value);

  bool IsEmpty() const { return FKind == TKind::Empty; }
  Variant Value() const;

 private:
  enum class TKind : uint8_t { Empty, Number, Boolean, Error, EmptyText, Other };
  // The small fields last: the bytes after them are free for the owner's own
  // (see TFormulaRecord).
  double FNumber = 0;
  std::unique_ptr<Variant> FOther;
  TKind FKind = TKind::Empty;
  bool FBoolean = false;
  uint8_t FErrorCode = 0;
};
