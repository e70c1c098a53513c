// Fighters find their enemies: the scramble of an alerted interceptor, the engagement search of
// flying escorts, interceptors, defenders and patrols, and the check whether a chase goes on.
#pragma once

namespace vk {

// Step routine: cur_troop, a grounded interceptor on alert, picks its enemy and takes off.
void alart_serchi();
// 0 with phase 3 and the enemy as destination, or -1.
int engage_search();
// -1 while the chase goes on, 0 when it has ended (destination cleared).
int chase_check();

}  // namespace vk
