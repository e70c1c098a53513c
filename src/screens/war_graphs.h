// The war situation: five statistics of every side as line graphs over the days of the
// operation, and the damage map of the last three half-days and of the whole war.
#pragma once
#include <cstdint>

namespace vk {

constexpr int WAR_GRAPHS = 5;

// The graph screen's state while it is open: the first day shown, the days shown and covered by
// the scroll bar, the default span and each statistic's scale maximum.
extern int16_t war_first_day;
extern int16_t war_days_shown;
extern int16_t war_days_total;
extern int16_t war_days_default;
extern int32_t war_max[WAR_GRAPHS];

// The graphs (step routine), closed by a right click.
void war_situation();
// The value of statistic g for side index k today; 0 for a side out of play or defeated.
int32_t war_present_value(int g, int k);
// The damage pages one after another, each until a click (step routine).
void damage_map();
// One half-day damage page: 0 the current half-day, 1 the one before, 2 the one before that.
void damage_page_draw(int page);
// The page of the whole war: what each building is missing of its full strength.
void damage_total_page_draw();

}  // namespace vk
