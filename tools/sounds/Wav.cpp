/*
 * Lays out a WAVE file as bytes in memory, with numbers stored lowest byte first. Wav writes the
 * header field by field, then the 16-bit samples, then whatever chunks the caller passes.
 * InfoChunks builds such chunks to an exact total length, so a file can be brought to a given
 * size. Both rest on small helpers that append to a growing buffer.
 */
#include "tools/sounds/Wav.h"

#include <stdexcept>

namespace snd {
namespace {

// Appends the low `bytes` bytes of `value`: 300 in two bytes becomes 2C 01.
void Put(Bytes& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void Tag(Bytes& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// A chunk with its body padded to an even length, as RIFF requires.
void Chunk(Bytes& out, const char* tag, Bytes body) {
  Tag(out, tag);
  // The size is taken before padding, so the pad byte is not counted.
  Put(out, static_cast<std::uint32_t>(body.size()), 4);
  if (body.size() % 2) body.push_back(0);
  out.insert(out.end(), body.begin(), body.end());
}

Bytes Text(const std::string& text, std::size_t length) {
  Bytes body(text.begin(), text.end());
  body.resize(length, 0);
  return body;
}

// Rounds up to an even length with room for at least one zero: 12 characters give 14, 9 give 10.
std::size_t EvenTextLength(const std::string& text) { return (text.size() + 2) / 2 * 2; }  // with its zero

}  // namespace

Bytes Wav(const Pcm& pcm, const Bytes& trailing) {
  std::uint32_t block = static_cast<std::uint32_t>(pcm.channels * 2);
  std::uint32_t data = static_cast<std::uint32_t>(pcm.samples.size() * 2);
  Bytes out;
  Tag(out, "RIFF");
  // Counts what follows these first 8 bytes: the rest of the 44-byte header is 36.
  Put(out, static_cast<std::uint32_t>(36 + data + trailing.size()), 4);
  Tag(out, "WAVE");
  Tag(out, "fmt ");
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, static_cast<std::uint32_t>(pcm.channels), 2);
  Put(out, static_cast<std::uint32_t>(pcm.rate), 4);
  Put(out, static_cast<std::uint32_t>(pcm.rate) * block, 4);
  Put(out, block, 2);
  Put(out, 16, 2);
  Tag(out, "data");
  Put(out, data, 4);
  for (std::int16_t s : pcm.samples) Put(out, static_cast<std::uint16_t>(s), 2);
  if (data % 2) out.push_back(0);
  out.insert(out.end(), trailing.begin(), trailing.end());
  return out;
}

Bytes InfoChunks(const std::vector<std::pair<std::string, std::string>>& fields, const std::string& title,
                 std::size_t size) {
  // The clipboard's plain-text format, little-endian; written as a list, since
  // GCC 12 at -O2 warns falsely on the insert below after four push_backs.
  Bytes display = {1, 0, 0, 0};
  Bytes titleText = Text(title, EvenTextLength(title));
  display.insert(display.end(), titleText.begin(), titleText.end());

  std::size_t fixed = 8 + 4 + 8 + display.size();  // LIST header, "INFO", DISP header and body
  for (const auto& field : fields) fixed += 8 + EvenTextLength(field.second);
  // Size is unsigned, so `fixed > size` must be tested before the subtraction. An odd remainder
  // would give the last chunk a pad byte and overshoot `size` by one.
  if (fields.empty() || fixed > size || (size - fixed) % 2)
    throw std::logic_error("the text chunks cannot fill the room left in the file");

  Bytes info;
  Tag(info, "INFO");
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // The last field takes all the slack: with `fixed` 148 and `size` 206, a text needing 36 bytes
    // gets 94.
    std::size_t length = EvenTextLength(fields[i].second) + (i + 1 == fields.size() ? size - fixed : 0);
    Chunk(info, fields[i].first.c_str(), Text(fields[i].second, length));
  }
  Bytes out;
  Chunk(out, "LIST", info);
  Chunk(out, "DISP", display);
  return out;
}

}  // namespace snd
