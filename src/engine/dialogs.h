// The modal quit and text-input dialogs. While one is open no game frame runs and the mouse
// reader reports no mouse (app_active is 0).
#pragma once

namespace vk {

constexpr int TEXT_INPUT_BUF = 256;

int quit_dialog();  // 1 when the player confirms the end of the program
// Asks for a text of at most limit bytes. On acceptance the field gets exactly limit bytes:
// the text, then zero bytes (a text of exactly limit bytes has no terminator). Returns 1 when
// accepted, 0 when cancelled (the field is then unchanged). The initial text may be a full
// field without terminator: at most limit bytes of it are read.
int text_input(int limit, char* field, const char* initial);
int text_input_dialog(int limit, char* field, const char* initial);
// The prompt for a limit, or "" for none.
const char* text_input_prompt(int limit);
// The acceptance step of the dialog: null when the text was stored, else the error line.
const char* text_input_proc(const char* typed);

}  // namespace vk
