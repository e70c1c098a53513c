// The aircraft summary of the map's era, which map loading fills and the lists read.
#include "world/plane_summary.h"

namespace vk {

plane_list_rec plane_list[PLANE_TYPES];

}  // namespace vk
