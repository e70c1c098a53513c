// The ten saved-game slots and the ten campaign-save slots, as the save screens show them. A slot
// is used when its file is there with a first byte other than 0, as the load lists count it; a
// used slot whose file cannot be read says so, as the load lists do, and can be written over.
#pragma once
#include <cstddef>
#include <cstdint>

#include "flow/game_files.h"

namespace vk {

// Slot i holds i + 1 when GAMEnn.VKM (nn = i + 1) is in use, else 0.
extern uint8_t game_slots[SAVE_SLOTS];
// The save list's own state, set when it opens: its step, its drive and the slot in its first
// row.
enum SaveListState : int { SAVE_OPEN, SAVE_SELECT, SAVE_DRAG, SAVE_DONE, SAVE_FAILED };
struct save_list_screen {
  int state = SAVE_OPEN;
  int drive = 0;
  int16_t first = 0;
};
extern save_list_screen save_list;

#pragma pack(push, 1)
struct camp_slot_rec {
  uint8_t camp;  // campaign number; 0 = free
  uint8_t nation;
  uint8_t year;  // the file time: years since 1980
  uint8_t month;
  uint8_t day;
  uint8_t hour;
  uint8_t minute;
  uint8_t damaged;  // 1: the file is there but cannot be read (camp is then 0)
  char title[32];   // the saved map's title
};
#pragma pack(pop)
static_assert(sizeof(camp_slot_rec) == 40);
static_assert(offsetof(camp_slot_rec, nation) == 1 && offsetof(camp_slot_rec, year) == 2);
static_assert(offsetof(camp_slot_rec, month) == 3 && offsetof(camp_slot_rec, day) == 4);
static_assert(offsetof(camp_slot_rec, hour) == 5 && offsetof(camp_slot_rec, minute) == 6);
static_assert(offsetof(camp_slot_rec, damaged) == 7 && offsetof(camp_slot_rec, title) == 8);

extern camp_slot_rec camp_slots[SAVE_SLOTS];

// Rebuilds game_slots from the files.
void game_slots_read(int drive);
// The four rows of the save list from slot `first` on.
void save_slot_list_draw(int drive, int first, const uint8_t* table);
// The header of GAMEnn.VKM into file_hdr and its terrain into the scratch grid search_map, with
// the file's date stamp; 0, or -1 when the file is missing or the load would refuse it.
int save_header_read(int drive, int number, uint32_t* stamp);
// The campaign-save slot menu (step routine): the slot 0-9 chosen, or -1.
int16_t camp_save_menu(int drive);
// The drive of the NEXT files: the map drive, at once.
int16_t drive_select(int col, int y);
// The save-slot screens of a single map and of a campaign map (step routines): 0 saved, -1 not.
int16_t map_save(int drive);
int16_t camp_map_save(int drive);

}  // namespace vk
