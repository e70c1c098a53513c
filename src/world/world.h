// The world: every record and table of the simulation, with the routines that clear them.
#pragma once
#include "world/base.h"
#include "world/options.h"
#include "world/plane.h"
#include "world/town.h"
#include "world/troop.h"

namespace vk {

// Zero-fills the world tables before a new game: troops, towns, bases, salvos, history, the map
// header with the sides, the grids, and the map's initial deployment and base places (kept by the
// game flow). cur_troop_index becomes -1.
void world_tables_clear();

}  // namespace vk
