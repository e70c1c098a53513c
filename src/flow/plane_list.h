// The summary of every aircraft type of the map's era, which lists and purchase screens read
// without loading the full record.
#pragma once
#include <cstddef>
#include <cstdint>

#include "world/plane.h"
#include "world/plane_summary.h"

namespace vk {

// plane_list_rec and plane_list are declared in the world: world/plane_summary.h.
// Reads of the aircraft-type file by plane_list_build (the era test keeps them rare).
extern int plane_list_reads;

// Summarises one aircraft-type record.
void plane_list_fill(plane_list_rec& out, const plane_rec& p);
// The summary of the era of map_hdr's start year; nothing is read when the option block's era
// already is that era. 0, or -1 when the aircraft-type file cannot be opened or used, after the
// player has been told which file it is (the era is then left unset, so the next call reads
// again).
int plane_list_build();
// The summary from the aircraft-type file of the era open at fd (left open); 0, or -1 when
// the file is short or offers no type at all.
int plane_list_read(int fd, int era);
// Forgets the era read, so the next build reads the file (a new run).
void plane_list_clear();

}  // namespace vk
