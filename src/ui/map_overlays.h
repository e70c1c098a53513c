// The overlays of the map: plans, range rings, labels and trails (the line map draws them over
// its hexes).
#pragma once

namespace vk {

// Modes of line_map_labels_draw: labels and trails are drawn at detail scale only.
constexpr int LABELS_WHOLE = 0;
constexpr int LABELS_DETAIL = 3;

void line_map_labels_draw(int col, int y, int hx0, int hy0, int ncols, int nrows, int mode);
void routes_all_draw();
void range_rings_draw(int side, int kind);
void troop_route_draw();

}  // namespace vk
