// The five mode mains that shell_main runs; each is a step routine that ends itself after
// writing next_mode.
#pragma once

namespace vk {

void opening_main();  // mode 1: opening pictures and the start-up data check
void menu_main();     // mode 2: title menus and the scenario set-up
void setup_main();    // mode 3: the planning phase
void vlk_main();      // mode 4: the real-time phase
void ending_main();   // mode 5: results of a map and campaign progression

}  // namespace vk
