#pragma once
// RIFF WAVE files with the canonical 44-byte header.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/sounds/Sounds.h"

namespace snd {

using Bytes = std::vector<std::uint8_t>;

// The header, then the samples, then `trailing` (further whole chunks).
Bytes Wav(const Pcm& pcm, const Bytes& trailing = {});

// A LIST chunk of INFO text fields and a DISP text chunk, together exactly
// `size` bytes: the last field is padded with zeros to fill the room.
Bytes InfoChunks(const std::vector<std::pair<std::string, std::string>>& fields, const std::string& title,
                 std::size_t size);

}  // namespace snd
