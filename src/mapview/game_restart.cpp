// Back to the title menu from a running game.
#include "engine/gamelib.h"
#include "engine/hooks.h"
#include "mapview/common_menus.h"
#include "mapview/map_view.h"
#include "mapview/mapview_seam.h"
#include "world/hex.h"
#include "world/search.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

namespace {

constexpr uint8_t VIEW_KEPT = 0x0F;  // scale and line map stay; the overlays go

}  // namespace

void game_restart() {
  if (!music_switched_off()) music_stop();
  if (opt_block.view_flags & VIEW_ALL_PLANS) {
    hex_marks_clear();
    blink_set(BLINK_OFF);
    main_map_draw();
  }
  opt_block.player_side = 0;
  opt_block.campaign_pending = 0;
  opt_block.view_flags &= VIEW_KEPT;
  world_tables_clear();
  view_save_hook();
  view_origin_save();
  palette_fade_out(80);
  page_clear();
  palette_set_base();
  mode_request(MODE_MENU);
}

}  // namespace vk
