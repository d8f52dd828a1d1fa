#!/usr/bin/env bash
# The real binary opens full screen, closes on a polite close request with exit code 0, and writes
# its settings files, creating Saves/ on a first run.
source "$(dirname "$0")/lib.sh"

folder=$(make_game_folder first-run no-saves)
start_game "$folder"
geometry=$(xdotool getwindowgeometry "$window_id")
grep -q 'Geometry: 1920x1080' <<<"$geometry" || fail "window is not 1920x1080: $geometry"
[[ "$(xdotool getwindowname "$window_id")" == "New Title" ]] || fail "window title"
close_game
[[ "$exit_code" == 0 ]] || fail "exit code $exit_code"

[[ "$(int32s "$folder/Saves/Controls.dat")" == "57 22 0 71 3 72 37 2 57 22 0 71 3 72 37 2" ]] ||
  fail "Controls.dat holds $(int32s "$folder/Saves/Controls.dat")"
[[ "$(int32s "$folder/Saves/Volume.dat")" == "10" ]] || fail "Volume.dat holds $(int32s "$folder/Saves/Volume.dat")"
if grep -qE 'Failed to load|could not load' "$work/stderr"; then fail "asset load errors on stderr"; fi
[[ "$(ls "$folder/Saves")" == "$(printf 'Controls.dat\nVolume.dat')" ]] || fail "Saves/ holds $(ls "$folder/Saves")"

# A second run reads what the first one wrote and writes it back whole.
printf '\x23\x00\x00\x00' >"$folder/Saves/Volume.dat"
start_game "$folder"
close_game
[[ "$exit_code" == 0 ]] || fail "second run exit code $exit_code"
[[ "$(int32s "$folder/Saves/Volume.dat")" == "35" ]] || fail "volume 35 not kept"
echo "start and close: ok"
