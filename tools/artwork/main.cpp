// qz-artwork: paints every picture of the game and writes them below the
// given folder (by default the repository's resources folder), the same
// bytes on every run.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/artwork/Files.h"
#include "tools/artwork/MainWindowArt.h"
#include "tools/artwork/Palette.h"
#include "tools/artwork/SideWindowArt.h"
#include "tools/artwork/Text.h"

namespace {

using namespace art;

struct Picture {
  const char* file;  // below the output folder
  std::function<Image()> paint;
  int bits;                     // 8 or 24
  int colours = 0;              // palette entries of an 8-bit picture
  std::optional<Rgb> key = {};  // kept exact and never borrowed by a soft edge
};

std::vector<Picture> Pictures() {
  auto cube = [](Arrow a) { return [a] { return Cube(a); }; };
  auto word = [](const char* text, int width) { return [=] { return Word(text, width); }; };
  return {
      {"pictures/Form1_ImageBk.bmp", Background, 8, 128},
      {"pictures/Form1_imSource.bmp", cube(Arrow::None), 8, 256},
      {"pictures/Form1_imUp.bmp", cube(Arrow::Up), 8, 256},
      {"pictures/Form1_imDown.bmp", cube(Arrow::Down), 8, 256},
      {"pictures/Form1_imLeft.bmp", cube(Arrow::Left), 8, 256},
      {"pictures/Form1_imRight.bmp", cube(Arrow::Right), 8, 256},
      {"pictures/Form1_bmpLevel.bmp", LevelLabel, 24},
      {"pictures/Form1_bmpLevelNumbers.bmp", LevelDigits, 8, 33, kKey},
      {"pictures/Form1_OutlookBtn1.bmp", MinimiseSign, 8, 4},
      {"pictures/Form1_OutlookBtn2.bmp", CloseSign, 8, 76},
      {"pictures/Form1_OutlookBtn3.bmp", word("Clear", 50), 24},
      {"pictures/Form1_OutlookBtn4.bmp", word("About", 50), 24},
      {"pictures/Form1_OutlookBtn5.bmp", word("Rule", 36), 24},
      {"pictures/Form1_OutlookBtn7.bmp", word("Options", 64), 24},
      {"pictures/frmAbout_imAbout.bmp", AboutPicture, 8, 128},
      {"pictures/frmRules_imgEng.bmp", RulesPicture, 8, 33},
      {"pictures/frmWin_Image1.bmp", WinPicture, 24},
      {"pictures/frmFinish_Image1.bmp", FinishPicture, 8, 33},
      {"pictures/frmOption_imAbout.bmp", OptionsPicture, 24},
      {"pictures/frmOption_imCheck.bmp", [] { return CheckBox(true); }, 24},
      {"pictures/frmOption_imUncheck.bmp", [] { return CheckBox(false); }, 24},
      {"icon/qz.bmp", cube(Arrow::Right), 8, 256},
  };
}

void WriteAll(const std::filesystem::path& out) {
  for (const Picture& p : Pictures()) {
    Image image = p.paint();
    WriteFile(out / p.file, p.bits == 24 ? Bmp24(image) : Bmp8(Quantize(image, p.colours, p.key)));
  }
  // The desktop wants its icons as PNGs: the tile itself at 32 pixels, larger ones drawn at their size.
  WriteFile(out / "icon/qz.png", Png(Cube(Arrow::Right)));
  for (int size : {48, 64, 128, 256})
    WriteFile(out / ("icon/qz-" + std::to_string(size) + ".png"), Png(IconCube(size)));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: qz-artwork [output folder]   (default %s)\n", QZ_RESOURCES_DIR);
    return 2;
  }
  std::filesystem::path out = argc == 2 ? argv[1] : QZ_RESOURCES_DIR;
  // FreeType reads tuning from the environment; the pictures must not depend on it.
  unsetenv("FREETYPE_PROPERTIES");
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "qz-artwork: cannot start SDL_ttf: %s\n", TTF_GetError());
    return 1;
  }
  SetFontDirectory(QZ_FONT_DIR);
  int status = 0;
  try {
    WriteAll(out);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "qz-artwork: %s\n", e.what());
    status = 1;
  }
  TTF_Quit();
  return status;
}
