#pragma once
// The picture files the tools write and read, through libraries that keep
// those formats: PNG through libpng, Windows bitmaps through SDL.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace images {

using Bytes = std::vector<std::uint8_t>;

// An 8-bit picture, row by row from the top, without padding: three bytes
// (red, green, blue) a pixel, or with a palette one index a pixel.
struct Picture {
  int width = 0;
  int height = 0;
  Bytes palette;  // red, green, blue a colour; empty for an RGB picture
  Bytes pixels;
};

// The picture as a PNG compressed at zlib's best. It holds no time or text,
// so the same picture gives the same bytes on every run. Throws
// std::runtime_error when libpng refuses the picture.
Bytes Png(const Picture& picture);

// An 8-bit palette bitmap with its palette as stored; nothing, with the
// reason in `error`, for a file that is missing, broken or of another depth.
std::optional<Picture> ReadBmp8(const std::filesystem::path& path, std::string& error);

}  // namespace images
