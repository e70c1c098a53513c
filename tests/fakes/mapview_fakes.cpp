// The map view's routines that the engine and the world call: the quit, and the redraws after the
// world changed, which draw nothing here.
#include "engine/engine_seam.h"
#include "engine/shell.h"
#include "world/world_seam.h"

namespace vk {

void game_quit() {
  quit_flag = 1;
}

void map_hex_refresh(int, int, int) {}
void main_map_hex_draw(int, int) {}
void panel_scores_draw() {}
void map_move_refresh(int, int, int, int, int, int) {}
void map_clouds_refresh() {}
void panel_date_draw() {}
void panel_clock_draw() {}
void panel_clock_old_hands_draw() {}
void view_origin_save() {}

}  // namespace vk
