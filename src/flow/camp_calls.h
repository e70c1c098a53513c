// Routines of the set-up screens and the save screens that the campaign flows run, each under
// its own name, beside the ones the title menus and the save slots declare (flow_seams.h,
// title.h, save_slots.h); the ones not built yet are empty in pending_campaign.cpp.
#pragma once
#include <cstdint>

#include "flow/flow_seams.h"
#include "flow/save_slots.h"
#include "flow/title.h"

namespace vk {

// The factory designation between campaign maps (step routine): 0 after NEXT, -1 when the
// set-up was abandoned.
int16_t plane_next_menu();

}  // namespace vk
