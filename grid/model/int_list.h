#pragma once
// `TIntList`: a list of 32-bit integers tied to a cell (Col, Row) that reports
// changes. Add, Delete and item writes fire OnChange; Insert and the clearing
// done by StrValue and LoadFromString do not.
#include <cstdint>
#include <functional>

#include "platform/rtl/list.h"

using TImageChangeEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow)>;

class TIntList : public TList {
 public:
  TIntList(int32_t Col, int32_t Row) : FCol(Col), FRow(Row) {}

  int32_t Col() const { return FCol; }
  void SetCol(int32_t value) { FCol = value; }
  int32_t Row() const { return FRow; }
  void SetRow(int32_t value) { FRow = value; }

  int32_t Items(int32_t Index) const { return GetInteger(Index); }
  void SetItems(int32_t Index, int32_t Value) { SetInteger(Index, Value); }
  int32_t GetInteger(int32_t Index) const;
  void SetInteger(int32_t Index, int32_t Value);

  int32_t Add(int32_t Value);
  void Insert(int32_t Index, int32_t Value);
  void Delete(int32_t Index);
  // Removes the first entry equal to Value; nothing when there is none.
  void DeleteValue(int32_t Value);
  bool HasValue(int32_t Value) const;

  // The entries as decimal numbers joined by ",". Writing splits the text as
  // a comma text and adds each item; a non-number raises EConvertError.
  String StrValue() const;
  void SetStrValue(const String& Value);

  TImageChangeEvent OnChange;

 protected:
  void Changed();

 private:
  int32_t FCol, FRow;
};
