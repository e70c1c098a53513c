/*
 * Reads Windows bitmaps from memory and puts their pixels on surfaces or into a DecodedBitmap.
 * bmp_layout checks the headers against the byte count and records where the rows and palette lie;
 * only after that does bmp_row_decode turn one stored row into XRGB8888, relying on those checks
 * for its bounds. The bytes come from the program's built-in resources or else from a file image
 * capped at BMP_FILE_MAX, and BitmapBytes holds them for one read. Surfaces are filled row by row
 * straight from the bytes, cut to the surface's edges, and bitmap_load_into also records where the
 * last bitmap went.
 */
#include "engine/bitmap.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/app_state.h"
#include "platform/file_image.h"

namespace vk {

// Set only by bitmap_load_into after a successful decode: the position and size of the last bitmap
// placed.
int last_bmp_x = 0, last_bmp_y = 0, last_bmp_w = 0, last_bmp_h = 0;

namespace {

constexpr size_t FILE_HEADER = 14;
// The size cap handed to every FileImage in this file, 64 << 20 bytes.
constexpr size_t BMP_FILE_MAX = 64u << 20;

// Little-endian reads, as BMP headers store them; the top byte is widened first so shifting it by
// 24 stays in unsigned range.
uint32_t rd32(const uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t rd16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// What a BMP file's headers say about its pixels, checked against the bytes there.
struct BmpLayout {
  int width = 0, height = 0;
  int bpp = 0;
  bool top_down = false;
  const uint8_t* bits = nullptr;  // the first stored row
  size_t stride = 0;
  uint32_t palette[256] = {};
};

bool bmp_layout(const uint8_t* d, size_t size, BmpLayout& out) {
  if (!d || size < FILE_HEADER + 40 || d[0] != 'B' || d[1] != 'M') return false;
  uint32_t bits_off = rd32(d + 10);
  uint32_t hdr = rd32(d + 14);
  // A header of at least 40 bytes holds every field read below, and those all lie inside the 54
  // bytes checked above; a header longer than the bytes left would put the colour table past the
  // end.
  if (hdr < 40 || hdr > size - FILE_HEADER) return false;
  int32_t w = static_cast<int32_t>(rd32(d + 18));
  int32_t h = static_cast<int32_t>(rd32(d + 22));
  uint16_t planes = rd16(d + 26);
  uint16_t bpp = rd16(d + 28);
  uint32_t compression = rd32(d + 30);
  uint32_t used = rd32(d + 46);
  // A negative height marks rows stored top row first; INT32_MIN is refused because negating it
  // overflows.
  if (planes != 1 || w <= 0 || h == 0 || h == INT32_MIN) return false;
  bool top_down = h < 0;
  if (top_down) h = -h;
  if (w > SURFACE_MAX_DIM || h > SURFACE_MAX_DIM) return false;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return false;
  // Only uncompressed pixels; 32-bit bitmaps may name the usual masks.
  if (compression != 0 && !(compression == 3 && bpp == 32)) return false;
  if (bpp <= 8) {
    // A used count of 0 means the full table for the depth, 2 entries for 1 bit or 256 for 8; with
    // a shorter table the entries after it keep the 0 of the initializer.
    uint32_t n = used ? used : (1u << bpp);
    if (n > 256 || n > (1u << bpp)) return false;
    size_t table = FILE_HEADER + hdr;
    if (table + n * 4 > size) return false;
    for (uint32_t i = 0; i < n; ++i) {
      const uint8_t* q = d + table + i * 4;
      // Table entries are stored blue, green, red, then an unused byte.
      out.palette[i] = rgb(q[2], q[1], q[0]);
    }
  }
  // Rows are padded to whole 32-bit words: a 10-pixel 24-bit row has 240 bits, rounded up to 256,
  // so the stride is 32 bytes.
  size_t stride = ((static_cast<size_t>(w) * bpp + 31) / 32) * 4;
  // Compares the rows with the bytes after the offset by subtraction, so no sum of offset and row
  // bytes is formed.
  if (bits_off > size || stride * h > size - bits_off) return false;
  out.width = w;
  out.height = h;
  out.bpp = bpp;
  out.top_down = top_down;
  out.bits = d + bits_off;
  out.stride = stride;
  return true;
}

// Pixels x0 .. x0 + count - 1 of picture row y (top row 0) as XRGB8888.
void bmp_row_decode(const BmpLayout& l, int y, int x0, int count, uint32_t* dst) {
  // Bottom-up files store the picture's last row first, so picture row y is stored row height-1-y;
  // with height 16, y 0 reads stored row 15.
  const uint8_t* src = l.bits + l.stride * static_cast<size_t>(l.top_down ? y : l.height - 1 - y);
  const int end = x0 + count;
  switch (l.bpp) {
    case 1:
      // The leftmost pixel sits in the high bit: x 9 is in byte 1, bit 6.
      for (int x = x0; x < end; ++x) *dst++ = l.palette[(src[x >> 3] >> (7 - (x & 7))) & 1];
      break;
    case 4:
      // Even x takes the high nibble, odd x the low one.
      for (int x = x0; x < end; ++x) *dst++ = l.palette[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 15];
      break;
    case 8:
      for (int x = x0; x < end; ++x) *dst++ = l.palette[src[x]];
      break;
    case 24:
      for (int x = x0; x < end; ++x) *dst++ = rgb(src[x * 3 + 2], src[x * 3 + 1], src[x * 3]);
      break;
    default:
      // Serves 32 bits, the only depth bmp_layout leaves for it; the fourth byte of each pixel is
      // skipped.
      for (int x = x0; x < end; ++x) *dst++ = rgb(src[x * 4 + 2], src[x * 4 + 1], src[x * 4]);
      break;
  }
}

// The bitmap's bytes: a program resource, or else the whole file, mapped for the one read.
struct BitmapBytes {
  explicit BitmapBytes(const char* name)
      : resource(bitmap_resource(name, resource_size)),
        file(resource ? nullptr : name, BMP_FILE_MAX) {}
  const uint8_t* data() const { return resource ? resource : file.data(); }
  size_t size() const { return resource ? resource_size : file.size(); }
  // Declared before resource, so it is already 0 when bitmap_resource fills it in resource's
  // initializer; resource is declared before file, whose initializer reads it.
  size_t resource_size = 0;
  const uint8_t* resource;
  platform::FileImage file;
};

bool layout_named(const BitmapBytes& bytes, BmpLayout& layout) {
  return bytes.data() && bmp_layout(bytes.data(), bytes.size(), layout);
}

// Decodes a w x h part of the bitmap straight onto the surface at (x, y), cut to the surface.
int decode_part(Surface* s, const BmpLayout& l, int x, int y, int w, int h) {
  if (!s) return DDERR_INVALIDOBJECT;
  if (s->lost) return DDERR_SURFACELOST;
  // left skips columns beyond the surface's left edge; right stops at the requested width, the
  // bitmap's width and the surface's right edge. With x -3, w 10, a 10-wide bitmap and a 5-wide
  // surface: left 3, right 8, so bitmap columns 3 to 7 land on surface columns 0 to 4.
  int left = std::max(0, -x), right = std::min({w, l.width, s->width - x});
  for (int j = 0; j < h && j < l.height; ++j) {
    int dy = y + j;
    if (dy < 0 || dy >= s->height || left >= right) continue;
    // The destination starts at surface column x + left, never negative since left is at least -x.
    bmp_row_decode(l, j, left, right - left, s->row(dy) + x + left);
  }
  return DD_OK;
}

// Copies a w x h part of the bitmap to (x, y), cut to the surface.
int copy_part(Surface* s, const DecodedBitmap& bmp, int x, int y, int w, int h) {
  if (!s) return DDERR_INVALIDOBJECT;
  if (s->lost) return DDERR_SURFACELOST;
  // Checks each pixel's coordinates on its own instead of cutting whole rows as decode_part does.
  for (int j = 0; j < h && j < bmp.height; ++j) {
    int dy = y + j;
    if (dy < 0 || dy >= s->height) continue;
    for (int i = 0; i < w && i < bmp.width; ++i) {
      int dx = x + i;
      if (dx < 0 || dx >= s->width) continue;
      s->row(dy)[dx] = bmp.pixels[static_cast<size_t>(j) * bmp.width + i];
    }
  }
  return DD_OK;
}

}  // namespace

bool bmp_decode(const uint8_t* d, size_t size, DecodedBitmap& out) {
  BmpLayout l;
  if (!bmp_layout(d, size, l)) return false;
  out.width = l.width;
  out.height = l.height;
  // Every pixel is then written by the row decode, so the zero fill of resize does not survive.
  out.pixels.resize(static_cast<size_t>(l.width) * l.height);
  for (int y = 0; y < l.height; ++y)
    bmp_row_decode(l, y, 0, l.width, out.pixels.data() + static_cast<size_t>(y) * l.width);
  return true;
}

bool bmp_read_file(const char* path, DecodedBitmap& out) {
  if (!path || !*path) return false;
  platform::FileImage file(path, BMP_FILE_MAX);
  return file.ok() && bmp_decode(file.data(), file.size(), out);
}

namespace {
// The pixels go from the bytes straight onto the new surface: no decoded copy is made.
Surface* surface_decoded(const uint8_t* data, size_t size, bool& readable) {
  BmpLayout l;
  // readable tells a bad bitmap apart from a failed surface_new, which also returns null but with
  // readable true.
  readable = bmp_layout(data, size, l);
  if (!readable) return nullptr;
  Surface* s = surface_new(l.width, l.height, false);
  if (s) decode_part(s, l, 0, 0, s->width, s->height);
  return s;
}
}  // namespace

// The width and height arguments are ignored; the surface takes the bitmap's own size.
Surface* bitmap_load(const char* name, int, int) {
  BitmapBytes bytes(name);
  bool readable = false;
  Surface* s = surface_decoded(bytes.data(), bytes.size(), readable);
  // Only unreadable bytes are traced; a null surface from surface_new is returned without a trace.
  if (!readable) debug_trace("LoadImage failed\n");
  return s;
}

Surface* bitmap_file_decode(const char* path) {
  platform::FileImage file(path, BMP_FILE_MAX);
  bool readable = false;
  return file.ok() ? surface_decoded(file.data(), file.size(), readable) : nullptr;
}

int bitmap_copy(Surface* s, const DecodedBitmap& bmp, int x, int y) {
  if (!s) return DDERR_INVALIDOBJECT;
  // The part asked for is the surface's own size; copy_part cuts it again to the bitmap's size.
  return copy_part(s, bmp, x, y, s->width, s->height);
}

int bitmap_load_into(Surface* s, const char* name, int x, int y) {
  if (!s) return 0;
  BitmapBytes bytes(name);
  BmpLayout l;
  if (!layout_named(bytes, l)) return 0;
  // The last_bmp globals change only after the decode succeeds.
  if (decode_part(s, l, x, y, l.width, l.height) != DD_OK) return 0;
  last_bmp_x = x;
  last_bmp_y = y;
  last_bmp_w = l.width;
  last_bmp_h = l.height;
  return 1;
}

int bitmap_reload(Surface* s, const char* name) {
  if (!s) return 0;
  BitmapBytes bytes(name);
  BmpLayout l;
  if (!layout_named(bytes, l)) return 0;
  // The part decoded is the surface's size, so a larger bitmap is cut and a smaller one leaves the
  // rest of the surface as it was.
  return decode_part(s, l, 0, 0, s->width, s->height) == DD_OK;
}

}  // namespace vk
