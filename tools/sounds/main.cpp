// qz-sounds: synthesises the game's five sounds and writes them below the
// given folder (by default the repository's resources folder), the same bytes
// on every run.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tools/sounds/Sounds.h"
#include "tools/sounds/Wav.h"

namespace {

using namespace snd;

struct SoundFile {
  const char* name;
  Pcm (*make)(std::size_t frames);
  std::size_t frames;
  std::size_t fileSize;  // the stereo effects hold nothing but their samples
};

// A stereo frame takes 4 bytes after the 44-byte header: START is 1915 * 4 + 44 = 7704. WIN is
// mono, 135833 * 2 + 44 = 271710, which leaves 206 bytes for the text chunks.
constexpr SoundFile kSounds[] = {
    {"START", Launch, 1915, 7704}, {"FLY", Flight, 7256, 29068},     {"CLUCK", Knock, 1072, 4332},
    {"NEW", Sweep, 1812, 7292},    {"WIN", Victory, 135833, 271916},
};

Bytes Render(const SoundFile& sound) {
  Pcm pcm = sound.make(sound.frames);
  Bytes file = Wav(pcm);
  // The bare file is built first to learn how much room is left; a file already at its size gets
  // no text.
  if (file.size() < sound.fileSize)
    file = Wav(pcm, InfoChunks({{"INAM", "Level solved"},
                                {"IART", "The Q-Z team"},
                                {"ISFT", "qz-sounds"},
                                {"ICMT", "A short fanfare for a solved level."}},
                               "Q-Z: level solved", sound.fileSize - file.size()));
  // A changed frame count or text that misses the table's size stops the run here instead of
  // yielding a file of another length.
  if (file.size() != sound.fileSize)
    throw std::logic_error(std::string(sound.name) + " came out " + std::to_string(file.size()) + " bytes long");
  return file;
}

void Write(const std::filesystem::path& path, const Bytes& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file.good()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: qz-sounds [output folder]   (default %s)\n", QZ_RESOURCES_DIR);
    return 2;
  }
  std::filesystem::path out = argc == 2 ? argv[1] : QZ_RESOURCES_DIR;
  try {
    // Render finishes before Write opens the file, so a sound of the wrong size leaves its old
    // file untouched. The first failure ends the loop, with the files before it already written.
    for (const SoundFile& sound : kSounds) Write(out / "sounds" / (std::string(sound.name) + ".wav"), Render(sound));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "qz-sounds: %s\n", e.what());
    return 1;
  }
  return 0;
}
