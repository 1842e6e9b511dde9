#include "platform/host/sdl/DisplayScale.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace host {

namespace {

constexpr double kDotsPerStep = 96;

// A whole number of 1 or more, all of the text; 0 otherwise.
int WholeScale(const char* text) {
  if (!text || !*text) return 0;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  return *end == '\0' && value >= 1 && value <= 16 ? static_cast<int>(value) : 0;
}

// Xft.dpi of the resource database's text: lines of "name:\tvalue"; 0 when
// it is not there.
double XftDpi(const char* resources) {
  static constexpr char kName[] = "Xft.dpi:";
  for (const char* line = resources; line && *line;) {
    if (std::strncmp(line, kName, sizeof kName - 1) == 0) return std::strtod(line + sizeof kName - 1, nullptr);
    line = std::strchr(line, '\n');
    if (line) ++line;
  }
  return 0;
}

}  // namespace

int ScaleFromSettings(const char* gdkScale, const char* resources) {
  if (const int scale = WholeScale(gdkScale)) return scale;
  const double steps = std::floor(XftDpi(resources) / kDotsPerStep);
  return steps >= 1 && steps <= 16 ? static_cast<int>(steps) : 1;
}

int FittingScale(int scale, int width, int height, Rect desktop) {
  while (scale > 1 && (width * scale > desktop.w || height * scale > desktop.h)) --scale;
  return scale < 1 ? 1 : scale;
}

}  // namespace host
