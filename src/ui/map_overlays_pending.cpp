#include "ui/map_overlays.h"

namespace vk {

// The overlays come with their own routines; until then the line map is drawn without them.
void line_map_labels_draw(int, int, int, int, int, int, int) {}
void routes_all_draw() {}
void range_rings_draw(int, int) {}
void troop_route_draw() {}

}  // namespace vk
