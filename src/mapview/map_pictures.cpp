// Small pictures of a whole map: the one-pixel thumbnail of the map and save lists, and the
// 2-pixel overview that fills the sub pane in detail scale.
#include "engine/gamelib.h"
#include "engine/pages.h"
#include "engine/sprite.h"
#include "mapview/panel.h"
#include "world/town.h"

namespace vk {

const uint8_t thumb_colour[64] = {
    0,  12, 5,  11, 13, 5,  9,  1,  4,  4,  6,  6,  2,  2,  14, 14,  // terrain 0-15
    4,  4,  6,  6,  2,  2,  7,  7,                                   // terrain 16-23
    8,  8,  8,  8,  8,  8,  8,  8,                                   // neutral buildings
    15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15,  // owned buildings
    15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15};

int16_t thumb_slot = 0;
uint8_t thumb_pixels[THUMB_SLOTS][THUMB_SIZE * THUMB_SIZE];
uint8_t thumb_pixels_inv[THUMB_SLOTS][THUMB_SIZE * THUMB_SIZE];
int16_t thumb_pos[THUMB_SLOTS][2];

namespace {

constexpr uint8_t ROAD_BIT = 0x40;
constexpr uint8_t RAIL_BIT = 0x80;

}  // namespace

void map_thumb_draw(int col, int y, const uint8_t* terrain) {
  const int slot = thumb_slot >= 0 && thumb_slot < THUMB_SLOTS ? thumb_slot : 0;
  uint8_t* normal = thumb_pixels[slot];
  uint8_t* lit = thumb_pixels_inv[slot];
  for (int i = 0; i < MAP_CELLS; ++i) {
    uint8_t c = thumb_colour[terrain[i] & 0x3f];
    if ((terrain[i] & ROAD_BIT) && c != 3) c = 0;
    normal[i] = c;
    lit[i] = c ^ 15;
  }
  thumb_pos[slot][0] = static_cast<int16_t>(col * 8);
  thumb_pos[slot][1] = static_cast<int16_t>(y);
  pixels_draw(col * 8, y, normal, THUMB_SIZE, THUMB_SIZE);
  // The lit look of the list row waits on the work page.
  draw_page_work(1);
  pixels_draw(col * 8, y, lit, THUMB_SIZE, THUMB_SIZE);
  draw_page_work(0);
}

void map_overview_draw(int x, int y, const uint8_t* terrain) {
  for (int hy = PLAY_MIN; hy <= PLAY_MAX; ++hy) {
    const int py = y + 2 * (hy - PLAY_MIN);
    for (int hx = 3; hx <= 62; ++hx) {
      const int px = x + 2 * (hx - 3) + (hy & 1);
      const uint8_t t = terrain[map_index(hx, hy)];
      colour_patch_draw(px, py, 2, 2, thumb_colour[t & 0x3f]);
      if (t & RAIL_BIT) colour_patch_draw(px, py, 1, 1, 10);
      if (t & ROAD_BIT) colour_patch_draw(px + 1, py + 1, 1, 1, 0);
    }
  }
}

}  // namespace vk
