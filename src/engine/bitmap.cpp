#include "engine/bitmap.h"

#include <cstdio>
#include <cstring>

#include "engine/app_state.h"

namespace vk {

int last_bmp_x = 0, last_bmp_y = 0, last_bmp_w = 0, last_bmp_h = 0;

namespace {

constexpr size_t FILE_HEADER = 14;
constexpr size_t BMP_FILE_MAX = 64u << 20;

uint32_t rd32(const uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t rd16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

bool load_named(const char* name, DecodedBitmap& bmp) {
  size_t size = 0;
  if (const uint8_t* res = bitmap_resource(name, size)) return bmp_decode(res, size, bmp);
  return bmp_read_file(name, bmp);
}

// Copies a w x h part of the bitmap to (x, y), cut to the surface.
int copy_part(Surface* s, const DecodedBitmap& bmp, int x, int y, int w, int h) {
  if (!s) return DDERR_INVALIDOBJECT;
  if (s->lost) return DDERR_SURFACELOST;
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
  if (!d || size < FILE_HEADER + 40 || d[0] != 'B' || d[1] != 'M') return false;
  uint32_t bits_off = rd32(d + 10);
  uint32_t hdr = rd32(d + 14);
  if (hdr < 40 || hdr > size - FILE_HEADER) return false;
  int32_t w = static_cast<int32_t>(rd32(d + 18));
  int32_t h = static_cast<int32_t>(rd32(d + 22));
  uint16_t planes = rd16(d + 26);
  uint16_t bpp = rd16(d + 28);
  uint32_t compression = rd32(d + 30);
  uint32_t used = rd32(d + 46);
  if (planes != 1 || w <= 0 || h == 0 || h == INT32_MIN) return false;
  bool top_down = h < 0;
  if (top_down) h = -h;
  if (w > SURFACE_MAX_DIM || h > SURFACE_MAX_DIM) return false;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return false;
  // Only uncompressed pixels; 32-bit bitmaps may name the usual masks.
  if (compression != 0 && !(compression == 3 && bpp == 32)) return false;
  uint32_t palette[256] = {};
  if (bpp <= 8) {
    uint32_t n = used ? used : (1u << bpp);
    if (n > 256 || n > (1u << bpp)) return false;
    size_t table = FILE_HEADER + hdr;
    if (table + n * 4 > size) return false;
    for (uint32_t i = 0; i < n; ++i) {
      const uint8_t* q = d + table + i * 4;
      palette[i] = rgb(q[2], q[1], q[0]);
    }
  }
  size_t stride = ((static_cast<size_t>(w) * bpp + 31) / 32) * 4;
  if (bits_off > size || stride * h > size - bits_off) return false;
  out.width = w;
  out.height = h;
  out.pixels.assign(static_cast<size_t>(w) * h, 0);
  for (int y = 0; y < h; ++y) {
    const uint8_t* src = d + bits_off + stride * (top_down ? y : h - 1 - y);
    uint32_t* dst = out.pixels.data() + static_cast<size_t>(y) * w;
    for (int x = 0; x < w; ++x) {
      switch (bpp) {
        case 1: dst[x] = palette[(src[x >> 3] >> (7 - (x & 7))) & 1]; break;
        case 4: dst[x] = palette[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 15]; break;
        case 8: dst[x] = palette[src[x]]; break;
        case 24: dst[x] = rgb(src[x * 3 + 2], src[x * 3 + 1], src[x * 3]); break;
        default: dst[x] = rgb(src[x * 4 + 2], src[x * 4 + 1], src[x * 4]); break;
      }
    }
  }
  return true;
}

bool bmp_read_file(const char* path, DecodedBitmap& out) {
  if (!path || !*path) return false;
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  std::vector<uint8_t> bytes;
  bool ok = std::fseek(f, 0, SEEK_END) == 0;
  long len = ok ? std::ftell(f) : -1;
  ok = ok && len > 0 && static_cast<size_t>(len) <= BMP_FILE_MAX && std::fseek(f, 0, SEEK_SET) == 0;
  if (ok) {
    bytes.resize(static_cast<size_t>(len));
    ok = std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
  }
  std::fclose(f);
  return ok && bmp_decode(bytes.data(), bytes.size(), out);
}

Surface* bitmap_load(const char* name, int, int) {
  DecodedBitmap bmp;
  if (!load_named(name, bmp)) {
    debug_trace("LoadImage failed\n");
    return nullptr;
  }
  Surface* s = surface_new(bmp.width, bmp.height, false);
  if (!s) return nullptr;
  bitmap_copy(s, bmp, 0, 0);
  return s;
}

int bitmap_copy(Surface* s, const DecodedBitmap& bmp, int x, int y) {
  if (!s) return DDERR_INVALIDOBJECT;
  return copy_part(s, bmp, x, y, s->width, s->height);
}

int bitmap_load_into(Surface* s, const char* name, int x, int y) {
  DecodedBitmap bmp;
  if (!s || !load_named(name, bmp)) return 0;
  if (copy_part(s, bmp, x, y, bmp.width, bmp.height) != DD_OK) return 0;
  last_bmp_x = x;
  last_bmp_y = y;
  last_bmp_w = bmp.width;
  last_bmp_h = bmp.height;
  return 1;
}

int bitmap_reload(Surface* s, const char* name) {
  DecodedBitmap bmp;
  if (!s || !load_named(name, bmp)) return 0;
  return bitmap_copy(s, bmp, 0, 0) == DD_OK;
}

}  // namespace vk
