/*
 * Paints the pictures of the side windows. Each window picture starts from the side ground and
 * gets its edge, then text and ornaments are laid on top in order, so whatever is painted later
 * covers what lies beneath. Text is placed by its baseline, and the helpers turn that into the top
 * of the rendered mask. The Options picture and the check box share one position, which ties their
 * layouts together. Where text could outgrow its place, in the address lines and the rules, the
 * painter throws instead of drawing a bad picture.
 */
#include "tools/artwork/SideWindowArt.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/artwork/Ground.h"
#include "tools/artwork/MainWindowArt.h"
#include "tools/artwork/Shapes.h"
#include "tools/artwork/Text.h"
#include "windows/Links.h"

namespace art {
namespace {

constexpr Rgb kBlue{22, 34, 112};
constexpr Rgb kLinkBlue{18, 46, 168};
constexpr Rgb kGrey{64, 64, 64};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kGold{150, 104, 30};
constexpr Rgb kViolet{112, 48, 164};
constexpr Rgb kRed{200, 40, 30};

// Where the check box lies on the Options picture.
constexpr int kCheckLeft = 166, kCheckTop = 57;

// A borderless window draws its own edge: a dark golden line with a light one inside.
void Edge(Image& image) {
  Bevel(image, 0, 0, image.Width(), image.Height(), {kGold, {255, 250, 226}}, {{120, 80, 20}, {232, 190, 100}});
}

// A thin red line `inset` pixels inside the picture's edge.
void Frame(Image& image, int inset) {
  // The same single ring serves as light and dark, so the line looks alike on all four sides.
  Bevel(image, inset, inset, image.Width() - inset, image.Height() - inset, {kRed}, {kRed});
}

// A thin engraved rule from x0 to x1 (exclusive) on row y.
void Rule(Image& image, int x0, int x1, int y) {
  // The light line lies one pixel down and to the right, so a rule takes up rows y and y + 1 and
  // its light reaches column x1.
  image.FillRect(x0, y, x1, y + 1, kGold);
  image.FillRect(x0 + 1, y + 1, x1 + 1, y + 2, Rgb{255, 250, 226});
}

// One line of text with its left edge at x and its baseline on `baseline`; returns the right edge.
int Text(Image& image, const Font& font, std::string_view text, int x, int baseline, Rgb colour) {
  Draw(image, font.Render(text), x, baseline - font.Ascent(), colour);
  return x + font.Width(text);
}

// An odd leftover pixel goes to the right, as the division rounds down.
void Centred(Image& image, const Font& font, std::string_view text, int baseline, Rgb colour) {
  Text(image, font, text, (image.Width() - font.Width(text)) / 2, baseline, colour);
}

// A labelled address, underlined like a link, centred in `area` (the rows
// and columns that the About window's link area for it covers).
void AddressLine(Image& image, std::string_view label, std::string_view address, const Box& area) {
  Font labelFont("DejaVuSans-Bold", 14);
  Font addressFont("DejaVuSans", 14);
  // The trailing space is rendered with the label and makes the gap before the address.
  std::string labelText = std::string(label) + " ";
  Mask labelMask = labelFont.Render(labelText), addressMask = addressFont.Render(address);
  Box a = InkBox(labelMask), b = InkBox(addressMask);
  // Rows of ink above the baseline, and from it downwards with the underline two rows below it.
  int rise = std::max(labelFont.Ascent() - a.top, addressFont.Ascent() - b.top);
  // The underline fills row baseline + 2, so at least 3 rows are needed from the baseline down,
  // even when no letter descends.
  int drop = std::max({a.bottom - labelFont.Ascent(), b.bottom - addressFont.Ascent(), 3});
  int width = labelFont.Width(labelText) + addressFont.Width(address);
  // Text outside the area would look like a link without being covered by one, so a longer address
  // has to come with a larger area.
  if (rise + drop > area.Height() || width > area.Width())
    throw std::logic_error("the address " + std::string(address) + " does not fit its link area");
  // Centres ink and underline together. In an area from row 78 to 95, a rise of 11 and a drop of 3
  // leave 3 rows over, so the baseline falls on 78 + 1 + 11 = 90.
  int baseline = area.top + (area.Height() - rise - drop) / 2 + rise;
  int x = area.left + (area.Width() - width) / 2;
  Draw(image, labelMask, x, baseline - labelFont.Ascent(), kGrey);
  x += labelFont.Width(labelText);
  Draw(image, addressMask, x, baseline - addressFont.Ascent(), kLinkBlue);
  // Starts at the address, so the label is not underlined.
  image.FillRect(x, baseline + 2, x + addressFont.Width(address), baseline + 3, kLinkBlue);
}

}  // namespace

Image AboutPicture() {
  Image image = Ground(447, 196, SideGround);
  Edge(image);
  Font title("DejaVuSerif-Bold", 34);
  Font subtitle("DejaVuSans", 13);
  int width = title.Width("Q-Z");
  int left = (image.Width() - width) / 2;
  Mask name = title.Render("Q-Z");
  // The half-transparent shadow goes first, two pixels down and to the right, so that the letters
  // cover most of it.
  Draw(image, name, left + 2, 42 - title.Ascent() + 2, Rgb{170, 120, 30}, 0.5);
  Draw(image, name, left, 42 - title.Ascent(), kBlue);
  // Two cubes, flying towards the title from either side.
  image.Paste(Cube(Arrow::Right), left - 64, 14);
  // A cube is 32 pixels wide, so the left one ends at left - 32 and both stand 32 pixels away from
  // the title.
  image.Paste(Cube(Arrow::Left), left + width + 32, 14);
  Centred(image, subtitle, "Version 1.0  \xC2\xB7  a puzzle of flying cubes", 60, kGrey);

  // These boxes must stay equal to the link areas of the About window, or clicks miss the painted
  // address.
  AddressLine(image, "Web:", WebPageLink, {54, 78, 391, 95});
  std::string_view mail = SupportMailLink;
  // The scheme is needed to open the link but not to read it; its seven characters are dropped
  // from the picture only.
  if (mail.starts_with("mailto:")) mail.remove_prefix(7);
  AddressLine(image, "E-mail:", mail, {52, 111, 393, 131});

  Rule(image, 60, 387, 155);
  Centred(image, Font("DejaVuSans", 12), "Made by the Q-Z team  \xC2\xB7  freeware", 178, kGrey);
  return image;
}

Image RulesPicture() {
  Image image = Ground(500, 400, SideGround);
  Edge(image);
  Font heading("DejaVuSerif-Bold", 24);
  Font section("DejaVuSans-Bold", 15);
  Font body("DejaVuSans", 13);
  Centred(image, heading, "Rules of Q-Z", 40, kBlue);
  Rule(image, 140, 360, 50);

  const int left = 30, width = 440, indent = 16;
  // Both lambdas move `baseline` on to the next free line, so the order of the calls below is the
  // order on the page. `last` keeps the baseline of the latest paragraph line for the check at the
  // end.
  int baseline = 80, last = 0;
  auto paragraph = [&](std::string_view text, bool bullet) {
    int x = left + (bullet ? indent : 0);
    if (bullet) Text(image, body, "\xE2\x80\xA2", left + 3, baseline, kBlue);
    // The indent is taken off the wrapping width, so bulleted lines (424 pixels) and plain ones
    // (440) share the right limit at column 470.
    for (const std::string& line : Wrap(body, text, width - (x - left))) {
      Text(image, body, line, x, baseline, kBlue);
      last = baseline;
      baseline += body.LineHeight() + 3;
    }
    baseline += 6;
  };
  auto title = [&](std::string_view text) {
    // Comes on top of the 6 pixels that a paragraph leaves behind it, setting a section further
    // apart than two paragraphs.
    baseline += 8;
    Text(image, section, text, left, baseline, kBlue);
    baseline += section.LineHeight() + 4;
  };

  title("The goal");
  paragraph(
      "Repeat on the left half of the window the picture that the right half shows. "
      "When the inside of your field matches the sample, the level is solved and the next "
      "one begins. There are 30 levels.",
      false);
  title("How to play");
  paragraph(
      "The arrow on a cube shows the direction in which the cube moves when you click it. "
      "A cube without an arrow cannot move.",
      true);
  paragraph(
      "A cube can move only when exactly one direction is free, that is, when cubes "
      "surround it on the other sides.",
      true);
  paragraph(
      "A moving cube that runs into another cube stops, and the cube it hit moves on "
      "until it touches another cube. With that second hit the movement ends.",
      true);
  paragraph("Clear sets the field back to its border of cubes.", true);
  // Keeps the text at least 20 pixels above the closing line on baseline 382. Longer rules or a
  // larger font end up here.
  if (last > 362) throw std::logic_error("the rules run into their closing line");
  Centred(image, Font("DejaVuSans", 11), "Click anywhere to close this window.", 382, Rgb{90, 90, 120});
  return image;
}

Image WinPicture() {
  Image image = Ground(380, 131, SideGround);
  Edge(image);
  Frame(image, 7);
  const char* text = "Congratulation!";
  Font letters("DejaVuSerif-Bold", 34);
  const int outline = 2;
  // The outline makes the rendered mask larger on each side, so the rim is drawn `outline` pixels
  // further up and left to stay around the letters.
  Font outlined("DejaVuSerif-Bold", 34, outline);
  Mask mask = letters.Render(text);
  Mask rim = outlined.Render(text);
  Box ink = InkBox(mask);
  // Centres the ink rather than the mask, whose empty margins would push the word off the middle.
  int x = (image.Width() - ink.Width()) / 2 - ink.left;
  int y = (image.Height() - ink.Height()) / 2 - ink.top;
  Draw(image, rim, x - outline + 2, y - outline + 2, Rgb{120, 60, 10}, 0.45);  // a soft shadow
  Draw(image, rim, x - outline, y - outline, kWhite);
  // The red deepens towards the bottom of the letters.
  for (int my = 0; my < mask.height; ++my) {
    // Runs from 0 on the first inked row to 1 on the last; halfway the red is 204, 30, 24. The max
    // avoids dividing by zero when the ink is a single row high.
    double t = static_cast<double>(my - ink.top) / std::max(1, ink.Height() - 1);
    Rgb red = Mix(Rgb{240, 52, 36}, Rgb{168, 8, 12}, t);
    for (int mx = 0; mx < mask.width; ++mx)
      if (std::uint8_t a = mask.At(mx, my)) image.Blend(x + mx, y + my, red, a / 255.0);
  }
  return image;
}

Image FinishPicture() {
  Image image = Ground(450, 301, SideGround);
  Edge(image);
  Frame(image, 7);
  // Five by seven cells a letter; '#' is a tile.
  using Letter = std::array<const char*, 7>;
  const Letter T = {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."};
  const Letter H = {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"};
  const Letter E = {"#####", "#....", "#....", "####.", "#....", "#....", "#####"};
  const Letter N = {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"};
  const Letter D = {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."};
  const int pitch = 16, tile = 15, gap = 16, rowGap = 24;
  // The gap after the last tile does not count: 5 * 16 - 1 = 79. A word is then 3 * 79 + 2 * 16 =
  // 269 wide and starts at column 90.
  const int letterWidth = 5 * pitch - (pitch - tile);
  const int wordWidth = 3 * letterWidth + 2 * gap;
  // Two words of seven rows and the gap between them make 248 rows, so the first starts at row 26
  // and the second at 26 + 112 + 24 = 162.
  const int top = (image.Height() - (14 * pitch + rowGap)) / 2;
  auto word = [&](std::array<const Letter*, 3> letters, int y0) {
    int x0 = (image.Width() - wordWidth) / 2;
    for (const Letter* letter : letters) {
      for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col) {
          if ((*letter)[row][col] != '#') continue;
          int x = x0 + col * pitch, y = y0 + row * pitch;
          // The shadow reaches two pixels past the tile, over the one-pixel gap and onto the next
          // tile's place. Tiles to the right and below are painted later and cover it, so it shows
          // only in gaps and at free edges.
          Fill(image, RoundedRect(x + 2, y + 2, x + tile + 2, y + tile + 2, 1.5), Rgb{130, 80, 10}, 0.35);
          image.FillRect(x, y, x + tile, y + tile, Rgb{249, 221, 40});
          Bevel(image, x, y, x + tile, y + tile, {{255, 252, 214}, {255, 240, 120}}, {{120, 84, 6}, {196, 150, 20}});
        }
      x0 += letterWidth + gap;
    }
  };
  word({&T, &H, &E}, top);
  word({&E, &N, &D}, top + 7 * pitch + rowGap);
  return image;
}

Image OptionsPicture() {
  Image image = Ground(255, 167, SideGround);
  Edge(image);
  Font heading("DejaVuSans-Bold", 18);
  Text(image, heading, "Options:", 22, 34, kBlue);
  Rule(image, 20, 235, 42);
  // The label sits level with the middle of the check box.
  Font label("DejaVuSans-Bold", 14);
  Box ink = InkBox(label.Render("Sound"));
  // Finds the row where the ink must begin, then goes back to the mask's top and down by the
  // ascent. Ink 11 rows high begins on row 57 + 9 = 66. The 29 is the height of the CheckBox
  // picture.
  int baseline = kCheckTop + (29 - ink.Height()) / 2 - ink.top + label.Ascent();
  Text(image, label, "Sound", 44, baseline, kBlue);
  return image;
}

Image CheckBox(bool checked) {
  // The ground is asked for at the box's place on the Options picture, so a change of kCheckLeft
  // or kCheckTop moves the label and this ground together.
  Image image = Ground(31, 29, SideGround, kCheckLeft, kCheckTop);
  // The box and the cross share the centre (15.5, 14.5), the middle of the 31 x 29 picture.
  Shape box = RoundedRect(3.5, 2.5, 27.5, 26.5, 5);
  Fill(image, box, kWhite, 0.35);
  // Painted after the white wash to cover its rim. The band is 2.6 pixels wide, half of it outside
  // the box, and still ends inside the picture.
  Fill(image, Ring(box, 1.3), kViolet);
  if (checked)
    Fill(image, Union(Stroke({9.5, 8.5}, {21.5, 20.5}, 1.7), Stroke({21.5, 8.5}, {9.5, 20.5}, 1.7)), kViolet);
  return image;
}

}  // namespace art
