#!/usr/bin/env bash
# The balance table of the kit's maps: each map played by autoplay with every side in the
# computer's hands for its whole period (or --days), four maps at a time, and per side its
# take-offs, kills, losses, kills per loss, its bombers' reach (as the data kit reports it), the
# day it fell and its last day of combat.
#
#   data/maps/balance.sh [--build DIR] [--days N] [--check] [MAP ...]
#
# --build   the build folder holding datakit and autoplay (build/release by default)
# --days    play at most N days of each map
# --check   end non-zero unless every side meets the goal below
# MAP       map numbers (every data/maps/map_nn.txt by default)
#
# The scratch installation lists the campaign maps in its single-map table too, so that
# autoplay plays every kit map.
#
# Reach: for each enemy side E, "E:P/N": P % of E's building value lies within the bombing radius
# of the side's airports, N % is the building damage that defeats E.
# Combat: a kill, a loss, one of the side's buildings lost, or a strike of its raids (a building
# bombed, a position attacked, a missile on target: the half-day lines' counts). Quiet: the
# longest stretch of days the side spent in play without combat. Idle: the half days in play in
# which the side flew nothing.
#
# Each map is played a day past its period, so that the table shows the day a side is judged out
# when the period runs out.
#
# The goal: every side scores a kill for every four losses, none falls in the first third of its
# map's period, every side still standing at the end has combat in the last fifth of the days its
# map was played, and no side goes without combat for more than a fifth of those days at any
# stretch while it is in play (a side whose targets are all out of its bombers' reach sits idle
# for the rest of the map, and so do the enemies it no longer meets), whether the map runs to its
# end or ends early with a side's fall; and a side a player can choose (control 0) flies on all
# but a twentieth of its half days in play, so that its player always has something to do.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build="$here/../../build/release"
days=0
check=0
maps=()
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --days) days="$2"; shift 2 ;;
    --check) check=1; shift ;;
    *) maps+=("$1"); shift ;;
  esac
done
if [ ${#maps[@]} -eq 0 ]; then
  for f in "$here"/map_[0-9][0-9].txt; do
    n=$(basename "$f" .txt)
    maps+=("$((10#${n#map_}))")
  done
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/datakit" "$work/install" "$here/.." > "$work/kit.txt"
# Map m is offered as a single map when byte single_map_byte_at (m) of CAMP09.VKT, 255 + m
# (SINGLE_TABLE_AT + m - 1, src/flow/save_files.h), holds m.
for m in "${maps[@]}"; do
  printf "$(printf '\\%03o' "$m")" |
    dd of="$work/install/MAP/CAMP09.VKT" bs=1 seek=$((255 + m)) conv=notrunc status=none
done

for m in "${maps[@]}"; do
  src=$(printf '%s/map_%02d.txt' "$here" "$m")
  period=$(awk '$1 == "period" { print $2 }' "$src")
  d=$((period + 1))
  if [ "$days" -gt 0 ] && [ "$days" -lt "$d" ]; then d=$days; fi
  echo "$m $d $period"
done | xargs -P 4 -n 3 sh -c \
  '"$0" --install "$1" --map "$2" --days "$3" > "$1/../play_$2.txt" 2>&1; echo "$4" > "$1/../period_$2.txt"' \
  "$build/autoplay" "$work/install"

echo "| map | days | side | nation | take-offs | kills | losses | kills/loss | reach | fell on day | last combat on day | quiet | idle |"
echo "|---|---|---|---|---|---|---|---|---|---|---|---|---|"
status=0
for m in "${maps[@]}"; do
  out="$work/play_$m.txt"
  src=$(printf '%s/map_%02d.txt' "$here" "$m")
  period=$(cat "$work/period_$m.txt")
  if ! grep -q '^outcome:' "$out"; then
    echo "map $m: autoplay failed: $(tail -1 "$out")" >&2
    status=1
    continue
  fi
  awk -v map="$m" -v period="$period" -v check="$check" '
    FILENAME == ARGV[1] {
      if ($1 == "reach" && $3 == map) {
        text = $6
        for (i = 7; i <= NF; ++i) text = text " " $i
        reach[$5] = text
      }
      next
    }
    FILENAME == ARGV[2] {
      if ($1 == "side") s = $2
      if ($1 == "nation") nation[s] = $2
      if ($1 == "ally") ally[s] = $2
      if ($1 == "control") control[s] = $2
      next
    }
    /^[0-9][0-9][0-9][0-9]-/ {
      ++half
      day = int((half + 1) / 2)
      for (i = 1; i <= NF; ++i) {
        if ($i == "side") {
          s = $(i + 1)
          out = $(i + 2) == "(out)"
          if (out && !fell[s]) fell[s] = day
        }
        if ($i == "lost" && $(i + 1) != lost[s]) { lost[s] = $(i + 1); hit[s, day] = 1 }
        if ($i == "kills" && $(i + 1) != kills[s]) { kills[s] = $(i + 1); hit[s, day] = 1 }
        if ($i == "strikes" && $(i + 1) != strikes[s]) { strikes[s] = $(i + 1); hit[s, day] = 1 }
        if ($i == "bld") {
          if (s in bld && $(i + 1) < bld[s]) hit[s, day] = 1
          bld[s] = $(i + 1)
        }
        if ($i == "flown" && !out) {
          ++halves[s]
          if ($(i + 1) == 0) ++idle[s]
        }
      }
      next
    }
    /^side [0-9]+: take-offs/ {
      s = $2; sub(":", "", s)
      row[s] = $0
      next
    }
    # The verdict is for side 1: when it won every side outside its alliance fell that day,
    # when it lost, side 1 and its ally.
    /^outcome:/ {
      day = int((half + 1) / 2)
      for (k in nation) {
        friend = k == 1 || ally[k] == 1
        if (!fell[k] && ((/ won after/ && !friend) || (/ lost after/ && friend))) fell[k] = day
      }
      for (k in nation) if ($0 ~ ("side " k " fell")) if (!fell[k]) fell[k] = day
      for (k = 1; k <= 4; ++k) if (k in row) line(k)
    }
    # A side is judged over the days it was in play: to its fall, or to the last day played.
    function line(s,   f, takeoffs, kills, losses, ratio, day, ok, played, end, last, quiet,
                  run, d) {
      split(row[s], f, " ")
      takeoffs = f[4]; kills = f[6]; losses = f[8]
      ratio = losses ? sprintf("%.2f", kills / losses) : "-"
      day = fell[s] ? fell[s] : "-"
      played = int((half + 1) / 2)
      end = fell[s] ? fell[s] : played
      last = 0; quiet = 0; run = 0
      for (d = 1; d <= end; ++d) {
        if ((s, d) in hit) { last = d; run = 0 } else if (++run > quiet) quiet = run
      }
      ok = (kills * 4 >= losses) && !(fell[s] && fell[s] * 3 <= period) &&
           (fell[s] || last * 5 > played * 4) && quiet * 5 <= played &&
           (control[s] != 0 || idle[s] * 20 <= halves[s])
      printf "| %d | %d | %d | %s | %d | %d | %d | %s | %s | %s | %d | %d | %d |%s\n", map, played,
             s, nation[s], takeoffs, kills, losses, ratio, s in reach ? reach[s] : "-", day, last,
             quiet, idle[s] + 0, ok ? "" : " below the goal"
      if (!ok) bad = 1
    }
    END { exit check && bad ? 3 : 0 }' "$work/kit.txt" "$src" "$out" || status=1
done
exit $status
