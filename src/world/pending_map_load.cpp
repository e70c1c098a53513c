#include "world/map_load_calls.h"

namespace vk {

// Map loading fills the table; it is defined here until that code lands.
plane_list_rec plane_list[PLANE_TYPES];

}  // namespace vk
