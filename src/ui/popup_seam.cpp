#include "engine/ui_calls.h"

namespace vk {

// The save-under stack of the pop-up windows comes with the toolkit's windows.
void popup_save(int, int, int, int) {}
void popup_restore() {}

}  // namespace vk
