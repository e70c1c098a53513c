// The plan view of an aircraft picture, drawn from its configuration in its nation's livery.
#pragma once
#include "plane_shapes.h"
#include "sheets_canvas.h"

namespace datakit {

// Draws the aircraft nose up into the whole canvas (31 wide, 32 or 64 long), leaving its key
// elsewhere.
void plane_art_draw(Canvas& c, const PlaneShape& s, int nation, int era);

// The marking of nation 1-6 (era 0 the propeller war, else the jet age) of radius r, centred at
// (x, y): the wings' markings on the aircraft pictures, and the larger ones of the results.
void national_marking(Canvas& c, int nation, int era, double x, double y, double r);

}  // namespace datakit
