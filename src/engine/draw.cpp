#include "engine/draw.h"

namespace vk {

// The colour tables, pens and font arrive with the drawing layer.
void color_tables_init() {}
void pens_create() {}
void pens_delete() {}
void fonts_delete() {}

}  // namespace vk
