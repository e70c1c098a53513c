// The backends' own boxes and modal dialogs, drawn into a 640 x 400 frame with the game's
// Shift-JIS font: layout, drawing, hit testing and the edit field's typing rules.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vk::platform {

// The edit field: its Shift-JIS text, the caret as the byte offset of a character's start, the
// selection of the whole text the dialog opens with (typing replaces it), and the text an input
// method is composing, shown at the caret until it is committed as typed text.
struct EditLine {
  std::string text;
  size_t caret = 0;
  bool selected = false;
  std::string composing;       // Shift-JIS; characters without a code show as '?'
  size_t composing_caret = 0;  // the input method's cursor, in bytes of composing
};

// The keys that move the caret and edit around it.
enum EditKey { EDIT_LEFT, EDIT_RIGHT, EDIT_HOME, EDIT_END, EDIT_BACKSPACE, EDIT_DELETE };

struct DialogView {
  std::string title;               // caption bar text; empty for no caption bar
  std::vector<std::string> lines;  // message lines (Shift-JIS)
  std::string error;               // error line above the edit field (Shift-JIS)
  bool has_edit = false;
  EditLine edit;
  std::vector<std::string> buttons;
  int default_button = 0;
  int cancel_button = -1;  // the button Escape presses; -1 none
  int pressed = -1;        // the button under a held mouse press

  // Laid out by dialog_layout.
  int x = 0, y = 0, w = 0, h = 0;
  int edit_x = 0, edit_y = 0, edit_w = 0, edit_h = 0;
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

// Typing into the edit field at the caret: UTF-8 from the keyboard or the input method,
// converted to Shift-JIS. Refused (false, field unchanged) when a character has no Shift-JIS
// code, is a control character, or the field would pass max_bytes. A selected field is replaced.
bool edit_type(EditLine& edit, const char* utf8, size_t max_bytes);
// Left and Right move the caret by a whole character, Home and End to the ends; Backspace and
// Delete remove the character before or after it. On the selected text Left and Home go to its
// start, Right and End to its end, and Backspace and Delete empty the field.
void edit_key(EditLine& edit, EditKey key);
// The input method's composition: its text (UTF-8; empty when it ends) and its cursor in
// characters. A composition begun over the selected text replaces it.
void edit_compose(EditLine& edit, const char* utf8, int cursor);
// Whether the dialog takes its keys (Return and Escape for its buttons, the edit keys for its
// field): while an input method composes in the field they are the input method's, so that
// closing the dialog never drops a composition.
bool dialog_keys_taken(const DialogView& view);

// Splits a text at its line breaks.
std::vector<std::string> text_lines(const char* sjis);

}  // namespace vk::platform
