// Off-screen surfaces: 32-bit XRGB8888 pixels in plain memory, with an optional source colour
// key, the rectangle blits between them and the DirectDraw-style error codes they report.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/rect.h"

namespace vk {

// Pixel value 0x00RRGGBB of a colour.
constexpr uint32_t rgb(int r, int g, int b) {
  return (static_cast<uint32_t>(r & 255) << 16) | (static_cast<uint32_t>(g & 255) << 8) |
         static_cast<uint32_t>(b & 255);
}

struct Surface {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  uint32_t key = 0;      // source colour key (exact pixel value)
  bool has_key = false;  // DDCKEY_SRCBLT set
  bool sysmem = false;   // made in system memory
  bool lost = false;     // taken away by the display; blits fail until restored
  uint32_t* row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
  const uint32_t* row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
};

// The surface the drawing primitives, the text and the sprites draw on: one of the pages.
extern Surface* draw_target;

// Error codes of the surface operations (0 = success).
enum DDResult : int {
  DD_OK = 0,
  DDERR_GENERIC = 1,
  DDERR_INVALIDPARAMS,
  DDERR_INVALIDRECT,
  DDERR_SURFACELOST,
  DDERR_SURFACEBUSY,
  DDERR_WASSTILLDRAWING,
  DDERR_OUTOFMEMORY,
  DDERR_OUTOFVIDEOMEMORY,
  DDERR_NOCOLORKEY,
  DDERR_INVALIDOBJECT,
  DDERR_UNSUPPORTED,
  DDERR_CODE_END
};

// Largest surface the game makes; bitmaps beyond it are refused.
constexpr int SURFACE_MAX_DIM = 4096;

// Blit flags.
constexpr int BLT_KEY = 1;  // skip source pixels equal to the source surface's key

// False for a surface that keeps no pixels of its own (the primary surface is the window
// itself): there is nothing a blit or a fill could read or write, and both refuse it.
bool surface_holds_pixels(const Surface& s);
// A new surface cleared to black; null when the size is out of range. sysmem is only recorded.
Surface* surface_new(int width, int height, bool sysmem);
void surface_free(Surface*& s);
// Copies src_rect (right and bottom exclusive) of src to (x, y) of dst. Every rectangle must lie
// inside its surface, or the blit is refused with DDERR_INVALIDRECT and nothing is written.
int surface_blt(Surface* dst, int x, int y, const Surface* src, const RECT& src_rect, int flags);
// Fills a rectangle with one pixel value; the rectangle is cut to the surface.
int surface_fill(Surface* dst, const RECT& r, uint32_t pixel);
// Restores a lost surface: its content is gone (black), blits work again.
int surface_restore(Surface* s);

// The DirectDraw name of an error code ("" for a code without one).
const char* dd_error_name(int code);
// One "DDERR" box with the name, the first time in the run only.
void dd_error_box(int code);
extern int dd_error_shown;  // 1 until the box has been shown

}  // namespace vk
