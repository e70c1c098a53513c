// The hex redraw of the main pane and the score lines of the status panel belong to the map view
// and the main screen panel; until they come, the world's calls draw nothing.
#include "world/presentation.h"

namespace vk {

void main_map_hex_draw(int, int) {}
void panel_scores_draw() {}

}  // namespace vk
