// Routines of the set-up screens and the save screens that the campaign flows run, each under
// its own name, beside the ones the title menus declare (flow_seams.h, title.h); the ones not
// built yet are empty in pending_campaign.cpp.
#pragma once
#include <cstdint>

#include "flow/flow_seams.h"
#include "flow/title.h"

namespace vk {

// The save-slot chooser of the campaign saves (step routine): the slot 0-9, or -1.
int16_t camp_save_menu(int drive);
// The factory designation between campaign maps (step routine): 0 after NEXT, -1 when the
// set-up was abandoned.
int16_t plane_next_menu();

}  // namespace vk
