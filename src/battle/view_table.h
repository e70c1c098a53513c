// The battle views that the world starts through its seam, one routine each, by the list of
// world/world_seam.h: every view file includes this header, so a view whose routine differs from
// its line of the list fails to compile there.
#pragma once
#include "world/world_seam.h"

namespace vk {

#define VK_BATTLE_VIEW_ROUTINE(name) void name(const battle_view_args& args);
VK_BATTLE_VIEWS(VK_BATTLE_VIEW_ROUTINE)
#undef VK_BATTLE_VIEW_ROUTINE

}  // namespace vk
