#include "ui/text_draw.h"

namespace vk {

// Side 0 and the unused numbers 5 and 6 are white; 7 marks nothing and is black.
const int16_t side_colour[8] = {15, 9, 10, 12, 14, 15, 15, 0};

}  // namespace vk
