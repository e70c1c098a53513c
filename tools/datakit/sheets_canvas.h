// Drawing helpers of the sprite-sheet writers: a canvas in the sheet's key colour, simple shapes,
// the 24-bit BMP writer, and the rule that visible art never uses the sheet's key nor the
// composition's hole colour unless asked for on purpose (ink() and hole()).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "datakit.h"
#include "engine/catalogue.h"

namespace datakit {

constexpr uint32_t col(int r, int g, int b) {
  return (static_cast<uint32_t>(r & 255) << 16) | (static_cast<uint32_t>(g & 255) << 8) |
         static_cast<uint32_t>(b & 255);
}
constexpr uint32_t HOLE = col(119, 119, 119);

uint32_t shade(uint32_t c, int percent);            // brightness scaled
uint32_t mix(uint32_t a, uint32_t b, int percent);  // percent of b

class Canvas {
 public:
  Canvas(int w, int h, uint32_t key);
  int w, h;
  uint32_t key;
  std::vector<uint32_t> px;

  // Art: a pixel of the key or hole colour is nudged to a neighbouring colour.
  void set(int x, int y, uint32_t c);
  // Exact pixels: the key (stencil ink, transparency) and the hole colour.
  void raw(int x, int y, uint32_t c);
  void ink(int x, int y) { raw(x, y, key); }
  void hole(int x, int y) { raw(x, y, HOLE); }
  uint32_t get(int x, int y) const;

  void rect(int x, int y, int w, int h, uint32_t c);
  void raw_rect(int x, int y, int w, int h, uint32_t c);
  void frame(int x, int y, int w, int h, uint32_t c);
  void line(int x0, int y0, int x1, int y1, uint32_t c);
  void thick_line(int x0, int y0, int x1, int y1, int r, uint32_t c);
  void disc(int cx, int cy, int r, uint32_t c);
  void ellipse(int cx, int cy, int rx, int ry, uint32_t c);
  void triangle(int x0, int y0, int x1, int y1, int x2, int y2, uint32_t c);
  // A five-pointed star, one point up, of outer radius r about the pixel centre (cx, cy).
  void star(double cx, double cy, double r, uint32_t c);
  // Raised (or pressed) button face with a one-pixel bevel.
  void bevel(int x, int y, int w, int h, uint32_t face, bool pressed);
  // Text in the small 5 x 7 font (digits, capitals and a few signs).
  void text(int x, int y, const char* s, uint32_t c);
};

// The 8 x 8 glyph rows (bit 7 leftmost) of a character 0x20-0xDF, from the game's font.
void glyph8(int code, uint8_t rows[8]);

// The end point of direction d (0-5: W, NW, NE, E, SE, SW) on the edge of a w x h cell.
void dir_end(int w, int h, int d, int& ex, int& ey);
// A hex outline inscribed in the w x h box at (x, y).
void hex_outline(Canvas& c, int x, int y, int w, int h, uint32_t colour);

// Writes the canvas as a 24-bit BMP below the installation directory.
bool write_bmp24(Kit& kit, const std::string& rel, const Canvas& c);

// The canvas of a sheet slot at the size the game needs, filled with its key.
Canvas sheet_canvas(int slot);
// The cell the catalogue gives a sprite: every picture is drawn where the game will cut it.
vk::sprite_cell cell_of(int sprite);
bool sheet_write(Kit& kit, int slot, const Canvas& c);
struct SheetArt {
  int slot;
  void (*draw)(Canvas&);
};
// Draws and writes each sheet of a group.
bool sheets_write(Kit& kit, const SheetArt* sheets, int count);

// The twelve trail marks of the line map, at the top of the hexchar sheet.
void trail_marks_draw(Canvas& c);

// The sheet groups.
bool write_plane_sheets(Kit& kit);
bool write_ui_sheets(Kit& kit);
bool write_map_sheets(Kit& kit);
// The ground codes 1-23 of the terrain cells, and the buildings 24 + 8 x owner + kind after them.
constexpr int TERRAIN_CODES = 23;
constexpr int BUILDING_CODES = 24;
// Empty when each cell (one per code from first, all of one size) reads apart from every other;
// else which two repeat each other.
std::string terrain_cells_check(const std::vector<Canvas>& cells, int first = 1);
bool write_line_sheets(Kit& kit);
bool write_battle_sheets(Kit& kit);
// The five opening pictures of vlk_bmp16.
bool write_opening_pictures(Kit& kit);
// All 32 sprite sheets of vlk_bmp16.
bool write_sprite_sheets(Kit& kit);

}  // namespace datakit
