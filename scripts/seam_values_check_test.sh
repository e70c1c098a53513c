#!/usr/bin/env bash
# The seam values check against small files: each bad call is found at its line, the same calls
# with names pass, and so do names that merely end in a checked routine's name; a bare 255 set in
# or compared with a field that has a named none is found, and a bare fatigue limit.
set -uo pipefail
check="$(dirname "$0")/seam_values_check.sh"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0
cat >"$dir/bad.cpp" <<'CPP'
void f() {
  report(t.x, t.y, KIND_POINT, 0, 4);
  map_hex_refresh(x, y,
                  3);
  mode_request(3);
  point_menu(a, b, PICK_TOWN | 0x10);
  map_move_refresh(a, b, c, d, 2, 1);
  if (picked_kind == 1) return;
  report(t.x, t.y, 0, 0, REPORT_CRASH);
  blink_set(20);
  t.target_kind = t.target_a = t.target_b = 255;
  if (t.route[i][0] != 0xff) return;
  std::memset(t.route, 255, sizeof(t.route));
  if (b->fatigue >= 40) return;
}
CPP
cat >"$dir/good.cpp" <<'CPP'
void f() {
  report(t.x, t.y, take_off_lost, 0, REPORT_TAKE_OFF_LOST);  // not report(0, 0, 1, 2, 3)
  map_hex_refresh(x, y, REFRESH_BASE);
  vk::mode_request(MODE_SETUP);
  point_menu(a, b, PICK_ALL);
  blink_set(BLINK_OFF);
  map_move_refresh(a, b, c, d, REFRESH_SALVO, seen ? 1 : 0);
  missing_file_report(path, 3);
  char comma = ',';
  picked_kind = PICKED_NONE;
  text_put(0, 0, "report(0, 0, 1, 2, 3)", 0, 15);
  t.target_kind = t.target_a = t.target_b = KIND_NONE;  // not t.target_b = 255
  t.fuel = 255;
  t.take_off_min = 2550;
  if (t.fatigue >= 400 || t.fatigue_max >= 40) return;
}
CPP
out=$(bash "$check" "$dir/bad.cpp") && { echo "FAIL: the bad file passed"; fail=1; }
for want in "bad.cpp:2: report takes a bare number as argument 5" \
  "bad.cpp:3: map_hex_refresh takes a bare number as argument 3" \
  "bad.cpp:5: mode_request takes a bare number as argument 1" \
  "bad.cpp:6: point_menu takes a bare number as argument 3" \
  "bad.cpp:7: map_move_refresh takes a bare number as argument 5" \
  "bad.cpp:8: picked_kind against a bare number" \
  "bad.cpp:9: report takes a bare number as argument 3" \
  "bad.cpp:10: blink_set takes a bare number as argument 1" \
  "bad.cpp:11: a field with a named none against a bare 255" \
  "bad.cpp:12: a field with a named none against a bare 255" \
  "bad.cpp:13: a field with a named none against a bare 255" \
  "bad.cpp:14: fatigue against a bare 40"; do
  grep -qF "$want" <<<"$out" || { echo "FAIL: not found: $want"; fail=1; }
done
[ "$(grep -c 'seam values: .*bad.cpp' <<<"$out")" -eq 12 ] || { echo "FAIL: other findings:"; echo "$out"; fail=1; }
bash "$check" "$dir/good.cpp" >/dev/null || { echo "FAIL: the good file was refused:"; bash "$check" "$dir/good.cpp"; fail=1; }
bash "$check" >/dev/null || { echo "FAIL: the sources were refused:"; bash "$check"; fail=1; }
[ "$fail" -eq 0 ] && echo "seam values check: bad calls found, named calls and the sources pass"
exit "$fail"
