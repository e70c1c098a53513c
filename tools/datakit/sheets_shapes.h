// The unit marker shapes, drawn as stencils (ink in the sheet's key, a dark outline, holes
// around) at any size.
#pragma once

#include "sheets_canvas.h"

namespace datakit {

// Marker icon 0-47 into the w x h box at (x, y): aircraft 0-23 (fighters, bombers, jets,
// seaplanes), ground places 24-31, ships and vehicles 32-39, missiles 40-43, contacts 44-47.
void stencil_icon(Canvas& c, int x, int y, int w, int h, int icon);

}  // namespace datakit
