/*
 * Collapses a run of mouse moves by reading ahead until another event type or an empty source ends
 * it.
 */
#include "platform/host/MotionMerge.h"

#include <utility>

namespace host {

bool MotionMerge::Take(Event& event, const Source& source) {
  if (held_) {
    // Only a non-motion is ever held, so the Merge below does not read ahead for it.
    event = *std::exchange(held_, std::nullopt);
  } else if (!source(event)) {
    return false;
  }
  Merge(event, source);
  return true;
}

void MotionMerge::Merge(Event& event, const Source& source) {
  Event next;
  while (event.type == EventType::MouseMove && source(next)) {
    if (next.type != EventType::MouseMove) {
      held_ = next;
      return;
    }
    event = next;
  }
}

}  // namespace host
