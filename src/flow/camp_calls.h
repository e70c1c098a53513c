// Routines of the set-up screens, the title menus and the save screens that the campaign flows
// run, each under its own name; the ones not built yet are empty in pending_campaign.cpp.
#pragma once
#include <cstdint>

namespace vk {

// The save-slot chooser of the campaign saves (step routine): the slot 0-9, or -1.
int16_t camp_save_menu(int drive);
// Purchase (mode 1 at a campaign's start) and factory designation between maps (step
// routines): 0 after NEXT, -1 when the set-up was abandoned.
int16_t plane_set_menu(int mode);
int16_t plane_next_menu();
// Troop organisation over n slots; deployment of troops (mode 1) or positions (mode 0).
int16_t troop_set_menu(int n);
int16_t unit_sel_menu(int mode);
// Empties the player side's reserve stock, troop slots and building slots; takes every placed
// ground position of a side off the map.
void side_clear();
void side_bases_remove(int side);
// The full-screen briefing of the current map (step routine).
void union_list();

}  // namespace vk
