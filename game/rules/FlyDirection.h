#pragma once

#include <cstdint>

// Where a cube would fly if clicked, or flies while it is moving.
enum TFlyDirection : std::uint8_t { fdUp = 0, fdDown = 1, fdLeft = 2, fdRight = 3, fdNone = 4 };
