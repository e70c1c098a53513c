// The one table from the view the world names to the routine that shows it.
#include "battle/view_table.h"

#include "world/world_seam.h"

namespace vk {

namespace {

using view_routine = void (*)(const battle_view_args&);
#define VK_BATTLE_VIEW_ROW(name) name,
constexpr view_routine view_routines[] = {VK_BATTLE_VIEWS(VK_BATTLE_VIEW_ROW)};
#undef VK_BATTLE_VIEW_ROW
static_assert(sizeof(view_routines) / sizeof(view_routines[0]) ==
              static_cast<size_t>(battle_view::COUNT));

}  // namespace

void battle_view_run(battle_view view, const battle_view_args& args) {
  const auto row = static_cast<size_t>(view);
  if (row < static_cast<size_t>(battle_view::COUNT)) view_routines[row](args);
}

}  // namespace vk
