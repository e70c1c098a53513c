// The overlays of the map: plans, range rings, labels and trails (the line map draws them over
// its hexes).
#pragma once

#include "mapview/overlays.h"

namespace vk {

// Modes of line_map_labels_draw: labels and trails are drawn at detail scale only.
constexpr int LABELS_WHOLE = 0;
constexpr int LABELS_DETAIL = 3;

}  // namespace vk
