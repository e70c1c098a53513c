// The plan view of an aircraft picture, drawn from its configuration in its nation's livery.
#pragma once
#include "plane_shapes.h"
#include "sheets_canvas.h"

namespace datakit {

// Draws the aircraft nose up into the whole canvas (32 or 64 x 31), leaving its key elsewhere.
void plane_art_draw(Canvas& c, const PlaneShape& s, int nation, int era);

}  // namespace datakit
