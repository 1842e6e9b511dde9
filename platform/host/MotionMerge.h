#pragma once
// Each run of queued mouse motions handed out as its newest only, as the
// platform this program was made for merges queued moves: a drag then never
// chases positions the pointer has already left, and a window move that the
// display makes the program wait for is made once per run, not per motion.
// Every host hands its events out through one of these.

#include <functional>
#include <optional>

#include "platform/host/host.h"

namespace host {

class MotionMerge {
 public:
  // Gives an event that is already there, without waiting; false when none is.
  using Source = std::function<bool(Event& event)>;

  // The next event: the one held back from the last merge, or one from
  // `source`; a motion is merged with the motions that follow it.
  bool Take(Event& event, const Source& source);
  // Replaces `event`, just received, with the newest motion of the run it
  // begins; the first event after the run is held back for the next Take.
  void Merge(Event& event, const Source& source);
  // Whether an event is held back.
  bool Holding() const { return held_.has_value(); }

 private:
  std::optional<Event> held_;
};

}  // namespace host
