// Block transfers, masked drawing, fills and single pixels.
#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

#include "platform/gdi/Color.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/PixelOps.h"

namespace gdi {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

// A transfer after clipping: `width` x `height` from (sx, sy) of the source
// bitmap to (dx, dy) of the destination bitmap, device coordinates.
struct Span {
  int dx, dy, sx, sy, width, height;
};

// Clips a transfer to the destination's clip box and to the source bitmap.
bool ClipTransfer(HDC dst, int x, int y, int width, int height, HDC src, int sx, int sy, Span& span) {
  const POINT d = dst->ToDevice(x, y);
  const POINT s = src->ToDevice(sx, sy);
  const RECT box = dst->ClipBox();
  const GdiBitmap* source = src->Bitmap();
  const int left = std::max({box.left, d.x, d.x - s.x});
  const int top = std::max({box.top, d.y, d.y - s.y});
  const int right = std::min({box.right, d.x + width, d.x - s.x + source->Width()});
  const int bottom = std::min({box.bottom, d.y + height, d.y - s.y + source->Height()});
  if (left >= right || top >= bottom) return false;
  span = {left, top, s.x + (left - d.x), s.y + (top - d.y), right - left, bottom - top};
  return true;
}

// How a source pixel becomes a destination pixel before the raster operation.
enum class Convert { kNone, kColorToMono, kMonoToColor };

struct Conversion {
  Convert kind = Convert::kNone;
  std::uint32_t key = 0;    // colour to mono: the source's background colour
  std::uint32_t black = 0;  // mono to colour: what black and white become
  std::uint32_t white = kWhite;
};

template <Convert K>
std::uint32_t Converted(const Conversion& c, std::uint32_t p) {
  if constexpr (K == Convert::kColorToMono) return p == c.key ? kWhite : 0;
  if constexpr (K == Convert::kMonoToColor) return p != 0 ? c.white : c.black;
  return p;
}

Conversion ConversionFor(HDC dst, HDC src) {
  Conversion c;
  const bool from = src->Bitmap()->Monochrome();
  const bool to = dst->Bitmap()->Monochrome();
  if (!from && to) {
    c.kind = Convert::kColorToMono;
    c.key = ColorToPixel(src->BkColor());
  } else if (from && !to) {
    c.kind = Convert::kMonoToColor;
    c.black = ColorToPixel(dst->TextColor());
    c.white = ColorToPixel(dst->BkColor());
  }
  return c;
}

// The source rows of a transfer; copied aside when source and destination are
// one bitmap, so that overlapping transfers read what was there before, and
// read row by row through the palette from an indexed source.
class SourceRows {
 public:
  SourceRows(const GdiBitmap& source, bool sameBitmap, const Span& span) : source_(source), span_(span) {
    if (source.Indexed()) {
      row_.resize(static_cast<std::size_t>(span.width));
      return;
    }
    if (!sameBitmap) {
      base_ = source.Pixels() + static_cast<std::ptrdiff_t>(span.sy) * source.Width() + span.sx;
      stride_ = source.Width();
      return;
    }
    copy_.resize(static_cast<std::size_t>(span.width) * span.height);
    for (int row = 0; row < span.height; ++row)
      std::memcpy(&copy_[static_cast<std::size_t>(row) * span.width],
                  source.Pixels() + static_cast<std::ptrdiff_t>(span.sy + row) * source.Width() + span.sx,
                  sizeof(std::uint32_t) * span.width);
    base_ = copy_.data();
    stride_ = span.width;
  }
  // Valid until the next call.
  const std::uint32_t* Row(int row) {
    if (row_.empty()) return base_ + static_cast<std::ptrdiff_t>(row) * stride_;
    source_.ReadRow(span_.sx, span_.sy + row, span_.width, row_.data());
    return row_.data();
  }
  // The row as it is, written straight into `out`.
  void CopyRow(int row, std::uint32_t* out) {
    if (row_.empty()) {
      std::memcpy(out, base_ + static_cast<std::ptrdiff_t>(row) * stride_, sizeof(std::uint32_t) * span_.width);
    } else {
      source_.ReadRow(span_.sx, span_.sy + row, span_.width, out);
    }
  }

 private:
  const GdiBitmap& source_;
  const Span span_;
  std::vector<std::uint32_t> copy_;
  std::vector<std::uint32_t> row_;  // one expanded row of an indexed source
  const std::uint32_t* base_ = nullptr;
  int stride_ = 0;
};

// The loops are instantiated per conversion and operation so that each is a
// plain, vectorisable pass over a row.
template <Convert K, typename Op>
void ApplyRow(std::uint32_t* __restrict out, const std::uint32_t* __restrict in, int width, const Conversion& c,
              Op op) {
  const Conversion local = c;
  for (int i = 0; i < width; ++i) out[i] = op(out[i], Converted<K>(local, in[i])) & kWhite;
}

template <Convert K>
void TransferRow(std::uint32_t* out, const std::uint32_t* in, int width, const Conversion& c, DWORD rop) {
  switch (rop) {
    case SRCCOPY: ApplyRow<K>(out, in, width, c, [](std::uint32_t, std::uint32_t s) { return s; }); break;
    case NOTSRCCOPY: ApplyRow<K>(out, in, width, c, [](std::uint32_t, std::uint32_t s) { return ~s; }); break;
    case SRCAND: ApplyRow<K>(out, in, width, c, [](std::uint32_t d, std::uint32_t s) { return d & s; }); break;
    case SRCPAINT: ApplyRow<K>(out, in, width, c, [](std::uint32_t d, std::uint32_t s) { return d | s; }); break;
  }
}

template <Convert K>
void TransferRows(GdiBitmap& target, std::uint32_t* out, SourceRows& rows, const Span& span, const Conversion& c,
                  DWORD rop) {
  const std::ptrdiff_t stride = target.Width();
  for (int row = 0; row < span.height; ++row) {
    std::uint32_t* to = out + (span.dy + row) * stride + span.dx;
    if (K == Convert::kNone && rop == SRCCOPY) {
      rows.CopyRow(row, to);  // a plain copy, the panels' background among them
    } else {
      TransferRow<K>(to, rows.Row(row), span.width, c, rop);
    }
  }
}

// Calls `f` with the conversion as a compile-time constant.
template <typename F>
void WithConversion(Convert kind, F f) {
  switch (kind) {
    case Convert::kNone: f(std::integral_constant<Convert, Convert::kNone>{}); break;
    case Convert::kColorToMono: f(std::integral_constant<Convert, Convert::kColorToMono>{}); break;
    case Convert::kMonoToColor: f(std::integral_constant<Convert, Convert::kMonoToColor>{}); break;
  }
}

bool KnownRop(DWORD rop) { return rop == SRCCOPY || rop == NOTSRCCOPY || rop == SRCAND || rop == SRCPAINT; }

std::uint32_t* PixelAt(GdiBitmap& bitmap, std::uint32_t* pixels, int x, int y) {
  return pixels + static_cast<std::ptrdiff_t>(y) * bitmap.Width() + x;
}

}  // namespace

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int sx, int sy, DWORD rop) {
  if (dst == nullptr || src == nullptr || width < 0 || height < 0 || !KnownRop(rop)) return 0;
  Span span;
  if (!ClipTransfer(dst, x, y, width, height, src, sx, sy, span)) return 1;
  GdiBitmap& target = *dst->Bitmap();
  const Conversion convert = ConversionFor(dst, src);
  // Unshare the target before reading the source: if the two shared storage,
  // the source keeps the original and the target gets the private copy.
  std::uint32_t* out = target.MutablePixels();
  SourceRows rows(*src->Bitmap(), src->Bitmap() == &target, span);
  WithConversion(convert.kind,
                 [&](auto k) { TransferRows<decltype(k)::value>(target, out, rows, span, convert, rop); });
  return 1;
}

BOOL DrawMasked(HDC dst, int x, int y, int width, int height, HDC src, int sx, int sy, COLORREF key) {
  if (dst == nullptr || src == nullptr || width < 0 || height < 0) return 0;
  Span span;
  if (!ClipTransfer(dst, x, y, width, height, src, sx, sy, span)) return 1;
  GdiBitmap& target = *dst->Bitmap();
  const Conversion convert = ConversionFor(dst, src);
  const std::uint32_t keyPixel = ColorToPixel(key);
  std::uint32_t* out = target.MutablePixels();
  SourceRows rows(*src->Bitmap(), src->Bitmap() == &target, span);
  WithConversion(convert.kind, [&](auto k) {
    for (int row = 0; row < span.height; ++row) {
      std::uint32_t* o = PixelAt(target, out, span.dx, span.dy + row);
      const std::uint32_t* in = rows.Row(row);
      for (int i = 0; i < span.width; ++i)
        if (in[i] != keyPixel) o[i] = Converted<decltype(k)::value>(convert, in[i]);
    }
  });
  return 1;
}

BOOL FillSolidRect(HDC hdc, const RECT& rect, COLORREF color) {
  if (hdc == nullptr) return 0;
  const POINT a = hdc->ToDevice(rect.left, rect.top);
  const POINT b = hdc->ToDevice(rect.right, rect.bottom);
  const RECT box = hdc->ClipBox();
  const int left = std::max(a.x, box.left), right = std::min(b.x, box.right);
  const int top = std::max(a.y, box.top), bottom = std::min(b.y, box.bottom);
  if (left >= right || top >= bottom) return 1;
  GdiBitmap& target = *hdc->Bitmap();
  const std::uint32_t value = StoredPixel(target.Monochrome(), color);
  std::uint32_t* out = target.MutablePixels();
  for (int y = top; y < bottom; ++y) {
    std::uint32_t* row = PixelAt(target, out, left, y);
    std::fill(row, row + (right - left), value);
  }
  return 1;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
  if (hdc == nullptr) return CLR_INVALID;
  const POINT p = hdc->ToDevice(x, y);
  const RECT box = hdc->ClipBox();
  if (p.x < box.left || p.x >= box.right || p.y < box.top || p.y >= box.bottom) return CLR_INVALID;
  const GdiBitmap& bitmap = *hdc->Bitmap();
  return PixelToColor(bitmap.Pixel(p.x, p.y));
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
  if (hdc == nullptr) return CLR_INVALID;
  const POINT p = hdc->ToDevice(x, y);
  const RECT box = hdc->ClipBox();
  if (p.x < box.left || p.x >= box.right || p.y < box.top || p.y >= box.bottom) return CLR_INVALID;
  GdiBitmap& bitmap = *hdc->Bitmap();
  const std::uint32_t value = StoredPixel(bitmap.Monochrome(), color);
  *PixelAt(bitmap, bitmap.MutablePixels(), p.x, p.y) = value;
  return PixelToColor(value);
}

}  // namespace gdi
