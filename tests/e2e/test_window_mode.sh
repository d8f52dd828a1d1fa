#!/usr/bin/env bash
# Full screen or a window: F11 in a running level gives a window smaller than the screen with the
# level's picture in it, F11 again full screen; the choice is remembered for the next start, and
# --fullscreen or --windowed (through the installed launcher too) holds for one run only.
source "$(dirname "$0")/lib.sh"

saw() { echo "the screen shows $(seen "$work/now.png")"; }
geometry() { xdotool getwindowgeometry "$window_id" 2>/dev/null | sed -n 's/.*Geometry: //p'; }
# The game's window, found again by name (switching opens a new one), is so large; it gets the focus.
window_is() {
  game_window && [[ "$(geometry)" == "$1" ]]
}
await_window() {
  poll 60 window_is "$1" || fail "the game's window is $(geometry), not $1"
  give_focus "$window_id"
}
# Pure black pixels within the window's 1280x720 in the middle of the screen: few where a level shows.
window_filled() { (($(convert "$1" -crop 1280x720+320+180 +repage -fill white +opaque black -format '%[fx:int(w*h*(1-mean))]' info:) < 20000)); }

folder=$(make_game_folder window)
start_game "$folder"
shoot_main_menu "$work/menu.png"
press_key Return now levels_screen_up || fail "Return did not open the levels screen; $(saw)"
cp "$work/now.png" "$work/levels.png"
press_key Return now levels_screen_gone || fail "Return did not open level 1; $(saw)"
await_frames 2
press_key Return
press_key Return now level_shown || fail "level 1 did not run after its story was skipped; $(saw)"

press_key F11
await_window 1280x720
poll 60 now window_filled || fail "the window does not show the level: $(saw)"
keep_shot "$work/now.png" windowed-level.png
press_key F11
await_window 1920x1080
poll 60 now level_shown || fail "back to full screen, the level is not shown; $(saw)"
pause_menu_up "$work/now.png" && fail "switching paused the level"

# Remembered: a window at the next start.
press_key F11
await_window 1280x720
close_game
[[ "$exit_code" == 0 ]] || fail "exit code $exit_code"
[[ "$(int32s "$folder/Saves/Display.dat")" == "1 0" ]] || fail "Display.dat holds $(int32s "$folder/Saves/Display.dat")"
start_game "$folder"
await_window 1280x720
close_game

# --fullscreen for one run leaves the choice as it was, and the game opens full screen at once:
# one window mapped, not the remembered one first and then another. A watch on the screen's
# windows counts the maps; it listens once it has seen a window of our own mapped.
maps() { grep -c '^MapNotify' "$work/maps" || true; }
more_maps_than() { (($(maps) > $1)); }
xev -root -event substructure >"$work/maps" 2>/dev/null &
watch_pid=$!
for _ in $(seq 30); do
  xev >/dev/null 2>&1 &
  probe_pid=$!
  poll 2 more_maps_than 0 && break
  kill "$probe_pid"
done
kill "$probe_pid" 2>/dev/null || true
more_maps_than 0 || fail "the watch on the screen's windows saw none mapped"
mapped=$(maps)
launch "$folder" drawn "$game" --fullscreen
await_window 1920x1080
poll 60 more_maps_than "$mapped" || fail "the game's window was never seen mapped"
(($(maps) == mapped + 1)) || fail "--fullscreen mapped $(($(maps) - mapped)) windows, not one"
kill "$watch_pid"
close_game
[[ "$(int32s "$folder/Saves/Display.dat")" == "1 0" ]] || fail "--fullscreen changed Display.dat to $(int32s "$folder/Saves/Display.dat")"

# The installed launcher passes --windowed on and lists both options.
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
"$prefix/games/quenmoor" --help | grep -q -- '--windowed' || fail "the launcher's --help does not list --windowed"
"$prefix/games/quenmoor" --help | grep -q -- '--fullscreen' || fail "the launcher's --help does not list --fullscreen"
mkdir -p "$work/home"
launch "$work" drawn env HOME="$work/home" XDG_DATA_HOME="$work/data" "$prefix/games/quenmoor" --windowed
await_window 1280x720
close_game
[[ "$exit_code" == 0 ]] || fail "the launcher's game ended with $exit_code"
status=0
"$prefix/games/quenmoor" --windowed --fullscreen 2>"$work/both.err" || status=$?
[[ "$status" == 2 ]] || fail "two window options through the launcher ended with $status, not 2"
echo "window mode: ok"
