// Platform hooks: the places where the game asks the machine for things this version does
// differently or not at all (cursor shape and confinement, the buzzer, palette fades, key
// flushing, drives). The game calls each at its place; none of them changes anything, and those
// with a result return 0.
#pragma once

namespace vk {

// The arrow cursor stays visible throughout, so showing and hiding it change nothing.
void cursor_show_hook();
void cursor_hide_hook();
// The pointer is neither moved by the game nor confined to a slider.
void cursor_move_hook(int x, int y);
void cursor_range_hook(int x1, int y1, int x2, int y2);
// The mouse speed of the options; the system's own speed applies.
void mouse_speed_hook(int a, int b);
// There is no key buffer to empty.
void key_flush_hook();
// The buzzer of reports and battle views is silent.
void beep_on_hook();
void beep_off_hook();
// Palette changes and fades: the 16 colours never change. mask 0xFFFF names all 16.
void palette_set_hook(const void* colours, int mask);
void palette_entry_hook(int index, int red, int green, int blue);
// A character's 16-row bitmap for the battle banner; the buffer is left as it is.
void font_glyph_hook(int code, void* buffer, int wide);
// Nothing to clear before the about window.
void text_clear_hook();
// The music is stopped with bgm_pause where it must be.
void music_stop_hook();
// 0: a MIDI device is always there, the sequencer being part of the program.
int music_absent_hook();
// 0: the sprite-number base of the battle views.
int buffer_base_hook(void* pointer, int address, int mask);
// 0: drive letters play no part in paths, so no drive is ever empty.
int drive_empty_hook(int drive);
// 0: the drive the program was started from.
int current_drive_hook();
// The waits between fade steps and at the phase hand-over: the frame beat is the only clock, so
// no delay results.
void wait_delay(int ms);
// Before the view origin is kept at the phase hand-over: nothing else to save.
void view_save_hook();

}  // namespace vk
