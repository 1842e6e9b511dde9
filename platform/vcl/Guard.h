#pragma once
// TGuard: watches a component across a call that may free it. A handler may
// destroy the very control whose event it handles (a board rebuild frees the
// cube that was clicked); code that still holds the pointer asks the guard
// before touching it again.
//
//   TGuard<TControl> guard(control);
//   control->Click();
//   if (!guard.Exists()) return;

#include <memory>

#include "platform/vcl/Component.h"

template <class T>
class TGuard {
 public:
  TGuard() = default;
  explicit TGuard(T* object) : object_(object) {
    if (object) alive_ = object->AliveFlag();
  }

  bool Exists() const { return alive_ && *alive_; }
  T* Get() const { return Exists() ? object_ : nullptr; }
  T* operator->() const { return object_; }

 private:
  T* object_ = nullptr;
  std::shared_ptr<const bool> alive_;
};
