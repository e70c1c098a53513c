// Target references turned into positions (the point-picking screens own this routine).
#pragma once

namespace vk {

// kind as stored (255 = none); a and b hold the reference on entry and the hex on return.
// Returns the altitude band 0..4, or -1 when the object no longer exists or there is none.
int target_pos_get(int kind, int* a, int* b);

}  // namespace vk
