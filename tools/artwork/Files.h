#pragma once
// The picture file formats the game and the desktop read: the game's bitmaps
// written byte by byte, the desktop's PNG icons through the tools' picture module.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/artwork/Image.h"
#include "tools/artwork/Palette.h"

namespace art {

using Bytes = std::vector<std::uint8_t>;

// Windows bitmaps: a 40-byte info header, bottom-up rows padded to 4 bytes.
Bytes Bmp24(const Image& image);
Bytes Bmp8(const IndexedImage& image);  // the palette as it stands, every entry

// An 8-bit PNG, indexed where at most 256 colours make the picture.
Bytes Png(const Image& image);

// Writes the file, making its folder; throws std::runtime_error naming the path on failure.
void WriteFile(const std::filesystem::path& path, const Bytes& bytes);

}  // namespace art
