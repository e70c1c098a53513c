// What a campaign's texts tell the player, set against the rules of the maps they speak of: a
// text that orders the player to defend must lead to a map where the player's side does not
// lose when the period runs out.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "map_source.h"

namespace datakit {

// A text row shown after a map, leading to the map `next` (0: the campaign ends there).
struct CampaignText {
  int line = 0;  // line of the source
  int next = 0;
  std::string text;  // UTF-8
};

// Whether a row orders its reader to defend (hold, stop the enemy, last out the period).
bool text_says_defend(const std::string& utf8);

// The sources maps_dir/map_nn.txt of a campaign's maps, by number; empty when all load, else
// what is wrong.
std::string campaign_maps_load(const std::string& maps_dir, const std::vector<int>& maps,
                               std::map<int, MapSource>& sources);

// The texts of one campaign of the given nation over its maps: every map has a side of the
// nation, and neither a row leading to a map nor a line of that map's description addressed to
// the player (not to "the defending side") orders a defence the rules do not give. Empty when
// sound, else what is wrong.
std::string campaign_texts_check(const std::map<int, MapSource>& sources, int nation,
                                 const std::vector<CampaignText>& texts);

}  // namespace datakit
