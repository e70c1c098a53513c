// The aircraft summary table that map loading builds for the map's era.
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
  uint8_t year;
  uint8_t month;
  uint8_t dev_year;
  uint8_t dev_month;
  uint8_t base_type;  // the predecessor type, as in plane_rec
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

extern plane_list_rec plane_list[PLANE_TYPES];  // type n at index n - 1

// The summary of type 1..240, or nullptr for any other value.
inline plane_list_rec* plane_list_get(int type) {
  return type >= 1 && type <= PLANE_TYPES ? &plane_list[type - 1] : nullptr;
}

}  // namespace vk
