/*
 * Keeps a tree of ownership in which owner_ and the owner's components_ change together, so a
 * component sits in at most one list and removes itself from it when it is destroyed.
 */
#include "platform/vcl/Component.h"

#include <algorithm>

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  Destroying();
  // The last created goes first; each one takes itself off the list.
  while (!components_.empty()) delete components_.back();
  if (owner_) owner_->RemoveComponent(this);
}

void TComponent::Destroying() {
  state_.Include(csDestroying);
  if (alive_) *alive_ = false;
}

void TComponent::SetName(const std::string& name) { name_ = name; }

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount()) return nullptr;
  return components_[static_cast<std::size_t>(index)];
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  for (TComponent* c : components_)
    if (c->Name() == name) return c;
  return nullptr;
}

// A component of another owner leaves that list first, or both owners would delete it; repeating
// the call for the same owner adds no duplicate.
void TComponent::InsertComponent(TComponent* component) {
  if (!component || component->owner_ == this) return;
  if (component->owner_) component->owner_->RemoveComponent(component);
  components_.push_back(component);
  component->owner_ = this;
}

void TComponent::RemoveComponent(TComponent* component) {
  auto it = std::find(components_.begin(), components_.end(), component);
  if (it == components_.end()) return;
  components_.erase(it);
  component->owner_ = nullptr;
}

std::shared_ptr<const bool> TComponent::AliveFlag() {
  // Made on first request; once destruction has begun it starts out false.
  if (!alive_) alive_ = std::make_shared<bool>(!state_.Contains(csDestroying));
  return alive_;
}
