// The summary of every aircraft type of the map's era, which lists and purchase screens read
// without loading the full record.
#pragma once
#include <cstddef>
#include <cstdint>

#include "world/plane.h"

namespace vk {

#pragma pack(push, 1)
struct plane_list_rec {
  uint8_t icon;
  uint8_t nation;  // 0 = type not used
  uint8_t class_flags;
  uint8_t roles;
  uint16_t cost;
  uint8_t year;  // year - 1900 of availability
  uint8_t month;
  uint8_t dev_year;
  uint8_t dev_month;
  uint8_t base_type;  // predecessor type id
  uint8_t planes;     // aircraft per troop; 0 = blank record
  char name[16];
};
#pragma pack(pop)

static_assert(sizeof(plane_list_rec) == 28);
static_assert(offsetof(plane_list_rec, nation) == 1);
static_assert(offsetof(plane_list_rec, class_flags) == 2 && offsetof(plane_list_rec, roles) == 3);
static_assert(offsetof(plane_list_rec, cost) == 4 && offsetof(plane_list_rec, year) == 6);
static_assert(offsetof(plane_list_rec, month) == 7 && offsetof(plane_list_rec, dev_year) == 8);
static_assert(offsetof(plane_list_rec, dev_month) == 9);
static_assert(offsetof(plane_list_rec, base_type) == 10);
static_assert(offsetof(plane_list_rec, planes) == 11 && offsetof(plane_list_rec, name) == 12);

extern plane_list_rec plane_list[PLANE_TYPES];  // type id n at index n - 1
// Reads of the aircraft-type file by plane_list_build (the era test keeps them rare).
extern int plane_list_reads;

// Summarises one aircraft-type record.
void plane_list_fill(plane_list_rec& out, const plane_rec& p);
// The summary of the era of map_hdr's start year; nothing is read when the option block's era
// already is that era. 0, or -1 when the aircraft-type file cannot be read (the era is then
// left unset, so the next call reads again).
int plane_list_build();
// Forgets the era read, so the next build reads the file (a new run).
void plane_list_clear();

}  // namespace vk
