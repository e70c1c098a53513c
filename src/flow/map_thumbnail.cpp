#include "flow/map_thumbnail.h"

#include "engine/gamelib.h"
#include "engine/pages.h"
#include "engine/screen_numbers.h"
#include "mapview/panel.h"

namespace vk {

namespace {

constexpr int FRAME_COLOUR = COLOUR_DARK_GREY;

void thumbnail_frames(int x, int y, int colour) {
  rect_draw(x, y, x + THUMB_SIZE - 1, y + THUMB_SIZE - 1, colour);
  rect_draw(x + 1, y + 1, x + THUMB_SIZE - 2, y + THUMB_SIZE - 2, colour);
}

}  // namespace

void map_thumbnail_draw(int col, int y, const uint8_t* terrain) {
  map_thumb_draw(col, y, terrain);
  thumbnail_frames(col * 8, y, FRAME_COLOUR);
  // The list row's lit look on the work page keeps the frames in its inverted colour.
  draw_page_work(1);
  thumbnail_frames(col * 8, y, FRAME_COLOUR ^ 15);
  draw_page_work(0);
}

}  // namespace vk
