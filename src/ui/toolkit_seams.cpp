// The drawing-page switch of the game library, the text routine and the item labels come with
// the library's wrappers, the text routines and the window table; until then they draw nothing.
#include "world/toolkit_calls.h"

namespace vk {

void text_put(int, int, const char*, int, int) {}
void item_label_add(int, int, int, int, int, int) {}

}  // namespace vk
