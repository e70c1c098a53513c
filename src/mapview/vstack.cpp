// The value stack on which the line map keeps its working values while it draws.
#include "mapview/line_map.h"

namespace vk {

int16_t vstack[VSTACK_SIZE];
int16_t vstack_top = 0;
int16_t vstack_error = 0;

void vstack_push(int value) {
  if (vstack_top >= VSTACK_SIZE) {
    vstack_error = 1;
    return;
  }
  vstack[vstack_top++] = static_cast<int16_t>(value);
}

void vstack_pop(int* value) {
  if (vstack_top <= 0) {
    vstack_error = 1;
    return;
  }
  --vstack_top;
  if (value) *value = vstack[vstack_top];
}

}  // namespace vk
