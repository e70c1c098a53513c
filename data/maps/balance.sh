#!/usr/bin/env bash
# The balance table of the kit's maps: each map played by autoplay with every side in the
# computer's hands for its whole period (or --days), four maps at a time, and per side its
# take-offs, kills, losses, kills per loss and the day it fell.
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
# The goal: every side scores a kill for every four losses, none falls in the first third of its
# map's period, and every side still in play flies in the last ten days of its map (a side whose
# targets are all out of its bombers' reach sits idle for the rest of the map).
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
"$build/datakit" "$work/install" > /dev/null
# Byte 256 + i of the single-map table set to i + 1 offers MAP_(i + 1).
for m in "${maps[@]}"; do
  printf "$(printf '\\%03o' "$m")" |
    dd of="$work/install/MAP/CAMP09.VKT" bs=1 seek=$((255 + m)) conv=notrunc status=none
done

for m in "${maps[@]}"; do
  src=$(printf '%s/map_%02d.txt' "$here" "$m")
  period=$(awk '$1 == "period" { print $2 }' "$src")
  d=$period
  if [ "$days" -gt 0 ] && [ "$days" -lt "$d" ]; then d=$days; fi
  echo "$m $d $period"
done | xargs -P 4 -n 3 sh -c \
  '"$0" --install "$1" --map "$2" --days "$3" > "$1/../play_$2.txt" 2>&1; echo "$4" > "$1/../period_$2.txt"' \
  "$build/autoplay" "$work/install"

echo "| map | days | side | nation | take-offs | kills | losses | kills/loss | fell on day | last flew on day |"
echo "|---|---|---|---|---|---|---|---|---|---|"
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
    FNR == NR {
      if ($1 == "side") s = $2
      if ($1 == "nation") nation[s] = $2
      if ($1 == "ally") ally[s] = $2
      next
    }
    /^[0-9][0-9][0-9][0-9]-/ {
      ++half
      for (i = 1; i <= NF; ++i) {
        if ($i == "side" && $(i + 2) == "(out)" && !fell[$(i + 1)]) fell[$(i + 1)] = int((half + 1) / 2)
        if ($i == "side") s = $(i + 1)
        if ($i == "flown" && $(i + 1) > 0) flew[s] = int((half + 1) / 2)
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
    function line(s,   f, takeoffs, kills, losses, ratio, day, ok, end, last) {
      split(row[s], f, " ")
      takeoffs = f[4]; kills = f[6]; losses = f[8]
      ratio = losses ? sprintf("%.2f", kills / losses) : "-"
      day = fell[s] ? fell[s] : "-"
      end = fell[s] ? fell[s] : int((half + 1) / 2)
      last = flew[s] ? flew[s] : 0
      ok = (kills * 4 >= losses) && !(fell[s] && fell[s] * 3 <= period) && last > end - 10
      printf "| %d | %d | %d | %s | %d | %d | %d | %s | %s | %d |%s\n", map, (half + 1) / 2, s,
             nation[s], takeoffs, kills, losses, ratio, day, last, ok ? "" : " below the goal"
      if (!ok) bad = 1
    }
    END { exit check && bad ? 3 : 0 }' "$src" "$out" || status=1
done
exit $status
