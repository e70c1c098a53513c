// Lines, boxes and text in the 16 colours.
#pragma once

namespace vk {

void color_tables_init();
void pens_create();
void pens_delete();
void fonts_delete();

}  // namespace vk
