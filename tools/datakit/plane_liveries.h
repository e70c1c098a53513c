// The liveries of the aircraft pictures: the colours of each nation's finishes by era, and the
// rule that keeps the aircraft of two enemy sides of a map apart at a glance in a battle view.
#pragma once
#include <cstdint>
#include <string>

#include "map_source.h"
#include "plane_shapes.h"

namespace datakit {

enum class LiveryPattern : uint8_t { PLAIN, WAVES, SPLINTER };

struct Livery {
  uint32_t a = 0, b = 0;  // the two colours of the upper surfaces
  LiveryPattern pattern = LiveryPattern::PLAIN;
};

// The colours of nation 1-6's finish in the era (0 the propeller war, 1 the jet age); false when
// the nation's aircraft of that era wore no such finish.
bool livery_find(int nation, int era, Finish finish, Livery& out);

// How far apart two liveries look: the mean distance (in RGB) of their two colours, paired the
// way that makes them closest.
int livery_distance(const Livery& x, const Livery& y);

// Two liveries nearer than this are not told apart over the battle view's ground and sea.
constexpr int LIVERY_APART = 36;

// Every aircraft a side stocks or deploys against every one of each enemy side (a side in play
// that is not its ally): their liveries at least LIVERY_APART apart. False with error naming the
// first two that are too alike.
bool map_liveries_check(const MapSource& m, const vk::plane_rec (&types)[vk::PLANE_TYPES],
                        const PicturePlan& plan, std::string& error);

}  // namespace datakit
