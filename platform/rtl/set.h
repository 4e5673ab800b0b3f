/*
 * Each value's ordinal is its bit position, so membership is a bit test, and +, - and * are union,
 * difference and intersection on whole bitsets. The compound operators go through the binary ones,
 * which change a by-value copy of their left operand.
 */
#pragma once
// `TSet<Enum>`: a set of enumeration values, as a bitset over the values'
// ordinals (0 .. Capacity - 1).
#include <bitset>
#include <cstddef>
#include <initializer_list>

template <typename Enum, size_t Capacity = 64>
class TSet {
 public:
  TSet() = default;
  TSet(std::initializer_list<Enum> values) {
    for (Enum value : values) Include(value);
  }

  TSet& Include(Enum value) {
    // An ordinal of Capacity or more makes set throw std::out_of_range, as reset and test do.
    FBits.set(Ordinal(value));
    return *this;
  }
  TSet& Exclude(Enum value) {
    FBits.reset(Ordinal(value));
    return *this;
  }
  bool Contains(Enum value) const { return FBits.test(Ordinal(value)); }
  bool Empty() const { return FBits.none(); }
  size_t Count() const { return FBits.count(); }
  // True when every member of this set is in other.
  bool SubsetOf(const TSet& other) const { return (FBits & ~other.FBits).none(); }

  friend TSet operator+(TSet a, const TSet& b) {
    a.FBits |= b.FBits;
    return a;
  }
  friend TSet operator-(TSet a, const TSet& b) {
    // {1, 2} - {2, 3} is 0110 & ~1100 = 0010, so {1}; members only b has play no part.
    a.FBits &= ~b.FBits;
    return a;
  }
  friend TSet operator*(TSet a, const TSet& b) {
    a.FBits &= b.FBits;
    return a;
  }
  TSet& operator+=(const TSet& b) { return *this = *this + b; }
  TSet& operator-=(const TSet& b) { return *this = *this - b; }
  TSet& operator*=(const TSet& b) { return *this = *this * b; }
  friend bool operator==(const TSet& a, const TSet& b) { return a.FBits == b.FBits; }

 private:
  static size_t Ordinal(Enum value) { return static_cast<size_t>(value); }
  std::bitset<Capacity> FBits;
};
