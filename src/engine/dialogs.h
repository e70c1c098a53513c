// The modal quit and text-input dialogs.
#pragma once

namespace vk {

int quit_dialog();  // 1 when the player confirms the end of the program

}  // namespace vk
