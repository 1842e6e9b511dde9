#pragma once
// TSet: a small set of enumerators, the way the toolkit's property sets
// (shift state, control style, component state) are used: s.Contains(x),
// s << x to include, s >> x to exclude.

#include <initializer_list>

template <class E>
class TSet {
 public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> items) {
    for (E e : items) bits_ |= Bit(e);
  }

  constexpr bool Contains(E e) const { return (bits_ & Bit(e)) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr TSet& Include(E e) {
    bits_ |= Bit(e);
    return *this;
  }
  constexpr TSet& Exclude(E e) {
    bits_ &= ~Bit(e);
    return *this;
  }
  constexpr TSet& operator<<(E e) { return Include(e); }
  constexpr TSet& operator>>(E e) { return Exclude(e); }

  constexpr friend TSet operator+(TSet a, TSet b) {
    a.bits_ |= b.bits_;
    return a;
  }
  constexpr friend TSet operator-(TSet a, TSet b) {
    a.bits_ &= ~b.bits_;
    return a;
  }
  constexpr friend TSet operator*(TSet a, TSet b) {
    a.bits_ &= b.bits_;
    return a;
  }
  constexpr friend bool operator==(TSet a, TSet b) = default;

 private:
  static constexpr unsigned long long Bit(E e) { return 1ull << static_cast<unsigned>(e); }
  unsigned long long bits_ = 0;
};
