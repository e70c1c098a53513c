#!/usr/bin/env bash
# The maintainer's tools refuse a command line they cannot carry out: each bad line below ends
# with a non-zero code and a first line on stderr that names the fault, before any work: nothing
# on stdout, nothing written into the working folder or where the line pointed, and no crash.
#   command_lines.sh BUILD_DIR KIT_DIR
set -euo pipefail
build=$1
kit=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/velkora-command-lines-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

# A script that would play if the rest of its line were good.
printf 'frames 1\n' >"$work/one_frame.play"
mkdir "$work/a_folder"
# An installation whose pictures lack one sheet (the second the game loads): sheetview needs only
# the pictures.
mkdir "$work/no_picture"
cp -r "$kit/vlk_bmp16" "$work/no_picture/"
missing_sheet=$(cd "$work/no_picture/vlk_bmp16" && ls | grep -i '^plane_d1\.bmp$')
rm "$work/no_picture/vlk_bmp16/$missing_sheet"

# refused NAME TOOL PATTERN ARGS...: the tool run with ARGS in an empty folder is refused as the
# extended regular expression PATTERN says on its first line of stderr.
refused() {
  local name=$1 tool=$2 pattern=$3 rc=0
  shift 3
  local cwd="$work/cwd"
  rm -rf "$cwd"
  mkdir "$cwd"
  (cd "$cwd" && "$build/$tool" "$@" >"$work/out" 2>"$work/err") || rc=$?
  local first
  first=$(head -1 "$work/err")
  local why=""
  if [ "$rc" -eq 0 ]; then
    why="ended with 0"
  elif [ "$rc" -ge 128 ]; then
    why="ended by signal $((rc - 128))"
  elif ! grep -Eiq -- "^$tool: $pattern" <<<"$first"; then
    why="said '$first'"
  elif [ -s "$work/out" ]; then
    why="did work: $(head -1 "$work/out")"
  elif [ -n "$(ls -A "$cwd")" ]; then
    why="wrote $(ls -A "$cwd" | head -1) into the working folder"
  fi
  if [ -n "$why" ]; then
    echo "FAIL $name: $tool $* $why" >&2
    failures=$((failures + 1))
  else
    echo "ok   $name: $first"
  fi
}

refused "an unknown option is no folder" datakit "unknown argument --bogus" --bogus
refused "an unknown option after the folder" datakit "unknown argument --bogus" "$work/kit" --bogus
refused "the icons without their folder" datakit "wrong number of arguments" --icons
refused "an unknown option as the icons' folder" datakit "unknown argument --bogus" --icons --bogus
refused "an empty folder name" datakit "an empty folder name" ""

refused "a folder as the script" playscript "the script .* is a folder" --install "$kit" "$work/a_folder"
refused "a script that is not there" playscript "cannot read the script" --install "$kit" "$work/none.play"
refused "a shots folder that takes no file" playscript "cannot write into the shots folder /proc/" \
  --install "$kit" --shots /proc "$work/one_frame.play"
refused "a shots folder under a file" playscript "cannot make the shots folder" \
  --install "$kit" --shots "$work/one_frame.play/shots" "$work/one_frame.play"
refused "an empty shots folder name" playscript "missing value after --shots" \
  --install "$kit" --shots "" "$work/one_frame.play"

refused "an empty save name" autoplay "--save wants a file name" \
  --install "$kit" --map 1 --days 1 --save ""
refused "a save into a folder that takes no file" autoplay "the save cannot be written into /proc" \
  --install "$kit" --map 1 --days 1 --save /proc/end.vkm
refused "a save into a folder that is not there" autoplay "the save cannot be written into $work/none" \
  --install "$kit" --map 1 --days 1 --save "$work/none/end.vkm"
refused "a save that names a folder" autoplay "--save names the folder" \
  --install "$kit" --map 1 --days 1 --save "$work/a_folder"

refused "no installation folder" sheetview "no installation folder" "$work/none" "$work/sheets.png"
refused "no installation folder, the types" sheetview "no installation folder" \
  --types "$work/none" "$work/types.png"
refused "an installation without a picture" sheetview "ファイル.*plane_d1.*がありません" \
  "$work/no_picture" "$work/sheets.png"

for written in sheets.png types.png none; do
  if [ -e "$work/$written" ]; then
    echo "FAIL $written was written" >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || exit 1
