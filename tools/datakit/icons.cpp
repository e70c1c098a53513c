// The program's icon in the sizes of the hicolor theme: a fighter of the kit's own aircraft
// art, nose up, over a tile of sky, drawn once large and reduced to each size by averaging, so
// the small sizes stay smooth while the picture keeps the game's pixel look.
#include <cstdio>
#include <vector>

#include "datakit.h"
#include "plane_art.h"
#include "platform/paths.h"
#include "platform/png_write.h"

namespace datakit {

namespace {

constexpr int MASTER = 256;
constexpr uint32_t ICON_KEY = col(255, 0, 255);
constexpr int SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256};

bool in_tile(int x, int y) {
  constexpr int INSET = 8, RADIUS = 44, LO = INSET + RADIUS, HI = MASTER - 1 - INSET - RADIUS;
  if (x < INSET || y < INSET || x >= MASTER - INSET || y >= MASTER - INSET) return false;
  const int cx = x < LO ? LO : x > HI ? HI : x, cy = y < LO ? LO : y > HI ? HI : y;
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= RADIUS * RADIUS;
}

Canvas icon_master() {
  Canvas c(MASTER, MASTER, ICON_KEY);
  for (int y = 0; y < MASTER; ++y)
    for (int x = 0; x < MASTER; ++x)
      if (in_tile(x, y)) c.set(x, y, mix(col(28, 58, 120), col(120, 170, 220), y * 100 / MASTER));
  hex_outline(c, 40, 52, 176, 152, col(200, 220, 240));
  PlaneShape fighter;
  fighter.nose = NoseKind::INLINE;
  Canvas plane(32, 31, ICON_KEY);
  plane_art_draw(plane, fighter, 1, 0);
  constexpr int STEP = 6, LEFT = (MASTER - 32 * STEP) / 2, TOP = (MASTER - 31 * STEP) / 2;
  for (int y = 0; y < plane.h * STEP; ++y)
    for (int x = 0; x < plane.w * STEP; ++x) {
      const uint32_t p = plane.get(x / STEP, y / STEP);
      if (p != plane.key) c.set(LEFT + x, TOP + y, p);
    }
  return c;
}

// Averages the master's pixels under each pixel of an n x n image (the key transparent).
std::vector<uint32_t> icon_reduce(const Canvas& m, int n) {
  std::vector<uint32_t> out(static_cast<size_t>(n) * n);
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const int x0 = i * MASTER / n, x1 = (i + 1) * MASTER / n;
      const int y0 = j * MASTER / n, y1 = (j + 1) * MASTER / n;
      unsigned r = 0, g = 0, b = 0, seen = 0, all = 0;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++all) {
          const uint32_t p = m.get(x, y);
          if (p == m.key) continue;
          r += p >> 16 & 255, g += p >> 8 & 255, b += p & 255, ++seen;
        }
      if (!seen) continue;
      const uint32_t alpha = seen * 255 / all;
      out[static_cast<size_t>(j) * n + i] = alpha << 24 | col(r / seen, g / seen, b / seen);
    }
  return out;
}

}  // namespace

bool write_icons(const std::string& dir, std::string& error) {
  const Canvas master = icon_master();
  for (int n : SIZES) {
    char folder[1024];
    std::snprintf(folder, sizeof(folder), "%s/hicolor/%dx%d/apps", dir.c_str(), n, n);
    const std::string path = std::string(folder) + "/velkora.png";
    const std::vector<uint32_t> px = icon_reduce(master, n);
    if (!vk::platform::dir_make(folder) ||
        !vk::platform::png_write_argb(path.c_str(), px.data(), n, n, n)) {
      error = "cannot write " + path;
      return false;
    }
  }
  return true;
}

}  // namespace datakit
