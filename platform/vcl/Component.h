#pragma once
// TComponent: a named object that owns the components created with it as
// owner and frees them (the last created first) when it is freed itself.

#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Classes.h"

enum TComponentStateItem { csLoading, csReading, csWriting, csDestroying, csDesigning };
using TComponentState = TSet<TComponentStateItem>;

class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;

  TComponent* Owner() const { return owner_; }
  const std::string& Name() const { return name_; }
  virtual void SetName(const std::string& name);
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const;  // nullptr outside 0 .. ComponentCount() - 1
  TComponent* FindComponent(const std::string& name) const;
  void InsertComponent(TComponent* component);  // takes ownership
  void RemoveComponent(TComponent* component);  // gives it up, frees nothing

  TComponentState ComponentState() const { return state_; }

  // Shared flag that turns false once destruction has begun; see TGuard.
  std::shared_ptr<const bool> AliveFlag();

 protected:
  // Marks the component as being destroyed and tells every guard. Each level's
  // destructor calls it first, so that guards fall as early as possible.
  void Destroying();

 private:
  TComponent* owner_ = nullptr;
  std::string name_;
  int tag_ = 0;
  std::vector<TComponent*> components_;
  TComponentState state_;
  std::shared_ptr<bool> alive_;
};
