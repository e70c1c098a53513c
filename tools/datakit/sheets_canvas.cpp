/*
 * Draws sprite-sheet art into an in-memory pixel grid and saves it as uncompressed 24-bit BMP
 * files. A Canvas starts filled with its key colour, and its drawing calls go through set(), which
 * nudges any colour equal to the key or HOLE so that drawn shapes never read as transparent. Only
 * raw() and raw_rect() can paint those reserved values. A sheet is built by sheet_canvas() for a
 * slot, filled by a SheetArt draw callback, and then passed to sheet_write().
 */
#include "sheets_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/catalogue.h"
#include "platform/font.h"

namespace datakit {

// Scales each channel (bits 16, 8 and 0) by p percent and clamps it to 255, so p=60 turns 200 into
// 120 and p=150 turns 200 into 300, clamped to 255.
uint32_t shade(uint32_t c, int p) {
  auto ch = [&](int s) { return std::clamp(static_cast<int>((c >> s) & 255) * p / 100, 0, 255); };
  return col(ch(16), ch(8), ch(0));
}

// Moves each channel of a toward b by p percent: p=0 gives a, p=100 gives b, and x=100, y=200,
// p=60 gives 160.
uint32_t mix(uint32_t a, uint32_t b, int p) {
  auto ch = [&](int s) {
    int x = (a >> s) & 255, y = (b >> s) & 255;
    return x + (y - x) * p / 100;
  };
  return col(ch(16), ch(8), ch(0));
}

Canvas::Canvas(int w_, int h_, uint32_t key_) : w(w_), h(h_), key(key_) {
  px.assign(static_cast<size_t>(w) * h, key);
}

void Canvas::raw(int x, int y, uint32_t c) {
  if (x >= 0 && y >= 0 && x < w && y < h) px[static_cast<size_t>(y) * w + x] = c;
}

void Canvas::set(int x, int y, uint32_t c) {
  // Flips a low bit of the lowest byte, away from the 0xFF edge, so 0x...FF becomes 0x...FC rather
  // than wrapping.
  if (c == key || c == HOLE) c ^= (c & 0xFF) >= 0x80 ? 0x000003u : 0x000001u;
  // Runs when the first flip lands on the other reserved value; it also changes bits 8 to 15, so
  // the result differs from both.
  if (c == key || c == HOLE) c ^= 0x000100u;
  raw(x, y, c);
}

uint32_t Canvas::get(int x, int y) const {
  // Reading outside the grid reports the key, so callers see the edges as transparent.
  if (x < 0 || y < 0 || x >= w || y >= h) return key;
  return px[static_cast<size_t>(y) * w + x];
}

void Canvas::rect(int x, int y, int rw, int rh, uint32_t c) {
  for (int j = 0; j < rh; ++j)
    for (int i = 0; i < rw; ++i) set(x + i, y + j, c);
}

void Canvas::raw_rect(int x, int y, int rw, int rh, uint32_t c) {
  for (int j = 0; j < rh; ++j)
    for (int i = 0; i < rw; ++i) raw(x + i, y + j, c);
}

void Canvas::frame(int x, int y, int rw, int rh, uint32_t c) {
  for (int i = 0; i < rw; ++i) set(x + i, y, c), set(x + i, y + rh - 1, c);
  for (int j = 0; j < rh; ++j) set(x, y + j, c), set(x + rw - 1, y + j, c);
}

// Bresenham line that plots both endpoints; a zero-length line plots one pixel.
void Canvas::line(int x0, int y0, int x1, int y1, uint32_t c) {
  int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
  for (;;) {
    set(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

void Canvas::thick_line(int x0, int y0, int x1, int y1, int r, uint32_t c) {
  // One stamp per step along the longer axis, so no gaps appear between stamps; when n is 0 the
  // start point is stamped once.
  int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  for (int i = 0; i <= n; ++i) {
    int x = n ? x0 + (x1 - x0) * i / n : x0, y = n ? y0 + (y1 - y0) * i / n : y0;
    if (r <= 0)
      set(x, y, c);
    else
      disc(x, y, r, c);
  }
}

void Canvas::disc(int cx, int cy, int r, uint32_t c) {
  ellipse(cx, cy, r, r, c);
}

void Canvas::ellipse(int cx, int cy, int rx, int ry, uint32_t c) {
  if (rx <= 0 || ry <= 0) {
    set(cx, cy, c);
    return;
  }
  // Integer test of the ellipse equation scaled by rx^2*ry^2, which avoids division; boundary
  // pixels count as inside.
  for (int j = -ry; j <= ry; ++j)
    for (int i = -rx; i <= rx; ++i)
      if (i * i * ry * ry + j * j * rx * rx <= rx * rx * ry * ry) set(cx + i, cy + j, c);
}

void Canvas::triangle(int x0, int y0, int x1, int y1, int x2, int y2, uint32_t c) {
  int minx = std::min({x0, x1, x2}), maxx = std::max({x0, x1, x2});
  int miny = std::min({y0, y1, y2}), maxy = std::max({y0, y1, y2});
  auto edge = [](int ax, int ay, int bx, int by, int px_, int py_) {
    return (bx - ax) * (py_ - ay) - (by - ay) * (px_ - ax);
  };
  for (int y = miny; y <= maxy; ++y)
    for (int x = minx; x <= maxx; ++x) {
      int a = edge(x0, y0, x1, y1, x, y), b = edge(x1, y1, x2, y2, x, y),
          d = edge(x2, y2, x0, y0, x, y);
      // Accepting all-non-negative or all-non-positive edge values fills the triangle in either
      // winding order, and pixels on an edge are included.
      if ((a >= 0 && b >= 0 && d >= 0) || (a <= 0 && b <= 0 && d <= 0)) set(x, y, c);
    }
}

void Canvas::star(double cx, double cy, double r, uint32_t c) {
  const double pi = 3.14159265358979, inner = r * 0.42;
  // Scans the bounding square, padded by one pixel, and tests pixel centres.
  for (int j = static_cast<int>(cy - r - 1); j <= static_cast<int>(cy + r + 1); ++j)
    for (int i = static_cast<int>(cx - r - 1); i <= static_cast<int>(cx + r + 1); ++i) {
      const double dx = i + 0.5 - cx, dy = j + 0.5 - cy;
      // atan2(dx, -dy) measures the angle from straight up, so one point faces up; the modulo
      // folds the angle into one of five 72-degree sectors.
      const double a = std::fmod(std::atan2(dx, -dy) + 2 * pi, 2 * pi / 5);
      const double t = std::fabs(a - pi / 5) / (pi / 5);  // 1 towards a point, 0 between two
      // The allowed radius runs from inner (0.42 r) at the middle of a sector, where a = pi/5, out
      // to r at its edges.
      if (std::sqrt(dx * dx + dy * dy) <= inner + (r - inner) * t) set(i, j, c);
    }
}

void Canvas::bevel(int x, int y, int bw, int bh, uint32_t face, bool pressed) {
  rect(x, y, bw, bh, face);
  // When not pressed, the top and left edges are lit and the bottom and right are dark; pressed
  // swaps them. The bottom and right edges are drawn after the top and left, so they win at the
  // two shared corners.
  uint32_t lo = shade(face, 45), hi = mix(face, col(250, 250, 250), 60);
  uint32_t a = pressed ? lo : hi, b = pressed ? hi : lo;
  for (int i = 0; i < bw; ++i) set(x + i, y, a), set(x + i, y + bh - 1, b);
  for (int j = 0; j < bh; ++j) set(x, y + j, a), set(x + bw - 1, y + j, b);
}

namespace {
// A small 3 x 5 font for labels on buttons and pictures.
const char* small_glyph(char c) {
  switch (c) {
    case '0': return "111101101101111";
    case '1': return "010110010010111";
    case '2': return "111001111100111";
    case '3': return "111001111001111";
    case '4': return "101101111001001";
    case '5': return "111100111001111";
    case '6': return "111100111101111";
    case '7': return "111001010010010";
    case '8': return "111101111101111";
    case '9': return "111101111001111";
    case 'A': return "010101111101101";
    case 'B': return "110101110101110";
    case 'C': return "011100100100011";
    case 'D': return "110101101101110";
    case 'E': return "111100110100111";
    case 'F': return "111100110100100";
    case 'G': return "011100101101011";
    case 'H': return "101101111101101";
    case 'I': return "111010010010111";
    case 'J': return "001001001101010";
    case 'K': return "101101110101101";
    case 'L': return "100100100100111";
    case 'M': return "101111111101101";
    case 'N': return "110101101101101";
    case 'O': return "010101101101010";
    case 'P': return "110101110100100";
    case 'Q': return "010101101110011";
    case 'R': return "110101110101101";
    case 'S': return "011100010001110";
    case 'T': return "111010010010010";
    case 'U': return "101101101101111";
    case 'V': return "101101101101010";
    case 'W': return "101101111111101";
    case 'X': return "101101010101101";
    case 'Y': return "101101010010010";
    case 'Z': return "111001010100111";
    case '-': return "000000111000000";
    case '+': return "000010111010000";
    case '/': return "001001010100100";
    case ':': return "000010000010000";
    case '.': return "000000000000010";
    default: return "000000000000000";
  }
}
}  // namespace

void Canvas::text(int x, int y, const char* s, uint32_t c) {
  // Glyphs are 3 wide and 5 tall, read row by row, and each advances 4 pixels; any character
  // without a case, lowercase included, leaves a blank cell.
  for (int k = 0; s[k]; ++k) {
    const char* g = small_glyph(s[k]);
    for (int j = 0; j < 5; ++j)
      for (int i = 0; i < 3; ++i)
        if (g[j * 3 + i] == '1') set(x + k * 4 + i, y + j, c);
  }
}

void glyph8(int code, uint8_t rows[8]) {
  // Rows are cleared first, so a code with no font glyph yields a blank 8-row bitmap.
  for (int j = 0; j < 8; ++j) rows[j] = 0;
  const vk::platform::Glyph* g = vk::platform::font_glyph(static_cast<uint16_t>(code));
  if (!g) return;
  // The font's 16 rows hold the letters in rows 2-15; eight of them, with the pairs where
  // strokes usually meet merged, keep the shapes readable at half height.
  static const int pick[8][2] = {{2, 3}, {4, 4},   {5, 6},   {7, 7},
                                 {8, 9}, {10, 10}, {11, 12}, {13, 14}};
  for (int j = 0; j < 8; ++j) {
    uint16_t r = g->rows[pick[j][0]] | g->rows[pick[j][1]];
    // Keeps only the high byte of each merged 16-bit row.
    rows[j] = static_cast<uint8_t>(r >> 8);
  }
}

bool write_bmp24(Kit& kit, const std::string& rel, const Canvas& c) {
  // BMP rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes, so the stride is
  // 16.
  size_t stride = (static_cast<size_t>(c.w) * 3 + 3) & ~static_cast<size_t>(3);
  // 54 is the 14-byte file header plus the 40-byte info header, which is also the pixel offset
  // written at 10.
  size_t size = 54 + stride * c.h;
  std::string b(size, '\0');
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, static_cast<uint32_t>(size));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(c.w));
  put32(22, static_cast<uint32_t>(c.h));
  b[26] = 1;
  b[28] = 24;
  // Compression and the other header fields stay zero, which means plain uncompressed RGB.
  put32(34, static_cast<uint32_t>(stride * c.h));
  for (int y = 0; y < c.h; ++y) {
    // A positive height makes the file bottom-up, so canvas row 0 is written last.
    size_t row = 54 + stride * (c.h - 1 - y);
    for (int x = 0; x < c.w; ++x) {
      uint32_t p = c.px[static_cast<size_t>(y) * c.w + x];
      // Bytes go out as blue, green, red, taken from bits 0, 8 and 16.
      b[row + x * 3] = static_cast<char>(p);
      b[row + x * 3 + 1] = static_cast<char>(p >> 8);
      b[row + x * 3 + 2] = static_cast<char>(p >> 16);
    }
  }
  return write_file(kit, rel, b);
}

vk::sprite_cell cell_of(int sprite) {
  // The cell starts value-initialised before the catalogue fills it.
  vk::sprite_cell cell{};
  vk::catalogue_cell(sprite, cell);
  return cell;
}

Canvas sheet_canvas(int slot) {
  int w = 0, h = 0;
  vk::sheet_extent(slot, w, h);
  return Canvas(w, h, vk::sheet_key(slot));
}

bool sheet_write(Kit& kit, int slot, const Canvas& c) {
  return write_bmp24(kit, std::string("vlk_bmp16/") + vk::sheet_names[slot] + ".bmp", c);
}

bool sheets_write(Kit& kit, const SheetArt* sheets, int count) {
  // Stops at the first failed write; sheets written before it stay on disk.
  for (int i = 0; i < count; ++i) {
    Canvas c = sheet_canvas(sheets[i].slot);
    sheets[i].draw(c);
    if (!sheet_write(kit, sheets[i].slot, c)) return false;
  }
  return true;
}

void dir_end(int w, int h, int d, int& ex, int& ey) {
  // Six end points on the cell border, starting at the left middle and going clockwise; d must be
  // 0 to 5. For w=16, h=14, d=1 gives (4, 0).
  const int fx[6] = {0, w / 4, (3 * w) / 4, w - 1, (3 * w) / 4, w / 4};
  const int fy[6] = {h / 2, 0, 0, h / 2, h - 1, h - 1};
  ex = fx[d];
  ey = fy[d];
}

void hex_outline(Canvas& c, int x, int y, int w, int h, uint32_t colour) {
  // Flat-topped hexagon: the top and bottom edges are inset by a quarter of the width, so w=16
  // spans x+4 to x+11.
  int q = w / 4;
  c.line(x + q, y, x + w - 1 - q, y, colour);
  c.line(x + q, y + h - 1, x + w - 1 - q, y + h - 1, colour);
  c.line(x + q, y, x, y + h / 2, colour);
  c.line(x, y + h / 2, x + q, y + h - 1, colour);
  c.line(x + w - 1 - q, y, x + w - 1, y + h / 2, colour);
  c.line(x + w - 1, y + h / 2, x + w - 1 - q, y + h - 1, colour);
}

bool write_sprite_sheets(Kit& kit) {
  // && stops at the first group that fails, so later groups are not written.
  return write_plane_sheets(kit) && write_ui_sheets(kit) && write_map_sheets(kit) &&
         write_line_sheets(kit) && write_battle_sheets(kit);
}

}  // namespace datakit
