// A small PNG writer (stored deflate blocks, no compression library) for frame dumps and the
// sprite-sheet review image.
#pragma once

#include <cstdint>

namespace vk::platform {

// Writes w x h XRGB8888 pixels (pitch in pixels) as an RGB PNG file.
bool png_write_xrgb(const char* path, const uint32_t* pixels, int w, int h, int pitch);
// The same with the alpha of each pixel from its top byte (0 transparent), as an RGBA PNG file.
bool png_write_argb(const char* path, const uint32_t* pixels, int w, int h, int pitch);

}  // namespace vk::platform
