// Bitmaps (BMP): any bytes must decode or be refused without reading outside the buffer; what
// decodes must hold exactly its width x height pixels within the surface limit, and copy onto a
// surface at any place without writing outside it.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/bitmap.h"
#include "engine/surface.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A copy of exactly the input's size, so any read past it is caught.
  std::vector<uint8_t> file(data, data + size);
  vk::DecodedBitmap bmp;
  if (!vk::bmp_decode(file.data(), file.size(), bmp)) return 0;
  if (bmp.width <= 0 || bmp.height <= 0 || bmp.width > vk::SURFACE_MAX_DIM ||
      bmp.height > vk::SURFACE_MAX_DIM ||
      bmp.pixels.size() != static_cast<size_t>(bmp.width) * bmp.height)
    std::abort();
  vk::Surface* s = vk::surface_new(64, 48, false);
  if (!s) std::abort();
  // Partly off the surface on every side.
  vk::bitmap_copy(s, bmp, -bmp.width / 2, -bmp.height / 2);
  vk::bitmap_copy(s, bmp, 60, 40);
  vk::surface_free(s);
  return 0;
}
