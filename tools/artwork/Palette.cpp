/*
 * Turns a painted picture into palette indices in three passes: count the distinct colours, choose
 * the entries, then give every pixel its nearest entry. Median cut runs only when there are more
 * colours than room for them. Its boxes are index ranges into one shared list, and a split sorts
 * only its own range, so the other boxes stay valid. The histogram is ordered by packed colour and
 * the sort is stable, so equal pictures get equal palettes.
 */
#include "tools/artwork/Palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace art {
namespace {

struct Entry {
  Rgb colour;
  std::uint64_t count;
};

using Channel = std::uint8_t Rgb::*;
constexpr std::array<Channel, 3> kChannels = {&Rgb::r, &Rgb::g, &Rgb::b};

// One box of the median cut: a range of the colour list.
struct Box {
  std::size_t begin, end;
};

int Range(const std::vector<Entry>& colours, Box box, Channel channel) {
  int low = 255, high = 0;
  for (std::size_t i = box.begin; i < box.end; ++i) {
    low = std::min<int>(low, colours[i].colour.*channel);
    high = std::max<int>(high, colours[i].colour.*channel);
  }
  return high - low;
}

// A tie goes to the earlier channel, in the order red, green, blue, since only a strictly larger
// range takes over.
Channel WidestChannel(const std::vector<Entry>& colours, Box box) {
  Channel widest = kChannels[0];
  for (Channel c : kChannels)
    if (Range(colours, box, c) > Range(colours, box, widest)) widest = c;
  return widest;
}

// Boxes are split by how far their colours spread, lightly weighted by how
// many pixels they hold: a soft text edge keeps its few in-between shades.
double Score(const std::vector<Entry>& colours, Box box) {
  // A single colour cannot be split. Its -1 lies below every real score, which tells MedianCut
  // that nothing is left to cut.
  if (box.end - box.begin < 2) return -1;
  std::uint64_t pixels = 0;
  for (std::size_t i = box.begin; i < box.end; ++i) pixels += colours[i].count;
  int range = Range(colours, box, WidestChannel(colours, box));
  // Half the range needs sixteen times the pixels to draw level: range 100 with 400 pixels and
  // range 50 with 6400 both score 200000.
  return range * range * std::sqrt(static_cast<double>(pixels));
}

// Splits at the pixel-weighted median of the widest channel.
std::pair<Box, Box> Split(std::vector<Entry>& colours, Box box) {
  Channel c = WidestChannel(colours, box);
  auto first = colours.begin() + static_cast<std::ptrdiff_t>(box.begin);
  auto last = colours.begin() + static_cast<std::ptrdiff_t>(box.end);
  std::stable_sort(first, last, [c](const Entry& a, const Entry& b) { return a.colour.*c < b.colour.*c; });
  std::uint64_t total = 0;
  for (auto it = first; it != last; ++it) total += it->count;
  std::uint64_t seen = 0;
  std::size_t cut = box.begin + 1;
  // Stops short of the last entry, so both halves keep at least one colour: counts 1, 1, 10 are
  // cut after the second, with only 2 of 12 pixels seen.
  for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
    seen += colours[i].count;
    cut = i + 1;
    if (2 * seen >= total) break;
  }
  return {{box.begin, cut}, {cut, box.end}};
}

Rgb Average(const std::vector<Entry>& colours, Box box) {
  double r = 0, g = 0, b = 0, n = 0;
  for (std::size_t i = box.begin; i < box.end; ++i) {
    const Entry& e = colours[i];
    r += e.colour.r * static_cast<double>(e.count);
    g += e.colour.g * static_cast<double>(e.count);
    b += e.colour.b * static_cast<double>(e.count);
    n += static_cast<double>(e.count);
  }
  // Weighted by pixels: 10 in three pixels and 20 in one average 12.5, which rounds to 13.
  auto round = [n](double v) { return static_cast<std::uint8_t>(std::lround(v / n)); };
  return {round(r), round(g), round(b)};
}

// The list comes by value because Split reorders it. Even for `wanted` below 1 one box remains, so
// the result is never empty.
std::vector<Rgb> MedianCut(std::vector<Entry> colours, int wanted) {
  std::vector<Box> boxes = {{0, colours.size()}};
  while (static_cast<int>(boxes.size()) < wanted) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < boxes.size(); ++i)
      if (Score(colours, boxes[i]) > Score(colours, boxes[best])) best = i;
    if (Score(colours, boxes[best]) < 0) break;
    auto [a, b] = Split(colours, boxes[best]);
    boxes[best] = a;
    boxes.push_back(b);
  }
  std::vector<Rgb> palette;
  palette.reserve(boxes.size());
  for (Box box : boxes) palette.push_back(Average(colours, box));
  return palette;
}

int Distance(Rgb a, Rgb b) {
  int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

std::uint32_t Pack(Rgb c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

}  // namespace

IndexedImage Quantize(const Image& image, int colours, std::optional<Rgb> key) {
  std::map<std::uint32_t, Entry> histogram;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) {
      Rgb c = image.At(x, y);
      // Key pixels stay out of the count, so they neither use up an entry nor pull an average
      // towards the key.
      if (key && c == *key) continue;
      auto [it, fresh] = histogram.try_emplace(Pack(c), Entry{c, 0});
      ++it->second.count;
    }
  std::vector<Entry> list;
  list.reserve(histogram.size());
  for (const auto& [packed, entry] : histogram) list.push_back(entry);

  // The key takes one entry of its own: 33 colours with a key leave 32 for the rest.
  int room = colours - (key ? 1 : 0);
  std::vector<Rgb> palette;
  if (key) palette.push_back(*key);
  std::vector<Rgb> found;
  if (static_cast<int>(list.size()) <= room)
    for (const Entry& e : list) found.push_back(e.colour);
  else
    found = MedianCut(list, room);
  // A median-cut average may land on the key colour itself; move it one step.
  for (Rgb& c : found)
    if (key && c == *key) c.b = static_cast<std::uint8_t>(c.b > 0 ? c.b - 1 : 1);
  palette.insert(palette.end(), found.begin(), found.end());
  if (static_cast<int>(palette.size()) > colours) throw std::logic_error("palette overflow");

  // The key sits at index 0, and the search below starts behind it, so no other colour can be
  // mapped to it.
  std::size_t firstFree = key ? 1 : 0;
  // Remembers the entry found for each distinct colour, so the palette is searched once per
  // colour, not once per pixel.
  std::map<std::uint32_t, std::uint8_t> nearest;
  IndexedImage out{image.Width(), image.Height(), palette, {}};
  out.pixels.reserve(static_cast<std::size_t>(image.Width() * image.Height()));
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) {
      Rgb c = image.At(x, y);
      if (key && c == *key) {
        out.pixels.push_back(0);
        continue;
      }
      auto [it, fresh] = nearest.try_emplace(Pack(c), std::uint8_t{0});
      if (fresh) {
        std::size_t best = firstFree;
        for (std::size_t i = firstFree; i < palette.size(); ++i)
          if (Distance(c, palette[i]) < Distance(c, palette[best])) best = i;
        // The index is stored in one byte, so `colours` must not exceed 256.
        it->second = static_cast<std::uint8_t>(best);
      }
      out.pixels.push_back(it->second);
    }
  // Padded only after the mapping, which searched the unpadded palette; otherwise dark pixels
  // could land on the filler entries.
  out.palette.resize(static_cast<std::size_t>(colours), Rgb{});
  return out;
}

}  // namespace art
