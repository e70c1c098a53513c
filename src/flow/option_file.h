// The option file A:DATA2/OPTION.VKP: a 32-byte banner, then the whole option block. Written when
// the program ends; read back at start-up, where only the settings bytes are taken.
#pragma once
#include <cstdint>

namespace vk {

struct option_def;
struct opt_rec;

constexpr int OPTION_BANNER_SIZE = 32;
constexpr int OPTION_FILE_SIZE = 104;
extern const char option_file_name[];  // "A:DATA2/OPTION.VKP"
extern const char option_banner[];     // "Velkoraオプションデータ"
extern const char dev_marker_name[];   // "QUORVELL.DEV", looked for in the current directory
extern int option_file_taken;          // 1 once this run has read the file or set the defaults

// option_save stores the view origin in the block and writes the option file (the map view's
// call: mapview/mapview_seam.h). The file is written beside the old one and put in its place only
// when complete, so a failed write never loses the settings.
// The start-up reader: clears the hand-over values, takes the settings from the option file (each
// setting the file does not hold, or holds with a value the game cannot use, at its default; all
// of them when the file is missing) and hands the mouse speed to its hook.
void option_file_read();
// DEV_MODE follows whether the developer marker file can be opened.
void dev_marker_check();
// 1 when the setting's value in the block is one the game can use: a number or a choice in its
// range, unless its users bound it themselves.
int option_setting_usable(const option_def& d, const opt_rec& block);

}  // namespace vk
