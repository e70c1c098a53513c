#include "plane_liveries.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "sheets_canvas.h"

namespace datakit {

namespace {

struct LiveryRow {
  int nation, era;
  Finish finish;
  Livery livery;
};

constexpr LiveryPattern PLAIN = LiveryPattern::PLAIN, WAVES = LiveryPattern::WAVES,
                        SPLINTER = LiveryPattern::SPLINTER;

// The upper surfaces as the pictures show them. Where enemies wore alike finishes the tones
// lean apart: the jet age's natural metal is a cool, bright silver in the West and Japan and a
// plainer aluminium in the Soviet Union.
const LiveryRow LIVERIES[] = {
    // The propeller war. Japan: dark green, the navy's early light grey-green.
    {1, 0, Finish::NATION, {col(46, 70, 50), col(60, 86, 62), WAVES}},
    {1, 0, Finish::GREY, {col(170, 166, 138), col(158, 154, 128), PLAIN}},
    // Germany: the dark greens of 1940, the fighters' greys of 1941-43, the green over light
    // grey of 1944-45.
    {2, 0, Finish::NATION, {col(48, 60, 44), col(68, 82, 54), SPLINTER}},
    {2, 0, Finish::GREY, {col(96, 102, 104), col(124, 124, 136), SPLINTER}},
    {2, 0, Finish::CAMO, {col(74, 100, 60), col(140, 150, 150), SPLINTER}},
    // The USA: the army's olive drab and natural metal, the navy's sea blues, the night's black.
    {3, 0, Finish::NATION, {col(106, 98, 62), col(106, 98, 62), PLAIN}},
    {3, 0, Finish::NAVY, {col(46, 62, 104), col(76, 98, 136), WAVES}},
    {3, 0, Finish::METAL, {col(200, 206, 214), col(180, 188, 198), SPLINTER}},
    {3, 0, Finish::BLACK, {col(34, 36, 40), col(34, 36, 40), PLAIN}},
    // Britain: dark green and dark earth, the day fighters' ocean grey and dark green, the
    // fleet's sea greys, the photographic blue, the night's black.
    {4, 0, Finish::NATION, {col(66, 80, 50), col(124, 98, 64), WAVES}},
    {4, 0, Finish::GREY, {col(106, 112, 112), col(58, 72, 48), WAVES}},
    {4, 0, Finish::NAVY, {col(70, 78, 90), col(84, 96, 92), WAVES}},
    {4, 0, Finish::BLUE, {col(104, 132, 160), col(104, 132, 160), PLAIN}},
    {4, 0, Finish::BLACK, {col(34, 36, 40), col(34, 36, 40), PLAIN}},
    // The USSR: green and black, the fighters' blue-grey and dark grey from 1943.
    {5, 0, Finish::NATION, {col(100, 136, 62), col(40, 44, 36), WAVES}},
    {5, 0, Finish::GREY, {col(140, 156, 170), col(74, 80, 90), WAVES}},
    // France: khaki, brown and blue-grey.
    {6, 0, Finish::NATION, {col(122, 112, 78), col(88, 100, 112), WAVES}},

    // The jet age. Japan: gull grey, natural metal, green and tan, the sea's two blues.
    {1, 1, Finish::NATION, {col(150, 150, 146), col(138, 138, 134), PLAIN}},
    {1, 1, Finish::METAL, {col(206, 212, 222), col(186, 194, 206), SPLINTER}},
    {1, 1, Finish::CAMO, {col(70, 94, 54), col(150, 134, 94), WAVES}},
    {1, 1, Finish::BLUE, {col(64, 96, 150), col(98, 132, 182), WAVES}},
    // Germany: grey, green and olive, natural metal, the light greys of the last types.
    {2, 1, Finish::NATION, {col(98, 108, 100), col(76, 86, 80), SPLINTER}},
    {2, 1, Finish::METAL, {col(206, 212, 222), col(186, 194, 206), SPLINTER}},
    {2, 1, Finish::GREY, {col(150, 156, 162), col(130, 136, 144), PLAIN}},
    // The USA: the air-superiority greys, tan and greens of South-East Asia, the navy's gull
    // grey, natural metal, the black of the night and of the stealthy.
    {3, 1, Finish::NATION, {col(112, 124, 140), col(136, 146, 160), WAVES}},
    {3, 1, Finish::CAMO, {col(160, 132, 94), col(64, 84, 52), WAVES}},
    {3, 1, Finish::NAVY, {col(150, 152, 148), col(150, 152, 148), PLAIN}},
    {3, 1, Finish::METAL, {col(206, 212, 222), col(186, 194, 206), SPLINTER}},
    {3, 1, Finish::BLACK, {col(34, 36, 40), col(34, 36, 40), PLAIN}},
    // Britain: dark sea grey and dark green, natural metal, light grey, the fleet's dark grey.
    {4, 1, Finish::NATION, {col(96, 104, 112), col(70, 84, 64), WAVES}},
    {4, 1, Finish::METAL, {col(206, 212, 222), col(186, 194, 206), SPLINTER}},
    {4, 1, Finish::GREY, {col(160, 164, 168), col(146, 150, 156), PLAIN}},
    {4, 1, Finish::NAVY, {col(70, 78, 88), col(70, 78, 88), PLAIN}},
    // The USSR: the front's brown and sand, plain aluminium, the air defence's light grey
    // and grey-green, the fighters' blues.
    {5, 1, Finish::NATION, {col(124, 86, 54), col(190, 164, 112), WAVES}},
    {5, 1, Finish::METAL, {col(186, 188, 188), col(168, 170, 172), SPLINTER}},
    {5, 1, Finish::GREY, {col(188, 192, 190), col(150, 168, 150), WAVES}},
    {5, 1, Finish::BLUE, {col(150, 176, 200), col(110, 140, 170), SPLINTER}},
    // France: dark green and blue-grey, natural metal, the two blue-greys, the navy's dark grey.
    {6, 1, Finish::NATION, {col(84, 100, 74), col(116, 128, 140), WAVES}},
    {6, 1, Finish::METAL, {col(206, 212, 222), col(186, 194, 206), SPLINTER}},
    {6, 1, Finish::GREY, {col(120, 136, 162), col(96, 112, 140), WAVES}},
    {6, 1, Finish::NAVY, {col(84, 92, 102), col(84, 92, 102), PLAIN}},
};

double tone_distance(uint32_t p, uint32_t q) {
  auto channel = [](uint32_t c, int shift) { return static_cast<double>((c >> shift) & 255); };
  double sum = 0;
  for (int shift : {16, 8, 0}) {
    const double d = channel(p, shift) - channel(q, shift);
    sum += d * d;
  }
  return std::sqrt(sum);
}

}  // namespace

bool livery_find(int nation, int era, Finish finish, Livery& out) {
  for (const LiveryRow& r : LIVERIES)
    if (r.nation == nation && r.era == (era ? 1 : 0) && r.finish == finish) {
      out = r.livery;
      return true;
    }
  return false;
}

int livery_distance(const Livery& x, const Livery& y) {
  const double same = tone_distance(x.a, y.a) + tone_distance(x.b, y.b);
  const double crossed = tone_distance(x.a, y.b) + tone_distance(x.b, y.a);
  return static_cast<int>(std::lround(std::min(same, crossed) / 2));
}

bool map_liveries_check(const MapSource& m, const vk::plane_rec (&types)[vk::PLANE_TYPES],
                        const PicturePlan& plan, std::string& error) {
  const int era = m.era ? 1 : 0;
  std::set<int> flown[MAP_SIDES];
  for (int s = 0; s < MAP_SIDES; ++s) {
    for (const MapStock& st : m.sides[s].stock) flown[s].insert(st.type);
    for (const MapDeploy& d : m.sides[s].deploy) flown[s].insert(d.type);
  }
  // The livery a type's picture wears; false for an id the type check refuses anyway.
  auto livery_of = [&](int type, Livery& out) {
    if (type < 1 || type > vk::PLANE_TYPES) return false;
    const int pic = plan.pic[era][type - 1];
    const PictureSlot& slot = plan.slots[pic];
    return pic != 0 && slot.used && livery_find(slot.nation, era, slot.shape.finish, out);
  };
  for (int s = 0; s < MAP_SIDES; ++s)
    for (int e = s + 1; e < MAP_SIDES; ++e) {
      const MapSide &side = m.sides[s], &enemy = m.sides[e];
      if (!side.nation || !enemy.nation || side.ally == e + 1 || enemy.ally == s + 1) continue;
      for (int t : flown[s])
        for (int u : flown[e]) {
          Livery a, b;
          if (!livery_of(t, a) || !livery_of(u, b) || livery_distance(a, b) >= LIVERY_APART)
            continue;
          error = "side " + std::to_string(s + 1) + "'s " + plane_label(types[t - 1]) +
                  " and side " + std::to_string(e + 1) + "'s " + plane_label(types[u - 1]) +
                  " wear liveries too alike to tell apart in a battle view (" +
                  std::to_string(livery_distance(a, b)) + " apart, " +
                  std::to_string(LIVERY_APART) + " needed)";
          return false;
        }
    }
  return true;
}

}  // namespace datakit
