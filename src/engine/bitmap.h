// Windows bitmaps (BMP): the reader for 1, 4, 8, 24 and 32 bits per pixel, bottom-up and
// top-down, and the loading of bitmaps onto surfaces.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/surface.h"

namespace vk {

struct DecodedBitmap {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // XRGB8888, top row first
};

// Decodes a whole BMP file held in memory; false when it is damaged or unsupported (a header
// that lies about its sizes, a colour table of more than 256 entries, compression).
bool bmp_decode(const uint8_t* data, size_t size, DecodedBitmap& out);
// Reads and decodes a BMP file; false when it cannot be read or decoded.
bool bmp_read_file(const char* path, DecodedBitmap& out);

// The program's own bitmap resources (name -> BMP bytes); null when there is none.
const uint8_t* bitmap_resource(const char* name, size_t& size);

// A new surface of the bitmap's size holding the bitmap (a program resource, or else a file).
Surface* bitmap_load(const char* name, int width, int height);
// The same for a file only, without a word when it does not load (safe on any thread).
Surface* bitmap_file_decode(const char* path);
// Copies the top-left part of the bitmap of the surface's own size onto the surface at (x, y).
int bitmap_copy(Surface* s, const DecodedBitmap& bmp, int x, int y);
// Loads a bitmap and copies it whole onto s at (x, y); 0 when it does not load.
int bitmap_load_into(Surface* s, const char* name, int x, int y);
// Loads the bitmap again onto a restored surface.
int bitmap_reload(Surface* s, const char* name);

extern int last_bmp_x, last_bmp_y, last_bmp_w, last_bmp_h;

}  // namespace vk
