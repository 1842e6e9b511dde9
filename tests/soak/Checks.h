#pragma once
// What must hold between any two events of a running program, whatever the
// player did: both boards whole, every grid entry a live cube where it says,
// the flying cube one of the field's, the sample the level's, the timer on
// unless a success window is up. Reads only through the panels' child lists,
// so a dangling grid entry is reported instead of followed.

#include <string>

#include "platform/host/fake/FakeHost.h"

namespace soak {

// What is found wrong, or empty when all holds.
std::string Broken(const host::FakeHost& fake);

// What the main window last presented of the two boards against what their
// grids hold: on each occupied cell of the field the picture of its cube's
// way, on the sample the plain cube, elsewhere the background. Only for a
// quiet moment: the boards unchanged for a few ticks, the last paint presented.
std::string ScreenBroken(const host::FakeHost& fake);

}  // namespace soak
