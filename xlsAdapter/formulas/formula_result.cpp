/*
 * Holds one cached formula result as a tagged value: a setter first clears what was there, then
 * stores the kind with any payload it needs, and Value() turns the pair back into a variant.
 */
#include "xlsAdapter/formulas/formula_result.h"

#include "xlsAdapter/formulas/formula_tokens.h"

TFormulaResult& TFormulaResult::operator=(const TFormulaResult& other) {
  if (this == &other) return *this;
  FKind = other.FKind;
  FBoolean = other.FBoolean;
  FErrorCode = other.FErrorCode;
  FNumber = other.FNumber;
  // The heap variant is cloned, so two results never share one and either can be changed or freed
  // alone.
  FOther = other.FOther ? std::make_unique<Variant>(*other.FOther) : nullptr;
  return *this;
}

void TFormulaResult::SetNumber(double value) {
  Clear();
  FKind = TKind::Number;
  FNumber = value;
}

void TFormulaResult::SetBoolean(bool value) {
  Clear();
  FKind = TKind::Boolean;
  FBoolean = value;
}

void TFormulaResult::SetError(uint8_t code) {
  Clear();
  FKind = TKind::Error;
  FErrorCode = code;
}

void TFormulaResult::SetEmptyText() {
  Clear();
  FKind = TKind::EmptyText;
}

void TFormulaResult::Set(const Variant& value) {
  switch (VarType(value)) {
    case varEmpty: Clear(); return;
    case varDouble: SetNumber(value.AsDouble()); return;
    case varBoolean: SetBoolean(value.AsBoolean()); return;
    default:
      Clear();
      FKind = TKind::Other;
      FOther = std::make_unique<Variant>(value);
  }
}

Variant TFormulaResult::Value() const {
  switch (FKind) {
    case TKind::Empty: return Variant();
    case TKind::Number: return Variant(FNumber);
    case TKind::Boolean: return Variant(FBoolean);
    // SetError stores its code unchecked and KnownErrorCodeText gives nil for one outside its
    // table, so only listed codes may get here.
    case TKind::Error: return Variant(KnownErrorCodeText(FErrorCode));
    case TKind::EmptyText: return Variant(String());
    case TKind::Other: return *FOther;
  }
  return Variant();
}
