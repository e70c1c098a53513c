// The configurations of the aircraft pictures (data/aircraft_shapes.txt) and the plan that
// gives every aircraft type of both eras the picture slot of its configuration.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "units.h"

namespace datakit {

enum class EnginePlace : uint8_t { NOSE, WING, BODY, PODS, ROOT, REAR };
enum class WingPlan : uint8_t { STRAIGHT, ROUND, ELLIPSE, GULL, SWEPT, DELTA, SWING, BIPLANE };
enum class Floats : uint8_t { NONE, TWIN, SINGLE, HULL };
enum class TailKind : uint8_t { SINGLE, TWIN, T_TAIL, FIN, V_TAIL, NONE };
enum class SizeClass : uint8_t { FIGHTER, TWO_SEAT, MEDIUM, LARGE };
enum class NoseKind : uint8_t { RADIAL, INLINE, GLASS, SOLID, CONE, INTAKE, CHIN, DOME };
// The finish a type wore: its nation's usual one of the era, or one of the others the nation's
// aircraft wore (its colours are the nation's own: plane_liveries.h).
enum class Finish : uint8_t { NATION, NAVY, METAL, GREY, CAMO, BLUE, BLACK };

struct PlaneShape {
  int engines = 1;
  EnginePlace place = EnginePlace::NOSE;
  bool jet = false;
  WingPlan wing = WingPlan::STRAIGHT;
  int sweep = 0;
  bool booms = false;
  Floats floats = Floats::NONE;
  TailKind tail = TailKind::SINGLE;
  SizeClass size = SizeClass::FIGHTER;
  NoseKind nose = NoseKind::RADIAL;
  Finish finish = Finish::NATION;

  bool wide() const { return size == SizeClass::MEDIUM || size == SizeClass::LARGE; }
  bool operator==(const PlaneShape&) const = default;
};

// A type's name as the tables and the kit's messages show it.
std::string plane_label(const vk::plane_rec& p);

// Parses the ten configuration words of a shapes row (engines .. nose) and its optional livery
// (navy, metal, grey, camo, blue, black); empty when they are sound, else what is wrong.
std::string shape_parse(const std::vector<std::string>& words, PlaneShape& out);
// The picture a type gets when the shapes table has no row for it: by its category (the map icon
// the kit gives it) and its jet flag.
PlaneShape shape_fallback(const vk::plane_rec& p);
// Empty when the shape agrees with the type's record (jet or propeller, an engine count its
// category allows), else what disagrees.
std::string shape_record_check(const PlaneShape& s, const vk::plane_rec& p);

// What one picture slot (placement id 1-190) shows.
struct PictureSlot {
  bool used = false;
  int nation = 0, era = 0;
  PlaneShape shape;
};

struct PicturePlan {
  std::array<PictureSlot, 201> slots{};
  // pic[era][type id - 1]: the placement id of each type, 0 for blank records.
  std::array<std::array<uint8_t, vk::PLANE_TYPES>, 2> pic{};
  std::vector<std::string> warnings;
};

// Reads both aircraft tables and the shapes table and gives each type its picture slot: one slot
// per configuration, nation and era, from the nation's own block first and its size first.
bool picture_plan_make(Kit& kit, const MountProfiles& mounts, PicturePlan& plan);

}  // namespace datakit
