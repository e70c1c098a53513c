// Declared ahead of its owner.
#pragma once

namespace vk {

void scroll_bar_h_draw(int pos, int total, int visible, int entry);
void scroll_bar_v_draw(int pos, int total, int visible, int entry);
void choice_box_open(int col, int y, int width, int count, const char* title);
void choice_box_close(int col, int y, int width, int count);
int16_t view_area_xroll(int pos, int total, int visible, int entry);
int16_t view_area_yroll(int pos, int total, int visible, int entry);
int16_t top_bar_build(int first, int flags, const char* words);
void list_header_open();
void list_header_close();
int16_t list_pane_set(int first, int count, int row_height);
void map_window_open(int* hx, int* hy, int* save_col, int* save_y, int* width, int* height,
                     int colour);

}  // namespace vk
