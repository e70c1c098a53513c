// The score lines of the status panel belong to the main screen panel; until it comes, the
// world's calls draw nothing.
#include "world/presentation.h"

namespace vk {

void panel_scores_draw() {}

}  // namespace vk
