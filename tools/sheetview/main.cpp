// sheetview INSTALLDIR OUT.png: loads every sprite sheet of an installation through the game's
// own catalogue and writes one review image with every defined sprite and its number, sheet by
// sheet. Transparent pixels show as a checker board; on the stencil sheets the ink (the key
// colour) shows in yellow and the holes dark. Sprites up to 24 x 24 are shown at twice their size.
// sheetview --types INSTALLDIR OUT.png: every aircraft type of both eras with its label, nation
// and picture, as the game finds the picture (sprite 1328 + pic and its turned copy 1538 + pic),
// over light and dark ground and at twice the size.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/catalogue.h"
#include "engine/screen_numbers.h"
#include "engine/shell.h"
#include "engine/sprite.h"
#include "engine/video.h"
#include "platform/headless.h"
#include "platform/png_write.h"
#include "platform/sjis.h"
#include "sheets_canvas.h"
#include "world/plane.h"

namespace {

constexpr int IMAGE_W = 1400;
constexpr uint32_t INK = datakit::col(255, 230, 0);

// Sheets whose sprites are stencils: their key pixels are ink.
bool stencil_sheet(int slot) {
  return slot == 10 || slot == 13 || slot == 14 || slot == 17 || (slot >= 18 && slot <= 25);
}

// Small sprites are shown twice their size so that their pixels can be judged.
int zoom(const vk::sprite_info_rec& s) {
  return s.width <= 24 && s.height <= 24 ? 2 : 1;
}

uint32_t checker(int x, int y) {
  return ((x / 4 + y / 4) & 1) ? datakit::col(200, 200, 210) : datakit::col(150, 150, 165);
}

// Sprite n at (x, y), z times its size; transparent pixels left as they are.
void sprite_put(datakit::Canvas& img, int n, int x, int y, int z) {
  const vk::sprite_info_rec& s = vk::spriteInfo[n];
  const vk::Surface* sheet = s.surface;
  if (!sheet) return;
  for (int j = 0; j < s.height; ++j)
    for (int i = 0; i < s.width; ++i) {
      const int sx = s.left + i, sy = s.top + j;
      if (sx < 0 || sy < 0 || sx >= sheet->width || sy >= sheet->height) continue;
      const uint32_t p = sheet->pixels[static_cast<size_t>(sy) * sheet->width + sx];
      if (!s.opaque && (p == sheet->key || p == vk::key_rgb)) continue;
      for (int b = 0; b < z; ++b)
        for (int a = 0; a < z; ++a) img.raw(x + i * z + a, y + j * z + b, p);
    }
}

int types_view(const char* out) {
  static const char* const NATIONS[7] = {"?",       "JAPAN", "GERMANY", "USA",
                                         "BRITAIN", "USSR",  "FRANCE"};
  constexpr int CELL_W = 200, CELL_H = 84, COLUMNS = 7;
  std::vector<std::pair<int, vk::plane_rec>> types;
  for (int era = 0; era < 2; ++era) {
    static vk::plane_rec table[vk::PLANE_TYPES];
    std::string path = std::string(vk::data_dir) + (era ? "DATA2/UNIT2.VKD" : "DATA2/UNIT1.VKD");
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f || std::fread(table, sizeof(table), 1, f) != 1) {
      std::fprintf(stderr, "sheetview: cannot read %s\n", path.c_str());
      if (f) std::fclose(f);
      return 1;
    }
    std::fclose(f);
    for (const vk::plane_rec& p : table)
      if (p.planes) types.emplace_back(era, p);
  }
  const int rows = (static_cast<int>(types.size()) + COLUMNS - 1) / COLUMNS;
  datakit::Canvas img(COLUMNS * CELL_W, rows * CELL_H + 4, datakit::col(0, 0, 0));
  img.raw_rect(0, 0, img.w, img.h, datakit::col(40, 44, 56));
  for (size_t k = 0; k < types.size(); ++k) {
    const auto& [era, p] = types[k];
    const int x = static_cast<int>(k % COLUMNS) * CELL_W + 4,
              y = static_cast<int>(k / COLUMNS) * CELL_H + 4;
    std::string label(p.label, strnlen(p.label, sizeof(p.label)));
    for (char& ch : label) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    const std::string head = label + " " + NATIONS[p.nation <= 6 ? p.nation : 0];
    img.text(x, y, head.c_str(), datakit::col(250, 250, 250));
    img.text(x, y + 8, ("ERA " + std::to_string(era) + " PIC " + std::to_string(p.pic)).c_str(),
             datakit::col(160, 230, 255));
    img.raw_rect(x, y + 16, 66, 33, datakit::col(96, 150, 70));  // over fields
    img.raw_rect(x, y + 49, 66, 33, datakit::col(40, 70, 140));  // over the sea
    img.raw_rect(x + 68, y + 16, 128, 66, datakit::col(170, 170, 170));
    if (p.pic == 0) continue;
    sprite_put(img, vk::SPRITE_PLANES + p.pic, x + 1, y + 17, 1);
    sprite_put(img, vk::SPRITE_PLANES_MIRRORED + p.pic, x + 1, y + 50, 1);
    sprite_put(img, vk::SPRITE_PLANES + p.pic, x + 68, y + 18, 2);
  }
  if (!vk::platform::png_write_xrgb(out, img.px.data(), img.w, img.h, img.w)) {
    std::fprintf(stderr, "sheetview: cannot write %s\n", out);
    return 1;
  }
  std::printf("%zu aircraft types in %s\n", types.size(), out);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool types = argc == 4 && std::strcmp(argv[1], "--types") == 0;
  if (argc != 3 && !types) {
    std::fprintf(stderr, "usage: sheetview [--types] INSTALLDIR OUT.png\n");
    return 2;
  }
  if (types) ++argv;
  std::string dir = argv[1];
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    std::fprintf(stderr, "sheetview: no installation folder %s\n", dir.c_str());
    return 1;
  }
  if (dir.back() != '/') dir.push_back('/');
  std::snprintf(vk::data_dir, sizeof(vk::data_dir), "%s", dir.c_str());
  // The loader reports a picture it cannot have in a box, as the game does; here the box is
  // taken by a backend without a window and its text is the tool's one line.
  vk::platform::HeadlessBackend boxes;
  vk::platform::backend_set(&boxes);
  vk::sprites_load_all();
  vk::platform::backend_set(nullptr);
  if (!boxes.boxes().empty()) {
    std::fprintf(stderr, "sheetview: %s\n",
                 vk::platform::sjis_to_utf8(boxes.boxes().front().text.c_str()).c_str());
    return 1;
  }
  if (types) return types_view(argv[2]);
  int missing = 0;
  for (int s = 0; s < vk::SHEET_COUNT; ++s)
    if (!vk::lpSprite[s]) {
      std::fprintf(stderr, "sheetview: sheet %s did not load\n", vk::sheet_names[s]);
      ++missing;
    }

  // Flow layout: each sheet starts a new row band; each sprite takes its size plus a label.
  struct Item {
    int n, x, y;
  };
  std::vector<Item> items;
  std::vector<std::pair<int, int>> headers;  // (slot, y)
  int x = 4, y = 4, row_h = 0;
  for (int slot = 0; slot < vk::SHEET_COUNT; ++slot) {
    if (x > 4) x = 4, y += row_h + 4, row_h = 0;
    headers.emplace_back(slot, y);
    y += 10;
    for (int n = 0; n <= vk::SPRITE_LAST; ++n) {
      const vk::sprite_info_rec& s = vk::spriteInfo[n];
      if (s.lpssNo != slot || !s.surface) continue;
      int z = zoom(s);
      int cw = std::max<int>(s.width * z, 17) + 4, ch = s.height * z + 9;
      if (x + cw > IMAGE_W - 4) x = 4, y += row_h + 4, row_h = 0;
      items.push_back(Item{n, x, y});
      x += cw;
      row_h = std::max(row_h, ch);
    }
  }
  // The map cells are no catalogue sprites: both scales, day (0-63) then night (64-127).
  struct Cell {
    int n, big, x, y;
  };
  std::vector<Cell> cells;
  x = 4, y += row_h + 4, row_h = 0;
  int cells_y = y;
  y += 10;
  for (int big = 1; big >= 0; --big) {
    for (int n = 0; n < 128; ++n) {
      int cw = (big ? 32 : 16) + 6, ch = (big ? 24 : 12) + 9;
      if (x + std::max(cw, 21) > IMAGE_W - 4) x = 4, y += row_h + 4, row_h = 0;
      cells.push_back(Cell{n, big, x, y});
      x += std::max(cw, 21);
      row_h = std::max(row_h, ch);
    }
    x = 4, y += row_h + 4, row_h = 0;
  }
  int h = y + row_h + 8;
  datakit::Canvas img(IMAGE_W, h, datakit::col(0, 0, 0));
  img.raw_rect(0, 0, IMAGE_W, h, datakit::col(40, 44, 56));
  for (const auto& [slot, hy] : headers) {
    std::string name = vk::sheet_names[slot];
    for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    img.text(4, hy + 2, (std::to_string(slot) + " " + name).c_str(), datakit::col(250, 250, 250));
  }
  img.text(4, cells_y + 2, "MAP CELLS 16X12 AND 8X6 - DAY 0-63 NIGHT 64-127",
           datakit::col(250, 250, 250));
  if (const vk::Surface* sheet = vk::lpSprite[datakit::cell_of(vk::SPRITE_CELLS8).slot]) {
    for (const Cell& c : cells) {
      img.text(c.x, c.y, std::to_string(c.n).c_str(), datakit::col(160, 230, 255));
      int w = c.big ? 16 : 8, hh = c.big ? 12 : 6;
      int l = c.big ? vk::cell16_x(c.n) : vk::cell8_x(c.n),
          t = c.big ? vk::cell16_y(c.n) : vk::cell8_y(c.n);
      for (int j = 0; j < hh * 2; ++j)
        for (int i = 0; i < w * 2; ++i) {
          int sx = l + i / 2, sy = t + j / 2;
          uint32_t p = sx < sheet->width && sy < sheet->height
                           ? sheet->pixels[static_cast<size_t>(sy) * sheet->width + sx]
                           : datakit::col(255, 0, 255);
          img.raw(c.x + i, c.y + 7 + j, p);
        }
    }
  }
  for (const Item& it : items) {
    const vk::sprite_info_rec& s = vk::spriteInfo[it.n];
    const vk::Surface* sheet = s.surface;
    img.text(it.x, it.y, std::to_string(it.n).c_str(), datakit::col(160, 230, 255));
    int oy = it.y + 7;
    for (int j = 0; j < s.height; ++j)
      for (int i = 0; i < s.width; ++i) {
        int sx = s.left + i, sy = s.top + j;
        uint32_t p = 0;
        bool in = sx >= 0 && sy >= 0 && sx < sheet->width && sy < sheet->height;
        if (in) p = sheet->pixels[static_cast<size_t>(sy) * sheet->width + sx];
        uint32_t out;
        if (!in)
          out = datakit::col(255, 0, 255);
        else if (s.opaque)
          out = p;
        else if (stencil_sheet(s.lpssNo))
          out = p == sheet->key ? INK : p == vk::key_rgb ? datakit::col(50, 54, 70) : p;
        else
          out = p == sheet->key || p == vk::key_rgb ? checker(i, j) : p;
        int z = zoom(s);
        for (int b = 0; b < z; ++b)
          for (int a = 0; a < z; ++a) img.raw(it.x + i * z + a, oy + j * z + b, out);
      }
  }
  if (!vk::platform::png_write_xrgb(argv[2], img.px.data(), img.w, img.h, img.w)) {
    std::fprintf(stderr, "sheetview: cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("%zu sprites from %d sheets in %s\n", items.size(), vk::SHEET_COUNT - missing,
              argv[2]);
  return missing ? 1 : 0;
}
