// The button sprite and the map-tile icon: small pictures that remember where they were drawn,
// so that a screen can make the last one an item or a label.
#include "engine/pages.h"
#include "engine/screen_numbers.h"
#include "engine/sprite.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"

namespace vk {

int16_t sprite_button_x = 0, sprite_button_y = 0, sprite_button_n = 0, sprite_button_colour = 0;
int16_t tile_icon_x = 0, tile_icon_y = 0, tile_icon_code = 0;

namespace {}

void sprite_button_draw(int col, int y, int n, int colour) {
  sprite_button_x = static_cast<int16_t>(col * 8);
  sprite_button_y = static_cast<int16_t>(y);
  sprite_button_n = static_cast<int16_t>(n);
  sprite_button_colour = static_cast<int16_t>(colour);
  icon_on_block_draw(col * 8, y, SPRITE_BUTTONS + n, colour);
}

void sprite_button_item_set(int index) {
  item_set_sprite(index, sprite_button_x, sprite_button_y, sprite_button_n, sprite_button_colour);
}

void tile_icon_draw(int col, int y, int code) {
  tile_icon_x = static_cast<int16_t>(col * 8);
  tile_icon_y = static_cast<int16_t>(y);
  tile_icon_code = static_cast<int16_t>(code);
  cell16_draw(code, col * 8, y);
}

void tile_icon_label_add(int index) {
  item_label_add(index, LABEL_TILE, tile_icon_code, tile_icon_x / 8, tile_icon_y, 0);
}

void tile_icon_show() {
  draw_page_work(1);
  cell16_draw(tile_icon_code, tile_icon_x, tile_icon_y);
  draw_page_work(0);
}

}  // namespace vk
