#pragma once
// Stacks of texts (and other small items) used while formulas are decoded
// and parsed. Peek and Pop on an empty stack raise the stack's own message.
#include <cstdint>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/strings.h"

template <class Item>
class TRazStack {
 public:
  explicit TRazStack(const char16_t* emptyMessage) : FEmptyMessage(emptyMessage) {}
  virtual ~TRazStack() = default;

  virtual void Push(Item item) { FItems.push_back(std::move(item)); }
  Item Pop() {
    CheckNotEmpty();
    Item item = std::move(FItems.back());
    FItems.pop_back();
    return item;
  }
  const Item& Peek() const {
    CheckNotEmpty();
    return FItems.back();
  }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  bool AtLeast(int32_t count) const { return Count() >= count; }

 private:
  void CheckNotEmpty() const {
    if (FItems.empty()) throw Exception(String(FEmptyMessage));
  }

  const char16_t* FEmptyMessage;
  std::vector<Item> FItems;
};

class TStringStack : public TRazStack<String> {
 public:
  TStringStack() : TRazStack(u"String Stack is empty") {}
};

// Pending white space belongs to exactly the next text pushed.
class TFormulaStack : public TStringStack {
 public:
  String FmSpaces;      // before the next item
  String FmPreSpaces;   // before the next opening parenthesis
  String FmPostSpaces;  // before the next closing parenthesis

  void Push(String item) override {
    TStringStack::Push(std::move(item));
    FmSpaces.clear();
    FmPreSpaces.clear();
    FmPostSpaces.clear();
  }
};
