// The backends' own boxes and modal dialogs, drawn into a 640 x 400 frame with the game's
// Shift-JIS font: layout, drawing, hit testing and the edit field's typing rules.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vk::platform {

struct DialogView {
  std::string title;               // caption bar text; empty for no caption bar
  std::vector<std::string> lines;  // message lines (Shift-JIS)
  std::string error;               // error line above the edit field (Shift-JIS)
  bool has_edit = false;
  std::string edit;            // the edit field's text (Shift-JIS)
  bool edit_selected = false;  // the whole text is selected: typing replaces it
  std::vector<std::string> buttons;
  int default_button = 0;
  int cancel_button = -1;  // the button Escape presses; -1 none
  int pressed = -1;        // the button under a held mouse press

  // Laid out by dialog_layout.
  int x = 0, y = 0, w = 0, h = 0;
  int edit_x = 0, edit_y = 0, edit_w = 0;
  std::vector<int> button_x;
  int button_y = 0, button_w = 0;
};

void dialog_layout(DialogView& view);
// Draws the dialog over the frame (XRGB8888, pitch in pixels).
void dialog_draw(const DialogView& view, uint32_t* frame, int pitch, bool caret_on);
// The button at a logical point, or -1.
int dialog_hit(const DialogView& view, int x, int y);

// Draws Shift-JIS text; glyphs the font lacks leave their cell empty. Returns the width.
int text_draw(uint32_t* frame, int pitch, int x, int y, const char* sjis, uint32_t color);
int text_width(const char* sjis);  // 8 per byte: half-width 8 pixels, full-width 16

// Typing into the edit field: UTF-8 from the keyboard, converted to Shift-JIS. Refused (false,
// field unchanged) when a character has no Shift-JIS code, is a control character, or the
// field would pass max_bytes. A selected field is replaced.
bool edit_type(std::string& field, bool& selected, const char* utf8, size_t max_bytes);
// Removes the last character (one or two bytes); a selected field is emptied.
void edit_backspace(std::string& field, bool& selected);

// Splits a text at its line breaks.
std::vector<std::string> text_lines(const char* sjis);

}  // namespace vk::platform
