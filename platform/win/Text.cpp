#include "platform/win/Text.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// A piece of a line between tabs, with its place from the line's left edge.
struct Piece {
  std::string_view text;
  int x = 0;
};

struct Line {
  std::vector<Piece> pieces;
  int width = 0;
};

int Width(gdi::HDC hdc, std::string_view text) {
  gdi::SIZE size;
  gdi::GetTextExtentPoint32(hdc, text.data(), static_cast<int>(text.size()), &size);
  return size.cx;
}

// Splits a line at its tabs; with tabs expanded each one moves on to the next
// stop, eight average characters apart, otherwise a tab is drawn as text.
Line Layout(gdi::HDC hdc, std::string_view text, bool expandTabs, int tabWidth) {
  Line line;
  if (!expandTabs || tabWidth <= 0) {
    line.pieces.push_back({text, 0});
    line.width = Width(hdc, text);
    return line;
  }
  int x = 0;
  for (;;) {
    const std::size_t tab = text.find('\t');
    const std::string_view piece = text.substr(0, tab);
    if (!piece.empty()) line.pieces.push_back({piece, x});
    x += Width(hdc, piece);
    if (tab == std::string_view::npos) break;
    x = (x / tabWidth + 1) * tabWidth;
    text.remove_prefix(tab + 1);
  }
  line.width = x;
  return line;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (;;) {
    const std::size_t end = text.find_first_of("\r\n");
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    const std::size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
    text.remove_prefix(next);
  }
  return lines;
}

}  // namespace

int DrawText(gdi::HDC hdc, const char* text, int count, gdi::RECT* rect, unsigned format) {
  if (hdc == nullptr || text == nullptr || rect == nullptr) return 0;
  const std::string_view all =
      count < 0 ? std::string_view(text) : std::string_view(text, static_cast<std::size_t>(count));
  gdi::TEXTMETRIC metrics;
  gdi::GetTextMetrics(hdc, &metrics);
  const int lineHeight = metrics.tmHeight;
  const bool opaque = gdi::GetBkMode(hdc) == gdi::OPAQUE;
  const gdi::COLORREF background = gdi::GetBkColor(hdc);
  // Pieces are drawn transparently; an opaque background is filled once per
  // line, under the pieces and the tab gaps between them.
  if (opaque) gdi::SetBkMode(hdc, gdi::TRANSPARENT);
  int top = rect->top;
  for (std::string_view lineText : SplitLines(all)) {
    const Line line = Layout(hdc, lineText, (format & DT_EXPANDTABS) != 0, 8 * metrics.tmAveCharWidth);
    const int left = (format & DT_CENTER) != 0 ? rect->left + (rect->right - rect->left - line.width) / 2 : rect->left;
    if (opaque && line.width > 0) {
      const gdi::RECT box{std::max(left, rect->left), std::max(top, rect->top),
                          std::min(left + line.width, rect->right), std::min(top + lineHeight, rect->bottom)};
      if (box.left < box.right && box.top < box.bottom) gdi::FillSolidRect(hdc, box, background);
    }
    for (const Piece& piece : line.pieces)
      gdi::ExtTextOut(hdc, left + piece.x, top, gdi::ETO_CLIPPED, rect, piece.text.data(),
                      static_cast<int>(piece.text.size()));
    top += lineHeight;
  }
  if (opaque) gdi::SetBkMode(hdc, gdi::OPAQUE);
  return top - rect->top;
}
